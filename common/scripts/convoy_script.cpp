/*
 * Checks and compiles convoy routes between two ports. The check runs in stages: whole numbers and
 * port form first, then block by block the countries, the percentages and finally the map
 * positions, where ports must be port resources and waypoints must be water tiles. The position
 * rules read the campaign's map and resources, so a script is valid only for the campaign it is
 * checked against. Extraction parses the values again and packs the four seasonal reductions into
 * one array.
 */
#include "common/scripts/convoy_script.hpp"

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// A port needs a position: an empty value would give a convoy without one
// end of its route, so it fails the form like any other malformed value.
SCRIPT_CHECK::FAULT port_format(const std::string& key, const std::string& value) {
  if (V::is_position(value)) return std::nullopt;
  return "Invalid " + key + " " + value + ";  expected format " + key + " x,y";
}

// Needs a value that has already passed port_format, since the parsed position is dereferenced
// without a null test. verify keeps to this by running the form passes over both port keys before
// any block rules.
SCRIPT_CHECK::FAULT port_range(const CAMPAIGN& campaign, const std::string& key, const std::string& value) {
  const std::string head = "Invalid " + key + " " + value;
  const ref<MAP_POSITION> p = V::position(value);
  // The map bounds come first so that the resource lookup is made only with coordinates on the
  // map.
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const RESOURCE* resource = V::resource_at(campaign, p->x(), p->y());
  if (!resource) return head + ";  map resource not found";
  if (resource->id() != RES::port_id) return head + ";  is not a port";
  return std::nullopt;
}

// Waypoints have no form pass: one that is not "x,y" names no sea tile and
// fails as off the map.
SCRIPT_CHECK::FAULT waypoint_range(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #WAYPOINT= " + value;
  // Stands in for a form pass: the position is dereferenced just below, so a malformed value must
  // leave here.
  if (!V::is_position(value)) return head + ";  out of map range";
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  // A missing tile is reported in the same way as a land tile.
  if (!tile || tile->type_id() != TYPE::water_type_id) return head + ";  is not a sea tile";
  return std::nullopt;
}

// Decides who may receive the convoy. The receiver must be a major country other than the sender,
// and a minor sender is further tied to its parents. A major sender skips that last test, so it
// may send to any other major.
SCRIPT_CHECK::FAULT transfer_fault(const CAMPAIGN& campaign, std::int32_t country_id, std::int32_t transfer_id) {
  if (!IDS::is_major_country_id(transfer_id)) return V::out_of_range("#TRANSFER_ID=");
  if (transfer_id == country_id) return std::string("Invalid #TRANSFER_ID; value cannot be the same as #COUNTRY_ID");
  if (IDS::is_minor_country_id(country_id)) {
    const auto& countries = campaign.country_array();
    const COUNTRY* minor =
        countries && countries->valid_index(country_id) ? countries->item(country_id).get() : nullptr;
    // One match among the three parents is enough. With parents 2, 3 and 4, a #TRANSFER_ID= of 3
    // passes and 5 is refused. A minor missing from the campaign has no parents to match and is
    // refused too.
    if (!minor || (minor->parent_id() != transfer_id && minor->axis_parent_id() != transfer_id &&
                   minor->allied_parent_id() != transfer_id))
      return std::string("Invalid #TRANSFER_ID; value must be a parent or potential parent of #COUNTRY_ID");
  }
  return std::nullopt;
}

}  // namespace

// The order is part of the contract with verify, which picks the whole-number keys by their
// position in this list.
const std::vector<std::string>& CONVOY_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=",
                                             "#POPUP=",
                                             "#FLAG=",
                                             "#TYPE=",
                                             "#AI=",
                                             "#COUNTRY_ID=",
                                             "#TRANSFER_ID=",
                                             "#COUNTRY_ID_TRIGGER=",
                                             "#TRANSFER_ID_TRIGGER=",
                                             "#PERCENTAGE=",
                                             "#MAX_PERCENTAGE=",
                                             "#SPRING_REDUCTION=",
                                             "#SUMMER_REDUCTION=",
                                             "#FALL_REDUCTION=",
                                             "#WINTER_REDUCTION=",
                                             "#SOURCE_PORT=",
                                             "#DESTINATION_PORT=",
                                             "#WAYPOINT="};
  return keys;
}

bool CONVOY_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  const std::vector<std::string>& keys = keyword_list();
  return check.structure() && check.presence(keys) &&
         check.integers(std::vector<std::string>(keys.begin() + 2, keys.begin() + 15)) &&
         check.each_line("#SOURCE_PORT=", [](const std::string& v) { return port_format("#SOURCE_PORT=", v); }) &&
         check.each_line("#DESTINATION_PORT=",
                         [](const std::string& v) { return port_format("#DESTINATION_PORT=", v); }) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = transfer_fault(campaign, b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="))) return f;
           if (auto f = range(b, "#COUNTRY_ID_TRIGGER=", 0, 100)) return f;
           if (auto f = range(b, "#TRANSFER_ID_TRIGGER=", 0, 100)) return f;
           if (auto f = range(b, "#PERCENTAGE=", 0, 100)) return f;
           const std::int32_t most = b.integer("#MAX_PERCENTAGE=");
           // The maximum may equal the percentage but not fall below it: 40 with a maximum of 40
           // passes, 40 with 39 is refused. The percentage itself has already been held to 0 to
           // 100.
           if (most < 0 || most < b.integer("#PERCENTAGE=")) return V::out_of_range("#MAX_PERCENTAGE=");
           for (const char* key :
                {"#SPRING_REDUCTION=", "#SUMMER_REDUCTION=", "#FALL_REDUCTION=", "#WINTER_REDUCTION="})
             if (auto f = range(b, key, 0, 100)) return f;
           // Goes through every value of a port key, not just the first, and reports the source
           // port's faults ahead of the destination's.
           for (const char* key : {"#SOURCE_PORT=", "#DESTINATION_PORT="})
             for (const std::string& value : b.values(key))
               if (auto f = port_range(campaign, key, value)) return f;
           for (const std::string& value : b.values("#WAYPOINT="))
             if (auto f = waypoint_range(campaign, value)) return f;
           return std::nullopt;
         });
}

void CONVOY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<CONVOY_EVENT>(context, text, *context.script_campaign().convoy_event_list(), [](const SCRIPT_BLOCK& b) {
    // An empty value becomes a null port instead of being parsed. The check refuses such a block,
    // so this matters only for text that did not pass it.
    auto port = [&](const std::string& key) -> ref<MAP_POSITION> {
      const std::string value = b.trimmed(key);
      return value.empty() ? nullptr : V::position(value);
    };
    // Indexed from 1, in the order spring, summer, fall, winter: reductions of 0, 10, 20 and 50
    // put 50 at index 4. A new array is made per block, so events don't share one.
    auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
    seasons->put(b.integer("#SPRING_REDUCTION="), 1);
    seasons->put(b.integer("#SUMMER_REDUCTION="), 2);
    seasons->put(b.integer("#FALL_REDUCTION="), 3);
    seasons->put(b.integer("#WINTER_REDUCTION="), 4);
    auto event = std::make_shared<CONVOY_EVENT>();
    // The argument order differs from the key order: waypoints come first and the two triggers
    // precede the flag. Most arguments are plain integers, so a swapped pair would still compile.
    event->make(b.position_values("#WAYPOINT="), *b.value("#NAME="), *b.value("#POPUP="),
                b.integer("#COUNTRY_ID_TRIGGER="), b.integer("#TRANSFER_ID_TRIGGER="), b.flag("#FLAG="),
                b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="),
                port("#SOURCE_PORT="), port("#DESTINATION_PORT="), b.integer("#PERCENTAGE="),
                b.integer("#MAX_PERCENTAGE="), seasons);
    return event;
  });
}

}  // namespace qv7
