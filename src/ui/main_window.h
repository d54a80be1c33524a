// The main window MDIForm1: the whole menu bar, the child-window area and its
// arrangement, and the bridge between the program state and the chart and
// verdict windows.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

class QMdiArea;
class QMenu;
class QTimer;

namespace hx {

class AppState;
class ChartWindow;
class VerdictWindow;
enum class UiEvent;

// The folder that holds the program, set once at start (without a trailing
// separator).
QString ProgramPath();
void SetProgramPath(const QString& path);
// A picture from ProgramPath/picture; an empty pixmap when it is missing or
// unreadable.
QPixmap LoadProgramPicture(const QString& name);

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& state() const { return state_; }
  QMdiArea* mdiArea() const { return mdi_; }

  // Menu items, separators and menus by their control names ("时吉凶",
  // "xian4", "奇门盾甲"); a menu's own action carries the menu's name.
  QAction* action(const QString& name) const;
  QMenu* menu(const QString& name) const;

  // Adds a child window (deleted when closed) and shows it.
  QMdiSubWindow* addChild(QWidget* widget);
  // Other windows that follow the state (text windows, ...).
  void addStateListener(std::function<void(UiEvent)> listener);
  // The catalogue page: sent to the back and never arranged.
  void setCatalogueWindow(QMdiSubWindow* window);
  // The temporary page the timer deletes every five seconds.
  void setTempPagePath(const QString& path);
  // Asked before the program closes; false keeps it open.
  std::function<bool()> confirmClose;

  QMdiSubWindow* chartSubWindow() const { return chartSub_; }
  ChartWindow* chartWindow() const;
  QMdiSubWindow* verdictSubWindow() const { return verdictSub_; }
  VerdictWindow* verdictWindow() const;

  // Shows the model's state in the windows and the menu 图表.
  void RefreshWindows();

 public slots:
  void cascadeWindows();
  void tileWindowsHorizontally();
  void tileWindowsVertically();
  void arrangeWindowIcons();
  void showAboutBox();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void BuildMenus();
  void ConnectCommands();
  void OnStateEvent(UiEvent e);
  void OnSubWindowActivated(QMdiSubWindow* w);
  void EnsureChartWindow();
  void EnsureVerdictWindow();
  void SyncChartToggleMenu();
  void RebuildWindowList();
  void CleanTempPage();
  // Child windows to arrange: shown, not minimised, not the catalogue page.
  QList<QMdiSubWindow*> ArrangedWindows() const;
  void CatalogueToBack();
  // Places each arranged window in the cell the function gives for it.
  void TileWindows(const std::function<QRect(const QRect&, int, int)>& cell);

  AppState& state_;
  QMdiArea* mdi_;
  QMenu* windowMenu_ = nullptr;
  QList<QAction*> windowListActions_;
  QTimer* timer1_;
  QString tempPagePath_;
  QPointer<QMdiSubWindow> chartSub_;
  QPointer<QMdiSubWindow> verdictSub_;
  QPointer<QMdiSubWindow> catalogue_;
  QPointer<QMdiSubWindow> active_;
  std::vector<std::function<void(UiEvent)>> listeners_;
};

}  // namespace hx
