#pragma once
// The length of a received list held to what one turn can record on the
// campaign it plays on, so that a list of records that cost a unit nothing
// (strength gains of 0, preparations, disbandings) cannot hold the
// watching side in its playback for hours.
//
// Every record acts on a unit that stands on the map when the turn begins
// (of either side: the other side's units record their interceptions and
// the strikes of hidden units a move meets), one a transport carries, or
// one a placement of the list sets down; declarations of war and joinings
// name a country, at most twice each (a declaration brings a joining).
// A unit's moves and strikes cost it action points and come with at most
// two follow-ups each; the records that cost nothing (a strength gain, a
// disbanding, a preparation, an embarkation) follow what the player does
// with the unit once or twice a turn. Whole self-played games of both
// shipped campaigns, the computer's turns among them, record at most one
// record for each unit on the map in a side's turn (0.8 at the most): the
// bound gives each unit sixteen.

#include <cstddef>
#include <string>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class CAMPAIGN;
class REPLAY_STRUCT;
}  // namespace qv7

namespace qv7::game {

// Records one turn may make for each unit, and for each country.
inline constexpr std::size_t records_per_unit = 16;
inline constexpr std::size_t records_per_country = 2;

// The most records a turn can make on the campaign with the list's
// placements (no more units than the map's tiles and their cargo).
std::size_t most_records_of_a_turn(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

// "holds N records where one turn of this campaign makes at most M", or
// empty when the list is not longer than a turn can make.
std::string list_length_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

}  // namespace qv7::game
