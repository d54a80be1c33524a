/*
 * Appends the day summary. The year and month lines list the palaces whose flying-star cell holds
 * 白. The day's verdict comes from a three-character key cut from the DayCode. The good-hours line
 * lists the hour-god cells holding one of six names. Each line opens with CRLF and sixteen spaces,
 * and the text ends with CRLF. It reads the rings only, so they must be laid first for the lines
 * to list anything.
 */
#include "verdict/day_summary.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/ganzhi.h"
#include "common/text.h"
#include "verdict/day_rings.h"

namespace hx::day {

namespace {

// Indexed by palace 1..9; entry 0 is never read. Each word carries its own 、, so the words run
// together.
constexpr std::string_view kPalaceDirectionWords[10] = {
    "", "北、", "西南、", "东、", "东南、", "中央、", "西北、", "西、", "东北、", "南、"};

// Indexed by hour-god cell 1..12. Cell 1 covers both ends of the day.
constexpr std::string_view kHourSpanWords[13] = {
    "",         "0-1点、23-24点、", "1-3点、",   "3-5点、",   "5-7点、",   "7-9点、", "9-11点、",
    "11-13点、", "13-15点、",       "15-17点、", "17-19点、", "19-21点、", "21-23点、"};

constexpr std::string_view kGoodHourGods[] = {"金匮", "青龙", "司命", "明堂", "天德", "玉堂"};

void AppendWhites(std::string& out, const std::array<std::string, 10>& ring) {
  constexpr std::string_view kWhite = "白";
  // Palaces are visited in number order. For example, 白 in palaces 1, 6 and 8 gives "北、西北、东北、".
  // With no 白, the sentence reads "出三白方大吉。".
  for (int p = 1; p <= 9; ++p)
    if (ring[p] == kWhite) out += kPalaceDirectionWords[p];
}

// The ring cell holds one of the good hour gods.
bool IsGoodHourGod(std::string_view god) {
  // Each name is two characters of three bytes: compared as one number.
  auto code = [](std::string_view s) {
    std::uint64_t c = 0;
    for (std::size_t i = 0; i < 6; ++i) c = c << 8 | static_cast<unsigned char>(s[i]);
    return c;
  };
  static_assert(std::all_of(std::begin(kGoodHourGods), std::end(kGoodHourGods),
                            [](std::string_view g) { return g.size() == 6; }));
  // This length check lets `code` read exactly six bytes without going past the end.
  if (god.size() != 6) return false;
  const std::uint64_t c = code(god);
  bool good = false;
  // All six names are compared, with no early exit; a match on any one makes the result true.
  for (std::string_view g : kGoodHourGods) good |= code(g) == c;
  return good;
}

}  // namespace

std::string_view DayVerdictText(std::string_view key) {
  const std::span<const DayVerdictEntry> table = DayVerdictTable();
  // The table is in key order, 60 days to a dun: look first where the key
  // would stand.
  if (key.size() == 3 && key[0] >= '0' && key[0] <= '1' && key[1] >= '0' && key[1] <= '5' && key[2] >= '0' &&
      key[2] <= '9') {
    // For example, "123" gives 1 * 60 + 23 = 83. The entry there is used only when its key matches
    // exactly; otherwise the linear scan below still finds it.
    const std::size_t at = static_cast<std::size_t>((key[0] - '0') * 60 + (key[1] - '0') * 10 + (key[2] - '0'));
    if (at < table.size() && table[at].key == key) return table[at].text;
  }
  for (const DayVerdictEntry& e : table)
    if (e.key == key) return e.text;
  return {};
}

void AppendDaySummary(std::string& text, const DayChart& chart, std::string_view dayCode,
                      std::string_view dateIndexKey) {
  auto newLine = [&text] {
    text += kCrLf;
    text.append(16, ' ');
  };
  newLine();
  // An unreadable year leaves the line starting "年：" with no ganzhi. The month line below passes
  // the month number less one.
  if (std::optional<int> y = KeyNumber(dateIndexKey, 0, 2)) text += GanzhiOfIndex(*y);
  text += "年：出";
  AppendWhites(text, chart.YearStarRing);
  text += "三白方大吉。";
  newLine();
  if (std::optional<int> m = KeyNumber(dateIndexKey, 2, 2)) text += GanzhiOfIndex(*m - 1);
  text += "月：出";
  AppendWhites(text, chart.MonthStarRing);
  text += "三白方大吉。";

  if (dayCode.size() >= 3) {
    // The key is the first character plus the last two. With a four-character DayCode, the last
    // two are the same characters KeyNumber reads as the day index. A key with no verdict adds no
    // line.
    const char key[3] = {dayCode[0], dayCode[dayCode.size() - 2], dayCode[dayCode.size() - 1]};
    const std::string_view verdict = DayVerdictText(std::string_view(key, 3));
    if (!verdict.empty()) {
      newLine();
      text += verdict;
    }
  }

  newLine();
  text += "本日吉时：";
  for (int c = 1; c <= 12; ++c)
    if (IsGoodHourGod(chart.HourGodRing[c])) text += kHourSpanWords[c];
  text += "办事大吉。";
  newLine();
  text += "年吉不如月吉，月吉不如日吉，日吉不如时吉。";
  text += kCrLf;
}

// A convenience wrapper that builds the summary into a fresh string.
std::string BuildDaySummary(const DayChart& chart, std::string_view dayCode, std::string_view dateIndexKey) {
  std::string text;
  AppendDaySummary(text, chart, dayCode, dateIndexKey);
  return text;
}

}  // namespace hx::day
