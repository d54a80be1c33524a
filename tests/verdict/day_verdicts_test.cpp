/*
 * Checks the 120-row day verdict table: the rows shown must match exactly, keys must run in order,
 * and each text must have the regular form. The advised gate must also stand in the advised
 * direction on the gate ring laid for that day. Parse and ParseAdvice split a text into its
 * spirits, a favourable flag, lead, direction, gate and rating, and reject anything that does not
 * match exactly. Two keys with shapes of their own are skipped.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/ganzhi.h"
#include "common/text.h"
#include "verdict/day_rings.h"
#include "verdict/day_summary.h"

namespace hx::day {
namespace {

// Compares bytes, which is enough for UTF-8 prefixes.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The rows of the table that every reader of the summary must find verbatim.
TEST(DayVerdictTable, ShownRowsAreVerbatim) {
  const std::map<std::string, std::string> shown = {
      {"000", "甲子日：天恩、福、月德、生气，宜。东北生门大吉。"},
      {"100", "甲子日：天恩、福德、生气，宜。出西南生门吉。"},
      {"007", "辛未日：台福星，宜。出东南生门大利。"},
      {"015", "己卯日：瑞明星伐日，不宜。取西方休门吉。"},
      {"115", "己卯日：天恩、明星、伐日，宜。出东方休门吉。"},
      {"029", "癸巳日：不宜。急取南方开门利。"},
      {"030", "甲午日：天贵、将解，宜。东北开门吉时大利。"},
      {"046", "庚戌日：不宜。急取南方休门吉。"},
      {"053", "丁巳日：不宜出入，只宜行军兵大胜。西方生门吉、南方开门吉。"},
      {"103", "丁卯日：天害、火星、血光，不宜。取北方开门利。"},
      {"114", "戊寅日：天瑞、月合，宜；空亡、伐日，不宜。出南方生门吉。"},
      {"159", "癸亥日：天地、贼没，不宜。急用西北休门吉。"},
  };
  for (const auto& [key, text] : shown) EXPECT_EQ(DayVerdictText(key), text) << key;
  // Day index 60 and dun digit 2 fall outside the table, so both give empty text.
  EXPECT_EQ(DayVerdictText("160"), "");
  EXPECT_EQ(DayVerdictText("200"), "");
}

TEST(DayVerdictTable, OneEntryPerKeyInOrder) {
  const auto table = DayVerdictTable();
  ASSERT_EQ(table.size(), 120u);
  for (int i = 0; i < 120; ++i) {
    // The first 60 entries are dun 0 and the next 60 are dun 1, each running through day index 00
    // to 59.
    const std::string key = std::string(i < 60 ? "0" : "1") + TwoDigit(i % 60);
    EXPECT_EQ(table[i].key, key);
    EXPECT_TRUE(StartsWith(table[i].text, GanzhiOfIndex(i % 60) + "日：")) << key;
  }
}

// The pieces of a regular verdict: 干支日：[spirit、spirit，]宜。|不宜。
// [lead]direction gate门 rating。
struct ParsedVerdict {
  std::vector<std::string> spirits;
  bool favourable = false;
  std::string lead, direction, gate, rating;
};

constexpr std::array<std::string_view, 11> kLeads = {
    "出", "取", "急取", "急取吉时", "取吉时", "吉时", "吉时出", "急用", "有急事", "急事出", "急出"};
constexpr std::array<std::string_view, 8> kDirections = {
    "东北", "东南", "西北", "西南", "东方", "西方", "南方", "北方"};
// Each cell belongs to the direction at the same index of kDirections; for example, 东北 is cell 2
// and 北方 is cell 1.
constexpr std::array<int, 8> kDirectionCells = {2, 4, 8, 6, 3, 7, 5, 1};  // compass cells
constexpr std::array<std::string_view, 6> kRatings = {"吉", "大吉", "利", "大利", "吉时利", "吉时大利"};

// Parses the advice "[lead]direction gate门 rating。" exactly.
bool ParseAdvice(std::string_view advice, ParsedVerdict& v) {
  // The empty lead is tried first so advice with no lead parses. A lead that only matches as a
  // prefix simply fails further down, and the next lead is tried.
  std::vector<std::string_view> leads = {""};
  leads.insert(leads.end(), kLeads.begin(), kLeads.end());
  for (std::string_view lead : leads) {
    if (!StartsWith(advice, lead)) continue;
    std::string_view rest = advice.substr(lead.size());
    for (std::string_view dir : kDirections) {
      if (!StartsWith(rest, dir)) continue;
      std::string_view r2 = rest.substr(dir.size());
      for (std::string_view gate : {"开", "休", "生"}) {
        const std::string gateWord = std::string(gate) + "门";
        if (!StartsWith(r2, gateWord)) continue;
        std::string_view r3 = r2.substr(gateWord.size());
        for (std::string_view rating : kRatings) {
          // The rating must be followed by "。" and end the text, so trailing words make the parse
          // fail.
          if (r3 == std::string(rating) + "。") {
            v.lead = lead;
            v.direction = dir;
            v.gate = gate;
            v.rating = rating;
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The text reads: the day's 干支 and "日：", an optional spirit list ending at the first "，", then 宜。
// or 不宜。, then the advice.
std::optional<ParsedVerdict> Parse(std::string_view text, int dayIndex) {
  const std::string prefix = GanzhiOfIndex(dayIndex) + "日：";
  if (!StartsWith(text, prefix)) return std::nullopt;
  std::string_view rest = text.substr(prefix.size());
  ParsedVerdict v;
  // A spirit list is read only when the verdict word does not follow the prefix directly.
  if (!StartsWith(rest, "宜。") && !StartsWith(rest, "不宜。")) {
    const std::size_t comma = rest.find("，");
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view list = rest.substr(0, comma);
    for (std::size_t pos = 0;;) {
      const std::size_t sep = list.find("、", pos);
      const std::string item(list.substr(pos, sep == std::string_view::npos ? std::string_view::npos : sep - pos));
      for (std::string_view mark : {"，", "。", "：", "；", "、", " "})
        if (item.empty() || Contains(item, mark)) return std::nullopt;
      v.spirits.push_back(item);
      if (sep == std::string_view::npos) break;
      pos = sep + std::string_view("、").size();
    }
    rest = rest.substr(comma + std::string_view("，").size());
  }
  if (StartsWith(rest, "宜。")) {
    v.favourable = true;
    rest = rest.substr(std::string_view("宜。").size());
  } else if (StartsWith(rest, "不宜。")) {
    rest = rest.substr(std::string_view("不宜。").size());
  } else {
    return std::nullopt;
  }
  if (!ParseAdvice(rest, v)) return std::nullopt;
  return v;
}

TEST(DayVerdictTable, EveryTextHasTheVerdictFormAndFitsItsDay) {
  // Length range of the regular rows shown verbatim above.
  constexpr std::size_t kShortest = 15, kLongest = 24;
  for (const DayVerdictEntry& e : DayVerdictTable()) {
    const int dun = e.key[0] - '0';
    const int dayIndex = std::stoi(std::string(e.key.substr(1)));
    SCOPED_TRACE(std::string(e.key) + " " + std::string(e.text));
    // 053 advises two gates, and 114 splits its verdict with "；".
    if (e.key == "053" || e.key == "114") continue;  // the two shapes of their own
    const std::optional<ParsedVerdict> v = Parse(e.text, dayIndex);
    ASSERT_TRUE(v.has_value());
    EXPECT_GE(Utf8Length(e.text), kShortest);
    EXPECT_LE(Utf8Length(e.text), kLongest);
    // The advised gate stands in the advised direction on that day's gate ring.
    DayChart chart;
    // The DayCode is rebuilt from the key with yuan digit 0 and a fixed date key; only GateRing is
    // read afterwards.
    LayDayRings(chart, dun == 1, std::string(1, e.key[0]) + "0" + std::string(e.key.substr(1)), "000100");
    for (std::size_t i = 0; i < kDirections.size(); ++i)
      if (kDirections[i] == v->direction) {
        EXPECT_EQ(chart.GateRing[kDirectionCells[i]], v->gate);
      }
  }
}

TEST(DayVerdictTable, NoTwoVerdictsSayTheSame) {
  std::set<std::string> bodies;
  for (const DayVerdictEntry& e : DayVerdictTable()) {
    // The body starts at the first "：", dropping the 干支, so the same wording on two different days
    // counts as a repeat.
    const std::string body(e.text.substr(e.text.find("：")));
    EXPECT_TRUE(bodies.insert(body).second) << e.key << " repeats " << body;
  }
}

}  // namespace
}  // namespace hx::day
