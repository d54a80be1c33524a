// Stem combinations, meetings, harmonies, clashes, harms and punishments.
#pragma once

namespace hx {

// ElementClass the two stems transform into under the judging branch, or 0.
int StemCombinationOf(int stem1, int stem2, int judgingBranch);
// 1 when each of t1, t2, t3 equals at least one of b1..b4.
int BranchTrioPresent(int b1, int b2, int b3, int b4, int t1, int t2, int t3);
// 1 six harmonies, 2 half trio with the tomb branch, 3 with the birth
// branch, 0 none.
int HarmonyOf(int x, int y);
// kind 1 clash, kind 2 harm: the pair's group 1..6, or 0.
int ClashOrHarmOf(int x, int y, int kind);
// Punishment x receives from any of the others: 1 无恩, 2 恃势, 3 无礼, 0.
int PunishmentOf(int x, int o1, int o2, int o3);

}  // namespace hx
