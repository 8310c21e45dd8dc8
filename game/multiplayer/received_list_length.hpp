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

// The units on the campaign's map and those their transports carry.
std::size_t units_on_the_map(const CAMPAIGN& campaign);
// The tiles of the campaign's map.
std::size_t tiles_of(const CAMPAIGN& campaign);
std::size_t placements_in(const GAME_LIST<ref<REPLAY_STRUCT>>& list);

// The most records of a turn that begins with `units` on a map of `tiles`
// and places `placements` more (no more units than the tiles and their
// cargo).
std::size_t most_records_of_a_turn(std::size_t units, std::size_t tiles, std::size_t placements);
// The same for a turn of the list alone on the campaign.
std::size_t most_records_of_a_turn(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

// "hold N records where one turn of this campaign makes at most M", or
// empty when N is not above M.
std::string records_fault(std::size_t records, std::size_t most);
// The fault of a list longer than a turn can make, or empty.
std::string list_length_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

}  // namespace qv7::game
