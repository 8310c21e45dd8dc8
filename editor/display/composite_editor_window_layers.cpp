// The map picture: the campaign's layers drawn on the map surface in a fixed
// order chosen by the view switches and the layer being edited, with the
// marks, borders, convoy routes, grid and selection outlines.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "editor/display/map_window.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

}  // namespace

// Composes the map picture back to front on one shared surface, so whatever is drawn later covers
// what came before. draw_map_layers_on_map_surface picks the layers from the menu switches and
// passes each campaign map with its sprite sheet to this template, which walks the visible
// positions and adds flags, counters and numbers around each object's sprite. Selection changes
// redraw the whole picture, and reset_map_surface_data follows that redraw with the mini map and a
// repaint of the map window.
template <class Item>
void COMPOSITE_EDITOR_WINDOW::draw_map_layer_on_map_surface(const ref<MAP<ref<Item>>>& layer, const SHEET& sheet) {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    // The layer is recognised by the address of its map, compared as untyped pointers because Item
    // differs between calls. A copy of the unit map would be drawn without its counters and
    // strengths.
    const bool unit_layer = static_cast<const void*>(layer.get()) == campaign.unit_map().get();
    const bool resource_layer = static_cast<const void*>(layer.get()) == campaign.resource_map().get();
    // The tile map is drawn twice when national colours are on, so the sheet, not the layer, tells
    // the coloured pass from the plain one.
    const bool national = sheet.surface == national_tile_.surface && menu_checked(national_colors_item);
    const bool three_d = menu_checked(three_d_units_item);
    const bool military = menu_checked(military_units_item);
    for_each_visible_position(true, [&](std::int32_t x, std::int32_t y) {
      const TILE* tile = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
      const RESOURCE* resource = MAP_CAMPAIGN_VIEW::resource(campaign, x, y);
      const UNIT* unit = MAP_CAMPAIGN_VIEW::unit(campaign, x, y);
      const Item* object = MAP_CAMPAIGN_VIEW::at(layer, x, y);
      // Resources show beneath the units when the unit layer is drawn.
      if (unit_layer && resource) {
        // A null sprite means the number lies outside the sheet; the picture is skipped and the
        // marks around it are still drawn.
        if (const auto* sprite = sheet_sprite(resource_, resource->index())) {
          draw_sprite_on_map_surface(resource_.surface, *sprite, x, y);
        }
        draw_resource_resource_flag_on_map_surface(x, y);
        if (!unit) draw_resource_level_on_map_surface(x, y);
      }
      if (national) {
        // The tile's shape in its controller's colours, 72 cells per
        // country; a tile with an owner but no controller keeps its own.
        if (object && tile && tile->country_id() != IDS::sea_id && tile->control_id() >= 1) {
          // Tile number 5 under controller 3 takes sprite 5 + 72 * 2 = 149; controller 1 adds
          // nothing.
          if (const auto* sprite = sheet_sprite(sheet, tile->index() + 72 * (tile->control_id() - 1))) {
            draw_sprite_on_map_surface(sheet.surface, *sprite, x, y);
          }
        }
        // The coloured pass ends here for each position, otherwise the plain tile number would be
        // drawn over the coloured shape.
        return;
      }
      const bool minor_hq =
          unit && unit->id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id());
      if (unit_layer && unit) {
        draw_counter_on_map_surface(x, y);
        // The 3D flag goes down before the unit's picture, which may cover it; the military flag
        // further down goes on top.
        if (three_d && minor_hq) draw_unit_flag_on_map_surface(x, y);
      }
      if (object) {
        if (const auto* sprite = sheet_sprite(sheet, object->index())) {
          draw_sprite_on_map_surface(sheet.surface, *sprite, x, y);
        }
      }
      // This covers the resource layer's own pass. In the unit pass the same marks were already
      // drawn above, beneath the unit.
      if (resource_layer && resource) {
        draw_resource_resource_flag_on_map_surface(x, y);
        if (!unit) draw_resource_level_on_map_surface(x, y);
      }
      if (unit_layer && unit) {
        if (military && minor_hq) draw_unit_flag_on_map_surface(x, y);
        // Strength, level and mode follow the picture so that it cannot hide them.
        draw_unit_strength_on_map_surface(x, y);
        draw_unit_level_on_map_surface(x, y);
        draw_unit_mode_on_map_surface(x, y);
      }
    });
  } catch (...) {
    rescue("draw_map_layer_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_map_layers_on_map_surface() {
  try {
    if (!game_ || !map_surface_) return;
    const CAMPAIGN& campaign = *game_->campaign();
    // The picture is composed from nothing on every redraw.
    if (map_surface_->is_lost() == plat::DD_OK) map_surface_->blt_color_fill(nullptr, 0);
    const bool all = menu_checked(all_layers_item);
    const bool river = menu_checked(river_layer_item);
    const bool terrain = menu_checked(terrain_layer_item);
    const bool resource = menu_checked(resource_layer_item);
    const bool unit = menu_checked(unit_layer_item);
    draw_map_layer_on_map_surface(campaign.tile_map(), tile_);
    draw_weather_border_on_map_surface();
    if (menu_checked(national_colors_item)) draw_map_layer_on_map_surface(campaign.tile_map(), national_tile_);
    if (menu_checked(select_item)) draw_selection_list_on_map_surface();
    // The switches build up: choosing terrain also draws the rivers beneath it, while choosing
    // rivers leaves terrain out. Tiles are drawn in every case.
    if (all || river || terrain || resource || unit) draw_map_layer_on_map_surface(campaign.river_map(), river_);
    if (all || terrain || resource || unit) draw_map_layer_on_map_surface(campaign.terrain_map(), terrain_);
    draw_convoy_paths_on_map_surface();
    if (menu_checked(grid_item)) draw_grid_on_map_surface();
    if (menu_checked(borders_item)) draw_border_on_map_surface();
    // Showing all layers does not need this pass, since the unit pass draws the resources itself.
    if (resource) draw_map_layer_on_map_surface(campaign.resource_map(), resource_);
    if (all || unit) draw_map_layer_on_map_surface(campaign.unit_map(), unit_);
    if (menu_checked(weather_layer_item)) draw_weather_zone_values_on_map_surface();
  } catch (...) {
    rescue("draw_map_layers_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_grid_on_map_surface() {
  try {
    const window::SPRITE* outline = sheet_sprite(tile_outline_, 1);
    if (!outline) return;
    for_each_visible_position(false, [&](std::int32_t x, std::int32_t y) {
      draw_sprite_on_map_surface(tile_outline_.surface, *outline, x, y);
    });
  } catch (...) {
    rescue("draw_grid_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_selection_list_on_map_surface() {
  try {
    const auto* outline = dynamic_cast<const window::SPRITE*>(yellow_tile_outline_sprite_.get());
    if (!outline || !selection_list_) return;
    // Both limits are inclusive: an offset of 10 with 15 visible columns gives 24.
    const std::int32_t last_column = map_offset_x_ + max_visible_horizontal_tiles() - 1;
    const std::int32_t last_row = map_offset_y_ + max_visible_vertical_tiles() - 1;
    for (const auto& item : *selection_list_) {
      const auto* p = dynamic_cast<const MAP_POSITION*>(item.get());
      if (!p) continue;
      const std::int32_t x = p->x();
      const std::int32_t y = p->y();
      // Odd columns sit 32 pixels lower, so their tile in the last row would run half a tile past
      // the bottom of the view.
      if (x % 2 == 1 && y == last_row) continue;
      if (x < map_offset_x_ || x > last_column || y < map_offset_y_ || y > last_row) continue;
      draw_sprite_on_map_surface(yellow_tile_outline_surface_, *outline, x, y);
    }
  } catch (...) {
    rescue("draw_selection_list_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::erase_selection_list_on_map_surface() {
  try {
    selection_list_->wipe_out();
    // The outlines are already painted into the surface, so emptying the list removes them only
    // once the picture is composed again.
    draw_map_layers_on_map_surface();
  } catch (...) {
    rescue("erase_selection_list_on_map_surface");
  }
}

void COMPOSITE_EDITOR_WINDOW::reset_map_surface_data() {
  try {
    draw_map_layers_on_map_surface();
    // The mini map's drawing context must be set up before the map is drawn into it.
    initialize_mini_map_dc();
    draw_map_on_mini_map_dc();
    if (map_window_ && map_window_->is_visible()) map_window_->invalidate();
  } catch (...) {
    rescue("reset_map_surface_data");
  }
}

}  // namespace qv7::editor
