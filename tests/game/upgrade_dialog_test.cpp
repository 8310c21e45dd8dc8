// The upgrade dialog over a running game: the bounds of the level arrows,
// the pictures that follow a level, the price against the payer's points,
// the upgrade that replaces the map's unit or resource, cancel, and the
// resource's price and bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/unit_dialog_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

using game::UPGRADE_DIALOG;

constexpr std::int32_t air_fleet = 7;

class UpgradeDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    CampaignBuilder& b = g.builder();
    b.land(1, 1, 6, 4, 5);
    g.start_game();
    g.campaign().set_axis_turn(true);
    // Made campaigns carry no combat tables or prices: every type gets
    // plain values and a price of 100.
    for (std::int32_t type = 0; type <= 22; ++type) {
      auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
      values->set_sa(3);
      values->set_bd(2);
      germany().combat_target_info()->put(values, type);
    }
    for (std::int32_t type = 0; type <= 13; ++type) {
      germany().unit_build_info()->cost_array()->put(E::encode_integer(100), type);
    }
    germany().set_mpp(1000);
    // The production values of the resource kinds, the city's fourth.
    g.campaign().resource_mpp_list()->wipe_out();
    for (std::int32_t kind = 1; kind <= 7; ++kind) g.campaign().resource_mpp_list()->extend(E::encode_integer(0));
  }

  COUNTRY& germany() { return g.builder().country(5); }
  ARRAY<std::int32_t>& research() { return *germany().research()->level_array(); }
  UNIT& unit(std::int32_t type, std::int32_t level, std::int32_t auxilary_1, std::int32_t auxilary_2) {
    UNIT& u = g.builder().unit(3, 2, type, 5);
    u.set_combat_target_info(std::make_shared<COMBAT_TARGET_STRUCT>());
    u.set_level(level);
    u.set_auxilary_level_1(auxilary_1);
    u.set_auxilary_level_2(auxilary_2);
    u.set_index(1);  // made after the screen: the first cell of the sheet
    g.window().last_unit_position_selected = at(3, 2);
    return u;
  }
  ref<UNIT> map_unit() { return g.campaign().unit_map()->item_at(3, 2); }
  UPGRADE_DIALOG& dialog() { return *g.window().upgrade_dialog(); }
  void run(const ref<ANY>& item, const std::vector<STEP>& steps) {
    try {
      run_dialog(g, dialog(), nullptr, steps, [&] { dialog().activate_dialog(item); });
    } catch (...) {
      ADD_FAILURE() << g.boxes();
      throw;
    }
  }
  STEP up(std::int32_t pair) { return click_at(g, [this, pair] { return dialog().up_arrow_rect(pair); }); }
  STEP down(std::int32_t pair) { return click_at(g, [this, pair] { return dialog().down_arrow_rect(pair); }); }
  STEP enter() {
    return [this] { g.scenario().host().key(plat::VK_RETURN); };
  }
  // The price the rules give for raising a copy of the unit's main level.
  std::int32_t price_of_level(std::int32_t level) {
    const ref<UNIT> before = deep_twin(map_unit()), after = deep_twin(map_unit());
    g.game().set_updated_unit_research_values(before);
    after->set_level(level);
    g.game().set_updated_unit_research_values(after);
    return after->cost() - before->cost();
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(UpgradeDialog, ACorpsStepsOnlyTheLineItsResearchAllows) {
  research().put(2, 0);  // infantry weapons
  research().put(1, 8);  // anti-tank weapons
  research().put(0, 9);  // motorization
  unit(corps, 0, 1, 0);
  struct SEEN {
    std::int32_t level, price;
  };
  std::vector<SEEN> seen;
  const STEP note = [&] { seen.push_back({dialog().level(1), dialog().price()}); };
  std::array<bool, 2> flags{true, true};
  // Lines 2 and 3 are at their bounds: their arrows take no press.
  const auto press_held = [&](std::int32_t pair) {
    return [&, pair] {
      const plat::Point p = middle(dialog().up_arrow_rect(pair));
      g.scenario().host().press_left(p.x, p.y);
    };
  };
  const auto release_noted = [&](std::int32_t pair) {
    return [&, pair] {
      flags[pair - 2] = dialog().up_arrow_down(pair);
      const plat::Point p = middle(dialog().up_arrow_rect(pair));
      g.scenario().host().release_left(p.x, p.y);
    };
  };
  run(map_unit(), {press_held(2), release_noted(2), press_held(3), release_noted(3), up(1), note, up(1), up(1), note, [&] { g.scenario().screenshot("upgrade_dialog_unit"); },
                   down(1), down(1), down(1), note, down(2), note});
  EXPECT_FALSE(flags[0]);
  EXPECT_FALSE(flags[1]);
  EXPECT_EQ(dialog().max_level(1), 2);
  EXPECT_EQ(dialog().max_level(2), 1);
  EXPECT_EQ(dialog().max_level(3), 0);
  const std::int32_t one = price_of_level(1), two = price_of_level(2);
  ASSERT_GT(one, 0);
  // The third step does nothing; down never goes below the level at opening.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].level, 1);
  EXPECT_EQ(seen[0].price, one);
  EXPECT_EQ(seen[1].level, 2);
  EXPECT_EQ(seen[1].price, two);
  EXPECT_EQ(seen[2].level, 0);
  EXPECT_EQ(seen[2].price, 0);
  EXPECT_EQ(seen[3].level, 0);
  EXPECT_EQ(dialog().result_id(), 2);
}

TEST_F(UpgradeDialog, AnAirFleetsPictureFollowsItsMainLevelOnly) {
  research().put(3, 2);  // jets
  research().put(2, 5);  // long range aircraft
  UNIT& fleet = unit(air_fleet, 0, 0, 0);
  fleet.set_index(40);
  std::vector<std::int32_t> pictures;
  const STEP note = [&] { pictures.push_back(dialog().unit()->index()); };
  run(map_unit(), {up(1), note, up(1), note, up(2), note, down(1), note, down(1), note});
  EXPECT_EQ(pictures, (std::vector<std::int32_t>{41, 42, 42, 41, 40}));
  EXPECT_EQ(fleet.index(), 40);  // the map's unit is untouched
}

TEST_F(UpgradeDialog, ThePayersPointsBoundTheUpgradeAndOkCommits) {
  research().put(1, 0);
  unit(corps, 0, 0, 0);
  const ref<UNIT> first = map_unit();
  const std::int32_t price = price_of_level(1);
  struct CASE {
    std::int32_t mpp, button_state;
    bool upgraded;
  };
  for (const CASE& c : std::vector<CASE>{{price - 1, 4, false}, {price, 0, true}}) {
    SCOPED_TRACE(c.mpp);
    germany().set_mpp(c.mpp);
    const ref<UNIT> original = map_unit();
    std::int32_t state = -1;
    bool open_after_enter = false;
    run(original, {up(1), [&] { state = UPGRADE_DIALOG::button_states()[0]; }, enter(),
                   [&] { open_after_enter = dialog().is_running(); }});
    EXPECT_EQ(state, c.button_state);
    EXPECT_EQ(open_after_enter, !c.upgraded);
    if (c.upgraded) {
      EXPECT_EQ(dialog().result_id(), 1);
      ASSERT_NE(map_unit(), original);
      EXPECT_EQ(map_unit()->level(), 1);
      EXPECT_EQ(map_unit()->action_points(), 0);
      EXPECT_EQ(germany().mpp(), 0);
      // The fog of war was worked out again around the unit put down.
      EXPECT_EQ(g.campaign().fog_of_war_map()->item_at(3, 2), 3);
    } else {
      EXPECT_EQ(dialog().result_id(), 2);
      EXPECT_EQ(map_unit(), original);
      EXPECT_EQ(germany().mpp(), c.mpp);
    }
  }
  EXPECT_EQ(first->level(), 0);  // the upgrade went to a copy
}

// With no level raised the price is 0; the copy still replaces the unit
// (without its action points) when the rules' refresh changed a value.
TEST_F(UpgradeDialog, NothingRaisedReplacesOnlyAStaleUnit) {
  for (const bool refreshed : {true, false}) {
    SCOPED_TRACE(refreshed);
    unit(corps, 0, 0, 0);
    const ref<UNIT> original = map_unit();
    if (refreshed) g.game().set_updated_unit_research_values(original);
    run(original, {enter()});
    EXPECT_EQ(dialog().result_id(), 1);
    EXPECT_EQ(map_unit() == original, refreshed);
    EXPECT_EQ(map_unit()->action_points(), refreshed ? 1 : 0);
    EXPECT_EQ(germany().mpp(), 1000);
  }
}

TEST_F(UpgradeDialog, CancelLeavesTheUnitAndThePoints) {
  research().put(1, 0);
  unit(corps, 0, 0, 0);
  const ref<UNIT> original = map_unit(), copy = deep_twin(original);
  run(original, {up(1), click_at(g, [this] { return dialog().cancel_button_rect(); })});
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_EQ(map_unit(), original);
  EXPECT_TRUE(deep_equal(original, copy));
  EXPECT_EQ(germany().mpp(), 1000);
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

TEST_F(UpgradeDialog, AResourceCostsTenTimesTheCityValuePerLevel) {
  RESOURCE& made = g.builder().resource(2, 2, city, 10);
  made.set_level(1);
  made.set_index(1);
  g.window().last_resource_position_selected = at(2, 2);
  research().put(3, UPGRADE_DIALOG::anti_aircraft_radar);
  const auto resource = [&] { return std::dynamic_pointer_cast<RESOURCE>(g.campaign().resource_map()->item_at(2, 2)); };
  struct CASE {
    std::int32_t city_value, price;
  };
  for (const CASE& c : std::vector<CASE>{{0, 20}, {3, 60}}) {
    SCOPED_TRACE(c.city_value);
    g.campaign().resource_mpp_list()->put_i_th(E::encode_integer(c.city_value), 4);
    std::int32_t price = -1, bound = -1;
    run(resource(), {up(1), up(1), up(1), up(2),
                     [&] {
                       price = dialog().price();
                       bound = dialog().max_level(1);
                     },
                     [&] { g.scenario().screenshot("upgrade_dialog_resource"); }});
    EXPECT_EQ(bound, 3);
    EXPECT_EQ(price, c.price);
    EXPECT_EQ(dialog().level(2), 0);
  }
  germany().set_mpp(20);
  g.campaign().resource_mpp_list()->put_i_th(E::encode_integer(0), 4);
  run(resource(), {up(1), up(1), enter()});
  EXPECT_EQ(dialog().result_id(), 1);
  EXPECT_EQ(resource()->level(), 3);
  EXPECT_EQ(germany().mpp(), 0);
}

// A tile controlled by nobody has no research and nobody to pay.
TEST_F(UpgradeDialog, AResourceOnATileOfNobodyCannotBeUpgraded) {
  g.builder().resource(2, 2, city, 10).set_index(1);
  g.builder().tile(2, 2).set_control_id(0);
  g.window().last_resource_position_selected = at(2, 2);
  const ref<ANY> resource = g.campaign().resource_map()->item_at(2, 2);
  std::int32_t state = -1;
  run(resource, {up(1), [&] { state = UPGRADE_DIALOG::button_states()[0]; }, enter()});
  EXPECT_EQ(dialog().max_level(1), 0);
  EXPECT_EQ(state, 4);
  EXPECT_EQ(dialog().result_id(), 2);
}

}  // namespace
}  // namespace qv7::test
