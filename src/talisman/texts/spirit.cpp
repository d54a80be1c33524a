/*
 * An empty entry table: the category shows its heading but no rows.
 */
#include "talisman/catalogue.h"

namespace hx::talisman {

std::span<const EntryData> SpiritEntries() { return {}; }

}  // namespace hx::talisman
