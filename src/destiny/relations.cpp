/*
 * Fixed tables of stem and branch relations, the lookups over them, and four stages that fill the
 * chart from its pillars. ComputeCombinations and ComputeBranchRelations read only the natal
 * pillars, life palace and conception pillar, so they need ComputePillars first.
 * ComputeAnnualRelations and ComputePunishmentsAndHarms also read annualPillars from
 * ComputeAnnualPillars. Every pair lookup ignores order through IsPair, except punishment, where x
 * is the receiving branch.
 */
#include "destiny/relations.h"

#include <array>

#include "destiny/birth_chart.h"

namespace hx {
namespace {

bool IsPair(int x, int y, int a, int b) { return (x == a && y == b) || (x == b && y == a); }

struct PairCode {
  int a, b, code;
};

// Each unordered pair appears once, so the first match is the only match.
constexpr std::array<PairCode, 14> kHarmonies = {{
    {1, 2, 1}, {7, 8, 1}, {3, 12, 1}, {4, 11, 1}, {5, 10, 1}, {6, 9, 1},
    {1, 5, 2}, {4, 8, 2}, {7, 11, 2}, {10, 2, 2},
    {9, 1, 3}, {12, 4, 3}, {3, 7, 3}, {6, 10, 3},
}};

// Group g (1..6) at index g - 1.
constexpr std::array<std::array<int, 2>, 6> kClashes = {{{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}};
// Here and in kClashes the group number is index + 1: the clash of 1 and 7 is group 1.
constexpr std::array<std::array<int, 2>, 6> kHarms = {{{1, 8}, {2, 7}, {3, 6}, {4, 5}, {9, 12}, {10, 11}}};

struct Punishment {
  int x, other, result;
};
// The rows are directed, with x punished by other. Each x occurs in one row only, so x alone
// decides which other branch matters; 1 and 4 punish each other.
constexpr std::array<Punishment, 8> kPunishments = {{
    {6, 3, 1}, {9, 6, 1}, {3, 9, 1},
    {2, 8, 2}, {11, 2, 2}, {8, 11, 2},
    {4, 1, 3}, {1, 4, 3},
}};

// Natal branches the relation stages read.
int YearBranch(const BirthChart& c) { return c.pillars[1]; }
int MonthBranch(const BirthChart& c) { return c.pillars[3]; }

// Pillar pairs P0..P7: year-month, year-day, year-hour, month-day,
// month-hour, day-hour, day-life palace, day-conception.
std::array<std::array<int, 2>, 8> PillarPairs(const BirthChart& c) {
  const int y = c.pillars[1], m = c.pillars[3], d = c.pillars[5], h = c.pillars[7];
  // P6 and P7 pair the day branch with the life-palace and conception branches.
  return {{{y, m}, {y, d}, {y, h}, {m, d}, {m, h}, {d, h}, {d, c.lifePalace[1]}, {d, c.conceptionPillar[1]}}};
}

std::array<int, 4> NatalBranches(const BirthChart& c) {
  return {c.pillars[1], c.pillars[3], c.pillars[5], c.pillars[7]};
}
// Only the luck, minor-luck and target-year branches; a luck branch still 0 before the luck starts
// matches no table row.
std::array<int, 3> AnnualBranches(const BirthChart& c) {
  return {c.annualPillars[1], c.annualPillars[3], c.annualPillars[5]};
}

}  // namespace

// Each stem pair transforms only under its listed judging branches: stems 3 and 8 give class 1
// with branch 1 and 0 with branch 2.
int StemCombinationOf(int stem1, int stem2, int judgingBranch) {
  const int b = judgingBranch;
  if (IsPair(stem1, stem2, 1, 6)) return (b == 5 || b == 11 || b == 2 || b == 8) ? 5 : 0;
  if (IsPair(stem1, stem2, 2, 7)) return (b == 9 || b == 10) ? 4 : 0;
  if (IsPair(stem1, stem2, 3, 8)) return (b == 1 || b == 12) ? 1 : 0;
  if (IsPair(stem1, stem2, 4, 9)) return (b == 3 || b == 4) ? 3 : 0;
  if (IsPair(stem1, stem2, 5, 10)) return (b == 6 || b == 7) ? 2 : 0;
  return 0;
}

int BranchTrioPresent(int b1, int b2, int b3, int b4, int t1, int t2, int t3) {
  auto present = [&](int t) { return t == b1 || t == b2 || t == b3 || t == b4; };
  return (present(t1) && present(t2) && present(t3)) ? 1 : 0;
}

int HarmonyOf(int x, int y) {
  for (const auto& h : kHarmonies)
    if (IsPair(x, y, h.a, h.b)) return h.code;
  return 0;
}

int ClashOrHarmOf(int x, int y, int kind) {
  const auto* table = kind == 1 ? &kClashes : kind == 2 ? &kHarms : nullptr;
  if (!table) return 0;
  for (int g = 0; g < 6; ++g)
    if (IsPair(x, y, (*table)[g][0], (*table)[g][1])) return g + 1;
  return 0;
}

int PunishmentOf(int x, int o1, int o2, int o3) {
  for (const auto& p : kPunishments)
    if (x == p.x && (o1 == p.other || o2 == p.other || o3 == p.other)) return p.result;
  return 0;
}

void ComputeCombinations(BirthChart& c) {
  const auto& p = c.pillars;
  // The two day-stem combinations are judged by the month branch, and the year-month one by the
  // year branch.
  c.combinations[0] = StemCombinationOf(p[4], p[2], MonthBranch(c));
  c.combinations[1] = StemCombinationOf(p[4], p[6], MonthBranch(c));
  c.combinations[2] = StemCombinationOf(p[0], p[2], YearBranch(c));

  const auto b = NatalBranches(c);
  struct Trio {
    int t1, t2, t3, cls;
  };
  static constexpr std::array<Trio, 4> kMeetings = {{{3, 4, 5, 3}, {6, 7, 8, 2}, {9, 10, 11, 4}, {12, 1, 2, 1}}};
  static constexpr std::array<Trio, 4> kHarmonyTrios = {{{9, 1, 5, 1}, {6, 10, 2, 4}, {3, 7, 11, 2}, {12, 4, 8, 3}}};
  // The meeting trios are disjoint, and so are the harmony trios; four branches cannot hold two
  // disjoint trios, so at most one row matches in each loop.
  c.combinations[3] = 0;
  for (const auto& t : kMeetings)
    if (BranchTrioPresent(b[0], b[1], b[2], b[3], t.t1, t.t2, t.t3)) c.combinations[3] = t.cls;
  c.combinations[4] = 0;
  for (const auto& t : kHarmonyTrios)
    if (BranchTrioPresent(b[0], b[1], b[2], b[3], t.t1, t.t2, t.t3)) c.combinations[4] = t.cls;

  const auto pairs = PillarPairs(c);
  for (int i = 0; i < 8; ++i) c.combinations[5 + i] = HarmonyOf(pairs[i][0], pairs[i][1]);
}

void ComputeBranchRelations(BirthChart& c) {
  const auto pairs = PillarPairs(c);
  for (int i = 0; i < 8; ++i) {
    c.branchRelations[i] = ClashOrHarmOf(pairs[i][0], pairs[i][1], 1);
    c.branchRelations[8 + i] = ClashOrHarmOf(pairs[i][0], pairs[i][1], 2);
  }
  const int y = c.pillars[1], m = c.pillars[3], d = c.pillars[5], h = c.pillars[7];
  c.branchRelations[16] = PunishmentOf(y, m, d, h);
  c.branchRelations[17] = PunishmentOf(m, y, d, h);
  c.branchRelations[18] = PunishmentOf(d, m, y, h);
  c.branchRelations[19] = PunishmentOf(h, m, d, y);
  // The palace and conception branches are tested against the month, day and hour branches only.
  c.branchRelations[20] = PunishmentOf(c.lifePalace[1], m, d, h);
  c.branchRelations[21] = PunishmentOf(c.conceptionPillar[1], m, d, h);
}

void ComputeAnnualRelations(BirthChart& c) {
  const auto natal = NatalBranches(c);
  const auto annual = AnnualBranches(c);
  // Entry 3n + a: natal hour branch 3 with the chosen year (a = 2) lands at 11.
  for (int n = 0; n < 4; ++n)
    for (int a = 0; a < 3; ++a) c.annualRelations[3 * n + a] = HarmonyOf(natal[n], annual[a]);
}

void ComputePunishmentsAndHarms(BirthChart& c) {
  const auto natal = NatalBranches(c);
  const auto annual = AnnualBranches(c);
  for (int n = 0; n < 4; ++n)
    for (int a = 0; a < 3; ++a) {
      c.punishmentsAndHarms[3 * n + a] = ClashOrHarmOf(natal[n], annual[a], 1);
      c.punishmentsAndHarms[12 + 3 * n + a] = ClashOrHarmOf(natal[n], annual[a], 2);
    }
  const std::array<int, 6> receivers = {natal[0], natal[1], natal[2], natal[3], c.lifePalace[1],
                                        c.conceptionPillar[1]};
  // Entries 24-29 test each natal, palace and conception branch against all three annual branches
  // together.
  for (int i = 0; i < 6; ++i)
    c.punishmentsAndHarms[24 + i] = PunishmentOf(receivers[i], annual[0], annual[1], annual[2]);
}

}  // namespace hx
