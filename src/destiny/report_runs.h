// The three reports built on a birth chart: the detailed destiny report and
// the annual fortune report in its general and professional styles. Each run
// writes its whole text into a new text window and then closes the chart
// window.
#pragma once

#include <string>

#include "common/clock.h"
#include "destiny/birth_chart.h"
#include "shell/app_state.h"

namespace hx {

enum class DestinyReportKind { kDetail, kAnnual, kAnnualPro };

// Section dispatchers: the sections each report appends after the eight
// characters, in their fixed order.
void AppendDestinySections(const BirthChart& chart, std::string& reportText);
void AppendAnnualSections(const BirthChart& chart, std::string& reportText);
void AppendProAnnualSections(const BirthChart& chart, std::string& reportText);

// "        生辰八字： 庚午    戊寅    ..." with the eight element names and CR LF.
std::string EightCharactersLine(const BirthChart& chart);

// Caption (also the default file name) of a report for a person.
std::string DestinyReportCaption(DestinyReportKind kind, const std::string& personName);
// The whole report for the request as it stands (the detailed report expects
// the target already set to today). The request is not changed.
std::string DestinyReportText(DestinyReportKind kind, const RequestRecord& request,
                              const LocalDateTime& now);

void ReportDestinyDetail(AppState& app);
void ReportAnnualFortune(AppState& app);
void ReportAnnualFortunePro(AppState& app);

}  // namespace hx
