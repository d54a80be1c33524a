#include "verdict/day_summary.h"

#include <algorithm>
#include <optional>

#include "common/ganzhi.h"
#include "common/text.h"
#include "verdict/day_rings.h"

namespace hx::day {

namespace {

constexpr std::string_view kPalaceDirectionWords[10] = {
    "", "北、", "西南、", "东、", "东南、", "中央、", "西北、", "西、", "东北、", "南、"};

constexpr std::string_view kHourSpanWords[13] = {
    "",         "0-1点、23-24点、", "1-3点、",   "3-5点、",   "5-7点、",   "7-9点、", "9-11点、",
    "11-13点、", "13-15点、",       "15-17点、", "17-19点、", "19-21点、", "21-23点、"};

constexpr std::string_view kGoodHourGods[] = {"金匮", "青龙", "司命", "明堂", "天德", "玉堂"};

std::string Whites(const std::array<std::string, 10>& ring) {
  std::string words;
  for (int p = 1; p <= 9; ++p)
    if (ring[p] == "白") words += kPalaceDirectionWords[p];
  return words;
}

}  // namespace

std::string_view DayVerdictText(std::string_view key) {
  for (const DayVerdictEntry& e : DayVerdictTable())
    if (e.key == key) return e.text;
  return {};
}

std::string BuildDaySummary(const DayChart& chart, std::string_view dayCode,
                            std::string_view dateIndexKey) {
  std::string yearGanzhi, monthGanzhi;
  if (std::optional<int> y = KeyNumber(dateIndexKey, 0, 2)) yearGanzhi = GanzhiOfIndex(*y);
  if (std::optional<int> m = KeyNumber(dateIndexKey, 2, 2)) monthGanzhi = GanzhiOfIndex(*m - 1);

  const std::string indent = std::string(kCrLf) + Spaces(16);
  std::string text;
  text += indent + yearGanzhi + "年：出" + Whites(chart.YearStarRing) + "三白方大吉。";
  text += indent + monthGanzhi + "月：出" + Whites(chart.MonthStarRing) + "三白方大吉。";

  if (dayCode.size() >= 3) {
    std::string key;
    key += dayCode[0];
    key += dayCode.substr(dayCode.size() - 2);
    const std::string_view verdict = DayVerdictText(key);
    if (!verdict.empty()) text += indent + std::string(verdict);
  }

  std::string hours;
  for (int c = 1; c <= 12; ++c) {
    const std::string& god = chart.HourGodRing[c];
    if (std::find(std::begin(kGoodHourGods), std::end(kGoodHourGods), god) != std::end(kGoodHourGods))
      hours += kHourSpanWords[c];
  }
  text += indent + "本日吉时：" + hours + "办事大吉。";
  text += indent + "年吉不如月吉，月吉不如日吉，日吉不如时吉。";
  text += kCrLf;
  return text;
}

}  // namespace hx::day
