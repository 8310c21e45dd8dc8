#pragma once
// The country and build values that the editor's dialogs bound, as the
// game's check and the editor's Import hold them: one row per field with
// the data file that carries it, how the faults name it, its range and how
// a test sets it in a campaign. A price, a build limit and a unit's own
// cost have no upper bound: their top is a high value that stays valid.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::test {

struct BOUNDED_FIELD {
  const char* file;
  // The field as the fault names it; a unit is named with its place after
  // this text.
  std::string field;
  std::int32_t first;
  std::int32_t top;
  bool bounded_above;
  std::function<void(CAMPAIGN&, std::int32_t)> set;
};

const std::vector<BOUNDED_FIELD>& bounded_fields();

// Every field of the table at its first value, or at its top.
void set_every_bounded_field(CAMPAIGN& campaign, bool top);

}  // namespace qv7::test
