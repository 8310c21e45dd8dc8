// Spotting: the range of a unit or resource and the breadth-first fill over
// the positions within it, and the lists of what the fill finds.

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;
using SECONDARY = SECONDARY_SEASONAL_EFFECTS_CONSTANTS;
}  // namespace

// Rounds the halved value away from zero and never returns less than 1, so a spotter reaches its
// neighbours even in bad weather: 5 halved is 2.5 and gives 3, while 0 gives 1.
std::int32_t FOG_OF_WAR_CALCULATIONS::spotting_range(std::int32_t spotting_value,
                                                     bool halved_by_weather) {
  std::int32_t range = spotting_value;
  if (halved_by_weather) range = round_half_away(static_cast<double>(range) * 0.5);
  return range < 1 ? 1 : range;
}

// Mud and snow halve all three flying ids, storms the carrier alone; other units get false
// whatever the weather.
bool FOG_OF_WAR_CALCULATIONS::spotting_halved_by_weather(std::int32_t unit_id,
                                                         std::int32_t primary,
                                                         std::int32_t secondary) {
  const bool flies = unit_id == U::air_fleet_id || unit_id == U::bombers_id ||
                     unit_id == U::carrier_id;
  if (flies && (primary == PRIMARY::mud || primary == PRIMARY::snow)) return true;
  return unit_id == U::carrier_id && secondary == SECONDARY::storms;
}

// The comparison is strict, so the rounded half range itself is still seen: range 5 halves to 3, a
// tile at distance 3 is within it and one at 4 is beyond.
bool FOG_OF_WAR_CALCULATIONS::beyond_sea_spotting_range(std::int32_t range, float distance) {
  return static_cast<float>(round_half_away(static_cast<double>(range) * 0.5)) < distance;
}

// Spreads from (x, y) breadth first, each step costing 1, so the first distance a tile gets is its
// shortest and the result runs in order of distance, start first. The returned reference is to the
// member queue, which the next call clears: finish with it or copy it before filling again.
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
  // A tile counts as visited when its mark equals this call's generation, which saves clearing the
  // marks each time. When the counter wraps to 0, old marks could match again, so they are wiped
  // and counting restarts at 1; 0 stands for never marked.
  if (++spotting_generation_ == 0) {
    std::fill(spotting_marks_.begin(), spotting_marks_.end(), 0);
    spotting_generation_ = 1;
  }
  const std::uint32_t mark = spotting_generation_;
  spotting_queue_.clear();
  // A start off the map gives an empty result. The test must precede the marking below, which
  // would otherwise index a wrong cell.
  if (x < 0 || y < 0 || x >= w || y >= h) return spotting_queue_;

  const float limit = static_cast<float>(range);
  auto cell = [w](std::int32_t cx, std::int32_t cy) {
    return static_cast<std::size_t>(cy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(cx);
  };
  spotting_marks_[cell(x, y)] = mark;
  spotting_queue_.push_back({x, y, 0.0f});
  for (std::size_t head = 0; head < spotting_queue_.size(); ++head) {
    // A copy, since try_tile may grow the queue and move its elements, which would leave a
    // reference dangling.
    const SPOTTED_TILE p = spotting_queue_[head];
    const float next = p.distance + 1.0f;
    if (next > limit) continue;
    auto try_tile = [&](std::int32_t nx, std::int32_t ny) {
      std::uint32_t& m = spotting_marks_[cell(nx, ny)];
      if (m == mark) return;
      // Marked on queueing, not on leaving the queue, so a tile reached from two neighbours is
      // listed once.
      m = mark;
      spotting_queue_.push_back({nx, ny, next});
    };
    const std::int32_t px = p.x;
    const std::int32_t py = p.y;
    // Columns are staggered: from (4, 4) the side steps go to rows 3 and 4, from (5, 4) to rows 4
    // and 5. The limits keep the fill out of the last column and last row unless it starts there:
    // with w = 10, column 8 is the last one entered from the left.
    if ((px & 1) == 0) {
      if (px + 1 < w - 1 && py - 1 >= 0) try_tile(px + 1, py - 1);
      if (px + 1 < w - 1) try_tile(px + 1, py);
      if (px - 1 > 0) try_tile(px - 1, py);
      if (px - 1 > 0 && py - 1 >= 0) try_tile(px - 1, py - 1);
      // Straight up, an even column stops at row 1, while an odd one goes on to row 0.
      if (py - 1 > 0) try_tile(px, py - 1);
    } else {
      if (px + 1 < w - 1 && py > 0) try_tile(px + 1, py);
      if (px + 1 < w - 1 && py + 1 < h - 1) try_tile(px + 1, py + 1);
      if (px - 1 > 0 && py + 1 < h - 1) try_tile(px - 1, py + 1);
      if (px - 1 > 0 && py > 0) try_tile(px - 1, py);
      if (py - 1 >= 0) try_tile(px, py - 1);
    }
    // Two columns across in the same row also costs a single step, whatever the parity.
    if (px + 2 < w - 1) try_tile(px + 2, py);
    if (py + 1 < h - 1) try_tile(px, py + 1);
    if (px - 2 > 0) try_tile(px - 2, py);
  }
  return spotting_queue_;
}

// A unit spots with its own combat values, halved by the weather of its
// zone; a resource with the value its owner's combat table holds for its
// kind, after the sixteen unit types.
FOG_OF_WAR_CALCULATIONS::SPOTTER FOG_OF_WAR_CALCULATIONS::spotter_at(std::int32_t x, std::int32_t y) {
  if (const UNIT* unit = unit_at(x, y)) {
    bool halved = false;
    if (options()->weather()) {
      const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
      // Zone 0 leaves the range unhalved and is not looked up in the zone list.
      if (zone != 0) {
        const WEATHER& weather = must(campaign()->weather_zone_list()->i_th(zone));
        halved = spotting_halved_by_weather(unit->id(), weather.primary(), weather.secondary());
      }
    }
    const std::int32_t range = spotting_range(must(unit->combat_target_info()).s(), halved);
    return {range, unit->type_id() == TYPE::land_type_id && unit->id() != U::bombers_id};
  }
  const RESOURCE& resource = must(campaign()->resource_map()->item_at(x, y));
  // The table is chosen by the tile's country_id, not its control_id, so a change of control alone
  // does not change what the resource spots with.
  const COUNTRY& owner = campaign()->country(must(campaign()->tile_map()->item_at(x, y)).country_id());
  const auto& values = must(owner.combat_target_info());
  // Resource id 1 reads item 17. Weather never halves a resource's range.
  return {spotting_range(must(values.item(resource.id() + 16)).s(), false), true};
}

// Only water is tested; land at the same distance stays visible. A range from spotter_at is at
// least 1, so its rounded half is too, and water next to the spotter is always seen.
bool FOG_OF_WAR_CALCULATIONS::hidden_at_sea(const SPOTTER& spotter, const SPOTTED_TILE& reached) const {
  if (!spotter.half_range_at_sea) return false;
  const TILE* tile = tile_at(reached.x, reached.y);
  return tile != nullptr && tile->type_id() == TYPE::water_type_id &&
         beyond_sea_spotting_range(spotter.range, reached.distance);
}

// Runs the fill around the position and keeps what passes the tests for the kind. The spotter's
// own tile, at distance 0, goes through them like the others.
ref<POSITION_LIST> FOG_OF_WAR_CALCULATIONS::spotted_list(const ref<MAP_POSITION>& position, SPOTTED kind,
                                                         bool enemy) {
  const MAP_POSITION& p = must(position);
  const SPOTTER spotter = spotter_at(p.x(), p.y());
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  const std::int32_t side = enemy ? other_side() : side_to_move();
  for (const SPOTTED_TILE& reached : spotting_fill(map_width(), map_height(), p.x(), p.y(), spotter.range)) {
    const UNIT* unit = unit_at(reached.x, reached.y);
    switch (kind) {
      case SPOTTED::range:
        break;
      case SPOTTED::units:
        // Inside the switch, continue moves on to the next tile of the fill, while break goes on
        // to the sea test.
        if (unit == nullptr || alignment_of(unit->control_id()) != side) continue;
        break;
      case SPOTTED::resources:
        if (unit != nullptr || resource_at(reached.x, reached.y) == nullptr ||
            alignment_of(must(campaign()->tile_map()->item_at(reached.x, reached.y)).control_id()) != side)
          continue;
        break;
    }
    // Resources are exempt from the shorter reach over water.
    if (kind != SPOTTED::resources && hidden_at_sea(spotter, reached)) continue;
    list->extend(new_map_position(reached.x, reached.y));
  }
  return list;
}

// The side passed here has no effect, since the range kind compares no alignment.
ref<POSITION_LIST> FOG_OF_WAR_CALCULATIONS::calculate_spotting_range_list(const ref<MAP_POSITION>& position) try {
  return spotted_list(position, SPOTTED::range, false);
} catch (...) {
  rescue("calculate_spotting_range_list");
}

ref<POSITION_LIST> FOG_OF_WAR_CALCULATIONS::calculate_spotted_unit_list(const ref<MAP_POSITION>& position,
                                                                        bool enemy) try {
  return spotted_list(position, SPOTTED::units, enemy);
} catch (...) {
  rescue("calculate_spotted_unit_list");
}

ref<POSITION_LIST> FOG_OF_WAR_CALCULATIONS::calculate_spotted_resource_list(const ref<MAP_POSITION>& position,
                                                                            bool enemy) try {
  return spotted_list(position, SPOTTED::resources, enemy);
} catch (...) {
  rescue("calculate_spotted_resource_list");
}

// A step may end exactly at the range: with 2 already travelled and a step of 1, range 3 admits
// the tile and range 2 does not. The visited map is read only once the distance passes.
bool FOG_OF_WAR_CALCULATIONS::queueable_spotting_tile(std::int32_t range, float step,
                                                      const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                                      const ref<MAP<std::int32_t>>& visited,
                                                      const ref<MAP<float>>& distance) try {
  return must(distance).item_at(must(from).x(), from->y()) + step <= static_cast<float>(range) &&
         must(visited).item_at(must(to).x(), to->y()) == 0;
} catch (...) {
  rescue("queueable_spotting_tile");
}

}  // namespace qv7
