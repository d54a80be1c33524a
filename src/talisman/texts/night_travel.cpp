#include "talisman/catalogue.h"

namespace hx::talisman {

std::span<const EntryData> NightTravelEntries() { return {}; }

}  // namespace hx::talisman
