#include <algorithm>

#include "common/core/numeric.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

std::int32_t FOG_OF_WAR_CALCULATIONS::spotting_range(std::int32_t spotting_value,
                                                     bool halved_by_weather) {
  std::int32_t range = spotting_value;
  if (halved_by_weather) range = round_half_away(static_cast<double>(range) * 0.5);
  return range < 1 ? 1 : range;
}

bool FOG_OF_WAR_CALCULATIONS::spotting_halved_by_weather(std::int32_t unit_id,
                                                         std::int32_t primary,
                                                         std::int32_t secondary) {
  using U = UNIT_ID_CONSTANTS;
  const bool flies = unit_id == U::air_fleet_id || unit_id == U::bombers_id ||
                     unit_id == U::carrier_id;
  if (flies && (primary == 1 || primary == 2)) return true;
  return unit_id == U::carrier_id && secondary == 1;
}

bool FOG_OF_WAR_CALCULATIONS::beyond_sea_spotting_range(std::int32_t range, float distance) {
  return static_cast<float>(round_half_away(static_cast<double>(range) * 0.5)) < distance;
}

const std::vector<FOG_OF_WAR_CALCULATIONS::SPOTTED_TILE>& FOG_OF_WAR_CALCULATIONS::spotting_fill(
    std::int32_t map_width, std::int32_t map_height, std::int32_t x, std::int32_t y,
    std::int32_t range) {
  const std::int32_t w = map_width;
  const std::int32_t h = map_height;
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (spotting_marks_.size() != cells) {
    spotting_marks_.assign(cells, 0);
    spotting_generation_ = 0;
  }
  if (++spotting_generation_ == 0) {
    std::fill(spotting_marks_.begin(), spotting_marks_.end(), 0);
    spotting_generation_ = 1;
  }
  const std::uint32_t mark = spotting_generation_;
  spotting_queue_.clear();
  if (x < 0 || y < 0 || x >= w || y >= h) return spotting_queue_;

  const float limit = static_cast<float>(range);
  auto cell = [w](std::int32_t cx, std::int32_t cy) {
    return static_cast<std::size_t>(cy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(cx);
  };
  spotting_marks_[cell(x, y)] = mark;
  spotting_queue_.push_back({x, y, 0.0f});
  for (std::size_t head = 0; head < spotting_queue_.size(); ++head) {
    const SPOTTED_TILE p = spotting_queue_[head];
    const float next = p.distance + 1.0f;
    if (next > limit) continue;
    auto try_tile = [&](std::int32_t nx, std::int32_t ny) {
      std::uint32_t& m = spotting_marks_[cell(nx, ny)];
      if (m == mark) return;
      m = mark;
      spotting_queue_.push_back({nx, ny, next});
    };
    const std::int32_t px = p.x;
    const std::int32_t py = p.y;
    if ((px & 1) == 0) {
      if (px + 1 < w - 1 && py - 1 >= 0) try_tile(px + 1, py - 1);
      if (px + 1 < w - 1) try_tile(px + 1, py);
      if (px - 1 > 0) try_tile(px - 1, py);
      if (px - 1 > 0 && py - 1 >= 0) try_tile(px - 1, py - 1);
      if (py - 1 > 0) try_tile(px, py - 1);
    } else {
      if (px + 1 < w - 1 && py > 0) try_tile(px + 1, py);
      if (px + 1 < w - 1 && py + 1 < h - 1) try_tile(px + 1, py + 1);
      if (px - 1 > 0 && py + 1 < h - 1) try_tile(px - 1, py + 1);
      if (px - 1 > 0 && py > 0) try_tile(px - 1, py);
      if (py - 1 >= 0) try_tile(px, py - 1);
    }
    if (px + 2 < w - 1) try_tile(px + 2, py);
    if (py + 1 < h - 1) try_tile(px, py + 1);
    if (px - 2 > 0) try_tile(px - 2, py);
  }
  return spotting_queue_;
}

}  // namespace qv7
