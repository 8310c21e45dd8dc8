/*
 * Resolves a position to a zone in two steps, weather layer first and zone list second, answering
 * 0 where either has nothing.
 */
#include "editor/display/map_campaign_view.hpp"

#include "common/model/weather.hpp"

namespace qv7::editor {

std::int32_t MAP_CAMPAIGN_VIEW::zone(const CAMPAIGN& c, std::int32_t x, std::int32_t y) {
  const auto& weather = c.weather_map();
  if (!weather || !weather->valid_position(x, y)) return 0;
  const std::int32_t w = weather->item_at(x, y);
  const auto& zones = c.weather_zone_list();
  // Zone numbers count from 1: with 4 zones, cell values 1 to 4 reach the list, 0 and 5 do not.
  if (w < 1 || !zones || w > zones->count()) return 0;
  const auto& zone = zones->i_th(w);
  return zone ? zone->zone() : 0;
}

}  // namespace qv7::editor
