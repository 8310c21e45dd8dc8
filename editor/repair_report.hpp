#pragma once
// REPAIR_REPORT: what the editor's repairs changed in a campaign, in words
// an author can act on ("city Paris at 40,12"). The layer switch and the
// drawing tools tell the author what a repair took off the map, and the
// campaign builder refuses a campaign that the repairs would change.

#include <cstddef>
#include <string>
#include <vector>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

class REPAIR_REPORT {
 public:
  // Entries of the river, terrain, resource and unit layers that are in
  // before and gone from after, row by row, each as "<what> at x,y".
  static std::vector<std::string> removed(const CAMPAIGN& before, const CAMPAIGN& after);
  // Every difference: the removals, then entries of those layers that are
  // still there with other values, weather zones, tile controllers, and the
  // countries' capital, industrial centre and initial unit lists.
  static std::vector<std::string> differences(const CAMPAIGN& before, const CAMPAIGN& after);
  // A shallow copy of the campaign whose river, terrain, resource and unit
  // layers are deep copies: enough for removed(), at the cost of four
  // layers rather than the whole campaign.
  static ref<CAMPAIGN> layers_of(const CAMPAIGN& campaign);
  // The first limit items joined by ", ", with "and N more" for the rest.
  static std::string summary(const std::vector<std::string>& items, std::size_t limit);
};

}  // namespace qv7::editor
