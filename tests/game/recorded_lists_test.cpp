// The replay lists the computer's real turns record in whole games of the
// shipped campaigns, taken as the other side receives them: each list as a
// peer sends it, on the campaign as it stands when the list plays, and a
// turn's lists together as an e-mail file holds them, on the campaign the
// turn started from. Ordinary play is never refused: every list passes the
// list check, and each played unseen on a copy of the campaign passes every
// record's check and leaves a state the game's check takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/recorded_list_checks.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

void play_and_receive(const std::string& campaign_name, std::uint32_t seed, std::int32_t turns,
                      game::RECORDED_LIST_CHECKS::COUNTS& seen) {
  SCOPED_TRACE(campaign_name + " seed " + std::to_string(seed));
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  game::RECORDED_LIST_CHECKS checks(w);
  try {
    w.play_self(campaign_name, seed, turns, [&](std::int32_t turn) {
      EXPECT_EQ(checks.end_turn(), "") << "turn " << turn;
    });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    ADD_FAILURE() << "the program ended";
  }
  const game::RECORDED_LIST_CHECKS::COUNTS& counted = checks.counts();
  seen.lists += counted.lists;
  seen.records += counted.records;
  seen.attached_moves += counted.attached_moves;
  seen.drops += counted.drops;
  seen.turns += counted.turns;
}

TEST(RecordedLists, TheComputersTurnsOfBothShippedCampaignsAreTakenAsAPeersAndAsAnEmailFiles) {
  game::RECORDED_LIST_CHECKS::COUNTS seen;
  for (const std::uint32_t seed : {3u, 8u}) play_and_receive("Training 1939", seed, 3, seen);
  play_and_receive("Europe 1939", 3, 2, seen);
  std::cout << "lists " << seen.lists << ", records " << seen.records << ", moves of attached units "
            << seen.attached_moves << ", drops " << seen.drops << ", turns " << seen.turns << "\n";
  EXPECT_GT(seen.lists, 0);
  // Headquarters command units in every game: their moves are among the
  // lists.
  EXPECT_GT(seen.attached_moves, 0);
}

// A list far longer than a turn makes is refused before it plays, though
// its records cost no action points: five thousand strength gains of 0
// spread over the eight French units of "Training 1939".
TEST(RecordedLists, StrengthGainsOfNoneFarMoreThanATurnMakesAreRefused) {
  const auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  ASSERT_TRUE(campaign);
  std::vector<ref<MAP_POSITION>> french;
  const auto& units = *campaign->unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const ref<UNIT>& unit = units.item_at(x, y); unit && unit->country_id() == COUNTRY_ID_CONSTANTS::france_id)
        french.push_back(new_map_position(x, y));
  ASSERT_EQ(french.size(), 8u);
  auto gains = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  for (std::size_t i = 0; i < 5000; ++i) {
    auto gain = std::make_shared<REPLAY_STRUCT>();
    gain->make(deep_twin(french[i % french.size()]), nullptr, 0, 0, REPLAY_ID_CONSTANTS::strength_gain_record, 0,
               nullptr, nullptr);
    gains->extend(gain);
  }
  try {
    game::check_replay_list(*gains, *campaign);
    ADD_FAILURE() << "taken";
  } catch (const game::REFUSAL& refusal) {
    EXPECT_EQ(std::string(refusal.what()).rfind("The received moves hold 5000 records where one turn of this "
                                                "campaign makes at most ",
                                                0),
              0u)
        << refusal.what();
  }
}

// A list the checks refuse fails the turn it came in, naming the list and
// its record once; the window's watcher goes with the checks.
TEST(RecordedLists, ARefusedRecordIsNamedAtItsTurnsEnd) {
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  {
    game::RECORDED_LIST_CHECKS checks(w);
    w.play_self("Training 1939", 3, 1, [&](std::int32_t) { EXPECT_EQ(checks.end_turn(), ""); });
    // A move from a tile no unit holds, as a faulty recording would list it.
    const auto& units = *w.game()->campaign()->unit_map();
    std::int32_t x = 1;
    while (x + 1 < units.width() && (units.item_at(x, 1) || units.item_at(x + 1, 1))) ++x;
    auto move = std::make_shared<REPLAY_STRUCT>();
    move->make(new_map_position(x, 1), new_map_position(x + 1, 1), 0, 0, REPLAY_ID_CONSTANTS::move_record, 0, nullptr,
               nullptr);
    auto list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
    list->extend(move);
    w.set_replay_list(list);
    w.replay_watcher();
    const std::string refusal = checks.end_turn();
    EXPECT_EQ(refusal.rfind("list " + std::to_string(checks.counts().lists) + ": ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("(" + std::to_string(x) + ", 1)"), std::string::npos) << refusal;
    EXPECT_EQ(checks.end_turn(), "");
  }
  EXPECT_FALSE(w.replay_watcher);
}

// A turn that starts from a campaign the check refuses is refused as an
// e-mail file's earlier campaign, though its end is sound again.
TEST(RecordedLists, ATurnFromARefusedCampaignIsRefusedAsAnEmailFile) {
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  game::RECORDED_LIST_CHECKS checks(w);
  w.play_self("Training 1939", 3, 1, [&](std::int32_t) { EXPECT_EQ(checks.end_turn(), ""); });
  TILE& tile = *w.game()->campaign()->tile_map()->item_at(0, 0);
  const std::int32_t picture = tile.index();
  tile.set_index(401);
  w.set_replay_list(std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>());
  w.replay_watcher();
  tile.set_index(picture);
  const std::string refusal = checks.end_turn();
  EXPECT_EQ(refusal.rfind("the turn as an e-mail file: an earlier campaign: ", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("tile picture 401"), std::string::npos) << refusal;
}

}  // namespace
}  // namespace qv7::test
