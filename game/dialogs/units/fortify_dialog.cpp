// The fortify dialog's set-up, layout, edge choice, drawing and commands.
#include "game/dialogs/units/fortify_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using TERRAIN_ID = TERRAIN_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// Lets the player choose which edges of the selected unit's tile to fortify, with a preview and
// the resulting delay. The choice is a run of neighbouring edges kept in three fields that have to
// agree: offset_ is the first edge, sides_ the length, and fortification_edge_id_ has one bit of
// eight set for each edge in the run. Releasing the mouse on an arrow changes all the fields
// concerned together and then redraws the preview, text and arrows. Painting saves the empty
// preview area first, so each redraw can start from it.
constexpr std::int32_t fortification_height = 77;

}  // namespace

void FORTIFY_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog("fortify_dialog.bmp", "small_menu_buttons.bmp", small_menu_button_cell_width,
                       small_menu_button_cell_height);
    // Has to come before fortification_rect, which is laid out from the size of the arrow picture.
    load_arrow_pictures();
    const plat::Rect box = fortification_rect();
    make_box_buffer(box, fortification_buffer_bitmap_, fortification_buffer_dc_);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    up_arrow_down_ = down_arrow_down_ = false;
    // Edge 0 alone: bit 0 set, one side, offset 0. The edge methods update these values step by
    // step and never rebuild one from the others, so they have to start in agreement.
    fortification_edge_id_ = 1;
    sides_ = 1;
    offset_ = 0;
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The buffer's drawing context goes before its bitmap, with the base class's release in between.
void FORTIFY_DIALOG::release_resources() {
  fortification_buffer_dc_.reset();
  UNIT_DIALOG::release_resources();
  fortification_buffer_bitmap_.reset();
}

// --- layout ---

plat::Rect FORTIFY_DIALOG::fortify_button_rect() {
  const std::int32_t right_edge = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  return {right_edge - 120, picture_top() + 85, right_edge - 20, picture_top() + 121};
}

// Stands in the same column as the fortify button, 69 pixels lower; with a height of 36 that
// leaves a gap of 33.
plat::Rect FORTIFY_DIALOG::cancel_button_rect() {
  const std::int32_t right_edge = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  return {right_edge - 120, picture_top() + 154, right_edge - 20, picture_top() + 190};
}

plat::Rect FORTIFY_DIALOG::sides_arrows_rect() {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + 29, top = picture_top() + 105;
  return {left, top, left + arrows.width(), top + arrows.height()};
}

// Both arrows of a pair are one picture, so the upper one's area is worked out from the pair and
// the size of a single pressed arrow.
plat::Rect FORTIFY_DIALOG::sides_up_arrow_rect() {
  return up_arrow_of_pair(sides_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect FORTIFY_DIALOG::sides_down_arrow_rect() {
  return down_arrow_of_pair(sides_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect FORTIFY_DIALOG::rotation_arrows_rect() {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + 222, top = picture_top() + 105;
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect FORTIFY_DIALOG::rotation_up_arrow_rect() {
  return up_arrow_of_pair(rotation_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect FORTIFY_DIALOG::rotation_down_arrow_rect() {
  return down_arrow_of_pair(rotation_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect FORTIFY_DIALOG::sides_text_rect() {
  const plat::Rect s = sides_arrows_rect();
  return {s.left - 5, s.top - 37, s.left + 150, s.top - 20};
}

plat::Rect FORTIFY_DIALOG::rotation_text_rect() {
  const plat::Rect r = rotation_arrows_rect();
  return {r.left - 5, r.top - 37, r.left + 150, r.top - 20};
}

plat::Rect FORTIFY_DIALOG::delay_text_rect() {
  const plat::Rect s = sides_arrows_rect();
  return {s.left - 5, s.bottom + 48, s.left + 300, s.bottom + 65};
}

// Fills the space between the two arrow pairs, 38 pixels beyond them above and below. Saving,
// restoring and copying the preview all use this rectangle, so the tile and fortification have to
// fit inside it.
plat::Rect FORTIFY_DIALOG::fortification_rect() {
  const plat::Rect s = sides_arrows_rect(), r = rotation_arrows_rect();
  return {s.right, s.top - 38, r.left, r.bottom + 38};
}

// Index 0 is the fortify button and 1 the cancel button, the numbers on_paint uses to draw them.
ref<ARRAY<plat::Rect>> FORTIFY_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(fortify_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

// --- the edge choice ---

void FORTIFY_DIALOG::widen() {
  // The length goes 1, 3, 5, 7 and stops there, so at least one of the eight edges stays open.
  if (sides_ + 2 > 7) return;
  for (int step = 0; step < 2; ++step) {
    // Adds the edge just past the end of the run, wrapping after edge 7. From offset 0 and id 1,
    // bits 1 and 2 join to give 7; from offset 6 and id 64, bits 7 and 0 join to give 193.
    fortification_edge_id_ |= 1 << ((offset_ + sides_) % 8);
    ++sides_;
  }
}

void FORTIFY_DIALOG::narrow() {
  if (sides_ - 2 < 1) return;
  for (int step = 0; step < 2; ++step) {
    // Counted down first, so that offset_ + sides_ names the last edge of the run. Id 7 at offset
    // 0 loses bit 2 and then bit 1, leaving 1; the first edge stays, so this exactly undoes widen.
    --sides_;
    fortification_edge_id_ &= ~(1 << ((offset_ + sides_) % 8));
  }
}

void FORTIFY_DIALOG::rotate_forward() {
  offset_ = (offset_ + 2) % 8;
  // Turns the eight bits two places, bringing those pushed off the top back in at the bottom. Id
  // 193 at offset 6 becomes (772 | 3) & 255 = 7 at offset 0, so the three edges stay together.
  fortification_edge_id_ = ((fortification_edge_id_ << 2) | (fortification_edge_id_ >> 6)) & 0xFF;
}

void FORTIFY_DIALOG::rotate_back() {
  // Zero is handled apart because subtracting 2 would make the offset negative. Id 7 at offset 0
  // becomes (1 | 448) & 255 = 193 at offset 6.
  offset_ = offset_ == 0 ? 6 : offset_ - 2;
  fortification_edge_id_ = ((fortification_edge_id_ >> 2) | (fortification_edge_id_ << 6)) & 0xFF;
}

// Each two sides beyond the first add a third of the base delay, rounded down: a delay of 6 with 7
// sides gives 6 + 2 x 3 = 12, while a delay of 2 adds nothing at any width. A delay below 1 is
// returned unchanged.
std::int32_t FORTIFY_DIALOG::delay_for(std::int32_t delay, std::int32_t sides) {
  if (delay < 1) return delay;
  return delay + (delay / 3) * ((sides - 1) / 2);
}

// --- input ---

void FORTIFY_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_down(keys, x, y);
    const std::array<std::pair<plat::Rect, bool>, 4> arrows = {{{sides_up_arrow_rect(), true},
                                                                {sides_down_arrow_rect(), false},
                                                                {rotation_up_arrow_rect(), true},
                                                                {rotation_down_arrow_rect(), false}}};
    for (const auto& [place, upper] : arrows) {
      if (!mouse_on_rect(place, x, y)) continue;
      // The pressed picture depends only on upper or lower, and so do the two flags, which both
      // pairs share. The position of the release decides whether sides or rotation changes.
      draw_picture_to_screen(upper ? small_down_arrowa_bitmap_ : small_down_arrowb_bitmap_, place.left, place.top);
      (upper ? up_arrow_down_ : down_arrow_down_) = true;
      play_menu_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void FORTIFY_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_up(keys, x, y);
    // The base class may have closed the dialog on a button release, and then there is nothing
    // left to draw on.
    if (!window_open()) return;
    if (up_arrow_down_ && mouse_on_rect(sides_up_arrow_rect(), x, y)) {
      up_arrow_down_ = false;
      widen();
    } else if (down_arrow_down_ && mouse_on_rect(sides_down_arrow_rect(), x, y)) {
      down_arrow_down_ = false;
      narrow();
    }
    if (up_arrow_down_ && mouse_on_rect(rotation_up_arrow_rect(), x, y)) {
      up_arrow_down_ = false;
      rotate_forward();
    } else if (down_arrow_down_ && mouse_on_rect(rotation_down_arrow_rect(), x, y)) {
      down_arrow_down_ = false;
      rotate_back();
    }
    // Runs after any release, even one that changed nothing, so that an arrow drawn as pressed
    // gets its normal picture back.
    draw_fortification_to_screen();
    draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Changes nothing on the map itself: 1 and 40001 close with result 1, 40002 closes with result 2,
// and other ids are ignored.
void FORTIFY_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1 || id == 40001) close_with(1);
    else if (id == 40002) close_with(2);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// --- drawing ---

void FORTIFY_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    change_cursor_to_wait();
    plat::Dc& buffer = lay_picture_over(main.client_buffer_dc().get(), area);
    draw_button_to_buffer(0, button_normal);
    draw_button_to_buffer(1, button_normal);
    // Saved after the picture and buttons are laid but before a tile is drawn, so the saved box
    // holds the bare background that each later preview is drawn on.
    save_box(buffer, must(fortification_buffer_dc_), fortification_rect());
    show_face();
    draw_fortification_to_screen();
    draw_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// The tile goes first and the fortification over it. The text comes after the copy because the
// preview box overlaps both headings, and copying later would wipe parts of them.
void FORTIFY_DIALOG::draw_fortification_to_screen() {
  try {
    draw_tile_and_terrain_to_buffer();
    draw_fortification_to_buffer();
    copy_rect(must(client_dc_), must(client_buffer_dc_), fortification_rect());
    draw_text_to_screen();
  } catch (...) {
    rescue_feature("draw_fortification_to_screen");
  }
}

void FORTIFY_DIALOG::draw_tile_and_terrain_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = fortification_rect();
    // Removes the previous preview; without this the edges of an earlier choice would remain after
    // narrowing or rotating.
    restore_box(buffer, fortification_buffer_dc_.get(), box);
    const MAP_POSITION& position = must(main.last_unit_position_selected);
    const std::int32_t x = picture_left() + 77, y = picture_top() + 90;
    if (const ref<TILE>& tile = campaign().tile_map()->item_at(position.x(), position.y())) {
      draw_sheet_cell(buffer, main.tile_surface(), main.tile_sprite_array, tile->index(), tile_cell_width,
                      tile_cell_height, x, y, true);
      // A tile nobody controls has no national colour.
      if (main.national_colors && tile->control_id() >= 1) {
        // The national sheet is indexed in blocks of 72 cells, one block for each controlling
        // country: tile index 5 under country 3 uses cell 5 + 72 x 2 = 149.
        draw_sheet_cell(buffer, main.national_tile_surface(), main.national_tile_sprite_array,
                        tile->index() + 72 * (tile->control_id() - 1), tile_cell_width, tile_cell_height, x, y, true);
      }
    }
    if (const ref<TERRAIN>& terrain = campaign().terrain_map()->item_at(position.x(), position.y())) {
      // Rivers have a sheet of their own, so the same index would pick a wrong picture from the
      // terrain sheet.
      if (terrain->id() != TERRAIN_ID::river_id) {
        draw_sheet_cell(buffer, main.terrain_surface(), main.terrain_sprite_array, terrain->index(), tile_cell_width,
                        tile_cell_height, x, y, true);
      } else {
        draw_sheet_cell(buffer, main.river_surface(), main.river_sprite_array, terrain->index(), tile_cell_width,
                        tile_cell_height, x, y, true);
      }
    }
  } catch (...) {
    rescue_feature("draw_tile_and_terrain_to_buffer");
  }
}

void FORTIFY_DIALOG::draw_fortification_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    // Finds the picture by comparing the whole edge mask, so the prototypes have to number their
    // edges as fortification_edge_id_ does. The first match is drawn; without one the tile stays
    // bare.
    for (const ref<RESOURCE>& prototype : must(game().resource_sprite_data_list()).items()) {
      if (!prototype || prototype->id() != RES::fortification_id || prototype->edge_id() != fortification_edge_id_)
        continue;
      draw_sheet_cell(must(client_buffer_dc_), main.resource_surface(), main.resource_sprite_array, prototype->index(),
                      tile_cell_width, fortification_height, picture_left() + 77, picture_top() + 77, true);
      return;
    }
  } catch (...) {
    rescue("draw_fortification_to_buffer");
  }
}

void FORTIFY_DIALOG::draw_text_to_screen() {
  try {
    const MAP_POSITION& position = must(main_window().last_unit_position_selected);
    const UNIT& unit = must(campaign().unit_map()->item_at(position.x(), position.y()));
    // The base delay comes from the country of the unit on the selected tile; delay_for then
    // adjusts it to the current width, so 3 is shown as 5 when five sides are chosen.
    const std::int32_t delay = country(unit.country_id()).fortification_delay();
    plat::Dc& screen = must(client_dc_);
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(screen, buffer, " " + text_of("#FORTIFY_UNIT_TEXT_1="), sides_text_rect(), plat::DT_LEFT,
                       arial_font(), *yellow(), black, true, false, false);
    draw_outlined_text(screen, buffer, " " + text_of("#FORTIFY_UNIT_TEXT_2="), rotation_text_rect(), plat::DT_LEFT,
                       arial_font(), *yellow(), black, true, false, false);
    draw_outlined_text(screen, buffer,
                       " " + text_of("#FORTIFY_UNIT_TEXT_3=") + " (" + std::to_string(delay_for(delay, sides_)) + " " +
                           text_of("#FORTIFY_UNIT_TEXT_4=") + ")",
                       delay_text_rect(), plat::DT_LEFT, arial_font(), *yellow(), black, true, true, false);
  } catch (...) {
    rescue("draw_text_to_screen");
  }
}

void FORTIFY_DIALOG::draw_arrows_to_screen() {
  try {
    const plat::Rect sides = sides_arrows_rect(), rotation = rotation_arrows_rect();
    // The two tests mark the limits at which widen and narrow do nothing. Rotation wraps around
    // without a limit, so its pair keeps the ordinary picture.
    draw_picture_to_screen(arrows_picture(sides_ == 7, sides_ == 1), sides.left, sides.top);
    draw_picture_to_screen(small_arrows_bitmap_, rotation.left, rotation.top);
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

}  // namespace qv7::game
