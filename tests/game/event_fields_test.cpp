// A scripted event with one field out of range, or a value it reads (a
// research level), ended the end of turn when it fired: its step fails on
// the lookup. The loaded-game check now names that field, so such a game is
// refused before it plays; the same event with the field in range passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "game/turn/rule_table_checks.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using EventFields = TURN_STEPS;

// Germany's convoy from its port at (3, 1) to Italy's at (4, 1), in force
// in every season.
ref<CONVOY_EVENT> convoy() {
  auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
  seasons->fill(100);
  auto e = std::make_shared<CONVOY_EVENT>();
  e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "c", "", 0, 0, true, 2, 0, 5, 6, at(3, 1), at(4, 1), 50, 50,
          seasons);
  return e;
}

// Germany's corps arriving at (2, 2) on a strong city once the date is in.
ref<UNIT_EVENT> arrival() {
  auto condition = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  condition->make(at(0, 0), 1, 1, 1, 1, 1, 0);
  auto conditions = std::make_shared<GAME_LIST<ref<ANY>>>();
  conditions->extend(condition);
  auto corps = std::make_shared<UNIT>();
  corps->set_id(UNIT::corps_id);
  auto units = std::make_shared<GAME_LIST<ref<UNIT>>>();
  units->extend(corps);
  auto e = std::make_shared<UNIT_EVENT>();
  e->make(conditions, "u", "", 100, true, 0, 0, 5, false, day(1939, 9, 1), at(2, 2), units);
  return e;
}

TEST_F(EventFields, AnEventThatFailedWhenItFiredIsRefusedByTheCheck) {
  struct Case {
    const char* fault;
    std::function<void()> add;    // the sound event, to its list
    std::function<void()> spoil;  // the one field out of range
    std::function<void()> fire;   // the end-of-turn step that runs it
  };
  ref<UNIT_EVENT> unit;
  ref<TERRITORY_EVENT> territory;
  ref<SUPPLY_EVENT> supply;
  ref<CONVOY_EVENT> shipment;
  const std::vector<Case> cases{
      {"the destination of a unit event is off the map", [&] { campaign().unit_event_list()->extend(unit = arrival()); },
       [&] { unit->set_map_position(at(8, 2)); }, [&] { window().handle_unit_scripts(); }},
      {"the receiving country of a territory event is 46",
       [&] {
         territory = std::make_shared<TERRITORY_EVENT>();
         territory->make(positions({{5, 2}}), "t", "", 100, true, 1, 0, 20, 5, day(1939, 9, 1));
         campaign().territory_event_list()->extend(territory);
       },
       [&] { territory->set_transfer_id(46); }, [&] { window().handle_territory_scripts(); }},
      {"the position of a territory event is off the map",
       [&] {
         territory = std::make_shared<TERRITORY_EVENT>();
         territory->make(positions({{5, 2}}), "t", "", 100, true, 1, 0, 20, 5, day(1939, 9, 1));
         campaign().territory_event_list()->extend(territory);
       },
       [&] { territory->list()->extend(at(0, 6)); }, [&] { window().handle_territory_scripts(); }},
      {"the source of a supply event is off the map",
       [&] {
         supply = std::make_shared<SUPPLY_EVENT>();
         supply->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "s", "", 100, true, 0, 0, 5, 0, day(1939, 9, 1),
                      at(2, 2), UNIT::corps_id);
         campaign().supply_event_list()->extend(supply);
       },
       [&] { supply->set_map_position(at(-1, 2)); }, [&] { window().handle_supply_scripts(); }},
      // The arrival takes the cost and the limit of its type from tables
      // without transports.
      {"the type of a unit of a unit event is 14, 0 to 13 expected",
       [&] { campaign().unit_event_list()->extend(unit = arrival()); },
       [&] { unit->unit_list()->first()->set_id(UNIT::transport_id); }, [&] { window().handle_unit_scripts(); }},
      // An arriving tank group adds its heavy-tank level to its picture
      // number; the map drawing after it looks the picture up.
      {"the research level 1 of country 5 is 900, 0 to 5 expected",
       [&] {
         campaign().unit_event_list()->extend(unit = arrival());
         unit->unit_list()->first()->set_id(UNIT::tank_group_id);
       },
       [&] { country(5).research()->level_array()->put(900, RESEARCH_CONSTANTS::heavy_tanks); },
       [&] { window().handle_unit_scripts(); }},
      // A convoy's receipts are counted in the six majors' arrays.
      {"the receiving country of a convoy event is 20, 1 to 6 expected",
       [&] {
         b.side(6, 1).side(20, 1, 100, 5);
         campaign().convoy_event_list()->extend(shipment = convoy());
       },
       [&] { shipment->set_transfer_id(20); },
       [&] {
         rules().active_convoy_event_list()->extend(shipment);
         window().handle_mpp_collection();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    b = CampaignBuilder(8, 6);
    b.land(0, 0, 3, 5, 5).land(4, 0, 7, 5, 20);
    b.side(5, 1, 100, 5);
    b.country(5).capitals_list()->extend(at(1, 1));
    b.country(20).capitals_list()->extend(at(5, 1));
    b.resource(2, 2, 3, 10);
    c.add();
    EXPECT_EQ(game::rule_table_fault(campaign()), "");
    c.spoil();
    const std::string found = game::rule_table_fault(campaign());
    EXPECT_NE(found.find(c.fault), std::string::npos) << found;
    play();
    // The step's failure ended the program with its internal text.
    EXPECT_ANY_THROW(c.fire());
    const auto& boxes = s.host().message_boxes();
    ASSERT_EQ(boxes.size(), expected_error_boxes + 1);
    EXPECT_EQ(boxes.back().caption, "Error");
    EXPECT_EQ(boxes.back().text.rfind("FAILED(", 0), 0u) << boxes.back().text;
    expected_error_boxes = boxes.size();
  }
}

}  // namespace
}  // namespace qv7::test
