// The drawing tools beside the map: the brush box (the prototype picked for
// drawing), the palette of the edited layer's prototypes one per 64-pixel
// row, and the status texts describing the prototype under the mouse.

#include "common/core/failure.hpp"
#include "common/model/direction_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pen.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// A surface must be set and not lost; is_lost answers DD_OK while its memory is still there.
bool usable(const std::shared_ptr<plat::Surface>& s) { return s && s->is_lost() == plat::DD_OK; }

}  // namespace

// Copies one picture to the buffer at x, y, cut to the buffer's edges. Missing or lost surfaces
// are skipped, and a failed copy is logged under the label without stopping the caller.
void COMPOSITE_EDITOR_WINDOW::blit_sprite_to_buffer(const std::shared_ptr<plat::Surface>& source,
                                                    const window::SPRITE& sprite, std::int32_t x, std::int32_t y,
                                                    const std::string& label) {
  if (!usable(source) || !usable(buffer_surface_)) return;
  const plat::Rect src = plat::Rect::xywh(sprite.source_x(), sprite.source_y(), sprite.width(), sprite.height());
  // The brush box may be smaller than a picture: the copy keeps to the
  // buffer.
  const plat::Rect dest = plat::Rect::xywh(x, y, sprite.width(), sprite.height());
  const plat::Rect fit = dest.intersect(buffer_surface_->bounds());
  if (fit.is_empty()) return;
  // Moves the source edges by as much as the target was cut. For a buffer 100 wide, a picture 128
  // wide placed at -10 covers 0 to 100, so the source loses 10 on the left and 18 on the right and
  // both stay 100 wide, with no stretching.
  const plat::Rect src_fit{src.left + fit.left - dest.left, src.top + fit.top - dest.top,
                           src.right + fit.right - dest.right, src.bottom + fit.bottom - dest.bottom};
  // The source colour key leaves out the picture's background, so the tile drawn before shows
  // through.
  const std::int32_t result =
      buffer_surface_->blt(&fit, *source, &src_fit, plat::DDBLT_KEYSRC | plat::DDBLT_WAIT);
  if (result != plat::DD_OK) log_directx_failure(label, result);
}

// Puts the brush box together in the buffer, from a white ground, a filled tile and the picture,
// and then copies it to the screen in one step. A null sprite leaves just the empty tile.
void COMPOSITE_EDITOR_WINDOW::draw_current_sprite(const window::SPRITE* sprite) {
  try {
    draw_current_sprite_box_to_screen();
    const plat::Rect box = current_sprite_rect();
    const std::int32_t w = box.width();
    const std::int32_t h = box.height();
    if (!lost_surfaces()) {
      const plat::Rect inside{0, 0, w, h};
      std::int32_t result = buffer_surface_->blt_color_fill(&inside, 0xFFFFFFFF);
      if (result != plat::DD_OK) log_directx_failure("draw_current_sprite(color_fill)", result);
      // Centres a tile of 128 by 64 pixels in the box. In a box 100 wide its left edge is 50 - 64
      // = -14, so the copy below starts 14 pixels into the tile.
      const plat::Rect tile = plat::Rect::xywh(w / 2 - 64, h / 2 - 32, filled_tile_surface_->width(),
                                               filled_tile_surface_->height());
      const plat::Rect fit = tile.intersect(buffer_surface_->bounds());
      const plat::Rect from{fit.left - tile.left, fit.top - tile.top, fit.right - tile.left, fit.bottom - tile.top};
      result = buffer_surface_->blt(&fit, *filled_tile_surface_, &from, plat::DDBLT_WAIT);
      if (result != plat::DD_OK) log_directx_failure("draw_current_sprite(filled_tile)", result);
    }
    if (sprite) {
      if (menu_checked(resource_layer_item)) {
        // The offsets match the palette rows: a resource picture starts 13 pixels above the tile's
        // top (45 - 32), and a unit picture 12 above it and 24 to the right of its left edge.
        blit_sprite_to_buffer(current_sprite_surface_, *sprite, w / 2 - 64, h / 2 - 45, "draw_current_sprite(resource)");
      } else if (menu_checked(unit_layer_item)) {
        // The country comes from the selected prototype, not from the sprite passed in, so
        // last_sprite_selected_ has to be set before this is called.
        const auto* unit = dynamic_cast<const UNIT*>(last_sprite_selected_.get());
        const bool minor_hq =
            unit && unit->id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id());
        // The 3D flag is drawn before the unit, so the unit covers part of it; the military flag
        // comes after the unit and lies on top.
        if (minor_hq && menu_checked(three_d_units_item)) {
          if (const auto* flag = sheet_sprite(three_d_flag_, unit->country_id())) {
            blit_sprite_to_buffer(three_d_flag_.surface, *flag, w / 2 - 34, h / 2 - 44,
                                  "draw_current_sprite(three_d_flag)");
          }
        }
        blit_sprite_to_buffer(current_sprite_surface_, *sprite, w / 2 - 40, h / 2 - 44, "draw_current_sprite(unit)");
        if (minor_hq && menu_checked(military_units_item)) {
          if (const auto* flag = sheet_sprite(military_flag_, unit->country_id())) {
            blit_sprite_to_buffer(military_flag_.surface, *flag, w / 2 - 16, h / 2 - 34,
                                  "draw_current_sprite(military_flag)");
          }
        }
      } else {
        // Other layers' pictures are centred by their own width, with their top level with the
        // tile's.
        blit_sprite_to_buffer(current_sprite_surface_, *sprite, w / 2 - sprite->width() / 2, h / 2 - 32,
                              "draw_current_sprite(general)");
      }
    }
    if (!lost_surfaces()) {
      // One pixel is left out on each side so that the frame drawn at the start is not painted
      // over.
      const plat::Rect from{1, 1, w - 1, h - 1};
      // The primary surface is addressed in screen pixels, so the window's offset is added to the
      // client position.
      const plat::Rect to = plat::Rect::xywh(primary_to_client_x() + box.left + 1, primary_to_client_y() + box.top + 1,
                                             w - 2, h - 2);
      const std::int32_t result = primary_surface_->blt(&to, *buffer_surface_, &from, plat::DDBLT_WAIT);
      if (result != plat::DD_OK) log_directx_failure("draw_current_sprite", result);
    }
  } catch (...) {
    rescue("draw_current_sprite");
  }
}

// Draws the palette from prototype number first, counted from 1, one row at a time until the box
// is full or the list ends.
void COMPOSITE_EDITOR_WINDOW::draw_sprite_array(std::int32_t first) {
  try {
    const plat::Rect box = sprite_array_rect();
    const std::int32_t count = current_sprite_data_list_ ? current_sprite_data_list_->count() : 0;
    // Draws into the buffer through a device context, which is released before the next blit to
    // that surface.
    auto separator = [&](std::int32_t y) {
      std::shared_ptr<plat::Dc> dc;
      if (!usable(buffer_surface_) || buffer_surface_->get_dc(dc) != plat::DD_OK || !dc) return;
      dc->move_to(box.left, y);
      dc->line_to(box.right, y);
      buffer_surface_->release_dc(dc);
    };
    std::int32_t r = 1;
    std::int32_t i = first;
    // Only rows that fit are drawn: with a game area 400 high the limit is 336, so r runs to 5
    // (320) and stops at 6 (384).
    while (r * 64 < game_rect_.height() - 64 && i <= count) {
      // Row 1 starts at box.top + 1, just inside the frame, and row 2 at box.top + 65.
      const std::int32_t y = box.top + r * 64 - 63;
      if (!lost_surfaces()) {
        const plat::Rect tile = plat::Rect::xywh(box.left + 1, y, filled_tile_surface_->width(),
                                                 filled_tile_surface_->height());
        const std::int32_t result = buffer_surface_->blt(&tile, *filled_tile_surface_, nullptr, plat::DDBLT_WAIT);
        if (result != plat::DD_OK) log_directx_failure("draw_sprite_array(0)", result);
      }
      // The line comes after the filled tile, which would hide it. The first row needs none, as it
      // lies against the frame.
      if (r > 1) separator(y);
      // Row i shows the picture of prototype i, the brush a click there
      // picks: the prototype lists need not be in picture order (the tile
      // list starts with the sea pictures).
      const auto* prototype =
          i >= 1 ? dynamic_cast<const GAME_OBJECT*>(current_sprite_data_list_->i_th(i).get()) : nullptr;
      // Picture numbers start at 1, so 0 leaves the row with only its empty tile.
      const std::int32_t picture = prototype ? prototype->index() : 0;
      if (current_sprite_array_ && picture >= 1 && picture <= current_sprite_array_->count()) {
        const window::SPRITE& sprite = *current_sprite_array_->item(picture);
        if (menu_checked(resource_layer_item)) {
          // The picture rises 13 pixels above its row and so overlaps the row before, which is why
          // rows are drawn from top to bottom. In the first row that part lies above the box and
          // is left out of the copy to the screen.
          blit_sprite_to_buffer(current_sprite_surface_, sprite, box.left + 1, y - 13, "draw_sprite_array(1)");
        } else if (menu_checked(unit_layer_item)) {
          blit_sprite_to_buffer(current_sprite_surface_, sprite, box.left + 25, y - 12, "draw_sprite_array(2)");
        } else {
          blit_sprite_to_buffer(current_sprite_surface_, sprite, box.left + 1, y, "draw_sprite_array(3)");
        }
      }
      ++r;
      ++i;
      // i has already moved on, so this is true right after the last prototype. The space below is
      // then cleared of earlier pictures and closed with a line.
      if (i > count) {
        const plat::Rect rest{box.left + 1, box.top + r * 64 - 63, box.right - 1, box.bottom - 1};
        // Nothing is left to clear when the last row reaches the bottom of the box.
        if (rest.top < rest.bottom && usable(buffer_surface_)) {
          const std::int32_t result = buffer_surface_->blt_color_fill(&rest, 0xFFFFFFFF);
          if (result != plat::DD_OK) log_directx_failure("draw_sprite_array(4)", result);
        }
        separator(rest.top);
      }
      if (!lost_surfaces()) {
        // The frame stays outside the copied area, as in the brush box.
        const plat::Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
        const plat::Rect to = plat::Rect::xywh(primary_to_client_x() + inside.left, primary_to_client_y() + inside.top,
                                               inside.width(), inside.height());
        const std::int32_t result = primary_surface_->blt(&to, *buffer_surface_, &inside, plat::DDBLT_WAIT);
        if (result != plat::DD_OK) log_directx_failure("draw_sprite_array(5)", result);
      }
    }
  } catch (...) {
    rescue("draw_sprite_array");
  }
}

// Fills four status texts: the hint in part 0 and up to three details of the prototype under the
// mouse. Away from the palette only the general help hint is shown.
void COMPOSITE_EDITOR_WINDOW::draw_info_text_to_screen() {
  try {
    std::string texts[4] = {localized_text("#FOR_HELP="), "", "", ""};
    const plat::Point mouse = screen_to_client(plat::get_cursor_pos());
    const plat::Rect box = sprite_array_rect();
    // The comparisons are strict, so the frame itself does not count as part of the palette.
    const bool on_box = box.left < mouse.x && mouse.x < box.right && box.top < mouse.y && mouse.y < box.bottom;
    // Unit and weather layers give no details. The row is checked last, and only a valid row is
    // handed to sprite_selected below.
    if (on_box && !menu_checked(unit_layer_item) && !menu_checked(weather_layer_item) &&
        valid_sprite_selected(mouse.y)) {
      const ref<GAME_OBJECT> prototype = sprite_selected(mouse.y);
      // Gives an empty text when the list is missing or the number is outside its bounds, so an
      // odd id in the data leaves a blank instead of failing.
      auto name = [](const ref<ARRAY<std::string>>& names, std::int32_t i) {
        return names && i >= names->lower() && i <= names->upper() ? names->item(i) : std::string();
      };
      const std::string brush = localized_text("#BRUSH=") + ": ";
      const std::string type = localized_text("#TYPE=") + ": ";
      if (const auto* tile = dynamic_cast<const TILE*>(prototype.get())) {
        texts[1] = brush + name(movement_type_names(), tile->type_id());
        texts[3] = localized_text("#MOVEMENT_COST=") + ": " + std::to_string(tile->movement_cost());
      } else if (const auto* resource = dynamic_cast<const RESOURCE*>(prototype.get())) {
        texts[1] = brush + name(resource_names(), resource->id());
        texts[2] = type + name(movement_type_names(), resource->type_id());
        if (!resource->name().empty()) texts[3] = "Style: " + resource->name();
      } else if (const auto* terrain = dynamic_cast<const TERRAIN*>(prototype.get())) {
        texts[1] = brush + name(terrain_names(), terrain->id());
        texts[2] = type + name(movement_type_names(), terrain->type_id());
      }
      // Looked up again because the pointer in the chain above exists only within its own
      // branches.
      const auto* resource = dynamic_cast<const RESOURCE*>(prototype.get());
      // Removing takes priority over selecting. While an object is being moved and removing is
      // off, the general hint stays.
      if (menu_checked(remove_item)) {
        texts[0] = localized_text("#CANCEL_REMOVE_SELECT_BRUSH=");
      } else if (menu_checked(select_item) && !moving_object_) {
        texts[0] = localized_text("#CANCEL_SELECT_ENTRY_SELECT_BRUSH=");
      } else if (!moving_object_) {
        texts[0] = localized_text("#LEFT_OR_RIGHT_CLICK_TO_SELECT_BRUSH=");
        // Fortifications differ by the edges they face, so the hint names the directions of the
        // one under the mouse.
        if (resource && resource->id() == RES::fortification_id) {
          texts[0] += " (" + DIRECTION_CONSTANTS::directions_text(resource->edge_id()) + ")";
        }
      }
    }
    // During an update the status bar keeps its old texts.
    if (updating_) return;
    show_status_hint(texts[0]);
    // The parts are set even when empty, which clears details left from the prototype shown
    // before.
    for (std::int32_t part = 1; part < 4; ++part) status_bar_->set_text(part, texts[part]);
  } catch (...) {
    rescue("draw_info_text_to_screen");
  }
}

}  // namespace qv7::editor
