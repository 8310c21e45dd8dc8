// Faults of the window chain's start-up and dispatch that the chain mends.
#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Before any campaign the map counts as 32 x 32, so the first layout gives
// the whole game rectangle to the map instead of a negative width.
TEST(ChainMends, TheFirstLayoutSeesA32By32Map) {
  RECORDING_WINDOW unmade;
  EXPECT_EQ(unmade.map_width(), 32);
  EXPECT_EQ(unmade.map_height(), 32);
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  EXPECT_EQ(scenario.window().game_rect(), (plat::Rect{7, 21, 967, 661}));
  EXPECT_EQ(scenario.window().map_rect(), (plat::Rect{7, 21, 967, 661}));
}

// The search for a position's pixel ends at the map view's edge: a position
// out of view gives Void instead of a search without end.
TEST(ChainMends, APositionOutOfViewHasNoPixel) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  window.diamond_tiles = true;
  EXPECT_EQ(window.mouse_map_position(position(0, 0)), (plat::Point{12, 26}));
  const std::optional<plat::Point> inside = window.mouse_map_position(position(4, 2));
  ASSERT_TRUE(inside);
  const ref<MAP_POSITION> back = window.map_mouse_position(inside->x, inside->y);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x(), 4);
  EXPECT_EQ(back->y(), 2);
  EXPECT_FALSE(window.mouse_map_position(position(20, 2)));
  EXPECT_FALSE(window.mouse_map_position(position(2, 40)));
  // The upper left corner of column 2's cell in row 1, outside the diamond,
  // belongs to the odd column to the left, one row up.
  const ref<MAP_POSITION> corner = window.map_mouse_position(7 + 64 + 2, 21 + 32 + 2);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->x(), 1);
  EXPECT_EQ(corner->y(), 0);
}

// A failure in the key handler reaches the dispatch: logged under the
// failing routine's name, the program ends with exit code 1, and the
// clean-up runs once however often the window is destroyed afterwards.
TEST(ChainMends, AKeyHandlerFailureEndsTheProgramOnceUnderItsName) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  window.set_initialized();
  // A debug key of a game without its drawing surfaces: the chat line that
  // shows the switch cannot be drawn.
  auto options = std::make_shared<OPTIONS>();
  auto game = std::make_shared<GAME>();
  game->make(CampaignBuilder(4, 4).campaign(), options, window.execution_path());
  window.set_game(game);
  int code = -1;
  try {
    window.on_key_down(plat::VK_F1 + 1, 0);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 1);
  ASSERT_EQ(scenario.host().message_boxes().size(), 1u);
  EXPECT_EQ(scenario.host().message_boxes()[0].text.rfind("FAILED(draw_map_layers_on_map_surface):  ", 0), 0u)
      << scenario.host().message_boxes()[0].text;
  EXPECT_NE(scenario.folder().read("ERROR/errorlog.txt").find("draw_map_layers_on_map_surface"), std::string::npos);
  window.destroy();
  // The notification entry was added at start-up and removed once.
  const auto& tray = scenario.host().tray_changes();
  ASSERT_EQ(tray.size(), 2u);
  EXPECT_TRUE(tray[0].second);
  EXPECT_FALSE(tray[1].second);
}

// The debug switches before a game: the word joins the chat lines shown in
// the top-left corner, and leaves them when switched off.
TEST(ChainMends, DebugSwitchesShowTheirWordsOnTheStartScreens) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  scenario.host().key(plat::VK_F1);
  scenario.host().key(plat::VK_F1 + 2);
  scenario.run_script();
  EXPECT_TRUE(window.debug_save());
  EXPECT_TRUE(window.debug_animation());
  ASSERT_EQ(window.chat_list()->count(), 2);
  EXPECT_EQ(window.chat_list()->i_th(1)->string, "DEBUGSAVE");
  scenario.screenshot("start_up_debug_switches");
  scenario.host().key(plat::VK_F1);
  scenario.run_script();
  EXPECT_FALSE(window.debug_save());
  ASSERT_EQ(window.chat_list()->count(), 1);
  EXPECT_EQ(window.chat_list()->i_th(1)->string, "DEBUGANIMATION");
}

}  // namespace
}  // namespace qv7::test
