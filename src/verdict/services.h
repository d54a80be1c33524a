// The real report writers, handed to the requests through the program state.
#pragma once

#include "shell/verdict_services.h"

namespace hx {

class ReportServices : public VerdictServices {
 public:
  void BuildVerdictReport(AppState& s) override;
  void WriteDayReport(AppState& s) override;
  void AddDaySummary(AppState& s) override;
  void PlaceYangDayRings(AppState& s) override;
  void PlaceYinDayRings(AppState& s) override;
};

}  // namespace hx
