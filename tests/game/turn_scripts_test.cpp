// The event scripts of the end of turn: the walk's keep-or-drop rule and
// the map-changing scripts, each checked on the campaign afterwards and on
// the random draws made.
#include <gtest/gtest.h>

#include "common/model/annexation_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using TurnScripts = TURN_STEPS;

ref<POPUP_EVENT> popup(const std::string& text, std::int32_t trigger, std::int32_t type, bool flag = true,
                       ref<DATE> date = day(1939, 9, 1)) {
  auto e = std::make_shared<POPUP_EVENT>();
  e->make(positions({}), "p", text, trigger, flag, type, 0, 5, date);
  return e;
}

// One event per row; the walk keeps or drops it by its type and whether it
// fired, and draws one roll per event whose gate holds.
TEST_F(TurnScripts, PopupEventsAreKeptOrDroppedByTypeAndRoll) {
  struct Row {
    std::int32_t trigger, type;
    bool flag;
    ref<DATE> date;
    bool kept;
    std::int32_t rolls;
    std::int32_t shown;
  };
  const std::vector<Row> rows = {
      {100, 0, true, day(1939, 9, 1), false, 1, 1},   // one chance, fired
      {0, 0, true, day(1939, 9, 1), false, 1, 0},     // one chance, failed: dropped too
      {100, 1, true, day(1939, 9, 1), false, 1, 1},   // fires once
      {0, 1, true, day(1939, 9, 1), true, 1, 0},      // waits for its roll
      {100, 2, true, day(1939, 9, 1), true, 1, 1},    // repeating
      {100, 0, false, day(1939, 9, 1), true, 0, 0},   // switched off: untouched
      {100, 0, true, day(1939, 9, 2), true, 0, 0},    // before its date
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    play();
    window().activity_summary_list().clear();
    auto& list = *campaign().popup_event_list();
    list.wipe_out();
    list.extend(popup("news", rows[i].trigger, rows[i].type, rows[i].flag, rows[i].date));
    window().handle_popup_scripts();
    EXPECT_EQ(list.count(), rows[i].kept ? 1 : 0);
    EXPECT_EQ(draws(), rows[i].rolls);
    EXPECT_EQ(static_cast<std::int32_t>(activity().size()), rows[i].shown);
  }
}

// Dropping an event moves the walk to the next one: two dropped events in
// a row are both rolled for; an empty text fires without a message.
TEST_F(TurnScripts, ConsecutiveDropsSkipNothingAndAnEmptyTextShowsNothing) {
  play();
  auto& list = *campaign().popup_event_list();
  list.extend(popup("first", 100, 0));
  list.extend(popup("", 100, 1));
  list.extend(popup("third", 100, 2));
  window().handle_popup_scripts();
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.first()->popup(), "third");
  EXPECT_EQ(draws(), 3);
  EXPECT_EQ(activity(), (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(window().splash_message_dialog()->message(), "third");
}

TEST_F(TurnScripts, AnnexationMovesEveryTileWithFullResourcesAndEndsTheCapital) {
  b.land(0, 0, 3, 3, 20).land(6, 4, 20).land(4, 0, 7, 3, 5);
  b.side(5, 1, 100, 5);
  b.country(20).capitals_list()->extend(at(1, 1));
  b.country(20).industrial_centers_list()->extend(at(1, 1));
  RESOURCE& capital = b.resource(1, 1, 4, 6);
  capital.set_index(9);
  RESOURCE& island_city = b.resource(6, 4, 3, 2);
  auto e = std::make_shared<ANNEXATION_EVENT>();
  e->make(positions({}), "a", "Annexed", 100, true, 0, 0, 20, 5, day(1939, 9, 1));
  campaign().annexation_event_list()->extend(e);
  play();
  window().handle_annexation_scripts();
  EXPECT_TRUE(country(20).annexed());
  EXPECT_EQ(country(20).occupier_id(), 5);
  EXPECT_TRUE(country(20).capitals_list()->is_empty());
  EXPECT_TRUE(country(20).industrial_centers_list()->is_empty());
  EXPECT_EQ(capital.id(), 3);
  EXPECT_EQ(capital.index(), 6);
  EXPECT_EQ(capital.strength(), 10);
  EXPECT_EQ(island_city.strength(), 10);
  EXPECT_EQ(b.tile(6, 4).country_id(), 5);
  EXPECT_EQ(b.tile(6, 4).control_id(), 5);
  EXPECT_EQ(b.tile(0, 0).control_id(), 5);
  EXPECT_TRUE(campaign().annexation_event_list()->is_empty());
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(draws(), 1);
  // Annexed: a second event for the same country is never rolled for.
  campaign().annexation_event_list()->extend(e);
  window().handle_annexation_scripts();
  EXPECT_EQ(campaign().annexation_event_list()->count(), 1);
}

TEST_F(TurnScripts, TerritoryGoesToTheParentOfAnActiveReceiverElseStaysNeutral) {
  for (const bool receiver_at_war : {false, true}) {
    SCOPED_TRACE(receiver_at_war);
    CampaignBuilder fresh(8, 6);
    b = fresh;
    b.land(0, 0, 3, 3, 20).land(4, 0, 7, 3, 21);
    b.country(20).capitals_list()->extend(at(1, 1));
    b.side(21, 2, receiver_at_war ? 100 : 40, 1);
    RESOURCE& city = b.resource(2, 2, 3, 4);
    auto e = std::make_shared<TERRITORY_EVENT>();
    e->make(positions({{2, 2}, {3, 3}}), "t", "", 100, true, 1, 0, 20, 21, day(1939, 9, 1));
    campaign().territory_event_list()->extend(e);
    play();
    window().handle_territory_scripts();
    EXPECT_EQ(b.tile(2, 2).country_id(), 21);
    EXPECT_EQ(b.tile(3, 3).country_id(), 21);
    EXPECT_EQ(b.tile(2, 2).control_id(), receiver_at_war ? 1 : 7);
    EXPECT_EQ(city.strength(), receiver_at_war ? 10 : 4);
    EXPECT_EQ(b.tile(1, 1).country_id(), 20);
    EXPECT_TRUE(activity().empty());
  }
}

TEST_F(TurnScripts, AResourceEventFiresBeforeItsDateWhenATriggerTileIsTaken) {
  b.land(0, 0, 3, 3, 20).land(4, 0, 7, 3, 5);
  b.side(20, 2, 100, 20).side(5, 1, 100, 5);
  auto e = std::make_shared<RESOURCE_EVENT>();
  auto triggers = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  triggers->extend(at(1, 1));
  e->make(positions({{1, 1}}), "r", "Oil fields burn", 100, true, 0, 0, 20, day(1941, 1, 1), triggers);
  campaign().resource_event_list()->extend(e);
  play();
  window().handle_resource_scripts();
  EXPECT_EQ(campaign().resource_event_list()->count(), 1);
  EXPECT_EQ(draws(), 0);
  b.tile(1, 1).set_control_id(5);
  window().handle_resource_scripts();
  EXPECT_TRUE(campaign().resource_event_list()->is_empty());
  EXPECT_EQ(activity(), (std::vector<std::string>{"Oil fields burn"}));
}

// The loss never takes a resource below 0; the season gates the event; the
// source unit must be of the event's kind unless the kind is 14.
TEST_F(TurnScripts, SupplyLossesStopAtZeroAndFollowSeasonAndSourceUnit) {
  struct Row {
    std::int32_t season_flag, unit_id, source_unit;
    bool fires;
  };
  const std::vector<Row> rows = {{0, 1, 1, true}, {3, 1, 1, true}, {4, 1, 1, false}, {0, 2, 1, false}, {0, 14, 1, true}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    CampaignBuilder fresh(8, 6);
    b = fresh;
    b.land(0, 0, 3, 3, 5).land(4, 0, 7, 3, 1);
    b.side(5, 1, 100, 5).side(1, 2, 100, 1);
    campaign().set_date(day(1939, 10, 1));  // fall
    b.unit(1, 1, rows[i].source_unit, 5);
    RESOURCE& target = b.resource(5, 1, 3, 3);
    b.tile(5, 1).set_control_id(1);
    auto d = std::make_shared<SUPPLY_EVENT_STRUCT>();
    d->make(at(5, 1), 4, 4);
    auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
    list->extend(d);
    auto e = std::make_shared<SUPPLY_EVENT>();
    e->make(list, "s", "", 100, true, 2, 0, 5, rows[i].season_flag, day(1939, 9, 1), at(1, 1), rows[i].unit_id);
    campaign().supply_event_list()->extend(e);
    play();
    window().handle_supply_scripts();
    EXPECT_EQ(target.strength(), rows[i].fires ? 0 : 3);
    EXPECT_EQ(draws(), rows[i].fires ? 2 : 0);
    EXPECT_EQ(campaign().supply_event_list()->count(), 1);
  }
}

}  // namespace
}  // namespace qv7::test
