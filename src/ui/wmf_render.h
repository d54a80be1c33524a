// Pictures in pixels: our own metafiles through the engine's reader, every
// other kind through Qt's image readers.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include "shell/wmf.h"

namespace hx {

// The metafile at its own size (its bounds over its units per inch) at the
// given dots per inch, on a transparent ground. Empty when that size is
// absurd (over 8192 pixels a side).
QImage RenderWmf(const wmf::Picture& picture, double dpiX, double dpiY);

// A picture file by its content: a placeable metafile is drawn at the dpi
// given, anything else goes to Qt's readers. An empty pixmap when the file is
// missing, too large or unreadable.
QPixmap ReadPictureFile(const QString& path, double dpiX, double dpiY);

}  // namespace hx
