// Units, terrain and resources brought into line with the campaign's
// tables after the author edited them.

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using TERRAIN_ID = TERRAIN_ID_CONSTANTS;

// Only the id is tested here, so a caller that needs the carried unit still has to cast to
// TRANSPORT and check that it holds one.
bool is_transport(const UNIT& unit) { return unit.id() == U::transport_id || unit.id() == U::amphibious_transport_id; }

// The units on the map row by row, then each country's production queue;
// on_map tells the two apart.
template <class Fn>
void for_each_unit(const CAMPAIGN& campaign, std::int32_t width, std::int32_t height, Fn&& fn) {
  // Loaded units are not visited by themselves: fn gets the transport and must look inside it. A
  // country without a production list, or an order without a unit, is passed over, while a missing
  // unit map or country entry fails through must.
  const MAP<ref<UNIT>>& units = must(campaign.unit_map());
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      if (const ref<UNIT>& unit = units.item_at(x, y)) fn(*unit, true);
    }
  }
  for (std::int32_t c = 1; c <= 45; ++c) {
    const auto& queue = must(must(campaign.country_array()).item(c)).production_list();
    if (!queue) continue;
    for (const ref<PRODUCTION_STRUCT>& order : queue->items()) {
      if (order && order->unit()) fn(*order->unit(), false);
    }
  }
}

// Any unit that is not a LAND_UNIT rates 0, so callers can multiply by the rating or store it
// without testing the kind first.
std::int32_t hq_rating_of(const UNIT& unit) {
  const auto* land = dynamic_cast<const LAND_UNIT*>(&unit);
  return land ? land->hq_rating() : 0;
}

// The two summary values of a combat record.
void set_summary(COMBAT_TARGET_STRUCT& record, const UNIT& unit) {
  // Air fleets and bombers carry the land type id as well, so they have to be picked out before
  // the general land case; in the other order they would get the sa/ta and sd/td averages. With aa
  // 3 and ba 4 the value to be rounded is 3.5.
  if (unit.type_id() == TYPE::land_type_id && (unit.id() == U::air_fleet_id || unit.id() == U::bombers_id)) {
    record.set_o(round_half_away((record.aa() + record.ba()) * 0.5));
    record.set_d(round_half_away((record.ad() + record.bd()) * 0.5));
  } else if (unit.type_id() == TYPE::land_type_id) {
    record.set_o(round_half_away((record.sa() + record.ta()) * 0.5));
    record.set_d(round_half_away((record.sd() + record.td()) * 0.5));
  } else {
    // All remaining types average three values instead of two: na 4, ca 5 and ua 3 sum to 12 and
    // give 4.
    record.set_o(round_half_away((record.na() + record.ca() + record.ua()) * 0.3333333333333333));
    record.set_d(round_half_away((record.nd() + record.cd() + record.ud()) * 0.3333333333333333));
  }
}

}  // namespace

// Each unit's cost is set afresh from its country's table, so running this again does not pile up
// the headquarters surcharge. Transports are left out and keep the cost they have.
void MAIN_WINDOW::verify_integrity_of_unit_cost_values() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for_each_unit(campaign, map_width(), map_height(), [&](UNIT& unit, bool) {
      if (is_transport(unit)) return;
      const UNIT_BUILD_STRUCT& build = must(campaign.country(unit.country_id()).unit_build_info());
      // The table holds its costs encoded and is indexed by unit id; the unit itself takes the
      // plain number.
      std::int32_t cost = E::decode_integer(must(build.cost_array()).item(unit.id()));
      unit.set_cost(cost);
      if (unit.id() == U::hq_id) {
        // A headquarters costs 5 percent more for each rating point: a table cost of 100 with
        // rating 3 adds 15. The product is formed in 64 bits so that a large cost times the rating
        // cannot overflow before it becomes a double.
        cost = add_rounded(cost, static_cast<double>(std::int64_t{cost} * hq_rating_of(unit)) * 0.05);
        unit.set_cost(cost);
      }
    });
  } catch (...) {
    rescue("verify_integrity_of_unit_cost_values");
  }
}

// Works in two passes: first the build limits of every country are raised to the units it already
// has, then the names in use are entered in the name lists. A failure part way leaves the changes
// made so far in place.
void MAIN_WINDOW::verify_integrity_of_unit_build_info() {
  try {
    GAME& rules = must(game());
    const CAMPAIGN& campaign = must(rules.campaign());
    for (std::int32_t c = 1; c <= 45; ++c) {
      // The reference goes straight into the campaign's array, so each put below changes the
      // campaign itself.
      ARRAY<std::int32_t>& limits =
          must(must(must(must(campaign.country_array()).item(c)).unit_build_info()).limit_array());
      for (std::int32_t type = 0; type <= 13; ++type) {
        const std::int32_t n = rules.number_of_unit_type(c, type);
        // Limits are only ever raised: a limit of 4 with 6 units present becomes 6, while a limit
        // of 8 stays 8. The stored value is encoded, so it is decoded for the comparison and the
        // new one encoded again.
        if (E::decode_integer(limits.item(type)) < n) limits.put(E::encode_integer(n), type);
      }
    }
    for_each_unit(campaign, map_width(), map_height(), [&](UNIT& unit, bool on_map) {
      // On the map a transport stands for the unit it carries.
      const auto* transport = on_map && is_transport(unit) ? dynamic_cast<const TRANSPORT*>(&unit) : nullptr;
      // An empty transport falls back to itself. The country below is still read from the
      // transport, not from the unit it carries.
      const UNIT& named = transport && transport->unit() ? *transport->unit() : unit;
      const std::int32_t country_id = unit.country_id();
      const std::string name = named.name();
      UNIT_BUILD_STRUCT& build = must(must(must(campaign.country_array()).item(country_id)).unit_build_info());
      // Only headquarters and corps to submarines have name lists:
      // partisans and transports keep their names without one.
      auto& names = must(build.name_array());
      // The range test also guards the names.item call below, which is indexed by unit id.
      // Headquarters are let through separately because their names go to a list of their own.
      const bool listed = named.id() == U::hq_id || (named.id() >= names.lower() && named.id() <= names.upper());
      // The lookup takes the plain name, though the lists store it encoded. Names already listed
      // are skipped, so a repeated run adds no second entry.
      if (name.empty() || !listed || rules.build_list_has_unit_name(country_id, named.id(), name)) return;
      if (named.type_id() == TYPE::land_type_id && named.id() == U::hq_id) {
        // A headquarters entry keeps the rating beside the name, both encoded, whereas the other
        // lists hold just the encoded name.
        auto hq = std::make_shared<HQ_STRUCT>();
        hq->make(E::encode_string(name), E::encode_integer(hq_rating_of(named)));
        must(build.hq_list()).extend(hq);
      } else {
        must(names.item(named.id())).extend(E::encode_string(name));
      }
    });
  } catch (...) {
    rescue("verify_integrity_of_unit_build_info");
  }
}

// Replaces each unit's combat record with a copy of its country's table entry and then works out
// the two summary values on that copy.
void MAIN_WINDOW::verify_integrity_of_unit_combat_target_info() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for_each_unit(campaign, map_width(), map_height(), [&](UNIT& unit, bool on_map) {
      const auto& table = must(campaign.country(unit.country_id()).combat_target_info());
      // The copy matters: set_summary writes to the record, and with a shared one it would change
      // the table and every other unit that uses the entry.
      auto record = std::make_shared<COMBAT_TARGET_STRUCT>(must(table.item(unit.id())));
      set_summary(*record, unit);
      unit.set_combat_target_info(record);
      if (on_map && is_transport(unit)) {
        if (const auto* transport = dynamic_cast<const TRANSPORT*>(&unit); transport && transport->unit()) {
          // The carried unit's record is not reloaded from the table; only its summary values are
          // worked out again, from the figures it already has and always by the land formula.
          COMBAT_TARGET_STRUCT& carried = must(transport->unit()->combat_target_info());
          carried.set_o(round_half_away((carried.sa() + carried.ta()) * 0.5));
          carried.set_d(round_half_away((carried.sd() + carried.td()) * 0.5));
        }
      }
    });
  } catch (...) {
    rescue("verify_integrity_of_unit_combat_target_info");
  }
}

void MAIN_WINDOW::verify_integrity_of_movement_cost_values() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TERRAIN>>& terrain = must(campaign.terrain_map());
    const GAME_LIST<std::int32_t>& costs = must(campaign.movement_cost_list());
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        // The feature id doubles as the position in the cost list. Squares without a feature, and
        // features with ids outside forest to depression, keep what they have.
        TERRAIN* feature = terrain.item_at(x, y).get();
        if (feature && feature->id() >= TERRAIN_ID::forest_id && feature->id() <= TERRAIN_ID::depression_id)
          feature->set_movement_cost(costs.i_th(feature->id()));
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_movement_cost_values");
  }
}

void MAIN_WINDOW::verify_integrity_of_resource_research_values() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        RESOURCE* resource = resources.item_at(x, y).get();
        const TILE* tile = tiles.item_at(x, y).get();
        // A tile controlled by no country sets no cap.
        if (!resource || !tile || tile->control_id() < 1 || tile->control_id() > 45) continue;
        // The cap comes from the country that controls the tile, not the one that owns it. Levels
        // are only lowered: with a cap of 5, a level of 8 becomes 5 and a level of 3 stays.
        const RESEARCH& research = must(campaign.country(tile->control_id()).research());
        const std::int32_t cap = must(research.level_array()).item(11);
        if (resource->level() > cap) resource->set_level(cap);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_resource_research_values");
  }
}

}  // namespace qv7::editor
