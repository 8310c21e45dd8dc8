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

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

using REPLAY = REPLAY_ID_CONSTANTS;
using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;

// Whether a headquarters on the map lists the tile.
bool attached(const CAMPAIGN& campaign, const MAP_POSITION& at) {
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const auto* hq = dynamic_cast<const HQ*>(units.item_at(x, y).get()); hq && hq->attached_unit_list())
        for (const ref<MAP_POSITION>& p : *hq->attached_unit_list())
          if (p && p->x() == at.x() && p->y() == at.y()) return true;
  return false;
}

// An e-mail file of the turn: its records on the campaign it started from.
ref<SAVED_GAME> email_turn(const ref<CAMPAIGN>& start, const ref<CAMPAIGN>& now, const ref<REPLAY_LIST>& records,
                           const ref<OPTIONS>& played) {
  ref<OPTIONS> options = deep_twin(played);
  options->set_ai(false);
  options->set_email(true);
  auto stamp = std::make_shared<DATE>();
  stamp->make(2026, 3, 7);
  const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
  auto game = std::make_shared<SAVED_GAME>();
  game->make(deep_twin(now), nullptr, start, options, stamp, "v1.07", list(), list(), list(), list(), 0, false,
             records, nullptr, nullptr);
  return game;
}

struct SEEN {
  std::int32_t lists = 0;
  std::int32_t records = 0;
  std::int32_t attached_moves = 0;
  std::int32_t drops = 0;
  std::int32_t turns = 0;
};

void play_and_receive(const std::string& campaign_name, std::uint32_t seed, std::int32_t turns, SEEN& seen) {
  SCOPED_TRACE(campaign_name + " seed " + std::to_string(seed));
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  w.self_play = true;
  ref<CAMPAIGN> turn_start;
  auto turn_records = std::make_shared<REPLAY_LIST>();
  w.replay_watcher = [&] {
    const CAMPAIGN& campaign = *w.game()->campaign();
    if (!turn_start) turn_start = deep_twin(w.game()->campaign());
    const REPLAY_LIST& list = *w.replay_list();
    ++seen.lists;
    for (const ref<REPLAY_STRUCT>& r : list.items()) {
      ++seen.records;
      turn_records->extend(deep_twin(r));
      if (!r->start_position() || !r->end_position()) continue;
      const bool move = r->type() == REPLAY::move_record || r->type() == REPLAY::operational_move_record;
      if (move && attached(campaign, *r->start_position())) ++seen.attached_moves;
      const auto* paratroops = dynamic_cast<const PARATROOPS*>(
          campaign.unit_map()->item_at(r->start_position()->x(), r->start_position()->y()).get());
      if (r->type() == REPLAY::move_record && paratroops && paratroops->prepared()) ++seen.drops;
    }
    // As a peer's list: the watcher is not the computer.
    const std::string what = "list " + std::to_string(seen.lists);
    try {
      game::check_replay_list(list, campaign);
      const bool computer = w.ai_turn;
      w.ai_turn = false;
      w.play_outside_input([&] { w.rehearse_replay_list(); });
      w.ai_turn = computer;
    } catch (const std::exception& refusal) {
      ADD_FAILURE() << what << ": " << refusal.what();
    }
  };
  try {
    w.play_self(campaign_name, seed, turns, [&](std::int32_t) {
      ++seen.turns;
      // The turn's lists as an e-mail file holds them.
      if (turn_start) {
        const ref<SAVED_GAME> file = email_turn(turn_start, w.game()->campaign(), turn_records, w.game()->options());
        EXPECT_EQ(game::saved_game_fault(*file), "") << "turn " << seen.turns;
      }
      turn_start.reset();
      turn_records = std::make_shared<REPLAY_LIST>();
    });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    ADD_FAILURE() << "the program ended";
  }
  w.replay_watcher = nullptr;
}

TEST(RecordedLists, TheComputersTurnsOfBothShippedCampaignsAreTakenAsAPeersAndAsAnEmailFiles) {
  SEEN seen;
  for (const std::uint32_t seed : {3u, 8u}) play_and_receive("Training 1939", seed, 3, seen);
  play_and_receive("Europe 1939", 3, 2, seen);
  std::cout << "lists " << seen.lists << ", records " << seen.records << ", moves of attached units "
            << seen.attached_moves << ", drops " << seen.drops << ", turns " << seen.turns << "\n";
  EXPECT_GT(seen.lists, 0);
  // Headquarters command units in every game: their moves are among the
  // lists.
  EXPECT_GT(seen.attached_moves, 0);
}

}  // namespace
}  // namespace qv7::test
