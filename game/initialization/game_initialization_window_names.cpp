// The localized names of the game's enumerations, indexed by their ids.
#include "game/initialization/game_initialization_window.hpp"

namespace qv7::game {

// Builds a new array on every call and looks each text up anew, so the names follow the
// localization loaded at that moment. Callers that need many names should keep the array.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::names_of(std::int32_t lower,
                                                             const std::vector<const char*>& keys) {
  auto names = std::make_shared<ARRAY<std::string>>();
  // The upper bound is inclusive: 12 keys from 1 give 1 to 12, and 3 keys from 0 give 0 to 2.
  names->make(lower, lower + static_cast<std::int32_t>(keys.size()) - 1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A key's position in the list decides its id, so the lists below may not be reordered, and a
    // key put in the middle shifts every name after it.
    names->put(localized_text(keys[i]), lower + static_cast<std::int32_t>(i));
  }
  return names;
}

// Ids 0 to 45. The sea is 0, the major powers 1 to 6 and neutral 7; from 8 on the countries follow
// in alphabetical order of their keys, so Albania is 8 and Yugoslavia 45.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::country_names() {
  return names_of(0, {"#SEA=", "#UK=", "#FRANCE=", "#USA=", "#USSR=", "#GERMANY=", "#ITALY=", "#NEUTRAL=",
                      "#ALBANIA=", "#ALGERIA=", "#AUSTRIA=", "#BALTIC_STATES=", "#BENELUX=", "#BULGARIA=",
                      "#CANADA=", "#CZECHOSLOVAKIA=", "#DENMARK=", "#EGYPT=", "#ESTONIA=", "#FINLAND=",
                      "#GREECE=", "#HUNGARY=", "#ICELAND=", "#IRAN=", "#IRAQ=", "#IRELAND=", "#JORDAN=",
                      "#LIBYA=", "#LITHUANIA=", "#LUXEMBOURG=", "#MOROCCO=", "#NETHERLANDS=", "#NORWAY=",
                      "#POLAND=", "#PORTUGAL=", "#REPUBLICAN_SPAIN=", "#ROMANIA=", "#SAUDI_ARABIA=", "#SPAIN=",
                      "#SWEDEN=", "#SWITZERLAND=", "#SYRIA=", "#TUNISIA=", "#TURKEY=", "#VICHY_FRANCE=",
                      "#YUGOSLAVIA="});
}

// Ids 0 to 4. River is 0, so 0 is a real terrain here and cannot mean "none".
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::terrain_names() {
  return names_of(0, {"#RIVER=", "#FOREST=", "#MOUNTAIN=", "#MARSH=", "#DEPRESSION="});
}

// Ids 0 to 6, from port to fortress; a city is 3 and a capital 4.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::resource_names() {
  return names_of(0, {"#PORT=", "#OIL=", "#MINE=", "#CITY=", "#CAPITAL=", "#FORTIFICATION=", "#FORTRESS="});
}

// Ids 0 to 15. The two transports come last, as 14 and 15. The key for rockets (id 5) is also used
// in research_names, so one localized text serves both.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::unit_names() {
  return names_of(0, {"#HQ=", "#CORPS=", "#ARMY=", "#ENGINEERS=", "#PARATROOPS=", "#ROCKETS=", "#TANK_GROUP=",
                      "#AIR_FLEET=", "#BOMBERS=", "#BATTLESHIP=", "#CRUISER=", "#CARRIER=", "#SUB=", "#PARTISANS=",
                      "#TRANSPORT=", "#AMPHIBIOUS_TRANSPORT="});
}

// Starts at 1, so index 0 lies outside the array. Land is 1, water 2, and both together 3.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::movement_type_names() {
  return names_of(1, {"#LAND=", "#WATER=", "#LAND_+_WATER="});
}

// Ids 0 to 7; the carrier has its own entry, 5, apart from the other naval targets at 4.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::target_type_names() {
  return names_of(0, {"#SOFT=", "#TANK=", "#AIR=", "#BOMBER=", "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=",
                      "#STRATEGIC="});
}

// Neutral is 0, Axis 1 and Allied 2.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::political_alignment_names() {
  return names_of(0, {"#PA_NEUTRAL=", "#PA_AXIS=", "#PA_ALLIED="});
}

// Clear is 0, mud 1 and snow 2. sea_condition_names uses the same ids for other texts, so pick the
// array by whether the tile is land or sea.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::ground_condition_names() {
  return names_of(0, {"#CLEAR=", "#MUD=", "#SNOW="});
}

ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::sea_condition_names() {
  return names_of(0, {"#CALM=", "#STORMS=", "#ICE="});
}

ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::weather_zone_names() {
  return names_of(0, {"#TEMPERATE=", "#FROZEN=", "#DESERT="});
}

// Ids 0 to 16. Rockets are 7 here but 5 among the units, so ids of the two arrays must not be
// mixed.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::research_names() {
  return names_of(0, {"#INFANTRY_WEAPONS=", "#HEAVY_TANKS=", "#JETS=", "#HEAVY_BOMBERS=", "#GUN_LAYING_RADAR=",
                      "#LONG_RANGE_AIRCRAFT=", "#ADVANCED_SUBS=", "#ROCKETS=", "#ANTI_TANK_WEAPONS=",
                      "#MOTORIZATION=", "#ANTI_SUBMARINE_WARFARE=", "#ANTI_AIRCRAFT_RADAR=",
                      "#AMPHIBIOUS_WARFARE=", "#INTELLIGENCE=", "#INFRASTRUCTURE=", "#PRODUCTION_TECHNOLOGY=",
                      "#INDUSTRIAL_TECHNOLOGY="});
}

// Starts at 1, so a calendar month number indexes it directly: 1 is January and 12 December.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::month_names() {
  return names_of(1, {"#JANUARY=", "#FEBRUARY=", "#MARCH=", "#APRIL=", "#MAY=", "#JUNE=", "#JULY=", "#AUGUST=",
                      "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="});
}

// Entry 0 means the whole year; the single seasons run from spring at 1 to winter at 4.
ref<ARRAY<std::string>> GAME_INITIALIZATION_WINDOW::season_names() {
  return names_of(0, {"#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER="});
}

}  // namespace qv7::game
