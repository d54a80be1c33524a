// Laying the six rings of the day chart from the DayCode and the DateIndexKey.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "chart/chart_record.h"
#include "shell/day_chart.h"

namespace hx::day {

inline constexpr std::array<std::string_view, 9> kYangDayStars = {
    "天符", "青龙", "咸池", "太阴", "天乙", "太乙", "摄提", "轩辕", "招摇"};
inline constexpr std::array<std::string_view, 9> kYinDayStars = {
    "天符", "招摇", "轩辕", "摄提", "太乙", "天乙", "太阴", "咸池", "青龙"};
inline constexpr std::array<std::string_view, 9> kFlyingStars = {
    "白", "黑", "碧", "绿", "黄", "白", "赤", "白", "紫"};
inline constexpr std::array<std::string_view, 12> kTwelveGods = {
    "地锁", "天贼", "五符", "天曹", "地府", "风伯", "雨师", "雷公", "风云", "唐符", "国印", "天关"};
inline constexpr std::array<std::string_view, 12> kHourGods = {
    "金匮", "天德", "白虎", "玉堂", "天牢", "元武", "司命", "勾陈", "青龙", "明堂", "天刑", "朱雀"};

// The number written in characters [pos, pos+len) of a key; nothing when the
// key is too short or those characters are not all decimal digits.
std::optional<int> KeyNumber(std::string_view key, std::size_t pos, std::size_t len);

// Lays every ring whose inputs can be read; a ring whose inputs cannot be read
// keeps what it held.
void LayDayRings(DayChart& chart, bool yinDay, std::string_view dayCode,
                 std::string_view dateIndexKey);

}  // namespace hx::day
