/*
 * Checks the blocks of a surrender script against the campaign map and turns them into
 * SURRENDER_EVENT objects for the campaign's surrender event list. Checking goes from form to
 * meaning: structure, keys and number formats first, then the values of each block, with position
 * rules that depend on whether #COUNTRY_ID and #TRANSFER_ID are equal. Building repeats none of
 * these tests and dereferences #NAME and #POPUP directly, so it needs a text in which those keys
 * are present.
 */
#include "common/scripts/surrender_script.hpp"

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/tile.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using RES = RESOURCE_ID_CONSTANTS;

const COUNTRY* country_of(const CAMPAIGN& campaign, std::int32_t id) {
  const auto& countries = campaign.country_array();
  // Null covers a missing country array, an id outside it and an empty slot, so callers test the
  // result before use. The pointer is borrowed from the campaign's ref and must not be kept beyond
  // it.
  if (!countries || !countries->valid_index(id)) return nullptr;
  return countries->item(id).get();
}

// The position rules of one "#MAP_POSITION=" line; first tells whether it is
// the block's first position, which must name a city.
SCRIPT_CHECK::FAULT surrender_position_fault(const CAMPAIGN& campaign, const std::string& value,
                                             std::int32_t country_id, std::int32_t transfer_id, bool first) {
  const std::string head = "Invalid #MAP_POSITION= " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  // A position without a tile counts as owner 0, the same as a tile of no country.
  const std::int32_t owner = tile ? tile->country_id() : 0;
  // With different ids the tile must belong to #COUNTRY_ID itself. With equal ids a tile of
  // another country will do if the alignments match: for ids 3 and 3 a tile of country 5 passes
  // when 5 and 3 share an alignment, but for ids 3 and 4 it is refused.
  if (country_id != transfer_id) {
    if (owner != country_id) return head + ";  does not match #COUNTRY_ID";
  } else {
    // A tile of no country (the sea) has no alignment to match.
    const COUNTRY* owner_country = country_of(campaign, owner);
    const COUNTRY* own = country_of(campaign, country_id);
    if (!owner_country || !own || owner_country->alignment() != own->alignment())
      return head + ";  Alignment does not match #COUNTRY_ID";
  }
  if (first) {
    const RESOURCE* resource = V::resource_at(campaign, p->x(), p->y());
    const std::int32_t kind = resource ? resource->id() : -1;
    const COUNTRY* receiver = country_of(campaign, transfer_id);
    // Equal ids accept a city or a capital. Otherwise the rule applies only to a receiver that has
    // no capitals, and then a capital is refused too. A receiver that has one may start with any
    // tile that passed the owner test.
    if (country_id == transfer_id) {
      if (kind != RES::city_id && kind != RES::capital_id) return head + ";  must be a city";
    } else if (receiver && receiver->capitals_list()->is_empty()) {
      if (kind != RES::city_id) return head + ";  must be a city";
    }
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& SURRENDER_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=",       "#POPUP=",       "#FLAG=",           "#TYPE=",    "#AI=",
      "#COUNTRY_ID=", "#TRANSFER_ID=", "#SURRENDERED_TO=", "#TRIGGER=", "#MAP_POSITION="};
  return keys;
}

bool SURRENDER_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // The chain stops at the first failing pass, and the order matters: the block pass reads
  // integers and dereferences parsed positions without testing their format again.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers(
             {"#FLAG=", "#TYPE=", "#AI=", "#COUNTRY_ID=", "#TRANSFER_ID=", "#SURRENDERED_TO=", "#TRIGGER="}) &&
         check.position_lines("#MAP_POSITION=") &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = country(b, "#COUNTRY_ID=")) return f;
           if (auto f = country(b, "#TRANSFER_ID=")) return f;
           if (auto f = range(b, "#SURRENDERED_TO=", 1, 2)) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           const std::int32_t country_id = b.integer("#COUNTRY_ID=");
           const std::int32_t transfer_id = b.integer("#TRANSFER_ID=");
           // Declared inside the block's function, so each block has its own first position.
           bool first = true;
           for (const std::string& value : b.values("#MAP_POSITION=")) {
             if (auto f = surrender_position_fault(campaign, value, country_id, transfer_id, first)) return f;
             first = false;
           }
           return std::nullopt;
         });
}

void SURRENDER_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<SURRENDER_EVENT>(context, text, *context.script_campaign().surrender_event_list(), [](const SCRIPT_BLOCK& b) {
    auto event = std::make_shared<SURRENDER_EVENT>();
    event->make(b.position_values("#MAP_POSITION="), *b.value("#NAME="), *b.value("#POPUP="), b.integer("#TRIGGER="),
                b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="), b.integer("#COUNTRY_ID="),
                b.integer("#TRANSFER_ID="), b.integer("#SURRENDERED_TO="));
    return event;
  });
}

}  // namespace qv7
