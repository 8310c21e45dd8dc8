// One sprite on the map surface: the pixel of a map position, the sheet's
// offset within the tile, the trims at the view's top and bottom edges, the
// frozen and desert variants and the mirror sheets of units facing left.

#include "common/core/failure.hpp"
#include "common/data/error_log.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/game_rules/game.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {

constexpr std::int32_t mirrored_bit = 32;

}  // namespace

plat::Point COMPOSITE_EDITOR_WINDOW::map_surface_pixel(std::int32_t x, std::int32_t y) const {
  const std::int32_t px = (x - map_offset_x_) * 64;
  const std::int32_t py = x % 2 == 0 ? (y - map_offset_y_) * 64 : (y - map_offset_y_ + 1) * 64 - 32;
  return {px, py};
}

const window::SPRITE* COMPOSITE_EDITOR_WINDOW::sheet_sprite(const SHEET& sheet, std::int32_t index) {
  if (sheet.sprites && index >= 1 && index <= sheet.sprites->count()) return sheet.sprites->item(index).get();
  // A damaged campaign may name a picture its sheet lacks: it stays
  // undrawn, and the first such number of each sheet is logged.
  const plat::Surface* surface = sheet.surface.get();
  for (const plat::Surface* logged : sheets_with_bad_index_) {
    if (logged == surface) return nullptr;
  }
  sheets_with_bad_index_.push_back(surface);
  ERROR_LOG::append_short_line(execution_path(), "draw_sprite_on_map_surface",
                               "Sprite " + std::to_string(index) + " beyond its sheet");
  return nullptr;
}

void COMPOSITE_EDITOR_WINDOW::draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>& sheet_surface,
                                                         const window::SPRITE& sprite, std::int32_t x,
                                                         std::int32_t y) {
  try {
    if (!sheet_surface || !map_surface_) return;
    const plat::Surface* f = sheet_surface.get();
    const CAMPAIGN& campaign = *game_->campaign();
    const UNIT* unit = MAP_CAMPAIGN_VIEW::at(campaign.unit_map(), x, y);
    const bool mirrored = unit && (unit->edge_id() & mirrored_bit) != 0;
    const bool three_d = menu_checked(40050);

    // Work on a copy: trims never reach the shared sprite arrays.
    window::SPRITE cell = sprite;
    plat::Point p = map_surface_pixel(x, y);
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t top_trim = 0;
    bool bottom_trim = false;
    if (f == resource_.surface.get()) {
      dy = -13, top_trim = 13, bottom_trim = true;
    } else if (f == resource_flag_.surface.get()) {
      dx = 24, dy = -12, top_trim = 12;
    } else if (f == three_d_flag_.surface.get()) {
      dx = mirrored ? 58 : 30, dy = -12, top_trim = 12;
    } else if (f == military_flag_.surface.get()) {
      dx = 48, dy = -2, top_trim = 2;
    } else if (f == unit_.surface.get()) {
      dx = 24, dy = -12, top_trim = 12, bottom_trim = true;
    } else if (f == strength_.surface.get()) {
      dx = 55, dy = three_d ? 31 : 25;
    } else if (f == resource_level_.surface.get()) {
      dx = 75, dy = 47;
    } else if (f == unit_level_.surface.get()) {
      const std::int32_t band = sprite.source_y() < 45 ? 0 : sprite.source_y() < 90 ? 1 : 2;
      static constexpr std::int32_t mirrored_x[] = {74, 83, 89};
      static constexpr std::int32_t plain_x[] = {44, 35, 29};
      static constexpr std::int32_t band_y[] = {40, 37, 31};
      dx = mirrored ? mirrored_x[band] : plain_x[band];
      dy = band_y[band];
    } else if (f == mode_.surface.get()) {
      dx = mirrored ? 39 : 75, dy = three_d ? 37 : 30;
    }

    // Frozen and desert variants, and the 3D unit pictures, come from the
    // layer's own array by the object's number.
    const std::int32_t zone = MAP_CAMPAIGN_VIEW::zone(campaign, x, y);
    const bool harsh = zone == 1 || zone == 2;
    std::int32_t variant = 0;
    if (f == tile_.surface.get() && harsh) {
      if (const TILE* t = MAP_CAMPAIGN_VIEW::at(campaign.tile_map(), x, y)) variant = t->index() + 80 * zone;
    } else if (f == river_.surface.get() && zone == 1) {
      if (const TERRAIN* r = MAP_CAMPAIGN_VIEW::at(campaign.river_map(), x, y)) variant = r->index() + 56;
    } else if (f == terrain_.surface.get() && zone == 1) {
      if (const TERRAIN* t = MAP_CAMPAIGN_VIEW::at(campaign.terrain_map(), x, y)) variant = t->index() + 44;
    } else if (f == resource_.surface.get() && zone == 1) {
      if (const RESOURCE* r = MAP_CAMPAIGN_VIEW::at(campaign.resource_map(), x, y)) variant = r->index() + 60;
    } else if (f == unit_.surface.get() && three_d && unit) {
      // The mirror sheet holds every row of 34 pictures reversed; the
      // frozen and desert rows lie 8 and 16 rows further on.
      const std::int32_t index = unit->index();
      const std::int32_t row_pair = 2 * ((index - 1) / 34);
      if (harsh) {
        variant = mirrored ? 34 * (row_pair + 8 * zone) - index + 35 : index + 272 * zone;
      } else {
        variant = mirrored ? 34 * row_pair - index + 35 : index;
      }
    }
    const SHEET* own = f == tile_.surface.get()       ? &tile_
                       : f == river_.surface.get()    ? &river_
                       : f == terrain_.surface.get()  ? &terrain_
                       : f == resource_.surface.get() ? &resource_
                                                      : &unit_;
    if (variant != 0) {
      const window::SPRITE* replaced = sheet_sprite(*own, variant);
      if (!replaced) return;
      cell = *replaced;
      // A replaced picture keeps its whole height at the bottom edge.
      bottom_trim = false;
    }

    const bool even = x % 2 == 0;
    if (even && y == map_offset_y_ && top_trim > 0) {
      cell.set_source_y(cell.source_y() + top_trim);
      cell.set_height(cell.height() - top_trim);
      dy = 0;
    }
    if (even && bottom_trim && y == map_offset_y_ + max_visible_vertical_tiles() - 1) cell.set_height(64);
    p.x += dx;
    p.y += dy;

    plat::Surface* source = sheet_surface.get();
    if (three_d && mirrored) {
      if (f == unit_.surface.get() && unit_mirrored_.surface) source = unit_mirrored_.surface.get();
      if (f == three_d_flag_.surface.get() && three_d_flag_mirrored_.surface) {
        source = three_d_flag_mirrored_.surface.get();
      }
    }
    // A lost surface draws nothing until the surfaces are made again.
    if (source->is_lost() != plat::DD_OK || map_surface_->is_lost() != plat::DD_OK) return;
    // Keep the copy inside both surfaces: a cell cut short by its sheet or
    // reaching past the map surface's margin loses the part outside.
    plat::Rect src = plat::Rect::xywh(cell.source_x(), cell.source_y(), cell.width(), cell.height());
    plat::Rect dest = plat::Rect::xywh(p.x, p.y, cell.width(), cell.height());
    const plat::Rect fit = dest.intersect(map_surface_->bounds());
    src = plat::Rect{src.left + fit.left - dest.left, src.top + fit.top - dest.top,
                     src.right + fit.right - dest.right, src.bottom + fit.bottom - dest.bottom};
    const plat::Rect src_fit = src.intersect(source->bounds());
    if (src_fit.is_empty()) return;
    const std::int32_t result = map_surface_->blt_fast(fit.left + src_fit.left - src.left, fit.top + src_fit.top - src.top,
                                                       *source, &src_fit,
                                                       plat::DDBLTFAST_SRCCOLORKEY | plat::DDBLTFAST_WAIT);
    if (result != plat::DD_OK) log_directx_failure("draw_sprite_on_map_surface", result);
  } catch (...) {
    rescue("draw_sprite_on_map_surface");
  }
}

}  // namespace qv7::editor
