// GIF output for the picture generator: Qt reads GIF but cannot write it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace hx::picgen {

// An 8-bit indexed copy of a picture: its most frequent colours (at most 256)
// form the palette and every pixel takes the nearest of them. Pictures with
// few flat colours and smoothed edges come out unchanged to the eye.
QImage ToIndexed(const QImage& image);

// A whole GIF89a file of one indexed picture (Format_Indexed8, at most 256
// colours, each pixel an index into its colour table), LZW-compressed.
QByteArray EncodeGif(const QImage& indexed);

}  // namespace hx::picgen
