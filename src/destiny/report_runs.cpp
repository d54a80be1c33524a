/*
 * Builds and shows the three destiny reports. Each entry point funnels into RunReport, which asks
 * DestinyReportText for the full text, opens a text window under the caption, and closes the chart
 * window only after success. DestinyReportText writes the title, print time, birth line and,
 * except for the detail report, the target line. It then computes the birth chart from the request
 * and appends the eight characters and the report's sections through the matching dispatcher. The
 * detail entry first overwrites the request's target with today at hour 0.
 */
#include "destiny/report_runs.h"

#include <exception>

#include "common/errors.h"
#include "common/text.h"
#include "destiny/report_format.h"
#include "destiny/report_luck.h"
#include "destiny/report_summary.h"
#include "destiny/report_texts.h"

namespace hx {

namespace {

// The empty fallback covers only values outside the three enumerators.
const char* TitleOf(DestinyReportKind kind) {
  switch (kind) {
    case DestinyReportKind::kDetail: return "命运详解";
    case DestinyReportKind::kAnnual: return "流年运程";
    case DestinyReportKind::kAnnualPro: return "流年命运专业详解";
  }
  return "";
}

void RunReport(AppState& app, DestinyReportKind kind) {
  const std::string caption = DestinyReportCaption(kind, app.request.PersonName);
  std::string text;
  // The whole text is built before any window opens, so a throw leaves no partial report behind.
  try {
    text = DestinyReportText(kind, app.request, app.clock().Now());
  } catch (const std::exception& e) {
    // The window stays with its caption and no text; the chart window is
    // left as it was.
    app.OpenTextWindow(caption, "").kind = "report";
    // The message carries the exception's own text under the kReportFailed code.
    app.ShowMessage(ErrorText(ErrorCode::kReportFailed, e.what()));
    return;
  }
  app.OpenTextWindow(caption, std::move(text)).kind = "report";
  // Closing comes after opening, so the chart window disappears only once the report window
  // exists.
  app.CloseChartWindow();
}

}  // namespace

std::string EightCharactersLine(const BirthChart& c) {
  std::string line = "        生辰八字： ";
  for (int i = 0; i < 4; ++i) {
    // Pillars are separated by four spaces and element names by two. The plain FormatGanzhi is
    // used, so an unknown code leaves an empty gap rather than 无.
    if (i) line += "    ";
    line += FormatGanzhi(c.pillars[2 * i], c.pillars[2 * i + 1], 1);
  }
  line += "  (  ";
  for (int i = 0; i < 8; ++i) {
    if (i) line += "  ";
    line += FormatGanzhi(c.natalElements[i], 0, 2);
  }
  return line + "  )  \r\n";
}

void AppendDestinySections(const BirthChart& chart, std::string& reportText) {
  AppendDestinyTexts(chart, reportText);
}

void AppendAnnualSections(const BirthChart& chart, std::string& reportText) {
  AppendDestinyTexts(chart, reportText);
  AppendLuckPillars(chart, reportText);
  AppendAnnualFortune(chart, reportText);
}

void AppendProAnnualSections(const BirthChart& chart, std::string& reportText) {
  AppendProfessionalSummary(chart, reportText);
  AppendDestinyTexts(chart, reportText);
  AppendLuckPillars(chart, reportText);
  AppendAnnualFortune(chart, reportText);
}

std::string DestinyReportCaption(DestinyReportKind kind, const std::string& personName) {
  return personName + TitleOf(kind) + ".txt";
}

std::string DestinyReportText(DestinyReportKind kind, const RequestRecord& r, const LocalDateTime& now) {
  const bool detail = kind == DestinyReportKind::kDetail;
  const std::string crlf = "\r\n";
  const std::string& name = r.PersonName;
  // The professional report's longer title is indented four spaces less.
  std::string text = crlf + Spaces(kind == DestinyReportKind::kAnnualPro ? 36 : 40) + name + TitleOf(kind) +
                     crlf + crlf;
  text += DestinyPrintTimeLine(now) + crlf + crlf;

  // The birth and target lines print the values as entered (hour 23 too).
  const int by = r.BirthYear.Value(), bm = r.BirthMonth.Value(), bd = r.BirthDay.Value(),
            bh = r.BirthHour.Value();
  text += "        " + name + "  " + r.PersonSex + "  " + std::to_string(by) + "年" + std::to_string(bm) +
          "月" + std::to_string(bd) + "日" + std::to_string(bh) + (detail ? "时左右出生。" : "时出生。") +
          GanzhiCalendarText(by, bm, bd, bh) + crlf;
  // Only the detail report says 左右 and gets a description heading in place of the target line.
  if (detail) {
    text += crlf + Spaces(40) + name + "命运描述" + crlf;
  } else {
    const int ty = r.TargetYear.Value(), tm = r.TargetMonth.Value(), td = r.TargetDay.Value(),
              th = r.TargetHour.Value();
    text += "        流年：" + std::to_string(ty) + "年" + std::to_string(tm) + "月" + std::to_string(td) +
            "日" + std::to_string(th) + "时。" + GanzhiCalendarText(ty, tm, td, th) + crlf + crlf;
  }

  // The chart is computed after the header is written; anything ComputeBirthChart throws reaches
  // RunReport's catch, so no text is shown.
  const BirthChart chart = ComputeBirthChart(r);
  text += EightCharactersLine(chart);
  switch (kind) {
    case DestinyReportKind::kDetail: AppendDestinySections(chart, text); break;
    case DestinyReportKind::kAnnual: AppendAnnualSections(chart, text); break;
    case DestinyReportKind::kAnnualPro: AppendProAnnualSections(chart, text); break;
  }
  return text;
}

void ReportDestinyDetail(AppState& app) {
  // The engine's pillars of the target date are today's at hour 0; this
  // report does not print them.
  const LocalDateTime now = app.clock().Now();
  // The target must be set before RunReport because DestinyReportText only reads the request.
  app.request.TargetYear = RequestField::FromClock(now.year, 4);
  app.request.TargetMonth = RequestField::FromClock(now.month, 2);
  app.request.TargetDay = RequestField::FromClock(now.day, 2);
  app.request.TargetHour = RequestField::FromNumber(0);
  RunReport(app, DestinyReportKind::kDetail);
}

void ReportAnnualFortune(AppState& app) { RunReport(app, DestinyReportKind::kAnnual); }

void ReportAnnualFortunePro(AppState& app) { RunReport(app, DestinyReportKind::kAnnualPro); }

}  // namespace hx
