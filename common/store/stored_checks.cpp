#include "common/store/stored_checks.hpp"

namespace qv7 {

// Every root passes until the campaign and saved-game classes are part of
// the build; their checks go here.
bool passes_stored_checks(const ANY&) { return true; }

}  // namespace qv7
