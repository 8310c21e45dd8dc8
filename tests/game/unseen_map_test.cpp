// A computer turn nobody watches (the debug animation switch, no focus) does
// not compose the map. The same turns played with and without that skip
// leave the same campaign bytes and the same next random draw, and a map
// left stale is composed when it is next shown.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/store/object_store.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

struct PLAYED {
  std::string campaign;
  std::int32_t next_draw = 0;
  std::string failure;
};

// Two sides' computer turns, each with its end of turn, from a fixed seed.
PLAYED play_two_sides(bool skip_unseen) {
  TURN_FIXTURE f;
  const ref<CAMPAIGN> campaign = CampaignBuilder::generated(36, 20, 120, 3);
  open_to_the_opponent(*campaign);
  campaign->set_axis_turn(true);
  f.play(campaign, TURN_FIXTURE::MODE::ai, 11);
  f.lose_focus();
  game::MAIN_WINDOW& w = f.window();
  w.set_debug_animation(true);
  w.skip_unseen_drawing = skip_unseen;
  PLAYED played;
  for (const bool axis : {true, false}) {
    f.campaign().set_axis_turn(axis);
    f.options().set_axis_ai(axis);
    w.ai_turn = true;
    w.playing_replay = true;
    if (w.map_unseen() != skip_unseen) played.failure = "the map was not taken as unseen";
    try {
      w.animate_and_handle_artificial_intelligence();
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      played.failure = "the computer's turn ended the program";
      return played;
    }
    if (const std::string report = f.end_turn(); !report.empty()) {
      played.failure = report;
      return played;
    }
  }
  played.campaign = store_bytes(f.window().game()->campaign());
  played.next_draw = f.game().random_integer(0, 1000000);
  return played;
}

TEST(UnseenMap, SkippedDrawingLeavesTheSameGame) {
  const PLAYED drawn = play_two_sides(false);
  const PLAYED hidden = play_two_sides(true);
  ASSERT_EQ(drawn.failure, "");
  ASSERT_EQ(hidden.failure, "");
  EXPECT_TRUE(drawn.campaign == hidden.campaign) << "the campaigns' bytes differ";
  EXPECT_EQ(drawn.next_draw, hidden.next_draw);
}

// The view moves while nobody watches; the next shown frame shows the map
// at the new place, as composing it there at once would.
TEST(UnseenMap, StaleMapIsComposedWhenNextShown) {
  TURN_FIXTURE f;
  f.play(CampaignBuilder::generated(64, 40, 60, 5), TURN_FIXTURE::MODE::ai);
  f.lose_focus();
  game::MAIN_WINDOW& w = f.window();
  w.playing_replay = true;
  const plat::Bitmap& screen = *f.scenario().host().desktop().framebuffer();
  const auto picture = [&] {
    std::string pixels;
    for (std::int32_t y = 0; y < screen.height(); y += 7)
      for (std::int32_t x = 0; x < screen.width(); x += 7) pixels += std::to_string(screen.pixel(x, y)) + ",";
    return pixels;
  };
  w.draw_map_layers_on_map_surface();
  w.draw_map_to_screen();
  const std::string before = picture();
  w.set_debug_animation(true);
  ASSERT_TRUE(w.map_unseen());
  w.center_map_on_map_position(*new_map_position(50, 30), true);
  w.draw_map_to_screen();
  w.set_debug_animation(false);
  ASSERT_FALSE(w.map_unseen());
  w.draw_map_to_screen();
  const std::string shown = picture();
  w.draw_map_layers_on_map_surface();
  w.draw_map_to_screen();
  const std::string composed = picture();
  ASSERT_FALSE(composed == before) << "the view did not move";
  EXPECT_TRUE(shown == composed) << "the stale map was shown as it was";
}

}  // namespace
}  // namespace qv7::test
