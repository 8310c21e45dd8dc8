/*
 * Sums the records and placements of a turn's lists and refuses once they exceed a limit worked
 * from the campaign as the first list found it; end_turn resets the sums.
 */
#include "game/multiplayer/received_turn_length.hpp"

#include "common/model/replay_struct.hpp"

namespace qv7::game {

std::string RECEIVED_TURN_LENGTH::take(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  if (!begun_) {
    begun_ = true;
    units_at_start_ = units_on_the_map(campaign);
    tiles_ = tiles_of(campaign);
  }
  records_ += list.items().size();
  placements_ += placements_in(list);
  return records_fault(records_, most_records_of_a_turn(units_at_start_, tiles_, placements_));
}

void RECEIVED_TURN_LENGTH::end_turn() { *this = RECEIVED_TURN_LENGTH(); }

}  // namespace qv7::game
