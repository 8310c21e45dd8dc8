/*
 * Works out the most records one turn can hold from the campaign's units, its tiles and the list's
 * own placements, and words a fault when a list is longer. The overloads that take a campaign
 * gather these numbers and pass them to the plain-number ones. Nothing is thrown or stored: an
 * empty string means the length is accepted.
 */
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

std::size_t units_on_the_map(const CAMPAIGN& campaign) {
  const auto& units = campaign.unit_map();
  if (!units) return 0;
  std::size_t count = 0;
  for (const ref<UNIT>& unit : units->cells()) {
    if (!unit) continue;
    ++count;
    // Cargo has no cell of its own, so a loaded transport counts as two.
    if (const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get()); transport && transport->unit()) ++count;
  }
  return count;
}

std::size_t tiles_of(const CAMPAIGN& campaign) { return campaign.unit_map() ? campaign.unit_map()->cells().size() : 0; }

std::size_t placements_in(const GAME_LIST<ref<REPLAY_STRUCT>>& list) {
  const auto& records = list.items();
  // The length is judged before the records are tested for null, so empty ones are skipped here.
  return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const auto& r) {
    return r && r->type() == REPLAY_ID_CONSTANTS::placement_record;
  }));
}

std::size_t most_records_of_a_turn(std::size_t units, std::size_t tiles, std::size_t placements) {
  // Each tile holds a unit, which may carry another.
  const std::size_t acting = std::min(units + placements, 2 * tiles);
  const std::size_t countries = COUNTRY_ID_CONSTANTS::last_country_id + 1;
  // With 10 units, 3 placements and 100 tiles, 13 units act and earn 208 records; without a map
  // only the countries' share remains.
  return records_per_unit * acting + records_per_country * countries;
}

std::size_t most_records_of_a_turn(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  return most_records_of_a_turn(units_on_the_map(campaign), tiles_of(campaign), placements_in(list));
}

std::string records_fault(std::size_t records, std::size_t most) {
  if (records <= most) return {};
  return "hold " + std::to_string(records) + " records where one turn of this campaign makes at most " +
         std::to_string(most);
}

std::string list_length_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  return records_fault(list.items().size(), most_records_of_a_turn(list, campaign));
}

}  // namespace qv7::game
