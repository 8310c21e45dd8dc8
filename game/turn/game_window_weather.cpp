// The weather of every zone for the coming turn, and its debug log.
#include <cstdint>
#include <string>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/weather.hpp"
#include "game/turn/game_window.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::game {

namespace {

// The seasonal windows: entry, first month and day, last month and day.
struct SEASONAL_WINDOW {
  // Entry is the row of the seasonal table that replaces the season's row; both end dates belong
  // to the window.
  std::int32_t entry, first_month, first_day, last_month, last_day;
};
constexpr SEASONAL_WINDOW seasonal_windows[] = {
    {5, 5, 1, 6, 20},    // late spring
    {6, 9, 21, 10, 20},  // early fall
    {7, 12, 1, 12, 20},  // late fall
    {8, 3, 1, 3, 20},    // late winter
};

// Dates compare as month times 100 plus day: 21 September is 921 and 20 October is 1020, so both
// ends of early fall match and 1021 does not. A window running across New Year would never match,
// because its first number would exceed its last.
bool window_contains(const SEASONAL_WINDOW& w, const DATE& date) {
  const std::int32_t at = date.month() * 100 + date.day();
  return at >= w.first_month * 100 + w.first_day && at <= w.last_month * 100 + w.last_day;
}

bool entry_set(const WEATHER::SEASONAL_TABLE& table, std::int32_t entry) {
  // A row of three zeros counts as not set, so the season's own row stays in force.
  const ARRAY<std::int32_t>& row = *table.item(entry);
  return row.item(0) != 0 || row.item(1) != 0 || row.item(2) != 0;
}

// Items 1 and 2 of the season's row, then of every window that holds the
// date and is set. In 64 bits: the step takes chances outside 0 to 100 as
// they are, and adds and subtracts them.
std::pair<std::int64_t, std::int64_t> chances(const WEATHER::SEASONAL_TABLE& table, std::int32_t season,
                                              const DATE& date) {
  std::pair<std::int64_t, std::int64_t> result{table.item(season)->item(1), table.item(season)->item(2)};
  // The windows do not overlap, so at most one replaces the season's row. If overlapping ones were
  // added, the last match would win.
  for (const SEASONAL_WINDOW& w : seasonal_windows) {
    if (window_contains(w, date) && entry_set(table, w.entry))
      result = {table.item(w.entry)->item(1), table.item(w.entry)->item(2)};
  }
  return result;
}

}  // namespace

void GAME_WINDOW::set_weather_log_header() { ensure_debug_log("weather.log", weather_log_header()); }

std::string GAME_WINDOW::weather_log_header() {
  std::string header = "WEATHER ZONES\n=============\n";
  // Numbering starts at 1 in list order, matching the zone numbers that handle_weather logs.
  std::int32_t number = 0;
  for (const ref<WEATHER>& zone : *game()->campaign()->weather_zone_list())
    header += std::to_string(++number) + " = " + zone->name() + "\n";
  return header + "\n";
}

// Rolls land weather for every zone, then sea weather, and only then adjusts land weather between
// neighbours. The neighbour passes need all the new land values, and the log keeps the rolled
// results from before them.
void GAME_WINDOW::handle_weather() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    const DATE& date = *campaign.date();
    const std::int32_t season = campaign.season();
    const auto& zones = campaign.weather_zone_list()->items();
    // The log is written only with the debug logs and a computer opponent;
    // a log that cannot be written is reported and the weather goes on.
    std::string log;
    if (debug_logging()) {
      log += "\n" + log_date() + " " + season_names()->item(season) + "\n";
      log += "LAND\n";
    }
    std::int32_t number = 0;
    for (const ref<WEATHER>& zone : zones) {
      ++number;
      // A roll is drawn even where both chances are 0, so the number of random draws does not
      // depend on the tables.
      const std::int32_t roll = rules.random_integer(1, 100);
      const auto [mud, snow] = chances(*zone->primary_seasonal_array(), season, date);
      if (debug_logging()) {
        // The clear share is only what remains of 100 and can be negative: mud 70 and snow 50 give
        // -20.
        log += "Zone= " + std::to_string(number) + " Clear=" + std::to_string(100 - mud - snow) +
               " Mud=" + std::to_string(mud) + " Snow=" + std::to_string(snow) +
               " Random(%):  " + std::to_string(roll);
      }
      std::string result;
      // With mud 30 and snow 20, rolls 1 to 30 give mud, 31 to 50 snow and 51 to 100 fall through
      // to the thaw test.
      if (roll <= mud && mud != 0) {
        zone->set_primary(1);
        result = " MUD";
      } else if (roll > mud && roll <= mud + snow && snow != 0) {
        zone->set_primary(2);
        // Primary still holds the previous value here, so a zone that had snow and rolls neither
        // mud nor snow turns to mud first, provided mud has a chance.
        result = " SNOW";
      } else if (zone->primary() == 2 && mud != 0) {
        zone->set_primary(1);
        result = " MUD";
      } else {
        zone->set_primary(0);
        result = " CLEAR";
      }
      if (debug_logging()) log += result + "\n";
    }
    if (debug_logging()) log += "SEA\n";
    // The count restarts so that sea lines use the same zone numbers as land lines.
    number = 0;
    for (const ref<WEATHER>& zone : zones) {
      ++number;
      const std::int32_t roll = rules.random_integer(1, 100);
      const WEATHER::SEASONAL_TABLE& table = *zone->secondary_seasonal_array();
      const auto [storms, ice] = chances(table, season, date);
      if (debug_logging()) {
        log += "Zone= " + std::to_string(number) + " Calm=" + std::to_string(100 - storms - ice) +
               " Storms=" + std::to_string(storms) + " Ice=" + std::to_string(ice) +
               " Random(%):  " + std::to_string(roll);
      }
      std::string result;
      if (roll <= storms && table.item(season)->item(1) != 0) {
        zone->set_secondary(1);
        result = " STORMS";
      } else if (roll > storms && roll <= storms + ice && table.item(season)->item(2) != 0) {
        zone->set_secondary(2);
        result = " ICE";
      } else {
        // Earlier ice leaves no trace: unlike land, the sea has no intermediate state after a calm
        // roll.
        zone->set_secondary(0);
        result = " CALM";
      }
      if (debug_logging()) log += result + "\n";
    }
    if (debug_logging()) log += "\n";
    // Mud next to snow, then clear next to desert; both in place.
    const std::int32_t count = static_cast<std::int32_t>(zones.size());
    // Takes positions from 1 to count and does no bounds check, so the loops below must guard both
    // ends.
    const auto at = [&](std::int32_t i) -> WEATHER& { return *zones[static_cast<std::size_t>(i - 1)]; };
    if (count > 1) {
      // Working in place is harmless here: the pass only turns clear into mud and tests neighbours
      // only for snow, so no change affects a later zone.
      for (std::int32_t i = 1; i <= count; ++i) {
        WEATHER& zone = at(i);
        const bool snow_beside = (i > 1 && at(i - 1).primary() == 2) || (i < count && at(i + 1).primary() == 2);
        if (zone.primary() == 0 && zone.primary_seasonal_array()->item(season)->item(1) > 0 && snow_beside)
          zone.set_primary(1);
      }
    }
    if (count > 2) {
      // The end zones are skipped because both neighbours are read. Here order matters: with zone
      // 1 clear, zones 2 and 3 mud, and zones 3 and 4 desert, clearing zone 2 lets zone 3 clear as
      // well, if both have a season item 0 above 0.
      for (std::int32_t i = 2; i < count; ++i) {
        WEATHER& zone = at(i);
        const WEATHER& before = at(i - 1);
        const WEATHER& after = at(i + 1);
        // One neighbour must be clear and the opposite one desert; a desert on one side alone is
        // not enough.
        const bool desert_beside = (before.primary() == 0 && after.zone() == 2) ||
                                   (before.zone() == 2 && after.primary() == 0);
        if (zone.primary() == 1 && zone.primary_seasonal_array()->item(season)->item(0) > 0 && desert_beside)
          zone.set_primary(0);
      }
    }
    // The text is written in one go at the end, so an exception before this point leaves no
    // partial entry for the turn.
    if (!log.empty() && ensure_debug_log("weather.log", weather_log_header())) write_debug_log("weather.log", log);
  } catch (...) {
    rescue("handle_weather");
  }
}

}  // namespace qv7::game
