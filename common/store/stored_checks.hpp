#pragma once
// What the rest of the program relies on in a retrieved graph and that the
// store's own reading cannot see: sizes and bounds that are fixed by the
// model rather than by the stored counts.

#include "common/core/any.hpp"

namespace qv7 {

// Whether a freshly retrieved root may be handed to the program: in a
// campaign (alone or inside a saved game) every map layer has the size of
// the tile layer, the arrays have their fixed bounds, the country array
// holds countries 1 to 45 under their own ids, and the country ids of tiles
// and units name a country or the sea. Other roots pass.
bool passes_stored_checks(const ANY& root);

}  // namespace qv7
