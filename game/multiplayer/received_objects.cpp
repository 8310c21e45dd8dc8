/*
 * Turns what a peer sent into values the game can use, or throws a REFUSAL. The game and the
 * weather list arrive as a plain ANY and are narrowed by a dynamic cast, so a null object or
 * another class fails the first test. Both come back as the same object, the game with its options
 * rewritten. Play times travel as text, and reading one back keeps only its minutes and seconds.
 */
#include "game/multiplayer/received_objects.hpp"

#include <algorithm>
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/time.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/weather.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/turn/rule_table_checks.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

std::string printable_network_text(const std::string& text, std::size_t max_size) {
  std::string shown = text.substr(0, std::min(text.size(), max_size));
  for (char& c : shown) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters;
    // unsigned, they stay as they are.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return shown;
}

ref<SAVED_GAME> checked_network_game(const ref<ANY>& object) {
  auto game = std::dynamic_pointer_cast<SAVED_GAME>(object);
  if (!game) throw REFUSAL("The received game is not a saved game");
  if (const std::string fault = saved_game_fault(*game, false); !fault.empty())
    throw REFUSAL("The received game cannot be played: " + fault);
  if (!game->master_play_time() || !game->play_time()) throw REFUSAL("The received game is incomplete");
  // Whatever the sender's switches, this is a network game between two people.
  OPTIONS& options = *game->options();
  options.set_network(true);
  options.set_hotseat(false);
  options.set_email(false);
  options.set_ai(false);
  return game;
}

ref<GAME_LIST<ref<WEATHER>>> checked_weather_list(const ref<ANY>& object, const CAMPAIGN& campaign) {
  auto list = std::dynamic_pointer_cast<GAME_LIST<ref<WEATHER>>>(object);
  if (!list) throw REFUSAL("The received weather zones are not a weather list");
  const auto& own = campaign.weather_zone_list();
  // A campaign without its own list refuses even an empty one.
  if (!own || own->count() != list->count()) throw REFUSAL("The received weather zones do not fit the campaign");
  std::int32_t number = 0;
  for (const ref<WEATHER>& zone : list->items()) {
    if (!zone) throw REFUSAL("The received weather zones hold an empty item");
    // The info bar and the weather rules look each condition up by name.
    if (const std::string fault = weather_zone_fault(zone, ++number); !fault.empty())
      throw REFUSAL("The received weather zones cannot be used: " + fault);
  }
  return list;
}

std::string play_time_text(const TIME& time) {
  // Hours 0 and 12 both show as 12, and 15 shows as 3 with PM.
  const std::int32_t hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  const int thousandths = static_cast<int>(time.fractional_second() * 1000.0);
  char text[32];
  // The remainders keep each field at the width the parser demands: 0:04:09.5 becomes
  // "12:04:09.500 AM".
  std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d %s", hour, time.minute() % 100, time.second() % 100,
                thousandths % 1000, time.hour() < 12 ? "AM" : "PM");
  return text;
}

ref<TIME> parse_play_time_text(const std::string& text) {
  // h:mm:ss.fff AM, hour 1 to 12 with one or two digits, every other field
  // its exact number of digits.
  const auto fail = [&]() -> ref<TIME> { throw REFUSAL("The received play time is not a time"); };
  const auto digits = [&](std::size_t at, std::size_t n) {
    if (at + n > text.size()) fail();
    std::int32_t value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') fail();
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const std::size_t colon = text.find(':');
  if (colon != 1 && colon != 2) return fail();
  const std::int32_t hour = digits(0, colon);
  // The length is compared first, so the fixed positions after it exist: "9:05:07.250 AM" has its
  // colon at 1 and 14 characters.
  if (text.size() != colon + 13 || text[colon + 3] != ':' || text[colon + 6] != '.' || text[colon + 10] != ' ')
    return fail();
  const std::int32_t minute = digits(colon + 1, 2);
  const std::int32_t second = digits(colon + 4, 2);
  // Called only to refuse anything but digits; the thousandths are dropped.
  digits(colon + 7, 3);
  const std::string marker = text.substr(colon + 11);
  if (hour < 1 || hour > 12 || (marker != "AM" && marker != "PM")) return fail();
  // Only minutes and seconds are a turn's time left; the hour is 12 AM.
  auto time = std::make_shared<TIME>();
  // "11:75:80.000 PM" is accepted and gives 0:59:59.
  time->make(0, std::min(minute, 59), std::min(second, 59));
  return time;
}

}  // namespace qv7::game
