// The birth-chart driver: eleven stages in a fixed order, each reading what
// the earlier ones wrote.
#include "destiny/birth_chart.h"

namespace hx {

// Each field is read through Value() into a plain number; the sex stays text, and ComputePillars
// gives any text other than 男 or 女 luck direction 2.
DestinyRequest DestinyRequestOf(const RequestRecord& r) {
  DestinyRequest d;
  d.birthYear = r.BirthYear.Value();
  d.birthMonth = r.BirthMonth.Value();
  d.birthDay = r.BirthDay.Value();
  d.birthHour = r.BirthHour.Value();
  d.personSex = r.PersonSex;
  d.targetYear = r.TargetYear.Value();
  d.targetMonth = r.TargetMonth.Value();
  d.targetDay = r.TargetDay.Value();
  d.targetHour = r.TargetHour.Value();
  return d;
}

// The order matters: the ten gods need natalElements[4], the annual pillars need the luck start,
// the first luck pillars and the day-master element, and the annual relations read annualPillars.
BirthChart ComputeBirthChart(DestinyRequest request) {
  BirthChart chart;
  ComputePillars(chart, request);
  ComputeCombinations(chart);
  ComputeBranchRelations(chart);
  ComputeNatalElements(chart);
  ComputeNatalTenGods(chart);
  ComputeAnnualPillars(chart, request);
  ComputeAnnualRelations(chart);
  ComputePunishmentsAndHarms(chart);
  ComputeStars(chart, request.personSex);
  ComputeStrength(chart);
  ComputeUsefulGod(chart);
  return chart;
}

// Converts the record, then runs the same stages on that copy.
BirthChart ComputeBirthChart(const RequestRecord& request) { return ComputeBirthChart(DestinyRequestOf(request)); }

}  // namespace hx
