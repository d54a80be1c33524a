/*
 * Builds the whole menu bar from the kMenuRows table and mirrors the program state's child windows
 * as QMdiSubWindows in one MDI area. Each menu item carries its command string as a property, so a
 * click and runCommand (used by catalogue labels) trigger the same connected handler. State events
 * arrive through a subscription and open, show, retitle, raise, focus or close sub windows. User
 * closes and activations go back to the state through the event filter and subWindowActivated.
 * subs_, which maps state window ids to sub windows, links the two directions, and an id is
 * removed from it before any close the state itself asks for.
 */
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "shell/chart_commands.h"
#include "shell/app_state.h"
#include "shell/launchers.h"
#include "ui/about_box.h"
#include "ui/chart_picker.h"
#include "ui/chart_window.h"
#include "ui/model_view.h"
#include "ui/text_window.h"
#include "ui/verdict_window.h"
#include "ui/wmf_render.h"
#include "ui/twips.h"
#include "ui/message_boxes.h"

namespace hx {

namespace {

// A function-local static gives one path for the whole program, created on first use.
QString& ProgramPathValue() {
  static QString path;
  return path;
}

// kMenu starts a new top-level menu that later rows go into; kItem and kSeparator go into that
// current menu; kCommand puts an action straight on the menu bar.
enum class RowKind { kMenu, kItem, kSeparator, kCommand };

// Name of the dynamic property holding a row's command string; commandAction searches by it.
constexpr const char* kCommandProperty = "hxCommand";

// Every string is a UTF-8 literal; name becomes the object name that action() looks up, and an
// empty shortcut means none.
struct MenuRow {
  RowKind kind;
  const char* name;
  const char* caption;
  const char* shortcut;
  const char* command;  // what the item runs; catalogue labels run the same
};

// The menu bar, left to right and top to bottom.
constexpr MenuRow kMenuRows[] = {
    {RowKind::kMenu, "文件", "文件", "", ""},
    {RowKind::kItem, "打开", "打开", "", "OpenTextFile"},
    {RowKind::kItem, "保存", "保存(&S)", "", "SaveActiveText"},
    {RowKind::kItem, "另存为", "另存为(&A)", "Ctrl+A", "SaveActiveTextAs"},
    {RowKind::kSeparator, "xian", "-", "", ""},
    {RowKind::kItem, "打开网页", "打开网页", "", "OpenWebPage"},
    {RowKind::kSeparator, "xian1", "-", "", ""},
    {RowKind::kItem, "打印设置", "打印设置(&U)", "", "ShowPrinterSetup"},
    {RowKind::kItem, "字体设置", "当前文档字体设置", "", "SetActiveTextFont"},
    {RowKind::kItem, "打印当前文档", "打印当前文档(&P)", "Ctrl+P", "PrintActiveText"},
    {RowKind::kSeparator, "xian9", "-", "", ""},
    {RowKind::kItem, "退出", "退出", "", "ExitProgram"},
    {RowKind::kMenu, "奇门盾甲", "奇门术数", "", ""},
    {RowKind::kItem, "奇门理论", "奇门理论", "", "ShowQimenTheoryText"},
    {RowKind::kSeparator, "xian2", "-", "", ""},
    {RowKind::kItem, "年吉凶", "当年吉凶", "", "RequestCurrentYearChart"},
    {RowKind::kItem, "月吉凶", "当月吉凶", "", "RequestCurrentMonthChart"},
    {RowKind::kItem, "日吉凶", "当日吉凶", "", "RequestCurrentDayReport"},
    {RowKind::kItem, "时吉凶", "当时吉凶", "", "RequestCurrentHourChart"},
    {RowKind::kSeparator, "xian3", "-", "", ""},
    {RowKind::kItem, "年吉凶图", "指定年吉凶", "", "RequestSpecifiedYearChart"},
    {RowKind::kItem, "月吉凶图", "指定月吉凶", "", "RequestSpecifiedMonthChart"},
    {RowKind::kItem, "日吉凶图", "指定日吉凶", "", "RequestSpecifiedDayReport"},
    {RowKind::kItem, "时吉凶图", "指定时吉凶", "", "RequestSpecifiedHourChart"},
    {RowKind::kSeparator, "xian4", "-", "", ""},
    {RowKind::kItem, "九星八门图", "指定九星八门图", "", "PickChart"},
    {RowKind::kItem, "依图断吉凶", "指定九星八门图吉凶判断", "", "JudgeShownChart"},
    {RowKind::kMenu, "命运分析", "命运分析", "", ""},
    {RowKind::kItem, "命理基础", "命理基础", "", "ShowDestinyBasicsText"},
    {RowKind::kSeparator, "xian5", "-", "", ""},
    {RowKind::kItem, "命运详解", "命运详解", "", "RequestDestinyDetail"},
    {RowKind::kItem, "流年运程", "流年运程", "", "RequestAnnualFortune"},
    {RowKind::kSeparator, "myxian", "-", "", ""},
    {RowKind::kItem, "八字秤命", "八字秤命", "", "RequestBoneWeighing"},
    {RowKind::kMenu, "符咒大全", "符咒大全", "", ""},
    {RowKind::kItem, "符咒心得", "符咒心得", "", "ShowTalismanNotesPage"},
    {RowKind::kItem, "祝由须知", "祝由须知", "", "ShowIncantationNoticePage"},
    {RowKind::kSeparator, "xian7", "-", "", ""},
    {RowKind::kItem, "祝由秘字", "祝由秘字", "", "OpenSecretScriptCategory"},
    {RowKind::kItem, "奇门符咒", "奇门符咒", "", "OpenQimenTalismanCategory"},
    {RowKind::kSeparator, "xian6", "-", "", ""},
    {RowKind::kItem, "镇宅兴家", "镇宅兴家", "", "OpenHouseGuardCategory"},
    {RowKind::kItem, "夜行护身", "夜行护身", "", "OpenNightTravelCategory"},
    {RowKind::kItem, "日常琐事", "日常琐事", "", "OpenDailyMattersCategory"},
    {RowKind::kItem, "治病驱魔", "治病驱魔", "", "OpenHealingCategory"},
    {RowKind::kSeparator, "xian8", "-", "", ""},
    {RowKind::kItem, "驱煞转运", "驱煞转运", "", "OpenFortuneCategory"},
    {RowKind::kItem, "问世通灵", "问世通灵", "", "OpenSpiritCategory"},
    {RowKind::kItem, "修身养性", "修身养性", "", "OpenCultivationCategory"},
    {RowKind::kItem, "隐身飞升", "隐身飞升", "", "OpenConcealmentCategory"},
    {RowKind::kMenu, "窗口", "窗口", "", ""},
    {RowKind::kItem, "层叠", "层叠(&C)", "", "CascadeWindows"},
    {RowKind::kItem, "横向平铺", "横向平铺(&H)", "", "TileWindowsHorizontally"},
    {RowKind::kItem, "纵向平铺", "纵向平铺(&V)", "", "TileWindowsVertically"},
    {RowKind::kItem, "排列图标", "排列图标(&B)", "", "ArrangeWindowIcons"},
    {RowKind::kMenu, "帮助", "帮助", "", ""},
    {RowKind::kItem, "三世因果劝世文", "三世因果劝世文", "", "ShowKarmaExhortationText"},
    {RowKind::kItem, "升级说明", "升级说明", "", "ShowUpgradeNotesPage"},
    {RowKind::kItem, "使用说明", "使用说明", "F1", "ShowUserGuidePage"},
    {RowKind::kSeparator, "bzxian", "-", "", ""},
    {RowKind::kItem, "关于", "关于(&I)", "", "ShowAboutBox"},
    {RowKind::kCommand, "增大字体", "增大字体", "", "IncreaseActiveTextFont"},
    {RowKind::kCommand, "减小字体", "减小字体", "", "DecreaseActiveTextFont"},
    {RowKind::kCommand, "目录", "显示目录", "", "ToggleCataloguePage"},
    {RowKind::kCommand, "图表", "显示图表", "", "ToggleChartAndVerdict"},
};

// Items whose commands this window runs; every other item stays disabled
// until the window that serves it is wired in.
constexpr const char* kOwnCommands[] = {"退出",   "年吉凶",   "月吉凶",   "日吉凶",   "时吉凶",
                                        "九星八门图", "依图断吉凶", "层叠",     "横向平铺", "纵向平铺",
                                        "排列图标", "关于",     "图表",     "目录"};

}  // namespace

// With no path set, or an empty one, the application folder is stored and returned, so later calls
// skip the lookup.
QString ProgramPath() {
  if (ProgramPathValue().isEmpty()) ProgramPathValue() = QCoreApplication::applicationDirPath();
  return ProgramPathValue();
}

// An empty path makes the next ProgramPath call fall back to the application folder again.
void SetProgramPath(const QString& path) { ProgramPathValue() = path; }

QPixmap LoadProgramPicture(const QString& name) {
  // Metafiles are drawn at the screen's logical resolution, like the twips.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, both axes use 96 dpi.
  const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
  const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
  return ReadPictureFile(ProgramPath() + QStringLiteral("/picture/") + name, dpiX, dpiY);
}

// mdi_ and timer1_ are parented to this window, so Qt deletes them with it.
MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdi_(new QMdiArea(this)), timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(QStringLiteral("衡玄盘鉴"));
  mdi_->setObjectName(QStringLiteral("ClientArea"));
  mdi_->setBackground(QApplication::palette().brush(QPalette::Dark));
  setCentralWidget(mdi_);
  // The restored place and size; the program opens maximised.
  setGeometry(TwipsToPixelsX(this, 1650), TwipsToPixelsY(this, 1080), TwipsToPixelsX(this, 8085),
              TwipsToPixelsY(this, 5430));

  // Menus must exist before ConnectCommands, which finds every action by name and connects to it.
  BuildMenus();
  ConnectCommands();
  // Activations inside the area are reported to the state through OnSubWindowActivated.
  connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);

  // The subscription id is kept so the destructor can unsubscribe the lambda that captures this.
  subscription_ = state_.Subscribe([this](const UiEvent& e) { OnStateEvent(e); });
  // State messages become OK boxes over this window; the destructor clears the sink so the state
  // cannot call into a destroyed window.
  state_.messageSink = [this](const std::string& text) {
    ShowOkMessage(this, QString::fromStdString(text));
  };

  timer1_->setObjectName(QStringLiteral("Timer1"));
  // Every 5000 ms CleanTempPage runs; it does nothing while no temp page path is set.
  timer1_->setInterval(5000);
  connect(timer1_, &QTimer::timeout, this, &MainWindow::CleanTempPage);
  timer1_->start();

  // 图表 is hidden until the chart or the verdict window offers it.
  SyncMenus();
  // An application-wide filter sees the viewport's resizes, sub-window closes and the Ctrl+A
  // ShortcutOverride from whichever widget has focus.
  qApp->installEventFilter(this);
}

// The hooks are undone in reverse: the filter first, so no event reaches a window being destroyed,
// then the subscription and the sink.
MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  state_.Unsubscribe(subscription_);
  state_.messageSink = nullptr;
}

// One pass over the table; current is the menu that item and separator rows go into.
void MainWindow::BuildMenus() {
  QMenu* current = nullptr;
  for (const MenuRow& row : kMenuRows) {
    const QString name = QString::fromUtf8(row.name);
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
      case RowKind::kMenu:
        current = menuBar()->addMenu(caption);
        current->setObjectName(name);
        // The menu's own action gets the name too, so action() finds menus as well as items.
        current->menuAction()->setObjectName(name);
        break;
      case RowKind::kItem: {
        // An item or separator row must come after a kMenu row and before any kCommand row, since
        // current is dereferenced here.
        QAction* a = current->addAction(caption);
        a->setObjectName(name);
        a->setProperty(kCommandProperty, QString::fromUtf8(row.command));
        // A non-empty shortcut string such as "F1" or "Ctrl+P" becomes the key sequence.
        if (*row.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        // Every item starts disabled; only this window's own commands and the talisman openers are
        // enabled here.
        a->setEnabled(false);
        break;
      }
      case RowKind::kSeparator:
        current->addSeparator()->setObjectName(name);
        break;
      case RowKind::kCommand: {
        // Command rows end the current menu, so they must all come after the last menu's rows.
        current = nullptr;
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setProperty(kCommandProperty, QString::fromUtf8(row.command));
        a->setEnabled(false);
        menuBar()->addAction(a);
        break;
      }
    }
  }
  // Each name in kOwnCommands must match a row name, or action() returns nullptr here.
  for (const char* own : kOwnCommands) action(QString::fromUtf8(own))->setEnabled(true);

  // The 窗口 menu rebuilds its window list every time it is about to open.
  windowMenu_ = menu(QStringLiteral("窗口"));
  connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::RebuildWindowList);
}

// Searches every descendant, so a menu's own action is found as well as items and separators; the
// first match wins.
QAction* MainWindow::action(const QString& name) const {
  for (QAction* a : findChildren<QAction*>(name))
    if (a->objectName() == name) return a;
  return nullptr;
}

QMenu* MainWindow::menu(const QString& name) const { return findChild<QMenu*>(name); }

// Linear scan over every QAction descendant; menus' own actions and separators carry no command
// property.
QAction* MainWindow::commandAction(const QString& command) const {
  for (QAction* a : findChildren<QAction*>())
    if (a->property(kCommandProperty).toString() == command) return a;
  return nullptr;
}

// An unknown or disabled command returns false without running; trigger emits triggered, so the
// handler runs just as it does for a click.
bool MainWindow::runCommand(const QString& command) {
  QAction* a = commandAction(command);
  if (!a || !a->isEnabled()) return false;
  a->trigger();
  return true;
}

// on() looks an action up by its row name and connects triggered to the given function; each name
// used must exist in the table.
void MainWindow::ConnectCommands() {
  auto on = [this](const char* name, std::function<void()> run) {
    connect(action(QString::fromUtf8(name)), &QAction::triggered, this, [run = std::move(run)] { run(); });
  };
  on("退出", [this] { close(); });
  on("年吉凶", [this] { RequestCurrentYearChart(state_); });
  on("月吉凶", [this] { RequestCurrentMonthChart(state_); });
  on("日吉凶", [this] { RequestCurrentDayReport(state_); });
  on("时吉凶", [this] { RequestCurrentHourChart(state_); });
  // PickChart gets a callback that shows the chart picker dialog over this window.
  on("九星八门图", [this] { PickChart(state_, [this](AppState& s) { RunChartPickerDialog(s, this); }); });
  on("依图断吉凶", [this] { JudgeShownChart(state_); });
  on("层叠", [this] { cascadeWindows(); });
  on("横向平铺", [this] { tileWindowsHorizontally(); });
  on("纵向平铺", [this] { tileWindowsVertically(); });
  on("排列图标", [this] { arrangeWindowIcons(); });
  on("关于", [this] { showAboutBox(); });
  on("图表", [this] { state_.ToggleChartAndVerdict(); });
  on("目录", [this] { state_.ToggleCataloguePage(); });
  // The talisman openers; 奇门符咒 opens the category 奇门遁甲.
  static constexpr std::pair<const char*, const char*> kOpeners[] = {
      {"奇门符咒", "奇门遁甲"}, {"祝由秘字", "祝由秘字"}, {"镇宅兴家", "镇宅兴家"}, {"夜行护身", "夜行护身"},
      {"日常琐事", "日常琐事"}, {"治病驱魔", "治病驱魔"}, {"驱煞转运", "驱煞转运"}, {"问世通灵", "问世通灵"},
      {"修身养性", "修身养性"}, {"隐身飞升", "隐身飞升"}};
  // Each opener is connected and enabled here, so it does not need to appear in kOwnCommands; the
  // category is copied into a std::string that the lambda owns. For example, 奇门符咒 opens the
  // category 奇门遁甲.
  for (const auto& [item, category] : kOpeners) {
    const std::string key = category;
    on(item, [this, key] { state_.OpenTalismanWindow(key); });
    action(QString::fromUtf8(item))->setEnabled(true);
  }
}

namespace {

// Property on each QMdiSubWindow holding the state's id for that window.
constexpr const char* kIdProperty = "hxWindowId";

// Null, or a sub window without the property, gives 0.
int IdOf(const QObject* sub) { return sub ? sub->property(kIdProperty).toInt() : 0; }

}  // namespace

// A later call for the same kind replaces the earlier factory.
void MainWindow::setWindowFactory(WindowKind kind, WindowFactory factory) { factories_[kind] = std::move(factory); }

void MainWindow::setTempPagePath(const QString& path) { tempPagePath_ = path; }

// subs_ holds QPointers, so a sub window Qt has already deleted reads as nullptr, and so does an
// unknown id.
QMdiSubWindow* MainWindow::subWindow(int id) const { return subs_.value(id); }

// The chart window id comes from the state; the getters below return nullptr when there is no such
// window or its widget is another type.
QMdiSubWindow* MainWindow::chartSubWindow() const { return subWindow(state_.ChartWindowId()); }

ChartWindow* MainWindow::chartWindow() const {
  QMdiSubWindow* sub = chartSubWindow();
  return sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr;
}

QMdiSubWindow* MainWindow::verdictSubWindow() const { return subWindow(state_.VerdictWindowId()); }

VerdictWindow* MainWindow::verdictWindow() const {
  QMdiSubWindow* sub = verdictSubWindow();
  return sub ? qobject_cast<VerdictWindow*>(sub->widget()) : nullptr;
}

TextWindow* MainWindow::textWindow(int id) const {
  QMdiSubWindow* sub = subWindow(id);
  return sub ? qobject_cast<TextWindow*>(sub->widget()) : nullptr;
}

// Ids the state does not know, and ids that already have a sub window, are ignored, so a repeated
// open never duplicates a window.
void MainWindow::OpenChild(int id) {
  const ChildWindow* info = state_.windows().Find(id);
  if (!info || subs_.contains(id)) return;
  QWidget* widget = nullptr;
  switch (info->kind) {
    case WindowKind::kChart:
      widget = new ChartWindow(state_);
      break;
    case WindowKind::kVerdict:
      widget = new VerdictWindow(state_);
      break;
    case WindowKind::kText:
      widget = new TextWindow(state_, id);
      break;
    default:
      // For an unregistered kind value() gives an empty function, so nothing is built and subs_ is
      // left unchanged.
      if (auto f = factories_.value(info->kind)) widget = f(id);
      break;
  }
  if (!widget) return;
  const bool catalogue = info->kind == WindowKind::kCatalogue;
  // The catalogue page is added without a frame and, below, fills the whole client area.
  QMdiSubWindow* sub = catalogue ? mdi_->addSubWindow(widget, Qt::FramelessWindowHint) : mdi_->addSubWindow(widget);
  // Closing deletes the sub window and its widget; the QPointer in subs_ then reads as nullptr.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setProperty(kIdProperty, id);
  sub->setWindowTitle(QString::fromStdString(info->caption));
  if (!windowIcon().isNull()) sub->setWindowIcon(windowIcon());
  sub->installEventFilter(this);
  // Minimising and restoring are reported to the state.
  connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, id](Qt::WindowStates, Qt::WindowStates now) {
    state_.WindowMinimised(id, now.testFlag(Qt::WindowMinimized));
  });
  // The window is recorded before it is shown.
  subs_.insert(id, sub);
  if (catalogue) {
    sub->setGeometry(mdi_->viewport()->rect());
    sub->show();
  } else {
    // A new child window opens maximised and in front.
    sub->showMaximized();
  }
  // Only the window the state calls active is activated here.
  if (state_.ActiveWindow() == id) mdi_->setActiveSubWindow(sub);
  // A text window's box gets the keyboard focus at once.
  if (auto* text = qobject_cast<TextWindow*>(widget)) text->textBox()->setFocus();
}

// sub is looked up once; it is nullptr for ids without a window, and every case that uses it
// checks it.
void MainWindow::OnStateEvent(const UiEvent& e) {
  QMdiSubWindow* sub = subs_.value(e.window);
  switch (e.type) {
    case UiEventType::kWindowOpened:
      OpenChild(e.window);
      break;
    case UiEventType::kWindowShown:
      if (sub) sub->showMaximized();
      break;
    case UiEventType::kWindowChanged:
      if (sub) {
        if (const ChildWindow* info = state_.windows().Find(e.window))
          sub->setWindowTitle(QString::fromStdString(info->caption));
        // ModelView is not a QObject, so dynamic_cast finds it.
        if (auto* view = dynamic_cast<ModelView*>(sub->widget())) view->Refresh();
      }
      break;
    case UiEventType::kWindowRaise:
      if (sub) {
        sub->raise();
        mdi_->setActiveSubWindow(sub);
      }
      break;
    case UiEventType::kWindowLower:
      if (sub) sub->lower();
      break;
    case UiEventType::kWindowFocus:
      if (sub) {
        mdi_->setActiveSubWindow(sub);
        if (auto* text = qobject_cast<TextWindow*>(sub->widget())) text->textBox()->setFocus();
      }
      break;
    case UiEventType::kWindowClosed:
      // Forgotten first, so the close does not report back as a user close.
      subs_.remove(e.window);
      // Because the id was already removed, the event filter no longer matches this sub, so
      // WindowClosed is not reported back.
      if (sub) sub->close();
      break;
    case UiEventType::kMenuChanged:
      SyncMenus();
      break;
    case UiEventType::kWindowActivated:
    case UiEventType::kWindowDeactivated:
      break;
  }
}

// A sub window without an id property reports id 0.
void MainWindow::OnSubWindowActivated(QMdiSubWindow* w) {
  // A null activation (a modal dialog or another program took the focus)
  // changes nothing; the state ignores the window already active.
  if (w) state_.WindowActivated(IdOf(w));
}

// Text and visibility are set only when they differ from the state's values; a missing action is
// skipped.
void MainWindow::SyncMenus() {
  if (QAction* toggle = action(QStringLiteral("图表"))) {
    const ChartToggleMenu& m = state_.chartToggleMenu();
    const QString caption = QString::fromStdString(m.caption);
    if (toggle->text() != caption) toggle->setText(caption);
    if (toggle->isVisible() != m.visible) toggle->setVisible(m.visible);
  }
  if (QAction* catalogue = action(QStringLiteral("目录"))) {
    const QString caption = QString::fromStdString(state_.catalogueToggleCaption());
    if (catalogue->text() != caption) catalogue->setText(caption);
  }
}

// The previous list's actions are removed and deleted later, and a separator is added only before
// the first listed window, so an empty list adds none.
void MainWindow::RebuildWindowList() {
  for (QAction* a : windowListActions_) {
    windowMenu_->removeAction(a);
    a->deleteLater();
  }
  windowListActions_.clear();
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
  int n = 0;
  for (QMdiSubWindow* w : windows) {
    // Hidden windows are left out unless they are minimised.
    if (!w->isVisible() && !w->isMinimized()) continue;
    if (n == 0) windowListActions_.append(windowMenu_->addSeparator());
    ++n;
    // Long captions (a person's name can be any length) are shortened.
    QString title = w->windowTitle();
    // For example, a 45-character title becomes its first 39 characters plus "…", 40 in all.
    if (title.size() > 40) title = title.left(39) + QStringLiteral("…");
    // "&1", "&2", … give each entry a number mnemonic in creation order.
    QAction* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(title));
    // Only the active window carries a check mark.
    if (w == mdi_->activeSubWindow()) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    // QPointer makes an entry do nothing if its window closed after the menu was built.
    QPointer<QMdiSubWindow> target = w;
    connect(a, &QAction::triggered, this, [this, target] {
      if (!target) return;
      // A minimised window is restored before it is activated.
      if (target->isMinimized()) target->showNormal();
      mdi_->setActiveSubWindow(target);
    });
    windowListActions_.append(a);
  }
}

// StackingOrder runs bottom to top, so iterating it in reverse gives topmost first; the catalogue
// page, hidden windows and minimised windows are skipped.
QList<QMdiSubWindow*> MainWindow::ArrangedWindows() const {
  QList<QMdiSubWindow*> out;
  // Topmost first: the active window leads the arrangement.
  const QList<QMdiSubWindow*> order = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    QMdiSubWindow* w = *it;
    if (IdOf(w) == state_.CataloguePageId() || !w->isVisible() || w->isMinimized()) continue;
    out.append(w);
  }
  return out;
}

void MainWindow::CatalogueToBack() {
  // Only runs when a catalogue page is registered, meaning its id is nonzero.
  if (state_.CataloguePageId()) state_.LowerWindow(state_.CataloguePageId());
}

void MainWindow::cascadeWindows() {
  CatalogueToBack();
  QList<QMdiSubWindow*> windows = ArrangedWindows();
  if (windows.isEmpty()) return;
  // Now bottom-most first: each window is raised in turn, so the active one ends on top.
  std::reverse(windows.begin(), windows.end());  // the active one ends on top
  const QRect area = mdi_->viewport()->rect();
  // Each step is a title bar's height plus 4 pixels.
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()) + 4;
  const int n = static_cast<int>(windows.size());
  // Sizes shrink by one step per extra window but never below half the area. Example: an 800×600
  // area, step 24 and 3 windows give 752×552 at (0,0), (24,24) and (48,48).
  const int w = std::max(area.width() - step * (n - 1), area.width() / 2);
  const int h = std::max(area.height() - step * (n - 1), area.height() / 2);
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* sub = windows[i];
    // A maximised window is restored before it is placed.
    if (sub->isMaximized()) sub->showNormal();
    sub->setGeometry(step * i, step * i, w, h);
    sub->raise();
  }
  // The last window, which was active before, stays active.
  mdi_->setActiveSubWindow(windows.last());
}

// cell(area, i, n) gives the rectangle for the i-th window of n, topmost first; the active window
// is not changed.
void MainWindow::TileWindows(const std::function<QRect(const QRect&, int, int)>& cell) {
  CatalogueToBack();
  const QList<QMdiSubWindow*> windows = ArrangedWindows();
  if (windows.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* sub = windows[i];
    if (sub->isMaximized()) sub->showNormal();
    sub->setGeometry(cell(area, i, n));
  }
}

// Full-width strips, top to bottom.
void MainWindow::tileWindowsHorizontally() {
  TileWindows([](const QRect& area, int i, int n) {
    // Integer bounds make each strip's bottom the next strip's top, so the strips cover the height
    // exactly. Example: height 600 and 7 windows give strips 0–85, 85–171, and so on.
    const int top = area.height() * i / n, bottom = area.height() * (i + 1) / n;
    return QRect(0, top, area.width(), bottom - top);
  });
}

// Side-by-side columns, left to right.
void MainWindow::tileWindowsVertically() {
  TileWindows([](const QRect& area, int i, int n) {
    // The same integer split across the width gives columns that meet with no gaps.
    const int left = area.width() * i / n, right = area.width() * (i + 1) / n;
    return QRect(left, 0, right - left, area.height());
  });
}

void MainWindow::arrangeWindowIcons() {
  CatalogueToBack();
  // Minimised windows in rows along the bottom edge, left to right.
  const QRect area = mdi_->viewport()->rect();
  // Icons fill rows upward from the bottom edge, each row placed above the last.
  int x = 0, y = area.height();
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isMinimized() || IdOf(w) == state_.CataloguePageId()) continue;
    const QSize s = w->size();
    // A row wraps when the next icon would cross the right edge. Example: a 500-wide area with
    // 160×30 icons puts three at y = height − 30 and the fourth at (0, height − 60).
    if (x > 0 && x + s.width() > area.width()) {
      x = 0;
      y -= s.height();
    }
    // Only the first icon moves y up from the bottom edge by its own height.
    if (x == 0 && y == area.height()) y -= s.height();
    w->move(x, y);
    x += s.width();
  }
}

void MainWindow::showAboutBox() {
  AboutBox box(this);
  // Modal: exec returns when the box closes.
  box.exec();
}

void MainWindow::CleanTempPage() {
  // A failed removal is tried again on the next tick.
  if (!tempPagePath_.isEmpty() && QFile::exists(tempPagePath_)) QFile::remove(tempPagePath_);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // Without a confirmClose function the window closes without asking.
  if (confirmClose && !confirmClose()) {
    e->ignore();
    return;
  }
  // Every child window runs its own closing first.
  mdi_->closeAllSubWindows();
  e->accept();
}

// Installed on the whole application, so this runs for every event.
bool MainWindow::eventFilter(QObject* obj, QEvent* e) {
  // The catalogue page always fills the client area.
  if (obj == mdi_->viewport() && e->type() == QEvent::Resize) {
    // The catalogue page is fitted to the viewport on each resize.
    if (QMdiSubWindow* page = subWindow(state_.CataloguePageId())) page->setGeometry(mdi_->viewport()->rect());
  }
  // Only a sub window still mapped to this exact object counts; closes the state asked for were
  // unmapped beforehand.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(obj); sub && subs_.value(IdOf(sub)) == sub) {
    if (e->type() == QEvent::Close) {
      // The user closed it: the state forgets the window and its model.
      const int id = IdOf(sub);
      // Removed first, so any event the state sends back for this id finds no sub window.
      subs_.remove(id);
      state_.WindowClosed(id);
    }
  }
  // Ctrl+A is 另存为 even where a text box would take it as "select all".
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    QAction* saveAs = action(QStringLiteral("另存为"));
    // Ignoring the override and consuming it keeps the focused widget from claiming Ctrl+A, so the
    // 另存为 shortcut fires; while 另存为 is disabled, select-all keeps working.
    if (saveAs && saveAs->isEnabled() && k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
      e->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(obj, e);
}

}  // namespace hx
