#pragma once
// What each side sees of the map.

#include <cstdint>
#include <vector>

#include "common/rules/resource_calculations.hpp"

namespace qv7 {

class FOG_OF_WAR_CALCULATIONS : public RESOURCE_CALCULATIONS {
 public:
  // One position reached by the spotting fill and its distance in steps.
  struct SPOTTED_TILE {
    std::int32_t x;
    std::int32_t y;
    float distance;
  };

  // Spotting range of a spotting value: halved (rounded) when the weather
  // hampers the spotter, never below 1.
  static std::int32_t spotting_range(std::int32_t spotting_value, bool halved_by_weather);
  // Whether the weather of the spotter's zone halves a unit's spotting range:
  // mud or snow for air fleets, bombers and carriers, storms for carriers.
  static bool spotting_halved_by_weather(std::int32_t unit_id, std::int32_t primary,
                                         std::int32_t secondary);
  // Whether a spotter that sees open water only within half its range misses
  // an open-water position at the given distance.
  static bool beyond_sea_spotting_range(std::int32_t range, float distance);

  // Breadth-first fill from (x, y) over the positions within range steps on a
  // map of the given size, in the order the fill takes them from its queue,
  // the start first. The fill keeps off column 0, the last column and the last
  // row. The result is held by this object and reused by the next fill.
  const std::vector<SPOTTED_TILE>& spotting_fill(std::int32_t map_width,
                                                 std::int32_t map_height, std::int32_t x,
                                                 std::int32_t y, std::int32_t range);

 private:
  // Working storage of the spotting fill: the queue (which is also the
  // result) and per-tile queued marks by generation, so no clearing is needed.
  std::vector<SPOTTED_TILE> spotting_queue_;
  std::vector<std::uint32_t> spotting_marks_;
  std::uint32_t spotting_generation_ = 0;
};

}  // namespace qv7
