// The destiny analysis's own solar calendar: Gregorian day counts, fixed
// term days and the year change on 4 February.
#pragma once

namespace hx {

bool DestinyLeapYear(int year);
// Days of the year before the first day of `month` (0 for January, 31 for
// February, 59 or 60 for March ... 334 or 335 for December). Months above 12
// count as December's end, months below 1 as 0.
int DestinyDaysBeforeMonth(int year, int month);

}  // namespace hx
