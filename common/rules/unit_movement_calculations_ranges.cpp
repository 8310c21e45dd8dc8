// Movement range lists. A breadth-first fill over a first-in, first-out
// queue: the start first, then neighbours in the order North East, South
// East, South West, North West, North, East, South, West, each only inside
// the map's frame. A tile is queued again whenever a strictly cheaper way to
// it turns up, so a tile may leave the queue, and be listed, more than once;
// each listing shows the predecessor and cost of the moment it leaves. The
// replay recomputes these lists and must get the same edges, so nothing here
// may change an order or a tie.

#include <algorithm>
#include <limits>
#include <optional>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pool_allocator.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/movement_cost_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/season_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/unit_movement_calculations.hpp"
#include "common/rules/unit_states.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using ZONE = WEATHER_ZONE_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;
using SEASON = SEASON_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// The last row of an odd column holds no tile; no fill may step there,
// whatever its bound test lets through from a start on the frame.
bool has_tile_position(std::int32_t x, std::int32_t y, std::int32_t h) { return !(x % 2 != 0 && y == h - 1); }

}  // namespace

// ---- Side tests on plain values ----------------------------------------------------

bool UNIT_MOVEMENT_CALCULATIONS::unit_matches_tile(const UNIT& unit, const TILE& tile) const {
  // Sets up the side tables anew for a single question; code that asks about many tiles builds one
  // COUNTRY_SIDES and calls the overload below, as movement_fill does.
  return unit_matches_tile(COUNTRY_SIDES(*campaign()), unit, tile);
}

bool UNIT_MOVEMENT_CALCULATIONS::unit_matches_tile(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                   const TILE& tile) const {
  return unit_matches_owner(sides, unit, tile.country_id(), tile.control_id());
}

// Alignment is compared between the controllers, activation between the countries. With the same
// alignment, two fully active countries match even when they differ; if either is not fully
// active, only the unit's own country matches. A different alignment fails even on the unit's own
// country's soil.
bool UNIT_MOVEMENT_CALCULATIONS::unit_matches_owner(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                    std::int32_t country_id, std::int32_t control_id) const {
  if (sides.alignment(unit.control_id()) != sides.alignment(control_id)) return false;
  if (sides.activation(country_id) == ALIGN::full_activation &&
      sides.activation(unit.country_id()) == ALIGN::full_activation)
    return true;
  return unit.country_id() == country_id;
}

// Reads the fog map without looking at the fog option, so a caller must test
// options()->fog_of_war() first, as the callers here do.
bool UNIT_MOVEMENT_CALCULATIONS::hidden_at(std::int32_t x, std::int32_t y) const {
  return campaign()->fog_of_war_map()->item_at(x, y) == FOG::fog_hidden;
}

bool UNIT_MOVEMENT_CALCULATIONS::tile_frozen(std::int32_t x, std::int32_t y) const {
  if (!options()->weather()) return false;
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  // Zone 0 means the tile belongs to no weather zone, so it must be answered before the number is
  // used as a list position.
  if (zone == 0) return false;
  const WEATHER& weather = must(campaign()->weather_zone_list()->i_th(zone));
  return weather.primary() == PRIMARY::snow || weather.zone() == ZONE::frozen;
}

// ---- Step cost -----------------------------------------------------------------------

std::int32_t UNIT_MOVEMENT_CALCULATIONS::entered_cell_cost(const GROUND_CELLS::CELL& to, bool naval_list) {
  // The computer's ships look at the tile alone: terrain on a coast tile
  // does not slow them.
  if (naval_list) return to.tile_cost;
  // The sum is not held at zero here; movement_entry_cost and movement_step_cost do that
  // themselves. With a tile cost of 2 and a terrain cost of 1 a land unit pays 3, while the naval
  // list pays 2.
  return to.terrain ? to.tile_cost + to.terrain_cost : to.tile_cost;
}

// Gives the bare price of a cell, without river crossings or zone of control, which depend on the
// mover and the direction and are added in movement_step_cost.
std::int32_t UNIT_MOVEMENT_CALCULATIONS::movement_entry_cost(std::int32_t x, std::int32_t y, bool naval_list) {
  const GROUND_CELLS::CELL& cell =
      ground()[static_cast<std::size_t>(y) * static_cast<std::size_t>(map_width()) + static_cast<std::size_t>(x)];
  return std::max(entered_cell_cost(GROUND_CELLS::tile_cell(cell), naval_list), 0);
}

// Prices one step from (px, py) to (nx, ny) in direction d. The result is complete only while it
// stays within affordable; above that it may lack the zone of control, which is enough for a
// caller that refuses the step anyway. A caller may pass a real limit only if the zone's price
// cannot be negative; otherwise it must pass the largest integer.
std::int32_t UNIT_MOVEMENT_CALCULATIONS::movement_step_cost(const GROUND& ground, const COUNTRY_SIDES& sides,
                                                            const UNIT& unit, const MOVEMENT_RULES& rules,
                                                            std::int32_t px, std::int32_t py, std::int32_t nx,
                                                            std::int32_t ny, std::int32_t d,
                                                            std::int32_t affordable) {
  const CAMPAIGN& c = *campaign();
  const std::size_t w = static_cast<std::size_t>(map_width());
  const GROUND_CELLS::CELL& entered = ground[static_cast<std::size_t>(ny) * w + static_cast<std::size_t>(nx)];
  const bool naval_view = rules.view == MOVEMENT_VIEW::ai_naval;
  // Air units and prepared paratroops pay a flat 1, so terrain, rivers and zones of control never
  // change their cost. The naval view skips this test and prices the tile whatever the unit is.
  if (!naval_view && (U::is_air_unit_id(unit.id()) || prepared_paratroops(unit))) return 1;
  const GROUND_CELLS::CELL& to = GROUND_CELLS::tile_cell(entered);
  std::int32_t cost = entered_cell_cost(to, naval_view);
  if (!naval_view) {
    // A river is charged by each tile that carries it on the shared edge. Seen from the entered
    // tile that edge lies opposite to d, hence the shifted bit. A matching owner or a frozen tile
    // waives the charge for its own tile only.
    if (to.river) {
      if (!unit_matches_owner(sides, unit, to.country_id, to.control_id) && !tile_frozen(nx, ny) &&
          ((to.river_edges >> hex::opposite(d)) & 1) != 0)
        cost += c.movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::river_crossing_cost_item);
    }
    // The same test for the tile being left, where the shared edge lies in direction d itself.
    // Both charges can apply to one step: a tile cost of 1 and a crossing cost of 2 then give 1 +
    // 2 + 2 = 5.
    const GROUND_CELLS::CELL& left = ground[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)];
    if (left.river) {
      const GROUND_CELLS::CELL& from = GROUND_CELLS::tile_cell(left);
      if (!unit_matches_owner(sides, unit, from.country_id, from.control_id) && !tile_frozen(px, py) &&
          ((from.river_edges >> d) & 1) != 0)
        cost += c.movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::river_crossing_cost_item);
    }
  }
  // Leaves before the costlier look at the surrounding units. With 6 points and 4 already spent,
  // affordable is 2; a step of 3 returns at once, and movement_admits refuses it because 4 + 3 is
  // more than 6.
  if (std::max(cost, 0) > affordable) return std::max(cost, 0);
  // Zone of control: enemies of the mover, which for the computer's view of
  // the other side are the units of the side on turn.
  if (sides.activation(unit.country_id()) == ALIGN::full_activation && fill_zone_of_control(unit, rules, nx, ny))
    cost += c.movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::zone_of_control_cost_item);
  // A negative cost could lower a tile's cost round a cycle for ever.
  return std::max(cost, 0);
}

// The units around a cell stand still while a fill runs, and the mover and
// its view are the fill's: the zone of control of a cell entered from up to
// eight neighbours is worked out once per fill.
bool UNIT_MOVEMENT_CALCULATIONS::fill_zone_of_control(const UNIT& unit, const MOVEMENT_RULES& rules, std::int32_t x,
                                                      std::int32_t y) {
  const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(map_width()) +
                           static_cast<std::size_t>(x);
  // A matching stamp means the answer was worked out in the current fill. The key is the cell
  // alone, so the unit and the view must stay the same for as long as movement_stamp_ does, and
  // movement_fill must have sized the arrays and advanced the stamp beforehand.
  if (movement_zone_stamp_[cell] == movement_stamp_) return movement_zone_[cell] != 0;
  const bool enemies = rules.view != MOVEMENT_VIEW::ai_enemy;
  // Mostly fewer than two units of the mover's kind stand around at all,
  // and then the count of the hostile ones cannot reach two.
  const std::int32_t kind = unit.type_id();
  bool zone = false;
  if (kind == TYPE::land_and_water_type_id) {
    zone = unit_count_around(x, y, kind, kind, enemies, true, nullptr) >= 2;
  } else {
    // The plain count comes first, and the hostile units are picked out of it only when it reaches
    // two; one hostile neighbour alone makes no zone.
    const UNITS_AROUND around = units_of_type_around(x, y, kind);
    zone = around.count >= 2 && fully_active_count_among(x, y, around, kind, enemies) >= 2;
  }
  // Under fog, a hidden unit found around the cell cancels the zone, even when two or more hostile
  // units were counted.
  zone = zone && !(options()->fog_of_war() && hidden_unit_around(x, y, kind, kind, 1, nullptr, nullptr));
  // A negative answer is stored as well, so a cell without a zone is not examined again from its
  // other neighbours.
  movement_zone_stamp_[cell] = movement_stamp_;
  movement_zone_[cell] = zone ? 1 : 0;
  return zone;
}

// ---- Admission -----------------------------------------------------------------------

bool UNIT_MOVEMENT_CALCULATIONS::movement_admits(const GROUND& ground, const COUNTRY_SIDES& sides,
                                                 const UNIT& unit, const MOVEMENT_RULES& rules,
                                                 std::int32_t action_points, std::int32_t step_cost, std::int32_t px,
                                                 std::int32_t py, std::int32_t nx, std::int32_t ny,
                                                 std::int32_t from_cost, bool to_visited, std::int32_t to_cost) {
  // Decides whether a tile may be queued at from_cost + step_cost. Ships and the naval view take
  // the first branch, all others the second, and whatever passes must still beat the cost the tile
  // already has. The fill and the queueable_ methods share this test, so a change here alters
  // both.
  const CAMPAIGN& c = *campaign();
  const std::size_t w = static_cast<std::size_t>(map_width());
  const GROUND_CELLS::CELL& to =
      GROUND_CELLS::tile_cell(ground[static_cast<std::size_t>(ny) * w + static_cast<std::size_t>(nx)]);
  // Both lambdas put off their look-ups until a branch needs them; an air unit, for instance,
  // never asks for the owner match.
  auto from_tile = [&]() -> const GROUND_CELLS::CELL& {
    return GROUND_CELLS::tile_cell(ground[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)]);
  };
  auto matches = [&] { return unit_matches_owner(sides, unit, to.country_id, to.control_id); };
  // Spending the last point is allowed: 3 + 2 = 5 passes with 5 action points and fails with 4.
  const std::int32_t new_cost = from_cost + step_cost;
  const bool ai_enemy = rules.view == MOVEMENT_VIEW::ai_enemy;
  // The occupant rule: units of the mover's side let it pass, units of the
  // other side only while hidden; units of neither side never.
  auto occupant_passes = [&](const UNIT& occupant) {
    const std::int32_t side = sides.alignment(occupant.control_id());
    const bool own_side = ai_enemy ? enemy_alignment(side) : friendly_alignment(side);
    const bool other_side = ai_enemy ? friendly_alignment(side) : enemy_alignment(side);
    return own_side || (other_side && options()->fog_of_war() && hidden_at(nx, ny));
  };

  // The view alone is enough to select the sea rules, whatever the unit's type.
  if (unit.type_id() == TYPE::water_type_id || rules.view == MOVEMENT_VIEW::ai_naval) {
    // Open water is free to enter as far as ownership goes, but a coast tile must match the unit's
    // side and activation. Pure land is always refused.
    if (!(to.type_id == TYPE::water_type_id || (to.type_id == TYPE::land_and_water_type_id && matches())))
      return false;
    // Of the tiles holding a resource, only ports can be entered. A coast tile has already proved
    // its match above, so the test for a port of the other side worn down to strength 0 can only
    // matter on a water tile.
    if (const RESOURCE* resource = resource_at(nx, ny)) {
      if (resource->id() != RESOURCE::port_id) return false;
      const std::int32_t side = sides.alignment(to.control_id);
      const bool open_port = ai_enemy ? friendly_alignment(side) : enemy_alignment(side);
      if (!(matches() || (open_port && resource->strength() == 0))) return false;
    }
    if (new_cost > action_points) return false;
    if (const UNIT* occupant = unit_at(nx, ny))
      if (!occupant_passes(*occupant)) return false;
    // Narrower than tile_frozen: only the zone's own frozen state in winter closes the sea, and
    // snow as the primary effect does not.
    if (options()->weather() && c.season() == SEASON::winter) {
      const std::int32_t zone = c.weather_map()->item_at(nx, ny);
      if (zone != 0 && must(c.weather_zone_list()->i_th(zone)).zone() == ZONE::frozen) return false;
    }
    // The blocked edge is looked at only when the step leaves a water tile; a ship leaving a coast
    // tile skips it.
    if (from_tile().type_id == TYPE::water_type_id && to.type_id != TYPE::land_type_id &&
        edge_crossing::naval_blocked(to.edge_id, hex::direction_of(px, py, nx, ny)))
      return false;
    if (rules.view == MOVEMENT_VIEW::ai_naval) {
      if (rules.avoid_enemy_resources && adjacent_resource(new_map_position(nx, ny), 2, true, false)) return false;
      // A tile beside an enemy counted here is refused if the computer's fog map hides it, or if
      // the ship would arrive with no points left. With 8 points a visible tile reached at cost 7
      // passes and one reached at cost 8 does not, so a ship may pass by but not be stranded
      // there.
      if (rules.avoid_enemy_naval_units && unit_count_around(nx, ny, 2, 2, true, false, nullptr) >= 1 &&
          (c.ai_fog_of_war_map()->item_at(nx, ny) == FOG::fog_hidden || new_cost == action_points))
        return false;
    }
  } else {
    // The impassable cost is recognised by equality, before any points are compared, so a large
    // number of action points cannot buy a way in. This holds for air units too.
    if (to.terrain && to.terrain_cost == TERRAIN::impassable_movement_cost) return false;
    if (U::is_air_unit_id(unit.id()) || prepared_paratroops(unit)) {
      // Points are the only further demand in flight: tile type, country and occupant are not
      // asked here, so these units can cross tiles they may not stop on. movement_listed settles
      // where they may stop.
      if (action_points < new_cost) return false;
    } else {
      if (to.type_id != TYPE::land_type_id && to.type_id != TYPE::land_and_water_type_id) return false;
      // Unlike unit_matches_owner this does not compare alignments. Two fully active countries are
      // enough, so a land unit may enter ground the other side controls.
      if (!((sides.activation(unit.country_id()) == ALIGN::full_activation &&
             sides.activation(to.country_id) == ALIGN::full_activation) ||
            to.country_id == unit.country_id()))
        return false;
      if (action_points < new_cost) return false;
      if (const UNIT* occupant = unit_at(nx, ny))
        if (!occupant_passes(*occupant)) return false;
    }
    // Stands after both cases above, so it binds air units and paratroops as well as land units.
    // It covers only steps onto pure land from a tile that is not water.
    const GROUND_CELLS::CELL& from = from_tile();
    if (from.type_id != TYPE::water_type_id && to.type_id == TYPE::land_type_id &&
        edge_crossing::land_blocked(from.edge_id, hex::direction_of(px, py, nx, ny)))
      return false;
  }
  // An equal cost is refused. A tile already reached at 4 is not queued again for another way
  // costing 4, so the first way found keeps the tie and its predecessor.
  return !to_visited || new_cost < to_cost;
}

// ---- Listing ---------------------------------------------------------------------------

bool UNIT_MOVEMENT_CALCULATIONS::movement_listed(const COUNTRY_SIDES& sides, const UNIT& unit,
                                                 const MOVEMENT_RULES& rules, std::int32_t x, std::int32_t y) {
  // Listing is separate from spreading: a tile that is refused here has still been taken, and the
  // fill goes on through it to its neighbours.
  if (rules.view == MOVEMENT_VIEW::ai_naval) return true;
  if (fortifying_engineers(unit)) return false;
  const bool air = U::is_air_unit_id(unit.id());
  const bool paratroops = prepared_paratroops(unit);
  // Other units need no further test, since movement_admits has already checked the tile and its
  // occupant. A tile whose hostile occupant is hidden by fog is therefore listed like an empty
  // one.
  if (!air && !paratroops) return true;
  const TILE& tile = tile_ref(tile_at(x, y));
  if (tile.type_id() == TYPE::water_type_id) return false;
  const bool occupied = unit_at(x, y) != nullptr;
  // Aircraft need an empty tile that matches their side; unlike for paratroops, fog makes no
  // exception for an occupied one.
  if (air) return !occupied && unit_matches_tile(sides, unit, tile);
  const bool fog = options()->fog_of_war() && hidden_at(x, y);
  // In this view the mover belongs to the other side, so the ground it may drop on beyond its own
  // is friendly ground. An occupied tile there is listed only while fog hides it.
  if (rules.view == MOVEMENT_VIEW::ai_enemy) {
    const bool friendly = friendly_alignment(sides.alignment(tile.control_id()));
    if (occupied && !(friendly && fog)) return false;
    return unit_matches_tile(sides, unit, tile) ||
           (friendly && sides.activation(tile.country_id()) == ALIGN::full_activation);
  }
  const bool enemy = enemy_alignment(sides.alignment(tile.control_id()));
  // A hidden occupant on enemy ground does not remove the tile; a gap in the list would give the
  // unit away.
  if (occupied && !(enemy && fog)) return false;
  return unit_matches_tile(sides, unit, tile) ||
         (sides.activation(unit.country_id()) == ALIGN::full_activation && enemy &&
          sides.activation(tile.country_id()) == ALIGN::full_activation);
}

// ---- The fill ----------------------------------------------------------------------------

ref<EDGE_LIST> UNIT_MOVEMENT_CALCULATIONS::movement_fill(const ref<UNIT>& unit_ref, const ref<MAP_POSITION>& position,
                                                         const POSITION_LIST* excluded_positions,
                                                         const MOVEMENT_RULES& rules) {
  const UNIT& unit = must(unit_ref);
  const MAP_POSITION& start = must(position);
  const std::int32_t action_points = unit.action_points();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // The arrays outlive a fill and are replaced only when the number of cells changes. Going from a
  // 12 by 10 map to a 10 by 12 one keeps them, which does no harm because entries with an older
  // stamp count as unset.
  if (movement_marks_.size() != cells) {
    movement_marks_.assign(cells, MOVEMENT_MARK{});
    movement_predecessor_.assign(cells, 0);
    movement_taken_.assign(cells, nullptr);
    movement_zone_stamp_.assign(cells, 0);
    movement_zone_.assign(cells, 0);
    movement_stamp_ = 0;
  }
  // Advancing the stamp forgets the previous fill without clearing every cell. Fresh cells carry
  // stamp 0, so when the counter wraps to 0 all old stamps must be wiped and counting restarted at
  // 1; otherwise untouched cells would look visited.
  if (++movement_stamp_ == 0) {
    for (MOVEMENT_MARK& mark : movement_marks_) mark.stamp = 0;
    std::fill(movement_zone_stamp_.begin(), movement_zone_stamp_.end(), 0u);
    movement_stamp_ = 1;
  }
  const std::uint32_t stamp = movement_stamp_;
  const COUNTRY_SIDES sides(*campaign());
  const GROUND& layers = ground();
  auto cell_of = [w](std::int32_t x, std::int32_t y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };

  // An excluded tile is marked as visited at cost 0 but not queued. Since no step costs less than
  // 0, no way to it can be strictly cheaper, so it is never entered. Positions off the map are
  // ignored. Excluding the start has no effect, because it is queued regardless.
  if (excluded_positions != nullptr)
    for (const auto& excluded : excluded_positions->items()) {
      const MAP_POSITION& e = must(excluded);
      if (!hex::on_map(e.x(), e.y(), w, h)) continue;
      const std::size_t cell = cell_of(e.x(), e.y());
      movement_marks_[cell].stamp = stamp;
      movement_marks_[cell].cost = 0;
    }

  auto result = std::make_shared<EDGE_LIST>();
  // Entries are read by index and never removed, so after the loop the queue still names every
  // tile taken.
  std::vector<std::int32_t>& queue = movement_queue_;
  queue.clear();
  const std::size_t start_cell = cell_of(start.x(), start.y());
  queue.push_back(static_cast<std::int32_t>(start_cell));
  movement_marks_[start_cell].cost = 0;
  movement_predecessor_[start_cell] = static_cast<std::int32_t>(start_cell);

  // Whether the zone of control's item of the cost list is there and not
  // negative, so that a zone can only make a step dearer.
  const std::optional<std::int32_t> zone_cost = movement_cost_item(MOVEMENT_COST_CONSTANTS::zone_of_control_cost_item);
  // If the zone's price is missing or negative, the early exit in movement_step_cost must be
  // switched off. With a price of -1, a step of 3 with 2 points left would come down to 2 and be
  // affordable, yet an early exit would report 3.
  const bool zone_only_adds = zone_cost && *zone_cost >= 0;

  bool first = true;
  // The size is read again on each turn because the body appends. If a tile is queued at cost 5
  // and improved to 4 before its first entry leaves, both entries leave at cost 4, and both are
  // listed so. The loop ends because costs are whole numbers that only fall and never drop below
  // 0.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t p = static_cast<std::size_t>(queue[head]);
    const std::int32_t px = static_cast<std::int32_t>(p % static_cast<std::size_t>(w));
    const std::int32_t py = static_cast<std::int32_t>(p / static_cast<std::size_t>(w));
    // This matters for the start, which has no stamp until now: marked at cost 0 before its
    // neighbours are scanned, it can never be entered again.
    movement_marks_[p].stamp = stamp;
    // The start's own edge uses the caller's position object; every later
    // take is a new object, which later edges name as their predecessor.
    ref<MAP_POSITION> taken = first ? position : new_map_position(px, py);
    const bool listed = first ? rules.view == MOVEMENT_VIEW::ai_naval || !fortifying_engineers(unit)
                              : movement_listed(sides, unit, rules, px, py);
    // The predecessor's latest position object is used. If that tile was taken again after
    // queueing this one, the edge names the newer object. The start is its own predecessor.
    const std::size_t q = static_cast<std::size_t>(movement_predecessor_[p]);
    const ref<MAP_POSITION>& from = first ? position : movement_taken_[q];
    if (listed) {
      auto edge = make_pooled<MAP_EDGE>();
      edge->make(from, taken, static_cast<float>(movement_marks_[p].cost));
      result->extend(edge);
    }
    // Must follow the building of the edge, because the move empties taken. It is kept even for an
    // unlisted tile, since edges to its neighbours will name it.
    movement_taken_[p] = std::move(taken);
    first = false;

    const std::int32_t from_cost = movement_marks_[p].cost;
    const bool odd = px % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      // Both tests must pass before cell_of is used, as it does no checking of its own. On a map
      // 10 rows high, column 3 ends at row 8, so a step to its row 9 is dropped.
      if (!hex::interior_bound(d, odd, nx, ny, w, h) || !has_tile_position(nx, ny, h)) continue;
      const std::size_t n = cell_of(nx, ny);
      // A stamp from an earlier fill does not count, and the cost beside it is then stale and must
      // not be read. For a visited tile, leaving at 5 towards one that already costs 5 is
      // pointless, as even a free step gives no gain.
      const bool visited = movement_marks_[n].stamp == stamp;
      // Step costs are never negative, so these tiles would be refused
      // whatever the step costs: skip working it out.
      if ((visited && from_cost >= movement_marks_[n].cost) || from_cost > action_points) continue;
      const std::int32_t c = movement_step_cost(layers, sides, unit, rules, px, py, nx, ny, d,
                                                zone_only_adds ? action_points - from_cost
                                                               : std::numeric_limits<std::int32_t>::max());
      // For a tile not yet visited the 0 is only a filler; movement_admits does not look at it
      // then.
      if (!movement_admits(layers, sides, unit, rules, action_points, c, px, py, nx, ny, from_cost, visited,
                           visited ? movement_marks_[n].cost : 0))
        continue;
      // Mark, cost and predecessor change together, even when an older entry of the tile still
      // waits in the queue, so that an edge never pairs the cost of one way with the predecessor
      // of another.
      movement_marks_[n].stamp = stamp;
      queue.push_back(static_cast<std::int32_t>(n));
      movement_marks_[n].cost = from_cost + c;
      movement_predecessor_[n] = static_cast<std::int32_t>(p);
    }
  }
  // The takes no edge names go now, while they are at hand, rather than
  // when a later fill overwrites them.
  for (const std::int32_t p : queue) movement_taken_[static_cast<std::size_t>(p)].reset();
  // A unit that can go nowhere still gets one edge, from the start to itself at cost 0. Fortifying
  // engineers get an empty list, except in the naval view.
  return result;
}

// ---- Features ------------------------------------------------------------------------------

ref<EDGE_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_movement_range_list(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& excluded_positions) try {
  // A null list of excluded positions is allowed and excludes nothing. The two flags are read only
  // by the naval view, so they are plain false here.
  return movement_fill(unit, position, excluded_positions.get(), MOVEMENT_RULES{MOVEMENT_VIEW::own, false, false});
} catch (...) {
  rescue("calculate_unit_movement_range_list");
}

ref<EDGE_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_movement_range_list_for_ai_enemy_units(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& excluded_positions) try {
  return movement_fill(unit, position, excluded_positions.get(),
                       MOVEMENT_RULES{MOVEMENT_VIEW::ai_enemy, false, false});
} catch (...) {
  rescue("calculate_unit_movement_range_list_for_ai_enemy_units");
}

ref<EDGE_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_unit_movement_range_list_for_ai_naval_units(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, bool avoid_enemy_naval_units,
    bool avoid_enemy_resources) try {
  // The two flags change places: this method takes the naval units first, while MOVEMENT_RULES
  // holds the resources first. Both are bool, so the compiler would not notice a mix-up.
  return movement_fill(unit, position, nullptr,
                       MOVEMENT_RULES{MOVEMENT_VIEW::ai_naval, avoid_enemy_resources, avoid_enemy_naval_units});
} catch (...) {
  rescue("calculate_unit_movement_range_list_for_ai_naval_units");
}

// Puts a single step to the same test as the fill, but takes cost and visited state from the
// caller's maps instead of the fill's marks. The step cost is taken as given, so the caller must
// already have included rivers and zones of control.
bool UNIT_MOVEMENT_CALCULATIONS::queueable_with_maps(const ref<UNIT>& unit, const MOVEMENT_RULES& rules,
                                                     std::int32_t step_cost, const ref<MAP_POSITION>& from,
                                                     const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& cost,
                                                     const ref<MAP<std::int32_t>>& visited) {
  const MAP_POSITION& p = must(from);
  const MAP_POSITION& n = must(to);
  // Any value other than 0 counts as visited.
  const bool to_visited = must(visited).item_at(n.x(), n.y()) != 0;
  const UNIT& mover = must(unit);
  // Positions off the map fail as the tile layer's look-up does.
  tile_at(p.x(), p.y());
  // The result is dropped on purpose; the call is made for its failure on a bad position, before
  // movement_admits indexes the ground cells with these coordinates.
  tile_at(n.x(), n.y());
  return movement_admits(ground(), COUNTRY_SIDES(*campaign()), mover, rules, mover.action_points(), step_cost, p.x(), p.y(),
                         n.x(), n.y(), must(cost).item_at(p.x(), p.y()), to_visited, cost->item_at(n.x(), n.y()));
}

bool UNIT_MOVEMENT_CALCULATIONS::queueable_unit_movement_tile(const ref<UNIT>& unit, std::int32_t step_cost,
                                                              const ref<MAP_POSITION>& from,
                                                              const ref<MAP_POSITION>& to,
                                                              const ref<MAP<std::int32_t>>& cost,
                                                              const ref<MAP<std::int32_t>>& visited) try {
  return queueable_with_maps(unit, MOVEMENT_RULES{MOVEMENT_VIEW::own, false, false}, step_cost, from, to, cost,
                             visited);
} catch (...) {
  rescue("queueable_unit_movement_tile");
}

bool UNIT_MOVEMENT_CALCULATIONS::queueable_unit_movement_tile_for_ai_enemy_units(
    const ref<UNIT>& unit, std::int32_t step_cost, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
    const ref<MAP<std::int32_t>>& cost, const ref<MAP<std::int32_t>>& visited) try {
  return queueable_with_maps(unit, MOVEMENT_RULES{MOVEMENT_VIEW::ai_enemy, false, false}, step_cost, from, to, cost,
                             visited);
} catch (...) {
  rescue("queueable_unit_movement_tile_for_ai_enemy_units");
}

bool UNIT_MOVEMENT_CALCULATIONS::queueable_unit_movement_tile_for_naval_units(
    const ref<UNIT>& unit, std::int32_t step_cost, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
    const ref<MAP<std::int32_t>>& cost, const ref<MAP<std::int32_t>>& visited, bool avoid_enemy_resources,
    bool avoid_enemy_naval_units) try {
  // Here the parameters come in the same order as in MOVEMENT_RULES, resources before naval units,
  // unlike in the naval range list method above.
  return queueable_with_maps(unit, MOVEMENT_RULES{MOVEMENT_VIEW::ai_naval, avoid_enemy_resources, avoid_enemy_naval_units},
                             step_cost, from, to, cost, visited);
} catch (...) {
  rescue("queueable_unit_movement_tile_for_naval_units");
}

}  // namespace qv7
