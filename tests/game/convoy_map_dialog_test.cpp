// The convoy map over the map dialog: the convoy tests, the percentage
// arrows of a triggered major sender of the side to move, the production
// points the text box shows against a hand computation, the game's convoy
// lists left as they were, the change kept through a store round trip, and
// a screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/strategy/convoy_map_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/turn/event_field_checks.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

class ConvoyMap : public ::testing::Test {
 protected:
  void SetUp() override {
    // The United States ship to the United Kingdom, port to port.
    g.builder().land(0, 0, 2, 5, 1).land(5, 0, 7, 5, 3);
    g.builder().resource(2, 2, 0, 10);
    g.builder().resource(5, 2, 0, 10);
    capital(1, 1, 1);
    capital(3, 6, 1);
    auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
    for (std::int32_t s = 1; s <= 4; ++s) seasons->put(100, s);
    convoy = std::make_shared<CONVOY_EVENT>();
    convoy->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "  Atlantic", "", 0, 0, true, 2, 0, 3, 1,
                 new_map_position(5, 2), new_map_position(2, 2), 5, 10, seasons);
    g.campaign().convoy_event_list()->extend(convoy);
    // Every producing resource is worth 10 production points.
    auto values = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int kind = 0; kind < 5; ++kind) values->extend(E::encode_integer(10));
    g.campaign().set_resource_mpp_list(values);
    g.start_game();
    g.campaign().set_axis_turn(false);
    g.window().handle_active_convoy_event_list();
    g.window().handle_inactive_convoy_event_list();
  }

  void capital(std::int32_t id, std::int32_t x, std::int32_t y) {
    auto list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
    list->extend(new_map_position(x, y));
    g.builder().country(id).set_capitals_list(list);
  }
  game::MAP_DIALOG& map() { return *g.window().map_dialog(); }
  game::CONVOY_MAP_DIALOG& convoys() { return *map().convoy_map_dialog(); }

  // Runs command 18 and opens the convoy map; each idle moment of the
  // convoy map runs the next step; then both are closed from outside.
  void run(const std::vector<STEP>& steps) {
    std::size_t next = 0;
    bool opened = false;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (convoys().is_running()) {
        if (next < steps.size()) steps[next++]();
        else map().close_dialog();
      } else if (map().is_running()) {
        if (opened) {
          map().close_dialog();
          return;
        }
        opened = true;
        const plat::Point p = middle(map().convoy_map_button_rect());
        g.scenario().host().click(p.x, p.y);
      }
    });
    g.window().on_menu_command(18);
    g.scenario().host().set_idle_hook(nullptr);
  }
  STEP click(std::function<plat::Rect()> rect) {
    return [this, rect] {
      const plat::Point p = middle(rect());
      g.scenario().host().click(p.x, p.y);
    };
  }
  STEP select_usa() {
    return click([this] { return convoys().flag_rect_array()->item(3); });
  }

  GAME_SCREEN g{8, 6};
  ref<CONVOY_EVENT> convoy;
};

TEST_F(ConvoyMap, ConvoyTestsFollowSidesPortsAndTriggers) {
  struct CASE {
    const char* name;
    std::function<void()> change;
    bool shown, open, triggered, running, failed;
  };
  const std::vector<CASE> cases = {
      {"running", [] {}, true, true, true, true, false},
      {"receiver surrendered", [&] { g.builder().country(1).set_surrendered(true); }, false, true, true, true, false},
      {"sender on the other side", [&] { g.builder().country(3).set_alignment(1); }, false, true, true, true, false},
      {"weak source port", [&] { g.campaign().resource_map()->item_at(5, 2)->set_strength(4); }, true, false, true,
       false, true},
      {"destination occupied", [&] { g.campaign().tile_map()->item_at(2, 2)->set_control_id(5); }, true, false, true,
       false, true},
      {"receiver below its trigger", [&] { convoy->set_transfer_id_trigger(101); }, true, true, false, false,
       false},
  };
  std::vector<std::vector<bool>> results;
  std::vector<STEP> steps;
  for (const CASE& c : cases) {
    steps.push_back([&] {
      c.change();
      game::CONVOY_MAP_DIALOG& d = convoys();
      const CONVOY_EVENT& e = *convoy;
      results.push_back({d.shown(e), d.route_open(e), d.triggered(e), d.running(e), d.failed(e)});
      // Back to the running convoy.
      g.builder().country(1).set_surrendered(false);
      g.builder().country(3).set_alignment(2);
      convoy->set_transfer_id_trigger(0);
      g.campaign().resource_map()->item_at(5, 2)->set_strength(10);
      g.campaign().tile_map()->item_at(2, 2)->set_control_id(1);
    });
  }
  run(steps);
  ASSERT_EQ(results.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CASE& c = cases[i];
    EXPECT_EQ(results[i], (std::vector<bool>{c.shown, c.open, c.triggered, c.running, c.failed})) << c.name;
  }
}

TEST_F(ConvoyMap, ArrowsChangeTheShareByOneWithinItsBounds) {
  const std::vector<ref<CONVOY_EVENT>> active = g.game().active_convoy_event_list()->items();
  const std::vector<ref<CONVOY_EVENT>> inactive = g.game().inactive_convoy_event_list()->items();
  std::vector<std::int32_t> seen;
  bool lists_kept = false;
  const auto record = [&] { seen.push_back(convoy->percentage()); };
  run({select_usa(), click([&] { return convoys().up_arrow_rect(); }), record,
       click([&] { return convoys().down_arrow_rect(); }), click([&] { return convoys().down_arrow_rect(); }), record,
       [&] { convoy->set_percentage(10); }, click([&] { return convoys().up_arrow_rect(); }), record,
       [&] { convoy->set_percentage(0); }, click([&] { return convoys().down_arrow_rect(); }), record,
       // The Axis moves: the Allied sender's arrows rest.
       [&] {
         convoy->set_percentage(5);
         g.campaign().set_axis_turn(true);
       },
       click([&] { return convoys().up_arrow_rect(); }), record,
       // Not yet triggered: they rest too.
       [&] {
         g.campaign().set_axis_turn(false);
         convoy->set_transfer_id_trigger(101);
       },
       click([&] { return convoys().up_arrow_rect(); }), record,
       // The dialog showed the game's events without changing its lists.
       [&] {
         lists_kept = g.game().active_convoy_event_list()->items() == active &&
                      g.game().inactive_convoy_event_list()->items() == inactive;
       }});
      EXPECT_EQ(seen, (std::vector<std::int32_t>{6, 4, 10, 0, 5, 5}));
  EXPECT_TRUE(lists_kept);
  EXPECT_EQ(active.size(), 1u);
  // The change is the campaign's own and survives a store round trip.
  convoy->set_transfer_id_trigger(0);
  run({select_usa(), click([&] { return convoys().up_arrow_rect(); })});
  const ref<CAMPAIGN> reloaded = std::static_pointer_cast<CAMPAIGN>(retrieve_bytes(store_bytes(g.builder().campaign())));
  EXPECT_EQ(reloaded->convoy_event_list()->first()->percentage(), 6);
}

TEST_F(ConvoyMap, TheTextBoxShowsTheCarriedProductionPointsOfAHandComputation) {
  g.builder().country(3).set_industrial_modifier(100);
  g.builder().resource(6, 3, 3, 10);
  g.builder().resource(6, 4, 4, 10);
  convoy->set_percentage(50);
  convoy->season_decrease_array()->put(80, g.campaign().season());
  const auto m = static_cast<std::int32_t>(std::round(g.game().calculate_military_production_points(3)));
  std::int32_t shown = -1;
  g.window().reset_war_map_surface();
  run({select_usa(), [&] { shown = convoys().convoy_mpp(*convoy); },
       [&] { g.scenario().screenshot("convoy_map_dialog"); }});
  EXPECT_EQ(shown, (m * 50 / 100) * 80 / 100);
  EXPECT_GT(m, 0);
}

// The highest share has no upper bound: the arrows raise the share past
// 100 up to it, and the text box computes the larger load as the end of
// turn does.
TEST_F(ConvoyMap, TheShareRisesPastAHundredUpToAHighestShareOfOneHundredAndFifty) {
  g.builder().country(3).set_industrial_modifier(100);
  g.builder().resource(6, 3, 3, 10);
  convoy->set_max_percentage(150);
  convoy->set_percentage(149);
  convoy->season_decrease_array()->put(80, g.campaign().season());
  const auto m = static_cast<std::int32_t>(std::round(g.game().calculate_military_production_points(3)));
  std::vector<std::int32_t> seen;
  std::int32_t shown = -1;
  const auto record = [&] { seen.push_back(convoy->percentage()); };
  g.window().reset_war_map_surface();
  run({select_usa(), click([&] { return convoys().up_arrow_rect(); }), record,
       click([&] { return convoys().up_arrow_rect(); }), record, [&] { shown = convoys().convoy_mpp(*convoy); },
       [&] { g.scenario().screenshot("convoy_map_dialog_150"); }});
  EXPECT_EQ(seen, (std::vector<std::int32_t>{150, 150}));
  EXPECT_GT(m, 0);
  EXPECT_EQ(shown, (m * 150 / 100) * 80 / 100);
  // The convoy passes the check of the events.
  EXPECT_EQ(game::event_field_fault(g.campaign()), "");
}

TEST_F(ConvoyMap, APressReleasedElsewhereEndsAndALaterReleaseDoesNothing) {
  bool pressed = false, still = true;
  run({select_usa(),
       [&] {
         const plat::Point p = middle(convoys().up_arrow_rect());
         g.scenario().host().press_left(p.x, p.y);
       },
       [&] {
         pressed = convoys().up_arrow_down();
         const plat::Point away = middle(convoys().map_rect());
         g.scenario().host().release_left(away.x, away.y);
       },
       [&] {
         still = convoys().up_arrow_down();
         // A release over the arrow without a press of its own.
         const plat::Point p = middle(convoys().up_arrow_rect());
         g.scenario().host().release_left(p.x, p.y);
       }});
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(still);
  EXPECT_EQ(convoy->percentage(), 5);
}

}  // namespace
}  // namespace qv7::test
