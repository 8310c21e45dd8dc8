/*
 * Turns a table kind into a new array of localized texts. One internal function holds the lists of
 * localization keys as static data and picks a list by kind; the public function then gets the
 * text for each key and stores it at an index counted from the list's own lower bound. A key's
 * place in its list is therefore the number by which a caller finds the name. The key lists are
 * shared and constant, while each call hands out an array of its own.
 */
#include "editor/dialogs/base/name_tables.hpp"

#include <memory>
#include <vector>

#include "common/data/localization_text.hpp"

namespace qv7::editor {

namespace {

// keys[i] belongs to index lower + i. The upper bound is not stored, since it follows from the
// number of keys.
struct TABLE {
  std::int32_t lower;
  std::vector<const char*> keys;
};

// The tables are function statics: the first call builds them all, whatever kind it asks for, and
// later calls reuse them, so the returned reference stays valid after the call. Order matters more
// than spelling here: a key inserted before "#UK=" would move that name from index 1 to 2 and
// shift the ones behind it too.
const TABLE& name_table_of(NAME_TABLE kind) {
  static const TABLE countries{0, {"#SEA=",          "#UK=",           "#FRANCE=",   "#USA=",
                                   "#USSR=",         "#GERMANY=",      "#ITALY=",    "#NEUTRAL=",
                                   "#ALBANIA=",      "#ALGERIA=",      "#AUSTRIA=",  "#BALTIC_STATES=",
                                   "#BENELUX=",      "#BULGARIA=",     "#CANADA=",   "#CZECHOSLOVAKIA=",
                                   "#DENMARK=",      "#EGYPT=",        "#ESTONIA=",  "#FINLAND=",
                                   "#GREECE=",       "#HUNGARY=",      "#ICELAND=",  "#IRAN=",
                                   "#IRAQ=",         "#IRELAND=",      "#JORDAN=",   "#LIBYA=",
                                   "#LITHUANIA=",    "#LUXEMBOURG=",   "#MOROCCO=",  "#NETHERLANDS=",
                                   "#NORWAY=",       "#POLAND=",       "#PORTUGAL=", "#REPUBLICAN_SPAIN=",
                                   "#ROMANIA=",      "#SAUDI_ARABIA=", "#SPAIN=",    "#SWEDEN=",
                                   "#SWITZERLAND=",  "#SYRIA=",        "#TUNISIA=",  "#TURKEY=",
                                   "#VICHY_FRANCE=", "#YUGOSLAVIA="}};
  static const TABLE units{0,
                           {"#HQ=", "#CORPS=", "#ARMY=", "#ENGINEERS=", "#PARATROOPS=", "#ROCKETS=", "#TANK_GROUP=",
                            "#AIR_FLEET=", "#BOMBERS=", "#BATTLESHIP=", "#CRUISER=", "#CARRIER=", "#SUB=",
                            "#PARTISANS=", "#TRANSPORT=", "#AMPHIBIOUS_TRANSPORT="}};
  static const TABLE alignments{0, {"#PA_NEUTRAL=", "#PA_AXIS=", "#PA_ALLIED="}};
  static const TABLE ai_scripts{
      0,
      {"#SCRIPT_GARRISON=", "#SCRIPT_FORTIFICATION=", "#SCRIPT_OFFENSIVE=", "#SCRIPT_AMPHIBIOUS=", "#SCRIPT_TRANSPORT=",
       "#SCRIPT_AMPHIBIOUS_MINOR=", "#SCRIPT_TRANSPORT_MINOR=", "#SCRIPT_FLEET=", "#SCRIPT_PURCHASE=",
       "#SCRIPT_DIPLOMACY=", "#SCRIPT_RESEARCH="}};
  // The one list that does not start at 0: "#JANUARY=" lies at 1 and "#DECEMBER=" at 1 + 11 = 12,
  // so a month number is used as the index without subtracting one.
  static const TABLE months{1,
                            {"#JANUARY=", "#FEBRUARY=", "#MARCH=", "#APRIL=", "#MAY=", "#JUNE=", "#JULY=", "#AUGUST=",
                             "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="}};
  static const TABLE terrains{0, {"#RIVER=", "#FOREST=", "#MOUNTAIN=", "#MARSH=", "#DEPRESSION="}};
  static const TABLE resources{0,
                               {"#PORT=", "#OIL=", "#MINE=", "#CITY=", "#CAPITAL=", "#FORTIFICATION=", "#FORTRESS="}};
  // "#ROCKETS=" stands here at index 7 and in the units at index 5; both names come from the same
  // localization entry and change together.
  static const TABLE research{
      0,
      {"#INFANTRY_WEAPONS=", "#HEAVY_TANKS=", "#JETS=", "#HEAVY_BOMBERS=", "#GUN_LAYING_RADAR=",
       "#LONG_RANGE_AIRCRAFT=", "#ADVANCED_SUBS=", "#ROCKETS=", "#ANTI_TANK_WEAPONS=", "#MOTORIZATION=",
       "#ANTI_SUBMARINE_WARFARE=", "#ANTI_AIRCRAFT_RADAR=", "#AMPHIBIOUS_WARFARE=", "#INTELLIGENCE=",
       "#INFRASTRUCTURE=", "#PRODUCTION_TECHNOLOGY=", "#INDUSTRIAL_TECHNOLOGY="}};
  static const TABLE weather_zones{0, {"#TEMPERATE=", "#FROZEN=", "#DESERT="}};
  // Not in calendar order: the four plain seasons take 1 to 4, and the early and late ones follow
  // from 5 on.
  static const TABLE seasons{0,
                             {"#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER=", "#LATE_SPRING=",
                              "#EARLY_FALL=", "#LATE_FALL=", "#LATE_WINTER="}};
  static const TABLE build_flags{0, {"#BUILD_NONE=", "#BUILD_HOME="}};
  static const TABLE scorched_earth_flags{
      0, {"#SCORCHED_NONE=", "#SCORCHED_ON_INVASION=", "#SCORCHED_ON_LIBERATION=", "#SCORCHED_FULL="}};
  static const TABLE event_scripts{
      0,
      {"#SCRIPT_CONVOY=", "#SCRIPT_RESOURCE=", "#SCRIPT_SUPPLY=", "#SCRIPT_UNIT=", "#SCRIPT_FREE_UNIT=",
       "#SCRIPT_PARTISAN=", "#SCRIPT_TERRITORY=", "#SCRIPT_ANNEXATION=", "#SCRIPT_SURRENDER=", "#SCRIPT_WAR_ENTRY=",
       "#SCRIPT_ACTIVATION_#1=", "#SCRIPT_ACTIVATION_#2=", "#SCRIPT_ACTIVATION_#3=", "#SCRIPT_NAVAL_LOOP=",
       "#SCRIPT_VICTORY=", "#SCRIPT_POPUP="}};
  // There is no default label, so a compiler that checks switches over enumerations can point out
  // a new enumerator without a case.
  switch (kind) {
    case NAME_TABLE::countries:
      return countries;
    case NAME_TABLE::units:
      return units;
    case NAME_TABLE::political_alignments:
      return alignments;
    case NAME_TABLE::ai_scripts:
      return ai_scripts;
    case NAME_TABLE::months:
      return months;
    case NAME_TABLE::terrains:
      return terrains;
    case NAME_TABLE::resources:
      return resources;
    case NAME_TABLE::research:
      return research;
    case NAME_TABLE::weather_zones:
      return weather_zones;
    case NAME_TABLE::seasons:
      return seasons;
    case NAME_TABLE::build_flags:
      return build_flags;
    case NAME_TABLE::scorched_earth_flags:
      return scorched_earth_flags;
    case NAME_TABLE::event_scripts:
      return event_scripts;
  }
  // Reached only by a value that matches none of the cases, such as a number cast to the
  // enumeration.
  return countries;
}

}  // namespace

ref<ARRAY<std::string>> name_table(const LOCALIZATION_TEXT& texts, NAME_TABLE kind) {
  const TABLE& t = name_table_of(kind);
  // Both bounds are inclusive: the months give 1 and 1 + 12 - 1 = 12, the build flags 0 and 0 + 2
  // - 1 = 1.
  auto names = std::make_shared<ARRAY<std::string>>(t.lower, t.lower + static_cast<std::int32_t>(t.keys.size()) - 1);
  for (std::size_t i = 0; i < t.keys.size(); ++i) {
    // The text comes first and the index second; for the months i = 0 lands at index 1.
    names->put(texts.localized_text(t.keys[i]), t.lower + static_cast<std::int32_t>(i));
  }
  return names;
}

}  // namespace qv7::editor
