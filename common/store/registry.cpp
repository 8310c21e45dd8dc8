// Every storable class is registered here, under its stored name, in the one
// file that the store itself links: a registration in an object file that
// nothing else references would be dropped from the static library.

#include "common/serial/archive.hpp"

#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/game_object.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/kills_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_object.hpp"
#include "common/model/map_path_position.hpp"
#include "common/model/map_position.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/offensive_defensive_power_struct.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/raider_edge.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_struct.hpp"
#include "common/model/sub.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"

// Core containers and values.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::DATE, "DATE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<std::int32_t>, "MAP[INTEGER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<float>, "MAP[REAL]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::ANY>>, "MAP[ANY]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<std::int32_t>, "ARRAY[INTEGER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<float>, "ARRAY[REAL]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<std::string>, "ARRAY[STRING]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<std::int32_t>, "LINKED_LIST[INTEGER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<std::string>, "LINKED_LIST[STRING]")

// Map coordinates, map objects, units, rule tables, tallies (model, part 1).
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP_POSITION, "MAP_POSITION")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP_PATH_POSITION, "MAP_PATH_POSITION")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP_EDGE, "MAP_EDGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::RAIDER_EDGE, "RAIDER_EDGE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::DATA_MAP_ENTRY, "DATA_MAP_ENTRY")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::MAP_POSITION>>, "LINKED_LIST[MAP_POSITION]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_OBJECT, "GAME_OBJECT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP_OBJECT, "MAP_OBJECT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TILE, "TILE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TERRAIN, "TERRAIN")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::RESOURCE, "RESOURCE")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::FORTIFICATION, "FORTIFICATION")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::GAME_OBJECT>>, "MAP[GAME_OBJECT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::COMBAT_TARGET_STRUCT, "COMBAT_TARGET_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TERRAIN_STRUCT, "TERRAIN_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::HQ_STRUCT, "HQ_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::UNIT_BUILD_STRUCT, "UNIT_BUILD_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::KILLS_STRUCT, "KILLS_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::SORTED_TWO_WAY_LIST<std::string>, "SORTED_TWO_WAY_LIST[STRING]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::SORTED_TWO_WAY_LIST<qv7::HQ_STRUCT>, "SORTED_TWO_WAY_LIST[HQ_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<qv7::ref<qv7::SORTED_TWO_WAY_LIST<std::string>>>,
                               "ARRAY[SORTED_TWO_WAY_LIST[STRING]]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::UNIT, "UNIT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TRANSPORT, "TRANSPORT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::SUB, "SUB")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::CARRIER, "CARRIER")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LAND_UNIT, "LAND_UNIT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::PARATROOPS, "PARATROOPS")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::HQ, "HQ")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ENGINEERS, "ENGINEERS")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::AIR_FLEET, "AIR_FLEET")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::UNIT>>, "LINKED_LIST[UNIT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MILITARY_STRENGTH_STRUCT, "MILITARY_STRENGTH_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::RESOURCE_STRUCT, "RESOURCE_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LOSSES_STRUCT, "LOSSES_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::PRODUCTION_STRUCT, "PRODUCTION_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::OFFENSIVE_DEFENSIVE_POWER_STRUCT, "OFFENSIVE_DEFENSIVE_POWER_STRUCT")

// Countries.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::COUNTRY, "COUNTRY")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<qv7::ref<qv7::COUNTRY>>, "ARRAY[COUNTRY]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<qv7::ref<qv7::COMBAT_TARGET_STRUCT>>, "ARRAY[COMBAT_TARGET_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::DATA_MAP_ENTRY>>, "LINKED_LIST[DATA_MAP_ENTRY]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::DATA_MAP_ENTRY>>, "GAME_LIST[DATA_MAP_ENTRY]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::PRODUCTION_STRUCT>>, "LINKED_LIST[PRODUCTION_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::PRODUCTION_STRUCT>>, "GAME_LIST[PRODUCTION_STRUCT]")

// Research, diplomacy, weather and economy records, events and plans.
// (registered in registry_campaign.cpp)

// Campaign, options, saved game and recorded moves.
// (registered in registry_saved_game.cpp)

// Prototype lists and default tables.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::GAME_OBJECT>>, "GAME_LIST[GAME_OBJECT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<std::int32_t>, "GAME_LIST[INTEGER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::ARRAY<std::int32_t>>>, "GAME_LIST[ARRAY[INTEGER]]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::UNIT_BUILD_STRUCT>>, "GAME_LIST[UNIT_BUILD_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::TERRAIN_STRUCT>>, "GAME_LIST[TERRAIN_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::ARRAY<qv7::ref<qv7::COMBAT_TARGET_STRUCT>>>>,
                               "GAME_LIST[ARRAY[COMBAT_TARGET_STRUCT]]")

// Network messages.

// Lets the store force this file into every program that stores or retrieves.
CEREAL_REGISTER_DYNAMIC_INIT(qv7_stored_types)
