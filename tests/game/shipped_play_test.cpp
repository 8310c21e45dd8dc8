// A shipped campaign played against the computer from the main menu, with
// the clicks a player makes on the map: embarking next to an occupied port,
// a move committed onto an enemy fortification, an attack that destroys its
// defender, a waypoint move into a hidden enemy, and attaching units to a
// headquarters and detaching them. The program must go on after each and
// draw nothing of what the step removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/initialization/fonts.hpp"
#include "platform/ui/menu.hpp"
#include "platform/gfx/font.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

class ShippedPlay : public ::testing::Test {
 protected:
  // A new game of the campaign as the Axis against the computer, with the
  // settings lines given; the Axis moves first.
  void start_as_axis(const std::string& campaign, const std::vector<std::pair<std::string, std::string>>& settings) {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    for (const auto& [key, value] : settings) s.set_setting(key, value);
    for (const auto& entry : std::filesystem::directory_iterator(s.folder().host() + "/Campaigns"))
      if (entry.path().extension() == ".cgn" && entry.path().stem() != campaign) std::filesystem::remove(entry);
    const int started = start_game_against_computer(s, false);
    ASSERT_EQ(started, -1) << last_box();
    ASSERT_TRUE(w().show_game());
    ASSERT_TRUE(w().game()->campaign()->axis_turn());
    // Every box the turn's start shows is closed; the map then takes clicks.
    closing_boxes();
    ASSERT_EQ(s.run_until([&] { return !w().dialog_popped_up(); }), -1) << last_box();
  }
  // From now on, each box that opens is closed as a player closes it.
  void closing_boxes() {
    s.host().set_idle_hook([this](plat::HeadlessHost& h) {
      if (w().dialog_popped_up()) h.key(plat::VK_RETURN);
    });
  }
  RECORDING_WINDOW& w() { return s.window(); }
  CAMPAIGN& campaign() { return *w().game()->campaign(); }
  std::string last_box() { return s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text; }
  ref<UNIT> unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y); }
  ref<RESOURCE> resource_at(std::int32_t x, std::int32_t y) { return campaign().resource_map()->item_at(x, y); }
  // Gives the input and runs the loop; answers whether the program went on.
  bool went_on(const std::function<void()>& input) {
    try {
      input();
      const int code = s.run_script();
      EXPECT_EQ(code, -1) << last_box();
      return code == -1;
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      ADD_FAILURE() << "the program ended: " << last_box();
      return false;
    }
  }
  // The tile's point on the screen, the map centred on it first as a player
  // scrolls.
  plat::Point on_screen(std::int32_t x, std::int32_t y) {
    w().center_map_on_map_position(*new_map_position(x, y), true);
    const auto p = w().mouse_map_position(*new_map_position(x, y));
    EXPECT_TRUE(p) << x << "," << y;
    return p.value_or(plat::Point{});
  }
  bool click_tile(std::int32_t x, std::int32_t y, std::uint32_t keys = 0) {
    const plat::Point p = on_screen(x, y);
    return went_on([&] { w().on_left_button_down(keys, p.x, p.y); });
  }
  // A right click on the tile; its pop-up menu is dismissed with Escape.
  bool right_click_tile(std::int32_t x, std::int32_t y) {
    const plat::Point p = on_screen(x, y);
    return went_on([&] {
      s.host().key(plat::VK_ESCAPE);
      w().on_right_button_down(0, p.x, p.y);
    });
  }
  // A command of the unit pop-up, its question answered yes.
  bool command(int id) {
    return went_on([&] { w().on_menu_command(id); });
  }
  std::string error_log() { return s.folder().read("ERROR/errorlog.txt"); }
  // The first item of the pop-up menu that a right click on the tile opens:
  // whether it was enabled, and the command chosen with it (0 when it was
  // greyed and the menu was closed with Escape).
  struct POP_UP {
    bool enabled;
    int command;
    bool operator==(const POP_UP&) const = default;
  };
  POP_UP choose_first_item(std::int32_t x, std::int32_t y, const plat::Menu& menu) {
    const plat::Point p = on_screen(x, y);
    POP_UP seen{false, 0};
    bool answered = false;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      if (!w().track_menu_popped_up() || answered) return;
      answered = true;
      seen.enabled = menu.is_enabled(menu.item_at(0).id);
      if (seen.enabled) h.key(plat::VK_DOWN);
      h.key(seen.enabled ? plat::VK_RETURN : plat::VK_ESCAPE);
    });
    const std::size_t commands = w().commands.size();
    EXPECT_TRUE(went_on([&] { w().on_right_button_down(0, p.x, p.y); }));
    closing_boxes();
    if (w().commands.size() > commands) seen.command = w().commands.back();
    return seen;
  }
  // Whether a right click on the tile opens a pop-up menu (closed at once
  // with Escape).
  bool opens_pop_up(std::int32_t x, std::int32_t y) {
    const plat::Point p = on_screen(x, y);
    bool shown = false;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      if (!w().track_menu_popped_up() || shown) return;
      shown = true;
      h.key(plat::VK_ESCAPE);
    });
    EXPECT_TRUE(went_on([&] { w().on_right_button_down(0, p.x, p.y); }));
    closing_boxes();
    return shown;
  }
  static bool listed(const ref<LINKED_LIST<ref<MAP_POSITION>>>& list, std::int32_t x, std::int32_t y) {
    for (const auto& p : *list)
      if (p->x() == x && p->y() == y) return true;
    return false;
  }

  SCENARIO s;
};

// The port of the 9th German Corps holds a German unit: the transport goes
// to a sea tile next to the port.
TEST_F(ShippedPlay, TransportWhenThePortIsOccupied) {
  start_as_axis("Europe 1939", {});
  const ref<UNIT> corps = unit_at(59, 24);
  ASSERT_TRUE(corps);
  ASSERT_TRUE(unit_at(58, 24));
  ASSERT_TRUE(right_click_tile(59, 24));
  ASSERT_TRUE(command(39));
  EXPECT_FALSE(unit_at(59, 24)) << "the corps embarked";
  EXPECT_EQ(error_log(), "");
  EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(campaign()), "");
}

// The transport question tells the price between its two texts on its one
// line, which fits the picture: 12 pixels clear of each side.
TEST_F(ShippedPlay, TransportQuestionTellsItsPriceOnOneLineThatFits) {
  start_as_axis("Europe 1939", {});
  ASSERT_TRUE(right_click_tile(59, 24));
  auto& box = *w().question_message_main_dialog();
  bool asked = false;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (box.is_running() && !asked) {
      asked = true;
      EXPECT_EQ(box.picture_name(), "yes_no_message_dialog_1.bmp");
      EXPECT_LE(game::FONTS::arial_font()->extent(box.message_3()).x + 1, box.message_3_text_rect().width() - 24)
          << box.message_3();
      s.screenshot("transport_question");
      h.key(plat::VK_ESCAPE);
    } else if (w().dialog_popped_up()) {
      h.key(plat::VK_RETURN);
    }
  });
  const std::int32_t price = w().move_price(*unit_at(59, 24), 0.1);
  ASSERT_TRUE(command(39));
  ASSERT_TRUE(asked);
  EXPECT_EQ(box.title(), "Transport");
  EXPECT_EQ(box.message_1(), "");
  EXPECT_EQ(box.message_2(), "");
  EXPECT_EQ(box.message_3(), "A transport costs " + std::to_string(price) + " MPP. Embark this unit?");
  EXPECT_TRUE(unit_at(59, 24)) << "the answer was no";
}

// The corps moves onto the French fortification; the next click on it
// commits the move, which overruns the fortification.
TEST_F(ShippedPlay, CommittedMoveOverrunsAFortification) {
  start_as_axis("Training 1939", {{"#FOG_OF_WAR=", "0"}});
  const ref<UNIT> corps = unit_at(25, 17);
  ASSERT_TRUE(corps && resource_at(23, 17));
  ASSERT_TRUE(click_tile(25, 17));
  ASSERT_TRUE(click_tile(23, 17));
  ASSERT_EQ(unit_at(23, 17), corps);
  ASSERT_TRUE(click_tile(23, 17));
  EXPECT_FALSE(resource_at(23, 17)) << "the fortification was overrun";
  EXPECT_EQ(unit_at(23, 17), corps);
  EXPECT_FALSE(w().resource_position_selected) << "nothing is left to select";
  // The box of the commit is closed by a click on the map.
  ASSERT_TRUE(click_tile(26, 19));
  EXPECT_EQ(error_log(), "");
}

// The panzer moves next to a French corps of strength 1 and attacks it; the
// corps is destroyed.
TEST_F(ShippedPlay, AttackAfterAMoveDestroysTheDefender) {
  start_as_axis("Training 1939", {{"#FOG_OF_WAR=", "0"}});
  GAME& rules = *w().game();
  const ref<UNIT> french = unit_at(22, 17);
  ASSERT_TRUE(french);
  french->set_strength(1);
  rules.remove_unit(new_map_position(22, 17));
  rules.add_unit(french, new_map_position(23, 17));
  const ref<UNIT> panzer = unit_at(27, 15);
  ASSERT_TRUE(panzer);
  ASSERT_TRUE(click_tile(27, 15));
  ASSERT_TRUE(click_tile(24, 17));
  ASSERT_EQ(unit_at(24, 17), panzer);
  const plat::Point p = on_screen(23, 17);
  w().on_mouse_move(0, p.x, p.y);
  ASSERT_TRUE(w().target_cursor_set);
  ASSERT_TRUE(click_tile(23, 17));
  EXPECT_NE(unit_at(23, 17), french) << "the corps was destroyed";
  EXPECT_EQ(error_log(), "");
}

// A waypoint, then a move that meets a hidden French corps: the enemy
// ambushes the corps that stopped next to it.
TEST_F(ShippedPlay, WaypointMoveRunsIntoAnAmbush) {
  start_as_axis("Training 1939", {{"#FOG_OF_WAR=", "1"}, {"#UNDO_MOVES=", "1"}});
  ASSERT_TRUE(click_tile(25, 21));
  ASSERT_TRUE(click_tile(22, 21, plat::MK_CONTROL));
  ASSERT_TRUE(click_tile(22, 20));
  EXPECT_FALSE(unit_at(25, 21)) << "the corps moved";
  EXPECT_EQ(error_log(), "");
  EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(campaign()), "");
}

// A player puts a German headquarters under manual command, selects it and
// right-clicks the units in its reach: the attach pop-up takes a unit while
// the headquarters has a free slot and greys the command once it is full;
// an attached unit's pop-up detaches it, and the slot is free again. No
// attach pop-up opens while the headquarters is in auto mode, while the
// HQ attachment highlights are off, or for a unit out of its reach: the
// right click only drops the selection.
TEST_F(ShippedPlay, PlayerAttachesAndDetachesUnitsOfAHeadquarters) {
  start_as_axis("Training 1939", {});
  const auto hq = std::dynamic_pointer_cast<HQ>(unit_at(27, 20));
  ASSERT_TRUE(hq);
  const std::int32_t most = campaign().country_array()->item(hq->country_id())->max_hq_attachments();
  ASSERT_EQ(hq->attached_unit_list()->count(), most - 1) << "one slot is free";
  ASSERT_TRUE(listed(hq->attachment_range_list(), 25, 17));
  ASSERT_TRUE(listed(hq->attachment_range_list(), 27, 15));
  const auto other_hq = std::dynamic_pointer_cast<HQ>(unit_at(25, 13));
  ASSERT_TRUE(other_hq && listed(other_hq->attached_unit_list(), 25, 17));

  // A German unit that can take orders, beyond the headquarters' reach.
  std::int32_t far_x = -1, far_y = -1;
  for (std::int32_t x = 0; x < campaign().unit_map()->width() && far_x < 0; ++x)
    for (std::int32_t y = 0; y < campaign().unit_map()->height() && far_x < 0; ++y) {
      const ref<UNIT> u = unit_at(x, y);
      if (u && u->country_id() == hq->country_id() && u->id() != 0 && u->action_points() > 0 &&
          !listed(hq->attachment_range_list(), x, y) && !listed(hq->attached_unit_list(), x, y)) {
        far_x = x;
        far_y = y;
      }
    }
  ASSERT_GE(far_x, 0);
  const auto refused = [&](std::int32_t x, std::int32_t y) {
    EXPECT_TRUE(click_tile(27, 20));
    EXPECT_TRUE(w().unit_position_selected);
    EXPECT_FALSE(opens_pop_up(x, y));
    EXPECT_FALSE(w().unit_position_selected) << "the selection was dropped";
  };
  ASSERT_EQ(hq->mode(), HQ_MODE_CONSTANTS::hq_auto_mode) << "as the campaign gives it";
  ASSERT_TRUE(w().hq_attachment_highlights) << "as the settings give it";
  refused(25, 17);

  ASSERT_TRUE(right_click_tile(27, 20));
  ASSERT_TRUE(command(55));
  ASSERT_EQ(hq->mode(), HQ_MODE_CONSTANTS::hq_manual_mode);
  refused(far_x, far_y);
  w().hq_attachment_highlights = false;  // as the advanced options set it
  refused(25, 17);
  w().hq_attachment_highlights = true;
  ASSERT_TRUE(click_tile(27, 20));
  ASSERT_TRUE(w().unit_position_selected);
  s.screenshot("attach_highlights");
  const plat::Menu& attach = w().attach_command_menu();

  EXPECT_EQ(choose_first_item(25, 17, attach), (POP_UP{true, 58})) << "the attach command, enabled";
  EXPECT_EQ(hq->attached_unit_list()->count(), most);
  EXPECT_TRUE(listed(hq->attached_unit_list(), 25, 17));
  EXPECT_FALSE(listed(other_hq->attached_unit_list(), 25, 17)) << "it left its old headquarters";
  EXPECT_FALSE(listed(hq->attachment_range_list(), 25, 17));

  EXPECT_EQ(choose_first_item(27, 15, attach), (POP_UP{false, 0})) << "the attach command, greyed at the most";
  EXPECT_FALSE(listed(hq->attached_unit_list(), 27, 15));

  EXPECT_EQ(choose_first_item(25, 17, w().detach_command_menu()), (POP_UP{true, 59})) << "the detach command";
  EXPECT_FALSE(listed(hq->attached_unit_list(), 25, 17));
  EXPECT_TRUE(listed(hq->attachment_range_list(), 25, 17));
  EXPECT_EQ(choose_first_item(27, 15, attach), (POP_UP{true, 58}));
  EXPECT_TRUE(listed(hq->attached_unit_list(), 27, 15));
  EXPECT_EQ(error_log(), "");
  EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(campaign()), "");
}

}  // namespace
}  // namespace qv7::test

