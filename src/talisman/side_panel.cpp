/*
 * Serves the side panel's views; with an empty view table, MainPanelView falls back to a static
 * Command7 main view.
 */
#include "talisman/side_panel.h"

namespace hx::talisman {

std::span<const PanelView> PanelViews() { return {}; }

const PanelView& MainPanelView() {
  static const PanelView kEmpty{PanelViewKind::kMain, "Command7", "返  回", 77, 1.75, nullptr, {}, {}};
  return PanelViews().empty() ? kEmpty : PanelViews().front();
}

}  // namespace hx::talisman
