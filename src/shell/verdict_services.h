// What the requests hand over to the report writers. The program wires in the
// real writers; tests of the requests use a recording stand-in.
#pragma once

namespace hx {

class AppState;

class VerdictServices {
 public:
  virtual ~VerdictServices() = default;
  virtual void BuildVerdictReport(AppState& s) = 0;
  virtual void WriteDayReport(AppState& s) = 0;
  virtual void AddDaySummary(AppState& s) = 0;
  virtual void PlaceYangDayRings(AppState& s) = 0;
  virtual void PlaceYinDayRings(AppState& s) = 0;
};

// Does nothing: the state before any report writer is wired in.
class NullVerdictServices : public VerdictServices {
 public:
  void BuildVerdictReport(AppState&) override {}
  void WriteDayReport(AppState&) override {}
  void AddDaySummary(AppState&) override {}
  void PlaceYangDayRings(AppState&) override {}
  void PlaceYinDayRings(AppState&) override {}
};

}  // namespace hx
