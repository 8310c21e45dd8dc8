// Every storable class is registered here, under its stored name, in the one
// file that the store itself links: a registration in an object file that
// nothing else references would be dropped from the static library.

#include "common/store/archive.hpp"

#include "common/model/diplomacy.hpp"
#include "common/model/economy.hpp"
#include "common/model/research.hpp"
#include "common/model/weather.hpp"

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

// Countries.

// Research, diplomacy, weather and economy records, events and plans.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::RESEARCH, "RESEARCH")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::DIPLOMACY, "DIPLOMACY")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::WEATHER, "WEATHER")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ECONOMY, "ECONOMY")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ARRAY<qv7::ref<qv7::ARRAY<std::int32_t>>>, "ARRAY[ARRAY[INTEGER]]")

// Campaign, options, saved game and recorded moves.

// Prototype lists and default tables.

// Network messages.

// Lets the store force this file into every program that stores or retrieves.
CEREAL_REGISTER_DYNAMIC_INIT(qv7_stored_types)
