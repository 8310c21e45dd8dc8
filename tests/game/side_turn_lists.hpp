#pragma once
// The replay lists of the computer's real sides' turns, as a watcher
// receives them: each side's turn's lists with the rules as the turn's
// first list found them (a twin, drawing as they drew), so that the lists
// can be played again on a watcher's game of the turn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"

namespace qv7 {
class GAME;
class REPLAY_STRUCT;
}  // namespace qv7

namespace qv7::test {

class RECORDING_WINDOW;

struct SIDE_TURN_LISTS {
  std::shared_ptr<GAME> start;
  std::vector<std::shared_ptr<GAME_LIST<std::shared_ptr<REPLAY_STRUCT>>>> lists;
};

// Self-plays the campaign for the given sides' turns at the seed; one entry
// for each side's turn that recorded lists.
std::vector<SIDE_TURN_LISTS> record_side_turns(RECORDING_WINDOW& window, const std::string& campaign,
                                               std::uint32_t seed, std::int32_t turns);

// The watcher's game of the turn: a twin of its start.
std::shared_ptr<GAME> watcher_game(const SIDE_TURN_LISTS& turn);

}  // namespace qv7::test
