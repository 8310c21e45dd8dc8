#pragma once
// The moves of a received list held to what one turn lets each unit do, so
// that a list no turn could make is refused before its playback locks the
// window for minutes (the playback slides a unit over every tile of its
// path).
//
// The bound is the unit's action points: no unit holds more in a turn than
// its kind's action points (a prepared paratroop's operational range, an
// amphibious transport's raised by amphibious warfare, at least 1), and
// every step it walks costs it at least the movement cost of the tile it
// enters (1 on a tile that costs anything), every step it flies 1. Each
// move of a list takes from the points of the unit that makes it at least
// what its steps cost: a laid path the cost of all its laid tiles, which
// the sender paid for when it laid them (past the tile the unit stopped on
// too), a path the rules find the fewest steps between its ends, a flight
// the same steps at 1. A laid path enters no tile twice: each waypoint's
// range leaves out the tiles laid before it. The records that bring a unit
// onto a tile give it what the rules give it there: a landed cargo or
// paratroops 1 point, an embarked unit's transport its kind's points, a
// placed unit its kind's; an operational move leaves none (the computer
// makes one whatever points the unit has left).
// A unit the list brings where no record says (paratroops that land
// beside the unit they met) holds at most the most any unit holds.

#include <string>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class CAMPAIGN;
class REPLAY_STRUCT;
}  // namespace qv7

namespace qv7::game {

// The first move of the list, played on the campaign, that asks more of
// its unit than a turn lets it do, as "moves a unit ..." with its tile;
// empty when there is none.
std::string move_reach_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

}  // namespace qv7::game
