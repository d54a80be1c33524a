#include "talisman/catalogue.h"

namespace hx::talisman {

std::span<const EntryData> QimenEntries() { return {}; }

}  // namespace hx::talisman
