// The mini map's scroll box after a dialog over the game: the player moves
// the view (a click on the mini map, the next active unit, or a major
// power's flag, which goes to its capital), opens a dialog from the game
// menu and closes it; the mini map must then show the box around the view
// as it stands, whole.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/strategy/war_map_dialog.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

class MiniMapView : public ::testing::Test {
 public:
  void SetUp() override {
    // A capital far from the start, for the flags' go-to.
    auto capitals = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
    capitals->extend(new_map_position(34, 24));
    g.builder().country(5).set_capitals_list(capitals);
    // The unit and cost tables the purchase list shows.
    complete_tables(g.campaign());
    // A German unit with points left far from the start, for the next
    // active unit's go-to.
    g.builder().unit(30, 20, 1, 5).set_action_points(3);
    g.start_game();
    g.campaign().set_axis_turn(true);
    g.window().show_game_screen_only();
    g.window().set_sound_effects(false);
  }
  // A fatal report's text shows with the failure that it caused.
  void TearDown() override {
    std::ifstream log(g.scenario().folder().host() + "/ERROR/errorlog.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()), "");
  }
  RECORDING_WINDOW& w() { return g.window(); }
  // A left click straight to the main window's handlers.
  void press(int x, int y) {
    w().on_left_button_down(0, x, y);
    w().on_left_button_up(0, x, y);
  }

  // The screen's mini map against a fresh picture of it with the box at the
  // view's offsets, drawn into the buffer for the comparison and then taken
  // out again: the pixels that differ.
  // A failing case keeps its screenshot under its own name.
  std::int32_t stale_pixels(const std::string& shot) {
    g.scenario().screenshot("mini_map_view");
    const plat::Rect r = w().mini_map_rect();
    plat::Dc& buffer = *w().client_buffer_dc();
    plat::Dc saved(plat::Bitmap::make(r.width() + 1, r.height() + 1));
    saved.bit_blt(0, 0, r.width() + 1, r.height() + 1, &buffer, r.left, r.top, plat::Rop::SRCCOPY);
    w().draw_mini_map_to_buffer_dc();
    w().draw_scroll_box_to_buffer_dc(w().map_offset_x(), w().map_offset_y());
    std::int32_t differ = 0;
    for (std::int32_t y = r.top; y <= r.bottom; ++y)
      for (std::int32_t x = r.left; x <= r.right; ++x) differ += g.scenario().pixel(x, y) != g.buffer_pixel(x, y);
    buffer.bit_blt(r.left, r.top, r.width() + 1, r.height() + 1, &saved, 0, 0, plat::Rop::SRCCOPY);
    if (differ > 0) g.scenario().screenshot(shot);
    return differ;
  }

  GAME_SCREEN g{40, 30};
};

struct DIALOG_PATH {
  const char* name;
  std::int32_t command;
  // Answers whether a dialog of the path is on top and runs its next step
  // there (the last step closes it).
  std::function<bool(MiniMapView&, std::int32_t& step)> idle;
};

TEST_F(MiniMapView, TheScrollBoxFollowsTheViewAfterEachDialog) {
  const auto closing = [](auto dialog) {
    return [dialog](MiniMapView& t, std::int32_t&) {
      auto& d = dialog(t.g.window());
      if (!d.is_running()) return false;
      d.close_dialog();
      return true;
    };
  };
  const auto answering_no = [](MiniMapView& t, std::int32_t&) {
    auto& question = *t.w().question_message_main_dialog();
    if (!question.is_running()) return false;
    t.g.scenario().host().key(plat::VK_ESCAPE);
    return true;
  };
  const std::vector<DIALOG_PATH> paths = {
      {"map, closed", 18, closing([](RECORDING_WINDOW& w) -> game::MAP_DIALOG& { return *w.map_dialog(); })},
      {"map, a new centre chosen", 18,
       [](MiniMapView& t, std::int32_t&) {
         auto& map = *t.g.window().map_dialog();
         if (!map.is_running()) return false;
         const plat::Rect r = map.map_rect();
         t.g.scenario().host().click(r.left + r.width() / 4, r.top + r.height() / 4);
         return true;
       }},
      {"war map", 18,
       [](MiniMapView& t, std::int32_t& step) {
         auto& map = *t.g.window().map_dialog();
         if (!map.is_running()) return false;
         auto& war = *map.war_map_dialog();
         if (war.is_running()) {
           war.close_dialog();
         } else if (step++ == 0) {
           const plat::Point p = middle(map.war_map_button_rect());
           t.g.scenario().host().click(p.x, p.y);
         } else {
           map.close_dialog();
         }
         return true;
       }},
      {"research", 19,
       closing([](RECORDING_WINDOW& w) -> game::RESEARCH_DIALOG& { return *w.research_dialog(); })},
      {"diplomacy", 20,
       closing([](RECORDING_WINDOW& w) -> game::DIPLOMACY_DIALOG& { return *w.diplomacy_dialog(); })},
      {"reports", 21, closing([](RECORDING_WINDOW& w) -> game::REPORTS_DIALOG& { return *w.reports_dialog(); })},
      {"purchase", 16,
       closing([](RECORDING_WINDOW& w) -> game::PURCHASE_UNIT_DIALOG& { return *w.purchase_unit_dialog(); })},
      {"options", 27, closing([](RECORDING_WINDOW& w) -> game::OPTIONS_DIALOG& { return *w.options_dialog(); })},
      {"save", 28, closing([](RECORDING_WINDOW& w) -> game::SAVED_GAME_DIALOG& { return *w.saved_game_dialog(); })},
      {"end of turn declined", 15, answering_no},
      {"quit declined", 29, answering_no},
  };
  struct VIEW_MOVE {
    const char* name;
    std::function<void(MiniMapView&)> move;
  };
  const std::vector<VIEW_MOVE> moves = {
      {"mini map click",
       [](MiniMapView& t) {
         const plat::Rect r = t.w().mini_map_rect();
         t.press(r.left + r.width() * 3 / 4, r.top + r.height() * 3 / 4);
       }},
      {"next active unit", [](MiniMapView& t) { t.w().on_menu_command(25); }},
      {"flag go-to",
       [](MiniMapView& t) {
         const plat::Point p = middle(t.w().mpp_flag_rects()->item(5));
         t.press(p.x, p.y);
       }},
  };
  std::int32_t index = 0;
  for (const VIEW_MOVE& move : moves) {
    for (const DIALOG_PATH& path : paths) {
      const std::string shot = "mini_map_view_" + std::to_string(++index);
      SCOPED_TRACE(std::string(move.name) + ", " + path.name);
      // Back to the top-left corner, the picture made afresh.
      w().center_map_on_map_position(*new_map_position(0, 0), true);
      w().draw_reset_buffer_dc();
      w().draw_client_buffer_to_screen();
      const std::int32_t x0 = w().map_offset_x(), y0 = w().map_offset_y();
      move.move(*this);
      ASSERT_NE(std::pair(w().map_offset_x(), w().map_offset_y()), std::pair(x0, y0));
      ASSERT_EQ(stale_pixels(shot + "_moved"), 0);
      std::int32_t step = 0;
      g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) { path.idle(*this, step); });
      w().on_menu_command(path.command);
      g.scenario().host().set_idle_hook(nullptr);
      // As the window's next timer tick does: its handlers take input again.
      w().set_dialog_popped_up(false);
      EXPECT_EQ(stale_pixels(shot + "_after_dialog"), 0);
    }
  }
}

}  // namespace
}  // namespace qv7::test
