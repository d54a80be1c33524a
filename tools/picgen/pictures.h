// The program folder's pictures, drawn from nothing but code.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <string>

namespace hx::picgen {

// globe.wmf: a faint celestial globe with its meridians and parallels, the
// ecliptic, a band of the eight trigrams (south at the top) and the Northern
// Dipper in a corner; transparent outside what is drawn, so the chart over it
// stays legible. 960 x 720 pixels at 96 dots per inch.
std::string DrawGlobe();

// qmgj.gif's picture: the nine palaces 4 9 2 / 3 5 7 / 8 1 6 with south at
// the top, each outer palace with its trigram of the later-heaven order and
// its number as Luoshu dots (odd hollow, even solid), the centre with the
// supreme ultimate; palace grounds tinted by element.
QImage DrawNinePalaces();

// NNN.jpg: talisman picture `number` (0..249) under `title`, on yellow paper
// in a border that is red or black by number, with brush strokes seeded by
// the number, the title written top to bottom and a seal. The side panel's
// pictures are what their views show: 072 the grid of four vertical and five
// horizontal lines, 073 the nine steps of 禹罡, 074 to 076 the talismans of
// the three qi, 077 the ground plan of 玉女反闭诀 and 079 to 084 the day
// layout charts of 子丑日 to 戌亥日.
QImage DrawTalisman(int number, const QString& title);

// hxpja.gif .. hxpjd.gif (frame 0..3): the program's name beside a nine-palace
// disc in a ring of the eight trigrams; the outer ring turns clockwise by a
// quarter of its step from frame to frame, so that frame 4 would be frame 0.
QImage DrawLogoFrame(int frame);

// hand.png: the pointer over clickable labels, a pointing hand on a
// transparent ground; its fingertip is the hot spot.
QImage DrawHandPointer();

// hengxuan.png: the program's icon, the nine palaces in a round badge on a
// transparent ground.
QImage DrawProgramIcon();

constexpr int kGlobeWidthPixels = 960;
constexpr int kGlobeHeightPixels = 720;
// Large enough that stretching it into the chart's centre stays sharp.
constexpr int kNinePalacesWidth = 540;
constexpr int kNinePalacesHeight = 480;

constexpr int kTalismanWidth = 360;
constexpr int kTalismanHeight = 600;
constexpr int kTalismanJpegQuality = 90;

constexpr int kLogoFrameCount = 4;
constexpr const char* kLogoFrameNames[kLogoFrameCount] = {"hxpja.gif", "hxpjb.gif", "hxpjc.gif", "hxpjd.gif"};
constexpr int kLogoWidth = 480;
constexpr int kLogoHeight = 360;

constexpr int kHandPointerSize = 32;
constexpr QPoint kHandPointerHotSpot{11, 1};  // the tip of the index finger

constexpr int kProgramIconSize = 256;

}  // namespace hx::picgen
