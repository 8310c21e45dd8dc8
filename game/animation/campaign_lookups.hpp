#pragma once
// Small lookups on a campaign's countries, units and positions that the
// animation engine, the computer opponent, the turn and the dialogs share.

#include <cstdint>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::game {

// The country with the id; a failure when the campaign has none.
inline COUNTRY& country_in(const CAMPAIGN& campaign, std::int32_t id) {
  return must(campaign.country_array()->item(id));
}

// The land unit on the tile; null when the tile holds none or a unit of
// another kind.
inline LAND_UNIT* land_unit_at(CAMPAIGN& campaign, const MAP_POSITION& position) {
  return dynamic_cast<LAND_UNIT*>(campaign.unit_map()->item_at(position.x(), position.y()).get());
}

// The same tile, by coordinates alone.
inline bool same_position(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

// Both positions known and equal.
inline bool same_known_position(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& b) { return a && b && *a == *b; }

// The slot of a unit type within its set of 34 prototypes, from 1.
inline std::int32_t prototype_slot(std::int32_t type) {
  using U = UNIT_ID_CONSTANTS;
  if (type <= U::rockets_id) return type + 1;
  if (type == U::tank_group_id) return 7;
  if (type == U::air_fleet_id) return 13;
  if (type == U::bombers_id) return 19;
  return type + 16;
}

// A minor country's headquarters, drawn with the minor countries' pictures.
inline bool minor_headquarters(const UNIT& unit) {
  return unit.id() == UNIT_ID_CONSTANTS::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit.country_id());
}

}  // namespace qv7::game
