/*
 * An empty entry table: the category shows its heading but no rows.
 */
#include "talisman/catalogue.h"

namespace hx::talisman {

std::span<const EntryData> SecretScriptEntries() { return {}; }

}  // namespace hx::talisman
