// The real report writers, handed to the requests through the program state.
#pragma once

#include "shell/verdict_services.h"
#include "verdict/verdict_state.h"

namespace hx {

class ReportServices : public VerdictServices {
 public:
  void BuildVerdictReport(AppState& s) override;
  void WriteDayReport(AppState& s) override;
  void AddDaySummary(AppState& s) override;
  void PlaceYangDayRings(AppState& s) override;
  void PlaceYinDayRings(AppState& s) override;

  const VerdictState& verdictState() const { return verdictState_; }

 private:
  // Carried from one report to the next (a chart without a day keeps the
  // day stem of the report before).
  VerdictState verdictState_;
};

}  // namespace hx
