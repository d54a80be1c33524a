// The destiny reports and the bone-weight verdict on arbitrary birth and
// target texts.
//
// Input, one text per line:
//   0  the report: '0' detail, '1' annual, '2' professional annual, else the
//      bone-weight verdict; a second character '1' makes the person a woman
//   1-4  birth year, month, day, hour as typed
//   5-8  target year, month, day, hour as typed
//
// Invariants: a report reads the saturated numbers only (it equals the report
// on those numbers typed plainly) and prints them in its birth line; every
// line ends in CR LF.
#include <string>

#include "destiny/report_runs.h"
#include "destiny/weighing.h"
#include "fuzz_check.h"
#include "shell/request_record.h"

namespace hx {
namespace {

constexpr LocalDateTime kNow{2025, 3, 8, 14, 5, 0};

RequestRecord RecordOf(const std::string (&f)[8], const char* sex) {
  RequestRecord r;
  r.PersonName = "李四";
  r.PersonSex = sex;
  RequestField* fields[8] = {&r.BirthYear,  &r.BirthMonth,  &r.BirthDay,  &r.BirthHour,
                             &r.TargetYear, &r.TargetMonth, &r.TargetDay, &r.TargetHour};
  for (int i = 0; i < 8; ++i) *fields[i] = RequestField::FromText(f[i]);
  return r;
}

bool LinesEndInCrLf(const std::string& text) {
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    if (at == 0 || text[at - 1] != '\r') return false;
  return true;
}

}  // namespace
}  // namespace hx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx;
  const fuzz::Lines lines(data, size);
  const std::string head = lines[0];
  const char* sex = head.size() > 1 && head[1] == '1' ? "女" : "男";
  std::string typed[8], plain[8];
  for (int i = 0; i < 8; ++i) {
    typed[i] = lines[1 + i];
    plain[i] = std::to_string(RequestField::FromText(typed[i]).Value());
  }
  const RequestRecord r = RecordOf(typed, sex), same = RecordOf(plain, sex);
  const std::string birth = plain[0] + "年" + plain[1] + "月" + plain[2] + "日";

  const char which = head.empty() ? '0' : head[0];
  if (which >= '0' && which <= '2') {
    const auto kind = static_cast<DestinyReportKind>(which - '0');
    const std::string text = DestinyReportText(kind, r, kNow);
    HX_FUZZ_CHECK(LinesEndInCrLf(text));
    HX_FUZZ_CHECK(text.find(birth + plain[3] + "时") != std::string::npos);
    if (kind != DestinyReportKind::kDetail)
      HX_FUZZ_CHECK(text.find("流年：" + plain[4] + "年" + plain[5] + "月" + plain[6] + "日" + plain[7] + "时") !=
                    std::string::npos);
    HX_FUZZ_CHECK(text == DestinyReportText(kind, same, kNow));
  } else {
    WeighingRun run = WeighingRun::FromRequest(r), runSame = WeighingRun::FromRequest(same);
    const std::string text = WeighingReportText(run, kNow);
    HX_FUZZ_CHECK(LinesEndInCrLf(text));
    HX_FUZZ_CHECK(text.find(plain[0] + "年农历" + plain[1] + "月" + plain[2] + "日") != std::string::npos);
    HX_FUZZ_CHECK(text.find("命重") != std::string::npos);
    HX_FUZZ_CHECK(text == WeighingReportText(runSame, kNow));
  }
  return 0;
}
