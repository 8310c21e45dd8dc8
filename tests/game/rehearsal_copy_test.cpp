// The copy received lists rehearse on, kept from list to list: after each
// list that passes it is what the real playback made of the watcher's
// game, hidden or shown; a refused list draws nothing of itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "tests/game/animation_fixture.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/side_turn_lists.hpp"

namespace qv7::test {
namespace {

// Germany holds columns 0 to 5, France columns 6 to 11, all land.
struct WATCHER : ANIMATION_FIXTURE {
  WATCHER() {
    builder.land(0, 0, 5, 9, 5).land(6, 0, 11, 9, 2);
    for (std::int32_t x = 0; x < 12; ++x)
      for (std::int32_t y = 0; y < 10; ++y) builder.tile(x, y).set_movement_cost(1);
    builder.unit(5, 4, 1, 5, 10).set_action_points(3);
    builder.unit(5, 6, 1, 5, 10).set_action_points(3);
    builder.unit(8, 8, 2, 2, 10);
    builder.unit(1, 1, 6, 5, 10).set_action_points(4);
    builder.unit(3, 8, 1, 5, 4);
  }
  // Plays the window's list as a peer's; the refusal's words or "".
  std::string receive() {
    try {
      window->play_outside_input([&] { window->animate_replay_list(); });
    } catch (const game::REFUSAL& refusal) {
      return refusal.what();
    }
    return {};
  }
  void new_list() { window->set_replay_list(std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>()); }
  std::vector<std::uint32_t> mini_map() const {
    const plat::Dc& mini = *window->mini_map_dc();
    std::vector<std::uint32_t> pixels;
    for (std::int32_t x = 0; x < mini.bitmap()->width(); ++x)
      for (std::int32_t y = 0; y < mini.bitmap()->height(); ++y) pixels.push_back(mini.get_pixel(x, y).to_pixel());
    return pixels;
  }
};

// Lists one after another, as a peer sends them: after each, the kept copy
// and the watcher's game hold the same campaign (the facing aside, which
// only the shown playback sets) and draw the same numbers next.
TEST(RehearsalCopy, AfterEachListTheCopyIsTheWatchersGameHiddenAndShown) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    WATCHER f;
    f.start();
    if (shown) {
      f.shown();
    } else {
      f.hidden();
    }
    const auto lists = std::vector<std::vector<std::vector<std::int32_t>>>{
        {{4, 5, 4, 6, 4}},
        {{6, 1, 1, 2, 6}, {8, 3, 8, -1, 0, 3}},
        {{4, 5, 6, 6, 6}},
        {{8, 6, 4, -1, 0, 2}}};
    const GAME* first_copy = nullptr;
    for (const auto& list : lists) {
      f.new_list();
      for (const auto& r : list) f.record(r[0], r[1], r[2], r[3], r[4], r.size() > 5 ? r[5] : 0);
      ASSERT_EQ(f.receive(), "");
      const game::REHEARSAL_COPY& copy = f.window->received_copy();
      ASSERT_TRUE(copy.held());
      // One copy for the whole turn.
      if (first_copy == nullptr) first_copy = copy.game().get();
      EXPECT_EQ(copy.game().get(), first_copy);
      EXPECT_TRUE(copy.in_step_with(f.game));
      EXPECT_EQ(copy.game()->random_sequence().value(), f.game->random_sequence().value());
      const ref<CAMPAIGN> real = deep_twin(f.game->campaign());
      take_facing(*real, *copy.game()->campaign());
      EXPECT_TRUE(deep_equal(real, copy.game()->campaign()));
    }
  }
}

// A list whose first record takes a French tile and whose second is
// refused: the watcher's mini map shows nothing of the taken tile, and the
// next list takes a new copy.
TEST(RehearsalCopy, ARefusedListDrawsNothingOnTheMiniMap) {
  WATCHER f;
  f.start();
  f.hidden();
  const std::vector<std::uint32_t> before = f.mini_map();
  f.new_list();
  f.record(4, 5, 4, 6, 4);
  f.record(4, 10, 1, 11, 1);
  EXPECT_NE(f.receive(), "");
  EXPECT_EQ(f.game->campaign()->tile_map()->item_at(6, 4)->control_id(), 2);
  EXPECT_TRUE(f.mini_map() == before);
  EXPECT_FALSE(f.window->received_copy().held());
  // The list without its faulty record plays, and shows the taken tile.
  f.new_list();
  f.record(4, 5, 4, 6, 4);
  EXPECT_EQ(f.receive(), "");
  EXPECT_EQ(f.game->campaign()->tile_map()->item_at(6, 4)->control_id(), 5);
}

// The cells of the campaign before a list whose objects or values differ
// after it, row by row from 0. Units and resources are compared whole, with
// what they hold (a unit's combat values, a transport's cargo), as a write
// in place changes them.
std::vector<std::size_t> changed_cells(const CAMPAIGN& before, const CAMPAIGN& after) {
  std::vector<std::size_t> changed;
  const auto differs = [&](const auto& a, const auto& b, std::size_t cell) {
    const auto& was = a->cells()[cell];
    const auto& is = b->cells()[cell];
    if constexpr (std::is_convertible_v<decltype(was), ref<ANY>>)
      return !was || !is ? static_cast<bool>(was) != static_cast<bool>(is) : !deep_equal(was, is);
    else
      return !items_equal(was, is);
  };
  for (std::size_t cell = 0; cell < after.tile_map()->cells().size(); ++cell)
    if (differs(before.tile_map(), after.tile_map(), cell) || differs(before.terrain_map(), after.terrain_map(), cell) ||
        differs(before.river_map(), after.river_map(), cell) ||
        differs(before.resource_map(), after.resource_map(), cell) ||
        differs(before.unit_map(), after.unit_map(), cell) || differs(before.control_map(), after.control_map(), cell) ||
        differs(before.weather_map(), after.weather_map(), cell))
      changed.push_back(cell);
  return changed;
}

// The recorded turns watched as a peer's: each list received on the
// watcher's game of the turn, and after each the kept copy is that game
// (the facing aside) and draws as it does.
void watch_in_step(RECORDING_WINDOW& w, const std::vector<SIDE_TURN_LISTS>& played, bool shown) {
  SCOPED_TRACE(shown ? "shown" : "hidden");
  w.ai_turn = false;
  w.set_debug_animation(!shown);
  w.playing_replay = true;
  std::int32_t lists = 0;
  for (const SIDE_TURN_LISTS& turn : played) {
    const ref<GAME> game = watcher_game(turn);
    w.set_game(game);
    ref<CAMPAIGN> before;
    for (const auto& list : turn.lists) {
      ++lists;
      w.set_replay_list(deep_twin(list));
      try {
        w.play_outside_input([&] { w.animate_replay_list(); });
      } catch (const game::REFUSAL& refusal) {
        ADD_FAILURE() << "list " << lists << ": " << refusal.what();
        continue;
      }
      const game::REHEARSAL_COPY& copy = w.received_copy();
      ASSERT_TRUE(copy.in_step_with(game)) << "list " << lists;
      // The check after the list judged again only the cells the list
      // wrote and those of units and resources: every cell it changed, and
      // what it found is what judging every cell finds.
      if (before) {
        for (const std::size_t cell : changed_cells(*before, *copy.game()->campaign()))
          EXPECT_TRUE(copy.judged_cell(cell)) << "list " << lists << ", cell " << cell;
      }
      bool as_anew = false;
      game::replayed_campaign_fault(*copy.game()->campaign(), [&](const CAMPAIGN& c) {
        as_anew = copy.cells_judged_as_anew(c);
        return std::string();
      });
      EXPECT_TRUE(as_anew) << "list " << lists;
      // Only the shown playback sets the facing, which no rule reads. The
      // copy itself is left as the list left it: a write of it here would
      // have the next list's check judge its cells again.
      const ref<CAMPAIGN> real = deep_twin(game->campaign());
      before = deep_twin(copy.game()->campaign());
      take_facing(*real, *before);
      ASSERT_TRUE(deep_equal(real, before)) << "list " << lists;
    }
  }
  EXPECT_GT(lists, 10);
  std::cout << lists << " lists watched " << (shown ? "shown" : "hidden") << "\n";
}

// The computer's sides' turns of a shipped campaign, recorded once (the
// same seed plays the same turns) and watched hidden and then shown.
void watch_in_step(const std::string& campaign, std::uint32_t seed, std::int32_t turns) {
  SCOPED_TRACE(campaign);
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  const std::vector<SIDE_TURN_LISTS> played = record_side_turns(w, campaign, seed, turns);
  ASSERT_FALSE(played.empty());
  for (const bool shown : {false, true}) watch_in_step(w, played, shown);
}

TEST(RehearsalCopy, TheComputersTurnsOfBothShippedCampaignsWatchedKeepTheCopyInStep) {
  watch_in_step("Training 1939", 3, 2);
  watch_in_step("Europe 1939", 3, 1);
}

}  // namespace
}  // namespace qv7::test
