// Placement of one sheet cell at a map position: the cell's pixel place,
// the sheet's offset and clipping, the weather variant and the mirrored
// sheet. One body serves the map surface and the animation buffer.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/surface.hpp"
#include "window/drawing_routines.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
}  // namespace

// The sheets whose cells are placed, cut or replaced in a way of their own.
enum class GAME_DRAW_WINDOW::SHEET {
  // What sheet_of answers for a surface it does not list, such as the storm or border sheet; such
  // a cell keeps the tile's corner and takes no weather variant.
  other,
  tile,
  light_tile,
  river,
  light_river,
  terrain,
  light_terrain,
  resource,
  light_resource,
  resource_silhouettes,
  resource_flag,
  resource_strength,
  three_d_flag,
  military_flag,
  unit,
  unit_silhouettes,
  strength,
  resource_level,
  unit_level,
  mode,
  activation,
  explosion,
};

// Cells count from 1 in rows of 34, so the twin stays in its row and the column is counted from
// the other end: cell 1 gives 34 and cell 35 gives 68. Applied twice it returns the cell it
// started from.
std::int32_t GAME_DRAW_WINDOW::mirrored_unit_cell(std::int32_t cell) {
  const std::int32_t row = (cell - 1) / 34;
  const std::int32_t column = (cell - 1) % 34;
  return 34 * row + 34 - column;
}

// The same swap in rows of five: cell 7 gives 10 * 1 - 7 + 6 = 9, and cell 3 stays 3. The last
// cell of a row divides evenly and would be counted with the next row, so cell 5 takes the first
// branch and gives 1.
std::int32_t GAME_DRAW_WINDOW::mirrored_flag_cell(std::int32_t cell) {
  if (cell % 5 == 0) return cell - 4;
  return 10 * (cell / 5) - cell + 6;
}

// Sheets are told apart by the address of their surface, not by content, so two kinds of cell that
// need different places need two surfaces even when their pictures are the same.
GAME_DRAW_WINDOW::SHEET GAME_DRAW_WINDOW::sheet_of(const plat::Surface* surface) const {
  // The table points at the members and is filled on each call, so it follows a reload of the
  // sheets without touching the reference counts.
  const std::pair<const std::shared_ptr<plat::Surface>*, SHEET> sheets[] = {
      {&tile_surface_, SHEET::tile},
      {&light_tile_surface_, SHEET::light_tile},
      {&river_surface_, SHEET::river},
      {&light_river_surface_, SHEET::light_river},
      {&terrain_surface_, SHEET::terrain},
      {&light_terrain_surface_, SHEET::light_terrain},
      {&resource_surface_, SHEET::resource},
      {&light_resource_surface_, SHEET::light_resource},
      {&resource_silhouettes_surface_, SHEET::resource_silhouettes},
      {&resource_flag_surface_, SHEET::resource_flag},
      {&resource_strength_surface_, SHEET::resource_strength},
      {&three_d_flag_surface_, SHEET::three_d_flag},
      {&military_flag_surface_, SHEET::military_flag},
      {&unit_surface_, SHEET::unit},
      {&unit_silhouettes_surface_, SHEET::unit_silhouettes},
      {&strength_surface_, SHEET::strength},
      {&resource_level_surface_, SHEET::resource_level},
      {&unit_level_surface_, SHEET::unit_level},
      {&mode_surface_, SHEET::mode},
      {&activation_surface_, SHEET::activation},
      {&explosion_surface_, SHEET::explosion},
  };
  for (const auto& [candidate, sheet] : sheets)
    if (candidate->get() == surface) return sheet;
  return SHEET::other;
}

// Markers are only asked for on positions that hold a unit; elsewhere the
// marker is placed as for a unit facing the usual way.
bool GAME_DRAW_WINDOW::unit_mirrored_at(std::int32_t x, std::int32_t y) const {
  const ref<UNIT>& unit = must(game_).campaign()->unit_map()->item_at(x, y);
  // Bit 32 of the edge number marks the mirrored facing: 31 leaves it clear, 32 to 63 have it set.
  return unit && (unit->edge_id() & 32) != 0;
}

// The cell of the position's weather zone that replaces the cell of the
// sheet's own layer item, or 0 when the cell stays.
std::int32_t GAME_DRAW_WINDOW::weather_variant(SHEET sheet, std::int32_t x, std::int32_t y) const {
  const CAMPAIGN& campaign = must(must(game_).campaign());
  const std::int32_t zone_number = campaign.weather_map()->item_at(x, y);
  // Zone number 0 means the position lies in no weather zone.
  if (zone_number == 0) return 0;
  const WEATHER& zone = must(campaign.weather_zone_list()->i_th(zone_number));
  // The weather option switches only mud and snow; frozen and desert zones change their cells even
  // when it is off.
  const bool weather = must(game_->options()).weather();
  const bool winter = campaign.season() == 4;
  const bool frozen = zone.zone() == 1;
  const bool desert = zone.zone() == 2;
  // Mud and snow need different primary values and exclude frozen and desert, so at most one of
  // the four states holds.
  const bool mud = !frozen && !desert && weather && zone.primary() == 1;
  const bool snow = !frozen && !desert && weather && zone.primary() == 2;
  switch (sheet) {
    case SHEET::tile:
    case SHEET::light_tile: {
      const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
      if (!tile) return 0;
      const std::int32_t i = tile->index();
      // Tile 5 in a frozen zone becomes 325 in winter or when the secondary value is 2, otherwise
      // 85, the same cell that snow gives.
      if (frozen) return winter || zone.secondary() == 2 ? i + 320 : i + 80;
      if (desert) return i + 160;
      if (mud) return i + 240;
      if (snow) return i + 80;
      return 0;
    }
    case SHEET::river:
    case SHEET::light_river: {
      const ref<TERRAIN>& river = campaign.river_map()->item_at(x, y);
      if (!river) return 0;
      if (frozen) return winter ? river->index() + 112 : river->index() + 56;
      // Desert and mud leave rivers as they are; only tiles have cells for mud.
      if (snow) return river->index() + 56;
      return 0;
    }
    case SHEET::terrain:
    case SHEET::light_terrain: {
      const ref<TERRAIN>& terrain = campaign.terrain_map()->item_at(x, y);
      if (!terrain) return 0;
      if (frozen || snow) return terrain->index() + 44;
      return 0;
    }
    case SHEET::resource:
    case SHEET::light_resource: {
      const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
      if (!resource) return 0;
      // Only ports have a separate winter cell: a port with index 4 becomes 124 in a frozen
      // winter, while another resource with that index becomes 64.
      if (frozen) return winter && resource->id() == RES::port_id ? resource->index() + 120 : resource->index() + 60;
      if (snow) return resource->index() + 60;
      return 0;
    }
    case SHEET::unit: {
      if (!three_d_units) return 0;
      const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
      if (!unit) return 0;
      // The cell is mirrored before the weather offset is added. Both offsets are whole rows of 34
      // (272 is 8 rows, 544 is 16), so the column survives: index 3 mirrors to 32 and becomes 304
      // in snow. Where 0 is returned the passed cell stays, so the caller of a mirrored unit has
      // to pass the mirrored cell itself.
      const std::int32_t i = (unit->edge_id() & 32) != 0 ? mirrored_unit_cell(unit->index()) : unit->index();
      if (frozen || snow) return i + 272;
      if (desert) return i + 544;
      return 0;
    }
    default:
      return 0;
  }
}

void GAME_DRAW_WINDOW::draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>& surface,
                                                  const window::SPRITE& sprite, std::int32_t x, std::int32_t y) {
  try {
    draw_sprite(surface, sprite, x, y, false, 0, 0);
  } catch (...) {
    rescue("draw_sprite_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_sprite_to_buffer(const std::shared_ptr<plat::Surface>& surface,
                                             const window::SPRITE& sprite, std::int32_t x, std::int32_t y,
                                             std::int32_t dx, std::int32_t dy) {
  try {
    draw_sprite(surface, sprite, x, y, true, dx, dy);
  } catch (...) {
    rescue("draw_sprite_to_buffer");
  }
}

void GAME_DRAW_WINDOW::draw_sprite(const std::shared_ptr<plat::Surface>& surface, const window::SPRITE& sprite,
                                   std::int32_t x, std::int32_t y, bool buffer, std::int32_t dx, std::int32_t dy) {
  // Both targets are map surfaces.
  if (map_unseen()) return;
  const SHEET sheet = sheet_of(surface.get());
  // Parity belongs to the map column, not the screen column, so scrolling sideways by one does not
  // change which columns sit lower.
  const bool even = x % 2 == 0;
  std::int32_t px = (x - map_offset_x_) * 64;
  // Columns are 64 pixels apart, half a tile's width, and odd ones sit 32 pixels lower. With
  // offsets 1 and 2, position (2, 5) lands at (64, 192) and (3, 5) at (128, 224).
  std::int32_t py = even ? (y - map_offset_y_) * 64 : (y - map_offset_y_ + 1) * 64 - 32;
  if (buffer) {
    px += dx;
    py += dy;
  }
  // Top and last rows are map rows: the even column's first visible row
  // starts at the surface's top edge, its last one ends at the bottom.
  const bool top_row = even && y == map_offset_y_;
  const bool last_row = even && y - map_offset_y_ == max_visible_vertical_tiles() - 1;

  // The weather variant replaces the cell first; it is then placed and cut
  // exactly as the cell it replaces.
  window::SPRITE cell = sprite;
  // Stays null for sheets without weather cells. The light sheets share the array of their normal
  // sheet, so both must have the same layout.
  const window::SPRITE_ARRAY* variants = nullptr;
  switch (sheet) {
    case SHEET::tile:
    case SHEET::light_tile: variants = tile_sprite_array.get(); break;
    case SHEET::river:
    case SHEET::light_river: variants = river_sprite_array.get(); break;
    case SHEET::terrain:
    case SHEET::light_terrain: variants = terrain_sprite_array.get(); break;
    case SHEET::resource:
    case SHEET::light_resource: variants = resource_sprite_array.get(); break;
    case SHEET::unit: variants = unit_sprite_array.get(); break;
    default: break;
  }
  if (variants) {
    const std::int32_t variant = weather_variant(sheet, x, y);
    if (variant != 0) cell = must(variants->item(variant));
  }

  // Cuts k rows off the top on the surface's first row, else lifts by k.
  auto lift = [&](std::int32_t k) -> bool {
    // The buffer tests the pixel place, because dx and dy can move a sprite away from its row.
    // With k = 12 and py = 5 there is no room to lift, so the top 12 rows are cut and py stays 5.
    if (buffer) {
      if (py - k >= 0) {
        py -= k;
        return true;
      }
    } else if (!top_row) {
      py -= k;
      return true;
    }
    // With the top cut and py unchanged, the remaining rows land on the same pixels they would
    // have had after a lift. The false result tells the caller that the height is already reduced.
    cell.set_source_y(cell.source_y() + k);
    cell.set_height(cell.height() - k);
    return false;
  };
  switch (sheet) {
    case SHEET::resource:
    case SHEET::light_resource:
    case SHEET::resource_silhouettes:
      // Resource cells are 77 high, 13 more than a tile, and the extra rows rise above it. Here
      // the map row decides for both targets, unlike in lift.
      if (top_row) {
        cell.set_source_y(cell.source_y() + 13);
        cell.set_height(cell.height() - 13);
      } else {
        py -= 13;
        if (last_row) cell.set_height(64);
      }
      break;
    case SHEET::resource_flag:
      px += 24;
      if (top_row) {
        cell.set_source_y(cell.source_y() + 12);
        cell.set_height(cell.height() - 12);
      } else {
        py -= 12;
      }
      break;
    case SHEET::resource_strength:
      px += 53;
      py += 31;
      break;
    case SHEET::three_d_flag:
      px += unit_mirrored_at(x, y) ? 58 : 30;
      lift(12);
      break;
    case SHEET::military_flag:
      px += 48;
      lift(2);
      break;
    case SHEET::unit:
    case SHEET::unit_silhouettes: {
      px += 24;
      const bool lifted = lift(12);
      if (buffer) {
        // py is already lifted here. If 71 rows would pass the lower edge the cell is cut to 64,
        // and the bounds test before the blit still drops it if that is not enough.
        if (lifted && visible_map_pixel_height() < py + 71) cell.set_height(64);
      } else if (lifted && last_row) {
        cell.set_height(64);
      }
      break;
    }
    case SHEET::strength:
      px += 55;
      py += three_d_units ? 31 : 25;
      break;
    case SHEET::resource_level:
      px += 75;
      py += 47;
      break;
    case SHEET::unit_level: {
      // The sheet row picks the place. Level cells are 9 high, so 45 and 90 are the starts of the
      // sixth and eleventh rows: a source y of 54 is band 1 and moves the marker by 35 and 37.
      const std::int32_t s = cell.source_y();
      const bool mirrored = unit_mirrored_at(x, y);
      const std::int32_t band = s < 45 ? 0 : (s < 90 ? 1 : 2);
      static constexpr std::int32_t usual_x[] = {44, 35, 29};
      // Reflections of the usual places across the 128 pixel tile for a marker 10 wide: 128 - 10 -
      // 44 = 74, and likewise 83 and 89.
      static constexpr std::int32_t mirrored_x[] = {74, 83, 89};
      static constexpr std::int32_t band_y[] = {40, 37, 31};
      px += mirrored ? mirrored_x[band] : usual_x[band];
      py += band_y[band];
      break;
    }
    case SHEET::mode:
      px += unit_mirrored_at(x, y) ? 39 : 75;
      py += three_d_units ? 37 : 30;
      break;
    case SHEET::activation:
      px += unit_mirrored_at(x, y) ? 23 : 88;
      py += three_d_units ? 25 : 18;
      break;
    case SHEET::explosion:
      if (buffer) py -= 5;
      break;
    default:
      break;
  }

  // A unit facing the other way comes from the mirrored twin of its sheet.
  plat::Surface* source = surface.get();
  // Only the surface is exchanged; cell and place stay as worked out above. Flat counters are
  // drawn from their one sheet whichever way the unit faces.
  if (three_d_units && unit_mirrored_at(x, y)) {
    if (sheet == SHEET::unit) source = unit_mirrored_surface_.get();
    else if (sheet == SHEET::three_d_flag) source = three_d_flag_mirrored_surface_.get();
    else if (sheet == SHEET::unit_silhouettes) source = unit_silhouettes_mirrored_surface_.get();
  }

  // The buffer takes a sprite whole or not at all: one pixel over an edge drops it, while ending
  // exactly on the right or lower edge is allowed.
  if (buffer && (px < 0 || px + cell.width() > visible_map_pixel_width() || py < 0 ||
                 py + cell.height() > visible_map_pixel_height()))
    return;
  if (!source) throw FAILURE("The mirrored sheet is missing");
  plat::Surface& destination = buffer ? must(map_buffer_surface_) : must(map_surface_);
  // A failed blit is logged and not thrown, so drawing goes on with the next sprite.
  const std::int32_t result = window::DRAWING_ROUTINES::blit_surface_fast(destination, px, py, *source, cell, true, true);
  log_directx_failure(buffer ? "draw_sprite_to_buffer" : "draw_sprite_on_map_surface", result);
}

}  // namespace qv7::game
