/*
 * Plays a campaign against itself in the window and keeps a deep twin of each replay list it
 * reports, grouped by side turn. The first list after the flag is cleared opens an entry with a
 * twin of the game as it then stands; a turn without lists leaves no entry.
 */
#include "tests/game/side_turn_lists.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/replay_struct.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {

std::vector<SIDE_TURN_LISTS> record_side_turns(RECORDING_WINDOW& window, const std::string& campaign,
                                               std::uint32_t seed, std::int32_t turns) {
  std::vector<SIDE_TURN_LISTS> recorded;
  bool turn_open = false;
  window.replay_watcher = [&] {
    if (!turn_open) {
      SIDE_TURN_LISTS turn;
      turn.start = std::make_shared<GAME>();
      turn.start->make_twin_of(*window.game(), deep_twin(window.game()->campaign()));
      recorded.push_back(std::move(turn));
      turn_open = true;
    }
    recorded.back().lists.push_back(deep_twin(window.replay_list()));
  };
  window.play_self(campaign, seed, turns, [&](std::int32_t) { turn_open = false; });
  // The watcher holds references to locals of this function, so it is taken off before they go.
  window.replay_watcher = nullptr;
  return recorded;
}

std::shared_ptr<GAME> watcher_game(const SIDE_TURN_LISTS& turn) {
  auto game = std::make_shared<GAME>();
  game->make_twin_of(*turn.start, deep_twin(turn.start->campaign()));
  return game;
}

}  // namespace qv7::test
