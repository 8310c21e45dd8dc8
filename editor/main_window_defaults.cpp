// A new campaign's default tables, the weather zone of the selection, and
// the campaign-wide helpers of Save, Import and the unit check.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"

namespace qv7::editor {

namespace {

using BUILD_LIST = GAME_LIST<ref<UNIT_BUILD_STRUCT>>;
using COMBAT_LIST = GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>;
using IDS = COUNTRY_ID_CONSTANTS;

// Item i of a per-country default table; the table must hold all 45.
template <class LIST>
const auto& default_item(const ref<ANY>& table, std::int32_t i) {
  const LIST& list = must(std::dynamic_pointer_cast<LIST>(table));
  // The size is checked before the item is read, so a short table already fails at country 1, when
  // no country has been changed yet. Items past 45 are ignored.
  if (list.count() < 45) throw FAILURE("default table with fewer than 45 countries");
  return list.i_th(i);
}

// A list of its own holding the same integers.
ref<GAME_LIST<std::int32_t>> copy_of_integers(const ref<ANY>& source) {
  // The cast gives null for a null source as well as for a list of another type, and the callers
  // below then put null into the campaign.
  const auto list = std::dynamic_pointer_cast<GAME_LIST<std::int32_t>>(source);
  if (!list) return nullptr;
  auto copy = std::make_shared<GAME_LIST<std::int32_t>>();
  // The values are copied in order into a new list, so an edit of the campaign's list does not
  // reach the default table.
  for (const std::int32_t value : list->items()) copy->extend(value);
  return copy;
}

}  // namespace

// Sets limits, names and the HQ list only; the costs and delays of the same table are left to the
// next two methods, so a full reset takes all three calls. Each country must already have its unit
// build info, which is filled and not replaced.
void MAIN_WINDOW::set_default_unit_build_info() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for (std::int32_t i = 1; i <= 45; ++i) {
      const UNIT_BUILD_STRUCT& defaults = must(default_item<BUILD_LIST>(unit_build_list(), i));
      UNIT_BUILD_STRUCT& info = must(country_of(campaign, i).unit_build_info());
      // Every country gets deep copies; with shared arrays an edit of one country's limits would
      // change the defaults too.
      info.set_limit_array(deep_twin(defaults.limit_array()));
      info.set_name_array(deep_twin(defaults.name_array()));
      info.set_hq_list(deep_twin(defaults.hq_list()));
    }
  } catch (...) {
    rescue("set_default_unit_build_info");
  }
}

void MAIN_WINDOW::set_default_unit_cost_info() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for (std::int32_t i = 1; i <= 45; ++i) {
      const UNIT_BUILD_STRUCT& defaults = must(default_item<BUILD_LIST>(unit_build_list(), i));
      must(country_of(campaign, i).unit_build_info()).set_cost_array(deep_twin(defaults.cost_array()));
    }
  } catch (...) {
    rescue("set_default_unit_cost_info");
  }
}

void MAIN_WINDOW::set_default_unit_delay_info() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for (std::int32_t i = 1; i <= 45; ++i) {
      const UNIT_BUILD_STRUCT& defaults = must(default_item<BUILD_LIST>(unit_build_list(), i));
      must(country_of(campaign, i).unit_build_info()).set_delay_array(deep_twin(defaults.delay_array()));
    }
  } catch (...) {
    rescue("set_default_unit_delay_info");
  }
}

void MAIN_WINDOW::set_default_combat_target_info() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for (std::int32_t i = 1; i <= 45; ++i) {
      country_of(campaign, i).set_combat_target_info(deep_twin(default_item<COMBAT_LIST>(combat_target_list(), i)));
    }
  } catch (...) {
    rescue("set_default_combat_target_info");
  }
}

void MAIN_WINDOW::set_default_terrain_defence_info() {
  try {
    // One table serves the whole campaign. The copy is cast back to the list type, and a table of
    // another type would set null.
    must(must(game()).campaign())
        .set_terrain_defence_list(
            std::dynamic_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(deep_twin(terrain_defence_list())));
  } catch (...) {
    rescue("set_default_terrain_defence_info");
  }
}

void MAIN_WINDOW::set_default_resource_mpp_info() {
  try {
    must(must(game()).campaign()).set_resource_mpp_list(copy_of_integers(resource_mpp_list()));
  } catch (...) {
    rescue("set_default_resource_mpp_info");
  }
}

void MAIN_WINDOW::set_default_movement_cost_info() {
  try {
    must(must(game()).campaign()).set_movement_cost_list(copy_of_integers(movement_cost_list()));
  } catch (...) {
    rescue("set_default_movement_cost_info");
  }
}

void MAIN_WINDOW::set_weather_map_data(std::int32_t zone) {
  try {
    // The undo point must come before the first write and the redo point after the last, so that
    // the whole selection is one step.
    set_undo_point();
    MAP<std::int32_t>& weather = must(must(must(game()).campaign()).weather_map());
    for (const ref<ANY>& item : selection_list()->items()) {
      const MAP_POSITION& p = must(std::dynamic_pointer_cast<MAP_POSITION>(item));
      // The zone comes first, then x and y; all are integers, so a swapped order would still
      // compile.
      weather.put_at(zone, p.x(), p.y());
    }
    set_redo_point();
  } catch (...) {
    rescue("set_weather_map_data");
  }
}

bool MAIN_WINDOW::has_initial_unit(std::int32_t country_id, const DATA_MAP_ENTRY& entry) {
  try {
    const auto& list = country_of(must(must(game()).campaign()), country_id).initial_units_list();
    if (!list) return false;
    for (const ref<DATA_MAP_ENTRY>& held : list->items()) {
      // A match needs the same tile and equal unit contents, so equal units on two tiles are two
      // entries. The coordinates are compared first to keep the deep comparison to entries on that
      // tile.
      if (held && held->x() == entry.x() && held->y() == entry.y() &&
          deep_equal(std::static_pointer_cast<ANY>(held->object()), std::static_pointer_cast<ANY>(entry.object())))
        return true;
    }
    return false;
  } catch (...) {
    rescue("has_initial_unit");
  }
}

// Returns 0 when no owner on the map fails, otherwise the id of the first that does, row by row
// from the top. With country 9 failing at (5, 0) and country 3 at (0, 1) the answer is 9.
std::int32_t MAIN_WINDOW::country_capitals_verified() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    bool judged[46] = {};
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const std::int32_t c = must(tiles.item_at(x, y)).country_id();
        // The range tests must stand before judged[c], which an id below 0 or above 45 would read
        // outside the array.
        if (c <= 0 || c == IDS::neutral_id || c > 45 || judged[c]) continue;
        const COUNTRY& owner = campaign.country(c);
        // A missing list counts like an empty one, and an annexed country may be without capitals.
        if ((!owner.capitals_list() || owner.capitals_list()->is_empty()) && !owner.annexed()) return c;
        judged[c] = true;
      }
    }
    return 0;
  } catch (...) {
    rescue("country_capitals_verified");
  }
}

void MAIN_WINDOW::wipe_out_initial_units() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    for (std::int32_t i = 1; i <= 45; ++i) must(country_of(campaign, i).initial_units_list()).wipe_out();
  } catch (...) {
    rescue("wipe_out_initial_units");
  }
}

void MAIN_WINDOW::randomize_full_tile_sprite_indexes() {
  try {
    GAME& rules = must(game());
    const MAP<ref<TILE>>& tiles = must(must(rules.campaign()).tile_map());
    // Bits 16 to 19; the test below wants all four, so an edge id of 0x70000 does not qualify.
    constexpr std::int32_t full_land_bits = 0xF0000;
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        TILE& tile = must(tiles.item_at(x, y));
        // A sea tile with an index below 77 is not done yet but goes on to the edge test. The new
        // indexes are 77 to 80, so a changed sea tile still qualifies on a later run.
        if (tile.country_id() == IDS::sea_id && tile.index() >= 77) {
          const std::int32_t r = rules.random_integer(1, 100);
          tile.set_index(r <= 25 ? 80 : r <= 50 ? 79 : r <= 75 ? 78 : 77);
        } else if ((tile.edge_id() & full_land_bits) == full_land_bits) {
          const std::int32_t r = rules.random_integer(1, 100);
          // Five ranges of 16 numbers give 72 down to 68, and the remaining 81 to 100 give 67. For
          // r = 50 the first three tests fail and the index is 69.
          tile.set_index(r <= 16 ? 72 : r <= 32 ? 71 : r <= 48 ? 70 : r <= 64 ? 69 : r <= 80 ? 68 : 67);
        }
      }
    }
  } catch (...) {
    rescue("randomize_full_tile_sprite_indexes");
  }
}

}  // namespace qv7::editor
