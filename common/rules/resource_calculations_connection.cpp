// The resource pass of a side: breadth-first connection fills from the
// capitals and industrial centres of its major powers, then a scan for the
// resources no fill reached. The fills step as the supply fills do.

#include <algorithm>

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
#include "common/rules/country_sides.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/resource_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

void RESOURCE_CALCULATIONS::calculate_axis_resource_strength() try {
  calculate_side_resource_strength(1);
} catch (...) {
  rescue("calculate_axis_resource_strength");
}

// Each side's pass replaces the connection map, so after both have run connected_resource_map
// tells of the later one alone.
void RESOURCE_CALCULATIONS::calculate_allied_resource_strength() try {
  calculate_side_resource_strength(2);
} catch (...) {
  rescue("calculate_allied_resource_strength");
}

// The order of the three loops matters: the scan at the end treats every resource without a
// connection mark as cut off, so all fills of the side have to be finished first. Two powers of
// the side may reach the same resource; the mark left by the first fill keeps the second from
// raising it again.
void RESOURCE_CALCULATIONS::calculate_side_resource_strength(std::int32_t alignment) {
  const ref<POSITION_LIST> events = resource_event_positions();
  // A new map for each pass, since marks kept from an earlier pass would make the fills skip those
  // resources.
  auto fresh = std::make_shared<MAP<std::int32_t>>();
  fresh->make(map_width(), map_height());
  connected_resource_map_ = fresh;
  const CAMPAIGN& c = *campaign();
  // Compares sides, not countries: a capital held by another country of the owner's own side still
  // counts as unoccupied and starts a fill.
  auto occupied = [&](const MAP_POSITION& p) {
    const TILE& tile = must(campaign()->tile_map()->item_at(p.x(), p.y()));
    return alignment_of(tile.country_id()) != alignment_of(tile.control_id());
  };
  // A country's fill from a position that an earlier fill of the same
  // country reached reaches only positions that fill reached (a step's test
  // does not depend on the start), whose resources are all marked connected
  // by then: it would change nothing, and is left out.
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  // Cleared for each pass, as control of tiles may have changed in between. One byte per position
  // is enough: the highest id, 6, sets bit value 64.
  reached_by_countries_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  auto fill = [&](const ref<MAP_POSITION>& start, std::int32_t id) {
    const MAP_POSITION& p = must(start);
    const auto bit = static_cast<std::uint8_t>(1u << id);
    const std::size_t at = static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(w) + static_cast<std::size_t>(p.x());
    // The map test has to come before the array is read. A start off the map falls through to
    // calculate_resource_strength, which throws for it.
    if (hex::on_map(p.x(), p.y(), w, h) && (reached_by_countries_[at] & bit) != 0) return;
    calculate_resource_strength(start, id, events);
    // The fill reads its queue by index and removes nothing, so the queue still lists every
    // position it took in. This has to be read before the next fill clears it.
    for (const std::int32_t cell : resource_queue_) reached_by_countries_[static_cast<std::size_t>(cell)] |= bit;
  };
  // Only the first capital of a country starts a fill.
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& country = c.country(id);
    if (country.alignment() != alignment) continue;
    const auto& capitals = must(country.capitals_list());
    if (capitals.is_empty()) continue;
    // When the first capital is occupied the country's other capitals are not tried; its
    // industrial centres can still start fills below.
    if (!occupied(must(capitals.first()))) fill(capitals.first(), id);
  }
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& country = c.country(id);
    if (country.alignment() != alignment) continue;
    for (const auto& centre : must(country.industrial_centers_list()).items())
      if (!occupied(must(centre))) fill(centre, id);
  }
  for (std::int32_t id = 1; id <= 6; ++id)
    if (c.country(id).alignment() == alignment) calculate_non_connected_resource_strength(id, events);
}

// Events whose flag is not set are passed over, and so are list items that are not map positions.
ref<POSITION_LIST> RESOURCE_CALCULATIONS::resource_event_positions() {
  auto positions = std::make_shared<POSITION_LIST>();
  positions->compare_objects();
  for (const auto& event : must(campaign()->resource_event_list()).items()) {
    if (!must(event).flag()) continue;
    for (const auto& item : must(event->list()).items())
      if (auto position = std::dynamic_pointer_cast<MAP_POSITION>(item)) positions->extend(position);
  }
  return positions;
}

// Marks by generation: a position counts as marked when its stamp equals the current generation,
// so raising the counter drops all earlier marks without touching the array.
void RESOURCE_CALCULATIONS::mark_event_positions(const ref<POSITION_LIST>& event_position_list) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (event_marks_.size() != cells) {
    event_marks_.assign(cells, 0);
    event_generation_ = 0;
  }
  // When the counter wraps to 0 it would equal the value of unmarked cells and every position
  // would read as an event, so the array is cleared and counting restarts at 1.
  if (++event_generation_ == 0) {
    std::fill(event_marks_.begin(), event_marks_.end(), 0);
    event_generation_ = 1;
  }
  for (const auto& position : must(event_position_list).items()) {
    const MAP_POSITION& p = must(position);
    // Positions off the map are dropped. Without the test an x equal to the width would mark the
    // next row: with width 10, (10,2) gives index 30, which is (0,3).
    if (hex::on_map(p.x(), p.y(), w, h))
      event_marks_[static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(w) + static_cast<std::size_t>(p.x())] =
          event_generation_;
  }
}

// Answers for the list last given to mark_event_positions, which has to run first to size the
// array. The coordinates are not checked here and must lie on the map.
bool RESOURCE_CALCULATIONS::event_position(std::int32_t x, std::int32_t y) const {
  return event_marks_[static_cast<std::size_t>(y) * static_cast<std::size_t>(map_width()) +
                      static_cast<std::size_t>(x)] == event_generation_;
}

bool RESOURCE_CALCULATIONS::resource_strength_step(const COUNTRY_SIDES& sides, std::int32_t country_id,
                                                   std::int32_t x, std::int32_t y, std::int32_t nx, std::int32_t ny,
                                                   std::int32_t direction, bool queued) {
  // A position without terrain counts as passable.
  const TERRAIN* terrain = campaign()->terrain_map()->item_at(nx, ny).get();
  if (terrain != nullptr && terrain->movement_cost() == TERRAIN::impassable_movement_cost) return false;
  const TILE* from = tile_at(x, y);
  const TILE* to = tile_at(nx, ny);
  if (from == nullptr || to == nullptr) return false;
  // Land and coast are entered from land or coast, coast also from water;
  // water owned by a country only from land or coast; the sea never.
  if (to->type_id() == TYPE::water_type_id && to->country_id() == sea_id) return false;
  if (from->type_id() == TYPE::water_type_id &&
      (to->type_id() == TYPE::water_type_id || to->type_id() == TYPE::land_type_id))
    return false;
  const std::int32_t country = country_id;
  const std::int32_t owner = to->country_id();
  const std::int32_t controller = to->control_id();
  // Read in this order, so that a missing country fails where it did.
  const std::int32_t country_side = sides.alignment(country);
  sides.alignment(owner);
  // The controller decides the side, so a tile occupied by the country's side can be entered
  // although its owner is on the other one.
  if (sides.alignment(controller) != country_side) return false;
  const bool own = controller == country_id;
  // Owner and country both have to be fully activated, unless the country controls the tile
  // itself.
  if (!(sides.activation(owner) == ALIGN::full_activation && sides.activation(country) == ALIGN::full_activation) &&
      !own)
    return false;
  const bool occupied = sides.alignment(owner) != sides.alignment(controller);
  // Control by the country itself again suffices. Otherwise the country must be cooperative
  // together with the owner or, on an occupied tile, with the controller in the owner's place.
  if (!(sides.cooperative(owner) && sides.cooperative(country)) &&
      !(occupied && sides.cooperative(controller) && sides.cooperative(country)) && !own)
    return false;
  if (queued) return false;
  // Edges can block just the steps from land or coast into land; steps out of water and steps into
  // coast or water ignore them.
  return from->type_id() == TYPE::water_type_id || to->type_id() != TYPE::land_type_id ||
         !land_passage_blocked(from->edge_id(), direction);
}

bool RESOURCE_CALCULATIONS::queueable_resource_strength_tile(std::int32_t country_id, const ref<MAP_POSITION>& from,
                                                             const ref<MAP_POSITION>& to,
                                                             const ref<MAP<std::int32_t>>& visited) try {
  const MAP_POSITION& p = must(from);
  const MAP_POSITION& n = must(to);
  // A negative direction means the two positions are not adjacent, which is an error of the caller
  // and not a refused step.
  const std::int32_t direction = hex::direction_of(p.x(), p.y(), n.x(), n.y());
  if (direction < 0)
    throw FAILURE("Position " + std::to_string(n.x()) + "," + std::to_string(n.y()) + " is no neighbour of " +
                  std::to_string(p.x()) + "," + std::to_string(p.y()));
  return resource_strength_step(COUNTRY_SIDES(*campaign()), country_id, p.x(), p.y(), n.x(), n.y(), direction,
                                must(visited).item_at(n.x(), n.y()) != 0);
} catch (...) {
  rescue("queueable_resource_strength_tile");
}

// Breadth-first fill over the tiles resource_strength_step allows. The start itself is taken in
// without that test, so the caller decides whether it is a fit one. The connection map must
// already exist; the side's pass creates it.
void RESOURCE_CALCULATIONS::calculate_resource_strength(const ref<MAP_POSITION>& start_position,
                                                        std::int32_t country_id,
                                                        const ref<POSITION_LIST>& event_position_list) try {
  const MAP_POSITION& start = must(start_position);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  MAP<std::int32_t>& connected = must(connected_resource_map_);
  if (!hex::on_map(start.x(), start.y(), w, h))
    throw FAILURE("Start position " + std::to_string(start.x()) + "," + std::to_string(start.y()) +
                  " outside the map");
  mark_event_positions(event_position_list);
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (resource_marks_.size() != cells) {
    resource_marks_.assign(cells, 0);
    resource_generation_ = 0;
  }
  // Same wrap rule as for the event marks: 0 is kept for cells that were never queued.
  if (++resource_generation_ == 0) {
    std::fill(resource_marks_.begin(), resource_marks_.end(), 0);
    resource_generation_ = 1;
  }
  const std::uint32_t mark = resource_generation_;
  auto cell = [w](std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  };
  resource_queue_.clear();
  // The start is marked before the first step, otherwise a neighbour could queue it a second time.
  resource_marks_[cell(start.x(), start.y())] = mark;
  resource_queue_.push_back(static_cast<std::int32_t>(cell(start.x(), start.y())));
  const CAMPAIGN& c = *campaign();
  const COUNTRY_SIDES sides(c);
  // The queue grows while it is read, so the loop goes by index and reads the size anew each
  // round; an iterator could be invalidated by push_back. It ends because a position is queued at
  // most once.
  for (std::size_t head = 0; head < resource_queue_.size(); ++head) {
    // Undoes the cell index: with width 10, 37 gives x 7 and y 3.
    const std::int32_t x = resource_queue_[head] % w;
    const std::int32_t y = resource_queue_[head] / w;
    RESOURCE* resource = resource_at(x, y);
    // Conditions for the resource alone; the fill still spreads on from a tile whose resource is
    // skipped.
    if (resource != nullptr && resource->id() != RESOURCE::fortification_id && connected.item_at(x, y) == 0 &&
        !event_position(x, y)) {
      const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
      const COUNTRY& owner = c.country(tile.country_id());
      // The side comes from the controller while the efficiency comes from the owner; the tile
      // counts as occupied when the owner's side differs.
      const std::int32_t side = sides.alignment(tile.control_id());
      const std::int32_t strength = resource->strength();
      const std::int32_t changed =
          connected_resource_strength(strength, resource->id() == RESOURCE::fortress_id, owner.alignment() != side,
                                      owner.max_occupational_efficiency(), friendly_alignment(side));
      if (changed != strength) resource->set_strength(changed);
      // Marked even when the strength did not change, or the later scan would treat a resource
      // already at its cap as cut off.
      connected.put_at(1, x, y);
    }
    TILE_STEP steps[8];
    const std::int32_t count = supply_steps(w, h, x, y, steps);
    for (std::int32_t i = 0; i < count; ++i) {
      const TILE_STEP& s = steps[i];
      // A reference into the mark array, which keeps its size during the fill, so the assignment
      // below marks the neighbour itself.
      std::uint32_t& queued = resource_marks_[cell(s.x, s.y)];
      // A refused neighbour stays unmarked because the answer depends on the tile it is entered
      // from: land refused from water may still be entered from coast.
      if (!resource_strength_step(sides, country_id, x, y, s.x, s.y, s.direction, queued == mark)) continue;
      queued = mark;
      resource_queue_.push_back(static_cast<std::int32_t>(cell(s.x, s.y)));
    }
  }
} catch (...) {
  rescue("calculate_resource_strength");
}

// Handles what the fills left unmarked, so it belongs after all fills of the side. It sets no
// connection marks itself.
void RESOURCE_CALCULATIONS::calculate_non_connected_resource_strength(std::int32_t country_id,
                                                                      const ref<POSITION_LIST>& event_position_list) try {
  const MAP<std::int32_t>& connected = must(connected_resource_map_);
  // Marked again here because a power without a usable capital or centre may leave the pass
  // without any fill to have done it.
  mark_event_positions(event_position_list);
  const CAMPAIGN& c = *campaign();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      RESOURCE* resource = resource_at(x, y);
      if (resource == nullptr || resource->id() == RESOURCE::fortification_id || connected.item_at(x, y) != 0) continue;
      const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
      const COUNTRY& owner = c.country(tile.country_id());
      const bool neutral = tile.control_id() == neutral_id;
      // A minor country's resource held neutral belongs to its parent on its
      // side.
      const bool belongs =
          tile.control_id() == country_id ||
          (neutral && ((owner.alignment() == ALIGN::axis_alignment && owner.axis_parent_id() == country_id) ||
                       (owner.alignment() == ALIGN::allied_alignment && owner.allied_parent_id() == country_id)));
      if (!belongs || event_position(x, y)) continue;
      // On a neutral-held tile this is the neutral's alignment, so the owner can look occupied
      // below; the neutral flag keeps the cap at 5 there.
      const std::int32_t side = alignment_of(tile.control_id());
      const std::int32_t strength = resource->strength();
      // For example, on a friendly unoccupied tile strength 2 becomes 3, 5 stays and 7 is set to
      // 5. With an owner efficiency of 50 the occupied cap is 2 + 1 = 3.
      const std::int32_t changed =
          non_connected_resource_strength(strength, neutral, owner.alignment() != side,
                                          owner.max_occupational_efficiency(), friendly_alignment(side));
      if (changed != strength) resource->set_strength(changed);
    }
} catch (...) {
  rescue("calculate_non_connected_resource_strength");
}

}  // namespace qv7
