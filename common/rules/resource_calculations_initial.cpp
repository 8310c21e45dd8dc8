// The initial resource strength a campaign is saved with: per major power of
// a side, a reset of the resources it controls, floods from its sources that
// write the connected strength at once, and a pass over what no flood
// reached. The game's own pass moves strengths one step a turn instead.

#include <deque>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/resource_calculations.hpp"

namespace qv7 {

namespace {

using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The flood's candidates in the order it queues them: up, two columns
// right, down, two columns left, then the diagonals clockwise from the
// upper right.
constexpr std::int32_t flood_order[8] = {0, 2, 4, 6, 1, 3, 5, 7};

// Matches by coordinates, not by pointer, so separately created position objects still match. Null
// entries are skipped, and an empty list holds nothing back.
bool held(const POSITION_LIST& held_positions, std::int32_t x, std::int32_t y) {
  for (const auto& position : held_positions.items())
    if (position != nullptr && position->x() == x && position->y() == y) return true;
  return false;
}

}  // namespace

void RESOURCE_CALCULATIONS::calculate_initial_axis_resource_strength() try {
  calculate_initial_side_resource_strength(1);
} catch (...) {
  rescue("calculate_initial_axis_resource_strength");
}

void RESOURCE_CALCULATIONS::calculate_initial_allied_resource_strength() try {
  calculate_initial_side_resource_strength(2);
} catch (...) {
  rescue("calculate_initial_allied_resource_strength");
}

// Works through the powers 1 to 6 in turn: reset, fresh connected map, then one flood from the
// capital and one from each industrial centre. A later power's reset also zeroes what an earlier
// power's flood wrote on resources the later one controls, and its own floods then work them out
// again. A power whose sources are all missing or occupied runs no flood and no cut-off pass, so
// its resources stay at 0.
void RESOURCE_CALCULATIONS::calculate_initial_side_resource_strength(std::int32_t alignment) {
  CAMPAIGN& c = *campaign();
  // Resources named by resource events still ahead are held back. A copy of
  // the list is walked, so nothing here can disturb the campaign's.
  auto held_positions = std::make_shared<POSITION_LIST>();
  held_positions->compare_objects();
  const auto events = must(c.resource_event_list()).items();
  for (const auto& event : events) {
    // The comparison is strict, so an event dated on the campaign's current date still counts as
    // ahead.
    if (!must(event).flag() || must(event->date()) < must(c.date())) continue;
    // List items that are not map positions fail the cast and are passed over.
    for (const auto& item : must(event->list()).items())
      if (auto position = std::dynamic_pointer_cast<MAP_POSITION>(item)) held_positions->extend(position);
  }
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& country = c.country(id);
    const bool on_side = country.alignment() == alignment;
    if (on_side)
      for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) {
          RESOURCE* resource = resource_at(x, y);
          // Goes by control, not ownership, and includes fortifications and held-back resources.
          // The flood and the cut-off pass skip both of those, so they keep this 0.
          if (resource != nullptr && must(c.tile_map()->item_at(x, y)).control_id() == id) resource->set_strength(0);
        }
    // Shared by all floods of one power and replaced before the next, since a mark left by another
    // power would stop this one's flood from writing the resource.
    connected_resource_map_ = zero_map(w, h);
    if (!on_side) continue;
    const auto& capitals = must(country.capitals_list());
    // Only the first capital in the list is a source.
    if (!capitals.is_empty() && !occupied_tile(c.tile_map()->item_at(capitals.first()->x(), capitals.first()->y())))
      calculate_initial_resource_strength(capitals.first(), id, held_positions);
    // Each centre repeats the flood and the cut-off pass. A resource the capital could not reach
    // may thus get 5 first and be raised to 10 when a centre's flood reaches it.
    for (const auto& centre : must(country.industrial_centers_list()).items())
      if (!occupied_tile(c.tile_map()->item_at(must(centre).x(), centre->y())))
        calculate_initial_resource_strength(centre, id, held_positions);
  }
}

// Gives the full value at once, with no growth. On friendly ground that is 10, or 5 for a
// fortress; on occupied ground it follows the owner's efficiency: at 70 a fortress gets 4 and
// other resources 70 / 10 = 7.
std::int32_t RESOURCE_CALCULATIONS::initial_connected_strength(const RESOURCE& resource, const TILE& tile) {
  const COUNTRY& owner = campaign()->country(tile.country_id());
  // An annexed country held by its own occupier counts as friendly even if its alignment differs
  // from the controller's.
  const bool friendly = owner.alignment() == campaign()->country(tile.control_id()).alignment() ||
                        (owner.annexed() && tile.control_id() == owner.occupier_id());
  const bool fortress = resource.id() == RESOURCE::fortress_id;
  if (friendly) return fortress ? 5 : 10;
  const std::int32_t efficiency = owner.max_occupational_efficiency();
  return fortress ? occupied_resource_cap(efficiency) : efficiency / 10;
}

// The kind of resource makes no difference here. Neutral control or an owner on the controller's
// side gives 5; otherwise the occupied cap applies, so an efficiency of 70 gives 4. Annexation is
// not considered, unlike in the connected case.
std::int32_t RESOURCE_CALCULATIONS::initial_cut_off_strength(const RESOURCE&, const TILE& tile) {
  const COUNTRY& owner = campaign()->country(tile.country_id());
  if (tile.control_id() == neutral_id || owner.alignment() == campaign()->country(tile.control_id()).alignment()) return 5;
  return occupied_resource_cap(owner.max_occupational_efficiency());
}

// Breadth-first flood from one source, followed by the cut-off pass. The connected map must
// already exist at the map's size; it carries marks from flood to flood, while the queued map
// belongs to this call alone.
void RESOURCE_CALCULATIONS::calculate_initial_resource_strength(const ref<MAP_POSITION>& start_position,
                                                                std::int32_t country_id,
                                                                const ref<POSITION_LIST>& held_position_list) try {
  const CAMPAIGN& c = *campaign();
  const POSITION_LIST& held_positions = must(held_position_list);
  MAP<std::int32_t>& connected = must(connected_resource_map_);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const MAP_POSITION& start = must(start_position);
  // Checked before the loop because the start is queued without passing the neighbour test, and
  // its coordinates index the maps directly.
  if (!hex::on_map(start.x(), start.y(), w, h))
    throw FAILURE("Start position " + std::to_string(start.x()) + "," + std::to_string(start.y()) +
                  " outside the map");
  const ref<MAP<std::int32_t>> queued = zero_map(w, h);
  std::deque<ref<MAP_POSITION>> queue{start_position};
  while (!queue.empty()) {
    const ref<MAP_POSITION> p = queue.front();
    queue.pop_front();
    // Matters for the start tile; the others were marked when they were queued.
    queued->put_at(1, p->x(), p->y());
    RESOURCE* resource = resource_at(p->x(), p->y());
    // A fortification or held-back resource is left unwritten but does not stop the flood, which
    // goes on through its tile.
    if (resource != nullptr && resource->id() != RESOURCE::fortification_id && connected.item_at(p->x(), p->y()) == 0 &&
        !held(held_positions, p->x(), p->y())) {
      resource->set_strength(initial_connected_strength(*resource, must(c.tile_map()->item_at(p->x(), p->y()))));
      connected.put_at(1, p->x(), p->y());
    }
    for (std::int32_t d : flood_order) {
      const hex::OFFSET& o = hex::offset(p->x(), d);
      const std::int32_t nx = p->x() + o.dx;
      const std::int32_t ny = p->y() + o.dy;
      if (!hex::on_map(nx, ny, w, h)) continue;
      const ref<MAP_POSITION> next = new_map_position(nx, ny);
      // The test depends on the tile the step comes from, so a refusal leaves no mark: the same
      // tile may still be entered from another side.
      if (!queueable_initial_resource_strength_tile(country_id, p, next, queued)) continue;
      // Marked on queueing rather than on removal, so a tile bordering several flooded ones enters
      // the queue once.
      queued->put_at(1, nx, ny);
      queue.push_back(next);
    }
  }
  // Runs after each flood, over the whole map, and sets no connected mark. A later flood of the
  // same power can therefore still overwrite what it writes.
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      RESOURCE* resource = resource_at(x, y);
      if (resource == nullptr || resource->id() == RESOURCE::fortification_id || connected.item_at(x, y) != 0 ||
          held(held_positions, x, y))
        continue;
      const TILE& tile = must(c.tile_map()->item_at(x, y));
      const COUNTRY& owner = c.country(tile.country_id());
      const bool neutral = tile.control_id() == neutral_id;
      // Besides its own tiles, a power takes in neutral-controlled ones whose owner leans to a
      // side and names this power as its parent for that side.
      const bool taken =
          tile.control_id() == country_id ||
          (neutral && owner.alignment() == ALIGN::axis_alignment && owner.axis_parent_id() == country_id) ||
          (neutral && owner.alignment() == ALIGN::allied_alignment && owner.allied_parent_id() == country_id);
      if (taken) resource->set_strength(initial_cut_off_strength(*resource, tile));
    }
} catch (...) {
  rescue("calculate_initial_resource_strength");
}

// Decides whether the flood may step from one tile to its neighbour. The power's own tiles are
// exempt from the activation and cooperation tests, but not from those on terrain, water, queueing
// and edges.
bool RESOURCE_CALCULATIONS::queueable_initial_resource_strength_tile(std::int32_t country_id,
                                                                     const ref<MAP_POSITION>& position,
                                                                     const ref<MAP_POSITION>& next_position,
                                                                     const ref<MAP<std::int32_t>>& queued_map) try {
  const CAMPAIGN& c = *campaign();
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& n = must(next_position);
  const TERRAIN* terrain = c.terrain_map()->item_at(n.x(), n.y()).get();
  // A tile without a terrain object counts as passable.
  if (terrain != nullptr && terrain->movement_cost() == TERRAIN::impassable_movement_cost) return false;
  const TILE& to = must(c.tile_map()->item_at(n.x(), n.y()));
  const TILE& from = must(c.tile_map()->item_at(p.x(), p.y()));
  if (to.type_id() == TYPE::water_type_id && to.country_id() == sea_id) return false;
  // From a water tile the flood can go on only to a tile that is neither water nor land.
  if (from.type_id() == TYPE::water_type_id &&
      (to.type_id() == TYPE::water_type_id || to.type_id() == TYPE::land_type_id))
    return false;
  const COUNTRY& owner = c.country(to.country_id());
  const COUNTRY& controller = c.country(to.control_id());
  const COUNTRY& power = c.country(country_id);
  const bool own = to.control_id() == country_id;
  if (controller.alignment() != power.alignment() && !(owner.annexed() && to.control_id() == owner.occupier_id()))
    return false;
  if (!(owner.activation() == ALIGN::full_activation && power.activation() == ALIGN::full_activation) && !own)
    return false;
  const bool occupied = owner.alignment() != controller.alignment();
  // On occupied ground the controller's willingness to cooperate can stand in for the owner's.
  if (!(owner.cooperative() && power.cooperative()) && !(occupied && controller.cooperative() && power.cooperative()) &&
      !own)
    return false;
  if (must(queued_map).item_at(n.x(), n.y()) != 0) return false;
  // The edge mask of the tile being left is consulted only for steps onto land from a tile that is
  // not water.
  return from.type_id() == TYPE::water_type_id || to.type_id() != TYPE::land_type_id ||
         !edge_crossing::edge_crossing_blocked(p.x(), p.y(), n.x(), n.y(), from.edge_id());
} catch (...) {
  rescue("queueable_initial_resource_strength_tile");
}

}  // namespace qv7
