/*
 * Checks the blocks of a territory script and turns them into TERRITORY_EVENT objects for the
 * campaign's territory event list. The format passes come first; the block pass then tests the
 * giving country before its tiles, since the tile rules compare against that country's id.
 * Building reads the same keys again without testing ranges or owners, and gives up on a block
 * only when its date cannot be read.
 */
#include "common/scripts/territory_script.hpp"

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

SCRIPT_CHECK::FAULT minor_country_fault(const CAMPAIGN& campaign, std::int32_t id) {
  // The id is tested as a number before the campaign is consulted, so the id of a major gets its
  // own message even when no such country is loaded.
  if (!IDS::is_minor_country_id(id)) return std::string("Invalid #COUNTRY_ID value.  #COUNTRY_ID must be a minor");
  const auto& countries = campaign.country_array();
  const COUNTRY* minor = countries && countries->valid_index(id) ? countries->item(id).get() : nullptr;
  // Only full activation refuses the minor; one that is partly activated still counts as inactive
  // here. A country that cannot be found gets the same message.
  if (!minor || minor->activation() == ALIGN::full_activation)
    return std::string("Invalid #COUNTRY_ID must be an inactive minor");
  return std::nullopt;
}

SCRIPT_CHECK::FAULT territory_position_fault(const CAMPAIGN& campaign, const std::string& value,
                                             std::int32_t country_id) {
  const std::string head = "Invalid #MAP_POSITION= " + value;
  const ref<MAP_POSITION> p = V::position(value);
  // The range test comes before the tile and resource lookups, so both work with coordinates on
  // the map.
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  // Here a missing tile is refused outright, so the owner is read only from a tile that exists.
  if (!tile || tile->country_id() != country_id) return head + ";  does not match #COUNTRY_ID";
  // A resource is optional: a bare tile passes, as does a city or a port, and only a capital is
  // refused.
  const RESOURCE* resource = V::resource_at(campaign, p->x(), p->y());
  if (resource && resource->id() == RES::capital_id) return head + ";  cannot be a capital";
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& TERRITORY_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{"#NAME=",       "#POPUP=",       "#FLAG=",    "#TYPE=", "#AI=",
                                             "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER=", "#DATE=", "#MAP_POSITION="};
  return keys;
}

bool TERRITORY_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // Format passes run before the block pass and the first failure ends the chain. The block pass
  // relies on this, because it uses integers and positions as already well formed.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#TRIGGER="}) &&
         check.date("#DATE=") &&
         check.position_lines("#MAP_POSITION=") &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = minor_country_fault(campaign, b.integer("#COUNTRY_ID="))) return f;
           if (auto f = country(b, "#TRANSFER_ID=")) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           for (const std::string& value : b.values("#MAP_POSITION="))
             if (auto f = territory_position_fault(campaign, value, b.integer("#COUNTRY_ID="))) return f;
           return std::nullopt;
         });
}

void TERRITORY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<TERRITORY_EVENT>(context, text, *context.script_campaign().territory_event_list(),
                        [](const SCRIPT_BLOCK& b) -> ref<TERRITORY_EVENT> {
                          // Read first so that no event is built without a date; null tells the
                          // caller that this block gives none. The lambda names its return type
                          // because nullptr and the shared_ptr below would not deduce to one type.
                          const ref<DATE> date = b.date("#DATE=");
                          if (!date) return nullptr;
                          auto event = std::make_shared<TERRITORY_EVENT>();
                          event->make(b.position_values("#MAP_POSITION="), *b.value("#NAME="), *b.value("#POPUP="),
                                      b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                      b.integer("#COUNTRY_ID="), b.integer("#TRANSFER_ID="), date);
                          return event;
                        });
}

}  // namespace qv7
