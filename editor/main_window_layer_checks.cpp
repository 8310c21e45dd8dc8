// Repairs of the tile, river, terrain, resource and weather layers after an
// edit: every entry that no longer fits the tiles under it is cleared; and
// the report that tells the author what a repair took away.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/weather.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"
#include "editor/repair_report.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// An odd column has no tile in the last row.
bool gap_position(std::int32_t x, std::int32_t y, std::int32_t height) { return x % 2 == 1 && y == height - 1; }

}  // namespace

// Hands the ids 1 to 45 without 7, 44 in all, to the occupier update in one call. An id outside
// this list is not passed on, so a change to the range of country ids has to be made here as well.
void MAIN_WINDOW::verify_integrity_of_tile_map() {
  try {
    GAME_LIST<std::int32_t> ids;
    for (std::int32_t id = 1; id <= 45; ++id) {
      if (id != 7) ids.extend(id);
    }
    update_country_occupier(ids, true);
  } catch (...) {
    rescue("verify_integrity_of_tile_map");
  }
}

// A river entry stays only while its type equals that of the tile beneath, so this has to run
// after the tile edit. An entry without a tile is kept, except in the gap positions, which are
// emptied whatever they hold: on a map 10 high, column 3 row 9 is cleared and column 4 row 9 is
// judged by its tile.
void MAIN_WINDOW::verify_integrity_of_river_map() {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    MAP<ref<TERRAIN>>& rivers = must(campaign.river_map());
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const TERRAIN* river = rivers.item_at(x, y).get();
        const TILE* tile = tiles.item_at(x, y).get();
        if (gap_position(x, y, map_height()) || (river && tile && river->type_id() != tile->type_id()))
          rivers.put_at(nullptr, x, y);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_river_map");
  }
}

// Terrain does not survive on a water tile. Where no tile is set it is left alone, apart from the
// gap positions.
void MAIN_WINDOW::verify_integrity_of_terrain_map() {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    MAP<ref<TERRAIN>>& terrain = must(campaign.terrain_map());
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const TILE* tile = tiles.item_at(x, y).get();
        if (gap_position(x, y, map_height()) || (tile && tile->type_id() == TYPE::water_type_id))
          terrain.put_at(nullptr, x, y);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_terrain_map");
  }
}

// Reads both the tile and the terrain layer, so its result depends on their state at the time.
// Terrain that the terrain repair has already cleared can no longer shield a resource here, which
// makes the order of the two repairs matter.
void MAIN_WINDOW::verify_integrity_of_resource_map() {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<TILE>>& tiles = must(campaign.tile_map());
    const MAP<ref<TERRAIN>>& terrain = must(campaign.terrain_map());
    MAP<ref<RESOURCE>>& resources = must(campaign.resource_map());
    // True means that the resource has to go. The order of the tests counts: ground with a
    // movement cost of -1 keeps its resource before the tile is even looked at, and a position
    // without a tile keeps it as well.
    auto cleared = [&](std::int32_t x, std::int32_t y, const RESOURCE& resource) {
      const TERRAIN* ground = terrain.item_at(x, y).get();
      if (ground && ground->movement_cost() == -1) return false;
      const TILE* tile = tiles.item_at(x, y).get();
      if (!tile) return false;
      if (tile->country_id() == IDS::sea_id) return true;
      if (tile->type_id() != resource.type_id()) return true;
      const std::int32_t kind = resource.id();
      const bool stands_inland_only = kind == RES::port_id || kind == RES::city_id || kind == RES::capital_id ||
                                      kind == RES::fortification_id || kind == RES::fortress_id;
      // These five kinds may not stand on a map edge position; other kinds may, as long as their
      // type matches the tile.
      if (stands_inland_only && map_edge_position(x, y, map_width(), map_height())) return true;
      // Neutral ground loses only a capital: an inland city of the right type on the same tile
      // stays.
      return tile->country_id() == IDS::neutral_id && kind == RES::capital_id;
    };
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        const RESOURCE* resource = resources.item_at(x, y).get();
        // The gap test comes first, so an entry there is removed even if the terrain rule would
        // have kept it.
        if (gap_position(x, y, map_height()) || (resource && cleared(x, y, *resource)))
          resources.put_at(nullptr, x, y);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_resource_map");
  }
}

// Weather entries are zone numbers checked against the length of the zone list, with 0 written for
// a cleared position. With three zones left, a 3 stays and a 4 becomes 0; entries that pointed to
// a removed higher zone thus lose their zone instead of pointing past the list.
void MAIN_WINDOW::verify_integrity_of_weather_map() {
  try {
    CAMPAIGN& campaign = must(must(game()).campaign());
    MAP<std::int32_t>& weather = must(campaign.weather_map());
    const std::int32_t zones = must(campaign.weather_zone_list()).count();
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        if (gap_position(x, y, map_height()) || weather.item_at(x, y) > zones) weather.put_at(0, x, y);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_weather_map");
  }
}

// The caller has to pass a copy of the campaign from before the repair, since it is compared with
// the current one; the live campaign itself would show no removals. Without removals nothing is
// shown and the answer is false. Otherwise the status notice appears in every case, and the box
// only on request. Both texts promise that Undo restores the entries, so the repair should belong
// to an edit that can be undone.
bool MAIN_WINDOW::report_removals(const CAMPAIGN& before, bool boxed) {
  const std::vector<std::string> removed = REPAIR_REPORT::removed(before, must(must(game()).campaign()));
  if (removed.empty()) return false;
  const std::string text = "Removed as it no longer fits its tile: " + REPAIR_REPORT::summary(removed, 8);
  show_status_notice(text + ". Undo puts it back.");
  if (boxed) {
    message_box().show(text + ".\t\n\nUndo (Edit menu) puts " + (removed.size() == 1 ? "it" : "them") + " back.\t",
                       localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONINFORMATION, this);
  }
  return true;
}

}  // namespace qv7::editor
