/*
 * Answers the files required in a campaign's folder, as one shared array that is built on the
 * first call and returned again by later ones.
 */
#include "editor/data/campaign_support_file_info.hpp"

#include <vector>

#include "common/core/array.hpp"

namespace qv7::editor {

const ref<ARRAY<std::string>>& CAMPAIGN_SUPPORT_FILE_INFO::support_files() const {
  // 16 event scripts, 11 AI scripts and campaign.ini make 28. The script names are those of the
  // editor's own Templates folder, here under Scripts, so a script added to one list usually
  // concerns the other.
  static const std::vector<std::string> entries = {
      "Scripts\\Events\\convoy.txt",       "Scripts\\Events\\resource.txt",     "Scripts\\Events\\supply.txt",
      "Scripts\\Events\\unit.txt",         "Scripts\\Events\\free_unit.txt",    "Scripts\\Events\\partisan.txt",
      "Scripts\\Events\\territory.txt",    "Scripts\\Events\\annexation.txt",   "Scripts\\Events\\surrender.txt",
      "Scripts\\Events\\war_entry.txt",    "Scripts\\Events\\activation_1.txt", "Scripts\\Events\\activation_2.txt",
      "Scripts\\Events\\activation_3.txt", "Scripts\\Events\\naval_loop.txt",   "Scripts\\Events\\victory.txt",
      "Scripts\\Events\\popup.txt",        "Scripts\\AI\\garrison.txt",         "Scripts\\AI\\fortification.txt",
      "Scripts\\AI\\offensive.txt",        "Scripts\\AI\\amphibious.txt",       "Scripts\\AI\\transport.txt",
      "Scripts\\AI\\amphibious_minor.txt", "Scripts\\AI\\transport_minor.txt",  "Scripts\\AI\\fleet.txt",
      "Scripts\\AI\\purchase.txt",         "Scripts\\AI\\diplomacy.txt",        "Scripts\\AI\\research.txt",
      "campaign.ini"};
  static ref<ARRAY<std::string>> files;
  if (!files) files = make_string_array(entries);
  return files;
}

}  // namespace qv7::editor
