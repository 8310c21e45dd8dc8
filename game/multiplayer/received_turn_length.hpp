#pragma once
// RECEIVED_TURN_LENGTH: the records of the other side's lists in one of its
// turns, held together to what one turn can make on the campaign the turn
// began from (received_list_length.hpp): a turn sent as many lists, each
// short enough, makes no more than the same turn sent as one list, which
// is how an e-mail file holds it.

#include <cstddef>
#include <string>

#include "game/multiplayer/received_list_length.hpp"

namespace qv7::game {

class RECEIVED_TURN_LENGTH {
 public:
  // Adds the list's records to the turn's. The turn's first list counts
  // what the turn can make on the campaign as it stands, before any record
  // of the turn has played on it. The fault ("hold N records where one
  // turn of this campaign makes at most M") when the turn then holds more
  // than one turn makes, else empty.
  std::string take(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);
  // The next list begins another turn.
  void end_turn();

 private:
  bool begun_ = false;
  std::size_t units_at_start_ = 0;
  std::size_t tiles_ = 0;
  std::size_t records_ = 0;
  std::size_t placements_ = 0;
};

}  // namespace qv7::game
