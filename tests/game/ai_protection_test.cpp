// The computer opponent's protection phases on small maps: the garrison
// positions (move-in, approach, operational move, purchase), the threatened
// capitals and cities, the capitals' reinforcements and the weak fronts.
// Every move goes through the replay list, which is empty after a phase.
#include <functional>

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

// Germany (Axis, at war, the side to move) holds the land of the 8 x 6 map
// (16 x 6 for the far reinforcements), every step costing one action point.
class Protection : public TURN_STEPS {
 protected:
  std::int32_t width = 8;
  void SetUp() override {
    // A fresh campaign and options for every case of a table.
    b = CampaignBuilder{width, 6};
    options_ = std::make_shared<OPTIONS>();
    TURN_STEPS::SetUp();
    // A major power is its own parent, as in a real campaign.
    b.side(5, 1, 100, 5).side(1, 1);
    options().set_ai(true);
    options().set_axis_ai(true);
    b.land(0, 0, width - 1, 5, 5);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
    campaign().set_operational_movement(false);
    campaign().set_purchases(false);
    complete_tables(campaign());
  }
  // A unit ready to move: action points, full morale.
  UNIT& ready(UNIT& unit, std::int32_t action_points) {
    unit.set_action_points(action_points);
    unit.set_morale(100.0f);
    return unit;
  }
  // After play(): the type's action points for the reach searches.
  void reach(std::int32_t country_id, std::int32_t type, std::int32_t ap) {
    country(country_id).combat_target_info()->item(type)->set_ap(ap);
  }
  UNIT* unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  std::pair<int, int> where(const UNIT* unit) {
    for (std::int32_t x = 0; x < width; ++x)
      for (std::int32_t y = 0; y < 6; ++y)
        if (unit_at(x, y) == unit) return {x, y};
    return {-1, -1};
  }
  ref<PLAN_EVENT> garrison_at(std::int32_t x, std::int32_t y) {
    auto garrison = plan(0, {{x, y}});
    campaign().plan_event_list()->extend(garrison);
    return garrison;
  }
  // Germany's corps cost 100 to build; production technology 2 takes 10 off.
  // Bought units are placed in the land reached from its capital.
  void corps_for_sale() {
    country(5).capitals_list()->extend(at(0, 0));
    country(5).unit_build_info()->cost_array()->put(E::encode_integer(100), 1);
    country(5).unit_build_info()->limit_array()->put(E::encode_integer(20), 1);
    country(5).research()->level_array()->put(2, 15);
    country(5).set_mpp(200);
    campaign().set_purchases(true);
  }
};

// Step 1G: a corps in reach moves onto the empty garrison position and joins
// its plan. A unit held by a garrison plan stays where it is; one of a
// defensive plan leaves it and the plan expects one unit less; one of a
// fortify plan leaves without a count.
TEST_F(Protection, AGarrisonPositionGetsACorpsInReachUnlessItsPlanHoldsIt) {
  struct CASE {
    std::int32_t held_by;  // -1: no plan
    bool moves;
    std::int32_t initial_size_after;
  };
  for (const CASE c : {CASE{-1, true, 0}, CASE{0, false, 4}, CASE{9, true, 3}, CASE{1, true, 4}}) {
    SCOPED_TRACE(c.held_by);
    TearDown();
    SetUp();
    const auto garrison = garrison_at(2, 2);
    UNIT& corps = ready(b.unit(4, 2, 1, 5), 3);
    const auto held = plan(c.held_by < 0 ? 9 : c.held_by, {{6, 5}});
    held->set_initial_size(4);
    campaign().plan_event_list()->extend(held);
    if (c.held_by >= 0) campaign().plan_map()->put_at(held, 4, 2);
    play();
    reach(5, 1, 3);
    window().animate_protection_of_land_garrison_positions();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(unit_at(2, 2) == &corps, c.moves);
    if (c.moves) {
      EXPECT_EQ(campaign().plan_map()->item_at(2, 2), garrison);
      EXPECT_EQ(campaign().plan_map()->item_at(4, 2), nullptr);
    }
    if (c.held_by >= 0) { EXPECT_EQ(held->initial_size(), c.initial_size_after); }
  }
}

// Step 3G: a corps out of reach comes by rail: its controller pays a tenth
// of 100 less two tenths of that for infrastructure level 2 (8), it loses 25
// to 40 per cent of its morale and joins the plan. With 7 points nothing
// moves.
TEST_F(Protection, AGarrisonPositionOutOfReachGetsACorpsByRailAtItsCost) {
  for (const std::int32_t mpp : {100, 7}) {
    SCOPED_TRACE(mpp);
    TearDown();
    SetUp();
    campaign().set_operational_movement(true);
    campaign().set_railheads(false);
    b.resource(1, 1, 3);  // a city: a goal of operational moves
    const auto garrison = garrison_at(1, 1);
    UNIT& corps = ready(b.unit(7, 5, 1, 5), 1);
    corps.set_cost(100);
    country(5).research()->level_array()->put(2, 14);
    country(5).set_mpp(mpp);
    play();
    reach(5, 1, 1);
    corps.combat_target_info()->set_ap(1);
    window().animate_protection_of_land_garrison_positions();
    EXPECT_TRUE(window().replay_list()->is_empty());
    if (mpp == 7) {
      EXPECT_EQ(where(&corps), std::make_pair(7, 5));
      EXPECT_EQ(country(5).mpp(), 7);
      continue;
    }
    ASSERT_EQ(unit_at(1, 1), &corps);
    EXPECT_EQ(country(5).mpp(), 92);
    EXPECT_GE(corps.morale(), 60.0f);
    EXPECT_LE(corps.morale(), 75.0f);
    EXPECT_EQ(campaign().plan_map()->item_at(1, 1), garrison);
  }
}

// Step 4G: an empty garrison city gets a bought corps at once, or one queued
// under production delay that the plan counts all the same; a fortification,
// a plain tile or purchases switched off get none. The price is 100 less 5 %
// per production technology level.
TEST_F(Protection, AnEmptyGarrisonPositionGetsABoughtCorps) {
  struct CASE {
    std::int32_t resource;  // -1: none
    bool delay;
    bool purchases;
    const char* outcome;  // "placed", "queued" or "none"
  };
  for (const CASE c : {CASE{3, false, true, "placed"}, CASE{3, true, true, "queued"}, CASE{5, false, true, "none"},
                       CASE{-1, false, true, "none"}, CASE{3, false, false, "none"}}) {
    SCOPED_TRACE(std::to_string(c.resource) + " " + c.outcome);
    TearDown();
    SetUp();
    if (c.resource >= 0) b.resource(3, 3, c.resource);
    const auto garrison = garrison_at(3, 3);
    corps_for_sale();
    campaign().set_purchases(c.purchases);
    options().set_production_delay(c.delay);
    play();
    window().animate_protection_of_land_garrison_positions();
    const std::string outcome = std::string(c.outcome);
    const UNIT* bought = unit_at(3, 3);
    EXPECT_EQ(bought != nullptr, outcome == "placed");
    EXPECT_EQ(country(5).production_list()->count(), outcome == "queued" ? 1 : 0);
    EXPECT_EQ(country(5).mpp(), outcome == "none" ? 200 : 110);
    EXPECT_EQ(campaign().plan_map()->item_at(3, 3) == garrison, outcome != "none");
    if (bought) {
      EXPECT_EQ(bought->id(), 1);
      EXPECT_EQ(bought->country_id(), 5);
      EXPECT_EQ(bought->control_id(), 5);
      EXPECT_EQ(bought->strength(), 10);
    }
  }
}

// A corps of France (Allies, at war) has broken through to (6,4) and
// threatens the German tiles around it (the map's border ring takes no
// part in land regions).
class ProtectionUnderThreat : public Protection {
 protected:
  UNIT* enemy = nullptr;
  void SetUp() override {
    Protection::SetUp();
    b.side(2, 2);
    enemy = &ready(b.unit(6, 4, 1, 2), 4);
  }
  void play_with_reach() {
    play();
    enemy->combat_target_info()->set_ap(4);
    reach(2, 1, 4);
    reach(5, 1, 3);
    reach(5, 2, 3);
  }
};

// Pass 1 serves capitals with corps, pass 2 capitals and cities with other
// land units too; a fortress is never a target and a target out of the
// enemy's reach is left alone.
TEST_F(ProtectionUnderThreat, EmptyThreatenedCapitalsAndCitiesGetALandUnit) {
  struct CASE {
    std::int32_t resource;
    std::int32_t x;
    std::int32_t unit_type;
    bool moves;
  };
  for (const CASE c : {CASE{4, 4, 1, true}, CASE{3, 4, 2, true}, CASE{6, 4, 1, false}, CASE{4, 1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.resource) + " " + std::to_string(c.x));
    TearDown();
    SetUp();
    b.resource(c.x, 2, c.resource);
    UNIT& defender = ready(b.unit(c.x - 1, 1, c.unit_type, 5), 3);
    play_with_reach();
    window().animate_protection_of_cities_and_fortifications();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(unit_at(c.x, 2) == &defender, c.moves);
  }
}

// A ship in the port of a threatened city holds its tile: a corps in reach
// stays where it is, rather than take the loaded transport's place.
TEST_F(ProtectionUnderThreat, AThreatenedCityWithAShipInPortKeepsTheShip) {
  b.tile(4, 2).set_type_id(3);
  b.resource(4, 2, 3);
  UNIT& transport = b.unit(4, 2, 15, 5);
  UNIT& corps = ready(b.unit(3, 1, 1, 5), 3);
  play_with_reach();
  window().animate_protection_of_cities_and_fortifications();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_EQ(unit_at(4, 2), &transport);
  EXPECT_EQ(unit_at(3, 1), &corps);
}

// With no unit able to come, the capital gets a bought corps in pass 1.
TEST_F(ProtectionUnderThreat, AThreatenedCapitalWithoutDefendersGetsABoughtCorps) {
  b.resource(4, 2, 4);
  corps_for_sale();
  play_with_reach();
  window().animate_protection_of_cities_and_fortifications();
  ASSERT_NE(unit_at(4, 2), nullptr);
  EXPECT_EQ(unit_at(4, 2)->id(), 1);
  EXPECT_EQ(country(5).mpp(), 110);
}

class FarProtection : public Protection {
 protected:
  FarProtection() { width = 16; }
};

// A capital in the threatened list draws its country's land units from
// more than 5 away (by land distance), by rail here at a cost of 8; a unit
// nearer stays. The reinforcement ends within 4 of the capital.
TEST_F(FarProtection, AThreatenedCapitalDrawsUnitsFromAfar) {
  b.resource(1, 2, 4);
  country(5).capitals_list()->extend(at(1, 2));
  campaign().set_operational_movement(true);
  campaign().set_railheads(false);
  UNIT& near = ready(b.unit(5, 2, 1, 5), 1);
  UNIT& far = ready(b.unit(13, 2, 1, 5), 1);
  for (UNIT* unit : {&near, &far}) unit->set_cost(100);
  country(5).research()->level_array()->put(2, 14);
  country(5).set_mpp(100);
  play();
  auto threatened = std::make_shared<POSITION_LIST>();
  threatened->extend(at(1, 2));
  rules().set_sorted_threatened_city_by_land_list(threatened);
  auto defenders = std::make_shared<POSITION_LIST>();
  defenders->extend(at(5, 2));
  defenders->extend(at(13, 2));
  rules().set_sorted_defensive_land_unit_list(defenders);
  rules().tactical_land_threat_map()->put_at(10.0f, 1, 2);
  window().animate_protection_of_capitals();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_EQ(where(&near), std::make_pair(5, 2));
  const auto [x, y] = where(&far);
  EXPECT_LT(rules().calculate_distance_between_land_positions(at(x, y), at(1, 2), true, false), 4.0f);
  EXPECT_EQ(country(5).mpp(), 92);
}

// A weak front: a city that an enemy land unit could reach and whose
// defence is below half its threat draws land units from more than 5 away
// (by rail here); a city of resource strength 5 draws none.
class WeakFront : public FarProtection {
 protected:
  void SetUp() override {
    FarProtection::SetUp();
    b.side(2, 2);
    enemy = &ready(b.unit(3, 4, 1, 2), 4);
  }
  UNIT* enemy = nullptr;
};

TEST_F(WeakFront, AWeakCityDrawsLandUnitsFromAfar) {
  for (const std::int32_t strength : {10, 5}) {
    SCOPED_TRACE(strength);
    TearDown();
    SetUp();
    b.resource(1, 2, 3, strength);
    campaign().set_operational_movement(true);
    campaign().set_railheads(false);
    UNIT& far = ready(b.unit(13, 2, 1, 5), 1);
    far.set_cost(100);
    country(5).research()->level_array()->put(2, 14);
    country(5).set_mpp(100);
    play();
    enemy->combat_target_info()->set_ap(4);
    reach(2, 1, 4);
    auto threatened = std::make_shared<POSITION_LIST>();
    threatened->extend(at(1, 2));
    rules().set_sorted_threatened_city_by_land_list(threatened);
    auto defenders = std::make_shared<POSITION_LIST>();
    defenders->extend(at(13, 2));
    rules().set_sorted_defensive_land_unit_list(defenders);
    rules().tactical_land_threat_map()->put_at(10.0f, 1, 2);
    window().animate_protection_of_weak_fronts();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(where(&far) != std::make_pair(13, 2), strength == 10);
    EXPECT_EQ(country(5).mpp(), strength == 10 ? 92 : 100);
  }
}

// A failure inside a phase ends the program with the phase's own name in
// the error log.
class PhaseRescues : public Protection, public ::testing::WithParamInterface<int> {
 public:
  // The spoiling steps of the cases reach the campaign through these.
  using TURN_STEPS::b;
  using TURN_STEPS::campaign;
  using TURN_STEPS::country;
  using TURN_STEPS::rules;

  // A unit map too small for the campaign: the first look at a far cell fails.
  void shrink_unit_map() {
    auto small = std::make_shared<MAP<ref<UNIT>>>();
    small->make(4, 4);
    campaign().set_unit_map(small);
  }
  ref<POSITION_LIST> off_the_map() {
    auto list = std::make_shared<POSITION_LIST>();
    list->extend(at(99, 99));
    return list;
  }

 protected:
  // The fatal end is what these tests expect.
  void TearDown() override {}
  std::string log() { return s.folder().read("ERROR/errorlog.txt"); }
  template <class Fn>
  bool ends(Fn&& fn) {
    try {
      fn();
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      return true;
    }
    return false;
  }
};

struct RESCUE_CASE {
  const char* label;
  std::function<void(PhaseRescues&)> spoil;
  std::function<void(game::ANIMATION_WINDOW&)> phase;
};

const std::vector<RESCUE_CASE>& rescue_cases() {
  static const std::vector<RESCUE_CASE> cases = {
      {"animate_protection_of_land_garrison_positions",
       [](PhaseRescues& t) { t.campaign().plan_event_list()->extend(plan(0, {{99, 99}})); },
       [](game::ANIMATION_WINDOW& w) { w.animate_protection_of_land_garrison_positions(); }},
      {"animate_protection_of_cities_and_fortifications",
       [](PhaseRescues& t) {
         t.b.resource(7, 5, 4);
         t.shrink_unit_map();
       },
       [](game::ANIMATION_WINDOW& w) { w.animate_protection_of_cities_and_fortifications(); }},
      {"animate_protection_of_capitals",
       [](PhaseRescues& t) {
         t.country(5).capitals_list()->extend(at(99, 99));
         t.rules().set_sorted_threatened_city_by_land_list(t.off_the_map());
       },
       [](game::ANIMATION_WINDOW& w) { w.animate_protection_of_capitals(); }},
      {"animate_protection_of_weak_fronts",
       [](PhaseRescues& t) { t.rules().set_sorted_threatened_city_by_air_list(t.off_the_map()); },
       [](game::ANIMATION_WINDOW& w) { w.animate_protection_of_weak_fronts(); }},
      {"animate_purchases",
       [](PhaseRescues& t) {
         auto units = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, 12);
         auto event = std::make_shared<PURCHASE_EVENT>();
         event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "buy", "", 100, true, 0, 99, 0, units,
                     day(1939, 9, 1), std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
                     std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(),
                     std::make_shared<CONDITIONS>(), std::make_shared<CONDITIONS>());
         t.campaign().purchase_event_list()->extend(event);
       },
       [](game::ANIMATION_WINDOW& w) { w.animate_purchases(); }},
      {"animate_upgrades_of_land_units_special",
       [](PhaseRescues& t) {
         t.campaign().set_upgrades(true);
         t.rules().set_sorted_defensive_land_unit_list(t.off_the_map());
       },
       [](game::ANIMATION_WINDOW& w) { w.animate_upgrades_of_land_units_special(); }},
      {"animate_upgrades_of_naval_units_special",
       [](PhaseRescues& t) {
         t.campaign().set_upgrades(true);
         t.b.resource(7, 5, 0);
         t.shrink_unit_map();
       },
       [](game::ANIMATION_WINDOW& w) { w.animate_upgrades_of_naval_units_special(); }},
  };
  return cases;
}

TEST_P(PhaseRescues, EachPhaseReportsItsOwnName) {
  const RESCUE_CASE& c = rescue_cases()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(c.label);
  play();
  c.spoil(*this);
  EXPECT_TRUE(ends([&] { c.phase(window()); }));
  EXPECT_NE(log().find(std::string("FAILED(") + c.label + ")"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseRescues, ::testing::Range(0, 7));

}  // namespace
}  // namespace qv7::test
