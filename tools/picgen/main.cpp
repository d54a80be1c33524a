// Draws the program folder's pictures: hx_picgen <folder>
// writes <folder>/globe.wmf and <folder>/qmgj.gif.
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "gif_writer.h"
#include "pictures.h"
#include "shell/wmf.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    std::fprintf(stderr, "hx_picgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hx_picgen <folder>\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "hx_picgen: cannot make %s\n", argv[1]);
    return 1;
  }
  const std::string globe = hx::picgen::DrawGlobe();
  // The program reads it back with the same reader; refuse to ship one it
  // would not show.
  if (!hx::wmf::ReadPicture(globe)) {
    std::fprintf(stderr, "hx_picgen: the globe does not read back\n");
    return 1;
  }
  const QByteArray gif = hx::picgen::EncodeGif(hx::picgen::ToIndexed(hx::picgen::DrawNinePalaces()));
  const bool ok = Write(dir.filePath(QStringLiteral("globe.wmf")), QByteArray::fromStdString(globe)) &&
                  Write(dir.filePath(QStringLiteral("qmgj.gif")), gif);
  return ok ? 0 : 1;
}
