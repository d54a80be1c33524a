// The tooltips of the chart window's deity, gate and star cells. A pointer
// move over any cell of a kind refreshes the tooltips of all eight cells of
// that kind; a caption outside the table keeps the tooltip the cell had.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chart/chart_record.h"

namespace hx {

enum class TooltipKind { kDeity = 0, kGate, kStar };

// The text for a whole caption of that kind, or nullptr when no row matches
// ("芮" or "禽" alone match nothing).
const std::string* TooltipText(TooltipKind kind, std::string_view caption);

// Which caption field a tooltip kind reads.
CaptionField TooltipField(TooltipKind kind);

// The tooltips the cells currently carry (empty: none yet).
class ChartTooltips {
 public:
  // Refreshes every cell of the kind from the chart shown.
  void Refresh(TooltipKind kind, const ChartRecord& chart);
  const std::string& Of(TooltipKind kind, int palace) const;

 private:
  std::array<std::array<std::string, 10>, 3> text_{};
};

}  // namespace hx
