/*
 * Decides whether supply may spread from one hex tile to a neighbour, over land or by sea, and
 * lists the neighbours that a step can reach. The queueable methods take map positions, call
 * read_supply_countries and read_supply_layers, turn the positions into cell indices and hand over
 * to the two admits methods. Those work on cells of supply_layers_ and settle who holds the tile;
 * the limits on cost, reach and tile edges follow in the same chain. The admits methods and
 * land_step_cost read the layers without filling them, so a direct caller must do both reads
 * first.
 */
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Writes the neighbours that lie on the map to the front of steps and returns their number;
// entries from that number on are left as they were. From (4,5) in the middle of a large map the
// result is (4,4), (6,5), (4,6), (2,5), (5,4), (5,5), (3,5), (3,4), with directions 0, 2, 4, 6, 1,
// 3, 5, 7. Directions 2 and 6 go two columns along the same row.
std::int32_t UNIT_SUPPLY_CALCULATIONS::supply_steps(std::int32_t map_width,
                                                    std::int32_t map_height, std::int32_t x,
                                                    std::int32_t y, TILE_STEP (&steps)[8]) {
  const std::int32_t w = map_width;
  const std::int32_t h = map_height;
  // Odd columns sit half a tile lower than even ones. The rows touched in a neighbouring column
  // are therefore y - 1 and y from an even column, but y and y + 1 from an odd one.
  const bool even = (x & 1) == 0;
  std::int32_t n = 0;
  auto add = [&](std::int32_t sx, std::int32_t sy, std::int32_t direction) {
    if (sx < 0 || sy < 0 || sx > w - 1 || sy > h - 1) return;
    // Odd columns are one tile shorter: with a height of 10 they end at row 8, while even columns
    // end at row 9.
    if ((sx & 1) != 0 && sy == h - 1) return;  // no tile there
    steps[n++] = {sx, sy, direction};
  };
  // The output order is the even directions and then the odd ones, not the order of the direction
  // numbers. A caller that keeps the first of two equally cheap steps will see this order in its
  // result.
  add(x, y - 1, 0);
  add(x + 2, y, 2);
  add(x, y + 1, 4);
  add(x - 2, y, 6);
  add(x + 1, even ? y - 1 : y, 1);
  add(x + 1, even ? y : y + 1, 3);
  add(x - 1, even ? y : y + 1, 5);
  add(x - 1, even ? y - 1 : y, 7);
  return n;
}

// The supply fills step across tile edges by the same crossing rules as
// movement.
bool UNIT_SUPPLY_CALCULATIONS::land_passage_blocked(std::int32_t origin_edge_bits,
                                                    std::int32_t direction) {
  return edge_crossing::land_blocked(origin_edge_bits, direction);
}

// Takes the edges of the tile entered, where the land test takes those of the tile left. The
// direction is that of the step from origin to destination in both, so it must not be turned round
// for the naval case.
bool UNIT_SUPPLY_CALCULATIONS::naval_passage_blocked(std::int32_t destination_edge_bits,
                                                     std::int32_t direction) {
  return edge_crossing::naval_blocked(destination_edge_bits, direction);
}


// Tests one land step on values the caller has already looked up. A null to_terrain means no
// terrain on the tile and closes nothing, while a null tile on either end refuses the step.
bool UNIT_SUPPLY_CALCULATIONS::land_supply_step_open(
    const TILE* from, const TILE* to, const TERRAIN* to_terrain, bool to_held_by_side,
    bool both_fully_active, std::int32_t anchor_control_id, std::int32_t cost_from,
    std::int32_t step_cost, std::int32_t reach, std::int32_t direction, bool to_queued,
    std::int32_t cost_to) {
  if (to_terrain && to_terrain->movement_cost() == TERRAIN::impassable_movement_cost) return false;
  if (!to || !from) return false;
  if (to->type_id() != TYPE::land_type_id && to->type_id() != TYPE::land_and_water_type_id) return false;
  if (!to_held_by_side) return false;
  // Supply passes between different controllers of one side when both countries are fully active.
  // Otherwise the tile must be controlled by the very country that controls the anchor.
  if (!both_fully_active && anchor_control_id != to->control_id()) return false;
  // The reach itself still counts: from cost 3 a step of 2 arrives at 5, which a reach of 5 admits
  // and a reach of 4 does not.
  const std::int32_t cost = cost_from + step_cost;
  if (cost > reach) return false;
  // Edges matter when plain land is entered from a tile that is not water. A step out of water, or
  // into a land-and-water tile, skips this test.
  if (from->type_id() != TYPE::water_type_id && to->type_id() == TYPE::land_type_id &&
      land_passage_blocked(from->edge_id(), direction))
    return false;
  // A queued tile is taken again when the new cost is strictly lower. Accepting equal costs could
  // let tiles joined by steps of cost 0 requeue each other without end. cost_to is not looked at
  // for a tile that is not queued.
  return !to_queued || cost < cost_to;
}

// The price of entering a cell is the tile's own cost plus that of any terrain on it, such as 1 +
// 2 = 3. An impassable terrain's marker is added like any other number, so the step test has to
// turn such a tile away. On false, step_cost is left unset.
bool UNIT_SUPPLY_CALCULATIONS::land_step_cost(std::int32_t cell, std::int32_t* step_cost) const {
  const TILE* tile = supply_layers_.tiles[cell].get();
  if (tile == nullptr) return false;
  *step_cost = tile->movement_cost();
  if (const TERRAIN* terrain = supply_layers_.terrains[cell].get()) *step_cost += terrain->movement_cost();
  return true;
}

bool UNIT_SUPPLY_CALCULATIONS::land_supply_step_admits(std::int32_t side_alignment, bool anchor_owner_active,
                                                       std::int32_t anchor_control_id, std::int32_t reach,
                                                       std::int32_t step_cost, std::int32_t from_cell,
                                                       std::int32_t to_cell, std::int32_t direction,
                                                       std::int32_t cost_from, bool to_queued,
                                                       std::int32_t cost_to) const {
  const TILE* to = supply_layers_.tiles[to_cell].get();
  const TERRAIN* terrain = supply_layers_.terrains[to_cell].get();
  if (to == nullptr || (terrain && terrain->movement_cost() == TERRAIN::impassable_movement_cost)) return false;
  // Holding goes by the tile's controller, while the activity test below goes by its country_id.
  // The two differ on occupied ground, so they are not interchangeable.
  if (supply_country(to->control_id()).alignment != side_alignment) return false;
  const bool both_active = anchor_owner_active && supply_country(to->country_id()).fully_active;
  // The held argument is simply true because the alignment test above has already returned for
  // tiles of another side.
  return land_supply_step_open(supply_layers_.tiles[from_cell].get(), to, terrain, true, both_active,
                               anchor_control_id, cost_from, step_cost, reach, direction, to_queued, cost_to);
}

// Sea supply enters water, and coast held by the side; it passes the side's
// ports but no other resource and no ship of another side; a step from open
// water is closed by the edges of the tile entered.
bool UNIT_SUPPLY_CALCULATIONS::naval_supply_step_admits(std::int32_t side_alignment, std::int32_t reach,
                                                        std::int32_t step_cost, std::int32_t from_cell,
                                                        std::int32_t to_cell, std::int32_t direction,
                                                        std::int32_t cost_from, bool to_queued,
                                                        std::int32_t cost_to) const {
  const TILE* to = supply_layers_.tiles[to_cell].get();
  if (to == nullptr) return false;
  const bool to_held = supply_country(to->control_id()).alignment == side_alignment;
  if (to->type_id() != TYPE::water_type_id && !(to->type_id() == TYPE::land_and_water_type_id && to_held)) return false;
  const std::int32_t cost = cost_from + step_cost;
  if (cost > reach) return false;
  // The same rule as on land: an equal cost does not queue the tile again.
  if (to_queued && cost >= cost_to) return false;
  if (const RESOURCE* resource = supply_layers_.resources[to_cell].get())
    if (resource->id() != RESOURCE::port_id || !to_held) return false;
  // A step that starts on coast or in a port does not meet the edge test; it applies once supply
  // is on open water.
  if (must(supply_layers_.tiles[from_cell]).type_id() == TYPE::water_type_id &&
      naval_passage_blocked(to->edge_id(), direction))
    return false;
  // Alignment is compared, not the controller, so a partner's unit lets supply through.
  if (const UNIT* unit = supply_layers_.units[to_cell].get())
    if (supply_country(unit->control_id()).alignment != side_alignment) return false;
  return true;
}

namespace {

// The cells of two neighbouring positions on the map and the direction of
// the step between them.
struct STEP_CELLS {
  std::int32_t from;
  std::int32_t to;
  std::int32_t direction;
};

// Checks that both positions are on the map before it computes indices, as the layers are read by
// plain cell number. Positions that are not neighbours also throw, because the edge tests need a
// real direction.
STEP_CELLS step_cells(const MAP_POSITION& from, const MAP_POSITION& to, std::int32_t w, std::int32_t h) {
  if (!hex::on_map(from.x(), from.y(), w, h) || !hex::on_map(to.x(), to.y(), w, h))
    throw FAILURE("Step position outside the map");
  const std::int32_t direction = hex::direction_of(from.x(), from.y(), to.x(), to.y());
  if (direction < 0) throw FAILURE("Step between positions that are not neighbours");
  // Cells are numbered row by row: on a map 10 wide, position (3,2) is cell 2 * 10 + 3 = 23.
  return {from.y() * w + from.x(), to.y() * w + to.x(), direction};
}

}  // namespace

// The anchor is the tile under the source: its country gives the activity and its controller the
// control id, while the resource's strength is the reach. A side of true means the axis. The
// handler returns no value, so rescue has to leave by throwing.
bool UNIT_SUPPLY_CALCULATIONS::queueable_land_supply_tile(bool side, std::int32_t step_cost,
                                                          const ref<RESOURCE>& source, const ref<MAP_POSITION>& from,
                                                          const ref<MAP_POSITION>& to,
                                                          const ref<MAP_POSITION>& source_position,
                                                          const ref<MAP<std::int32_t>>& queued,
                                                          const ref<MAP<std::int32_t>>& cost) try {
  read_supply_countries();
  read_supply_layers();
  const STEP_CELLS step = step_cells(must(from), must(to), map_width(), map_height());
  const MAP_POSITION& s = must(source_position);
  const TILE& source_tile = must(campaign()->tile_map()->item_at(s.x(), s.y()));
  return land_supply_step_admits(side ? ALIGN::axis_alignment : ALIGN::allied_alignment,
                                 supply_country(source_tile.country_id()).fully_active, source_tile.control_id(),
                                 must(source).strength(), step_cost, step.from, step.to, step.direction,
                                 must(cost).item_at(from->x(), from->y()), must(queued).item_at(to->x(), to->y()) != 0,
                                 cost->item_at(to->x(), to->y()));
} catch (...) {
  rescue("queueable_land_supply_tile");
}

// Differs from the resource case in its anchor: country, controller and reach come from the
// headquarters itself, with its supply as the reach, and not from the tile it stands on.
bool UNIT_SUPPLY_CALCULATIONS::queueable_land_supply_and_hq_rating_tile(bool side, std::int32_t step_cost,
                                                                        const ref<HQ>& hq,
                                                                        const ref<MAP_POSITION>& from,
                                                                        const ref<MAP_POSITION>& to,
                                                                        const ref<MAP<std::int32_t>>& queued,
                                                                        const ref<MAP<std::int32_t>>& cost) try {
  read_supply_countries();
  read_supply_layers();
  const STEP_CELLS step = step_cells(must(from), must(to), map_width(), map_height());
  const HQ& anchor = must(hq);
  return land_supply_step_admits(side ? ALIGN::axis_alignment : ALIGN::allied_alignment,
                                 supply_country(anchor.country_id()).fully_active, anchor.control_id(), anchor.supply(),
                                 step_cost, step.from, step.to, step.direction,
                                 must(cost).item_at(from->x(), from->y()), must(queued).item_at(to->x(), to->y()) != 0,
                                 cost->item_at(to->x(), to->y()));
} catch (...) {
  rescue("queueable_land_supply_and_hq_rating_tile");
}

// No activity or anchor controller is passed on here: at sea the alignment of the side decides
// alone, and the port's strength is the reach.
bool UNIT_SUPPLY_CALCULATIONS::queueable_naval_supply_tile(bool side, std::int32_t step_cost,
                                                           const ref<RESOURCE>& port, const ref<MAP_POSITION>& from,
                                                           const ref<MAP_POSITION>& to,
                                                           const ref<MAP<std::int32_t>>& queued,
                                                           const ref<MAP<std::int32_t>>& cost) try {
  read_supply_countries();
  read_supply_layers();
  const STEP_CELLS step = step_cells(must(from), must(to), map_width(), map_height());
  return naval_supply_step_admits(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, must(port).strength(),
                                  step_cost, step.from, step.to, step.direction,
                                  must(cost).item_at(from->x(), from->y()), must(queued).item_at(to->x(), to->y()) != 0,
                                  cost->item_at(to->x(), to->y()));
} catch (...) {
  rescue("queueable_naval_supply_tile");
}

}  // namespace qv7
