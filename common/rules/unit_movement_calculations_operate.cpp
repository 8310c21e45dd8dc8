// Operate and unload lists. The operate list floods breadth first from the
// unit over land its side may use, collecting cities, capitals and fortresses
// as targets in the order reached (air units add every qualifying one on the
// map, column by column), then lists each free target and its free, usable
// neighbours in neighbour order. Repeats are kept: callers filter.

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/layer_cells.hpp"
#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Kind alone decides here. The callers test strength themselves, since the event list waives that
// test in its flood.
bool operate_target_kind(const RESOURCE& resource) {
  return resource.id() == RESOURCE::city_id || resource.id() == RESOURCE::capital_id ||
         resource.id() == RESOURCE::fortress_id;
}

}  // namespace

// The controllers settle the side and the owners the activation: the tile's controller must share
// the alignment of the unit's controller, and then both owning countries must be fully active or
// be the same country. A country that is not fully active can thus still use its own land, but no
// ally's.
bool UNIT_MOVEMENT_CALCULATIONS::side_and_activation_condition(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                               std::int32_t country_id,
                                                               std::int32_t control_id) const {
  if (sides.alignment(control_id) != sides.alignment(unit.control_id())) return false;
  return (sides.activation(country_id) == ALIGN::full_activation &&
          sides.activation(unit.country_id()) == ALIGN::full_activation) ||
         country_id == unit.country_id();
}

bool UNIT_MOVEMENT_CALCULATIONS::cooperation_condition(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                       std::int32_t country_id, std::int32_t control_id) const {
  // The flag is that of the unit's country, while the last test below compares controllers.
  const bool unit_cooperative = sides.cooperative(unit.country_id());
  if (sides.cooperative(country_id) && unit_cooperative) return true;
  // Occupied means that owner and controller stand on different sides, and only then can the
  // controller's flag stand in for the owner's. Where both are on one side and the owner does not
  // cooperate, a cooperative controller does not open the tile to units under another controller.
  const bool occupied = sides.alignment(country_id) != sides.alignment(control_id);
  if (occupied && sides.cooperative(control_id) && unit_cooperative) return true;
  return control_id == unit.control_id();
}

bool UNIT_MOVEMENT_CALCULATIONS::operate_owner_conditions(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                          std::int32_t country_id, std::int32_t control_id) const {
  return side_and_activation_condition(sides, unit, country_id, control_id) &&
         cooperation_condition(sides, unit, country_id, control_id);
}

// Inline, with the conditions out of line: the list's fill asks it for most
// steps it tries, and the known answer is a look-up.
inline bool UNIT_MOVEMENT_CALCULATIONS::operate_owner_open(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                           std::int32_t country_id, std::int32_t control_id) {
  // Ids outside the countries are read each time, as the sides answer them.
  if (country_id < sea_id || country_id >= owner_ids || control_id < sea_id || control_id >= owner_ids)
    return operate_owner_conditions(sides, unit, country_id, control_id);
  // Each owner has a row of owner_ids entries, one per controller: with 10 ids, owner 2 and
  // controller 3 would use entry 23. An entry is -1 until it is first asked for, then 0 or 1. The
  // key names neither the unit nor the sides, so forget_operate_owners must run before either
  // changes.
  std::int8_t& known = operate_owners_[static_cast<std::size_t>(country_id * owner_ids + control_id)];
  if (known < 0) known = operate_owner_conditions(sides, unit, country_id, control_id) ? 1 : 0;
  return known != 0;
}

// Inline: the list's fill asks it for every unvisited neighbour it tries.
inline bool UNIT_MOVEMENT_CALCULATIONS::operate_step(const GROUND& ground, const COUNTRY_SIDES& sides,
                                                     const UNIT& unit, std::int32_t fx, std::int32_t fy,
                                                     std::int32_t tx, std::int32_t ty, std::int32_t d,
                                                     bool to_visited) {
  const std::size_t w = static_cast<std::size_t>(map_width());
  const GROUND_CELLS::CELL& entered = ground[static_cast<std::size_t>(ty) * w + static_cast<std::size_t>(tx)];
  // Impassable terrain refuses the step whatever the tile's type or owner. A cell without terrain
  // goes on to the tile tests.
  if (entered.terrain && entered.terrain_cost == TERRAIN::impassable_movement_cost) return false;
  const GROUND_CELLS::CELL& to = GROUND_CELLS::tile_cell(entered, "Void target");
  bool answer = false;
  // Water leaves the answer false, so a flood may start on water but does not spread over it.
  if ((to.type_id == TYPE::land_type_id || to.type_id == TYPE::land_and_water_type_id) &&
      operate_owner_open(sides, unit, to.country_id, to.control_id))
    answer = !to_visited;
  const GROUND_CELLS::CELL& from =
      GROUND_CELLS::tile_cell(ground[static_cast<std::size_t>(fy) * w + static_cast<std::size_t>(fx)], "Void target");
  // The blocked edge is read from the tile being left, in direction d, and stops only a step into
  // pure land from a tile that is not water. Leaving water or entering a land-and-water tile
  // ignores it. The same tile can therefore be refused from one neighbour and admitted from
  // another.
  if (from.type_id != TYPE::water_type_id && to.type_id == TYPE::land_type_id &&
      edge_crossing::land_blocked(from.edge_id, d))
    answer = false;
  return answer;
}

bool UNIT_MOVEMENT_CALCULATIONS::queable_unit_operate_tile(const ref<LAND_UNIT>& unit, const ref<MAP_POSITION>& from,
                                                           const ref<MAP_POSITION>& to,
                                                           const ref<MAP<std::int32_t>>& visited) try {
  const MAP_POSITION& a = must(from);
  const MAP_POSITION& b = must(to);
  const bool to_visited = must(visited).item_at(b.x(), b.y()) != 0;
  // Positions off the map fail as the tile layer's look-up does.
  tile_at(a.x(), a.y());
  tile_at(b.x(), b.y());
  // The table may still hold answers worked out for another unit or for earlier sides.
  forget_operate_owners();
  return operate_step(ground(), COUNTRY_SIDES(*campaign()), must(unit), a.x(), a.y(), b.x(), b.y(),
                      hex::direction_of(a.x(), a.y(), b.x(), b.y()), to_visited);
} catch (...) {
  // The handler returns no value, so the code relies on rescue not coming back: running off its
  // end in a function that returns one is undefined behaviour.
  rescue("queable_unit_operate_tile");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::operate_list(const ref<MAP_POSITION>& position, bool event_targets) {
  const CAMPAIGN& c = *campaign();
  const MAP_POSITION& start = must(position);
  // The unit is looked up on the map rather than passed in, so the position has to hold one.
  const UNIT& unit = must(c.unit_map()->item_at(start.x(), start.y()));
  // Nothing changes a country while the list is made: each is read once.
  const COUNTRY_SIDES sides(c);
  const GROUND& layers = ground();
  forget_operate_owners();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const std::vector<ref<RESOURCE>>& resources = layer_cells(c.resource_map(), w, h);
  // A changed map size gives cell numbers new meanings, so both mark arrays are cleared together
  // with the stamp they are compared with.
  if (operate_visited_.size() != cells) {
    operate_visited_.assign(cells, 0);
    operate_listed_.assign(cells, 0);
    operate_stamp_ = 0;
  }
  // Marks left by earlier calls differ from the new stamp and read as unvisited and unlisted,
  // which saves clearing both arrays for each list. Both are handed over because they share the
  // one stamp.
  const std::uint32_t stamp = advance_pass_stamp(operate_stamp_, {&operate_visited_, &operate_listed_});
  std::vector<std::int32_t>& queue = operate_queue_;
  std::vector<std::int32_t>& targets = operate_targets_;  // cells
  queue.clear();
  targets.clear();
  // Cells are numbered row by row: on a map 10 wide, (3, 2) is cell 23, and 23 % 10 and 23 / 10
  // give back 3 and 2.
  auto cell_of = [w](std::int32_t x, std::int32_t y) { return static_cast<std::int32_t>(y * w + x); };

  // The start is queued without a step test, so the unit's own tile may be of a type or owner that
  // the flood would refuse.
  queue.push_back(cell_of(start.x(), start.y()));
  // The queue grows while it is read. An index stays valid when push_back moves the storage, where
  // an iterator or a reference would not.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t p = queue[head];
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    // This mark matters for the start, which must be set before its neighbours are tried or they
    // would queue it again. The other cells were marked when queued.
    operate_visited_[static_cast<std::size_t>(p)] = stamp;
    if (const RESOURCE* resource = resources[static_cast<std::size_t>(p)].get())
      if (operate_target_kind(*resource) && (event_targets || resource->strength() > 4)) {
        targets.push_back(p);
        operate_listed_[static_cast<std::size_t>(p)] = stamp;
      }
    const bool odd = px % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      // Besides the general bound, the last row is left out in odd columns: with h = 10, (3, 9) is
      // skipped.
      if (!hex::interior_bound(d, odd, nx, ny, w, h) || (nx % 2 != 0 && ny == h - 1)) continue;
      const std::int32_t n = cell_of(nx, ny);
      // The step test never admits a visited tile: skip asking it.
      if (operate_visited_[static_cast<std::size_t>(n)] == stamp ||
          !operate_step(layers, sides, unit, px, py, nx, ny, d, false))
        continue;
      // Only an admitted cell is marked. A refused one stays open, because a later neighbour may
      // reach it across an edge that is not blocked.
      operate_visited_[static_cast<std::size_t>(n)] = stamp;
      queue.push_back(n);
    }
  }

  // The scan asks for no connection over land, so it finds targets the flood could not reach. It
  // tests owner and controller but neither terrain nor edges.
  if (U::is_air_unit_id(unit.id())) {
    const bool major = is_major_country_id(unit.country_id());
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        const RESOURCE* resource = resources[static_cast<std::size_t>(cell_of(x, y))].get();
        if (resource == nullptr) continue;
        const TILE& tile = must(c.tile_map()->item_at(x, y));
        // Units of a country that is not major add only targets on tiles their own country owns,
        // whoever the controller is at this point.
        if (!major && unit.country_id() != tile.country_id()) continue;
        if (!operate_target_kind(*resource) || resource->strength() <= 4) continue;
        if (operate_listed_[static_cast<std::size_t>(cell_of(x, y))] == stamp) continue;
        if (!side_and_activation_condition(sides, unit, tile.country_id(), tile.control_id()) ||
            !cooperation_condition(sides, unit, tile.country_id(), tile.control_id()))
          continue;
        targets.push_back(cell_of(x, y));
      }
  }

  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  for (const std::int32_t t : targets) {
    const std::int32_t tx = t % w;
    const std::int32_t ty = t / w;
    // A held target drops out itself, but its neighbours are still tried. This includes a target
    // under the unit itself.
    if (unit_at(tx, ty) == nullptr) result->extend(new_map_position(tx, ty));
    const bool odd = tx % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(tx, d);
      const std::int32_t nx = tx + o.dx;
      const std::int32_t ny = ty + o.dy;
      if (!hex::interior_bound(d, odd, nx, ny, w, h) || (nx % 2 != 0 && ny == h - 1)) continue;
      if (unit_at(nx, ny) != nullptr) continue;
      const TILE& tile = must(c.tile_map()->item_at(nx, ny));
      if (tile.type_id() != TYPE::land_type_id && tile.type_id() != TYPE::land_and_water_type_id) continue;
      if (!valid_adjacent_tile_at(tx, ty, nx, ny, 1, 1)) continue;
      // The flood's marks are not consulted: a neighbour qualifies by its own tile and its
      // adjacency to the target. Targets added by the air unit scan need this, as the flood may
      // never have come near them.
      if (!unit_matches_tile(sides, unit, tile) || !cooperation_condition(sides, unit, tile.country_id(), tile.control_id()))
        continue;
      result->extend(new_map_position(nx, ny));
    }
  }
  return result;
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_operate_list(const ref<MAP_POSITION>& position) try {
  return operate_list(position, false);
} catch (...) {
  rescue("calculate_unit_operate_list");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_event_operate_list(
    const ref<MAP_POSITION>& position) try {
  // With true, a city of strength 3 that the flood reaches counts as a target; the ordinary list
  // passes it over.
  return operate_list(position, true);
} catch (...) {
  rescue("calculate_unit_event_operate_list");
}

// The neighbours of a transport onto which its cargo may be put ashore.
ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_unload_list(const ref<MAP_POSITION>& position,
                                                                         std::int32_t country_id, bool require_free,
                                                                         bool any_owner) try {
  const CAMPAIGN& c = *campaign();
  const MAP_POSITION& p = must(position);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const bool resource_here = resource_at(p.x(), p.y()) != nullptr;
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  const bool odd = p.x() % 2 != 0;
  for (std::int32_t d : hex::scan_order) {
    const hex::OFFSET& o = hex::offset(p.x(), d);
    const std::int32_t nx = p.x() + o.dx;
    const std::int32_t ny = p.y() + o.dy;
    if (!hex::interior_bound(d, odd, nx, ny, w, h) || (nx % 2 != 0 && ny == h - 1)) continue;
    if (require_free && unit_at(nx, ny) != nullptr) continue;
    const TILE& tile = must(c.tile_map()->item_at(nx, ny));
    // What lies under the transport picks the test. Without a resource there, a neighbour's type
    // is enough; with one, valid_adjacent_tile_at decides alone.
    const bool reached = !resource_here
                             ? (tile.type_id() == TYPE::land_type_id || tile.type_id() == TYPE::land_and_water_type_id)
                             : valid_adjacent_tile_at(p.x(), p.y(), nx, ny, 2, 1);
    if (!reached) continue;
    if (!any_owner) {
      // Only neutral control is refused. The controller's side is not compared with that of
      // country_id, so a tile under enemy control can be listed too.
      if (alignment_of(tile.control_id()) == ALIGN::neutral_alignment) continue;
      const bool both_active = activation_of(tile.country_id()) == ALIGN::full_activation &&
                               activation_of(country_id) == ALIGN::full_activation;
      // Unless both countries are fully active, only tiles owned by country_id remain, even if
      // another country controls them.
      if (!both_active && tile.country_id() != country_id) continue;
    }
    result->extend(new_map_position(nx, ny));
  }
  return result;
} catch (...) {
  rescue("calculate_unit_unload_list");
}

}  // namespace qv7
