// The unit dialogs' shared panel rules, and the reinforce, fortify and new
// units dialogs over a running game: their tables, gestures, results and
// what they change, and screenshots of each.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/fortify_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/units/reinforce_unit_dialog.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/unit_dialog_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

using game::UNIT_DIALOG;

// --- the unit panel ---

TEST(UnitPanel, LevelMarksMedalsTextsAndPlates) {
  // Each row states the cell as base + 8 x value + nation: value 5 with base 72 and nation 1 gives
  // 72 + 40 + 1 = 113. The bases -8, 32 and 72 lie 40 apart, five rows of 8, so values 1 to 5 of
  // one kind never run into the next. The values 0, 6 and 9 give cell 0 whatever their base and
  // nation.
  struct MARK {
    std::int32_t value, base, nation, cell;
  };
  // Rows of 8 by value; nothing below 1 or beyond the five rows of a kind.
  for (const MARK& m : std::vector<MARK>{{0, -8, 3, 0},
                                         {1, -8, 3, 3},
                                         {5, -8, 8, 40},
                                         {1, 32, 7, 47},
                                         {5, 72, 1, 113},
                                         {6, -8, 1, 0},
                                         {9, 72, 1, 0}}) {
    EXPECT_EQ(UNIT_DIALOG::level_mark_cell(m.value, m.base, m.nation), m.cell) << m.value << " " << m.base;
  }
  using STATES = std::array<std::int32_t, 5>;
  // Each of the five medals stands for one whole point of experience and goes from state 1 to
  // state 4 as that point fills. At 2.7 two medals are full, the third shows 3 for the remaining
  // 0.7, and the last two stay at 1. The rows at 0.32 and 0.33 pin the step from 1 to 2, and 7.0
  // shows that experience beyond five points adds nothing.
  for (const auto& [experience, states] : std::vector<std::pair<float, STATES>>{{0.32f, {1, 1, 1, 1, 1}},
                                                                                {0.33f, {2, 1, 1, 1, 1}},
                                                                                {1.0f, {4, 1, 1, 1, 1}},
                                                                                {2.7f, {4, 4, 3, 1, 1}},
                                                                                {4.9f, {4, 4, 4, 4, 3}},
                                                                                {7.0f, {4, 4, 4, 4, 4}}}) {
    EXPECT_EQ(game::GAME_DRAW_WINDOW::experience_medal_states(experience), states) << experience;
  }
  // The text starts with one space, and an empty name must not leave a second one. The type name
  // normally follows the unit's name; the last argument set to true drops it for type 14 but not
  // for type 1.
  EXPECT_EQ(UNIT_DIALOG::unit_text("", "Corps", "Germany", 1, true), " Corps (Germany)");
  EXPECT_EQ(UNIT_DIALOG::unit_text("Blue", "Corps", "Germany", 1, true), " Blue Corps (Germany)");
  EXPECT_EQ(UNIT_DIALOG::unit_text("Ark", "Transport", "UK", 14, true), " Ark (UK)");
  EXPECT_EQ(UNIT_DIALOG::unit_text("Ark", "Transport", "UK", 14, false), " Ark Transport (UK)");
  UNIT land, naval;
  land.make(1, 1, 5, 5, 0, 1);
  naval.make(2, 9, 5, 5, 0, 9);
  // The first two calls differ in the unit alone, so the land and the naval unit must lead to
  // different cells for the same country and the same last two arguments.
  EXPECT_EQ(UNIT_DIALOG::counter_cell(5, land, 1, 2), 13);
  EXPECT_EQ(UNIT_DIALOG::counter_cell(5, naval, 1, 2), 0);
  EXPECT_EQ(UNIT_DIALOG::counter_cell(8, naval, 2, 0), 8);
}

// --- the reinforce unit dialog ---

class ReinforceDialog : public ::testing::Test {
 protected:
  // The dialog finds its unit through the window's last selected position, so every test works on
  // (3, 2). No unit is placed here: a test that does not call unit() opens the dialog on an empty
  // tile.
  void SetUp() override {
    g.builder().land(1, 1, 6, 4, 5);
    g.start_game();
    g.campaign().set_axis_turn(true);
    g.window().last_unit_position_selected = at(3, 2);
  }

  // Puts a type 1 unit of country 5 on the selected tile. A loop may call it again to start its
  // next row with a new unit there. The default supply of 10 is high enough not to lower the
  // strength that can be reached.
  UNIT& unit(std::int32_t strength, float experience, std::int32_t cost, std::int32_t supply = 10) {
    UNIT& u = g.builder().unit(3, 2, 1, 5, strength);
    u.set_experience(experience);
    u.set_cost(cost);
    u.set_supply(supply);
    return u;
  }
  game::REINFORCE_UNIT_DIALOG& dialog() { return *g.window().reinforce_unit_dialog(); }
  // activate_dialog returns once the dialog has ended, but the object belongs to the window, so
  // tests can still read its result and values afterwards. No message dialog is passed, so none is
  // recorded or closed by the steps.
  void run(bool elite, const std::vector<STEP>& steps) {
    run_dialog(g, dialog(), nullptr, steps, [&] { dialog().activate_dialog(&g.window(), elite); });
  }
  // The rectangle is asked for when the step runs, not when the list of steps is built, because
  // the list exists before the dialog has been opened.
  STEP click_up() { return click_at(g, [this] { return dialog().up_arrow_rect(); }); }
  STEP click_down() { return click_at(g, [this] { return dialog().down_arrow_rect(); }); }
  STEP click_max() { return click_at(g, [this] { return dialog().max_button_rect(); }); }

  GAME_SCREEN g{8, 6};
};

// The most points are the smallest of three limits: the strength that mode and supply allow, the
// experience an elite point asks for, and what the country can pay.
TEST_F(ReinforceDialog, MostPointsByModeSupplyExperienceAndMoney) {
  struct CASE {
    const char* name;
    bool elite;
    std::int32_t strength, supply;
    float experience;
    std::int32_t mpp, max_points;
  };
  // An ordinary point costs 5 % of the unit's cost, so 17 MPP at cost 100 pay for 17 / 5 = 3 whole
  // points although strength 1 leaves room for 9. Elite points go above strength 10: the first
  // needs experience 1.0, the next 2.0, and 0.9 or 1.9 gives none.
  for (const CASE& c : std::vector<CASE>{{"strength 7, supplied", false, 7, 6, 0.0f, 1000, 3},
                                         {"supply 2 limits to 5", false, 5, 2, 0.0f, 1000, 0},
                                         {"17 MPP at cost 100", false, 1, 10, 0.0f, 17, 3},
                                         {"elite at strength 10, experience 1.0", true, 10, 10, 1.0f, 1000, 1},
                                         {"elite at strength 10, experience 0.9", true, 10, 10, 0.9f, 1000, 0},
                                         {"elite at strength 11 needs 2.0", true, 11, 10, 1.9f, 1000, 0}}) {
    SCOPED_TRACE(c.name);
    unit(c.strength, c.experience, 100, c.supply);
    g.builder().country(5).set_mpp(c.mpp);
    // With no steps the idle hook closes the dialog at its first idle moment, which counts as a
    // cancel and gives result 2. The limit worked out on opening stays readable.
    run(c.elite, {});
    EXPECT_EQ(dialog().max_points(), c.max_points);
    EXPECT_EQ(dialog().result_id(), 2);
  }
}

TEST_F(ReinforceDialog, ApplyingThinsExperienceChargesAndRecordsTheAction) {
  UNIT& u = unit(7, 2.0f, 20);
  g.builder().country(5).set_mpp(100);
  // Without this option actions leave no entry in the replay list, and the record read at the end
  // would not exist.
  g.options().set_email(true);
  std::int32_t percent = -1;
  std::string arrows_at_max;
  // The percentage is read in a step of its own, after the clicks have been handled and before the
  // Reinforce button ends the dialog.
  run(false, {click_up(), click_up(), click_up(), click_up(), [&] { percent = dialog().experience_loss_percent(); },
              [&] { g.scenario().screenshot("reinforce_unit_dialog"); },
              click_at(g, [this] { return dialog().reinforce_button_rect(); })});
  // The fourth press on the upper arrow did nothing: 3 is the most.
  EXPECT_EQ(percent, 30);
  EXPECT_EQ(dialog().result_id(), 1);
  EXPECT_EQ(u.strength(), 10);
  // Three points thin the experience by 30 %: 2.0 x 0.7 = 1.4. The comparison allows for single
  // precision rounding.
  EXPECT_FLOAT_EQ(u.experience(), 1.4f);
  EXPECT_EQ(u.action_points(), 0);
  EXPECT_EQ(g.builder().country(5).mpp(), 97);  // floor(20 x 3 x 0.05)
  const REPLAY_STRUCT& record = *g.window().replay_list()->last();
  EXPECT_EQ(record.type(), 8);
  EXPECT_EQ(record.value_1(), 3);
  EXPECT_EQ(record.start_position()->x(), 3);
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

// The unit's line stands left of the buttons: a long name, in both forms
// of the dialog, draws nothing over the Reinforce button, its socket and
// the caption above it.
TEST_F(ReinforceDialog, ALongUnitNameStaysClearOfTheReinforceButton) {
  // The ordinary form stops at strength 10, so it gets a unit of 7, while the elite form starts
  // from 10. Experience 2.0 is enough for an elite point there, so both forms open with something
  // to offer.
  for (const bool elite : {false, true}) {
    SCOPED_TRACE(elite ? "elite" : "ordinary");
    unit(elite ? 10 : 7, 2.0f, 20).set_name("2nd Panzer Tank Group");
    g.builder().country(5).set_mpp(100);
    std::int32_t white_on_button = -1;
    run(elite, {[&] {
      plat::Rect button = dialog().reinforce_button_rect();
      // The area grows by 3 pixels at the sides and the bottom to take in the socket, and by 20 at
      // the top for the caption.
      button = {button.left - 3, button.top - 20, button.right + 3, button.bottom + 3};
      // Text of the unit's line would show up as pure white pixels in this area. The count starts
      // at -1, so the test also fails if this step never runs.
      white_on_button = g.screen_pixels(button, 0xFFFFFFu);
      g.scenario().screenshot(elite ? "reinforce_long_name_elite" : "reinforce_long_name");
    }});
    EXPECT_EQ(white_on_button, 0);
  }
}

// Each point costs 10 % of the experience, held in single precision and cut off, not rounded. Nine
// points are 0.9, stored slightly below that value, which gives 89; seven points give 69 in the
// same way. Three points are stored slightly above 0.3 and give a full 30. Rounding, or computing
// in double precision, would change the numbers shown.
TEST_F(ReinforceDialog, LossPercentIsTruncatedFromSinglePrecision) {
  unit(1, 1.0f, 100);
  g.builder().country(5).set_mpp(1000);
  std::vector<std::int32_t> shown;
  const STEP note = [&] { shown.push_back(dialog().experience_loss_percent()); };
  // Opened at none, then Max, then two steps fewer.
  run(false, {note, click_max(), note, click_down(), click_down(), note});
  EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 89, 69}));
}

TEST_F(ReinforceDialog, CancelAndReleasesOffTheArrowChangeNothing) {
  UNIT& u = unit(7, 2.0f, 20);
  g.builder().country(5).set_mpp(100);
  g.options().set_email(true);
  // Counted before the dialog opens, with recording switched on, so an unchanged count at the end
  // proves that cancelling writes no record.
  const std::size_t records = g.window().replay_list()->count();
  std::int32_t value = -1;
  // The value is read after the stray release and before the proper click. That click then chooses
  // one point, so the cancel has a pending choice to throw away.
  run(false, {[&] {
                const plat::Point p = middle(dialog().up_arrow_rect());
                g.scenario().host().press_left(p.x, p.y);
                g.scenario().host().release_left(p.x + 200, p.y);
              },
              [&] { value = dialog().reinforce_value(); }, click_up(),
              click_at(g, [this] { return dialog().cancel_button_rect(); })});
  // The dialog opened at none; the release off the arrow left it there.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_EQ(u.strength(), 7);
  EXPECT_FLOAT_EQ(u.experience(), 2.0f);
  EXPECT_EQ(g.builder().country(5).mpp(), 100);
  EXPECT_EQ(g.window().replay_list()->count(), records);
}

TEST_F(ReinforceDialog, EnterOnOpeningAppliesNoPointsButRecordsTheAction) {
  UNIT& u = unit(7, 2.0f, 20);
  // Applying real points sets the action points to 0, so a value of 3 shows that confirming zero
  // points leaves them alone.
  u.set_action_points(3);
  g.builder().country(5).set_mpp(100);
  g.options().set_email(true);
  run(false, {[&] { g.scenario().host().key(plat::VK_RETURN); }});
  EXPECT_EQ(dialog().result_id(), 1);
  EXPECT_EQ(u.strength(), 7);
  EXPECT_FLOAT_EQ(u.experience(), 2.0f);
  EXPECT_EQ(u.action_points(), 3);
  EXPECT_EQ(g.builder().country(5).mpp(), 100);
  const REPLAY_STRUCT& record = *g.window().replay_list()->last();
  EXPECT_EQ(record.type(), 8);
  EXPECT_EQ(record.value_1(), 0);
}

// The selected tile is empty here. The dialog must still open, offer no points, end as cancelled
// and give back its drawing resources.
TEST_F(ReinforceDialog, WithoutAUnitItEndsCancelled) {
  run(false, {});
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_EQ(dialog().max_points(), 0);
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

// Each pair is a digit and its horizontal offset on the plate. A single digit sits at 1; with two
// digits the second sits at 4 and the first at -2, except for 11, where it sits at -1.
TEST(ReinforceStrength, DigitsOfTheStrengthPlate) {
  using DIGITS = std::vector<std::pair<std::string, std::int32_t>>;
  EXPECT_EQ(game::REINFORCE_UNIT_DIALOG::strength_digits(9), (DIGITS{{"9", 1}}));
  EXPECT_EQ(game::REINFORCE_UNIT_DIALOG::strength_digits(10), (DIGITS{{"1", -2}, {"0", 4}}));
  EXPECT_EQ(game::REINFORCE_UNIT_DIALOG::strength_digits(11), (DIGITS{{"1", -1}, {"1", 4}}));
  EXPECT_EQ(game::REINFORCE_UNIT_DIALOG::strength_digits(13), (DIGITS{{"1", -2}, {"3", 4}}));
}

// --- the fortify dialog ---

TEST(FortifyEdges, WidthAndTurnsKeepTheArc) {
  // The edge id has one bit for each of eight directions, clockwise from North = 1 to North West =
  // 128. The arc starts at the offset and runs clockwise over 1, 3, 5 or 7 sides, so three sides
  // from North are 1 + 2 + 4 = 7.
  game::FORTIFY_DIALOG d;
  EXPECT_EQ(d.fortification_edge_id(), 1);
  d.widen();
  EXPECT_EQ(d.fortification_edge_id(), 7);
  d.widen();
  d.widen();
  EXPECT_EQ(d.fortification_edge_id(), 127);
  d.widen();  // at seven sides nothing changes
  EXPECT_EQ(d.fortification_edge_id(), 127);
  EXPECT_EQ(d.sides(), 7);
  // A turn moves the arc by two directions, so four turns make a full circle and must restore the
  // same bits, also when the arc wraps past North West.
  for (int turn = 0; turn < 4; ++turn) d.rotate_forward();
  EXPECT_EQ(d.fortification_edge_id(), 127);
  for (int turn = 0; turn < 4; ++turn) d.rotate_back();
  EXPECT_EQ(d.fortification_edge_id(), 127);
  d.narrow();
  d.narrow();
  d.narrow();
  d.narrow();  // at one side nothing changes
  EXPECT_EQ(d.fortification_edge_id(), 1);
  d.rotate_forward();
  EXPECT_EQ(d.fortification_edge_id(), 4);
  // The offset is 2 after the forward turn. Two turns back take it to 0 and then to 6, not to -2,
  // so the arc starts at West.
  d.rotate_back();
  d.rotate_back();
  EXPECT_EQ(d.offset(), 6);
  EXPECT_EQ(d.fortification_edge_id(), 64);
  d.widen();  // West, North West, North
  EXPECT_EQ(d.fortification_edge_id(), 64 | 128 | 1);
  // Delay 4 gives 4, 5, 6, 7 by width; 2 and anything below 1 stay.
  for (const auto& [delay, shown] : std::vector<std::pair<std::int32_t, std::array<std::int32_t, 4>>>{
           {4, {4, 5, 6, 7}}, {2, {2, 2, 2, 2}}, {0, {0, 0, 0, 0}}, {-1, {-1, -1, -1, -1}}}) {
    // The widths tested are 1, 3, 5 and 7 sides. From delay 4 each wider step adds one, so 5 sides
    // give 4 + 2 = 6.
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(game::FORTIFY_DIALOG::delay_for(delay, 1 + 2 * i), shown[i]);
  }
}

class FortifyDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.builder().land(1, 1, 6, 4, 5);
    g.builder().unit(3, 2, 3, 5);
    g.builder().country(5).set_fortification_delay(4);
    g.start_game();
    g.window().last_unit_position_selected = at(3, 2);
  }
  game::FORTIFY_DIALOG& dialog() { return *g.window().fortify_dialog(); }
  void run(const std::vector<STEP>& steps) {
    run_dialog(g, dialog(), nullptr, steps, [&] { dialog().run_modal(); });
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(FortifyDialog, ArrowsChooseTheSidesAndEnterFortifies) {
  std::int32_t after_press_elsewhere = 0;
  // The first click widens the arc to 7, the second turns it to 7 << 2. The press that starts on
  // one arrow and ends on the other turns it once more, to 7 << 4.
  run({click_at(g, [this] { return dialog().sides_up_arrow_rect(); }),
       click_at(g, [this] { return dialog().rotation_up_arrow_rect(); }),
       // A press on an upper arrow released over the other pair's upper
       // arrow acts there: the flags are shared.
       [&] {
         const plat::Point from = middle(dialog().sides_up_arrow_rect());
         const plat::Point to = middle(dialog().rotation_up_arrow_rect());
         g.scenario().host().press_left(from.x, from.y);
         g.scenario().host().release_left(to.x, to.y);
       },
       [&] { after_press_elsewhere = dialog().fortification_edge_id(); },
       [&] { g.scenario().screenshot("fortify_dialog"); }, [&] { g.scenario().host().key(plat::VK_RETURN); }});
  EXPECT_EQ(after_press_elsewhere, 7 << 4);
  EXPECT_EQ(dialog().result_id(), 1);
  EXPECT_EQ(dialog().fortification_edge_id(), 7 << 4);
  EXPECT_FALSE(dialog().holds_drawing_resources());
  // Each opening starts at North with one side; closing from outside cancels.
  run({});
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_EQ(dialog().fortification_edge_id(), 1);
}

// The frame shared by the unit dialogs, shown on the fortify dialog.
TEST_F(FortifyDialog, ButtonEdgesDragsDoubleClicksSurfacesAndRelease) {
  auto& host = g.scenario().host();
  // The starting values are the failing ones. If the dialog ended too early, the idle hook would
  // run no further steps and these variables would keep them.
  bool running_after_edge = false, running_after_drag = false, timer_running = false, lost_after = true;
  std::int32_t pressed_by_double_click = -1;
  // The leftmost column of the button's rectangle does not count as a hit, so this click must
  // leave the dialog open. Its state is read in the next step, once the click has been handled.
  run({[&] {
         const plat::Rect cancel = dialog().cancel_button_rect();
         host.click(cancel.left, middle(cancel).y);
       },
       [&] { running_after_edge = dialog().is_running(); },
       [&] {
         // Leaving the button with the mouse held drops the press, so coming back and releasing
         // inside must not cancel. The move back matters: without it the release would simply fall
         // outside.
         const plat::Point in = middle(dialog().cancel_button_rect());
         host.move_mouse(in.x, in.y);
         host.press_left(in.x, in.y);
         host.move_mouse(in.x, in.y + 100);
         host.move_mouse(in.x, in.y);
         host.release_left(in.x, in.y);
       },
       [&] { running_after_drag = dialog().is_running(); },
       [&] {
         timer_running = dialog().has_timer(1);
         // The timer's handler is called directly, so the test need not wait for it. It must
         // restore the lost surface, after which the window reports none lost.
         g.window().unit_surface()->mark_lost();
         dialog().on_timer(1);
         lost_after = g.window().lost_surfaces();
       },
       [&] {
         const plat::Point in = middle(dialog().cancel_button_rect());
         // A double click has to count as a fresh press of the button, so that the release after
         // it ends the dialog with result 2. Otherwise the second of two quick clicks would be
         // lost.
         dialog().on_left_button_double_click(0, in.x, in.y);
         pressed_by_double_click = dialog().last_button_down();
         host.release_left(in.x, in.y);
       }});
  EXPECT_TRUE(running_after_edge);
  EXPECT_TRUE(running_after_drag);
  EXPECT_TRUE(timer_running);
  EXPECT_FALSE(lost_after);
  EXPECT_EQ(pressed_by_double_click, 1);
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_FALSE(dialog().has_timer(1));
  dialog().on_destroy();
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

// --- the new units dialog ---

class NewUnitsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    CampaignBuilder& b = g.builder();
    b.land(1, 1, 6, 4, 5);
    b.resource(2, 2, 4, 10);
    // The last argument is the leading power and the one before it the activation. Country 9
    // stands at 99, one short of the 100 needed for its units to be listed.
    b.side(8, 1, 100, 6);  // led by Italy
    b.side(9, 1, 99, 5);   // not fully activated
    b.side(10, 1, 100, 5);
    g.start_game();
    g.campaign().set_axis_turn(true);
    b.country(5).capitals_list()->extend(at(2, 2));
  }

  // A queued corps of the country, due in the given number of days.
  ref<UNIT> queue(std::int32_t country_id, std::int32_t days, const std::string& name = "") {
    auto unit = std::make_shared<UNIT>();
    unit->make(1, 1, country_id, country_id, 0, 1);
    unit->set_name(name);
    unit->set_strength(10);
    // The date is copied before the days are added, because day_add changes the object it is
    // called on and would otherwise move the campaign's own date. Negative days make an overdue
    // unit.
    auto date = deep_twin(g.campaign().date());
    date->day_add(days);
    auto entry = std::make_shared<PRODUCTION_STRUCT>();
    entry->make(unit, date);
    g.builder().country(country_id).production_list()->extend(entry);
    // The queue holds this same object, so tests can compare the dialog's units with it by
    // identity and not just by content.
    return unit;
  }
  game::NEW_UNITS_DIALOG& dialog() { return *g.window().new_units_dialog(); }
  std::vector<std::string> run(const std::vector<STEP>& steps) {
    // The dialog's own message box is handed over, so a warning is noted and closed and the
    // remaining steps can go on.
    return run_dialog(g, dialog(), dialog().information_message_dialog().get(), steps,
                      [&] { dialog().run_modal(); });
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(NewUnitsDialog, ListsDueUnitsByLeadingPower) {
  // Of the six units three can be listed: one due today, one overdue by three days and the one led
  // by Italy. The others are due tomorrow, belong to a country below 100, or are on the side whose
  // turn it is not.
  const ref<UNIT> today = queue(5, 0, "Today");
  queue(5, 1, "Tomorrow");
  const ref<UNIT> minor = queue(10, -3, "Minor");
  queue(9, 0, "Not active");
  const ref<UNIT> italian = queue(8, 0, "Albanian");
  queue(2, 0, "Allied");
  std::vector<ref<UNIT>> italy_list;
  // The list is copied while Italy's flag is chosen, because opening the dialog again fills it
  // anew for Germany.
  run({click_at(g, [this] { return dialog().flag_rect(2); }), [&] { italy_list = dialog().production_list(); }});
  EXPECT_EQ(dialog().major_country_list(), (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(italy_list, (std::vector<ref<UNIT>>{italian}));
  // Reopened on Germany: its own units first, then its minors', the very
  // objects of the queue.
  run({});
  EXPECT_EQ(dialog().production_list(), (std::vector<ref<UNIT>>{today, minor}));
}

TEST_F(NewUnitsDialog, PagesOfFourAndStepsAcrossThem) {
  for (int i = 0; i < 5; ++i) queue(5, 0, "Unit " + std::to_string(i));
  // The selected number counts from 1 over the whole list, the offset from 0. Paging down over
  // five units gives offset 4 and item 5; one step up goes to item 4 and brings back offset 0.
  std::vector<std::pair<std::int32_t, std::int32_t>> seen;  // offset, selected
  const STEP note = [&] { seen.emplace_back(dialog().list_offset(), dialog().last_item_selected()); };
  run({click_at(g, [this] { return dialog().page_down_arrow_rect(); }), note,
       click_at(g, [this] { return dialog().up_arrow_rect(); }), note,
       click_at(g, [this] { return dialog().down_arrow_rect(); }), note,
       [&] {
         // An empty row of the last page takes no click.
         plat::Rect row = dialog().unit_row_rect();
         // Rows are 76 pixels high, so this hits the third row of a page that holds just one unit.
         // The selection must stay at {4, 5}.
         g.scenario().host().click(middle(row).x, middle(row).y + 2 * 76);
       },
       note, [&] { g.scenario().screenshot("new_units_dialog"); }});
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 5}, {0, 4}, {4, 5}, {4, 5}}));
}

TEST_F(NewUnitsDialog, PlaceWarnsWithoutAPlaceAndEndsWithOne) {
  const ref<UNIT> minor = queue(10, 0, "Minor");
  // Without a capital there is no place: a warning, and the dialog stays.
  g.builder().country(5).capitals_list()->wipe_out();
  const std::vector<std::string> messages = run({click_at(g, [this] { return dialog().place_button_rect(); })});
  EXPECT_EQ(messages, (std::vector<std::string>{g.text("#WARNING=") + "|" + g.text("#PURCHASE_UNIT_TEXT_1=")}));
  // The minor's unit was queued under country 10's control. It is under its leading power, 5,
  // afterwards, although no place was found and the dialog was cancelled.
  EXPECT_EQ(minor->control_id(), 5);
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_FALSE(g.window().new_units_dialog_popup());
  // With the capital a German unit has a place.
  g.builder().country(5).capitals_list()->extend(at(2, 2));
  // Germany's own units come before those of its minors, so this unit is listed ahead of the
  // minor's, which is still in the queue.
  queue(5, 0, "German");
  run({[&] { g.scenario().host().key(plat::VK_RETURN); }});
  EXPECT_EQ(dialog().result_id(), 1);
  EXPECT_TRUE(g.window().placing_new_unit);
  // Ending with a placement leaves the popup flag set, while cancelling clears it.
  EXPECT_TRUE(g.window().new_units_dialog_popup());
}

TEST_F(NewUnitsDialog, PlacingRemovesThatVeryEntry) {
  const ref<UNIT> first = queue(5, 0);
  const ref<UNIT> twin = queue(5, 0);
  // The two units have equal contents, so a removal that compared contents would take the first
  // entry. The test means something only while this holds.
  ASSERT_TRUE(deep_equal(first, twin));
  run({click_at(g, [this] {
         plat::Rect row = dialog().unit_row_rect();
         row.top += 76;
         row.bottom += 76;
         return row;
       }),
       [&] { g.scenario().host().key(plat::VK_RETURN); }});
  ASSERT_EQ(dialog().selected_unit(), twin);
  dialog().remove_placed_unit_from_production_list();
  const auto& list = *g.builder().country(5).production_list();
  ASSERT_EQ(list.count(), 1);
  // Compares the object itself: the entry left must be the first unit, not its equal twin.
  EXPECT_EQ(list.first()->unit(), first);
}

TEST_F(NewUnitsDialog, AnEmptyListPlacesNothingAndCancels) {
  g.campaign().set_axis_turn(false);
  g.window().set_new_units_dialog_popup(true);
  // Enter on an empty list must not end the dialog, so the second step still finds it open and
  // closes it with result 2.
  run({[&] { g.scenario().host().key(plat::VK_RETURN); },
       click_at(g, [this] { return dialog().close_button_rect(); })});
  EXPECT_TRUE(dialog().major_country_list().empty());
  EXPECT_EQ(dialog().result_id(), 2);
  EXPECT_FALSE(g.window().new_units_dialog_popup());
  // Nothing was selected, so this call has no entry to remove and must simply return.
  dialog().remove_placed_unit_from_production_list();
}

}  // namespace
}  // namespace qv7::test
