// The four entries listed in two categories each: stored once, shown the same
// in both windows.
#pragma once

#include "talisman/catalogue.h"

namespace hx::talisman {

// 驱煞转运 1 and 镇宅兴家 33.
inline constexpr EntryData kZhenZhuXiongXingChen{"镇诸凶星辰之鬼法", 19, {Tag::kUsage, 2, 35, 0, ""},
                                                  {Tag::kExplanation, 3, 213, 1, ""}};
// 治病驱魔 5 and 镇宅兴家 49.
inline constexpr EntryData kYaChanFuTaiJian{"压产妇胎坚之鬼法", 4, {Tag::kUsage, 1, 25, 1, ""},
                                             {Tag::kExplanation, 1, 127, 1, ""}};
// 治病驱魔 23 and 镇宅兴家 51 (sizes to be taken from the tables).
inline constexpr EntryData kZhenMengMeiJingRen{"镇梦寐惊人之鬼法", 12, {Tag::kUsage, 0, 0, 0, ""},
                                                {Tag::kNone, 0, 0, 0, ""}};
// 日常琐事 5 and 镇宅兴家 67.
inline constexpr EntryData kZhenBuXiangZhiZhao{"镇不详之兆法", 13, {Tag::kUsage, 1, 13, 1, ""},
                                                {Tag::kExplanation, 3, 220, 1, ""}};

}  // namespace hx::talisman
