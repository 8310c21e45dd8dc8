#pragma once
// The positions of the data files in export order and the types of the
// objects they hold: the campaign's own types, so that an object read can
// take the place of the campaign's without conversion.

#include <cstdint>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/economy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"

namespace qv7::editor::data_files {

// The per-country files hold one item for each country, 1 to 45.
constexpr std::int32_t country_count = 45;

enum : int {
  tile_map,
  river_map,
  terrain_map,
  resource_map,
  unit_map,
  weather_map,
  flags,
  status,
  orientation,
  modifiers,
  capitals,
  industrial,
  build,
  cost,
  delay,
  combat,
  research,
  diplomacy,
  production,
  campaign_data,
  advanced,
  weather_zones,
  economy,
  terrain_defence,
  resource_mpp,
  movement_cost,
};

using POSITION_LIST = LINKED_LIST<ref<MAP_POSITION>>;
using INTEGER_ARRAY = ARRAY<std::int32_t>;
using COMBAT_TABLE = ARRAY<ref<COMBAT_TARGET_STRUCT>>;
using PRODUCTION_LIST = LINKED_LIST<ref<PRODUCTION_STRUCT>>;
template <class T>
using COUNTRY_LIST = LINKED_LIST<ref<T>>;

}  // namespace qv7::editor::data_files
