/*
 * Checks that a saved game gives back what was put into it, first through its accessors and then
 * through a full pass to bytes and back. One helper builds a game with empty lists and no original
 * or last campaign, and the tests fill in what they need. The round trip compares contents and
 * also object identity: shared objects must stay shared and separate ones separate.
 */
#include "common/model/saved_game.hpp"

#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/time.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7 {
namespace {

using SUMMARY = GAME_LIST<std::string>;
using REPLAYS = GAME_LIST<ref<REPLAY_STRUCT>>;

// Returns a new object on each call, which lets autosave() hand over two clocks that are equal but
// distinct.
ref<TIME> new_time(std::int32_t h, std::int32_t m, std::int32_t s) {
  auto time = std::make_shared<TIME>();
  time->make(h, m, s);
  return time;
}

ref<SAVED_GAME> autosave(const ref<CAMPAIGN>& campaign, std::int32_t reloads) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto today = std::make_shared<DATE>();
  today->make_now();
  auto game = std::make_shared<SAVED_GAME>();
  game->make(campaign, nullptr, nullptr, options, today, "v1.07", std::make_shared<SUMMARY>(),
             std::make_shared<SUMMARY>(), std::make_shared<SUMMARY>(), std::make_shared<SUMMARY>(), reloads, false,
             std::make_shared<REPLAYS>(), new_time(0, 5, 0), new_time(0, 5, 0));
  return game;
}

TEST(SavedGame, ReloadCountIsHeldScrambled) {
  auto game = autosave(nullptr, 0);
  EXPECT_EQ(game->reloads_count(), 0);
  for (std::int32_t count : {1, 2, 7, 99999}) {
    game->set_reloads_count(count);
    EXPECT_EQ(game->reloads_count(), count);
  }
  EXPECT_FALSE(game->original_campaign());
  EXPECT_FALSE(game->last_campaign());
  EXPECT_EQ(game->version(), "v1.07");
  game->set_reset_reloads_count(true);
  EXPECT_TRUE(game->reset_reloads_count());
}

TEST(ReplayStruct, DeclarationOfWarCarriesOnlyTheCountry) {
  REPLAY_STRUCT replay;
  // Absent positions, path and unit are passed as null and must read back as null, so code using a
  // replay entry has to test them first.
  replay.make(nullptr, nullptr, 0, 0, 11, 33, nullptr, nullptr);
  EXPECT_EQ(replay.type(), 11);
  EXPECT_EQ(replay.country_id(), 33);
  EXPECT_FALSE(replay.start_position());
  EXPECT_FALSE(replay.end_position());
  EXPECT_FALSE(replay.controlled_movement_list());
  EXPECT_FALSE(replay.unit());
  EXPECT_EQ(replay.value_1(), 0);
  EXPECT_EQ(replay.value_2(), 0);
}

TEST(SavedGame, RoundTripKeepsTheWholeGame) {
  auto game = autosave(test::CampaignBuilder(3, 2).campaign(), 3);
  game->options()->set_axis_pwd("secret");
  game->losses_summary_list()->extend("#LOSSES=5");
  auto path = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  auto from = new_map_position(1, 1);
  // The same object serves as the start and as the first step of the path, which the identity
  // check after loading depends on.
  path->extend(from);
  path->extend(new_map_position(2, 1));
  auto move = std::make_shared<REPLAY_STRUCT>();
  move->make(from, path->last(), 0, 0, 4, 0, path, nullptr);
  game->replay_list()->extend(move);
  // The stored form keeps the minute in one unsigned byte, so -1 comes back as 255.
  game->play_time()->set_minute(-1);

  auto back = std::dynamic_pointer_cast<SAVED_GAME>(retrieve_bytes(store_bytes(game)));
  // The cast gives null if the bytes yield another type, and the assertion stops the test before
  // back is used.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->reloads_count(), 3);
  EXPECT_EQ(back->version(), "v1.07");
  EXPECT_TRUE(back->options()->verify_axis_pwd("secret"));
  EXPECT_EQ(back->losses_summary_list()->first(), "#LOSSES=5");
  ASSERT_EQ(back->replay_list()->count(), 1);
  const auto& replay = back->replay_list()->first();
  EXPECT_EQ(replay->type(), 4);
  EXPECT_EQ(replay->start_position(), replay->controlled_movement_list()->first());  // sharing kept
  EXPECT_EQ(replay->end_position()->x(), 2);
  EXPECT_EQ(back->play_time()->minute(), 255);
  EXPECT_EQ(back->master_play_time()->minute(), 5);
  // Both clocks began with equal values, so storing must go by identity and not merge equal
  // objects.
  EXPECT_NE(back->master_play_time(), back->play_time());
  EXPECT_FALSE(back->original_campaign());
}

}  // namespace
}  // namespace qv7
