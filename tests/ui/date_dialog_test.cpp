// The date dialog, its launchers and the text windows of the destiny reports,
// worked end to end through the real widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "destiny/report_runs.h"
#include "destiny/weighing.h"
#include "shell/app_state.h"
#include "support/state_observers.h"
#include "shell/dialog_launchers.h"
#include "ui/date_dialog.h"
#include "ui/dialog_commands.h"
#include "ui/main_window.h"
#include "ui/text_window.h"
#include "verdict/services.h"

namespace hx {
namespace {

using L = DateDialogModel::ListIndex;

// Finds the combo box whose object name is "Combo1(i)", so Combo(d, 3) finds "Combo1(3)". It
// returns null when no such child exists.
QComboBox* Combo(QWidget& d, int i) { return d.findChild<QComboBox*>(QStringLiteral("Combo1(%1)").arg(i)); }

// Picks the entry shown as `text`.
void Pick(QWidget& d, int list, const QString& text) {
  // These are ASSERT macros inside a void helper, so a failure returns only from this helper, not
  // from the calling test.
  QComboBox* c = Combo(d, list);
  ASSERT_NE(c, nullptr);
  // findText needs an exact match and gives -1 when the entry is absent. The assertion prints the
  // missing text.
  const int i = c->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  c->setCurrentIndex(i);
}

void SetName(QWidget& d, const QString& name) { d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(name); }

// "Command1" is the confirm button. The first test shows it is labelled 确  定 and is the dialog's
// default button.
void PressOk(QWidget& d) { d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

class DialogTest : public ::testing::Test {
 protected:
  // The window must exist before InstallDialogCommands can attach the menu commands to it.
  void SetUp() override {
    window = std::make_unique<MainWindow>(state);
    window->show();
    InstallDialogCommands(*window, state);
    // Messages are read from the log, not shown.
    state.messageSink = [this](const std::string& text) { messages.log.push_back(text); };
  }
  // Resets the window explicitly so it is destroyed before the fixture's state, clock and
  // observers.
  void TearDown() override { window.reset(); }

  // Chooses the menu command of `kind`; `work` runs on the dialog it opens.
  // A dialog still open afterwards is cancelled so that no test can hang.
  void WithDialog(const char* kind, const std::function<void(DateDialog&)>& work) {
    // The timer is armed before the trigger, so it fires inside the modal dialog's own event loop.
    // If no modal dialog is active then, it does nothing and `seen` stays false.
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<DateDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      seen = true;
      work(*d);
      // Rejecting a dialog the work left open ends its event loop, so trigger() can return.
      if (d->isVisible()) d->reject();
    });
    QAction* action = nullptr;
    // Finds the launcher by kind, then its action by the launcher's menu item text. If several
    // launchers share a kind, the last one wins.
    for (const DialogLauncher& l : DialogLaunchers())
      if (std::string_view(l.kind) == kind) action = window->action(QString::fromUtf8(l.menuItem));
    ASSERT_NE(action, nullptr) << kind;
    // A disabled action would not open the dialog, so this is checked before triggering.
    ASSERT_TRUE(action->isEnabled()) << kind;
    action->trigger();
    // Read only after trigger() returns, that is, after the dialog has closed.
    EXPECT_TRUE(seen) << "no dialog for " << kind;
  }

  // Keeps only the sub windows that hold a TextWindow and skips any other widget type.
  std::vector<QMdiSubWindow*> TextSubWindows() {
    std::vector<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : window->mdiArea()->subWindowList())
      if (qobject_cast<TextWindow*>(w->widget())) out.push_back(w);
    return out;
  }

  // The fixed time drives the dialog defaults. The tests expect target year 2024, birth hour 14-15
  // (from 14:25), and 2024/03/31 for the detailed report.
  FixedClock clock{LocalDateTime{2024, 3, 31, 14, 25, 0}};
  ReportServices reports;
  // Declared before `messages`, which is built over `state`, so member order sets the order of
  // construction.
  AppState state{&clock, &reports};
  observe::MessageLog messages{state};
  std::unique_ptr<MainWindow> window;
};

TEST_F(DialogTest, ArrangedForEachKindAndCancelledWritesNothing) {
  struct Case {
    const char* kind;
    const char* caption;
    // birthPanel is Frame1, targetPanel is Frame2 and style is Combo2, each checked for visibility
    // within the dialog.
    bool birthPanel, targetPanel, style;
    const char* heading;
  } cases[] = {
      {"命运详解", "命运详解", true, false, false, "选择流年"},
      {"流年运程", "流年运程", true, true, true, "选择流年"},
      {"八字秤命", "八字秤命", true, false, false, "选择流年"},
      {"年吉凶图", "指定年吉凶", false, true, false, "指定年份"},
      {"月吉凶图", "指定月吉凶", false, true, false, "指定年月"},
      {"日吉凶图", "指定日吉凶", false, true, false, "指定日期"},
      {"时吉凶图", "指定时吉凶", false, true, false, "指定时间"},
  };
  // Preset to a year the dialog will not show (it shows 2024), so the check after the loop proves
  // that cancelling writes nothing back.
  state.request.TargetYear = RequestField::FromText("1999");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    WithDialog(c.kind, [&](DateDialog& d) {
      EXPECT_TRUE(d.isModal());
      EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
      EXPECT_EQ(d.findChild<QFrame*>(QStringLiteral("Frame1"))->isVisibleTo(&d), c.birthPanel);
      EXPECT_EQ(d.findChild<QFrame*>(QStringLiteral("Frame2"))->isVisibleTo(&d), c.targetPanel);
      EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Combo2"))->isVisibleTo(&d), c.style);
      EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1(7)"))->text().toStdString(), c.heading);
      auto* ok = d.findChild<QPushButton*>(QStringLiteral("Command1"));
      EXPECT_EQ(ok->text().toStdString(), "确  定");
      EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 21.75);
      EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("Command2"))->text().toStdString(), "取  消");
      // The target year comes from the clock, not from the 1999 already in the request.
      EXPECT_EQ(Combo(d, L::kTargetYear)->currentText().toStdString(), "2024");
      EXPECT_EQ(Combo(d, L::kBirthHour)->currentText().toStdString(), "14-15");
      EXPECT_TRUE(ok->isDefault());  // Enter confirms
      // No visible list is cut off by its panel or by the dialog's edge.
      for (QComboBox* c : d.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&d)) continue;
        // Maps the combo's corner into dialog coordinates to check it lies inside the dialog. The
        // next check also keeps its geometry inside its own parent panel.
        const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
        EXPECT_TRUE(d.rect().contains(r)) << c->objectName().toStdString();
        const QRect inParent(QPoint(0, 0), c->parentWidget()->size());
        EXPECT_TRUE(inParent.contains(c->geometry())) << c->objectName().toStdString();
      }
      // "Command2" is the cancel button, which hides the dialog.
      d.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
      EXPECT_FALSE(d.isVisible());
    });
  }
  EXPECT_EQ(state.request.TargetYear.Text(), "1999");
  EXPECT_TRUE(messages.log.empty());
  EXPECT_TRUE(TextSubWindows().empty());
}

// Picking "农历3" stores the month as "3", while the chart title keeps the 农历 prefix. PeriodUnit
// follows the chart kind.
TEST_F(DialogTest, ChartRequestsShowTheDialogsNumbers) {
  WithDialog("月吉凶图", [&](DateDialog& d) {
    Pick(d, L::kTargetYear, "2030");
    Pick(d, L::kTargetMonth, "农历3");
    PressOk(d);
  });
  EXPECT_EQ(state.request.TargetMonth.Text(), "3");
  ASSERT_TRUE(state.HasChartWindow());
  EXPECT_EQ(state.ChartWindow().chartTitle(), "公元2030年农历3月吉凶方位");
  EXPECT_EQ(state.PeriodUnit, "月");

  // The hour entry "7-8" becomes "7时" in the title. The verdict window is captioned with that
  // title plus ".txt".
  WithDialog("时吉凶图", [&](DateDialog& d) {
    Pick(d, L::kTargetYear, "2030");
    Pick(d, L::kTargetMonth, "3");
    Pick(d, L::kTargetDay, "5");
    Pick(d, L::kTargetHour, "7-8");
    PressOk(d);
  });
  ASSERT_TRUE(state.HasChartWindow());
  EXPECT_EQ(state.ChartWindow().chartTitle(), "公元2030年3月5日7时吉凶方位");
  EXPECT_EQ(state.PeriodUnit, "时");
  ASSERT_NE(window->verdictSubWindow(), nullptr);
  EXPECT_EQ(window->verdictSubWindow()->windowTitle().toStdString(), "公元2030年3月5日7时吉凶方位.txt");
  EXPECT_NE(state.VerdictWindowText().find("公元2030年3月5日7时吉凶方位"), std::string::npos);
  EXPECT_TRUE(messages.log.empty());
}

// A name of only spaces is refused with one message and the dialog stays open. " 张三 " is then
// stored trimmed as "张三".
TEST_F(DialogTest, RefusalsLeaveTheDialogOpen) {
  WithDialog("八字秤命", [&](DateDialog& d) {
    SetName(d, QStringLiteral("   "));
    PressOk(d);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0], "请输入算命者的姓名！！！");
    SetName(d, QStringLiteral(" 张三 "));
    Pick(d, L::kBirthYear, "1864");
    Pick(d, L::kBirthMonth, "农历1");
    Pick(d, L::kBirthDay, "农历1");
    Pick(d, L::kBirthHour, "0-1");
    PressOk(d);
    EXPECT_FALSE(d.isVisible());
  });
  // The size is still 1, so the successful confirm logged nothing more.
  EXPECT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(state.request.PersonName, "张三");
  // The report ran after the dialog closed and opened its window.
  ASSERT_EQ(TextSubWindows().size(), 1u);
}

// The target day equals the birth day but the hour 7-8 comes before the birth hour 8-9, so the
// target is earlier and the dialog refuses it.
TEST_F(DialogTest, AnnualTargetBeforeTheBirthIsRefused) {
  WithDialog("流年运程", [&](DateDialog& d) {
    SetName(d, QStringLiteral("李四"));
    Pick(d, L::kBirthYear, "1980");
    Pick(d, L::kBirthMonth, "5");
    Pick(d, L::kBirthDay, "10");
    Pick(d, L::kBirthHour, "8-9");
    Pick(d, L::kTargetYear, "1980");
    Pick(d, L::kTargetMonth, "5");
    Pick(d, L::kTargetDay, "10");
    Pick(d, L::kTargetHour, "7-8");
    PressOk(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.log, std::vector<std::string>{"选择的流年日期不得早于出生日期！！"});
    // Closes the dialog by hand after the refusal, since confirming left it open.
    d.reject();
  });
  EXPECT_TRUE(TextSubWindows().empty());
}

// Two identical runs must give two separate windows with the same caption and text.
TEST_F(DialogTest, WeighingOpensATextWindowPerRun) {
  auto run = [&] {
    WithDialog("八字秤命", [&](DateDialog& d) {
      SetName(d, QStringLiteral("王五"));
      Pick(d, L::kSex, QStringLiteral("女"));
      Pick(d, L::kBirthYear, "1984");
      Pick(d, L::kBirthMonth, "农历3");
      Pick(d, L::kBirthDay, "农历15");
      Pick(d, L::kBirthHour, "23-24");
      PressOk(d);
    });
  };
  run();
  run();
  auto subs = TextSubWindows();
  ASSERT_EQ(subs.size(), 2u);

  // The expected text is rebuilt from the request the runs left behind and the fixed clock, so it
  // matches exactly.
  WeighingRun expected = WeighingRun::FromRequest(state.request);
  const std::string text = WeighingReportText(expected, clock.Now());
  for (QMdiSubWindow* sub : subs) {
    auto* w = qobject_cast<TextWindow*>(sub->widget());
    const TextWindowModel* m = state.FindTextWindow(w->id());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), "王五八字秤命.txt");
    EXPECT_EQ(m->text, text);
    QString shown = QString::fromStdString(text);
    // The text box shows line breaks as "\n", while the model keeps the "\r\n" of the report text.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(w->textBox()->toPlainText(), shown);
    EXPECT_TRUE(w->textBox()->isReadOnly());
    EXPECT_EQ(w->textBox()->font().pointSize(), 22);
  }
  EXPECT_TRUE(subs[1]->isMaximized());

  // The newest window is active and remembered; activating the first one
  // remembers that one, told apart from its namesake by identity.
  const int first = qobject_cast<TextWindow*>(subs[0]->widget())->id();
  // The two windows share a caption, so the id is what tells them apart in the active-window
  // state.
  const int second = qobject_cast<TextWindow*>(subs[1]->widget())->id();
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), subs[1]);
  EXPECT_EQ(state.ActiveDocumentKind, "占卜断言");
  EXPECT_EQ(state.ActiveTextWindowId, second);
  EXPECT_EQ(state.ActiveTextCaption, "王五八字秤命.txt");
  EXPECT_EQ(state.ActiveTextContent, text);
  // Activating a sub window by hand updates the remembered id through the window's activation
  // handling.
  window->mdiArea()->setActiveSubWindow(subs[0]);
  EXPECT_EQ(state.ActiveTextWindowId, first);

  // Closing a window closes its model.
  subs[0]->close();
  // The close is carried out through the event loop before the model is looked up again.
  QApplication::processEvents();
  EXPECT_EQ(state.FindTextWindow(first), nullptr);
  EXPECT_EQ(TextSubWindows().size(), 1u);
}

// Each case first opens a year chart with the dialog's defaults so there is a chart window for the
// report to close.
TEST_F(DialogTest, DestinyReportsOpenTheirTextWindows) {
  struct Case {
    const char* kind;
    int style;  // 流年运程 only
    DestinyReportKind report;
    const char* caption;
  } cases[] = {
      {"命运详解", 0, DestinyReportKind::kDetail, "李四命运详解.txt"},
      {"流年运程", 0, DestinyReportKind::kAnnual, "李四流年运程.txt"},
      {"流年运程", 1, DestinyReportKind::kAnnualPro, "李四流年命运专业详解.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // A chart window open from an earlier request is closed by the report.
    WithDialog("年吉凶图", [&](DateDialog& d) { PressOk(d); });
    ASSERT_NE(window->chartSubWindow(), nullptr);

    // Text windows pile up across cases, so the count is compared with the count before this case.
    const std::size_t before = TextSubWindows().size();
    WithDialog(c.kind, [&](DateDialog& d) {
      SetName(d, QStringLiteral("李四"));
      Pick(d, L::kBirthYear, "1980");
      Pick(d, L::kBirthMonth, "5");
      Pick(d, L::kBirthDay, "10");
      Pick(d, L::kBirthHour, "23-24");
      if (std::string_view(c.kind) == "流年运程") {
        Pick(d, L::kTargetYear, "2030");
        // Style index 0 gives the annual report and index 1 gives the professional one, as the
        // cases table pairs them.
        d.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(c.style);
      }
      PressOk(d);
    });
    // Lets the report's window opening and the chart's closing settle before counting.
    QApplication::processEvents();
    auto subs = TextSubWindows();
    ASSERT_EQ(subs.size(), before + 1);
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* w = qobject_cast<TextWindow*>(sub->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), c.caption);
    // Built from the request after the run. For the detailed report this already holds today's
    // date at hour 0.
    const std::string expected = DestinyReportText(c.report, state.request, clock.Now());
    EXPECT_EQ(state.FindTextWindow(w->id())->text, expected);
    QString shown = QString::fromStdString(expected);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(w->textBox()->toPlainText(), shown);
    EXPECT_TRUE(w->textBox()->isReadOnly());
    EXPECT_EQ(state.ActiveDocumentKind, "占卜断言");
    EXPECT_EQ(state.ActiveTextCaption, c.caption);
    EXPECT_FALSE(state.HasChartWindow());
    EXPECT_EQ(window->chartSubWindow(), nullptr);
    if (c.report == DestinyReportKind::kDetail) {
      // The detailed report runs for today at hour 0, whatever the dialog held.
      EXPECT_EQ(state.request.TargetYear.Text(), "2024");
      // The month is stored with two digits, "03", unlike the "3" that a dialog pick stores.
      EXPECT_EQ(state.request.TargetMonth.Text(), "03");
      EXPECT_EQ(state.request.TargetDay.Text(), "31");
      EXPECT_EQ(state.request.TargetHour.Text(), "0");
    }
  }
  EXPECT_TRUE(messages.log.empty());
}

// Every launcher must open a dialog captioned with its menuCaption and record its own kind as the
// request kind.
TEST_F(DialogTest, MenuActionsOpenTheDialog) {
  for (const DialogLauncher& l : DialogLaunchers()) {
    SCOPED_TRACE(l.menuItem);
    std::string caption;
    WithDialog(l.kind, [&](DateDialog& d) { caption = d.windowTitle().toStdString(); });
    EXPECT_EQ(caption, l.menuCaption);
    EXPECT_EQ(state.RequestKind, l.kind);
  }
}

}  // namespace
}  // namespace hx
