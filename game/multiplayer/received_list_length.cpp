#include "game/multiplayer/received_list_length.hpp"

#include <algorithm>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"

namespace qv7::game {

namespace {

// The units on the map and those their transports carry.
std::size_t units_on_the_map(const CAMPAIGN& campaign) {
  const auto& units = campaign.unit_map();
  if (!units) return 0;
  std::size_t count = 0;
  for (const ref<UNIT>& unit : units->cells()) {
    if (!unit) continue;
    ++count;
    if (const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get()); transport && transport->unit()) ++count;
  }
  return count;
}

}  // namespace

std::size_t most_records_of_a_turn(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  const auto& records = list.items();
  const auto placements = static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const auto& r) {
    return r && r->type() == REPLAY_ID_CONSTANTS::placement_record;
  }));
  // Each tile holds a unit, which may carry another.
  const std::size_t tiles = campaign.unit_map() ? campaign.unit_map()->cells().size() : 0;
  const std::size_t acting = std::min(units_on_the_map(campaign) + placements, 2 * tiles);
  const std::size_t countries = COUNTRY_ID_CONSTANTS::last_country_id + 1;
  return records_per_unit * acting + records_per_country * countries;
}

std::string list_length_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  const std::size_t most = most_records_of_a_turn(list, campaign);
  if (list.items().size() <= most) return {};
  return "hold " + std::to_string(list.items().size()) + " records where one turn of this campaign makes at most " +
         std::to_string(most);
}

}  // namespace qv7::game
