/*
 * End-to-end tests of the main window's chart commands, run through the named menu actions on an
 * AppState driven by a FixedClock and a ReportServices. The chart window, the verdict window and
 * the 图表 toggle are checked against the models the state holds, and for the hour request also
 * against a second state that has no windows. Pick drives the real chart picker through a
 * WhenModal handler, and Trigger flushes deferred deletions after each command so that closed
 * windows are gone before the next check. The last test starts requests from a direct call and
 * from a timer instead of the menu, and expects the open windows to follow the changed models.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "chart/laying.h"
#include "common/clock.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "shell/app_state.h"
#include "shell/launchers.h"
#include "shell/requests.h"
#include "ui/about_box.h"
#include "ui/chart_picker.h"
#include "ui/chart_window.h"
#include "ui/clickable_label.h"
#include "ui/main_window.h"
#include "ui/verdict_window.h"
#include "ui_support.h"
#include "verdict/services.h"

namespace hx {
namespace {

using test::WhenModal;

// Q converts a std::string, which Qt reads as UTF-8; Lf also turns CRLF line ends into LF, the
// form in which the verdict text box's plain text is compared with the verdict text.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Lf(const std::string& s) { return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A pointer movement over the middle of a widget.
void MovePointerOver(QWidget* w) {
  // The centre of the widget's own rectangle; the event carries both the local point and its
  // global mapping.
  const QPointF at = QRectF(w->rect()).center();
  // A move with no buttons held, sent synchronously, so any tooltip set in response is already in
  // place when the next line runs.
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// The code a chart key stands for: "1330" -> "1331".
std::string CodeOfKey(const std::string& key) { return key.substr(0, 2) + TwoDigit(std::stoi(key.substr(2)) + 1); }

class ChartRoad : public ::testing::Test {
 protected:
  // Members are built in declaration order (clock, reports, state, mw), which lets state take
  // pointers to the clock and reports and lets mw take state.
  ChartRoad() : clock({2024, 3, 5, 7, 41, 0}), state(&clock, &reports), mw(state) {
    state.messageSink = [this](const std::string& m) { messages.push_back(m); };
    mw.resize(1200, 850);
    mw.show();
    // Active() reads the MDI area's active sub-window, so the main window is made the
    // application's active window before any command runs.
    QApplication::setActiveWindow(&mw);
  }
  ~ChartRoad() override {
    // Sub-windows are closed and their deferred deletions carried out while state is still alive.
    mw.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Trigger(const char* name) {
    QAction* a = mw.action(QString::fromUtf8(name));
    // A missing action or a disabled one fails the test at once, so no command is silently
    // skipped.
    ASSERT_NE(a, nullptr) << name;
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
    // Closed sub-windows are deleted later; flushing here makes checks such as a null
    // chartSubWindow() after the day request hold straight away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QAction* Toggle() { return mw.action(QStringLiteral("图表")); }
  QMdiSubWindow* Active() { return mw.mdiArea()->activeSubWindow(); }

  // Every chart cell shows the record's caption.
  void ExpectChartShown(const ChartRecord& record) {
    ChartWindow* cw = mw.chartWindow();
    ASSERT_NE(cw, nullptr);
    // Walks every caption field of every outer palace and compares the cell text with the record's
    // field; the palace and field are printed on a mismatch.
    for (int f = 0; f < kCaptionFieldCount; ++f)
      for (int p : kOuterPalaces)
        EXPECT_EQ(cw->cell(static_cast<CaptionField>(f), p)->text(),
                  Q(record[p].Field(static_cast<CaptionField>(f))))
            << "palace " << p << " field " << f;
  }

  // Picks a chart in the real dialog: dun-ju index and sexagenary number, or
  // a way of closing it.
  enum class Close { kConfirm, kCancel, kCloseBox };
  // WhenModal catches the next modal widget and ignores any that is not the picker. The choices
  // are button indexes, as the tests use them: (0, 1) yields ChartCode 0101 and (17, 60) yields
  // 1960. The dialog must reset to the first dun-ju button and sexagenary button 1 on every
  // opening, even after an earlier pick.
  void Pick(int dunJu, int number, Close how = Close::kConfirm) {
    bool seen = false;
    WhenModal([&](QWidget* w) {
      auto* d = qobject_cast<ChartPickerDialog*>(w);
      if (!d) return;
      seen = true;
      EXPECT_EQ(d->parentWidget(), &mw);
      EXPECT_TRUE(d->isModal());
      // Every opening starts from "阳一局" and "甲子".
      EXPECT_TRUE(d->dunJuButton(0)->isChecked());
      EXPECT_TRUE(d->sexagenaryButton(1)->isChecked());
      const QString dir = qEnvironmentVariable("HX_SCREENSHOT_DIR");
      if (!dir.isEmpty()) d->grab().save(QDir(dir).filePath(QStringLiteral("picker.png")));
      // Clicking the buttons, rather than setting state, goes through the dialog's own handlers
      // before it is closed the chosen way.
      d->dunJuButton(dunJu)->click();
      d->sexagenaryButton(number)->click();
      if (how == Close::kConfirm) d->confirmButton()->click();
      if (how == Close::kCancel) d->cancelButton()->click();
      if (how == Close::kCloseBox) d->close();
    });
    // The modal handler runs while 九星八门图 is being handled, so seen is already set when Trigger
    // returns.
    Trigger("九星八门图");
    EXPECT_TRUE(seen);
  }

  FixedClock clock;
  ReportServices reports;
  AppState state;
  MainWindow mw;
  std::vector<std::string> messages;
};

TEST_F(ChartRoad, HourRequestEndToEnd) {
  // An hour request from the menu must say nothing through the message sink.
  Trigger("时吉凶");
  EXPECT_TRUE(messages.empty());

  // The same request without windows gives the same chart and report.
  ReportServices reports2;
  // A second state without windows, on the same clock; the same request must give the same chart
  // key and the same report text.
  AppState headless(&clock, &reports2);
  RequestCurrentHourChart(headless);
  const ChartWindowModel& model = *state.PeekChartWindow();
  EXPECT_EQ(model.chartKey(), headless.PeekChartWindow()->chartKey());
  // The record on show must be the one LayChart lays for the code of the key: the last two digits
  // of the key plus one, so key 1330 gives code 1331.
  EXPECT_EQ(model.Record(), *LayChart(CodeOfKey(model.chartKey())));
  ExpectChartShown(model.Record());

  ChartWindow* cw = mw.chartWindow();
  EXPECT_EQ(cw->chartTitleLabel()->text(), QStringLiteral("公元2024年03月05日07时吉凶方位"));
  EXPECT_FALSE(cw->chartTitleLabel()->isHidden());
  EXPECT_TRUE(cw->dunJuTitleLabel()->isHidden());
  // Label8 and Label9 show the model's chart key and date index key.
  EXPECT_EQ(cw->findChild<QLabel*>(QStringLiteral("Label8"))->text(), Q(model.chartKey()));
  EXPECT_EQ(cw->findChild<QLabel*>(QStringLiteral("Label9"))->text(), Q(model.dateIndexKey()));

  VerdictWindow* vw = mw.verdictWindow();
  ASSERT_NE(vw, nullptr);
  ASSERT_FALSE(state.VerdictWindowText().empty());
  EXPECT_EQ(state.VerdictWindowText(), headless.VerdictWindowText());
  EXPECT_EQ(vw->textBox()->toPlainText(), Lf(state.VerdictWindowText()));
  EXPECT_TRUE(vw->textBox()->isReadOnly());
  EXPECT_EQ(mw.verdictSubWindow()->windowTitle(), QStringLiteral("公元2024年03月05日07时吉凶方位.txt"));
  // The report is written last, so the maximised verdict window is the one in front.
  EXPECT_EQ(Active(), mw.verdictSubWindow());
  EXPECT_TRUE(mw.verdictSubWindow()->isMaximized());

  // 图表 switches between the two windows.
  EXPECT_TRUE(Toggle()->isVisible());
  // The toggle names the window it will bring forward: 显示图表 while the report is in front, 显示解说
  // while the chart is.
  EXPECT_EQ(Toggle()->text(), QStringLiteral("显示图表"));
  Trigger("图表");
  EXPECT_EQ(Active(), mw.chartSubWindow());
  EXPECT_TRUE(mw.chartSubWindow()->isMaximized());
  EXPECT_EQ(Toggle()->text(), QStringLiteral("显示解说"));
  EXPECT_TRUE(Toggle()->isVisible());
  Trigger("图表");
  EXPECT_EQ(Active(), mw.verdictSubWindow());
  EXPECT_EQ(Toggle()->text(), QStringLiteral("显示图表"));
  EXPECT_TRUE(Toggle()->isVisible());

  // A modal dialog taking the focus changes nothing.
  emit mw.mdiArea()->subWindowActivated(nullptr);
  EXPECT_TRUE(Toggle()->isVisible());
  EXPECT_EQ(Toggle()->text(), QStringLiteral("显示图表"));

  // A day request closes the chart window and offers no 图表.
  Trigger("日吉凶");
  EXPECT_TRUE(messages.empty());
  // The day request closes the chart window, leaving only the verdict window, which gets the day
  // caption.
  EXPECT_EQ(mw.chartSubWindow(), nullptr);
  EXPECT_FALSE(state.HasChartWindow());
  EXPECT_EQ(mw.mdiArea()->subWindowList().size(), 1);
  EXPECT_FALSE(Toggle()->isVisible());
  EXPECT_EQ(mw.verdictSubWindow()->windowTitle(), QStringLiteral("公元2024年03月05日吉凶方位.txt"));
  EXPECT_EQ(vw->textBox()->toPlainText(), Lf(state.VerdictWindowText()));
}

TEST_F(ChartRoad, ClosingTheActiveChartWindowHidesTheMenu) {
  Trigger("年吉凶");
  Trigger("图表");
  ASSERT_EQ(Active(), mw.chartSubWindow());
  ASSERT_TRUE(Toggle()->isVisible());
  // Closing the active chart window through its frame must clear the state's chart window and hide
  // the toggle.
  mw.chartSubWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Toggle()->isVisible());
  EXPECT_FALSE(state.HasChartWindow());
  EXPECT_EQ(state.ChartWindowOpen, "");
  // The verdict window, active again, has no chart to offer.
  EXPECT_EQ(Active(), mw.verdictSubWindow());
  EXPECT_FALSE(Toggle()->isVisible());

  // The next request starts a new chart window from the initial chart.
  Trigger("月吉凶");
  ASSERT_NE(mw.chartWindow(), nullptr);
  // A new chart window starts from the initial chart and shows the month title.
  EXPECT_EQ(mw.chartWindow()->chartTitleLabel()->text(), QStringLiteral("公元2024年农历2月吉凶方位"));
  EXPECT_TRUE(Toggle()->isVisible());
}

TEST_F(ChartRoad, DefaultPick) {
  Pick(0, 1);
  EXPECT_EQ(state.ChartCode, "0101");
  ASSERT_NE(mw.chartSubWindow(), nullptr);
  EXPECT_EQ(Active(), mw.chartSubWindow());
  EXPECT_TRUE(mw.chartSubWindow()->isMaximized());
  EXPECT_EQ(mw.chartWindow()->chartTitleLabel()->text(), QStringLiteral("阳遁一局：甲子年月日时吉凶图"));
  ExpectChartShown(*LayChart("0101"));
  // A pick lays and shows a chart but writes no report, so no verdict window appears.
  EXPECT_EQ(mw.verdictSubWindow(), nullptr);  // a pick writes no report
}

TEST_F(ChartRoad, YinPickThenCancelAndCloseBoxKeepTheChart) {
  Pick(17, 60);
  EXPECT_EQ(state.ChartCode, "1960");
  ExpectChartShown(*LayChart("1960"));
  ChartWindow* cw = mw.chartWindow();
  EXPECT_EQ(cw->chartTitleLabel()->text(), QStringLiteral("阴遁九局：癸亥年月日时吉凶图"));
  EXPECT_EQ(cw->dunJuTitleLabel()->text(), QStringLiteral("阴遁九局：癸亥年月日时"));

  // Cancel and the close box both end with an empty ChartCode and PickedChartTitle and leave the
  // chart and title already on screen.
  for (Close how : {Close::kCancel, Close::kCloseBox}) {
    Pick(5, 7, how);
    EXPECT_EQ(state.ChartCode, "");
    EXPECT_EQ(state.PickedChartTitle, "");
    ExpectChartShown(*LayChart("1960"));
    EXPECT_EQ(cw->chartTitleLabel()->text(), QStringLiteral("阴遁九局：癸亥年月日时吉凶图"));
  }

  // Judging the chart on screen, with "期" as the period.
  Trigger("依图断吉凶");
  // Judging the chart on screen uses 期 as the period unit.
  EXPECT_EQ(state.PeriodUnit, "期");
  ASSERT_NE(mw.verdictWindow(), nullptr);
  // The report opens with the title after 29 spaces and a blank line.
  EXPECT_TRUE(mw.verdictWindow()->textBox()->toPlainText().startsWith(
      QString(29, QLatin1Char(' ')) + QStringLiteral("阴遁九局：癸亥年月日时吉凶图\n\n")));
  EXPECT_EQ(mw.verdictSubWindow()->windowTitle(), QStringLiteral("阴遁九局：癸亥年月日时吉凶图.txt"));
  EXPECT_EQ(Active(), mw.verdictSubWindow());
  EXPECT_EQ(Toggle()->text(), QStringLiteral("显示图表"));
  EXPECT_TRUE(Toggle()->isVisible());
}

TEST_F(ChartRoad, JudgingWithoutAChartWindowJudgesTheInitialChart) {
  // With no chart window, judging first opens one with the initial chart 0101, and the report is
  // named after that chart's stems and branches.
  Trigger("依图断吉凶");
  ASSERT_NE(mw.chartWindow(), nullptr);
  ExpectChartShown(*LayChart("0101"));
  EXPECT_EQ(mw.verdictSubWindow()->windowTitle(), QStringLiteral("甲子年甲子月甲子日甲子时.txt"));
}

TEST_F(ChartRoad, TitleClicksAndTooltips) {
  Trigger("依图断吉凶");
  ChartWindow* cw = mw.chartWindow();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->chartTitleLabel()->toolTip(), QStringLiteral("标题转换"));
  QTest::mouseClick(cw->chartTitleLabel(), Qt::LeftButton);
  // Clicking the chart title swaps it for the dun-ju title, and clicking that swaps back.
  EXPECT_TRUE(cw->chartTitleLabel()->isHidden());
  EXPECT_FALSE(cw->dunJuTitleLabel()->isHidden());
  QTest::mouseClick(cw->dunJuTitleLabel(), Qt::LeftButton);
  EXPECT_FALSE(cw->chartTitleLabel()->isHidden());

  // No tooltips until the pointer moves over a cell of that kind; then all
  // eight of that kind at once.
  for (int p : kOuterPalaces) EXPECT_TRUE(cw->cell(CaptionField::kDeity, p)->toolTip().isEmpty());
  MovePointerOver(cw->cell(CaptionField::kDeity, 1));
  const ChartRecord& rec = state.PeekChartWindow()->Record();
  for (int p : kOuterPalaces) {
    EXPECT_FALSE(cw->cell(CaptionField::kDeity, p)->toolTip().isEmpty()) << p;
    EXPECT_TRUE(cw->cell(CaptionField::kGate, p)->toolTip().isEmpty()) << p;
  }
  EXPECT_TRUE(cw->cell(CaptionField::kDeity, 1)->toolTip().startsWith(Q(rec[1].deity) + QStringLiteral("，")));

  // "芮" alone matches no verse; the joint "芮禽" does.
  state.PeekChartWindow()->SetCaption(CaptionField::kStar, 3, "芮");
  state.PeekChartWindow()->SetCaption(CaptionField::kStar, 4, "芮禽");
  cw->Refresh();
  MovePointerOver(cw->cell(CaptionField::kStar, 3));
  EXPECT_TRUE(cw->cell(CaptionField::kStar, 3)->toolTip().isEmpty());
  EXPECT_TRUE(cw->cell(CaptionField::kStar, 4)->toolTip().startsWith(QStringLiteral("天禽远行")));
}

TEST_F(ChartRoad, LayoutFollowsTheClientSize) {
  Trigger("依图断吉凶");
  Trigger("图表");
  ChartWindow* cw = mw.chartWindow();
  for (QSize size : {QSize(1000, 600), QSize(1400, 900)}) {
    // A maximised sub-window would not take the new size, so it is shown normal before the resize.
    mw.chartSubWindow()->showNormal();
    cw->resize(size);
    QCoreApplication::processEvents();
    ASSERT_EQ(cw->size(), size);
    const ChartWindowLayout& l = cw->layout();
    // ring[1]'s left and right offsets add up to the client width in twips.
    EXPECT_DOUBLE_EQ(l.ring[1].left + l.ring[1].right, cw->TwipsX(size.width()));
    // The cells stand where the layout puts them, inside the window and
    // without covering one another.
    QList<QRect> rects;
    // Each cell must stand at its layout point converted to pixels and lie wholly inside the
    // window.
    for (int f = 0; f < kCaptionFieldCount; ++f)
      for (int p : kOuterPalaces) {
        ClickableLabel* c = cw->cell(static_cast<CaptionField>(f), p);
        EXPECT_EQ(c->pos(), QPoint(cw->PixelsX(l.cell[p][f].x), cw->PixelsY(l.cell[p][f].y)));
        EXPECT_TRUE(cw->rect().contains(c->geometry())) << p << " " << f;
        rects.append(c->geometry());
      }
    // Every pair of cells is compared once (j > i): no two may overlap.
    for (int i = 0; i < rects.size(); ++i)
      for (int j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
    // For a centred title, left + left + width equals the window width; two pixels allow for
    // rounding.
    const int titleX = cw->chartTitleLabel()->x() * 2 + cw->chartTitleLabel()->width();
    EXPECT_NEAR(titleX, size.width(), 2);  // centred
  }
}

TEST_F(ChartRoad, PicturesComeFromTheProgramFolderWhenPresent) {
  // Without picture files the window is whole but the picture box is empty.
  // (A folder of its own: the build puts pictures beside the program.)
  const QString before = ProgramPath();
  QTemporaryDir folder;
  // With no picture folder, the window still builds but its picture box holds no pixmap.
  SetProgramPath(folder.path());
  Trigger("依图断吉凶");
  ASSERT_NE(mw.chartWindow(), nullptr);
  EXPECT_TRUE(mw.chartWindow()->picture()->pixmap().isNull());
  mw.chartSubWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A yellow 40×30 image saved in PNG format under the name qmgj.gif.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("picture")));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  // The reader goes by the content, not the name.
  ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("picture/qmgj.gif")), "PNG"));
  Trigger("依图断吉凶");
  // The path is restored straight after the second judgement, so later commands see the usual
  // program folder.
  SetProgramPath(before);
  Trigger("图表");  // the chart window in front, maximised
  ChartWindow* cw = mw.chartWindow();
  ASSERT_NE(cw, nullptr);
  EXPECT_FALSE(cw->picture()->pixmap().isNull());
  const ChartWindowLayout& l = cw->layout();
  // The picture box must take the layout's position and size, converted to pixels.
  EXPECT_EQ(cw->picture()->geometry(), QRect(cw->PixelsX(l.picturePos.x), cw->PixelsY(l.picturePos.y),
                                             cw->PixelsX(l.pictureSize.w), cw->PixelsY(l.pictureSize.h)));
}

// These checks expect the named fonts to be installed on the test machine; the families are the
// faces Qt actually matched, read through QFontInfo.
TEST_F(ChartRoad, DesignedFontsAreSubstituted) {
  Trigger("时吉凶");
  ChartWindow* cw = mw.chartWindow();
  EXPECT_EQ(QFontInfo(cw->cell(CaptionField::kDeity, 1)->font()).family(), QStringLiteral("AR PL UKai CN"));
  EXPECT_TRUE(QFontInfo(cw->cell(CaptionField::kDeity, 1)->font()).bold());
  EXPECT_EQ(QFontInfo(cw->mountainLabel(9)->font()).family(), QStringLiteral("Noto Serif CJK SC"));
  EXPECT_EQ(QFontInfo(cw->directionLabel(2)->font()).family(), QStringLiteral("AR PL UKai CN"));
  EXPECT_EQ(QFontInfo(cw->chartTitleLabel()->font()).family(), QStringLiteral("AR PL UKai CN"));
  EXPECT_EQ(QFontInfo(mw.verdictWindow()->textBox()->font()).family(), QStringLiteral("Noto Serif CJK SC"));
  // The report text is drawn in pure red.
  EXPECT_EQ(mw.verdictWindow()->textBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
  // 螣 has a glyph in the chart's font.
  EXPECT_TRUE(QFontMetrics(cw->cell(CaptionField::kDeity, 1)->font()).inFont(QChar(0x87A3)));

  // With HX_SCREENSHOT_DIR set, keep pictures of the main road to look at.
  const QString dir = qEnvironmentVariable("HX_SCREENSHOT_DIR");
  // The screenshots are taken only when HX_SCREENSHOT_DIR is set: the chart in front, the window
  // alone, its top-left third by quarter enlarged threefold, then the report in front.
  if (!dir.isEmpty()) {
    Trigger("图表");
    QCoreApplication::processEvents();
    mw.grab().save(QDir(dir).filePath(QStringLiteral("main_chart.png")));
    cw->grab().save(QDir(dir).filePath(QStringLiteral("chart_window.png")));
    const QRect corner(0, 0, cw->width() / 3, cw->height() / 4);
    cw->grab(corner).scaled(corner.size() * 3).save(QDir(dir).filePath(QStringLiteral("chart_corner.png")));
    Trigger("图表");
    QCoreApplication::processEvents();
    mw.grab().save(QDir(dir).filePath(QStringLiteral("main_verdict.png")));
  }
}

// How much ink a label's text puts on white.
double InkOf(QLabel* label) {
  // The label is rendered onto white, and each pixel adds 255 minus its grey level, so white adds
  // 0, black adds 255, and the total grows with the amount of dark text.
  QImage image(label->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  double ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

TEST_F(ChartRoad, MountainLabelsShowWholeGlyphs) {
  // The 195-twip box is lower than a line of its font: the glyphs must
  // still show whole (the bottom stroke of 壬 once went missing).
  Trigger("依图断吉凶");
  ChartWindow* cw = mw.chartWindow();
  ASSERT_NE(cw, nullptr);
  for (int p : kOuterPalaces) {
    QLabel* label = cw->mountainLabel(p);
    // The box must be 195 twips high, converted to pixels.
    ASSERT_EQ(label->height(), cw->PixelsY(195));
    const double shown = InkOf(label);
    const QSize designed = label->size();
    // Three times the height leaves room for the whole glyph, which gives the reference ink.
    label->setFixedSize(designed.width(), designed.height() * 3);  // room for all of it
    const double whole = InkOf(label);
    label->setFixedSize(designed);
    // The designed box must show at least 97 % of that ink, so a clipped stroke fails the test.
    EXPECT_GT(shown, 0.97 * whole) << "palace " << p;
  }
}

TEST_F(ChartRoad, AboutBox) {
  bool seen = false;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<AboutBox*>(w);
    if (!box) return;
    seen = true;
    // The box is checked from inside the modal handler while it is open; Esc must then close it.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("关于 衡玄盘鉴"));
    EXPECT_EQ(box->parentWidget(), &mw);
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("衡玄盘鉴"));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("版本 2.0.0"));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
              QStringLiteral("    方术，是中国传统文化的一个组成部分，它对中国社会生活有着极其深刻的影响，要了解"
                             "中国的政治、经济、科学文化，就必须了解中国古代的方术。"));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
              QStringLiteral("警告：                       天地备兮难量！          神机妙兮莫测！          "
                             "非贤人兮莫传！          不听劝兮有凶！"));
    EXPECT_TRUE(box->okButton()->isDefault());
    EXPECT_EQ(QFontInfo(box->okButton()->font()).family(), QStringLiteral("Noto Serif CJK SC"));
    const QString dir = qEnvironmentVariable("HX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) box->grab().save(QDir(dir).filePath(QStringLiteral("about.png")));
    QTest::keyClick(box, Qt::Key_Escape);  // Esc closes it like the button
  });
  Trigger("关于");
  EXPECT_TRUE(seen);
  // After Esc no modal widget is left.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// A request started from anywhere (a direct call, a timer) updates exactly
// the windows whose models it changed: no menu command refreshes anything.
TEST(ModelEvents, RequestsFromOutsideTheMenuUpdateTheOpenWindows) {
  // The same fixed clock and services as the fixture, built by hand here with no menu commands
  // involved.
  FixedClock clock({2024, 3, 5, 7, 41, 0});
  ReportServices reports;
  AppState state(&clock, &reports);
  MainWindow mw(state);
  mw.resize(1000, 700);
  mw.show();

  // The target fields are filled in directly and ComputeHourChart is called, skipping the request
  // that reads the clock.
  state.request.TargetYear = RequestField::FromNumber(2024);
  state.request.TargetMonth = RequestField::FromNumber(3);
  state.request.TargetDay = RequestField::FromNumber(5);
  state.request.TargetHour = RequestField::FromNumber(7);
  ComputeHourChart(state);
  ChartWindow* chart = mw.chartWindow();
  VerdictWindow* verdict = mw.verdictWindow();
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(chart->chartTitleLabel()->text(), Q(state.PeekChartWindow()->chartTitle()));
  EXPECT_EQ(verdict->textBox()->toPlainText(), Lf(state.VerdictWindowText()));

  // A timer tick runs the year request: both windows follow at once.
  bool ran = false;
  // A zero-delay timer runs the year request from the event loop; QTRY_VERIFY keeps the loop
  // running until it has run.
  QTimer::singleShot(0, [&] {
    state.request.TargetYear = RequestField::FromNumber(1990);
    ComputeYearChart(state);
    ran = true;
  });
  QTRY_VERIFY(ran);
  // The chart window already open is reused and updated, not replaced.
  EXPECT_EQ(mw.chartWindow(), chart);
  EXPECT_EQ(chart->chartTitleLabel()->text(), QStringLiteral("公元1990年吉凶方位（当年立春至来年立春）"));
  EXPECT_EQ(chart->cell(CaptionField::kStar, 1)->text(), Q(state.PeekChartWindow()->Caption(CaptionField::kStar, 1)));
  EXPECT_EQ(verdict->textBox()->toPlainText(), Lf(state.VerdictWindowText()));
  // The verdict sub-window's title follows the caption of the verdict window model.
  EXPECT_EQ(mw.verdictSubWindow()->windowTitle(), Q(state.VerdictWindow().caption));
}

}  // namespace
}  // namespace hx
