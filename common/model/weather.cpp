/*
 * Builds a new weather zone and moves one through the archive. make gives land and sea conditions
 * a table each and starts the zone temperate, clear and calm. On loading, serialize holds both
 * tables to the shape that make builds.
 */
#include "common/model/weather.hpp"

#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

namespace {
// Each period gets a row of its own: the editor changes one period's
// percentages in place without touching the others.
ref<WEATHER::SEASONAL_TABLE> new_seasonal_table() {
  // Indexed by the period itself, so period 1 is found at 1 and not at 0.
  auto table = std::make_shared<WEATHER::SEASONAL_TABLE>(SEASON_CONSTANTS::first_season_period,
                                                         SEASON_CONSTANTS::last_season_period);
  for (std::int32_t period = table->lower(); period <= table->upper(); ++period)
    table->put(std::make_shared<ARRAY<std::int32_t>>(0, 2), period);
  return table;
}
}  // namespace

void WEATHER::make() {
  name_.clear();
  primary_seasonal_array_ = new_seasonal_table();
  // A second table, not a second handle to the first: sharing one would let an edit of the land
  // percentages alter the sea ones.
  secondary_seasonal_array_ = new_seasonal_table();
  zone_ = temperate;
  primary_ = clear;
  secondary_ = calm;
}

template <class Archive>
void WEATHER::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), name_, primary_seasonal_array_, secondary_seasonal_array_, zone_, primary_,
          secondary_);
  if constexpr (Archive::is_loading::value) {
    check_stored_table(primary_seasonal_array_, first_season_period, last_season_period, 0, 2, "land weather table");
    check_stored_table(secondary_seasonal_array_, first_season_period, last_season_period, 0, 2, "sea weather table");
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::WEATHER)
