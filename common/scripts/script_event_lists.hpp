#pragma once
// The campaign's compiled list of each script file, by script kind and
// index: the list a compilation of the file replaces, emptied when the file
// fails, and its event names as the script dialogs list them.

#include <cstdint>
#include <string>
#include <vector>

#include "common/scripts/script_folder.hpp"

namespace qv7 {

class CAMPAIGN;

class SCRIPT_EVENT_LISTS {
 public:
  // Removes every event of the list of the script; a failure for an index
  // outside the kind's scripts.
  static void wipe_out(CAMPAIGN& campaign, SCRIPT_KIND kind, std::int32_t index);
  // The names of the list's events, in list order.
  static std::vector<std::string> event_names(const CAMPAIGN& campaign, SCRIPT_KIND kind, std::int32_t index);
};

}  // namespace qv7
