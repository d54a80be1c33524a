// Designed places and sizes are in twips (1/1440 inch); windows convert them
// to pixels at the screen's logical resolution, rounding to the nearest.
#pragma once

#include <QWidget>
#include <cmath>

namespace hx {

inline int TwipsToPixelsX(const QWidget* w, double twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiX() / 1440.0));
}
inline int TwipsToPixelsY(const QWidget* w, double twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiY() / 1440.0));
}
inline double PixelsToTwipsX(const QWidget* w, int pixels) { return pixels * 1440.0 / w->logicalDpiX(); }
inline double PixelsToTwipsY(const QWidget* w, int pixels) { return pixels * 1440.0 / w->logicalDpiY(); }

}  // namespace hx
