/*
 * Checks partisan blocks and compiles each into a PARTISAN_EVENT on the campaign's list. Form
 * passes over the whole text come first, then the ranges and map positions of each block, where
 * the first fault ends the check. The map is consulted only while checking; the compiling step
 * takes the positions as written.
 */
#include "common/scripts/partisan_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using TERRAIN_ID = TERRAIN_ID_CONSTANTS;

// Accepts a land tile on either of two grounds: its terrain, or failing that, the resource on it.
// The value must already have passed the "x,y" form pass, as its coordinates are read at once.
SCRIPT_CHECK::FAULT partisan_position_fault(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #MAP_POSITION= " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  if (!tile || tile->type_id() != TYPE::land_type_id) return head + ";  is not of type LAND";
  const TERRAIN* terrain = V::terrain_at(campaign, p->x(), p->y());
  // Any terrain other than a river counts as cover unless its movement cost is -1. A river tile is
  // not refused here but falls through to the resource test, so a city on a river is still
  // accepted.
  if (terrain && terrain->id() != TERRAIN_ID::river_id && terrain->movement_cost() != -1) return std::nullopt;
  const RESOURCE* resource = V::resource_at(campaign, p->x(), p->y());
  // This is an inclusive range of ids, so it depends on the numbering of the resource constants:
  // an id placed between oil and capital becomes a valid partisan position.
  if (resource && resource->id() >= RES::oil_id && resource->id() <= RES::capital_id) return std::nullopt;
  return head + ";  must be FOREST, MARSH, MOUNTAIN, MINE, OIL or CITY";
}

}  // namespace

const std::vector<std::string>& PARTISAN_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=",        "#POPUP=",   "#FLAG=",          "#TYPE=",     "#AI=",
      "#COUNTRY_ID=",  "#TRIGGER=", "#PARTISAN_FLAG=", "#ADD_UNIT=", "#DISRUPTION_RANGE=",
      "#MAP_POSITION="};
  return keys;
}

bool PARTISAN_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  const std::vector<std::string>& keys = keyword_list();
  return check.structure() && check.presence(keys) &&
         check.integers(std::vector<std::string>(keys.begin() + 2, keys.begin() + 10)) &&
         check.position_lines("#MAP_POSITION=") &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           if (auto f = range(b, "#PARTISAN_FLAG=", 1, 3)) return f;
           // Limited to 0 and 1 because the value is later read as a flag.
           if (auto f = range(b, "#ADD_UNIT=", 0, 1)) return f;
           if (auto f = range(b, "#DISRUPTION_RANGE=", 0, 10)) return f;
           for (const std::string& value : b.values("#MAP_POSITION="))
             if (auto f = partisan_position_fault(campaign, value)) return f;
           return std::nullopt;
         });
}

void PARTISAN_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<PARTISAN_EVENT>(context, text, *context.script_campaign().partisan_event_list(), [](const SCRIPT_BLOCK& b) {
    auto event = std::make_shared<PARTISAN_EVENT>();
    event->make(b.position_values("#MAP_POSITION="), *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="),
                b.integer("#PARTISAN_FLAG="), b.integer("#DISRUPTION_RANGE="), b.flag("#ADD_UNIT="), false);
    return event;
  });
}

}  // namespace qv7
