// The date dialog: preparing it for a kind at a given clock, picking list
// entries and confirming.
//
// Input, one text per line:
//   0  the kind: a digit 0..6 picks 年吉凶图, 月吉凶图, 日吉凶图, 时吉凶图,
//      命运详解, 流年运程, 八字秤命; any other text is taken as the kind itself
//   1  the clock: four numbers "year month day hour"
//   2  the name box as typed
//   3.. one step each: "S<list> <position>" picks a position of list 0..8,
//      "Y <position>" picks a style, "V<list> <text>" replaces a list with the
//      one entry <text> and picks it (values no list of ours holds)
//
// Invariants: lists hold their entries and values in step and a preset or a
// pick always lies inside its list; confirming writes exactly the fields of
// its kind that have a pick, each the picked value's text, trims the name,
// and refuses (with its one message) only a missing name or an annual target
// before the birth, compared by the numbers the fields name.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "shell/app_state.h"
#include "shell/date_dialog_model.h"
#include "shell/request_record.h"

namespace hx {
namespace {

using L = DateDialogModel::ListIndex;

const char* const kKinds[] = {kKindYear, kKindMonth, kKindDay, kKindHour, kKindDestiny, kKindAnnual, kKindWeighing};

long Number(std::istringstream& in, long lo, long hi, long fallback) {
  long v;
  if (!(in >> v)) return fallback;
  return std::clamp(v, lo, hi);
}

void CheckList(const DialogList& l) {
  HX_FUZZ_CHECK(l.entries.size() == l.values.size());
  HX_FUZZ_CHECK(l.selected >= -1 && l.selected < static_cast<int>(l.entries.size()));
  HX_FUZZ_CHECK((l.SelectedValue() != nullptr) == (l.selected >= 0));
}

// Which record field each list writes, and whether the kind writes it.
RequestField* FieldOf(RequestRecord& r, int list) {
  switch (list) {
    case L::kBirthYear: return &r.BirthYear;
    case L::kBirthMonth: return &r.BirthMonth;
    case L::kBirthDay: return &r.BirthDay;
    case L::kBirthHour: return &r.BirthHour;
    case L::kTargetYear: return &r.TargetYear;
    case L::kTargetMonth: return &r.TargetMonth;
    case L::kTargetDay: return &r.TargetDay;
    case L::kTargetHour: return &r.TargetHour;
    default: return nullptr;
  }
}

const RequestField& FieldIn(const RequestRecord& r, int list) {
  return *FieldOf(const_cast<RequestRecord&>(r), list);
}

bool KindWrites(const std::string& kind, int list) {
  const bool chart = IsChartKind(kind);
  switch (list) {
    case L::kBirthMonth:
    case L::kBirthDay: return !chart;
    case L::kTargetMonth: return kind != kKindWeighing && kind != kKindYear;
    case L::kTargetDay: return kind != kKindWeighing && kind != kKindYear && kind != kKindMonth;
    default: return true;
  }
}

std::string TrimSpaces(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace
}  // namespace hx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx;
  const fuzz::Lines lines(data, size);
  std::string kind = lines[0];
  if (kind.size() == 1 && kind[0] >= '0' && kind[0] <= '6') kind = kKinds[kind[0] - '0'];

  // The machine's clock: a plausible year (the year lists run to 300 years
  // after it), and fields a little outside their ranges.
  std::istringstream clockText(lines[1]);
  LocalDateTime now;
  now.year = static_cast<int>(Number(clockText, 1700, 2300, 2024));
  now.month = static_cast<int>(Number(clockText, -1, 14, 3));
  now.day = static_cast<int>(Number(clockText, -1, 33, 31));
  now.hour = static_cast<int>(Number(clockText, -1, 25, 14));

  DateDialogModel m;
  m.Prepare(kind, now);
  for (const DialogList& l : m.lists) CheckList(l);
  CheckList(m.style);
  const int years = std::max(0, now.year + 300 - 1864 + 1);
  HX_FUZZ_CHECK(m.lists[L::kBirthYear].entries.size() == static_cast<size_t>(years));
  HX_FUZZ_CHECK((m.lists[L::kTargetYear].selected >= 0) == (now.year >= 1864));
  HX_FUZZ_CHECK(m.lists[L::kSex].selected == 0);

  m.name = lines[2];
  for (size_t i = 3; i < lines.size(); ++i) {
    const std::string step = lines[i];
    if (step.size() < 2) continue;
    if (step[0] == 'Y') {
      std::istringstream in(step.substr(1));
      const int before = m.style.selected;
      const long pos = Number(in, -100000, 100000, -1);
      const bool ok = m.style.Select(static_cast<int>(pos));
      HX_FUZZ_CHECK(ok == (pos >= 0 && pos < static_cast<long>(m.style.entries.size())));
      HX_FUZZ_CHECK(m.style.selected == (ok ? pos : before));
      continue;
    }
    const int list = step[1] - '0';
    if (list < 0 || list >= L::kListCount) continue;
    DialogList& l = m.lists[list];
    if (step[0] == 'S') {
      std::istringstream in(step.substr(2));
      const int before = l.selected;
      const long pos = Number(in, -100000, 100000, -1);
      const bool ok = l.Select(static_cast<int>(pos));
      HX_FUZZ_CHECK(ok == (pos >= 0 && pos < static_cast<long>(l.entries.size())));
      HX_FUZZ_CHECK(l.selected == (ok ? pos : before));
    } else if (step[0] == 'V') {
      const std::string text = step.size() > 3 ? step.substr(3) : std::string();
      l = DialogList{{text}, {text}, 0};
      HX_FUZZ_CHECK(l.FindValue(text) == 0);
    }
    CheckList(l);
  }

  AppState s;
  std::vector<std::string> messages;
  s.messageSink = [&messages](const std::string& t) { messages.push_back(t); };
  // Fields the kind leaves alone keep what an earlier request put there.
  for (int list = L::kBirthYear; list < L::kListCount; ++list)
    *FieldOf(s.request, list) = RequestField::FromText("旧" + std::to_string(list));
  s.request.PersonSex = "旧";
  const RequestRecord before = s.request;

  const DateCalculation calc = m.Confirm(s);
  RequestRecord& r = s.request;
  HX_FUZZ_CHECK(r.PersonName == TrimSpaces(m.name));
  const std::string* sex = m.lists[L::kSex].SelectedValue();
  HX_FUZZ_CHECK(r.PersonSex == (sex ? *sex : before.PersonSex));
  for (int list = L::kBirthYear; list < L::kListCount; ++list) {
    const std::string* picked = m.lists[list].SelectedValue();
    const RequestField& field = FieldIn(r, list);
    if (picked && KindWrites(kind, list))
      HX_FUZZ_CHECK(field.Text() == *picked);
    else
      HX_FUZZ_CHECK(field == FieldIn(before, list));
  }

  const bool destiny = kind == kKindDestiny || kind == kKindAnnual || kind == kKindWeighing;
  std::optional<std::string> refusal;
  if (destiny && r.PersonName.empty()) {
    refusal = kNameMissingMessage;
  } else if (kind == kKindAnnual) {
    const int t[] = {r.TargetYear.Value(), r.TargetMonth.Value(), r.TargetDay.Value(), r.TargetHour.Value()};
    const int b[] = {r.BirthYear.Value(), r.BirthMonth.Value(), r.BirthDay.Value(), r.BirthHour.Value()};
    bool earlier = false;
    for (int i = 0; i < 4; ++i) {
      if (t[i] != b[i]) {
        earlier = t[i] < b[i];
        break;
      }
    }
    if (earlier) refusal = kTargetBeforeBirthMessage;
  }
  if (refusal) {
    HX_FUZZ_CHECK(calc == DateCalculation::kNone);
    HX_FUZZ_CHECK(messages == std::vector<std::string>{*refusal});
    return 0;
  }
  HX_FUZZ_CHECK(messages.empty());
  DateCalculation expected = DateCalculation::kNone;
  if (kind == kKindYear) expected = DateCalculation::kYearChart;
  if (kind == kKindMonth) expected = DateCalculation::kMonthChart;
  if (kind == kKindDay) expected = DateCalculation::kDayReport;
  if (kind == kKindHour) expected = DateCalculation::kHourChart;
  if (kind == kKindDestiny) expected = DateCalculation::kDestinyDetail;
  if (kind == kKindWeighing) expected = DateCalculation::kWeighing;
  if (kind == kKindAnnual)
    expected = m.style.selected == 1 ? DateCalculation::kAnnualFortunePro : DateCalculation::kAnnualFortune;
  HX_FUZZ_CHECK(calc == expected);
  return 0;
}
