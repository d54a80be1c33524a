/*
 * Maps each CaptionField to the matching string member of PalaceCaptions, so a palace's captions
 * can be read or written by field; the const overload reuses the non-const switch.
 */
#include "chart/chart_record.h"

namespace hx {

std::string& PalaceCaptions::Field(CaptionField f) {
  switch (f) {
    case CaptionField::kEarthStem: return earthStem;
    case CaptionField::kEarthBranch: return earthBranch;
    case CaptionField::kHeavenStem: return heavenStem;
    case CaptionField::kHeavenBranch: return heavenBranch;
    case CaptionField::kStar: return star;
    case CaptionField::kGate: return gate;
    case CaptionField::kEnvoyMark: return envoyMark;
    case CaptionField::kDeity: return deity;
  }
  // Reached only for a value outside the eight enumerators, which then reads and writes the deity
  // caption.
  return deity;
}

const std::string& PalaceCaptions::Field(CaptionField f) const {
  return const_cast<PalaceCaptions*>(this)->Field(f);
}

}  // namespace hx
