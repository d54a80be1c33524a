// Useful god, favourable element and chart pattern.
#pragma once

namespace hx {

struct BirthChart;

// mode 1: the useful god (ten-god code or list code), mode 2: 1 when every
// ten-god family stands among the counted characters.
int UsefulTenGod(const BirthChart& chart, int grade, int mode);
// ElementClass of a ten god (list codes allowed) for a day stem; 0 outside.
int TenGodElement(int dayStem, int code);
// The element other than the day master's own least present among the
// counted characters; the last of a tie.
int WeakestElement(const BirthChart& chart, int dayMasterCode);
int FavourableElement(const BirthChart& chart, int dayMasterCode, int usefulElement, int usefulCode);
// Ten-god code of the pattern (3..10), 0 for none.
int ChartPattern(int dayStem, int monthStem, int monthBranch);

}  // namespace hx
