/*
 * Judges a pillar against the chart's useful element and lays out the luck and annual sections.
 * PillarVerdict turns the stem, branch and useful classes into two relation codes. These pick a
 * cell of a five-by-five table of sentence fragments, and the cell is stitched with label, period
 * and verdict into one sentence. FormatLuckPillarEntry and AppendAnnualFortune each emit a ganzhi
 * line followed by such a verdict. AppendLuckPillars walks the ten-year pillars forward or
 * backward from the chart's first luck pillar, reading only the BirthChart and appending to the
 * report string.
 */
#include "destiny/report_luck.h"

#include <array>

#include "destiny/birth_chart.h"
#include "destiny/chart_util.h"
#include "destiny/report_format.h"

namespace hx {

namespace {

// Indexed by ElementClass minus one, so class 3 prints 木.
constexpr std::array<std::string_view, 5> kClassNames = {"水", "火", "木", "金", "土"};

// 1 same, 2 a controls b, 3 a generates b, 4 b generates a, 5 b controls a.
int RelationOf(int a, int b) {
  // The tests run in this order and the first match wins; anything neither equal nor linked by
  // control or generation in one of the three checked directions falls to 5.
  if (a == b) return 1;
  if (destiny::ControlledClass(a) == b) return 2;
  if (destiny::GeneratedClass(a) == b) return 3;
  if (destiny::GeneratedClass(b) == a) return 4;
  return 5;
}

// One table cell: first follows the label, second (when present) follows the label a second time,
// and verdict follows the period word.
struct VerdictCell {
  std::string_view first;
  std::string_view second;   // empty where the cell has no second fragment
  std::string_view verdict;  // empty where the verdict depends on the stem
};

constexpr std::string_view kFair = "运气平平，作事还需自己努力。";
constexpr std::string_view kMiddling = "运气一般，只要作事努力，还是能够取得一些成绩。";
constexpr std::string_view kPoor = "运气不佳，作事还需处处小心，很难顺心如意。";
constexpr std::string_view kNotTooBad =
    "运气还不是太差，虽然作事很难顺心，但只要努力去做，还不致一败涂地。";

// [row R1..R5][column C1..C5]
constexpr std::array<std::array<VerdictCell, 5>, 5> kCells = {{
    {{
        {"辅助用神。这", "", "运气不错，作事比较顺心如意。"},
        {"天干克害地支，相互交战，", "天干虽辅助用神，力度不大。这", kMiddling},
        {"地支消耗天干，但也相互相成，并且", "天干辅助用神。这", "运气不错，作事也算顺心。"},
        {"天干辅助用神，且受地支生助。这", "", "运气较佳，作事顺心如意。"},
        {"天干虽辅助用神，但因受地支克害，影响不大。这", "", kFair},
    }},
    {{
        {"克害用神。这", "", ""},
        {"天干克害地支，相互交战，天干虽克害用神，力度不大。这", "", kPoor},
        {"天干生地支，天干虽克害用神，因贪生忘克，影响不大。这", "", kFair},
        {"天干克害用神，又有地支生助天干。这", "", ""},
        {"地支克害天干，相互交战，天干虽克害用神，力度不大。这", "", kPoor},
    }},
    {{
        {"生助用神。这", "", ""},
        {"天干克害地支，相互交战，", "虽生助用神，力度有所减少。这",
         "运气也佳，作事顺心如意，只要充分利用，也有不少收获。"},
        {"地支消耗天干，但也相互相成，并且", "天干生助用神。这",
         "运气不错，作事顺心如意，只要充分利用，也有不少收获。"},
        {"天干生助用神，且受地支生助。这", "",
         "运气极佳，可说是要风得风，要雨得雨，一定要充分利用，不要虚度光阴。"},
        {"地支克害天干，相互交战，", "虽生助用神，力度不大。这", kMiddling},
    }},
    {{
        {"消耗用神。这", "", "运气不佳，顺心事少，烦心事多，本应得到十分利，又被他人扣两分。"},
        {"天干克害地支，且消耗用神。这", "", "运气较差，作事很难顺心，事事需要自己努力。"},
        {"地支消耗天干，但也相互相成，虽然", "天干消耗用神，但因干支相生，对用神影响不大。这",
         kNotTooBad},
        {"天干生地支，相互相成，虽然", "天干消耗用神，但得地支与用神相同。这", kNotTooBad},
        {"地支克害天干，相互交战，虽然", "天干消耗用神，但被地支相克，对用神影响不大。这",
         "运气一般，只要努力做事，还不致一事无成。"},
    }},
    {{
        {"被用神克制。这", "", "运气不佳，万事全靠自己努力。"},
        {"天干被用神克制，", "天干又克地支，形成三克格局。这",
         "运气较差，很难顺心，做事需要十分努力才行。"},
        {"天干生地支，相互相成，怎奈", "天干消耗用神，地支又克用神，使得用神无气。这",
         "运气较差，作事需处处小心，很难顺心如意。"},
        {"天干与用神交战，又得地支生助，使得用神无力。这", "",
         "运气较差，对手较多，竞争较大，作事很难顺心如意。"},
        {"天干与用神交战，辛得地支与用神相同，共克天干，使得用神有喘息机会。这", "",
         "运气虽然较差，但只要努力做事，还不致一败涂地。"},
    }},
}};

// Verdicts of the cells R2 C1, R2 C4 and R3 C1, by the stem's class 1 水 .. 5 土.
constexpr std::array<std::string_view, 5> kR2C1 = {
    "运气最差，作什么事都不顺心，还是少动为佳。如其他运程再为水的话，要远离池塘、河流以及有关水类生意。",
    "运气最差，作什么事都不顺心，还是少动为佳。如其他运程再为火的话，要远离有关火类生意。",
    "运气最差，作什么事都不顺心，还是少动为佳。如其他运程再为木的话，要远离有关木类生意。",
    "运气最差，作什么事都不顺心，还是少动为佳。如其他运程再为金的话，要远离有关金类生意。",
    "运气最差，作什么事都不顺心，还是少动为佳。如其他运程再为土的话，要远离有关土类生意。",
};
constexpr std::array<std::string_view, 5> kR2C4 = {
    "运气极差，真是人在家中坐，祸从天上来。如日干也为火而其他运程也都为水的话，恐怕很难度过此关。",
    "运气极差，真是人在家中坐，祸从天上来。如日干也为金而其他运程也都为火的话，恐怕很难度过此关。",
    "运气极差，真是人在家中坐，祸从天上来。如日干也为土而其他运程也都为木的话，恐怕很难度过此关。",
    "运气极差，真是人在家中坐，祸从天上来。如日干也为木而其他运程也都为金的话，恐怕很难度过此关。",
    "运气极差，真是人在家中坐，祸从天上来。如日干也为水而其他运程也都为土的话，恐怕很难度过此关。",
};
constexpr std::string_view kR3C1Water =
    "运气极佳，可说是要风得风，要雨得雨，一定要充分利用，不要虚度光阴。";
constexpr std::string_view kR3C1Other =
    "运气极佳，可说时要风得风，要雨得雨，一定要充分利用，不要虚度光阴。";

// Supplies the verdict of the three cells whose verdict field is empty; any other cell reaching
// here would get the R3 C1 text. s has already been checked to lie in 1..5 by PillarVerdict, so s
// - 1 stays inside the arrays.
std::string_view StemDependentVerdict(int row, int column, int s) {
  if (row == 2 && column == 1) return kR2C1[s - 1];
  if (row == 2 && column == 4) return kR2C4[s - 1];
  return s == 1 ? kR3C1Water : kR3C1Other;  // R3 C1
}

}  // namespace

// Element names by position in the 1-based stem and branch orders, e.g. stem 3 and branch 6 give
// 火火; each half is dropped on its own when out of range.
std::string PillarElementNames(int stem, int branch) {
  constexpr std::array<std::string_view, 10> stems = {"木", "木", "火", "火", "土",
                                                      "土", "金", "金", "水", "水"};
  constexpr std::array<std::string_view, 12> branches = {"水", "土", "木", "木", "土", "火",
                                                         "火", "土", "金", "金", "土", "水"};
  std::string out;
  if (stem >= 1 && stem <= 10) out += stems[stem - 1];
  if (branch >= 1 && branch <= 12) out += branches[branch - 1];
  return out;
}

int ElementClassOf(int number, int kind) { return destiny::ClassOfCode(ElementCodeOf(number, kind)); }

std::string PillarVerdict(int s, int b, int u, std::string_view label, std::string_view period) {
  auto valid = [](int c) { return c >= 1 && c <= 5; };
  // A bad class yields an empty string rather than a partial sentence, while callers still add
  // their indent and CR LF.
  if (!valid(s) || !valid(b) || !valid(u)) return {};
  // Row compares stem with useful element, column compares stem with branch. For example, a stem
  // equal to the useful element that controls its branch gives row 1, column 2, cell R1 C2.
  const int row = RelationOf(s, u);
  const int column = RelationOf(s, b);
  const VerdictCell& cell = kCells[row - 1][column - 1];
  std::string out(label);
  out += "天干为";
  out += kClassNames[s - 1];
  out += "，地支为";
  out += kClassNames[b - 1];
  // 也 appears only when all three classes coincide, which is cell R1 C1.
  out += (s == b && b == u) ? "，用神也为" : "，用神为";
  out += kClassNames[u - 1];
  out += "，";
  out += label;
  out += cell.first;
  // A second fragment gets the label again, so the label can appear three times; fragments end in
  // 这 so the period word reads 这十年 or 这一年.
  if (!cell.second.empty()) {
    out += label;
    out += cell.second;
  }
  out += period;
  out += cell.verdict.empty() ? StemDependentVerdict(row, column, s) : cell.verdict;
  return out;
}

std::string FormatLuckPillarEntry(int stem, int branch, int years, int months, int usefulElement) {
  // Months appear only when positive, so 3 years 0 months gives "    3周岁起大运：".
  std::string out = "    " + std::to_string(years) + "周岁";
  if (months > 0) out += "另" + std::to_string(months) + "个月";
  out += "起大运：" + FormatGanzhiOrNone(stem, branch, 1) + "(" + PillarElementNames(stem, branch) +
         ")\r\n";
  // The period is 十年 because each luck pillar spans ten years.
  out += "        " +
         PillarVerdict(ElementClassOf(stem, 1), ElementClassOf(branch, 2), usefulElement, "大运", "十年") +
         "\r\n";
  return out;
}

void AppendLuckPillars(const BirthChart& chart, std::string& reportText) {
  // firstLuckPillar holds stem then branch and luckStartAge holds years then months; only the
  // years advance, so every entry repeats the same month count.
  int stem = chart.firstLuckPillar[0];
  int branch = chart.firstLuckPillar[1];
  int years = chart.luckStartAge[0];
  const int months = chart.luckStartAge[1];
  // The start age is 0 to 10 years; the bound keeps a stray value from
  // running away.
  for (int guard = 0; guard < 200; ++guard) {
    reportText += FormatLuckPillarEntry(stem, branch, years, months, chart.usefulGod[2]);
    years += 10;
    // Direction 1 steps stem and branch forward with wrap (10→1, 12→1); direction 2 steps backward
    // (1→10, 1→12); any other direction repeats the same pillar each decade.
    if (chart.luckDirection == 1) {
      stem = 1 + stem % 10;
      branch = 1 + branch % 12;
    } else if (chart.luckDirection == 2) {
      stem = 1 + (stem + 8) % 10;
      branch = 1 + (branch + 10) % 12;
    }
    // The test follows the increment, so an entry is printed for every age up to 100: a start of 3
    // prints 3..93 (ten entries), a start of 0 prints 0..100 (eleven).
    if (years > 100) break;
  }
}

void AppendAnnualFortune(const BirthChart& chart, std::string& reportText) {
  struct Row {
    std::string_view heading, label, period;
  };
  // The luck row here uses the period 一年, unlike the ten-year luck list.
  constexpr std::array<Row, 6> rows = {{{"大运：", "大运", "一年"},
                                         {"小运：", "小运", "一年"},
                                         {"值年：", "值年", "一年"},
                                         {"值月：", "值月", "一月"},
                                         {"值日：", "值日", "一日"},
                                         {"值时：", "值时", "两个小时"}}};
  reportText += "       当值流年运程：\r\n";
  // annualPillars holds six stem/branch pairs in row order (luck, minor luck, year, month, day,
  // hour), so row i reads indices 2i and 2i+1.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int s = chart.annualPillars[2 * i];
    const int b = chart.annualPillars[2 * i + 1];
    reportText += "    " + std::string(rows[i].heading) + FormatGanzhiOrNone(s, b, 1) + "(" +
                  PillarElementNames(s, b) + ")\r\n";
    reportText += "        " +
                  PillarVerdict(ElementClassOf(s, 1), ElementClassOf(b, 2), chart.usefulGod[2],
                                rows[i].label, rows[i].period) +
                  "\r\n";
  }
}

}  // namespace hx
