// The professional summary that opens the professional annual report, and
// the relations texts it prints behind "合冲刑害".
#pragma once

#include <string>

#include "destiny/birth_chart.h"

namespace hx {

// Part 1: combinations, meetings, harmonies, clashes, punishments and harms
// among the natal branches; part 2: those between the natal branches and the
// branches of the current luck, the minor luck and the chosen year. Every
// phrase begins with one space; "" when nothing is present or the part is
// neither 1 nor 2.
std::string RelationsText(const BirthChart& chart, int part);

// Eighteen lines and an empty line.
void AppendProfessionalSummary(const BirthChart& chart, std::string& reportText);

}  // namespace hx
