// Registrations of the campaign, the options, the saved game, the recorded
// moves and the play clock, and of the containers they hold. Registrations
// are slow to compile, so they are spread over several files that build in
// parallel; the store forces each of them into every program.

#include "common/core/time.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/serial/archive.hpp"

// Campaign, options, saved game and recorded moves.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::CAMPAIGN, "CAMPAIGN")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::OPTIONS, "OPTIONS")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::SAVED_GAME, "SAVED_GAME")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::REPLAY_STRUCT, "REPLAY_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::TIME, "TIME")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::REPLAY_STRUCT>>, "GAME_LIST[REPLAY_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<std::string>, "GAME_LIST[STRING]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<std::int32_t>, "GAME_LIST[INTEGER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::TERRAIN_STRUCT>>, "GAME_LIST[TERRAIN_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::GAME_LIST<qv7::ref<qv7::WEATHER>>, "GAME_LIST[WEATHER]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::TILE>>, "MAP[TILE]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::TERRAIN>>, "MAP[TERRAIN]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::RESOURCE>>, "MAP[RESOURCE]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::UNIT>>, "MAP[UNIT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::PLAN_EVENT>>, "MAP[PLAN_EVENT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MAP<qv7::ref<qv7::GAME_LIST<qv7::ref<qv7::MAP_POSITION>>>>,
                               "MAP[GAME_LIST[MAP_POSITION]]")

CEREAL_REGISTER_DYNAMIC_INIT(qv7_saved_game_types)
