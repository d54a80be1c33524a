// The main window MDIForm1: the whole menu bar, the child-window area and its
// arrangement, and the bridge between the program state and the chart and
// verdict windows.
#pragma once

#include <QMainWindow>
#include <QMap>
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
class TextWindow;
class VerdictWindow;
struct UiEvent;
enum class WindowKind;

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
  // The menu item that runs a command ("PickChart", "ShowUserGuidePage", ...).
  QAction* commandAction(const QString& command) const;
  // Runs a command as its menu item does; false when it is not available.
  bool runCommand(const QString& command);

  // Makes the Qt window of a kind of child window when the state opens one;
  // the chart, verdict and text windows are built in.
  using WindowFactory = std::function<QWidget*(int id)>;
  void setWindowFactory(WindowKind kind, WindowFactory factory);
  // The Qt window of a registered child window, or nullptr.
  QMdiSubWindow* subWindow(int id) const;
  // The temporary page the timer deletes every five seconds.
  void setTempPagePath(const QString& path);
  // Asked before the program closes; false keeps it open.
  std::function<bool()> confirmClose;

  QMdiSubWindow* chartSubWindow() const;
  ChartWindow* chartWindow() const;
  QMdiSubWindow* verdictSubWindow() const;
  VerdictWindow* verdictWindow() const;
  TextWindow* textWindow(int id) const;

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
  void OnStateEvent(const UiEvent& e);
  void OnSubWindowActivated(QMdiSubWindow* w);
  void OpenChild(int id);
  void SyncMenus();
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
  QMap<int, QPointer<QMdiSubWindow>> subs_;
  QMap<WindowKind, WindowFactory> factories_;
  int subscription_ = 0;
};

}  // namespace hx
