// The purchase unit dialog over a running game: who may buy, the price
// table, the purchase with its queue date, names and payer, the name edit,
// Enter and the purchase button, and the way on to the new units dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/unit_dialog_fixture.hpp"

namespace qv7::test {
namespace {

// Sets up Germany, country 5, with 1000 to spend, and country 10 as a minor under its lead. Both
// start from a price of 100, a limit of 5 and a delay of 3 for every unit type, and the tests
// change single values from there. run() opens the dialog and plays the steps, most of them clicks
// on rows and buttons.
class PurchaseDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    CampaignBuilder& b = g.builder();
    b.land(1, 1, 6, 4, 5);
    b.resource(2, 2, 4, 10);
    // The arguments are the country, its side, its activation and its leader. Country 10 can buy
    // because it is on the side to move, fully activated and led by 5.
    b.side(10, 1, 100, 5);
    g.start_game();
    g.campaign().set_axis_turn(true);
    auto capital = std::make_shared<MAP_POSITION>();
    capital->make(2, 2);
    germany().capitals_list()->extend(capital);
    germany().set_mpp(1000);
    // Made campaigns carry no combat tables: every type gets plain values.
    for (std::int32_t id = 1; id <= 45; ++id) {
      auto& table = *b.country(id).combat_target_info();
      for (std::int32_t type = table.lower(); type <= table.upper(); ++type) {
        auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
        // The value grows with the type, so corps and HQ, for example, do not share the same
        // figures.
        values->set_sa(3 + type);
        values->set_sd(2);
        table.put(values, type);
      }
    }
    // Only these two buy in the tests. Costs, limits and delays are all stored encoded, and so are
    // the names added below.
    for (std::int32_t id : {5, 10}) {
      UNIT_BUILD_STRUCT& build = *b.country(id).unit_build_info();
      for (std::int32_t type = 0; type <= 12; ++type) {
        build.cost_array()->put(E::encode_integer(100), type);
        build.limit_array()->put(E::encode_integer(5), type);
        build.delay_array()->put(E::encode_integer(3), type);
      }
      name_list(id, corps).extend(E::encode_string("Alpha"));
      // The star marks the name of a destroyed unit, which is cheaper and returns sooner than a
      // new one.
      name_list(id, corps).extend(E::encode_string("Beta*"));
    }
    // The corps prototypes come with no levels, so prices start at the base.
    for (std::int32_t block : {5, 7, 8}) {
      // Prototypes lie in blocks of 34 with the corps second in each. Block 5 gives (5 - 1) * 34 +
      // 2 = 138, and blocks 7 and 8 give 206 and 240.
      UNIT& prototype = *g.game().unit_sprite_data_list()->i_th((block - 1) * 34 + 2);
      prototype.set_level(0);
      prototype.set_auxilary_level_1(0);
      prototype.set_auxilary_level_2(0);
    }
  }

  COUNTRY& germany() { return g.builder().country(5); }
  UNIT_BUILD_STRUCT::NAME_LIST& name_list(std::int32_t id, std::int32_t type) {
    return *g.builder().country(id).unit_build_info()->name_array()->item(type);
  }
  // Returns the names readable but in the list's own order, which follows the encoded texts.
  // Compare several names only after sorting them.
  std::vector<std::string> names(std::int32_t id, std::int32_t type) {
    std::vector<std::string> plain;
    for (const std::string& n : name_list(id, type).items()) plain.push_back(E::decode_string(n));
    return plain;
  }
  game::PURCHASE_UNIT_DIALOG& dialog() { return *g.window().purchase_unit_dialog(); }
  void run(const std::vector<STEP>& steps) {
    try {
      run_dialog(g, dialog(), nullptr, steps, [&] { dialog().run_modal(); });
    } catch (...) {
      ADD_FAILURE() << g.boxes();
      throw;
    }
  }
  // List rows are 17 pixels high and n counts from 0, so n = 2 moves the first row's rectangle
  // down by 34.
  plat::Rect row(plat::Rect first, std::int32_t n) {
    first.top += 17 * n;
    first.bottom += 17 * n;
    return first;
  }
  STEP choose_type(std::int32_t type) {
    // The rectangle is passed as a function, so it is worked out when the step runs and the dialog
    // is open, not while the list of steps is being built.
    return click_at(g, [this, type] { return row(dialog().unit_row_rect(), type); });
  }
  STEP choose_name(std::int32_t position) {
    // Name positions count from 1 and rows from 0, hence the subtraction.
    return click_at(g, [this, position] { return row(dialog().name_row_rect(), position - 1); });
  }
  // The place of a name in the build list, which keeps the scrambled texts
  // in order.
  std::int32_t name_position(std::int32_t id, const std::string& name) {
    // Compares encoded texts, as the list holds them. A name that is not there yields one more
    // than the number of names, so ask only for names known to be listed.
    const auto& items = name_list(id, corps).items();
    return static_cast<std::int32_t>(std::find(items.begin(), items.end(), E::encode_string(name)) - items.begin()) + 1;
  }
  STEP buy() { return click_at(g, [this] { return dialog().purchase_button_rect(); }); }
  STEP press_enter() {
    return [this] { g.scenario().host().key(plat::VK_RETURN); };
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(PurchaseDialog, ListsTheBuyersOfTheSideToMove) {
  // Each of these countries fails exactly one condition for buying under Germany, so a country
  // wrongly listed points straight at the condition that was missed.
  g.builder().side(9, 1, 99, 5);   // not fully activated
  g.builder().side(11, 1, 100, 5);
  g.builder().country(11).set_surrendered(true);
  g.builder().side(12, 1, 100, 6);  // led by Italy
  g.builder().side(13, 2, 100, 5);  // of the other side
  std::vector<plat::Rect> places;
  run({[&] {
    // The face is 920 x 690 at (52, 39); the sixth flag follows the others.
    places = {dialog().flag_rect(1), dialog().flag_rect(6), dialog().purchase_button_rect(),
              dialog().close_button_rect(), dialog().level_text_rect(3), dialog().level_box_rect()};
  }});
  // Stops the test if the step that collects the places did not run, since the checks below index
  // into the list.
  ASSERT_EQ(places.size(), 6u);
  EXPECT_EQ(places[0], (plat::Rect{78, 111, 113, 133}));
  // Five flags further on is 5 x 54 = 270 pixels to the right, from 78 to 348, on the same line.
  EXPECT_EQ(places[1], (plat::Rect{348, 111, 383, 133}));
  EXPECT_EQ(places[2], (plat::Rect{169, 661, 388, 701}));
  EXPECT_EQ(places[3], (plat::Rect{636, 661, 855, 701}));
  EXPECT_EQ(places[4].top, 384 + 163 + 74 + 7);
  // The level lines' box, restored from its saved ground as the lines
  // change, ends above the buttons.
  EXPECT_LT(places[5].bottom, places[2].top);
  EXPECT_EQ(dialog().major_country_list(), (std::vector<std::int32_t>{5, 6}));
  // The leader heads its own list and the minors it can buy for follow. Country 12 is absent
  // because it is led by 6.
  EXPECT_EQ(dialog().country_list(), (std::vector<std::int32_t>{5, 10}));
  // After the game every power, the Allies first, surrendered ones too; the
  // purchase is then unavailable.
  g.builder().country(2).set_alignment(1);
  // Country 2 has just changed to side 1, so the list must place it after the Allies 1, 3 and 4
  // and ahead of 5 and 6. The order goes by present side, not by number alone.
  g.builder().country(6).set_surrendered(true);
  g.campaign().set_game_over(true);
  std::int32_t state = 0;
  // No buyer is picked, so the first in the list, country 1, is the one whose queue must stay
  // empty. State 4 means the button is unavailable, and the click on it has to do nothing.
  run({choose_type(corps), [&] { state = game::PURCHASE_UNIT_DIALOG::button_states()[0]; }, buy()});
  EXPECT_EQ(dialog().major_country_list(), (std::vector<std::int32_t>{1, 3, 4, 2, 5, 6}));
  EXPECT_EQ(state, 4);
  EXPECT_TRUE(g.builder().country(1).production_list()->is_empty());
}

TEST_F(PurchaseDialog, PricesFollowNamesLevelsLimitsAndTechnology) {
  struct CASE {
    const char* name;
    std::function<void()> arrange;
    std::vector<STEP> steps;
    std::int32_t original_cost, cost;
  };
  RESEARCH& research = *germany().research();
  // The position can be worked out once for all cases, because none of them buys and the build
  // list stays as it is.
  const std::int32_t alpha = name_position(5, "Alpha");
  const std::vector<CASE> cases = {
      {"a corps at its prototype's levels", [] {}, {choose_type(corps), choose_name(alpha)}, 100, 100},
      {"a destroyed unit's name: 60 %", [] {}, {choose_type(corps), choose_name(name_position(5, "Beta*"))}, 60, 60},
      {"one level up, research allowing",
       [&] { research.level_array()->put(2, 0); },
       {choose_type(corps), choose_name(alpha), click_at(g, [this] { return dialog().level_up_arrow_rect(1); })},
       100,
       110},
      {"a level up without the research does nothing",
       [&] { research.level_array()->put(0, 0); },
       {choose_type(corps), choose_name(alpha), click_at(g, [this] { return dialog().level_up_arrow_rect(1); })},
       100,
       100},
      {"production technology 1",
       [&] { research.level_array()->put(1, 15); },
       {choose_type(corps), choose_name(alpha)},
       100,
       95},
      {"soft limits, at the limit: one unit over",
       [&] {
         g.options().set_soft_build_limits(true);
         germany().set_build_penalty(10);
         // With a limit of 0 the first corps is already one over. One unit at a penalty of 10 %
         // makes 110.
         germany().unit_build_info()->limit_array()->put(E::encode_integer(0), corps);
       },
       {choose_type(corps), choose_name(alpha)},
       100,
       110},
      {"an HQ without names is rated 3", [] {}, {}, 100, 115},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what an earlier case may have changed. Without this the last case would still have
    // soft limits and the penalty from the one before it. That case picks no type and shows that
    // the dialog opens on an HQ, priced at 100 plus 3 x 5 %.
    research.level_array()->put(0, 15);
    g.options().set_soft_build_limits(false);
    germany().set_build_penalty(0);
    germany().unit_build_info()->limit_array()->put(E::encode_integer(5), corps);
    c.arrange();
    std::int32_t original = -1, cost = -1;
    std::vector<STEP> steps = c.steps;
    // The prices are read by a last step, while the dialog still holds the unit on offer.
    steps.push_back([&] {
      original = dialog().original_cost();
      cost = dialog().unit()->cost();
    });
    run(steps);
    EXPECT_EQ(original, c.original_cost);
    EXPECT_EQ(cost, c.cost);
  }
}

TEST_F(PurchaseDialog, BuyingChargesTheLeaderAndQueuesACopy) {
  g.options().set_production_delay(true);
  ref<UNIT> offered;
  std::vector<std::int32_t> names_before;
  // Country rows count from 0: row 0 is Germany, and row 1 is country 10. Enter then buys, after
  // which the chosen name must be gone from the names on offer.
  run({click_at(g, [this] { return row(dialog().country_row_rect(), 1); }), choose_type(corps),
       choose_name(name_position(10, "Alpha")), [&] {
         offered = dialog().unit();
         names_before = dialog().name_data_list();
       },
       [&] { g.scenario().screenshot("purchase_unit_dialog"); }, press_enter(),
       [&] { EXPECT_EQ(dialog().name_data_list().size(), names_before.size() - 1); }});
  // The minor country buys; its leader pays.
  const auto& queue = *g.builder().country(10).production_list();
  ASSERT_EQ(queue.count(), 1);
  const PRODUCTION_STRUCT& entry = *queue.first();
  // The queue must hold a unit of its own, so that going on to another type or name in the dialog
  // cannot alter what was bought.
  EXPECT_NE(entry.unit(), offered);
  EXPECT_EQ(entry.unit()->name(), "Alpha");
  EXPECT_EQ(entry.unit()->country_id(), 10);
  // The corps is country 10's but is controlled by its leader, the same country that pays: 1000
  // less 100 leaves 900.
  EXPECT_EQ(entry.unit()->control_id(), 5);
  EXPECT_EQ(germany().mpp(), 900);
  // The delay counts in months of 30 days, so 3 gives 90 days from the campaign's date.
  EXPECT_EQ(g.campaign().date()->days_to(*entry.date()), 90);
  EXPECT_TRUE(g.window().new_units_dialog_popup());
}

TEST_F(PurchaseDialog, DestroyedUnitsComeBackSoonerUnderTheirName) {
  g.options().set_production_delay(true);
  // A destroyed unit takes half the usual time: a delay of 3 is 90 days and becomes 45, and a
  // delay of 1 becomes 15.
  for (const auto& [delay, days] : std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 45}, {1, 15}}) {
    SCOPED_TRACE(delay);
    // The purchase in the first round takes the star off the listed name, so the list is made anew
    // before each round.
    name_list(5, corps).wipe_out();
    name_list(5, corps).extend(E::encode_string("Beta*"));
    germany().unit_build_info()->delay_array()->put(E::encode_integer(delay), corps);
    germany().production_list()->wipe_out();
    run({choose_type(corps), buy()});
    ASSERT_EQ(germany().production_list()->count(), 1);
    const PRODUCTION_STRUCT& entry = *germany().production_list()->first();
    EXPECT_EQ(entry.unit()->name(), "Beta");
    EXPECT_EQ(g.campaign().date()->days_to(*entry.date()), days);
    // The name stays in the build list but without its star, so it no longer marks a destroyed
    // unit.
    EXPECT_EQ(names(5, corps), (std::vector<std::string>{"Beta"}));
  }
}

TEST_F(PurchaseDialog, TypedNamesLoseEveryStarAndJoinTheBuildList) {
  std::string shown;
  // A destroyed unit's name cannot be edited: the typing starts from another.
  run({choose_type(corps), choose_name(name_position(5, "Alpha")), [&] { dialog().edit()->set_text("N*e*w*"); },
       [&] { shown = dialog().name(); }, buy()});
  // The text on show ends in an underscore that is not part of the name; the bought unit is called
  // just "New".
  EXPECT_EQ(shown, "New_");
  EXPECT_EQ(germany().production_list()->first()->unit()->name(), "New");
  std::vector<std::string> learnt = names(5, corps);
  // The list keeps its encoded texts in order, which need not be alphabetical, so the names are
  // sorted before comparing.
  std::sort(learnt.begin(), learnt.end());
  EXPECT_EQ(learnt, (std::vector<std::string>{"Alpha", "Beta*", "New"}));
}

TEST_F(PurchaseDialog, AnUnnamedHeadquartersRenamesNothing) {
  UNIT_BUILD_STRUCT& build = *germany().unit_build_info();
  // A listed HQ commander with rating 5, there to show that a purchase without a name leaves the
  // entry alone.
  auto listed = std::make_shared<HQ_STRUCT>();
  listed->make(E::encode_string("Rommel"), E::encode_integer(5));
  build.hq_list()->extend(listed);
  // No type is chosen because the dialog already opens on the HQ. Emptying the edit field leaves
  // the unit without a name when it is bought.
  run({[&] { dialog().edit()->set_text(""); }, buy()});
  ASSERT_EQ(germany().production_list()->count(), 1);
  EXPECT_EQ(germany().production_list()->first()->unit()->name(), "");
  ASSERT_EQ(build.hq_list()->count(), 1);
  EXPECT_EQ(E::decode_string(*build.hq_list()->first()->name()), "Rommel");
}

TEST_F(PurchaseDialog, EnterBuysOnlyWhileThePurchaseButtonIsAvailable) {
  // One short of the price of 100. Enter and the button are both tried, and neither may charge
  // anything or add to the queue.
  germany().set_mpp(99);
  std::int32_t state = 0;
  const STEP alpha = choose_name(name_position(5, "Alpha"));
  run({choose_type(corps), alpha, [&] { state = game::PURCHASE_UNIT_DIALOG::button_states()[0]; }, press_enter(),
       buy()});
  EXPECT_EQ(state, 4);
  EXPECT_TRUE(germany().production_list()->is_empty());
  EXPECT_EQ(germany().mpp(), 99);
  // Exactly the price is enough and leaves 0.
  germany().set_mpp(100);
  run({choose_type(corps), alpha, press_enter()});
  EXPECT_EQ(germany().production_list()->count(), 1);
  EXPECT_EQ(germany().mpp(), 0);
  // At the build limit, without soft limits, money does not help.
  germany().set_mpp(1000);
  // The corps bought a moment ago is still in the queue and already fills a limit of 1, so queued
  // units count towards the limit.
  germany().unit_build_info()->limit_array()->put(E::encode_integer(1), corps);
  run({choose_type(corps), alpha, [&] { state = game::PURCHASE_UNIT_DIALOG::button_states()[0]; }, press_enter()});
  EXPECT_EQ(state, 4);
  EXPECT_EQ(germany().production_list()->count(), 1);
}

TEST_F(PurchaseDialog, TheCaretReturnsToTheEndWithinATick) {
  std::int32_t pulled_back = -1;
  std::uint64_t pressed_at = 0, returned_at = 0;
  auto& host = g.scenario().host();
  // Each idle moment after the press the clock moves on to the next timer.
  const STEP watch = [&] {
    // Keeps only the first moment at which the caret is back at 6, the end of "Panzer"; 0 means
    // that it has not returned yet.
    if (returned_at == 0 && dialog().edit()->selection_end() == 6) returned_at = host.clock().milliseconds();
  };
  run({[&] {
         dialog().edit()->set_text("Panzer");
         dialog().edit()->set_sel(-1, -1);
         // The key goes down here and comes up only in the last step, so the caret has to return
         // while Left is still held.
         host.key_down(plat::VK_LEFT);
       },
       [&] {
         // Read one step after the press, before any timer has put the caret back: 6 less 1 is 5.
         pulled_back = dialog().edit()->selection_end();
         pressed_at = host.clock().milliseconds();
       },
       watch, watch, watch, watch, [&] { host.key_up(plat::VK_LEFT); }});
  EXPECT_EQ(pulled_back, 5);
  // Without this a caret that never returned would leave 0, and the unsigned subtraction below
  // would wrap round to a huge number.
  ASSERT_NE(returned_at, 0u);
  EXPECT_LE(returned_at - pressed_at, 55u);
}

// Buy, close, the new units dialog offers the unit, Place, and the placing
// the main window does: a copy with morale 5.0 on the map, the entry gone.
TEST_F(PurchaseDialog, ABoughtUnitIsPlacedFromTheNewUnitsDialog) {
  // Buying leaves the dialog open; the close button then ends it with 2, and the pop-up flag says
  // that the new units dialog is due.
  run({choose_type(corps), choose_name(name_position(5, "Alpha")), buy(),
       click_at(g, [this] { return dialog().close_button_rect(); })});
  ASSERT_EQ(dialog().result_id(), 2);
  ASSERT_TRUE(g.window().new_units_dialog_popup());
  game::NEW_UNITS_DIALOG& placing = *g.window().new_units_dialog();
  // Enter stands for Place here. It ends the dialog with 1 and sets the window's placing flag, but
  // the unit is not on the map yet.
  run_dialog(g, placing, nullptr, {[&] { g.scenario().host().key(plat::VK_RETURN); }},
             [&] { placing.run_modal(); });
  ASSERT_EQ(placing.result_id(), 1);
  ASSERT_TRUE(g.window().placing_new_unit);
  // The map gets a copy, so the morale set on it does not touch the unit in the production queue,
  // which the dialog still has selected.
  const ref<UNIT> placed = deep_twin(placing.selected_unit());
  placed->set_morale(5.0f);
  auto where = g.game().calculate_unit_purchase_placement_list(placing.selected_unit())->first();
  g.window().add_unit_and_update_fog_of_war_map(placed, *where);
  // The dialog takes the entry out by the unit it still has selected, so this comes after the
  // placing and before the dialog is used for another choice.
  placing.remove_placed_unit_from_production_list();
  EXPECT_TRUE(germany().production_list()->is_empty());
  const ref<UNIT>& on_map = g.campaign().unit_map()->item_at(where->x(), where->y());
  ASSERT_TRUE(on_map);
  EXPECT_FLOAT_EQ(on_map->morale(), 5.0f);
  EXPECT_EQ(on_map->name(), "Alpha");
}

}  // namespace
}  // namespace qv7::test
