// A saved game of a shipped campaign whose rule tables are short, or whose
// kinds, modes or ids lie outside the tables the rules index, is refused
// from a file and from a network peer with the fault in plain words. Each
// of these once passed the checks and ended the program at the next end of
// turn with a failed index; so did a scripted event whose fields lie
// outside what its step looks up, a unit held off the map that the game
// places as it is, and a country, tile or unit naming a country its reader
// cannot look up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/e.hpp"
#include "common/model/economy.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/research_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/terrain.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/game/refused_game.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

ref<SAVED_GAME> training_game() {
  auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  EXPECT_TRUE(campaign);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  return saved_game_of(campaign, options);
}

// The first object of the layer, row by row, that the test accepts.
template <class T>
ref<T> first_of(const MAP<ref<T>>& layer, const std::function<bool(const T&)>& wanted = {}) {
  for (std::int32_t y = 0; y < layer.height(); ++y)
    for (std::int32_t x = 0; x < layer.width(); ++x)
      if (const ref<T>& item = layer.item_at(x, y); item && (!wanted || wanted(*item))) return item;
  ADD_FAILURE() << "no such object on the layer";
  return std::make_shared<T>();
}

ref<GAME_LIST<ref<ANY>>> no_values() { return std::make_shared<GAME_LIST<ref<ANY>>>(); }

template <class EVENT>
EVENT& first_event(const ref<GAME_LIST<ref<EVENT>>>& list) {
  if (list->is_empty()) {
    ADD_FAILURE() << "the campaign holds no such event";
    throw FAILURE("no such event");
  }
  return *list->first();
}

// A sound planning event of Germany's, added to the campaign's live list.
PLAN_EVENT& added_plan(CAMPAIGN& c) {
  c.plan_event_list()->extend(plan(PLAN_ID_CONSTANTS::offensive_plan, 2, {{1, 1}}));
  return *c.plan_event_list()->last();
}

// A sound research event of Germany's, added to the campaign's live list:
// every field of the 17 research fields with its chance and its count.
RESEARCH_EVENT& added_research(CAMPAIGN& c) {
  auto fields = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, 16);
  for (std::int32_t i = 0; i <= 16; ++i) fields->put(std::make_shared<ARRAY<std::int32_t>>(0, 1), i);
  auto e = std::make_shared<RESEARCH_EVENT>();
  e->make(no_values(), "r", "", 100, true, 2, 2, 0, fields, day(1939, 9, 1),
          std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(),
          std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>(),
          std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>());
  c.research_event_list()->extend(e);
  return *e;
}

// A twin of the country's first land unit on the map.
ref<UNIT> twin_of_unit_of(const CAMPAIGN& c, std::int32_t country_id) {
  return deep_twin(first_of<UNIT>(*c.unit_map(), [&](const UNIT& u) {
    return u.country_id() == country_id && u.type_id() == UNIT::land_type_id;
  }));
}

ref<MAP_POSITION> first_sea_position(const CAMPAIGN& c) {
  for (std::int32_t y = 0; y < c.tile_map()->height(); ++y)
    for (std::int32_t x = 0; x < c.tile_map()->width(); ++x)
      if (c.tile_map()->item_at(x, y)->type_id() == TILE::water_type_id) return new_map_position(x, y);
  ADD_FAILURE() << "no sea";
  return new_map_position(0, 0);
}

TEST(RuleTables, ShortTablesAndKindsOutOfRangeAreRefusedFromAFileAndFromAPeer) {
  ASSERT_EQ(game::saved_game_fault(*training_game()), "");
  const std::vector<std::pair<const char*, std::function<void(CAMPAIGN&)>>> cases{
      {"the movement-cost table has 5 entries, 7 expected", [](CAMPAIGN& c) { shorten(*c.movement_cost_list(), 5); }},
      {"the terrain-defence table has 9 entries, 13 expected",
       [](CAMPAIGN& c) { shorten(*c.terrain_defence_list(), 9); }},
      {"the resource-production table has 3 entries, 7 expected",
       [](CAMPAIGN& c) { shorten(*c.resource_mpp_list(), 3); }},
      {"the terrain-defence table has an empty entry", [](CAMPAIGN& c) { c.terrain_defence_list()->put_i_th(nullptr, 8); }},
      {"is -1, 0 to 6 expected", [](CAMPAIGN& c) { first_of(*c.resource_map())->set_id(-1); }},
      {"is 7, 0 to 6 expected", [](CAMPAIGN& c) { first_of(*c.resource_map())->set_id(7); }},
      {"the kind of the terrain at (1, 1) is 5, 0 to 4 expected",
       [](CAMPAIGN& c) {
         auto forest = std::make_shared<TERRAIN>();
         forest->set_id(5);
         forest->set_index(1);
         c.terrain_map()->put_at(forest, 1, 1);
       }},
      {"the domain of the tile", [](CAMPAIGN& c) {
         first_of<TILE>(*c.tile_map(), [](const TILE& t) { return t.type_id() == TILE::land_type_id; })->set_type_id(0);
       }},
      {"the climate of weather zone 1 is 3", [](CAMPAIGN& c) { c.weather_zone_list()->first()->set_zone(3); }},
      {"is not stored as a unit of type 12", [](CAMPAIGN& c) { first_of<UNIT>(*c.unit_map(), [](const UNIT& u) {
                                                                 return u.id() == UNIT::corps_id;
                                                               })->set_id(UNIT::sub_id); }},
      {"the mode of the unit",
       [](CAMPAIGN& c) {
         auto hq = std::dynamic_pointer_cast<HQ>(
             first_of<UNIT>(*c.unit_map(), [](const UNIT& u) { return u.id() == UNIT::hq_id; }));
         ASSERT_TRUE(hq);
         hq->set_mode(3);
       }},
      {"the side of country 9 is 3", [](CAMPAIGN& c) { c.country_array()->item(9)->set_alignment(3); }},
      {"the occupier of country 2 is 46", [](CAMPAIGN& c) { c.country_array()->item(2)->set_occupier_id(46); }},
      {"the country of a war entry event is 99",
       [](CAMPAIGN& c) {
         ASSERT_FALSE(c.war_entry_event_list()->is_empty());
         c.war_entry_event_list()->first()->set_country_id(99);
       }},
      {"the finishes of a naval loop name a place off the map",
       [](CAMPAIGN& c) {
         using POSITIONS = GAME_LIST<ref<MAP_POSITION>>;
         auto finishes = std::make_shared<POSITIONS>();
         finishes->extend(new_map_position(0, c.tile_map()->height()));
         auto loop = std::make_shared<NAVAL_LOOP>();
         loop->make(std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>(), std::make_shared<POSITIONS>(), finishes, 2,
                    1);
         c.naval_loop_list()->extend(loop);
       }},
      {"the capitals of country 1 name a place off the map",
       [](CAMPAIGN& c) { c.country_array()->item(1)->capitals_list()->put_front(new_map_position(-1, 0)); }},
      // Scripted events: each field a step looks up, in the shipped
      // campaign's own events or in one added to its list.
      {"the side of a war entry event is 0, 1 to 2 expected",
       [](CAMPAIGN& c) { first_event(c.war_entry_event_list()).set_alignment(0); }},
      {"the variable conditions of a war entry event hold an entry of another kind",
       [](CAMPAIGN& c) { first_event(c.war_entry_event_list()).list()->extend(new_map_position(1, 1)); }},
      {"the position of a victory event is off the map",
       [](CAMPAIGN& c) { first_event(c.victory_event_list()).list()->extend(new_map_position(0, -1)); }},
      {"the kind of a plan event is 15, 0 to 14 expected",
       [](CAMPAIGN& c) { added_plan(c).set_id(15); }},
      {"the goals of a plan event are empty",
       [](CAMPAIGN& c) {
         added_plan(c).set_goal_position_list(std::make_shared<GAME_LIST<ref<MAP_POSITION>>>());
       }},
      {"the kind of a tactical condition of a plan event is 4, 0 to 3 expected",
       [](CAMPAIGN& c) {
         auto condition = std::make_shared<TACTICAL_CONDITION_EVENT_STRUCT>();
         condition->make(new_map_position(1, 1), 4);
         added_plan(c).tactical_condition_list()->extend(condition);
       }},
      {"the friendly positions of a plan event are missing",
       [](CAMPAIGN& c) { added_plan(c).set_friendly_position_list(nullptr); }},
      // The plans of the per-kind lists, which a game against the computer
      // merges into its plans at the start.
      {"the goals of an offensive plan event name a place off the map",
       [](CAMPAIGN& c) {
         c.master_offensive_event_list()->extend(
             plan(PLAN_ID_CONSTANTS::offensive_plan, 2, {{1, c.tile_map()->height()}}));
       }},
      {"the minor transport plan events are missing",
       [](CAMPAIGN& c) { c.set_master_transport_minor_event_list(nullptr); }},
      {"the country of a variable condition of a research event is 0, 1 to 45 expected",
       [](CAMPAIGN& c) {
         auto condition = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
         condition->make(0, 1, 100, false);
         added_research(c).list()->extend(condition);
       }},
      {"the destination of a unit event is off the map",
       [](CAMPAIGN& c) {
         auto e = std::make_shared<UNIT_EVENT>();
         e->make(no_values(), "u", "", 100, true, 0, 0, 1, false, nullptr, new_map_position(c.tile_map()->width(), 0),
                 std::make_shared<GAME_LIST<ref<UNIT>>>());
         c.unit_event_list()->extend(e);
       }},
      {"the type of a unit of a unit event is 20, 0 to 13 expected",
       [](CAMPAIGN& c) {
         auto unit = std::make_shared<UNIT>();
         unit->make(0, 20, 1, 1, 0, 1);
         auto units = std::make_shared<GAME_LIST<ref<UNIT>>>();
         units->extend(unit);
         auto e = std::make_shared<UNIT_EVENT>();
         e->make(no_values(), "u", "", 100, true, 0, 0, 1, false, nullptr, new_map_position(1, 1), units);
         c.unit_event_list()->extend(e);
       }},
      {"the destinations of a supply event hold an entry of another kind",
       [](CAMPAIGN& c) {
         auto e = std::make_shared<SUPPLY_EVENT>();
         auto listed = no_values();
         listed->extend(new_map_position(1, 1));
         e->make(listed, "s", "", 100, true, 0, 0, 1, 0, nullptr, nullptr, 0);
         c.supply_event_list()->extend(e);
       }},
      {"the receiving country of a territory event is 46",
       [](CAMPAIGN& c) {
         auto e = std::make_shared<TERRITORY_EVENT>();
         e->make(no_values(), "t", "", 100, true, 0, 0, 20, 46, nullptr);
         c.territory_event_list()->extend(e);
       }},
      // A receiver that becomes the occupier or the controller of units is
      // a major: a counter's colour is its controller.
      {"the receiving country of a free unit event is 20, 1 to 6 expected",
       [](CAMPAIGN& c) {
         auto e = std::make_shared<FREE_UNIT_EVENT>();
         e->make(no_values(), "f", "", 100, true, 0, 0, 2, 20, 50, 50);
         c.free_unit_event_list()->extend(e);
       }},
      {"the receiving country of an annexation event is 7, 1 to 6 expected",
       [](CAMPAIGN& c) {
         auto e = std::make_shared<ANNEXATION_EVENT>();
         e->make(no_values(), "a", "", 100, true, 0, 0, 20, 7, nullptr);
         c.annexation_event_list()->extend(e);
       }},
      // A season's share multiplies a convoy's load.
      {"the share of a season of a convoy event is 1000, 0 to 100 expected",
       [](CAMPAIGN& c) {
         auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
         seasons->fill(100);
         seasons->put(1000, 3);
         auto e = std::make_shared<CONVOY_EVENT>();
         e->make(no_values(), "c", "", 0, 0, true, 2, 0, 5, 6, new_map_position(1, 1), new_map_position(2, 1), 50, 50,
                 seasons);
         c.convoy_event_list()->extend(e);
       }},
      // A raid on a convoy divides by the normalization period.
      {"the normalization period is 0, 1 to 365 expected",
       [](CAMPAIGN& c) { c.economy()->set_normalization_period(0); }},
      {"the turn length is -7, 1 to 365 expected", [](CAMPAIGN& c) { c.economy()->set_turn_length(-7); }},
      // Levels pick a picture of six and a marker of five.
      {"the highest research level 6 of country 3 is 6, 0 to 5 expected",
       [](CAMPAIGN& c) { c.country_array()->item(3)->research()->max_level_array()->put(6, 6); }},
      {"the second auxiliary level of the unit",
       [](CAMPAIGN& c) { first_of(*c.unit_map())->set_auxilary_level_2(-1); }},
      {"the political direction of an activation event is 3, 0 to 2 expected",
       [](CAMPAIGN& c) {
         auto activation = std::make_shared<ACTIVATION_EVENT_STRUCT>();
         activation->make(10, 20, 3);
         auto e = std::make_shared<ACTIVATION_3_EVENT>();
         e->make(no_values(), "a", "", 100, true, 0, 0, 20, nullptr, activation);
         c.activation_3_event_list()->extend(e);
       }},
      // The end of turn compares the date with the last one.
      {"no valid end date", [](CAMPAIGN& c) { c.set_end_date(nullptr); }},
      // Units held off the map are placed as they are: a queued unit of no
      // country ended the computer's purchases, an initial unit off the map
      // the game start.
      {"unit country -1: a unit in production for country 5",
       [](CAMPAIGN& c) {
         auto order = std::make_shared<PRODUCTION_STRUCT>();
         order->make(twin_of_unit_of(c, 5), day(1939, 9, 1));
         order->unit()->set_country_id(-1);
         c.country_array()->item(5)->production_list()->extend(order);
       }},
      {"a unit on a naval loop is not a ship",
       [](CAMPAIGN& c) {
         using POSITIONS = GAME_LIST<ref<MAP_POSITION>>;
         auto ship = std::make_shared<NAVAL_LOOP_STRUCT>();
         ship->make(twin_of_unit_of(c, 5), nullptr, nullptr, 0);
         auto ships = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
         ships->extend(ship);
         auto loop = std::make_shared<NAVAL_LOOP>();
         loop->make(ships, std::make_shared<POSITIONS>(), std::make_shared<POSITIONS>(), 2, 1);
         c.naval_loop_list()->extend(loop);
       }},
      {"an initial unit of country 12 stands off the map",
       [](CAMPAIGN& c) { c.country_array()->item(12)->initial_units_list()->first()->set_x(c.tile_map()->width()); }},
      {"the strength of a unit of a unit event is 16, 0 to 15 expected",
       [](CAMPAIGN& c) {
         auto unit = std::make_shared<UNIT>();
         unit->make(TILE::land_type_id, UNIT::corps_id, 5, 5, 0, 1);
         unit->set_strength(16);
         auto units = std::make_shared<GAME_LIST<ref<UNIT>>>();
         units->extend(unit);
         auto e = std::make_shared<UNIT_EVENT>();
         e->make(no_values(), "u", "", 100, true, 0, 0, 5, false, nullptr, new_map_position(1, 1), units);
         c.unit_event_list()->extend(e);
       }},
      // References the readers look up: a major's counter is drawn in its
      // controller's column, a side's tiles go to its parent, a surrendered
      // country's convoys to its occupier, and a capital's controller is a
      // country.
      {"unit controller 25: unit", [](CAMPAIGN& c) { first_of<UNIT>(*c.unit_map(), [](const UNIT& u) {
                                                   return u.country_id() == 5;
                                                 })->set_control_id(25); }},
      {"parent 0: country 5", [](CAMPAIGN& c) { c.country_array()->item(5)->set_parent_id(0); }},
      {"parent 25: country 5", [](CAMPAIGN& c) { c.country_array()->item(5)->set_parent_id(25); }},
      {"parent 0: country 12", [](CAMPAIGN& c) { c.country_array()->item(12)->set_parent_id(0); }},
      {"Allied patron 0: country 12", [](CAMPAIGN& c) { c.country_array()->item(12)->set_allied_parent_id(0); }},
      {"occupier 0: country 12", [](CAMPAIGN& c) { c.country_array()->item(12)->set_surrendered(true); }},
      // Land that an event gives a country without patrons would come
      // under controller 0 once the country is on a side.
      {"Allied patron 0: country 30",
       [](CAMPAIGN& c) {
         c.country_array()->item(30)->set_allied_parent_id(0);
         auto listed = no_values();
         listed->extend(new_map_position(1, 1));
         auto e = std::make_shared<TERRITORY_EVENT>();
         e->make(listed, "t", "", 100, true, 0, 0, 5, 30, nullptr);
         c.territory_event_list()->extend(e);
       }},
      {"the capitals of country 1 name a place at sea",
       [](CAMPAIGN& c) { c.country_array()->item(1)->capitals_list()->put_front(first_sea_position(c)); }},
      {"was taken by country 5",
       [](CAMPAIGN& c) {
         const ref<MAP_POSITION> sea = first_sea_position(c);
         c.control_map()->put_at(5, sea->x(), sea->y());
       }},
      {"lies at sea",
       [](CAMPAIGN& c) {
         const ref<MAP_POSITION> sea = first_sea_position(c);
         c.resource_map()->put_at(deep_twin(first_of(*c.resource_map())), sea->x(), sea->y());
       }},
      // Steps that cost less than nothing let the path search take a
      // position again, each time cheaper, without end.
      {"the movement cost of forest is -2, -1 to 8 expected",
       [](CAMPAIGN& c) { c.movement_cost_list()->put_i_th(-2, 1); }},
      {"the cost of an enemy river crossing is -1, 0 to 8 expected",
       [](CAMPAIGN& c) { c.movement_cost_list()->put_i_th(-1, 5); }},
      {"the cost of passing an enemy zone of control is 9, 0 to 8 expected",
       [](CAMPAIGN& c) { c.movement_cost_list()->put_i_th(9, 6); }},
      {"the movement cost of the tile at (0, 0) is -1, 0 to 1 expected",
       [](CAMPAIGN& c) { c.tile_map()->item_at(0, 0)->set_movement_cost(-1); }},
      {"the movement cost of the terrain at (1, 1) is -3, -1 to 8 expected",
       [](CAMPAIGN& c) {
         auto mountains = std::make_shared<TERRAIN>();
         mountains->set_id(2);
         mountains->set_index(1);
         mountains->set_movement_cost(-3);
         c.terrain_map()->put_at(mountains, 1, 1);
       }},
      // Products of these ran past the integer range.
      {"the production value of resource kind 2 is 6, 0 to 5 expected",
       [](CAMPAIGN& c) { c.resource_mpp_list()->put_i_th(E::encode_integer(6), 3); }},
      {"the strength of the resource at", [](CAMPAIGN& c) { first_of(*c.resource_map())->set_strength(11); }},
      {"the industrial modifier of country 1 is 1001, 0 to 1000 expected",
       [](CAMPAIGN& c) { c.country_array()->item(1)->set_industrial_modifier(1001); }},
      {"the industrial research increment of country 2 is 4, 5 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(2)->research()->set_it_increment_percentage(4); }},
      {"the build penalty of country 3 is 101, 0 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(3)->set_build_penalty(101); }},
      {"the fortification delay of country 5 is -1, 0 to 365 expected",
       [](CAMPAIGN& c) { c.country_array()->item(5)->set_fortification_delay(-1); }},
      {"the share carried of a convoy event is 101, 0 to 100 expected",
       [](CAMPAIGN& c) {
         auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
         seasons->fill(100);
         auto e = std::make_shared<CONVOY_EVENT>();
         e->make(no_values(), "c", "", 0, 0, true, 2, 0, 5, 6, new_map_position(1, 1), new_map_position(2, 1), 101,
                 100, seasons);
         c.convoy_event_list()->extend(e);
       }},
  };
  for (const auto& [fault, spoil] : cases) {
    SCOPED_TRACE(fault);
    const ref<SAVED_GAME> game = training_game();
    spoil(*game->campaign());
    expect_refused_on_load_and_from_a_peer(game, fault);
  }
}

}  // namespace
}  // namespace qv7::test
