// Placement of new units. Two floods over the land held by the unit's
// controller (and by cooperative countries of its side) collect the strong
// cities, capitals or ports where the unit may appear: the first from the
// country's capital, then one from each industrial centre in list order,
// sharing one visited map. Each flood is breadth first over a first-in,
// first-out queue; a position is tested as a candidate when it leaves the
// queue, and its neighbours are tried North East, South East, South West,
// North West, North, East, South, West, inside a frame that leaves out
// column 0, the last column, the last row and row 0 of the even columns.
// Air units may then add every other qualifying city on the map, column by
// column. The result lists each candidate when it is free, then its free
// neighbours the unit may step onto.

#include <algorithm>

#include "common/ai/ai_purchasing_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// The last row of an odd column holds no tile.
bool tile_position(std::int32_t x, std::int32_t y, std::int32_t h) { return !(x % 2 != 0 && y == h - 1); }

// Scans the neighbours of (x, y) inside the placement frame that hold a
// tile, in the rules' order, and calls visit(nx, ny, direction) for each.
template <class VISIT>
void scan_placement_neighbours(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, VISIT&& visit) {
  const bool odd = x % 2 != 0;
  for (std::int32_t d : hex::scan_order) {
    const hex::OFFSET& o = hex::offset(x, d);
    const std::int32_t nx = x + o.dx;
    const std::int32_t ny = y + o.dy;
    if (hex::interior_bound(d, odd, nx, ny, w, h) && tile_position(nx, ny, h)) visit(nx, ny, d);
  }
}

}  // namespace

bool AI_PURCHASING_CALCULATIONS::purchase_control_open(std::int32_t unit_control_id,
                                                       std::int32_t control_id) const {
  if (control_id == unit_control_id) return true;
  if (control_id == sea_id) return false;
  const COUNTRY& controller = campaign()->country(control_id);
  const COUNTRY& unit_controller = campaign()->country(unit_control_id);
  return controller.cooperative() && unit_controller.cooperative() &&
         controller.alignment() == unit_controller.alignment();
}

bool AI_PURCHASING_CALCULATIONS::purchase_placement_step(const UNIT& unit, std::int32_t fx, std::int32_t fy,
                                                         std::int32_t tx, std::int32_t ty, std::int32_t d,
                                                         bool to_visited) const {
  const TILE* to = tile_at(tx, ty);
  const TILE* from = tile_at(fx, fy);
  if (to == nullptr || from == nullptr) return false;
  if (const TERRAIN* terrain = campaign()->terrain_map()->item_at(tx, ty).get())
    if (terrain->movement_cost() == TERRAIN::impassable_movement_cost) return false;
  const bool from_water = from->type_id() == TYPE::water_type_id;
  // The flood may leave land onto the country's own water, but water leads
  // on only to coast tiles.
  if (to->type_id() == TYPE::water_type_id && (to->country_id() == sea_id || from_water)) return false;
  if (to->type_id() == TYPE::land_type_id && from_water) return false;
  if (is_major_country_id(unit.country_id())) {
    if (!purchase_control_open(unit.control_id(), to->control_id())) return false;
  } else if (is_minor_country_id(unit.country_id())) {
    if (to->country_id() != unit.country_id()) return false;
  } else {
    return false;
  }
  if (to_visited) return false;
  if (!from_water && to->type_id() == TYPE::land_type_id && d >= 0 && land_passage_blocked(from->edge_id(), d))
    return false;
  return true;
}

bool AI_PURCHASING_CALCULATIONS::queable_unit_purchase_placement_tile(const ref<UNIT>& unit,
                                                                      const ref<MAP_POSITION>& from,
                                                                      const ref<MAP_POSITION>& to,
                                                                      const ref<MAP<std::int32_t>>& visited) try {
  const MAP_POSITION& f = must(from);
  const MAP_POSITION& t = must(to);
  return purchase_placement_step(must(unit), f.x(), f.y(), t.x(), t.y(), hex::direction_of(f.x(), f.y(), t.x(), t.y()),
                                 must(visited).item_at(t.x(), t.y()) != 0);
} catch (...) {
  rescue("queable_unit_purchase_placement_tile");
}

// A strong enough city or capital (port for a naval unit) held by the unit's
// controller, at home when the country builds only at home. The floods from
// the industrial centres take no position twice, and no capital on a tile
// of the side not on turn.
bool AI_PURCHASING_CALCULATIONS::purchase_candidate(const UNIT& unit, std::int32_t x, std::int32_t y,
                                                    bool industrial_centre) {
  const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(map_width()) +
                           static_cast<std::size_t>(x);
  if (industrial_centre && placement_candidate_[cell] == placement_stamp_) return false;
  const RESOURCE* resource = resource_at(x, y);
  if (resource == nullptr || resource->strength() <= 4) return false;
  const bool kind_fits = unit.type_id() == TYPE::land_type_id
                             ? resource->id() == RESOURCE::city_id || resource->id() == RESOURCE::capital_id
                         : unit.type_id() == TYPE::water_type_id ? resource->id() == RESOURCE::port_id
                                                                 : false;
  if (!kind_fits) return false;
  const ref<TILE>& tile = campaign()->tile_map()->item_at(x, y);
  if (!tile || tile->control_id() != unit.control_id()) return false;
  if (campaign()->country(unit.country_id()).build_flag() != COUNTRY::build_none &&
      tile->country_id() != unit.country_id())
    return false;
  if (industrial_centre && resource->id() == RESOURCE::capital_id && enemy_tile(tile)) return false;
  return true;
}

void AI_PURCHASING_CALCULATIONS::purchase_placement_flood(const UNIT& unit, std::int32_t sx, std::int32_t sy,
                                                          bool industrial_centre) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::uint32_t stamp = placement_stamp_;
  std::vector<std::int32_t>& queue = placement_queue_;
  queue.clear();
  // The start is taken even when an earlier flood reached it.
  queue.push_back(sy * w + sx);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t p = queue[head];
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    placement_visited_[static_cast<std::size_t>(p)] = stamp;
    if (tile_at(px, py) == nullptr) continue;
    if (purchase_candidate(unit, px, py, industrial_centre)) {
      placement_candidates_.push_back(p);
      placement_candidate_[static_cast<std::size_t>(p)] = stamp;
    }
    scan_placement_neighbours(px, py, w, h, [&](std::int32_t nx, std::int32_t ny, std::int32_t d) {
      const std::int32_t n = ny * w + nx;
      if (!purchase_placement_step(unit, px, py, nx, ny, d, placement_visited_[static_cast<std::size_t>(n)] == stamp))
        return;
      placement_visited_[static_cast<std::size_t>(n)] = stamp;
      queue.push_back(n);
    });
  }
}

ref<POSITION_LIST> AI_PURCHASING_CALCULATIONS::calculate_unit_purchase_placement_list(const ref<UNIT>& unit_ref) try {
  const UNIT& unit = must(unit_ref);
  const CAMPAIGN& c = *campaign();
  const COUNTRY& country = c.country(unit.country_id());
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (placement_visited_.size() != cells) {
    placement_visited_.assign(cells, 0);
    placement_candidate_.assign(cells, 0);
    placement_stamp_ = 0;
  }
  const std::uint32_t stamp = advance_pass_stamp(placement_stamp_, {&placement_visited_, &placement_candidate_});
  placement_candidates_.clear();

  // A country without a capital skips the first flood; its industrial
  // centres still give places.
  if (const auto& capitals = country.capitals_list(); capitals && !capitals->is_empty()) {
    const MAP_POSITION& capital = must(capitals->first());
    purchase_placement_flood(unit, capital.x(), capital.y(), false);
  }
  if (const auto& centres = country.industrial_centers_list())
    for (const auto& centre : centres->items()) purchase_placement_flood(unit, must(centre).x(), centre->y(), true);

  // Air units that have two places or more may also use any other city of
  // their own (or of a cooperative country's) land.
  if (U::is_air_unit_id(unit.id()) && placement_candidates_.size() >= 2) {
    const COUNTRY& unit_country = c.country(unit.country_id());
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        const TILE* tile = tile_at(x, y);
        if (tile == nullptr) continue;
        if (!is_major_country_id(unit.country_id()) && tile->country_id() != unit.country_id()) continue;
        const RESOURCE* resource = resource_at(x, y);
        if (resource == nullptr || (resource->id() != RESOURCE::city_id && resource->id() != RESOURCE::capital_id) ||
            resource->strength() <= 4)
          continue;
        if (placement_candidate_[static_cast<std::size_t>(y * w + x)] == stamp) continue;
        if (tile->control_id() != unit.control_id()) continue;
        const bool cooperative = c.country(tile->country_id()).cooperative() && unit_country.cooperative();
        if (!cooperative && tile->control_id() != unit.country_id() && tile->country_id() != unit.country_id())
          continue;
        if (country.build_flag() != COUNTRY::build_none && tile->country_id() != unit.country_id()) continue;
        placement_candidates_.push_back(y * w + x);
      }
  }

  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  const MOVEMENT_RULES own_rules{MOVEMENT_VIEW::own, false, false};
  const COUNTRY_SIDES sides(c);
  const GROUND& layers = ground();
  const std::int32_t action_points = unit.action_points();
  for (const std::int32_t p : placement_candidates_) {
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    if (unit_at(px, py) == nullptr) result->extend(new_map_position(px, py));
    const ref<TILE>& tile = c.tile_map()->item_at(px, py);
    if (tile->country_id() != unit.country_id() || occupied_tile(tile)) continue;
    scan_placement_neighbours(px, py, w, h, [&](std::int32_t nx, std::int32_t ny, std::int32_t) {
      if (unit_at(nx, ny) != nullptr) return;
      const TILE* neighbour = tile_at(nx, ny);
      if (neighbour == nullptr) return;
      if (neighbour->type_id() != unit.type_id() && neighbour->type_id() != TYPE::land_and_water_type_id) return;
      if (!purchase_control_open(unit.control_id(), neighbour->control_id()) &&
          !(unit.type_id() == TYPE::water_type_id && neighbour->type_id() == TYPE::water_type_id))
        return;
      // The unit's own step test with no cost spent and nothing visited.
      if (!movement_admits(layers, sides, unit, own_rules, action_points, 0, px, py, nx, ny, 0, false, 0)) return;
      result->extend(new_map_position(nx, ny));
    });
  }
  return result;
} catch (...) {
  rescue("calculate_unit_purchase_placement_list");
}

}  // namespace qv7
