// The catalogue page in the main window: every label runs the command of its
// twin in the menu bar, and the page's activation drives the 目录 menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

#include "shell/app_state.h"
#include "shell/catalogue_page.h"
#include "support/state_observers.h"
#include "ui/catalogue_page.h"
#include "ui/clickable_label.h"
#include "ui/dialog_commands.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/talisman_window.h"
#include "ui_support.h"

namespace hx {
namespace {

class CatalogueCommands : public ::testing::Test {
 protected:
  CatalogueCommands() : mw(state) {
    // The main window shows messages in boxes; here they are recorded.
    state.messageSink = [this](const std::string& text) { messages.log.push_back(text); };
    SetProgramPath(QCoreApplication::applicationDirPath());
    mw.resize(1200, 800);
    mw.show();
    InstallDialogCommands(mw, state);
    InstallTalismanWindows(mw, state);
    // A message from a document command is recorded, never left waiting.
    InstallFileCommands(mw, state)->dialogs.inform = [this](QWidget*, const QString&, const QString& text) {
      messages.log.push_back(text.toStdString());
    };
    page = LoadCataloguePage(mw, state);
  }

  void Click(const char* label) {
    ClickableLabel* l = page->label(QString::fromUtf8(label));
    ASSERT_NE(l, nullptr) << label;
    emit l->clicked();
  }

  int TalismanWindows() const {
    int n = 0;
    for (const ChildWindow& w : state.windows().Windows()) n += w.kind == WindowKind::kTalisman;
    return n;
  }

  AppState state;
  observe::MessageLog messages{state};
  MainWindow mw;
  CataloguePage* page = nullptr;
};

TEST_F(CatalogueCommands, EveryLabelHasItsTwinInTheMenuBar) {
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(CatalogueLabels().size(), 29u);
  for (const CatalogueLabel& l : CatalogueLabels()) {
    const QString command = QString::fromUtf8(l.command.data(), static_cast<int>(l.command.size()));
    EXPECT_NE(mw.commandAction(command), nullptr) << l.name;
  }
  // With every window installed, every item of the menu bar works.
  for (QAction* a : mw.findChildren<QAction*>()) {
    if (a->property("hxCommand").toString().isEmpty() || a->objectName() == QStringLiteral("图表")) continue;
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  }
}

TEST_F(CatalogueCommands, TalismanLabelsOpenOrRaiseTheirCategory) {
  const struct {
    const char* label;
    const char* caption;
  } cases[] = {
      {"Label16", "符咒大全-奇门遁甲"}, {"Label30", "符咒大全-祝由秘字"}, {"Label18", "符咒大全-镇宅兴家"},
      {"Label19", "符咒大全-夜行护身"}, {"Label22", "符咒大全-日常琐事"}, {"Label23", "符咒大全-治病驱魔"},
      {"Label21", "符咒大全-驱煞转运"}, {"Label24", "符咒大全-问世通灵"}, {"Label25", "符咒大全-修身养性"},
      {"Label17", "符咒大全-隐身飞升"},
  };
  int opened = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(c.label);
    ++opened;
    const int id = state.windows().FindByCaption(c.caption);
    ASSERT_NE(id, 0);
    EXPECT_EQ(state.ActiveWindow(), id);
    EXPECT_EQ(TalismanWindows(), opened);
    ASSERT_NE(mw.subWindow(id), nullptr);
    EXPECT_NE(qobject_cast<TalismanWindow*>(mw.subWindow(id)->widget()), nullptr);
  }
  // The menu's 奇门符咒 finds the window the label opened.
  mw.action(QStringLiteral("奇门符咒"))->trigger();
  EXPECT_EQ(TalismanWindows(), opened);
  EXPECT_EQ(state.ActiveWindow(), state.windows().FindByCaption("符咒大全-奇门遁甲"));
}

TEST_F(CatalogueCommands, ChartLabelsRunTheCurrentRequests) {
  Click("Label1");
  EXPECT_EQ(state.PeriodUnit, "年");
  EXPECT_TRUE(state.HasChartWindow());
  Click("Label8");
  EXPECT_EQ(state.PeriodUnit, "月");
  Click("Label6");
  EXPECT_EQ(state.PeriodUnit, "时");
  Click("Label7");
  EXPECT_EQ(state.PeriodUnit, "日");
  EXPECT_FALSE(state.HasChartWindow());  // the day report closes it
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(CatalogueCommands, DialogLabelsOpenTheDialogForTheirKind) {
  const struct {
    const char* label;
    const char* kind;
  } cases[] = {
      {"Label5", "年吉凶图"}, {"Label4", "月吉凶图"}, {"Label3", "日吉凶图"}, {"Label2", "时吉凶图"},
      {"Label9", "命运详解"}, {"Label10", "流年运程"}, {"Label14", "八字秤命"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    bool shown = false;
    test::WhenModal([&](QWidget* w) {
      shown = true;
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    Click(c.label);
    EXPECT_TRUE(shown);
    EXPECT_EQ(state.RequestKind, c.kind);
  }
  // 奇门格局 opens the chart picker.
  bool picker = false;
  test::WhenModal([&](QWidget* w) {
    picker = w->objectName() == QStringLiteral("Fgjxz");
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  });
  Click("Label34");
  EXPECT_TRUE(picker);
}

TEST_F(CatalogueCommands, DocumentLabelsOpenTheirDocumentsOnce) {
  const struct {
    const char* label;
    const char* caption;
    WindowKind kind;
  } cases[] = {
      {"Label27", "奇门理论", WindowKind::kText},       {"Label28", "命理基础", WindowKind::kText},
      {"Label32", "三世因果劝世文", WindowKind::kText}, {"Label31", "使用说明", WindowKind::kWebPage},
      {"Label29", "符咒心得", WindowKind::kWebPage},    {"Label33", "祝由须知", WindowKind::kWebPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(c.label);
    ASSERT_TRUE(messages.log.empty()) << messages.log.front();
    // A web page takes its caption from its title once it has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(state.windows().FindByCaption(c.caption) != 0, 20000);
    const int id = state.windows().FindByCaption(c.caption);
    EXPECT_EQ(state.windows().Find(id)->kind, c.kind);
    const std::size_t count = state.windows().Windows().size();
    Click(c.label);  // a second click only brings it to the front
    EXPECT_EQ(state.windows().Windows().size(), count);
    EXPECT_EQ(state.ActiveWindow(), id);
  }
}

TEST_F(CatalogueCommands, TheMenuFollowsThePagesActivation) {
  QAction* toggle = mw.action(QStringLiteral("目录"));
  EXPECT_EQ(toggle->text(), QStringLiteral("显示文档"));
  EXPECT_TRUE(page->timer()->isActive());
  state.OpenTextWindow("一", "x\r\n");
  EXPECT_EQ(toggle->text(), QStringLiteral("显示目录"));
  EXPECT_FALSE(page->timer()->isActive());
  toggle->trigger();  // brings the page to the front
  EXPECT_EQ(state.ActiveWindow(), state.CataloguePageId());
  EXPECT_EQ(toggle->text(), QStringLiteral("显示文档"));
  EXPECT_TRUE(page->timer()->isActive());
  toggle->trigger();  // and sends it back
  EXPECT_NE(state.ActiveWindow(), state.CataloguePageId());
  EXPECT_EQ(toggle->text(), QStringLiteral("显示目录"));
  // Arranging windows keeps the page behind and never moves it.
  const QRect before = mw.subWindow(state.CataloguePageId())->geometry();
  mw.action(QStringLiteral("横向平铺"))->trigger();
  EXPECT_EQ(mw.subWindow(state.CataloguePageId())->geometry(), before);
  EXPECT_EQ(state.windows().Stacking().back(), state.CataloguePageId());
}

}  // namespace
}  // namespace hx
