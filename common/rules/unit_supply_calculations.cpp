// The supply computation of one side, in three scans of the map, column by
// column (x outer, y inner):
//   1. every unit of the side: headquarters drop their attachments (auto
//      mode) or those they no longer reach, and their attachment range
//      lists; other land units lose their rating; ships of the side that has
//      just moved run down their supply, land units start from 0;
//   2. every resource of the side: cities, capitals, fortresses and ports
//      supply land units, ports supply ships as well;
//   3. every headquarters of the side: raised to supply 5 at least, then
//      supplies, attaches and rates the units it reaches.
// Headquarters fills run after every source fill and in scan order, so an
// earlier headquarters takes a unit before a later one and an earlier fill's
// raise of a headquarters' supply widens that headquarters' own fill.

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

// Takes a snapshot of country facts and flat layer pointers, then resets and refills the supply
// stored on the units themselves. The axis and allied entry points run the same driver, which
// calls the private fills directly, so the snapshot must be taken before the first fill. The fills
// share one set of scratch arrays, so they run strictly one after another. They raise supply and
// do not lower it, which is why the resets come first.
UNIT_SUPPLY_CALCULATIONS::UNIT_SUPPLY_CALCULATIONS() = default;
UNIT_SUPPLY_CALCULATIONS::~UNIT_SUPPLY_CALCULATIONS() = default;

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using SECONDARY = SECONDARY_SEASONAL_EFFECTS_CONSTANTS;
}  // namespace

// Clears each slot before filling it, so an id without a country keeps present false and makes
// supply_country fail instead of answering facts from an earlier computation. The sea country is
// asked of the campaign by id, not looked up in the array.
void UNIT_SUPPLY_CALCULATIONS::read_supply_countries() {
  const ARRAY<ref<COUNTRY>>& countries = must(campaign()->country_array());
  for (std::int32_t id = 0; id <= 45; ++id) {
    SUPPLY_COUNTRY& facts = supply_countries_[id];
    facts = SUPPLY_COUNTRY{};
    const COUNTRY* country = nullptr;
    if (id == sea_id)
      country = &campaign()->country(sea_id);
    else if (id >= countries.lower() && id <= countries.upper())
      country = countries.item(id).get();
    if (country == nullptr) continue;
    facts.alignment = country->alignment();
    facts.fully_active = country->activation() == ALIGN::full_activation;
    facts.cooperative = country->cooperative();
    facts.present = true;
  }
}

// An id inside 0..45 also fails when its slot holds no country.
const UNIT_SUPPLY_CALCULATIONS::SUPPLY_COUNTRY& UNIT_SUPPLY_CALCULATIONS::supply_country(
    std::int32_t country_id) const {
  if (country_id < 0 || country_id > 45 || !supply_countries_[country_id].present)
    throw FAILURE("Country id " + std::to_string(country_id) + " outside 0..45");
  return supply_countries_[country_id];
}

namespace {

// The answer points into the layer's own storage and holds only while that storage is neither
// replaced nor resized. The size check lets one index, y * w + x, serve all four layers.
template <class T>
const ref<T>* layer_cells(const ref<MAP<ref<T>>>& layer, std::int32_t w, std::int32_t h) {
  const MAP<ref<T>>& map = must(layer);
  if (map.width() != w || map.height() != h) throw FAILURE("Map layer of another size than the map");
  return map.cells().data();
}

}  // namespace

void UNIT_SUPPLY_CALCULATIONS::read_supply_layers() {
  const CAMPAIGN& c = *campaign();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  supply_layers_.tiles = layer_cells(c.tile_map(), w, h);
  supply_layers_.terrains = layer_cells(c.terrain_map(), w, h);
  supply_layers_.resources = layer_cells(c.resource_map(), w, h);
  supply_layers_.units = layer_cells(c.unit_map(), w, h);
}

void UNIT_SUPPLY_CALCULATIONS::prepare_supply_scratch() {
  const std::int32_t cells = map_width() * map_height();
  // New arrays are zeroed and both stamps restart at 0; each stamp is advanced before its marks
  // are used, so a zeroed cell does not count as marked.
  if (cells != supply_cells_) {
    supply_cells_ = cells;
    supply_queued_.assign(static_cast<std::size_t>(cells), 0u);
    supply_cost_.assign(static_cast<std::size_t>(cells), 0);
    supply_kept_.assign(static_cast<std::size_t>(cells), 0u);
    supply_queue_.reserve(static_cast<std::size_t>(cells));
    supply_stamp_ = 0;
    supply_kept_stamp_ = 0;
  }
  // A new stamp retires the queued marks of the previous fill without clearing the array. Costs
  // stay behind too, but count only where the cell carries the current stamp.
  advance_pass_stamp(supply_stamp_, {&supply_queued_});
}

// Not repeatable without effect: while the other side is on turn, each call takes another point or
// more from the ships before the ports refill them.
void UNIT_SUPPLY_CALCULATIONS::calculate_unit_supply(bool side) try {
  read_supply_countries();
  read_supply_layers();
  const CAMPAIGN& c = *campaign();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::int32_t alignment = side ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  // True while the turn belongs to the other side.
  const bool side_resting = c.axis_turn() != side;
  const bool weather = must(options()).weather();

  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      UNIT* unit = supply_layers_.units[y * w + x].get();
      if (unit == nullptr || supply_country(unit->control_id()).alignment != alignment) continue;
      if (auto* hq = dynamic_cast<HQ*>(unit)) {
        POSITION_LIST& attached = must(hq->attached_unit_list());
        if (hq->mode() == HQ::hq_auto_mode) {
          // Emptied so that headquarters_fill, which compares the list's count with the country's
          // slots, can hand out every slot again.
          attached.wipe_out();
        } else {
          // Keep the attachments that the headquarters still reaches.
          try {
            // The reach of this fill is the headquarters' supply from before this computation, so
            // it must run ahead of the reset to 0 further down.
            attachment_fill(supply_country(hq->country_id()).alignment == ALIGN::axis_alignment
                                ? ALIGN::axis_alignment
                                : ALIGN::allied_alignment,
                            x, y, true);
          } catch (...) {
            rescue("calculate_potential_hq_attachment_list_from_position");
          }
          // The found cells become stamps, so each attachment is checked by one lookup. A cell
          // found twice is simply marked twice.
          advance_pass_stamp(supply_kept_stamp_, {&supply_kept_});
          for (std::int32_t cell : supply_found_) supply_kept_[static_cast<std::size_t>(cell)] = supply_kept_stamp_;
          attached.start();
          while (!attached.after()) {
            const ref<MAP_POSITION>& entry = attached.item();
            // The map test must come before the lookup, since the position is used as an index.
            // Null and off-map entries are dropped.
            const bool kept = entry && hex::on_map(entry->x(), entry->y(), w, h) &&
                              supply_kept_[static_cast<std::size_t>(entry->y() * w + entry->x())] ==
                                  supply_kept_stamp_;
            if (kept)
              attached.forth();
            else
              attached.remove();
          }
        }
        // Cleared in every mode, because headquarters_fill appends to this list without looking
        // for entries already in it.
        must(hq->attachment_range_list()).wipe_out();
      } else if (LAND_UNIT* land = unit->as_land_unit()) {
        land->set_hq_rating(0);
      }

      const std::int32_t supply = unit->supply();
      // Submarines match none of the three branches and keep their supply. Amphibious transports
      // come here only with weather off and supply left; otherwise the next branch takes them.
      if (unit->type_id() == TYPE::water_type_id && supply >= 1 && unit->id() != U::sub_id &&
          !(unit->id() == U::amphibious_transport_id && weather)) {
        if (side_resting) unit->set_supply(supply - 1);
      } else if (unit->id() == U::amphibious_transport_id) {
        if (side_resting) {
          // Zone 0 means no weather applies and skips the zone list. In storms a transport loses
          // 2, stopping at 0: supply 3 becomes 1, supply 1 becomes 0. Elsewhere it loses 1.
          const std::int32_t zone = weather ? must(c.weather_map()).item_at(x, y) : 0;
          if (zone != 0 && must(must(c.weather_zone_list()).i_th(zone)).secondary() == SECONDARY::storms)
            unit->set_supply(std::max(supply - 2, 0));
          else if (supply >= 1)
            unit->set_supply(supply - 1);
        }
      } else if (unit->type_id() == TYPE::land_type_id) {
        // Without this a unit cut off from its sources would keep its old supply, as the fills
        // write only higher values.
        unit->set_supply(0);
      }
    }
  }

  // Needs the first scan complete: a fill may reach units in later columns, whose reset would
  // otherwise wipe out what they had just received.
  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      const RESOURCE* resource = supply_layers_.resources[y * w + x].get();
      if (resource == nullptr) continue;
      // The tile's controller decides the side, so a captured city supplies its occupier.
      if (supply_country(must(supply_layers_.tiles[y * w + x]).control_id()).alignment != alignment) continue;
      const std::int32_t kind = resource->id();
      if (kind == RESOURCE::city_id || kind == RESOURCE::capital_id || kind == RESOURCE::fortress_id ||
          kind == RESOURCE::port_id) {
        try {
          land_source_fill(alignment, x, y);
        } catch (...) {
          rescue("calculate_land_unit_supply");
        }
      }
      // A port has already run its land fill above; the sea fill starts afresh with its own stamp
      // and costs.
      if (kind == RESOURCE::port_id) {
        try {
          naval_port_fill(alignment, x, y);
        } catch (...) {
          rescue("calculate_naval_unit_supply");
        }
      }
    }
  }

  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      auto* hq = dynamic_cast<HQ*>(supply_layers_.units[y * w + x].get());
      if (hq == nullptr || supply_country(hq->control_id()).alignment != alignment) continue;
      // Tested just before this headquarters' own fill, so a raise from an earlier one counts. One
      // with supply 8 can lift a later one at path cost 2 to 6, which then fills with 6 instead of
      // 5. A raise that comes after a headquarters' fill does not run that fill again.
      if (hq->supply() < 5) hq->set_supply(5);
      try {
        headquarters_fill(alignment, x, y);
      } catch (...) {
        rescue("calculate_land_unit_supply_and_rating_from_hq");
      }
    }
  }
} catch (...) {
  rescue("calculate_unit_supply");
}

void UNIT_SUPPLY_CALCULATIONS::calculate_axis_supply() try {
  calculate_unit_supply(true);
} catch (...) {
  rescue("calculate_axis_supply");
}

// Leaves the supply of Axis-controlled units untouched, since the resets and the fills both test
// the controller's alignment.
void UNIT_SUPPLY_CALCULATIONS::calculate_allied_supply() try {
  calculate_unit_supply(false);
} catch (...) {
  rescue("calculate_allied_supply");
}

}  // namespace qv7
