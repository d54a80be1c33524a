/*
 * Builds a MainWindow over a fresh AppState and checks its menu bar against a fixed table, its
 * timer and restored place, and the window arrangement commands. ExpectedMenus lists each top menu
 * in order with its object name, caption and rows, and rows whose names contain xian are
 * separators; four plain command actions follow the menus on the bar. The Arrangement fixture
 * shows a 1000 by 700 window, registers a catalogue page built from a plain widget, and opens
 * three text windows, which the tests tile, cascade, minimise and list in the 窗口 menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "shell/app_state.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace hx {
namespace {

// One menu item: object name, caption with any & accelerator, and shortcut text; separators have
// an empty caption, and items without a shortcut have an empty string.
struct Row {
  const char* name;
  const char* caption;
  const char* shortcut;
};

// A top menu: the object name MainWindow::menu looks it up by, its visible caption, and its items
// in display order.
struct MenuExpectation {
  const char* name;
  const char* caption;
  std::vector<Row> rows;
};

// A function-local static, built on first use and returned by reference.
const std::vector<MenuExpectation>& ExpectedMenus() {
  static const std::vector<MenuExpectation> kMenus = {
      {"文件",
       "文件",
       {{"打开", "打开", ""},
        {"保存", "保存(&S)", ""},
        {"另存为", "另存为(&A)", "Ctrl+A"},
        {"xian", "", ""},
        {"打开网页", "打开网页", ""},
        {"xian1", "", ""},
        {"打印设置", "打印设置(&U)", ""},
        {"字体设置", "当前文档字体设置", ""},
        {"打印当前文档", "打印当前文档(&P)", "Ctrl+P"},
        {"xian9", "", ""},
        {"退出", "退出", ""}}},
      {"奇门盾甲",
       "奇门术数",
       {{"奇门理论", "奇门理论", ""},
        {"xian2", "", ""},
        {"年吉凶", "当年吉凶", ""},
        {"月吉凶", "当月吉凶", ""},
        {"日吉凶", "当日吉凶", ""},
        {"时吉凶", "当时吉凶", ""},
        {"xian3", "", ""},
        {"年吉凶图", "指定年吉凶", ""},
        {"月吉凶图", "指定月吉凶", ""},
        {"日吉凶图", "指定日吉凶", ""},
        {"时吉凶图", "指定时吉凶", ""},
        {"xian4", "", ""},
        {"九星八门图", "指定九星八门图", ""},
        {"依图断吉凶", "指定九星八门图吉凶判断", ""}}},
      {"命运分析",
       "命运分析",
       {{"命理基础", "命理基础", ""},
        {"xian5", "", ""},
        {"命运详解", "命运详解", ""},
        {"流年运程", "流年运程", ""},
        {"myxian", "", ""},
        {"八字秤命", "八字秤命", ""}}},
      {"符咒大全",
       "符咒大全",
       {{"符咒心得", "符咒心得", ""},
        {"祝由须知", "祝由须知", ""},
        {"xian7", "", ""},
        {"祝由秘字", "祝由秘字", ""},
        {"奇门符咒", "奇门符咒", ""},
        {"xian6", "", ""},
        {"镇宅兴家", "镇宅兴家", ""},
        {"夜行护身", "夜行护身", ""},
        {"日常琐事", "日常琐事", ""},
        {"治病驱魔", "治病驱魔", ""},
        {"xian8", "", ""},
        {"驱煞转运", "驱煞转运", ""},
        {"问世通灵", "问世通灵", ""},
        {"修身养性", "修身养性", ""},
        {"隐身飞升", "隐身飞升", ""}}},
      {"窗口",
       "窗口",
       {{"层叠", "层叠(&C)", ""},
        {"横向平铺", "横向平铺(&H)", ""},
        {"纵向平铺", "纵向平铺(&V)", ""},
        {"排列图标", "排列图标(&B)", ""}}},
      {"帮助",
       "帮助",
       {{"三世因果劝世文", "三世因果劝世文", ""},
        {"升级说明", "升级说明", ""},
        {"使用说明", "使用说明", "F1"},
        {"bzxian", "", ""},
        {"关于", "关于(&I)", ""}}},
  };
  return kMenus;
}

TEST(MenuBar, MatchesTheTable) {
  AppState state;
  MainWindow mw(state);
  const QList<QAction*> top = mw.menuBar()->actions();
  const std::vector<MenuExpectation>& menus = ExpectedMenus();
  const std::vector<Row> commands = {
      {"增大字体", "增大字体", ""}, {"减小字体", "减小字体", ""}, {"目录", "显示目录", ""}, {"图表", "显示图表", ""}};
  // The bar holds the six menus and then the four commands, in that order.
  ASSERT_EQ(top.size(), static_cast<qsizetype>(menus.size() + commands.size()));

  for (std::size_t i = 0; i < menus.size(); ++i) {
    const MenuExpectation& expected = menus[i];
    SCOPED_TRACE(expected.name);
    QAction* entry = top[i];
    EXPECT_EQ(entry->objectName(), QString::fromUtf8(expected.name));
    EXPECT_EQ(entry->text(), QString::fromUtf8(expected.caption));
    ASSERT_NE(entry->menu(), nullptr);
    // Looking the menu up by object name must return the same QMenu the bar holds.
    EXPECT_EQ(mw.menu(QString::fromUtf8(expected.name)), entry->menu());
    const QList<QAction*> items = entry->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.rows.size()));
    for (std::size_t j = 0; j < expected.rows.size(); ++j) {
      const Row& row = expected.rows[j];
      SCOPED_TRACE(row.name);
      QAction* a = items[j];
      EXPECT_EQ(a->objectName(), QString::fromUtf8(row.name));
      EXPECT_EQ(mw.action(QString::fromUtf8(row.name)), a);
      // Separator status follows from the name alone: every name containing xian, myxian and
      // bzxian included, must be a separator, and no other.
      EXPECT_EQ(a->isSeparator(), QString::fromUtf8(row.name).contains(QLatin1String("xian")));
      if (!a->isSeparator()) { EXPECT_EQ(a->text(), QString::fromUtf8(row.caption)); }
      // An empty string gives an empty QKeySequence, so items without a shortcut must have none.
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut)));
      EXPECT_TRUE(a->isVisible());
    }
  }
  for (std::size_t i = 0; i < commands.size(); ++i) {
    QAction* a = top[menus.size() + i];
    SCOPED_TRACE(commands[i].name);
    EXPECT_EQ(a->objectName(), QString::fromUtf8(commands[i].name));
    EXPECT_EQ(a->text(), QString::fromUtf8(commands[i].caption));
    EXPECT_EQ(a->menu(), nullptr);
    // Only 图表 starts hidden.
    EXPECT_EQ(a->isVisible(), i != 3);
  }

  // The commands served here work; the rest wait for their windows. (图表
  // counts as disabled while it is hidden.)
  for (const char* on : {"退出", "年吉凶", "月吉凶", "日吉凶", "时吉凶", "九星八门图", "依图断吉凶", "层叠",
                         "横向平铺", "纵向平铺", "排列图标", "关于"})
    EXPECT_TRUE(mw.action(QString::fromUtf8(on))->isEnabled()) << on;
  // The main window's title is checked last, after the menus and command states.
  EXPECT_EQ(mw.windowTitle(), QStringLiteral("衡玄盘鉴"));
}

// The main window's own timer deletes the temporary page every five
// seconds, and its restored place is the designed one.
TEST(MainWindowBasics, TimerDeletesTheTemporaryPageAndRestoredPlace) {
  AppState state;
  MainWindow mw(state);
  // Timer1 must be a child of the window, already running with a 5000 ms interval.
  auto* timer = mw.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 5000);
  QTemporaryDir dir;
  const QString page = dir.filePath(QStringLiteral("tem.htm"));
  mw.setTempPagePath(page);
  // Invoking timeout directly runs the handler without waiting five seconds, and with no file at
  // the path it must do nothing.
  QMetaObject::invokeMethod(timer, "timeout");  // nothing to delete: nothing happens
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(QFile::exists(page));
  // The restored top-left comes from 1650 and 1080 twips, converted per axis at the window's own
  // resolution.
  EXPECT_EQ(mw.geometry().topLeft(), QPoint(TwipsToPixelsX(&mw, 1650), TwipsToPixelsY(&mw, 1080)));
}

// The window arrangement commands and the window list.
class Arrangement : public ::testing::Test {
 protected:
  // The catalogue is registered first, so it lists as &1 in the window menu, followed by 一, 二 and
  // 三; its geometry is set last so tests can check that arranging leaves it there.
  Arrangement() : mw(state) {
    mw.resize(1000, 700);
    mw.show();
    mw.setWindowFactory(WindowKind::kCatalogue, [](int) { return new QWidget; });
    catalogue = mw.subWindow(state.RegisterCataloguePage());
    for (const char* t : {"一", "二", "三"}) subs.append(mw.subWindow(state.OpenTextWindow(t, "").id));
    catalogue->setGeometry(5, 5, 50, 50);
  }
  // Arrangement is measured against the MDI area's viewport, the space the subwindows can fill.
  QRect Area() const { return mw.mdiArea()->viewport()->rect(); }

  AppState state;
  MainWindow mw;
  QList<QMdiSubWindow*> subs;
  QMdiSubWindow* catalogue;
};

TEST_F(Arrangement, TileHorizontallyGivesFullWidthStrips) {
  mw.action(QStringLiteral("横向平铺"))->trigger();
  int covered = 0;
  for (QMdiSubWindow* s : subs) {
    EXPECT_EQ(s->geometry().left(), 0);
    EXPECT_EQ(s->width(), Area().width());
    // Each of the three strips is about a third of the height, within one pixel of rounding, and
    // together they cover the whole height.
    EXPECT_NEAR(s->height(), Area().height() / 3, 1);
    covered += s->height();
  }
  EXPECT_EQ(covered, Area().height());
  EXPECT_EQ(catalogue->geometry(), QRect(5, 5, 50, 50));  // never arranged
  // The first window in stacking order is the bottom one, so the catalogue ends behind the tiled
  // windows.
  EXPECT_EQ(mw.mdiArea()->subWindowList(QMdiArea::StackingOrder).first(), catalogue);
}

TEST_F(Arrangement, TileVerticallyGivesSideBySideColumns) {
  // Tiling must restore a maximised window as well.
  subs[1]->showMaximized();
  mw.action(QStringLiteral("纵向平铺"))->trigger();
  QList<int> lefts;
  for (QMdiSubWindow* s : subs) {
    EXPECT_FALSE(s->isMaximized());
    EXPECT_EQ(s->geometry().top(), 0);
    EXPECT_EQ(s->height(), Area().height());
    EXPECT_NEAR(s->width(), Area().width() / 3, 1);
    lefts.append(s->geometry().left());
  }
  std::sort(lefts.begin(), lefts.end());
  EXPECT_EQ(lefts[0], 0);
  // After sorting, the first column starts at 0 and the second about a third of the width in.
  EXPECT_NEAR(lefts[1], Area().width() / 3, 1);
}

TEST_F(Arrangement, CascadeAndIcons) {
  mw.action(QStringLiteral("层叠"))->trigger();
  QList<QPoint> corners;
  for (QMdiSubWindow* s : subs) corners.append(s->geometry().topLeft());
  std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
  // Cascading steps each window equally down and right: the corners sit at 0, at (d, d), and at 2d
  // across.
  EXPECT_EQ(corners[0], QPoint(0, 0));
  EXPECT_GT(corners[1].x(), 0);
  EXPECT_EQ(corners[1].x(), corners[1].y());
  EXPECT_EQ(corners[2].x(), 2 * corners[1].x());

  subs[0]->showMinimized();
  subs[2]->showMinimized();
  // The two icons line up along the bottom edge from the left, the second just after the first.
  mw.action(QStringLiteral("排列图标"))->trigger();
  EXPECT_EQ(subs[0]->geometry().bottom(), Area().bottom());
  EXPECT_EQ(subs[2]->geometry().bottom(), Area().bottom());
  EXPECT_EQ(subs[0]->x(), 0);
  EXPECT_EQ(subs[2]->x(), subs[0]->width());
}

TEST_F(Arrangement, WindowMenuListsTheChildWindows) {
  QMenu* windowMenu = mw.menu(QStringLiteral("窗口"));
  mw.mdiArea()->setActiveSubWindow(subs[1]);
  // Emitting aboutToShow by hand builds the list without opening the menu.
  emit windowMenu->aboutToShow();
  QStringList texts;
  QAction* second = nullptr;
  for (QAction* a : windowMenu->actions())
    if (!a->isSeparator() && a->objectName().isEmpty()) {
      texts << a->text();
      if (a->text().endsWith(QStringLiteral("二"))) second = a;
    }
  // Entries are numbered from &1 in window order, with the catalogue first under its caption 目录.
  EXPECT_EQ(texts, (QStringList{"&1 目录", "&2 一", "&3 二", "&4 三"}));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isChecked());
  // Only the active window carries a check mark.
  for (QAction* a : windowMenu->actions())
    if (a != second && !a->isSeparator() && a->objectName().isEmpty()) {
      EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
    }
  // Rebuilt, not appended to, each time it opens; choosing one activates it.
  emit windowMenu->aboutToShow();
  // Four fixed items, one separator and four window entries: the second emit replaced the list
  // instead of adding to it.
  EXPECT_EQ(windowMenu->actions().size(), 4 + 1 + 4);
  for (QAction* a : windowMenu->actions())
    if (a->text() == QStringLiteral("&4 三")) a->trigger();
  EXPECT_EQ(mw.mdiArea()->activeSubWindow(), subs[2]);
  // Choosing an entry activates its subwindow, and the state's active id follows it to the last
  // registered window.
  EXPECT_EQ(state.ActiveWindow(), state.windows().Windows().back().id);
}

// Minimising the active window in the window system hands activation to
// the window behind it, as the state decides.
TEST_F(Arrangement, MinimisingTheActiveWindowActivatesTheNext) {
  mw.mdiArea()->setActiveSubWindow(subs[2]);
  ASSERT_EQ(state.ActiveWindow(), state.windows().Windows().back().id);
  // Minimising through the subwindow itself, not through a command, must set the state's minimised
  // flag and move activation elsewhere.
  subs[2]->showMinimized();
  EXPECT_TRUE(state.windows().Find(state.windows().Windows().back().id)->minimised);
  EXPECT_NE(state.ActiveWindow(), state.windows().Windows().back().id);
  // The MDI area then activates whichever subwindow the state chose.
  EXPECT_EQ(mw.mdiArea()->activeSubWindow(), mw.subWindow(state.ActiveWindow()));
}

TEST_F(Arrangement, WindowMenuShortensLongCaptions) {
  state.OpenTextWindow(std::string(200, 'x') + ".txt", "");
  QMenu* windowMenu = mw.menu(QStringLiteral("窗口"));
  emit windowMenu->aboutToShow();
  QString last;
  for (QAction* a : windowMenu->actions())
    if (!a->isSeparator() && a->objectName().isEmpty()) last = a->text();
  // The new window is fifth, after the catalogue and the three text windows; its 204-character
  // caption is cut to 39 characters plus an ellipsis after the &5 prefix.
  EXPECT_EQ(last, QStringLiteral("&5 ") + QString(39, QLatin1Char('x')) + QStringLiteral("…"));
}

}  // namespace
}  // namespace hx
