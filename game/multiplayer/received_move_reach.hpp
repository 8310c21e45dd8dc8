#pragma once
// The moves of a received list held to what the rules let each unit do, so
// that a list no turn could make is refused before its playback locks the
// window for minutes (the playback slides a unit over every tile of its
// path).
//
// The bound is read from the rules' own playback on the rehearsal's copy:
// a unit a record of the turn has moved, landed or set down holds the
// action points that record's playback left it (0 after a walk, 1 for
// landed paratroops and cargo, a transport's at a port); a unit no record
// has touched yet holds at most the more of its points on the copy and its
// kind's, since the copy may stand before the turn's start gave them. Each
// move costs at least what the rules charge its steps that the receiver can
// know of, by the list the move took: the cost of the tile entered and of
// its terrain in the ordinary list, of the tile alone in the computer's
// naval list (never below 0), 1 a step for a flight. What the sender paid
// for beyond that (rivers, zones of control of units the receiver cannot
// see under fog) is not counted.
//
// A laid path is the one the sender's rules lay: waypoint by waypoint, each
// range leaving out the tiles laid before it, so no tile comes twice; the
// walk from the last waypoint to itself gives that tile twice at the end.
// A move therefore walks at most every tile of the map once, also where
// steps cost nothing.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class CAMPAIGN;
class GAME;
class REPLAY_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::game {

// The first move of the list whose laid path the rules could not have laid,
// as "move a unit ..." with its tile; empty when there is none.
std::string laid_path_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list);

class MOVE_REACH {
 public:
  // A new turn's first list: no unit has moved yet.
  void forget() {
    moved_.clear();
    least_step_of_ = {};
  }
  // The fault of the record's move on the campaign it is about to play on,
  // as "move a unit ..." with its tile; empty when the unit can make it.
  std::string fault_before(const REPLAY_STRUCT& record, GAME& rules);
  // After the record played: the unit it moved (the one on its start
  // before) and the one it left on its end hold what the playback gave.
  void played(const REPLAY_STRUCT& record, const ref<UNIT>& mover, const CAMPAIGN& campaign);

 private:
  std::int32_t points_of(const UNIT& unit) const;
  // The least a step on the rules' map costs in the ordinary list or the
  // naval list, worked out once a copy.
  std::int32_t least_step_cost(GAME& rules, bool naval_list);

  std::unordered_map<const UNIT*, ref<UNIT>> moved_;
  std::array<const CAMPAIGN*, 2> least_step_of_{};
  std::array<std::int32_t, 2> least_step_{};
};

}  // namespace qv7::game
