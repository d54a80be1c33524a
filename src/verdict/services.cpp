/*
 * Forwards each report request to the free function of the same name. Only BuildVerdictReport gets
 * the object's verdict state.
 */
#include "verdict/services.h"

#include "verdict/day_report.h"
#include "verdict/period_report.h"

namespace hx {

void ReportServices::BuildVerdictReport(AppState& s) { hx::BuildVerdictReport(s, verdictState_); }
void ReportServices::WriteDayReport(AppState& s) { hx::WriteDayReport(s); }
void ReportServices::AddDaySummary(AppState& s) { hx::AddDaySummary(s); }
void ReportServices::PlaceYangDayRings(AppState& s) { hx::PlaceYangDayRings(s); }
void ReportServices::PlaceYinDayRings(AppState& s) { hx::PlaceYinDayRings(s); }

}  // namespace hx
