#pragma once
// What a network peer sends is outside input: each received object is
// checked before the game uses it, and a broken one fails that connection
// with a REFUSAL naming the fault. Texts are capped and made printable.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class CAMPAIGN;
class GAME_ENGINE;
class REPLAY_STRUCT;
class SAVED_GAME;
class TIME;
class WEATHER;
}  // namespace qv7

namespace qv7::game {

// The longest frame a peer may announce: a large campaign's snapshot is a
// few megabytes.
constexpr std::size_t max_network_frame = 64u * 1024u * 1024u;
// A chat line: a profile name (20), ":  " and the typed text (96); control
// and pause texts are one localized sentence and a tag.
constexpr std::size_t max_network_text = 160;
// Records of one turn: far more than a turn of the largest campaign makes.
constexpr std::size_t max_replay_records = 20000;

// The text capped at max_size bytes, control characters shown as blanks.
std::string printable_network_text(const std::string& text, std::size_t max_size = max_network_text);

// A received game: a saved game that the game start can use (every part
// there, the map's size and the ids in range, a playable date and season),
// its replay list sound for the campaign. Its options are forced to network
// play (hot seat, e-mail and the computer off). A failure when not.
ref<SAVED_GAME> checked_network_game(const ref<ANY>& object);

// The weather list sent after the game: only WEATHER items, as many as the
// campaign's own list holds. A failure when not.
ref<GAME_LIST<ref<WEATHER>>> checked_weather_list(const ref<ANY>& object, const CAMPAIGN& campaign);

// Whether the object is a replay list; a list whose records do not fit the
// campaign (too many, a Void record, an unknown kind, a position off the
// map, a country out of range, an interception that met an attack without
// that attack after it) is a failure.
bool is_replay_list(const ref<ANY>& object);
void check_replay_list(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

// One record of a peer's or a file's moves against the campaign as it
// stands just before the record plays: the units it acts on are there (a
// transport with its cargo, a land unit that embarks) and the acting one is
// of the side to move, an attack's target holds a unit or a resource, the
// country it names takes part in the campaign, a placement carries its unit.
// A REFUSAL naming the fault when not. Records that play
// nothing (follow-ups without a tile) pass.
void check_replay_record(const REPLAY_STRUCT& record, const CAMPAIGN& campaign);
// The same, and what the record's playback asks of the rules as they stand
// (a transport's port beside the embarking unit).
void check_replay_record(const REPLAY_STRUCT& record, GAME_ENGINE& rules);

// The play time as the resume message writes it, "h:mm:ss.fff AM" (12-hour
// clock); read back strictly, minutes and seconds clamped to 0..59. A
// failure for any other text.
std::string play_time_text(const TIME& time);
ref<TIME> parse_play_time_text(const std::string& text);

}  // namespace qv7::game
