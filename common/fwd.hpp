#pragma once
// Forward declarations of the model and rules classes, so that headers can
// name them through ref<T> without including their definitions.

#include "common/core/any.hpp"

namespace qv7 {
template <class T> class ARRAY;
template <class T> class MAP;
template <class T> class LINKED_LIST;
template <class T> class GAME_LIST;
template <class T> class SORTED_TWO_WAY_LIST;
class DATE;
class FAILURE;

// Map coordinates, map objects, units, countries, rule tables and tallies.
class MAP_POSITION;
class GAME_OBJECT;
class TILE;
class TERRAIN;
class RESOURCE;
class UNIT;
class COUNTRY;
class TERRAIN_STRUCT;

// Research, diplomacy, weather and economy records.
class RESEARCH;
class DIPLOMACY;
class WEATHER;
class ECONOMY;

// Campaign events, their condition records and the opponent's plans.
class GAME_EVENT;
class ACTIVATION_1_EVENT;
class ACTIVATION_2_EVENT;
class ACTIVATION_3_EVENT;
class ANNEXATION_EVENT;
class CONVOY_EVENT;
class DIPLOMACY_EVENT;
class FREE_UNIT_EVENT;
class NAVAL_LOOP_EVENT;
class PARTISAN_EVENT;
class POPUP_EVENT;
class PURCHASE_EVENT;
class RESEARCH_EVENT;
class RESOURCE_EVENT;
class SUPPLY_EVENT;
class SURRENDER_EVENT;
class TERRITORY_EVENT;
class UNIT_EVENT;
class VICTORY_EVENT;
class WAR_ENTRY_EVENT;
class PLAN_EVENT;
class ACTIVATION_EVENT_STRUCT;
class ACTIVATION_1_CONDITION_EVENT_STRUCT;
class ACTIVATION_2_CONDITION_EVENT_STRUCT;
class VARIABLE_CONDITION_EVENT_STRUCT;
class SUPPLY_EVENT_STRUCT;
class TACTICAL_CONDITION_EVENT_STRUCT;
class NAVAL_LOOP;
class NAVAL_LOOP_STRUCT;

// Campaign, options, saved game and recorded moves.
class CAMPAIGN;
class OPTIONS;
class SAVED_GAME;
class REPLAY_STRUCT;
class TIME;
}  // namespace qv7
