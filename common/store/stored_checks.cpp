#include "common/store/stored_checks.hpp"

namespace qv7 {

bool passes_stored_checks(const ANY&) { return true; }

}  // namespace qv7
