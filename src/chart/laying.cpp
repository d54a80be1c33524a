#include "chart/laying.h"

#include "common/ganzhi.h"

namespace hx {

namespace {

// Stem indices in the order they are laid on the earth plate: 戊 己 庚 辛 壬 癸 丁 丙 乙.
constexpr std::array<int, 9> kLayingOrder = {4, 5, 6, 7, 8, 9, 3, 2, 1};


// The centre has no place of its own: on the ring it is palace 2.
constexpr int Fold(int palace) { return palace == 5 ? 2 : palace; }

// Ring position 0..7 of a palace (5 counts as 2).
constexpr int RingPos(int palace) {
  constexpr std::array<int, 10> kPos = {0, 0, 5, 2, 3, 5, 7, 6, 1, 4};
  return kPos[palace];
}

int RingPalace(int pos) { return kOuterRing[FloorMod(pos, 8)]; }

// n steps through the palace numbers 1..9 (centre included): forward in yang
// dun, backward in yin dun.
int StepPalace(int from, int n, bool yin) { return FloorMod(from - 1 + (yin ? -n : n), 9) + 1; }

int Digit(char c) { return c - '0'; }

}  // namespace

bool IsValidChartCode(std::string_view code) {
  if (code.size() != 4) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  int jj = Digit(code[0]) * 10 + Digit(code[1]);
  int nn = Digit(code[2]) * 10 + Digit(code[3]);
  bool juOk = (jj >= 1 && jj <= 9) || (jj >= 11 && jj <= 19);
  return juOk && nn >= 1 && nn <= 60;
}

namespace {

// Everything but the captions; the code is valid.
ChartPlates LayPlates(std::string_view code) {
  ChartPlates l;
  l.yin = code[0] == '1';
  l.ju = Digit(code[1]);
  l.number = Digit(code[2]) * 10 + Digit(code[3]);
  const int i = l.number - 1;
  l.xun = i / 10;
  l.pillarStem = i % 10;
  l.leaderStem = kLayingOrder[l.xun];
  l.leaderBranch = (10 * l.xun) % 12;

  // Earth plate: the laying order from the ju's palace through all nine.
  std::array<int, 10> palaceOfStem{};
  for (int k = 0; k < 9; ++k) {
    int p = StepPalace(l.ju, k, l.yin);
    l.earthPlate[p] = kLayingOrder[k];
    palaceOfStem[kLayingOrder[k]] = p;
  }

  // A 甲 pillar hides under its leader's stem.
  l.dutyPalace = palaceOfStem[l.leaderStem];
  l.dutyRingPalace = Fold(l.dutyPalace);
  l.hourPalace = Fold(l.pillarStem == 0 ? l.dutyPalace : palaceOfStem[l.pillarStem]);
  // The envoy is counted from the duty palace itself, even from the centre.
  l.envoyPalace = Fold(StepPalace(l.dutyPalace, l.pillarStem, l.yin));

  const int d = RingPos(l.dutyRingPalace);
  l.heavenTurn = FloorMod(RingPos(l.hourPalace) - d, 8);
  l.gateTurn = FloorMod(RingPos(l.envoyPalace) - d, 8);

  const int start = RingPos(Fold(l.ju));
  for (int k = 0; k < 8; ++k) {
    l.sourcePalaces[k] = RingPalace(start + k);
    l.heavenDestinations[k] = RingPalace(start + k + l.heavenTurn);
  }
  return l;
}

constexpr int Wrap8(int step) { return (step + 8) % 8; }

// The stems of a palace's earth captions: the centre's stand after palace 2's
// own.
std::array<int, 2> EarthStems(const ChartPlates& l, int palace) {
  return {l.earthPlate[palace], palace == 2 ? l.earthPlate[5] : -1};
}

// Stems and branches of the plates are in range (0..9, 0..11), so the names
// are read directly.
void StemCaption(const std::array<int, 2>& stems, std::string& out) {
  out.assign(kStemNames[stems[0]]);
  if (stems[1] >= 0) out.append(kStemNames[stems[1]]);
}

void BranchCaption(const ChartPlates& l, const std::array<int, 2>& stems, std::string& out) {
  out.assign(kBranchNames[(l.leaderBranch + stems[0]) % 12]);
  if (stems[1] >= 0) out.append(kBranchNames[(l.leaderBranch + stems[1]) % 12]);
}

void WriteCaptions(const ChartPlates& l, ChartRecord& rec) {
  for (int p : kOuterPalaces) {
    const LaidPalace n = LaidNames(l, p);
    PalaceCaptions& c = rec[p];
    StemCaption(n.earthStems, c.earthStem);
    BranchCaption(l, n.earthStems, c.earthBranch);
    StemCaption(n.heavenStems, c.heavenStem);
    BranchCaption(l, n.heavenStems, c.heavenBranch);
    c.star.assign(kStarCycle[n.star]);
    c.gate.assign(kGateCycle[n.gate]);
    c.envoyMark.assign(n.envoy ? "使" : "");
    c.deity.assign(kDeityOrder[n.deity]);
  }
}

}  // namespace

LaidPalace LaidNames(const ChartPlates& l, int palace) {
  // Heaven plate and gates turn forward in both dun; deities go backward in yin.
  const int h = RingPos(l.hourPalace);
  const int pos = RingPos(palace);
  const int src = kOuterRing[Wrap8(pos - l.heavenTurn)];
  LaidPalace n;
  n.earthStems = EarthStems(l, palace);
  n.heavenStems = EarthStems(l, src);
  n.star = RingPos(src);
  n.gate = Wrap8(pos - l.gateTurn);
  n.deity = Wrap8(l.yin ? h - pos : pos - h);
  n.envoy = palace == l.envoyPalace;
  return n;
}

std::optional<ChartLayout> LayChartLayout(std::string_view code) {
  if (!IsValidChartCode(code)) return std::nullopt;
  ChartLayout l;
  static_cast<ChartPlates&>(l) = LayPlates(code);
  WriteCaptions(l, l.record);
  const int d = RingPos(l.dutyRingPalace);
  l.dutyChief = std::string(kStarCycle[d]);
  l.dutyEnvoy = std::string(kGateCycle[d]);
  return l;
}

std::optional<ChartRecord> LayChart(std::string_view code) {
  if (!IsValidChartCode(code)) return std::nullopt;
  ChartRecord rec;
  WriteCaptions(LayPlates(code), rec);
  return rec;
}

std::optional<ChartPlates> LayChartInto(std::string_view code, ChartRecord& record) {
  if (!IsValidChartCode(code)) return std::nullopt;
  const ChartPlates plates = LayPlates(code);
  WriteCaptions(plates, record);
  return plates;
}

std::vector<CaptionWrite> ChartWriteOrder(std::string_view code) {
  auto laid = LayChartLayout(code);
  if (!laid) return {};
  const ChartLayout& l = *laid;
  const ChartRecord& rec = l.record;
  std::vector<CaptionWrite> out;
  out.reserve(64);
  auto write = [&](CaptionField f, int p) { out.push_back({f, p, rec[p].Field(f)}); };

  // Palaces in the order a walk through the palace numbers first reaches
  // them, the centre standing for palace 2.
  auto walk = [&](int from) {
    std::vector<int> order;
    for (int k = 0; k < 9; ++k) {
      int p = Fold(StepPalace(from, k, l.yin));
      bool seen = false;
      for (int q : order) seen = seen || q == p;
      if (!seen) order.push_back(p);
    }
    return order;
  };
  auto ringFrom = [&](int palace) {
    std::array<int, 8> order{};
    for (int k = 0; k < 8; ++k) order[k] = RingPalace(RingPos(palace) + k);
    return order;
  };

  // Earth layers in the laying order of the stems.
  const auto earth = walk(l.ju);
  for (int p : earth) write(CaptionField::kEarthStem, p);
  for (int p : earth) write(CaptionField::kEarthBranch, p);

  // Gates from the envoy's palace forward round the ring.
  for (int p : ringFrom(l.envoyPalace)) write(CaptionField::kGate, p);

  // "使" first, then the empty marks along the envoy's count.
  write(CaptionField::kEnvoyMark, l.envoyPalace);
  for (int p : walk(l.dutyPalace))
    if (p != l.envoyPalace) write(CaptionField::kEnvoyMark, p);

  // Heaven layers: yang charts go round the ring from the hour palace; yin
  // charts follow their source palaces from the ju's palace.
  std::array<int, 8> heaven = l.yin ? l.heavenDestinations : ringFrom(l.hourPalace);
  for (CaptionField f : {CaptionField::kHeavenStem, CaptionField::kHeavenBranch, CaptionField::kStar})
    for (int p : heaven) write(f, p);

  // Deities from the hour palace (直符) forward round the ring.
  for (int p : ringFrom(l.hourPalace)) write(CaptionField::kDeity, p);
  return out;
}

}  // namespace hx
