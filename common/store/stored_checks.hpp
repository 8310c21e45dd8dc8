#pragma once
// What the rest of the program relies on in a retrieved graph beyond what
// each class checks while it loads (bounds of its own arrays, sizes of its
// own layers): facts that span several objects.

#include "common/core/any.hpp"

namespace qv7 {

// Whether a freshly retrieved root may be handed to the program. In a
// campaign (alone or inside a saved game) every country of the country
// array carries its own index as id, and the owners and controllers of
// tiles and units are countries or the sea (0 to 45); a saved game has its
// campaign. Other roots pass.
bool passes_stored_checks(const ANY& root);

}  // namespace qv7
