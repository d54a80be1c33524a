// Draws the program folder's pictures: hx_picgen <folder> writes into <folder>
// globe.wmf, qmgj.gif, the logo frames hxpja.gif to hxpjd.gif, the talisman
// pictures 000.jpg to 249.jpg, hand.png and hengxuan.png.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "gif_writer.h"
#include "pictures.h"
#include "shell/wmf.h"
#include "talisman_titles.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    std::fprintf(stderr, "hx_picgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QByteArray Encoded(const QImage& img, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, format, quality)) return {};
  return bytes;
}

bool WriteImage(const QDir& dir, const QString& name, const QImage& img, const char* format, int quality = -1) {
  const QByteArray bytes = Encoded(img, format, quality);
  if (bytes.isEmpty()) {
    std::fprintf(stderr, "hx_picgen: cannot encode %s as %s\n", qPrintable(name), format);
    return false;
  }
  return Write(dir.filePath(name), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  // Text needs the font database, which needs an application; no window is
  // ever shown, so no display is needed either.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hx_picgen <folder>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "hx_picgen: cannot make %s\n", argv[1]);
    return 1;
  }
  using namespace hx::picgen;
  const std::string globe = DrawGlobe();
  // The program reads it back with the same reader; refuse to ship one it
  // would not show.
  if (!hx::wmf::ReadPicture(globe)) {
    std::fprintf(stderr, "hx_picgen: the globe does not read back\n");
    return 1;
  }
  bool ok = Write(dir.filePath(QStringLiteral("globe.wmf")), QByteArray::fromStdString(globe)) &&
            Write(dir.filePath(QStringLiteral("qmgj.gif")), EncodeGif(ToIndexed(DrawNinePalaces())));
  for (int f = 0; f < kLogoFrameCount && ok; ++f)
    ok = Write(dir.filePath(QLatin1String(kLogoFrameNames[f])), EncodeGif(ToIndexed(DrawLogoFrame(f))));
  ok = ok && WriteImage(dir, QStringLiteral("hand.png"), DrawHandPointer(), "PNG") &&
       WriteImage(dir, QStringLiteral("hengxuan.png"), DrawProgramIcon(), "PNG");
  // Entries the catalogue does not name yet are drawn under a label of their
  // own; the build goes on either way.
  for (int n = 0; n < kTalismanPictureCount && ok; ++n)
    ok = WriteImage(dir, TalismanFileName(n), DrawTalisman(n, TalismanTitle(n)), "JPEG", kTalismanJpegQuality);
  return ok ? 0 : 1;
}
