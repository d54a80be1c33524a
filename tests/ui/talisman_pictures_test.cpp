// The talisman pictures: every number owned once by the catalogue and the
// side panel, and the 250 files the build draws.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <map>
#include <set>

#include "picgen/pictures.h"
#include "picgen/talisman_titles.h"
#include "talisman/catalogue.h"
#include "talisman/side_panel.h"
#include "ui/picture_compare.h"

namespace hx {
namespace {

using picgen::kTalismanPictureCount;

QString PictureFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/picture"); }

std::string Number(int n) { return picgen::TalismanFileName(n).left(3).toStdString(); }

// Fails until the catalogue holds every entry and view.
TEST(TalismanPictures, EveryNumberBelongsToExactlyOneEntryOrView) {
  std::vector<std::string> problems;
  const auto owners = picgen::OwnersByPicture();
  for (int n = 0; n < kTalismanPictureCount; ++n) {
    const auto& list = owners[static_cast<size_t>(n)];
    if (list.size() == 1) continue;
    std::string line = Number(n) + (list.empty() ? " is used by nothing" : " is used by");
    for (const std::string& o : list) line += " " + o;
    problems.push_back(line);
  }
  // A title stands for one picture in every category that lists it.
  std::map<std::string, std::set<int>> byTitle;
  for (const picgen::PictureUse& u : picgen::TalismanPictureUses()) {
    if (u.picture < 0 || u.picture >= kTalismanPictureCount)
      problems.push_back(u.owner + " (" + u.where + ") has picture " + std::to_string(u.picture));
    if (u.owner.empty()) problems.push_back("an untitled row of " + u.where);
    byTitle[u.owner].insert(u.picture);
  }
  for (const auto& [title, pictures] : byTitle)
    if (pictures.size() > 1) problems.push_back(title + " has " + std::to_string(pictures.size()) + " pictures");
  // 玉女反闭诀's row shows the side panel's main view.
  int panelRows = 0;
  for (const talisman::CategoryData& c : talisman::Catalogue())
    for (const talisman::EntryData& e : c.entries)
      if (e.sidePanel) {
        ++panelRows;
        if (e.picture != talisman::MainPanelView().picture)
          problems.push_back(std::string(e.title) + " shows picture " + std::to_string(e.picture) +
                             ", its side panel " + std::to_string(talisman::MainPanelView().picture));
      }
  if (panelRows != 1) problems.push_back(std::to_string(panelRows) + " rows open the side panel");
  if (talisman::PanelViews().size() != 12)
    problems.push_back("the side panel has " + std::to_string(talisman::PanelViews().size()) + " views");

  std::string report;
  for (size_t k = 0; k < problems.size() && k < 40; ++k) report += "\n  " + problems[k];
  if (problems.size() > 40) report += "\n  ... " + std::to_string(problems.size() - 40) + " more";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << report;
}

TEST(TalismanPictures, BuiltFilesLoadAndDiffer) {
  const QDir folder(PictureFolder());
  QSet<QByteArray> digests;
  for (int n = 0; n < kTalismanPictureCount; ++n) {
    const QString path = folder.filePath(picgen::TalismanFileName(n));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    digests.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg")) << n;
    EXPECT_EQ(reader.size(), QSize(picgen::kTalismanWidth, picgen::kTalismanHeight)) << n;
    EXPECT_FALSE(reader.read().isNull()) << n << " " << reader.errorString().toStdString();
  }
  EXPECT_EQ(digests.size(), kTalismanPictureCount);

  // Each file holds its own number's drawing, not a neighbour's.
  for (int n : {0, 72, 77, 84, 249}) {
    const QImage file(folder.filePath(picgen::TalismanFileName(n)));
    const QImage own = picgen::DrawTalisman(n, picgen::TalismanTitle(n));
    const int other = (n + 1) % kTalismanPictureCount;
    const QImage next = picgen::DrawTalisman(other, picgen::TalismanTitle(other));
    EXPECT_LT(test::MeanDifference(file, own), 4.0) << n;
    EXPECT_GT(test::MeanDifference(file, next), 2 * test::MeanDifference(file, own)) << n;
  }
}

// The same inputs draw the same picture (the build is repeatable), and the
// number alone is enough to make two talismans look different.
TEST(TalismanPictures, SeededByNumberAlone) {
  const QString title = QStringLiteral("同名之符");
  const int numbers[] = {0, 1, 2, 3, 90, 91, 150, 249};
  std::vector<QImage> drawn;
  for (int n : numbers) {
    drawn.push_back(picgen::DrawTalisman(n, title));
    EXPECT_EQ(drawn.back(), picgen::DrawTalisman(n, title)) << n;
    EXPECT_EQ(drawn.back().size(), QSize(picgen::kTalismanWidth, picgen::kTalismanHeight));
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_GT(test::ChangedShare(drawn[i], drawn[j]), 0.03) << numbers[i] << " and " << numbers[j];
  // The title is what is written: another title changes the middle column.
  const QImage other = picgen::DrawTalisman(numbers[0], QStringLiteral("别名之符"));
  const QRect column(picgen::kTalismanWidth / 2 - 40, 170, 80, 280);
  EXPECT_GT(test::ChangedShare(drawn[0].copy(column), other.copy(column)), 0.02);
}

}  // namespace
}  // namespace hx
