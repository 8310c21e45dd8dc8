/*
 * Reads each .cgn file below the Campaigns folder back into a campaign object and collects what
 * does not hold together as lines of text. A file that reads back goes through two passes that
 * share one problem list: the map pass compares tiles, units, countries and capitals with each
 * other, and the script pass compares the stamps stored in the campaign with the script files in
 * its own folder. A file that does not read back gets one line and neither pass.
 */
#include <map>
#include <set>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/ai_script_id_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/event_script_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/scripts/script_text.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "tools/catalogue/unit_catalogue.hpp"
#include "tools/validate/folder_validator.hpp"

namespace qv7::tools {

namespace fs = std::filesystem;

namespace {

// Highest unit index accepted on a map; indices start at 1. The stored unit list is held to the
// same 272 entries, so change both together.
constexpr std::int32_t unit_prototypes = 272;

std::string at(std::int32_t x, std::int32_t y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

// Walks the map once, checking units and noting the owners of land, then checks the capitals of
// those owners. The second step needs the complete set, so it cannot move into the walk.
void check_map(const CAMPAIGN& c, const std::string& name, Problems& problems) {
  const auto& tiles = *c.tile_map();
  std::set<std::int32_t> owners;
  for (std::int32_t y = 0; y < tiles.height(); ++y)
    for (std::int32_t x = 0; x < tiles.width(); ++x) {
      const auto& tile = tiles.item_at(x, y);
      if (!tile) {
        problems.push_back(name + ": no tile" + at(x, y));
        continue;
      }
      // Tiles of country 0 add no owner, so no capital is asked for them.
      if (tile->country_id() != 0) owners.insert(tile->country_id());
      const auto& unit = c.unit_map()->item_at(x, y);
      if (!unit) continue;
      if (unit->index() < 1 || unit->index() > unit_prototypes)
        problems.push_back(name + ": unit" + at(x, y) + " has no prototype");
      if (tile->type_id() ==
          (catalogue::naval_unit(unit->id()) ? TYPE_ID_CONSTANTS::land_type_id : TYPE_ID_CONSTANTS::water_type_id))
        problems.push_back(name + ": unit" + at(x, y) + " cannot stand on its tile");
      // The country id must lie in 1 to 45 before it may index the country array. A unit with an
      // id outside that range stays unlisted and is reported below. An entry counts when it refers
      // to this very unit and carries the same x and y.
      bool listed = false;
      if (unit->country_id() >= 1 && unit->country_id() <= 45)
        for (const auto& entry : *c.country_array()->item(unit->country_id())->initial_units_list())
          listed |= entry->object() == unit && entry->x() == x && entry->y() == y;
      if (!listed) problems.push_back(name + ": unit" + at(x, y) + " is not in its country's initial units");
    }
  for (std::int32_t id : owners) {
    // The range test comes before the array access; an owner such as 46 is reported and skipped.
    if (id < 1 || id > 45) {
      problems.push_back(name + ": land of country " + std::to_string(id));
      continue;
    }
    const COUNTRY& country = *c.country_array()->item(id);
    // An annexed country may own land without having a capital.
    if (country.annexed()) continue;
    if (country.capitals_list()->is_empty())
      problems.push_back(name + ": country " + std::to_string(id) + " has no capital");
    for (const auto& p : *country.capitals_list()) {
      // Tested before the resource map is read. A position off the map, such as x equal to the
      // width, yields a null resource and is reported as no capital.
      const bool inside = p->x() >= 0 && p->y() >= 0 && p->x() < tiles.width() && p->y() < tiles.height();
      const auto& resource = inside ? c.resource_map()->item_at(p->x(), p->y()) : nullptr;
      if (!resource || resource->id() != RESOURCE::capital_id)
        problems.push_back(name + ": capital of country " + std::to_string(id) + at(p->x(), p->y()) + " is no capital");
    }
  }
}

// Every script file is there and its stored stamp is the file's: the scripts
// were compiled from the very files that ship.
void check_scripts(const CAMPAIGN& c, const fs::path& folder, const std::string& name, Problems& problems) {
  if (!fs::is_regular_file(folder / "campaign.ini")) problems.push_back(name + ": missing campaign.ini");
  // Reports a script that is absent, or whose stored stamp is 0 or differs from the stamp of the
  // file. A stored 0 fails even if the file's own stamp were 0.
  auto check = [&](const fs::path& file, std::int32_t stored) {
    if (!fs::is_regular_file(file)) {
      problems.push_back(name + ": missing script " + file.filename().string());
      return;
    }
    const std::int32_t stamp = SCRIPT_TEXT::read(plat::program_path(file.string())).stamp();
    if (stored == 0 || stored != stamp)
      problems.push_back(name + ": script " + file.filename().string() + " is not the one compiled");
  };
  using EVENTS = EVENT_SCRIPT_ID_CONSTANTS;
  using AI = AI_SCRIPT_ID_CONSTANTS;
  // Both id ranges include their last id, and the same id picks the file name and the stored
  // stamp, so the name tables and stamp arrays must stay in step.
  for (std::int32_t id = EVENTS::first_event_script_id; id <= EVENTS::last_event_script_id; ++id)
    check(folder / "Scripts" / "Events" / std::string(EVENTS::event_script_file_names[static_cast<std::size_t>(id)]),
          c.event_script_stamp_array()->item(id));
  for (std::int32_t id = AI::first_ai_script_id; id <= AI::last_ai_script_id; ++id)
    check(folder / "Scripts" / "AI" / std::string(AI::ai_script_file_names[static_cast<std::size_t>(id)]),
          c.ai_script_stamp_array()->item(id));
}

}  // namespace

Problems check_campaigns(const fs::path& folder) {
  Problems problems;
  const fs::path campaigns = folder / "Campaigns";
  // A program folder without Campaigns gives no problem.
  if (!fs::is_directory(campaigns)) return problems;
  for (const auto& entry : fs::directory_iterator(campaigns)) {
    if (entry.path().extension() != ".cgn") continue;
    const std::string name = "Campaigns\\" + entry.path().filename().string();
    // The cast gives null when the bytes read back as an object of another class.
    const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve_bytes(read_text(entry.path())));
    if (!campaign) {
      problems.push_back(name + ": does not read back as a campaign");
      continue;
    }
    check_map(*campaign, name, problems);
    // Scripts of Campaigns/X.cgn are looked for in Campaigns/_X.
    check_scripts(*campaign, campaigns / ("_" + entry.path().stem().string()), name, problems);
  }
  return problems;
}

}  // namespace qv7::tools
