/*
 * Builds the date dialog's state for a request kind and turns a confirmation into record fields
 * and a calculation. Prepare resets the whole model, fills the year, hour and sex lists and
 * presets them from the clock. Arrange then shows, hides and moves panels and fills the Gregorian
 * or lunar month and day lists that the kind needs. Confirm reads only the selected values, never
 * the shown text, into the request record and skips the lists the kind does not use. It then
 * checks the name and, for the annual fortune, the date order before naming the calculation.
 */
#include "shell/date_dialog_model.h"

#include <algorithm>

#include "shell/app_state.h"
#include "shell/request_record.h"

namespace hx {

namespace {

// Year lists run from here to 300 years after the current year, both ends included, so a current
// year Y gives Y - 1563 entries.
constexpr int kFirstYear = 1864;

// The name box loses leading and trailing ASCII spaces only.
std::string TrimAsciiSpaces(const std::string& s) {
  // A box of spaces only becomes empty, which Confirm treats as a missing name; tabs and other
  // whitespace are kept.
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

void Add(DialogList& list, std::string entry, std::string value) {
  list.entries.push_back(std::move(entry));
  list.values.push_back(std::move(value));
}

void Clear(DialogList& list) {
  list.entries.clear();
  list.values.clear();
  list.selected = -1;
}

// Selects the entry of a numeric value; an absent value leaves no selection.
void Preset(DialogList& list, int value) { list.Select(list.FindValue(std::to_string(value))); }

// Reads a list's selected value into a record field; nothing selected means
// the step is skipped and the field keeps its value.
void Write(const DialogList& list, RequestField& field) {
  if (const std::string* v = list.SelectedValue()) field = RequestField::FromText(*v);
}

// Compares year, month, day and hour in that order, and the first differing field decides. A
// target of (y, 3, 5, 10) against a birth of (y, 3, 5, 12) is before it; an equal moment is not.
bool TargetBeforeBirth(const RequestRecord& r) {
  const int target[] = {r.TargetYear.Value(), r.TargetMonth.Value(), r.TargetDay.Value(),
                        r.TargetHour.Value()};
  const int birth[] = {r.BirthYear.Value(), r.BirthMonth.Value(), r.BirthDay.Value(),
                       r.BirthHour.Value()};
  return std::lexicographical_compare(std::begin(target), std::end(target), std::begin(birth),
                                      std::end(birth));
}

}  // namespace

bool DialogList::Select(int position) {
  // A refused position keeps the old selection, so Preset with an absent value leaves a freshly
  // cleared list unselected.
  if (position < 0 || position >= static_cast<int>(entries.size())) return false;
  selected = position;
  return true;
}

const std::string* DialogList::SelectedValue() const {
  if (selected < 0 || selected >= static_cast<int>(values.size())) return nullptr;
  return &values[selected];
}

int DialogList::FindValue(const std::string& value) const {
  auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

bool IsChartKind(const std::string& kind) {
  return kind == kKindYear || kind == kKindMonth || kind == kKindDay || kind == kKindHour;
}

void FillYearList(DialogList& list, int currentYear) {
  Clear(list);
  for (int y = kFirstYear; y <= currentYear + 300; ++y) Add(list, std::to_string(y), std::to_string(y));
}

void FillHourList(DialogList& list) {
  Clear(list);
  // Entries show the hour span, such as "9-10", while the value is the starting hour "9", which
  // Preset matches against the clock's hour.
  for (int h = 0; h < 24; ++h) Add(list, std::to_string(h) + "-" + std::to_string(h + 1), std::to_string(h));
}

void FillSexList(DialogList& list) {
  Clear(list);
  Add(list, "男", "男");
  Add(list, "女", "女");
}

void FillMonthList(DialogList& list, bool lunar) {
  Clear(list);
  // The lunar prefix is only shown; both calendars store the bare number, so Confirm writes the
  // same value either way.
  for (int m = 1; m <= 12; ++m) Add(list, (lunar ? "农历" : "") + std::to_string(m), std::to_string(m));
}

void FillDayList(DialogList& list, bool lunar) {
  Clear(list);
  const int last = lunar ? 30 : 31;
  for (int d = 1; d <= last; ++d) Add(list, (lunar ? "农历" : "") + std::to_string(d), std::to_string(d));
}

void FillStyleList(DialogList& list) {
  Clear(list);
  // Confirm tests the selected position rather than these values, so the professional style must
  // stay at position 1.
  Add(list, "服务大众型", "0");
  Add(list, "专业研究型", "1");
}

void DateDialogModel::Prepare(const std::string& requestKind, const LocalDateTime& now) {
  *this = DateDialogModel();
  kind = requestKind;

  FillYearList(lists[kBirthYear], now.year);
  FillYearList(lists[kTargetYear], now.year);
  Preset(lists[kBirthYear], now.year);
  Preset(lists[kTargetYear], now.year);

  FillHourList(lists[kBirthHour]);
  FillHourList(lists[kTargetHour]);
  Preset(lists[kBirthHour], now.hour);
  Preset(lists[kTargetHour], now.hour);

  FillSexList(lists[kSex]);
  lists[kSex].Select(0);

  Arrange(now);
}

void DateDialogModel::Arrange(const LocalDateTime& now) {
  auto months = [&](ListIndex i, bool lunar) {
    FillMonthList(lists[i], lunar);
    Preset(lists[i], now.month);
  };
  auto days = [&](ListIndex i, bool lunar) {
    FillDayList(lists[i], lunar);
    // The lunar list ends at 30: the 31st presets its last day.
    Preset(lists[i], lunar ? std::min(now.day, 30) : now.day);
  };
  auto birthOnly = [&] {
    // Moving the top down by 500 and shrinking the height by the same amount keeps the birth
    // frame's bottom edge where it was.
    frame1.top += 500;
    frame1.height -= 500;
    frame2Visible = false;
  };
  auto targetOnly = [&](const char* heading) {
    frame1Visible = false;
    frame2.top -= 800;
    frame2.height -= 80;
    frame2Heading = heading;
  };

  // A kind matching none of these branches keeps the design layout and leaves the month and day
  // lists empty, so Confirm writes no month or day from them.
  if (kind == kKindDestiny) {
    caption = "命运详解";
    birthOnly();
    months(kBirthMonth, false);
    months(kTargetMonth, false);
    days(kBirthDay, false);
    days(kTargetDay, false);
  } else if (kind == kKindAnnual) {
    caption = "流年运程";
    frame2Heading = "选择流年";
    months(kBirthMonth, false);
    months(kTargetMonth, false);
    days(kBirthDay, false);
    days(kTargetDay, false);
    FillStyleList(style);
    style.Select(0);
    styleVisible = true;
  } else if (kind == kKindWeighing) {
    caption = "八字秤命";
    birthOnly();
    months(kBirthMonth, true);
    days(kBirthDay, true);
  } else if (kind == kKindYear) {
    caption = "指定年吉凶";
    targetOnly("指定年份");
    targetMonthVisible = targetDayVisible = targetHourVisible = false;
  } else if (kind == kKindMonth) {
    caption = "指定月吉凶";
    targetOnly("指定年月");
    targetDayVisible = targetHourVisible = false;
    months(kTargetMonth, true);
  } else if (kind == kKindDay) {
    caption = "指定日吉凶";
    targetOnly("指定日期");
    targetHourVisible = false;
    months(kTargetMonth, false);
    days(kTargetDay, false);
  } else if (kind == kKindHour) {
    caption = "指定时吉凶";
    targetOnly("指定时间");
    months(kTargetMonth, false);
    days(kTargetDay, false);
  }
}

DateCalculation DateDialogModel::Confirm(AppState& state) const {
  RequestRecord& r = state.request;
  // Every field is written before any check, so a refused confirmation still leaves the record
  // holding the user's entries.
  r.PersonName = TrimAsciiSpaces(name);
  if (const std::string* sex = lists[kSex].SelectedValue()) r.PersonSex = *sex;
  Write(lists[kBirthYear], r.BirthYear);
  // Chart kinds keep the record's previous birth month and day; Arrange never fills those lists
  // for them.
  if (!IsChartKind(kind)) {
    Write(lists[kBirthMonth], r.BirthMonth);
    Write(lists[kBirthDay], r.BirthDay);
  }
  Write(lists[kBirthHour], r.BirthHour);
  Write(lists[kTargetYear], r.TargetYear);
  // Lists that the kind leaves unfilled are skipped as well, so the record keeps its old target
  // month or day.
  if (kind != kKindWeighing && kind != kKindYear) Write(lists[kTargetMonth], r.TargetMonth);
  if (kind != kKindWeighing && kind != kKindYear && kind != kKindMonth)
    Write(lists[kTargetDay], r.TargetDay);
  Write(lists[kTargetHour], r.TargetHour);

  const bool destinyKind = kind == kKindDestiny || kind == kKindAnnual || kind == kKindWeighing;
  if (destinyKind && r.PersonName.empty()) {
    state.ShowMessage(kNameMissingMessage);
    return DateCalculation::kNone;
  }
  if (kind == kKindDestiny) return DateCalculation::kDestinyDetail;
  if (kind == kKindAnnual) {
    // Uses the record as just written; for the annual kind, every date field it compares is
    // written whenever its list has a selection.
    if (TargetBeforeBirth(r)) {
      state.ShowMessage(kTargetBeforeBirthMessage);
      return DateCalculation::kNone;
    }
    return style.selected == 1 ? DateCalculation::kAnnualFortunePro : DateCalculation::kAnnualFortune;
  }
  if (kind == kKindWeighing) return DateCalculation::kWeighing;
  if (kind == kKindYear) return DateCalculation::kYearChart;
  if (kind == kKindMonth) return DateCalculation::kMonthChart;
  if (kind == kKindDay) return DateCalculation::kDayReport;
  if (kind == kKindHour) return DateCalculation::kHourChart;
  return DateCalculation::kNone;
}

}  // namespace hx
