// The supply fills: breadth first over a first-in, first-out queue from a
// source resource, a headquarters or a port, the candidates of a position in
// the order North, East, South, West, North East, South East, South West,
// North West (supply_steps). A position is queued again only along a
// strictly cheaper path, so it may leave the queue several times with
// falling costs; the unit on it is looked at every time, with the cost of
// that moment. The positions hold no tile in the last row of an odd column,
// and the fills never step there.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

struct FILL_SCRATCH {
  std::vector<std::uint32_t>& queued;
  std::vector<std::int32_t>& cost;
  std::vector<std::int32_t>& queue;
  std::uint32_t stamp;
};

// take(cell, cost) looks at the position leaving the queue and answers the
// reach that bounds the steps out of it; step_cost(cell, &c) answers whether
// the candidate can be costed at all; admits(from, to, direction, c,
// cost_from, to_queued, cost_to) is the fill's step test.
template <class TAKE, class STEP_COST, class ADMITS>
void supply_fill(std::int32_t w, std::int32_t h, std::int32_t start, FILL_SCRATCH s, TAKE take, STEP_COST step_cost,
                 ADMITS admits) {
  s.queue.clear();
  s.queue.push_back(start);
  s.queued[static_cast<std::size_t>(start)] = s.stamp;
  s.cost[static_cast<std::size_t>(start)] = 0;
  for (std::size_t head = 0; head < s.queue.size(); ++head) {
    const std::int32_t p = s.queue[head];
    const std::int32_t cost_p = s.cost[static_cast<std::size_t>(p)];
    const std::int32_t reach = take(p, cost_p);
    UNIT_SUPPLY_CALCULATIONS::TILE_STEP steps[8];
    const std::int32_t n = UNIT_SUPPLY_CALCULATIONS::supply_steps(w, h, p % w, p / w, steps);
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t to = steps[i].y * w + steps[i].x;
      const auto t = static_cast<std::size_t>(to);
      std::int32_t c = 0;
      if (!step_cost(to, &c)) continue;
      if (!admits(p, to, steps[i].direction, c, reach, cost_p, s.queued[t] == s.stamp, s.cost[t])) continue;
      s.queued[t] = s.stamp;
      s.queue.push_back(to);
      s.cost[t] = cost_p + c;
    }
  }
}

std::int32_t start_cell(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (!hex::on_map(x, y, w, h)) throw FAILURE("Position " + std::to_string(x) + "," + std::to_string(y) + " outside the map");
  return y * w + x;
}

}  // namespace

UNIT_SUPPLY_CALCULATIONS::SUPPLY_SOURCE UNIT_SUPPLY_CALCULATIONS::supply_source(std::int32_t x, std::int32_t y,
                                                                               const char* missing) const {
  SUPPLY_SOURCE source;
  source.cell = start_cell(x, y, map_width(), map_height());
  const RESOURCE* resource = supply_layers_.resources[source.cell].get();
  if (resource == nullptr) throw FAILURE(missing);
  const TILE& tile = must(supply_layers_.tiles[source.cell]);
  source.strength = resource->strength();
  source.control_id = tile.control_id();
  source.owner = &supply_country(tile.country_id());
  const SUPPLY_COUNTRY& controller = supply_country(tile.control_id());
  source.shares = source.owner->cooperative || (source.owner->alignment != controller.alignment && controller.cooperative);
  return source;
}

bool UNIT_SUPPLY_CALCULATIONS::lists_position(const POSITION_LIST& list, std::int32_t x, std::int32_t y) {
  for (const ref<MAP_POSITION>& entry : list.items())
    if (entry && entry->x() == x && entry->y() == y) return true;
  return false;
}

// The city, capital, fortress or port at (x, y) offers its strength less the
// path cost; a headquarters it reaches gets 8 from a source of strength 5
// or less and 10 from a stronger one.
void UNIT_SUPPLY_CALCULATIONS::land_source_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y) {
  const SUPPLY_SOURCE source = supply_source(x, y, "No resource at the supply source");
  const std::int32_t strength = source.strength;
  const std::int32_t control_id = source.control_id;
  const bool shares = source.shares;
  const SUPPLY_COUNTRY& owner = *source.owner;
  const SUPPLY_LAYERS& layers = supply_layers_;
  prepare_supply_scratch();
  supply_fill(
      map_width(), map_height(), source.cell, FILL_SCRATCH{supply_queued_, supply_cost_, supply_queue_, supply_stamp_},
      [&](std::int32_t cell, std::int32_t cost) {
        UNIT* unit = layers.units[cell].get();
        if (land_unit_of(unit) == nullptr) return strength;
        if (supply_country(unit->control_id()).alignment != side_alignment) return strength;
        if (strength - cost <= unit->supply()) return strength;
        if (!(shares && supply_country(unit->country_id()).cooperative) && unit->control_id() != control_id)
          return strength;
        if (unit->id() == U::hq_id)
          unit->set_supply(strength <= 5 ? 8 : 10);
        else
          unit->set_supply(strength - cost);
        return strength;
      },
      [&](std::int32_t cell, std::int32_t* c) { return land_step_cost(cell, c); },
      [&](std::int32_t from, std::int32_t to, std::int32_t direction, std::int32_t c, std::int32_t reach,
          std::int32_t cost_from, bool to_queued, std::int32_t cost_to) {
        return land_supply_step_admits(side_alignment, owner.fully_active, control_id, reach, c, from, to, direction,
                                       cost_from, to_queued, cost_to);
      });
}

// The headquarters at (x, y) offers its supply less the path cost to the
// units it shares with; units of its own country within the country's
// attachment range get its rating while it has free slots and no other
// headquarters holds them, and are attached unless it is in manual mode;
// those it has not attached go to its attachment range list.
void UNIT_SUPPLY_CALCULATIONS::headquarters_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t start = start_cell(x, y, w, h);
  HQ* hq = dynamic_cast<HQ*>(supply_layers_.units[start].get());
  if (hq == nullptr) throw FAILURE("No headquarters at the position");
  const SUPPLY_COUNTRY& own = supply_country(hq->country_id());
  const COUNTRY& country = campaign()->country(hq->country_id());
  const std::int32_t slots = country.max_hq_attachments();
  const std::int32_t range = country.max_hq_attachment_range();
  POSITION_LIST& attached = must(hq->attached_unit_list());
  POSITION_LIST& in_range = must(hq->attachment_range_list());
  const SUPPLY_LAYERS& layers = supply_layers_;
  prepare_supply_scratch();
  supply_fill(
      w, h, start, FILL_SCRATCH{supply_queued_, supply_cost_, supply_queue_, supply_stamp_},
      [&](std::int32_t cell, std::int32_t cost) {
        UNIT* unit = layers.units[cell].get();
        LAND_UNIT* land = land_unit_of(unit);
        if (land == nullptr || supply_country(unit->control_id()).alignment != side_alignment) return hq->supply();
        if (!(own.cooperative && supply_country(unit->country_id()).cooperative) &&
            hq->control_id() != unit->control_id())
          return hq->supply();
        if (unit->supply() < hq->supply() - cost) unit->set_supply(hq->supply() - cost);
        if (unit->country_id() != hq->country_id() || unit->id() == U::hq_id) return hq->supply();
        const std::int32_t ux = cell % w;
        const std::int32_t uy = cell / w;
        if (attached.count() < slots && cost <= range && parent_hq_cell(ux, uy, unit->country_id()) < 0) {
          land->set_hq_rating(hq->hq_rating());
          if (hq->mode() != HQ::hq_manual_mode) attached.extend(new_map_position(ux, uy));
        }
        if (cost <= range && !lists_position(attached, ux, uy)) in_range.extend(new_map_position(ux, uy));
        return hq->supply();
      },
      [&](std::int32_t cell, std::int32_t* c) { return land_step_cost(cell, c); },
      [&](std::int32_t from, std::int32_t to, std::int32_t direction, std::int32_t c, std::int32_t reach,
          std::int32_t cost_from, bool to_queued, std::int32_t cost_to) {
        return land_supply_step_admits(side_alignment, own.fully_active, hq->control_id(), reach, c, from, to,
                                       direction, cost_from, to_queued, cost_to);
      });
}

// The land units of the headquarters' own country (headquarters left out)
// that its fill reaches within the country's attachment range: all of them
// in supply_found_ (potential), or the unattached ones appended to its
// attachment range list.
void UNIT_SUPPLY_CALCULATIONS::attachment_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y,
                                               bool potential) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t start = start_cell(x, y, w, h);
  HQ* hq = dynamic_cast<HQ*>(supply_layers_.units[start].get());
  if (hq == nullptr) throw FAILURE("No headquarters at the position");
  const SUPPLY_COUNTRY& own = supply_country(hq->country_id());
  const std::int32_t range = campaign()->country(hq->country_id()).max_hq_attachment_range();
  POSITION_LIST& attached = must(hq->attached_unit_list());
  POSITION_LIST& in_range = must(hq->attachment_range_list());
  const SUPPLY_LAYERS& layers = supply_layers_;
  supply_found_.clear();
  prepare_supply_scratch();
  supply_fill(
      w, h, start, FILL_SCRATCH{supply_queued_, supply_cost_, supply_queue_, supply_stamp_},
      [&](std::int32_t cell, std::int32_t cost) {
        const UNIT* unit = layers.units[cell].get();
        if (land_unit_of(unit) == nullptr || cost > range) return hq->supply();
        if (supply_country(unit->control_id()).alignment != side_alignment) return hq->supply();
        if (unit->country_id() != hq->country_id() || unit->id() == U::hq_id) return hq->supply();
        if (potential)
          supply_found_.push_back(cell);
        else if (!lists_position(attached, cell % w, cell / w))
          in_range.extend(new_map_position(cell % w, cell / w));
        return hq->supply();
      },
      [&](std::int32_t cell, std::int32_t* c) { return land_step_cost(cell, c); },
      [&](std::int32_t from, std::int32_t to, std::int32_t direction, std::int32_t c, std::int32_t reach,
          std::int32_t cost_from, bool to_queued, std::int32_t cost_to) {
        return land_supply_step_admits(side_alignment, own.fully_active, hq->control_id(), reach, c, from, to,
                                       direction, cost_from, to_queued, cost_to);
      });
}

// The port at (x, y) offers 10 less the sea path cost to the ships of the
// side it may supply, amphibious transports left out, within its strength.
void UNIT_SUPPLY_CALCULATIONS::naval_port_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y) {
  const SUPPLY_SOURCE source = supply_source(x, y, "No resource at the port position");
  const std::int32_t strength = source.strength;
  const std::int32_t control_id = source.control_id;
  const bool shares = source.shares;
  const SUPPLY_COUNTRY& owner = *source.owner;
  const SUPPLY_LAYERS& layers = supply_layers_;
  prepare_supply_scratch();
  supply_fill(
      map_width(), map_height(), source.cell, FILL_SCRATCH{supply_queued_, supply_cost_, supply_queue_, supply_stamp_},
      [&](std::int32_t cell, std::int32_t cost) {
        UNIT* unit = layers.units[cell].get();
        if (unit == nullptr || unit->type_id() != TYPE::water_type_id || cost > strength) return strength;
        if (supply_country(unit->control_id()).alignment != side_alignment) return strength;
        const SUPPLY_COUNTRY& nation = supply_country(unit->country_id());
        const bool own_port = unit->control_id() == control_id;
        const bool access = own_port || (owner.fully_active && nation.fully_active);
        const bool cooperation = own_port || (shares && nation.cooperative);
        if (access && cooperation && unit->id() != U::amphibious_transport_id && unit->supply() < 10 - cost)
          unit->set_supply(10 - cost);
        return strength;
      },
      [&](std::int32_t cell, std::int32_t* c) {
        const TILE* t = layers.tiles[cell].get();
        if (t == nullptr) return false;
        *c = t->movement_cost();
        return true;
      },
      [&](std::int32_t from, std::int32_t to, std::int32_t direction, std::int32_t c, std::int32_t reach,
          std::int32_t cost_from, bool to_queued, std::int32_t cost_to) {
        return naval_supply_step_admits(side_alignment, reach, c, from, to, direction, cost_from, to_queued,
                                        cost_to);
      });
}

void UNIT_SUPPLY_CALCULATIONS::calculate_land_unit_supply(bool side, const ref<MAP_POSITION>& source_position) try {
  const MAP_POSITION& p = must(source_position);
  read_supply_countries();
  read_supply_layers();
  land_source_fill(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, p.x(), p.y());
} catch (...) {
  rescue("calculate_land_unit_supply");
}

void UNIT_SUPPLY_CALCULATIONS::calculate_land_unit_supply_and_rating_from_hq(bool side,
                                                                          const ref<MAP_POSITION>& hq_position) try {
  const MAP_POSITION& p = must(hq_position);
  read_supply_countries();
  read_supply_layers();
  headquarters_fill(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, p.x(), p.y());
} catch (...) {
  rescue("calculate_land_unit_supply_and_rating_from_hq");
}

void UNIT_SUPPLY_CALCULATIONS::calculate_hq_attachment_range_list_from_position(bool side,
                                                                             const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& p = must(position);
  read_supply_countries();
  read_supply_layers();
  attachment_fill(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, p.x(), p.y(), false);
} catch (...) {
  rescue("calculate_hq_attachment_range_list_from_position");
}

ref<POSITION_LIST> UNIT_SUPPLY_CALCULATIONS::calculate_potential_hq_attachment_list_from_position(
    bool side, const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& p = must(position);
  read_supply_countries();
  read_supply_layers();
  attachment_fill(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, p.x(), p.y(), true);
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  const std::int32_t w = map_width();
  for (std::int32_t cell : supply_found_) result->extend(new_map_position(cell % w, cell / w));
  return result;
} catch (...) {
  rescue("calculate_potential_hq_attachment_list_from_position");
}

// Headquarters column by column (x outer, y inner), each list cleared before
// its fill.
void UNIT_SUPPLY_CALCULATIONS::attachment_range_lists(std::int32_t side_alignment) {
  read_supply_countries();
  read_supply_layers();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      HQ* hq = dynamic_cast<HQ*>(supply_layers_.units[y * w + x].get());
      if (hq == nullptr || supply_country(hq->control_id()).alignment != side_alignment) continue;
      must(hq->attachment_range_list()).wipe_out();
      try {
        attachment_fill(side_alignment, x, y, false);
      } catch (...) {
        rescue("calculate_hq_attachment_range_list_from_position");
      }
    }
  }
}

void UNIT_SUPPLY_CALCULATIONS::calculate_axis_hq_attachment_range_lists() try {
  attachment_range_lists(1);
} catch (...) {
  rescue("calculate_axis_hq_attachment_range_lists");
}

void UNIT_SUPPLY_CALCULATIONS::calculate_allied_hq_attachment_range_lists() try {
  attachment_range_lists(2);
} catch (...) {
  rescue("calculate_allied_hq_attachment_range_lists");
}

void UNIT_SUPPLY_CALCULATIONS::calculate_naval_unit_supply(bool side, const ref<MAP_POSITION>& port_position) try {
  const MAP_POSITION& p = must(port_position);
  read_supply_countries();
  read_supply_layers();
  naval_port_fill(side ? ALIGN::axis_alignment : ALIGN::allied_alignment, p.x(), p.y());
} catch (...) {
  rescue("calculate_naval_unit_supply");
}

}  // namespace qv7
