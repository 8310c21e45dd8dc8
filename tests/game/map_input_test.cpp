// Map input on a running game screen, headless: selecting, waypoints,
// moving, undoing and committing by mouse; attacks with their results and
// interception; the unit command pop-up per tile; the prices of embarking,
// operational moves and disbanding; the shortcuts refused while busy.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/core/time.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/ui/menu.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// The menu by command ids: "-" a separator, "[...]" a sub-menu, "*" greyed,
// "+" checked.
std::string ids(const plat::Menu& menu) {
  std::string out;
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const plat::Menu::Item& item = menu.item_at(i);
    if (!out.empty()) out += " ";
    if (item.separator) {
      out += "-";
      continue;
    }
    out += item.sub_menu ? "[" + ids(*item.sub_menu) + "]" : std::to_string(item.id);
    if (item.state & plat::MF_GRAYED) out += "*";
    if (item.state & plat::MF_CHECKED) out += "+";
  }
  return out;
}

// A 16 x 10 land map: Germany (Axis) west of column 8, France (Allies) east
// of it, both at war; the Axis moves.
class MapInput : public ::testing::Test {
 protected:
  MapInput() : screen(16, 10) {
    builder().land(0, 0, 7, 9, 5).land(8, 0, 15, 9, 2);
  }
  // A unit with action points, a strike range and equal fighting values
  // against every kind of target.
  UNIT& unit(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t country, std::int32_t points,
             std::int32_t strike_range = 1) {
    UNIT& u = builder().unit(x, y, type, country);
    give_plain_fighting_values(u, points, strike_range);
    return u;
  }
  void start() {
    // Each tile costs one action point to enter; the tables the editor
    // gives a campaign.
    for (std::int32_t x = 0; x < 16; ++x)
      for (std::int32_t y = 0; y < 10; ++y) builder().tile(x, y).set_movement_cost(1);
    complete_tables(campaign());
    // Movement surcharges, the attack costing one action point (item 7).
    campaign().movement_cost_list()->wipe_out();
    for (std::int32_t item = 1; item <= 10; ++item) campaign().movement_cost_list()->extend(1);
    screen.start_game();
    w().set_sound_effects(false);
    w().show_game_screen_only();
    w().skip_game_screen_paint = true;
    // Every splash message shown, in order.
    screen.scenario().host().set_idle_hook([this](plat::HeadlessHost&) {
      auto splash = w().splash_message_dialog();
      if (splash->exists() && (splashes.empty() || splashes.back() != splash->message()))
        splashes.push_back(splash->message());
    });
  }
  // A fatal report's text shows with the failure that it caused.
  void TearDown() override {
    std::ifstream log(screen.scenario().folder().host() + "/ERROR/errorlog.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "");
  }
  CampaignBuilder& builder() { return screen.builder(); }
  RECORDING_WINDOW& w() { return screen.window(); }
  CAMPAIGN& campaign() { return screen.campaign(); }
  UNIT* unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  plat::Point point(std::int32_t x, std::int32_t y) {
    const auto p = w().mouse_map_position(*at(x, y));
    EXPECT_TRUE(p.has_value()) << x << "," << y;
    return p.value_or(plat::Point{});
  }
  void click(std::int32_t x, std::int32_t y, std::uint32_t keys = 0) {
    const plat::Point p = point(x, y);
    w().on_left_button_down(keys, p.x, p.y);
  }
  void hover(std::int32_t x, std::int32_t y) {
    const plat::Point p = point(x, y);
    w().on_mouse_move(0, p.x, p.y);
  }
  // Right click; the pop-up it opens is dismissed with Escape.
  void right_click(std::int32_t x, std::int32_t y) {
    const plat::Point p = point(x, y);
    screen.scenario().host().key(plat::VK_ESCAPE);
    w().on_right_button_down(0, p.x, p.y);
  }
  // Runs a command that asks a question; Enter answers yes, Escape no.
  void command_answered(int id, bool yes) {
    screen.scenario().host().key(yes ? plat::VK_RETURN : plat::VK_ESCAPE);
    w().on_menu_command(id);
  }
  // The unit box's text lines, as the screen shows them.
  std::vector<std::uint32_t> unit_box_pixels(const std::string& shot) {
    screen.scenario().screenshot(shot);
    const plat::Rect first = w().unit_text_rect(1), last = w().unit_text_rect(8);
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = std::min(first.top, last.top); y < std::max(first.bottom, last.bottom); ++y)
      for (std::int32_t x = first.left - 80; x < std::max(first.right, last.right); ++x)
        pixels.push_back(screen.scenario().pixel(x, y));
    return pixels;
  }
  bool in_range(std::int32_t x, std::int32_t y) {
    for (const auto& edge : *w().unit_movement_list)
      if (edge->node2()->x() == x && edge->node2()->y() == y) return true;
    return false;
  }

  GAME_SCREEN screen;
  std::vector<std::string> splashes;
};

TEST_F(MapInput, SelectWaypointMoveUndoAndCommit) {
  UNIT& corps = unit(3, 4, 1, 5, 4);
  unit(1, 1, 2, 5, 3);
  screen.options().set_undo_moves(true);
  screen.options().set_email(true);
  start();
  auto& win = w();

  click(3, 4);
  EXPECT_TRUE(win.unit_position_selected);
  EXPECT_TRUE(win.selected_unit_is_moveable);
  EXPECT_EQ(*win.last_unit_position_selected, *at(3, 4));
  ASSERT_TRUE(in_range(3, 5) && in_range(3, 6));
  EXPECT_EQ(win.game_menu_buttons_offset(), 3);

  // Ctrl: a waypoint; nothing moves and the range is the rest from there.
  click(3, 5, plat::MK_CONTROL);
  EXPECT_EQ(unit_at(3, 4), &corps);
  EXPECT_FALSE(win.unit_moved);
  EXPECT_GT(win.unit_controlled_movement_weight, 0);
  EXPECT_EQ(*win.unit_controlled_movement_list->last(), *at(3, 5));
  EXPECT_TRUE(win.selected_unit_is_moveable);

  // The move: along the waypoints, recorded, and still open to undo.
  ASSERT_TRUE(in_range(3, 6));
  click(3, 6);
  EXPECT_EQ(unit_at(3, 6), &corps);
  EXPECT_EQ(unit_at(3, 4), nullptr);
  EXPECT_TRUE(win.unit_moved);
  EXPECT_FALSE(win.unit_permanently_moved);
  EXPECT_EQ(win.game_menu_buttons_offset(), 2);
  ASSERT_EQ(win.replay_list()->count(), 1);
  const REPLAY_STRUCT& record = *win.replay_list()->first();
  EXPECT_EQ(record.type(), 4);
  EXPECT_EQ(*record.start_position(), *at(3, 4));
  EXPECT_EQ(*record.end_position(), *at(3, 6));
  ASSERT_TRUE(record.controlled_movement_list());
  EXPECT_EQ(*record.controlled_movement_list()->last(), *at(3, 6));

  // Undo (the button of page 2): back, movable, and the record dropped.
  win.on_menu_command(33);
  EXPECT_EQ(unit_at(3, 4), &corps);
  EXPECT_EQ(unit_at(3, 6), nullptr);
  EXPECT_FALSE(win.unit_moved);
  EXPECT_TRUE(win.selected_unit_is_moveable);
  EXPECT_TRUE(win.unit_controlled_movement_list->is_empty());
  EXPECT_TRUE(win.replay_list()->is_empty());
  EXPECT_EQ(win.game_menu_buttons_offset(), 3);
  EXPECT_EQ(corps.action_points(), 4);

  // Move again, then clicking another unit with action points commits the
  // move and selects that unit in the same click.
  click(3, 6);
  ASSERT_EQ(unit_at(3, 6), &corps);
  click(1, 1);
  EXPECT_FALSE(win.unit_moved);
  EXPECT_EQ(corps.action_points(), 0);
  EXPECT_EQ(*win.last_unit_position_selected, *at(1, 1));
  EXPECT_TRUE(win.selected_unit_is_moveable);
  EXPECT_EQ(win.replay_list()->count(), 1);

  // A click outside the range drops the selection.
  click(11, 7);
  EXPECT_FALSE(win.unit_position_selected);
  EXPECT_FALSE(win.selected_unit_is_moveable);
}

TEST_F(MapInput, AWaypointThatUsesUpEveryActionPointMovesInstead) {
  UNIT& corps = unit(3, 4, 1, 5, 1);
  start();
  click(3, 4);
  ASSERT_TRUE(in_range(3, 5));
  click(3, 5, plat::MK_CONTROL);
  EXPECT_EQ(unit_at(3, 5), &corps);
  EXPECT_TRUE(w().unit_moved);
  EXPECT_TRUE(w().replay_list()->is_empty());  // not an e-mail or network game
}

// After a waypoint the range is what is left from there: a click on a
// tile the unit could reach from its start but not past the waypoint is
// outside that range and drops the selection with the waypoints. The unit
// stays, keeps its action points, nothing is recorded, and a new selection
// starts with the whole range again.
TEST_F(MapInput, AClickBeyondTheRangeLeftAfterAWaypointDropsTheOrder) {
  UNIT& corps = unit(3, 4, 1, 5, 4);
  screen.options().set_email(true);
  start();
  auto& win = w();
  click(3, 4);
  ASSERT_TRUE(in_range(3, 1)) << "three tiles from the start";
  click(3, 6, plat::MK_CONTROL);
  ASSERT_EQ(*win.unit_controlled_movement_list->last(), *at(3, 6));
  ASSERT_FALSE(in_range(3, 1)) << "five tiles from the waypoint";
  click(3, 1);
  EXPECT_EQ(unit_at(3, 4), &corps);
  EXPECT_EQ(unit_at(3, 1), nullptr);
  EXPECT_EQ(corps.action_points(), 4);
  EXPECT_FALSE(win.unit_moved);
  EXPECT_FALSE(win.unit_position_selected);
  EXPECT_FALSE(win.selected_unit_is_moveable);
  EXPECT_TRUE(win.unit_controlled_movement_list->is_empty());
  EXPECT_EQ(win.unit_controlled_movement_weight, 0);
  EXPECT_TRUE(win.replay_list()->is_empty());
  click(3, 4);
  EXPECT_TRUE(win.selected_unit_is_moveable);
  EXPECT_TRUE(in_range(3, 1));
}

TEST_F(MapInput, TheTargetCursorAndAnAttackWithItsResult) {
  UNIT& tanks = unit(7, 4, 6, 5, 6);
  UNIT& enemy = unit(8, 4, 1, 2, 0);
  screen.options().set_email(true);
  start();
  auto& win = w();
  click(7, 4);
  ASSERT_TRUE(win.unit_strike_range_list() && win.unit_strike_range_list()->has(at(8, 4)));
  hover(8, 4);
  EXPECT_TRUE(win.target_cursor_set);
  hover(6, 4);
  EXPECT_FALSE(win.target_cursor_set);
  hover(8, 4);
  ASSERT_TRUE(win.target_cursor_set);
  const std::int32_t before = enemy.strength() + tanks.strength();
  const ref<UNIT> defender = campaign().unit_map()->item_at(8, 4);
  const ref<UNIT> attacker = campaign().unit_map()->item_at(7, 4);
  click(8, 4);
  EXPECT_FALSE(win.target_cursor_set);
  EXPECT_LT(defender->strength() + attacker->strength(), before);
  // The combat animation recorded the combat for the other side.
  ASSERT_FALSE(win.replay_list()->is_empty());
  // Tanks keep what the attack left: they are selected for a second move.
  EXPECT_GT(attacker->action_points(), 0);
  EXPECT_TRUE(win.selected_unit_on_second_move);
  EXPECT_TRUE(win.unit_position_selected);
  EXPECT_EQ(*win.last_unit_position_selected, *at(7, 4));
  // On a second move the target cursor never shows.
  hover(7, 5);
  hover(8, 4);
  EXPECT_FALSE(win.target_cursor_set);
}

// An air fleet's attack ends its move: the estimate in the info bar and the
// target's box go with the combat instead of showing the strengths before it.
TEST_F(MapInput, AnAttackThatEndsTheMoveClearsTheEstimate) {
  unit(7, 4, 7, 5, 6, 3);
  unit(8, 4, 1, 2, 0);
  start();
  auto& win = w();
  const auto gold_in_info_bar = [&](const std::string& shot) {
    // A screenshot brings the screen up to date before its pixels are read.
    screen.scenario().screenshot(shot);
    const plat::Rect r = win.info_bar_middle_text_rect();
    std::int32_t gold = 0;
    for (std::int32_t y = r.top; y < r.bottom; ++y)
      for (std::int32_t x = r.left; x < r.right; ++x) gold += screen.scenario().pixel(x, y) == 0xEBC300;
    return gold;
  };
  click(7, 4);
  hover(8, 4);
  ASSERT_TRUE(win.target_cursor_set);
  EXPECT_GT(gold_in_info_bar("attack_estimate_before"), 0);
  click(8, 4);
  EXPECT_EQ(campaign().unit_map()->item_at(7, 4)->action_points(), 0);
  EXPECT_EQ(gold_in_info_bar("attack_estimate_after"), 0);
}

// Answering No to "end your turn?" shows the unit box as the selection
// stands: the screen's buffer may still hold the box of a unit selected
// before (a dialog over the map copies the screen into it), and pressing
// the end-turn button shows the buffer.
TEST_F(MapInput, DecliningTheEndOfTurnShowsTheSelectionAsItStands) {
  unit(1, 1, 2, 5, 3);
  start();
  const auto unit_box = [&](const std::string& shot) { return unit_box_pixels(shot); };
  click(1, 1);
  const auto army = unit_box("end_turn_declined_earlier_selection");
  w().draw_client_to_buffer_dc();
  // An empty tile: the army is no longer selected.
  click(5, 8);
  ASSERT_FALSE(w().unit_position_selected);
  const auto none = unit_box("end_turn_declined_before");
  ASSERT_TRUE(none != army);
  // The end-turn button of the page shown.
  std::int32_t slot = 1;
  while (slot <= 8 && w().game_menu_button_command(w().game_menu_buttons_offset() * 8 + slot) != 15) ++slot;
  ASSERT_LE(slot, 8);
  const plat::Rect button = w().game_menu_button_rects()->item(slot);
  const plat::Point at{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  screen.scenario().host().key(plat::VK_ESCAPE);
  w().on_left_button_down(0, at.x, at.y);
  w().on_left_button_up(0, at.x, at.y);
  ASSERT_EQ(w().commands.back(), 15);
  EXPECT_TRUE(unit_box("end_turn_declined_after") == none) << "the unit box shows the earlier selection";
}

// A unit's pop-up closed without a choice keeps the unit selected; the next
// click on the map drops it, and the unit box shows no unit any more.
TEST_F(MapInput, AClickAfterAClosedPopUpEmptiesTheUnitBox) {
  unit(1, 1, 2, 5, 3);
  start();
  click(1, 1);
  click(5, 8);  // an empty tile: the army is no longer selected
  const auto none = unit_box_pixels("pop_up_selection_before");
  right_click(1, 1);
  ASSERT_TRUE(w().unit_position_selected);
  ASSERT_TRUE(w().track_menu_popped_up());
  ASSERT_TRUE(unit_box_pixels("pop_up_selection_shown") != none);
  click(5, 8);
  EXPECT_FALSE(w().unit_position_selected);
  EXPECT_TRUE(unit_box_pixels("pop_up_selection_dropped") == none) << "the unit box shows the dropped unit";
}

TEST_F(MapInput, AnInterceptedCarrierIsSelectedAgainWithPointsLeft) {
  // Sea in the middle; a German carrier attacks a French corps on the
  // coast while a French air fleet guards it.
  for (std::int32_t x = 4; x <= 9; ++x)
    for (std::int32_t y = 0; y <= 9; ++y) builder().sea(x, y);
  unit(7, 4, 11, 5, 8, 4);
  // A corps that cannot hurt the carrier.
  unit(10, 4, 1, 2, 0).set_combat_target_info(std::make_shared<COMBAT_TARGET_STRUCT>());
  // A weak interceptor: the carrier survives it.
  UNIT& interceptor = unit(11, 4, 7, 2, 5, 4);
  static_cast<AIR_FLEET&>(interceptor).set_mode(1);
  interceptor.set_strength(5);
  interceptor.combat_target_info()->set_na(0);
  start();
  auto& win = w();
  const ref<UNIT> carrier = campaign().unit_map()->item_at(7, 4);
  const ref<UNIT> fleet = campaign().unit_map()->item_at(11, 4);
  click(7, 4);
  ASSERT_TRUE(win.unit_strike_range_list()->has(at(10, 4)));
  hover(10, 4);
  ASSERT_TRUE(win.target_cursor_set);
  click(10, 4);
  EXPECT_EQ(fleet->action_points(), 0);
  ASSERT_FALSE(splashes.empty());
  EXPECT_EQ(splashes.front(), screen.text("#INTERCEPTORS="));
  // The carrier paid one action point for the attack and fought the
  // interceptor; it is selected again for a second move.
  ASSERT_EQ(unit_at(7, 4), carrier.get());
  EXPECT_EQ(carrier->action_points(), 7);
  EXPECT_TRUE(win.selected_unit_on_second_move);
  EXPECT_TRUE(win.unit_position_selected);
  EXPECT_EQ(*win.last_unit_position_selected, *at(7, 4));
}

struct MenuCase {
  const char* name;
  std::int32_t x, y;
  // Campaign switches: reinforcement, elite, upgrades, operate, transports,
  // amphibious transports, disbanding.
  std::vector<bool> switches;
  const char* menu;  // "" when no menu opens
};

TEST_F(MapInput, ThePopUpMenuPerTile) {
  for (std::int32_t y = 0; y <= 9; ++y) builder().sea(4, y);
  builder().unit(10, 2, 1, 2);                           // an enemy corps
  builder().river(12, 5, 1);
  builder().unit(12, 5, 1, 2);                           // hidden under fog
  builder().unit(2, 2, 2, 5).set_action_points(0);       // a spent army
  builder().unit(1, 6, 0, 5).set_action_points(3);       // an HQ
  builder().unit(4, 3, 14, 5).set_action_points(3);      // a transport at sea
  builder().unit(4, 7, 12, 5).set_action_points(3);      // a silent submarine
  static_cast<SUB&>(*campaign().unit_map()->item_at(4, 7)).set_mode(1);
  builder().unit(6, 8, 4, 5).set_action_points(3);       // prepared paratroops
  static_cast<PARATROOPS&>(*campaign().unit_map()->item_at(6, 8)).set_prepared(true);
  builder().resource(6, 1, 3);
  builder().unit(6, 1, 1, 5).set_action_points(3);       // a corps in a city
  screen.options().set_fog_of_war(true);
  start();
  campaign().fog_of_war_map()->put_at(1, 12, 5);
  const std::vector<bool> off(7, false), all(7, true);
  const std::vector<MenuCase> cases = {
      {"enemy unit", 10, 2, off, "47 - 60"},
      {"river and a hidden unit", 12, 5, off, "44 - 60"},
      {"empty sea", 4, 0, all, ""},
      {"spent army, every switch off", 2, 2, off, "43 47 - 60"},
      {"HQ, reinforcements on", 1, 6, {true, true, false, false, false, false, false},
       "34* 35* - 43 - 47 - [50+ 54 55] - 60"},
      {"transport, upgrades on", 4, 3, {false, false, true, false, false, false, false}, "37* - 41* - 43 - 47 - 60"},
      {"submarine", 4, 7, off, "43 47 - [48 49+] - 60"},
      {"prepared paratroops", 6, 8, off, "43 47 - [56+] - 60"},
      {"corps in a city, upgrades on", 6, 1, {false, false, true, false, false, false, false},
       "[37* 36*]* - 43 - [47 46] - 60"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    campaign().set_reinforcement(c.switches[0]);
    campaign().set_elite_reinforcement(c.switches[1]);
    campaign().set_upgrades(c.switches[2]);
    campaign().set_operational_movement(c.switches[3]);
    campaign().set_transports(c.switches[4]);
    campaign().set_amphibious_transports(c.switches[5]);
    campaign().set_disbanding(c.switches[6]);
    w().reset_lists_and_flags();
    w().on_menu_command(60);
    right_click(c.x, c.y);
    EXPECT_EQ(ids(w().unit_command_menu()), c.menu);
    EXPECT_EQ(w().track_menu_popped_up(), std::string(c.menu) != "");
    // Hidden or not, a unit's tile is selected with the menu.
    EXPECT_EQ(w().unit_position_selected, unit_at(c.x, c.y) != nullptr);
  }
  // With a selection a right click on the map clears it.
  w().on_menu_command(60);
  click(6, 1);
  ASSERT_TRUE(w().unit_position_selected);
  right_click(12, 8);
  EXPECT_FALSE(w().unit_position_selected);
}

// Elite paratroops (strength 15) dropped onto hidden enemies that cost
// them nothing by the estimate: the draw of -1, 0 or +1 on their landing
// strength never takes it above 15, on the map or in the record the peer
// gets, so the list passes the receiver's check and the campaign the
// game's own.
TEST_F(MapInput, EliteParatroopsDroppedOntoHiddenUnitsKeepAtMostFifteen) {
  const std::vector<std::int32_t> rows = {0, 2, 4, 6, 8};
  for (const std::int32_t y : rows) {
    UNIT& paratroops = unit(6, y, 4, 5, 6);
    paratroops.set_strength(15);
    paratroops.combat_target_info()->set_opr(6);
    static_cast<PARATROOPS&>(paratroops).set_prepared(true);
    builder().unit(10, y, 1, 2, 5);  // no fighting values: an estimate of 0
  }
  screen.options().set_fog_of_war(true);
  screen.options().set_email(true);
  start();
  for (const std::int32_t y : rows) {
    SCOPED_TRACE(y);
    campaign().fog_of_war_map()->put_at(1, 10, y);
    // The splash of the drop before is gone by the game timer's next tick.
    w().set_dialog_popped_up(false);
    click(6, y);
    ASSERT_TRUE(in_range(10, y));
    click(10, y);
  }
  // Each drop's record, then the strength it leaves the paratroops.
  const auto& records = w().replay_list()->items();
  std::vector<std::int32_t> landed;
  for (std::size_t i = 0; i + 1 < records.size(); ++i)
    if (records[i]->end_position() && records[i]->end_position()->x() == 10) landed.push_back(records[i + 1]->value_1());
  ASSERT_EQ(landed.size(), rows.size());
  EXPECT_LE(std::ranges::max(landed), 15);
  const CAMPAIGN& played = *w().game()->campaign();
  EXPECT_EQ(game::campaign_fault(played), "");
  EXPECT_NO_THROW(game::check_replay_list(*w().replay_list(), played));
  // Each drop drew: the strengths recorded are not all the same.
  EXPECT_NE(std::ranges::min(landed), std::ranges::max(landed)) << ::testing::PrintToString(landed);
}

TEST_F(MapInput, PricesOfOperatingAndEmbarking) {
  start();
  struct Case {
    std::int32_t cost, level;
    double factor;
    std::int32_t price;
  };
  UNIT& corps = builder().unit(1, 1, 1, 5);
  for (const Case& c : std::vector<Case>{{60, 0, 0.1, 6},
                                         {60, 0, 0.2, 12},
                                         {60, 3, 0.1, 4},
                                         {60, 3, 0.2, 8},
                                         {100, 2, 0.1, 8},
                                         {100, 2, 0.2, 16},
                                         {75, 0, 0.1, 7},
                                         {100, 5, 0.1, 5}}) {
    corps.set_cost(c.cost);
    builder().country(5).research()->level_array()->put(c.level, 14);
    EXPECT_EQ(w().move_price(corps, c.factor), c.price) << c.cost << " " << c.level << " " << c.factor;
  }
}

TEST_F(MapInput, DisbandingRefundsAndEmbarkingCharges) {
  for (std::int32_t y = 0; y <= 9; ++y) builder().sea(4, y);
  builder().resource(3, 4, 0, 10);  // a German port on the coast
  UNIT& army = builder().unit(3, 5, 2, 5);
  army.set_action_points(3);
  army.set_cost(60);
  UNIT& corps = builder().unit(2, 2, 1, 5);
  corps.set_cost(100);
  corps.set_supply(4);
  corps.set_action_points(2);
  UNIT& cruiser = builder().unit(4, 8, 10, 5);
  cruiser.set_cost(100);
  cruiser.set_supply(4);
  screen.options().set_email(true);
  start();
  COUNTRY& germany = builder().country(5);
  germany.set_mpp(100);
  auto select = [&](std::int32_t x, std::int32_t y) {
    w().reset_lists_and_flags();
    w().last_unit_position_selected = at(x, y);
  };
  // No keeps everything.
  select(2, 2);
  command_answered(42, false);
  EXPECT_EQ(unit_at(2, 2), &corps);
  EXPECT_EQ(germany.mpp(), 100);
  // Land: 100 x 0.1 x 4 x 0.2 = 8; at sea 100 x 0.1 x 4 x 0.05 = 2.
  command_answered(42, true);
  EXPECT_EQ(unit_at(2, 2), nullptr);
  EXPECT_EQ(germany.mpp(), 108);
  select(4, 8);
  command_answered(42, true);
  EXPECT_EQ(germany.mpp(), 110);
  ASSERT_EQ(w().replay_list()->count(), 2);
  EXPECT_EQ(w().replay_list()->last()->type(), 7);
  // Embarking at level 0 costs 6; the transport lies on the free port.
  select(3, 5);
  command_answered(39, true);
  EXPECT_EQ(germany.mpp(), 104);
  EXPECT_EQ(unit_at(3, 5), nullptr);
  UNIT* transport = unit_at(3, 4);
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ(transport->id(), 14);
  EXPECT_EQ(transport->country_id(), 5);
  EXPECT_EQ(w().replay_list()->last()->type(), 9);
}

// A headquarters that boards leaves the units attached to it ashore.
TEST_F(MapInput, AnEmbarkingHeadquartersLeavesItsUnitsAshore) {
  for (std::int32_t y = 0; y <= 9; ++y) builder().sea(4, y);
  builder().resource(3, 4, 0, 10);  // a German port on the coast
  UNIT& hq = builder().unit(3, 5, 0, 5);
  hq.set_action_points(3);
  hq.set_cost(60);
  builder().unit(2, 5, 1, 5);
  dynamic_cast<HQ&>(hq).attached_unit_list()->extend(at(2, 5));
  start();
  builder().country(5).set_mpp(100);
  w().reset_lists_and_flags();
  w().last_unit_position_selected = at(3, 5);
  command_answered(39, true);
  auto* transport = dynamic_cast<TRANSPORT*>(unit_at(3, 4));
  ASSERT_NE(transport, nullptr);
  ASSERT_EQ(transport->unit().get(), &hq);
  EXPECT_TRUE(dynamic_cast<HQ&>(hq).attached_unit_list()->is_empty());
}

TEST_F(MapInput, ShortcutsAreRefusedWhileAUnitActs) {
  unit(3, 4, 1, 5, 4);
  start();
  auto& win = w();
  click(3, 4);
  ASSERT_TRUE(win.selected_unit_is_moveable);
  const std::size_t commands = win.commands.size();
  win.on_char('g');
  EXPECT_FALSE(win.grid);
  win.on_char(5);  // Ctrl+E: end of turn
  EXPECT_EQ(win.commands.size(), commands);
  win.on_menu_command(60);
  win.on_char('G');
  EXPECT_TRUE(win.grid);
  // An inactive button's shortcut does nothing even when free.
  win.game_menu_button_states()->put(4, 1);
  win.on_char(5);
  EXPECT_EQ(win.commands.size(), commands + 1);
}

TEST_F(MapInput, MovementPreviewAndTargetCursorPictures) {
  unit(6, 4, 6, 5, 6, 2);
  unit(8, 4, 1, 2, 0);
  start();
  click(6, 4);
  hover(5, 6);
  screen.scenario().screenshot("map_input_movement_preview");
  hover(8, 4);
  EXPECT_TRUE(w().target_cursor_set);
  screen.scenario().screenshot("map_input_target_cursor");
}

TEST_F(MapInput, AnEmailTurnIsCountedAndTheOtherSidesMovesReplayed) {
  builder().unit(3, 4, 1, 5).set_action_points(4);
  screen.options().set_email(true);
  start();
  auto& win = w();
  // The sender's turn: it began with the corps on (3, 4) and moved it to (3, 6).
  const ref<CAMPAIGN> started = deep_twin(screen.builder().campaign());
  const ref<CAMPAIGN> now = deep_twin(screen.builder().campaign());
  now->unit_map()->put_at(now->unit_map()->item_at(3, 4), 3, 6);
  now->unit_map()->put_at(nullptr, 3, 4);
  // A campaign that is over: no new units are offered after the replay.
  now->set_game_over(true);
  auto moves = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  auto move = std::make_shared<REPLAY_STRUCT>();
  move->make(at(3, 4), at(3, 6), 0, 0, 4, 0, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(), nullptr);
  moves->extend(move);
  auto declaration = std::make_shared<REPLAY_STRUCT>();
  declaration->make(nullptr, nullptr, 0, 0, 11, 3, nullptr, nullptr);
  moves->extend(declaration);
  auto clock = std::make_shared<TIME>();
  clock->make(0, 5, 0);
  auto saved = std::make_shared<SAVED_GAME>();
  saved->make(now, deep_twin(now), started, deep_twin(std::make_shared<OPTIONS>(screen.options())), nullptr, "v1.07", std::make_shared<GAME_LIST<std::string>>(), std::make_shared<GAME_LIST<std::string>>(),
              std::make_shared<GAME_LIST<std::string>>(), std::make_shared<GAME_LIST<std::string>>(), 0, false, moves,
              clock, clock);
  const std::string folder = win.execution_path() + screen.text("#MULTIPLAYER=") + "\\" +
                             screen.text("#SAVED_GAME_TEXT_3=") + "\\";
  plat::create_folders(folder);
  win.store(saved, folder + "turn.sav");
  bool replayed = false;
  // The replay plays on a copy of the starting campaign: the corps has
  // reached (3, 6) when the declaration of war that follows is played.
  win.declaration_of_war_hook = [&](std::int32_t country_id) {
    const ref<CAMPAIGN> shown = win.game()->campaign();
    replayed = country_id == 3 && shown != now && shown != started && shown->unit_map()->item_at(3, 6) != nullptr;
  };
  win.continue_multiplayer_game(saved, "turn");
  EXPECT_TRUE(replayed);
  // The replay ran on a copy: the sender's starting campaign is untouched,
  // and the game goes on with the saved game's own campaign.
  EXPECT_NE(started->unit_map()->item_at(3, 4), nullptr);
  EXPECT_EQ(win.game()->campaign(), now);
  EXPECT_TRUE(win.replay_list()->is_empty());
  EXPECT_FALSE(win.playing_replay);
  // Every load counts in the file, unless the file asks for a reset.
  const auto reread = [&] {
    return std::dynamic_pointer_cast<SAVED_GAME>(win.retrieve_stored_object(folder + "turn.sav"));
  };
  ASSERT_TRUE(reread());
  EXPECT_EQ(reread()->reloads_count(), 1);
  EXPECT_EQ(win.reloads_count(), 1);
  saved->set_reset_reloads_count(true);
  saved->set_last_campaign(nullptr);
  win.continue_multiplayer_game(saved, "turn");
  EXPECT_EQ(reread()->reloads_count(), 0);
  EXPECT_FALSE(reread()->reset_reloads_count());
  // A name that leaves its folder is refused before anything is written.
  EXPECT_ANY_THROW(win.continue_multiplayer_game(saved, "..\\turn"));
  EXPECT_EQ(reread()->reloads_count(), 0);
}

TEST_F(MapInput, AnOperationalMoveIsPaidWhenTheUnitIsPlaced) {
  UNIT& corps = unit(3, 4, 1, 5, 4);
  corps.set_cost(100);
  builder().resource(1, 1, 3);  // a German city the corps can be moved to
  screen.options().set_email(true);
  campaign().set_operational_movement(true);
  start();
  auto& win = w();
  COUNTRY& germany = builder().country(5);
  germany.set_mpp(50);
  builder().country(5).research()->level_array()->put(2, 14);
  win.last_unit_position_selected = at(3, 4);
  // No: nothing is charged and the map stays plain.
  command_answered(38, false);
  EXPECT_FALSE(win.operating_unit);
  EXPECT_EQ(germany.mpp(), 50);
  win.last_unit_position_selected = at(3, 4);
  command_answered(38, true);
  ASSERT_TRUE(win.operating_unit);
  ASSERT_FALSE(win.unit_operate_list->is_empty());
  const ref<MAP_POSITION> to = win.unit_operate_list->last();
  EXPECT_EQ(germany.mpp(), 50);
  // The question has closed (the timer clears the flag once the window is
  // back in front).
  win.set_dialog_popped_up(false);
  // A click outside the offered tiles does nothing; one on them moves.
  click(3, 4);
  EXPECT_TRUE(win.operating_unit);
  click(to->x(), to->y());
  EXPECT_FALSE(win.operating_unit);
  EXPECT_EQ(unit_at(3, 4), nullptr);
  const UNIT* moved = unit_at(to->x(), to->y());
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->action_points(), 0);
  EXPECT_LE(moved->morale(), 75.0f);
  EXPECT_GE(moved->morale(), 60.0f);
  EXPECT_EQ(germany.mpp(), 42);  // floor(10 - 2)
  ASSERT_FALSE(win.replay_list()->is_empty());
  EXPECT_EQ(win.replay_list()->last()->type(), 6);
}

TEST_F(MapInput, AGameMenuButtonActsOnlyWhenReleasedOverIt) {
  start();
  auto& win = w();
  const plat::Rect button = win.game_menu_button_rects()->item(2);
  const int x = (button.left + button.right) / 2;
  const int y = (button.top + button.bottom) / 2;
  win.on_left_button_down(0, x, y);
  EXPECT_EQ(win.last_button_down(), 2);
  const std::size_t commands = win.commands.size();
  win.on_left_button_up(0, x, button.bottom + 40);
  EXPECT_EQ(win.commands.size(), commands);
  EXPECT_EQ(win.last_button_down(), -1);
  // An inactive button is not even pressed.
  win.game_menu_button_states()->put(4, 3);
  const plat::Rect third = win.game_menu_button_rects()->item(3);
  win.on_left_button_down(0, (third.left + third.right) / 2, (third.top + third.bottom) / 2);
  EXPECT_EQ(win.last_button_down(), -1);
}

}  // namespace
}  // namespace qv7::test
