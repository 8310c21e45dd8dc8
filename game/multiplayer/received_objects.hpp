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
class SAVED_GAME;
class TIME;
class WEATHER;
}  // namespace qv7

namespace qv7::game {

// The longest frame a peer may announce: a large campaign's snapshot is a
// few megabytes.
constexpr std::size_t max_network_frame = 64u * 1024u * 1024u;
// A control or pause text: one localized sentence and a tag.
constexpr std::size_t max_network_text = 160;
// The longest chat line a peer's chat dialog and profile name make: the
// name (20), ":  " and the typed text (96). A longer line is cut there, as
// the dialog refuses a 97th character.
constexpr std::size_t max_chat_line = 20 + 3 + 96;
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

// The play time as the resume message writes it, "h:mm:ss.fff AM" (12-hour
// clock); read back strictly, minutes and seconds clamped to 0..59. A
// failure for any other text.
std::string play_time_text(const TIME& time);
ref<TIME> parse_play_time_text(const std::string& text);

}  // namespace qv7::game
