// The talisman window Ffzdq on screen: its controls as designed, a choice in
// the list, the side panel's buttons and the picture box's proportions.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "talisman/catalogue.h"
#include "ui/talisman_window.h"
#include "ui/twips.h"

namespace hx {
namespace {

using talisman::PanelView;
using talisman::PanelViewKind;
using talisman::Tag;

// The panel views this test presses: the main view, 子丑日 and 乙奇.
const PanelView kPanel[] = {
    {PanelViewKind::kMain, "Command7", "返  回", 77, 1.75, nullptr, {Tag::kUsage, 1, 4, 0, "    布阵步骤"},
     {Tag::kIncantation, 1, 3, 0, "    布阵咒"}},
    {PanelViewKind::kDailyChart, "Command1", "子丑日", 79, 2.5, nullptr, {}, {}},
    {PanelViewKind::kQiTalisman, "Command8", "乙  奇", 74, 1, "乙奇符式", {Tag::kUsage, 1, 2, 0, "    用法"},
     {Tag::kIncantation, 1, 2, 0, "    咒语"}},
};

// A program folder whose picture/ holds a few plain JPEGs.
class PictureFolder {
 public:
  // Creates picture/ inside a fresh temporary directory and writes one 120×160 JPEG per number,
  // named with three zero-padded digits: 77 becomes picture/077.jpg, the same relative name the
  // window puts in its missing-file message.
  explicit PictureFolder(std::initializer_list<int> numbers) {
    QDir(dir_.path()).mkdir(QStringLiteral("picture"));
    for (int n : numbers) {
      QImage img(120, 160, QImage::Format_RGB32);
      // The hue is n*37 mod 360, so each number gets its own fill colour: 77 gives 2849 mod 360 =
      // 329 and 78 gives 6, which makes the pictures of neighbouring numbers easy to tell apart.
      img.fill(QColor::fromHsv(n * 37 % 360, 90, 240));
      QPainter p(&img);
      p.setPen(Qt::black);
      p.drawText(img.rect(), Qt::AlignCenter, QString::number(n));
      p.end();
      img.save(QStringLiteral("%1/picture/%2.jpg").arg(dir_.path()).arg(n, 3, 10, QLatin1Char('0')), "JPG");
    }
  }
  QString path() const { return dir_.path(); }

 private:
  // QTemporaryDir deletes the directory and its pictures when the PictureFolder is destroyed, so
  // no test sees another test's files.
  QTemporaryDir dir_;
};

// messages is declared before window, so it is built before the window's callback can append to
// it, and it is destroyed after the window that captured this.
struct Opened {
  QStringList messages;
  std::unique_ptr<TalismanWindow> window;

  // Builds the window from the category, the picture folder and a callback that collects every
  // message. The data is the real Catalogue but only the three kPanel views, so the panel buttons
  // show those views.
  Opened(const QString& category, const QString& folder)
      : window(std::make_unique<TalismanWindow>(
            category, folder, [this](const QString& m) { messages << m; }, nullptr,
            talisman::TalismanData{talisman::Catalogue(), kPanel})) {
    // A fixed 900×600 size gives share() a known width, and show() is needed because isVisible()
    // is false for any widget whose window was never shown.
    window->resize(900, 600);
    window->show();
  }
  template <class T>
  T* find(const char* name) const {
    // A missing child is recorded as a failure naming the object, and the test goes on with the
    // null pointer.
    T* w = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLabel* image() const { return find<QLabel>("Image1"); }
  // A share of the client width, rounded as the window rounds twips.
  int share(double fraction) const { return static_cast<int>(std::lround(fraction * window->width())); }
};

// Turns the model's CRLF line breaks into the LF the text boxes hold, so "a\r\nb" compares as
// "a\nb".
QString Shown(const std::string& modelText) {
  QString t = QString::fromStdString(modelText);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

TEST(TalismanWindow, OpensOnTheFirstEntryAsDesigned) {
  PictureFolder folder{77, 78};
  Opened o(QStringLiteral("奇门遁甲"), folder.path());
  TalismanWindow& w = *o.window;
  EXPECT_EQ(w.objectName(), QStringLiteral("Ffzdq"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("符咒大全-奇门遁甲"));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(224, 224, 224));

  auto* label1 = o.find<QLabel>("Label1");
  EXPECT_EQ(label1->text(), QStringLiteral("奇门遁甲符咒："));
  EXPECT_EQ(label1->font().family(), QStringLiteral("隶书"));
  EXPECT_EQ(label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  auto* combo = o.find<QComboBox>("Combo1");
  // ASSERT rather than EXPECT, because the itemText calls below read items 0 and 1.
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("真人步斗法"));
  EXPECT_EQ(combo->itemText(1), QStringLiteral("玉女反闭诀"));
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_FALSE(combo->isEditable());
  auto* label2 = o.find<QLabel>("Label2");
  EXPECT_EQ(label2->text(), QStringLiteral("真人步斗法"));
  EXPECT_EQ(label2->palette().color(QPalette::WindowText), QColor(0, 0, 192));

  EXPECT_FALSE(o.image()->pixmap().isNull());
  const auto& m = w.model();
  auto* text3 = o.find<QPlainTextEdit>("Text3");
  auto* text2 = o.find<QPlainTextEdit>("Text2");
  EXPECT_EQ(text3->toPlainText(), Shown(m.Text3()));
  EXPECT_EQ(text2->toPlainText(), Shown(m.Text2()));
  EXPECT_TRUE(text3->toPlainText().startsWith(QStringLiteral("真人步斗法[用法]:\n    步斗可以通神")));
  EXPECT_TRUE(text3->isReadOnly());
  EXPECT_EQ(text3->palette().color(QPalette::Base), QColor(192, 255, 255));
  EXPECT_EQ(text3->palette().color(QPalette::Text), QColor(255, 0, 255));
  EXPECT_EQ(text2->palette().color(QPalette::Base), QColor(192, 255, 192));
  EXPECT_EQ(text2->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(text2->font().family(), QStringLiteral("宋体"));
  // The side panel stays hidden because the first entry does not open it.
  EXPECT_FALSE(o.find<QWidget>("Frame1")->isVisible());

  // Header row: Combo1 and Label2 follow Label1, centred on its height.
  EXPECT_EQ(label1->pos(), QPoint(0, 0));
  EXPECT_EQ(combo->x(), label1->width());
  // A tolerance of 1 pixel covers the integer halving of the height difference.
  EXPECT_LE(std::abs(combo->y() - (label1->height() - combo->height()) / 2), 1);
  EXPECT_EQ(label2->x(), combo->x() + combo->width());
  // Picture 0.28 W, boxes right of it; Text3 above half height, Text2 below.
  EXPECT_NEAR(o.image()->width(), o.share(0.28), 1);
  EXPECT_EQ(o.image()->y(), label1->height());
  EXPECT_NEAR(text3->x(), o.share(0.30), 1);
  EXPECT_NEAR(text3->width(), o.share(0.69), 1);
  EXPECT_LE(text3->geometry().bottom(), w.height() / 2);
  // Text2 starts at 0.51 of the height, which is 306 for a 600-pixel window.
  EXPECT_NEAR(text2->y(), std::lround(0.51 * w.height()), 1);
  EXPECT_TRUE(o.messages.isEmpty());

  // The picture keeps its share of a resized window.
  w.resize(1200, 800);
  // share() reads the new width, so 0.28 of 1200 gives 336: the layout follows the resize instead
  // of keeping the old pixel sizes.
  EXPECT_NEAR(o.image()->width(), o.share(0.28), 1);
  EXPECT_NEAR(text2->width(), o.share(0.69), 1);
}

TEST(TalismanWindow, ListChoiceAndSidePanelButtons) {
  PictureFolder folder{74, 77, 78, 79};
  Opened o(QStringLiteral("奇门遁甲"), folder.path());
  TalismanWindow& w = *o.window;
  auto* combo = o.find<QComboBox>("Combo1");
  auto* frame = o.find<QWidget>("Frame1");
  auto* text3 = o.find<QPlainTextEdit>("Text3");
  auto* toggle = o.find<QPushButton>("Command13");

  // Emitting activated directly acts like a user's choice without opening the combo's popup.
  emit combo->activated(1);
  EXPECT_EQ(o.find<QLabel>("Label2")->text(), QStringLiteral("玉女反闭诀"));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(toggle->text(), QStringLiteral("隐藏图形"));
  // With the side panel open, the picture takes 0.49 of the width, which is 441 at 900 wide.
  EXPECT_NEAR(o.image()->width(), o.share(0.49), 1);
  EXPECT_EQ(text3->toPlainText(), QStringLiteral("玉女反闭诀[用法]:\n    布阵步骤"));
  // The boxes end where the panel's reserve begins; the panel follows.
  EXPECT_NEAR(text3->geometry().right() + 1, o.share(0.99) - TwipsToPixelsX(&w, 855), 2);
  EXPECT_NEAR(frame->x(), o.share(0.995) - TwipsToPixelsX(&w, 855), 2);
  EXPECT_EQ(frame->width(), TwipsToPixelsX(&w, 855));
  EXPECT_EQ(frame->height(), o.image()->height());

  // Holds one button press and what should follow it: the picture width and Text3's left edge as
  // shares of W, the toggle's caption, and how Text3 begins.
  struct Step {
    const char* button;
    double picture, textLeft;  // shares of W
    const char* caption;
    const char* text3Start;
  };
  // The steps run in order and each one starts from the state the previous one left. Text3's left
  // edge is always the picture's share plus 0.02: hiding the picture gives 0.00 and 0.02, and
  // Command7 goes back to 0.49 and 0.51.
  const Step steps[] = {
      {"Command1", 0.70, 0.72, "隐藏图形", "玉女反闭诀[用法]:"},
      {"Command13", 0.00, 0.02, "显示图形", "玉女反闭诀[用法]:"},
      {"Command13", 0.70, 0.72, "隐藏图形", "玉女反闭诀[用法]:"},
      {"Command8", 0.28, 0.30, "隐藏图形", "乙奇符式[用法]:"},
      {"Command7", 0.49, 0.51, "隐藏图形", "玉女反闭诀[用法]:"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    // A real mouse click sends press and release events, so each button's clicked handling runs as
    // it would for a user.
    QTest::mouseClick(o.find<QPushButton>(s.button), Qt::LeftButton);
    EXPECT_NEAR(o.image()->width(), o.share(s.picture), 1);
    EXPECT_NEAR(text3->x(), o.share(s.textLeft), 1);
    EXPECT_EQ(toggle->text(), QString::fromUtf8(s.caption));
    EXPECT_TRUE(text3->toPlainText().startsWith(QString::fromUtf8(s.text3Start)));
  }
  EXPECT_TRUE(o.messages.isEmpty());

  // Choosing the first entry again hides the panel and gives the boxes their width.
  emit combo->activated(0);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_NEAR(text3->width(), o.share(0.69), 1);
}

TEST(TalismanWindow, MissingPictureIsReportedOnceAndTheEntryBeforeStays) {
  // Only 078 exists. Opening produces no message, so the first entry's picture is found, while
  // choosing entry 1 needs 077.
  PictureFolder folder{78};
  Opened o(QStringLiteral("奇门遁甲"), folder.path());
  auto* text3 = o.find<QPlainTextEdit>("Text3");
  const QString before = text3->toPlainText();
  // The picture is captured before the choice so the test can show the failed choice leaves it
  // unchanged.
  const QImage picture = o.image()->pixmap().toImage();
  emit o.find<QComboBox>("Combo1")->activated(1);
  // Exactly one message is given, with the relative path of the missing file.
  EXPECT_EQ(o.messages, QStringList{QStringLiteral("文件未找到：picture/077.jpg")});
  EXPECT_EQ(text3->toPlainText(), before);
  EXPECT_EQ(o.image()->pixmap().toImage(), picture);
  // Label2 still changes to the chosen title even though the text and the picture stay as they
  // were.
  EXPECT_EQ(o.find<QLabel>("Label2")->text(), QStringLiteral("玉女反闭诀"));
  EXPECT_EQ(o.find<QComboBox>("Combo1")->count(), 2);
}

TEST(TalismanWindow, UnknownCategoryOpensAsDesigned) {
  // The folder is empty, yet no message is expected, because an unknown category asks for no
  // picture.
  PictureFolder folder{};
  Opened o(QStringLiteral("无此分类"), folder.path());
  EXPECT_EQ(o.find<QLabel>("Label1")->text(), QStringLiteral("符咒大全分类"));
  EXPECT_EQ(o.find<QLabel>("Label2")->text(), QStringLiteral("具体的符咒大全内容标题"));
  EXPECT_EQ(o.find<QComboBox>("Combo1")->count(), 0);
  EXPECT_TRUE(o.image()->pixmap().isNull());
  EXPECT_TRUE(o.messages.isEmpty());
}

}  // namespace
}  // namespace hx
