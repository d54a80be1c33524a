// The program folder's pictures, drawn from nothing but code.
#pragma once

#include <QImage>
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

constexpr int kGlobeWidthPixels = 960;
constexpr int kGlobeHeightPixels = 720;
// Large enough that stretching it into the chart's centre stays sharp.
constexpr int kNinePalacesWidth = 540;
constexpr int kNinePalacesHeight = 480;

}  // namespace hx::picgen
