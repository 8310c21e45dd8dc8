// The map dialog's set-up, layout, painting, map picture, unit markers,
// hover, focus, child dialogs and release.
#include "game/dialogs/strategy/map_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/strategy/convoy_map_dialog.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/dialogs/strategy/war_map_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;

// Added to a unit's plain marker cell to reach its flash variant on the same sheet: cell 7 becomes
// 15 and cell 8 becomes 16.
constexpr std::int32_t flash_offset = 8;

}  // namespace

void MAP_DIALOG::setup_dialog() {
  try {
    // Stored before the rest of the set-up, because the layout, the drawing and the commands reach
    // the main window through this pointer.
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The map dialog has no main window");
    MAIN_WINDOW& main = *parent_window_;
    execution_path_ = main.execution_path();
    cover_main_window(main);
    set_up_game_dialog(main, main, "map_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    activation_sprite_bitmap_ = load_map_picture(execution_path_, main, "activation_sprites.bmp");
    activation_sprite_dc_ = picture_dc(activation_sprite_bitmap_);
    // The array is cut from the sheet's own width and height, so the bitmap has to be loaded
    // first.
    activation_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
    activation_sprite_array_->make(activation_sprite_bitmap_->width(), activation_sprite_bitmap_->height(),
                                   activation_marker_cell_width, activation_marker_cell_height);
    // A fresh timer drops any state kept from an earlier showing; start_flash_timer returns early
    // on a timer that is already started.
    flash_timer_ = GLIM_TIMER{};
    start_flash_timer();
    active_units_flashing_ = false;
    start_animation_timer();
    set_timer(surface_timer, surface_check_period_ms);
    // Forgets the tile clicked in an earlier showing, so that closing by the button leaves no
    // position for the caller.
    center_position_ = nullptr;
    painted_ = false;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// --- layout ---

plat::Rect MAP_DIALOG::map_rect() {
  // Takes its size from the main window's war map rectangle, 10 pixels in from the picture's
  // corner, so that draw_map_to_buffer can copy the map without scaling.
  const std::int32_t l = picture_left(), t = picture_top();
  const plat::Rect war_map = main_window().war_map_rect();
  return {l + 10, t + 10, l + 10 + war_map.width(), t + 10 + war_map.height()};
}

// The three buttons stand in one row measured from the bottom centre of a picture centred in the
// client area. With a client of 1024 by 768 and a picture 600 high, m is 512 and b is 384 + 300 =
// 684, so this button spans x 169 to 388 and y 577 to 617.
plat::Rect MAP_DIALOG::war_map_button_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t m = client.width() / 2, b = client.height() / 2 + must(dialog_bitmap_).height() / 2;
  return {m - 343, b - 107, m - 124, b - 67};
}

plat::Rect MAP_DIALOG::convoy_map_button_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t m = client.width() / 2, b = client.height() / 2 + must(dialog_bitmap_).height() / 2;
  return {m - 109, b - 107, m + 109, b - 67};
}

// Mirrors the war map button about the centre line, with the same 15 pixel gap to the middle
// button.
plat::Rect MAP_DIALOG::close_button_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t m = client.width() / 2, b = client.height() / 2 + must(dialog_bitmap_).height() / 2;
  return {m + 124, b - 107, m + 343, b - 67};
}

// The index binds a rectangle to its command and to its drawing: return_button_menu_constant and
// the button loop in on_paint use the same 0 to 2.
ref<ARRAY<plat::Rect>> MAP_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 2);
  rects->put(war_map_button_rect(), 0);
  rects->put(convoy_map_button_rect(), 1);
  rects->put(close_button_rect(), 2);
  return rects;
}

// Button 0 gives 40001 for the war map, 1 gives 40002 for the convoy map and 2 gives 40003 to
// close; any other index gives 0, which on_menu_command ignores.
std::int32_t MAP_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button >= 0 && button <= 2 ? 40001 + button : 0;
}

// Spreads the columns and rows from edge to edge of the map rectangle, odd columns half a row
// lower. With 101 columns and 51 rows on a map of 800 by 500 at (10, 10), dx is 16 and dy is 10,
// so column 3, row 4 lies at (34, 55) before the shift by half a marker. It divides by the column
// and row counts less one, so both must be at least 2; draw_side_markers checks that.
plat::Point MAP_DIALOG::marker_position(std::int32_t c, std::int32_t r) {
  const GAME& game = must(main_window().game());
  const plat::Rect map = map_rect();
  const float dx = static_cast<float>(map.width()) / (static_cast<float>(game.map_width() - 1) * 0.5f);
  const float dy = static_cast<float>(map.height()) / static_cast<float>(game.map_height() - 1);
  float x = static_cast<float>(map.left) + static_cast<float>(c) * dx / 2.0f;
  float y = static_cast<float>(map.top) + static_cast<float>(r) * dy;
  if (c % 2 == 1) y += dy / 2.0f;
  // Moves from the tile's point to the marker's top-left corner, so that the marker is centred on
  // the tile.
  x -= static_cast<float>(activation_marker_cell_width) * 0.5f;
  y -= static_cast<float>(activation_marker_cell_height) * 0.5f;
  return {static_cast<std::int32_t>(std::round(x)), static_cast<std::int32_t>(std::round(y))};
}

// --- painting and drawing ---

void MAP_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    // Keeps the dialog the size of the main window's client area, even when the checks below skip
    // the drawing.
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    // While a child map is shown over the dialog, the face is not redrawn. The accessors make a
    // child that does not exist yet, so the first paint to get here creates them.
    if (shown_over(*war_map_dialog()) || shown_over(*convoy_map_dialog())) return;
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    // The face is built in layers, each over the last: the main window's picture, the dialog
    // picture, the map, the markers, the buttons. Another order would hide the later ones.
    buffer.bit_blt(0, 0, area.width(), area.height(), main.client_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    draw_map_to_buffer();
    draw_activation_sprites_to_buffer();
    for (std::int32_t b = 0; b <= 2; ++b) draw_button_to_buffer(b, button_normal);
    show_face();
    // From here on on_mouse_move passes moves to the base class.
    painted_ = true;
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// Copies the war map surface from its origin at full size, since source and target have equal
// width and height. It covers any markers in the buffer, so they must be drawn after it.
void MAP_DIALOG::draw_map_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    if (main.lost_surfaces()) return;
    const plat::Rect map = map_rect();
    const plat::Rect source{0, 0, map.width(), map.height()};
    must(main.war_map_buffer_surface()).blt_to_dc(must(client_buffer_dc_), &source, &map);
  } catch (...) {
    rescue_feature("draw_map_to_buffer");
  }
}

// A major power's id doubles as its cell number, so the order of the sheet has to follow the ids;
// units of other countries share one cell per side.
std::int32_t MAP_DIALOG::marker_cell(const ref<UNIT>& unit) {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit->country_id())) return unit->country_id();
  return must(main_window().game()).allied_unit(unit) ? 7 : 8;
}

void MAP_DIALOG::draw_side_markers(bool axis, bool flash_cells) {
  GAME& game = must(main_window().game());
  // The markers are spread between the map's edges: a map needs two
  // columns and two rows for that.
  if (game.map_width() < 2 || game.map_height() < 2) return;
  const CAMPAIGN& campaign = must(game.campaign());
  const bool fog_of_war = must(game.options()).fog_of_war();
  const MAP<ref<UNIT>>& units = must(campaign.unit_map());
  plat::Dc& buffer = must(client_buffer_dc_);
  for (std::int32_t c = 0; c < game.map_width(); ++c) {
    for (std::int32_t r = 0; r < game.map_height(); ++r) {
      // A tile without a unit holds null.
      const ref<UNIT>& unit = units.item_at(c, r);
      if (!unit) continue;
      if (axis ? !game.axis_unit(unit) : !game.allied_unit(unit)) continue;
      if (flash_cells) {
        // A unit without action points gets no flash cell, so the plain marker that
        // animate_flashing drew just before stays in view.
        if (unit->action_points() == 0) continue;
      } else if (fog_of_war && must(campaign.fog_of_war_map()).item_at(c, r) == FOG::fog_hidden) {
        continue;
      }
      const plat::Point p = marker_position(c, r);
      const std::int32_t cell = marker_cell(unit) + (flash_cells ? flash_offset : 0);
      window::GLIM_DC_ROUTINES::draw_bitmap(buffer, p.x, p.y, must(activation_sprite_dc_),
                                            must(must(activation_sprite_array_).item(cell)), true);
    }
  }
}

// Draws the waiting side first, so that markers of the side to move win where neighbours overlap:
// on an Axis turn the Allied markers go down first, then the Axis ones.
void MAP_DIALOG::draw_activation_sprites_to_buffer() {
  try {
    const bool axis_turn = must(must(main_window().game()).campaign()).axis_turn();
    draw_side_markers(!axis_turn, false);
    draw_side_markers(axis_turn, false);
  } catch (...) {
    rescue_feature("draw_activation_sprites_to_buffer");
  }
}

// Redraws the plain Axis markers over the flash cells of the step before, and does nothing on an
// Allied turn.
void MAP_DIALOG::draw_axis_activation_sprites_to_buffer() {
  try {
    if (must(must(main_window().game()).campaign()).axis_turn()) draw_side_markers(true, false);
  } catch (...) {
    rescue_feature("draw_axis_activation_sprites_to_buffer");
  }
}

// The same for an Allied turn; animate_flashing chooses between the two by the campaign's turn.
void MAP_DIALOG::draw_allied_activation_sprites_to_buffer() {
  try {
    if (!must(must(main_window().game()).campaign()).axis_turn()) draw_side_markers(false, false);
  } catch (...) {
    rescue_feature("draw_allied_activation_sprites_to_buffer");
  }
}

// Shows the map area alone, so a flash step leaves the frame and the buttons on screen untouched.
void MAP_DIALOG::draw_map_buffer_dc_to_screen() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    // In a network game with a master clock, the buffer still holds the clock as it stood at the
    // last paint; its strip, 47 pixels wide, is fetched anew from the main window before the copy.
    if (must(must(main.game()).options()).network() && main.master_clock()) {
      const plat::Rect clock = main.info_bar_left_text_rect();
      buffer.bit_blt(clock.left, clock.top, 47, clock.height(), main.client_dc().get(), clock.left, clock.top,
                     plat::Rop::SRCCOPY);
    }
    copy_rect(must(client_dc_), buffer, map_rect());
  } catch (...) {
    rescue_feature("draw_map_buffer_dc_to_screen");
  }
}

// Moves are dropped until the face has been painted, both after set-up and after a child map has
// closed, when open_child clears painted_.
void MAP_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    if (painted_) GAME_DIALOG::on_mouse_move(keys, x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void MAP_DIALOG::on_set_focus() {
  try {
    if (main_window().die_error_raised()) return;
    // The check is stopped during the restore and set again after it. open_child stops this timer
    // without setting it again, so this handler is also where it resumes.
    kill_timer(surface_timer);
    restore_lost_surfaces_of_main_window();
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("on_set_focus");
  }
}

// --- child dialogs and release ---

ref<WAR_MAP_DIALOG> MAP_DIALOG::war_map_dialog() {
  // The function static keeps a single child for the whole run, made with the dialog of the first
  // call as its parent.
  static ONCE<ref<WAR_MAP_DIALOG>> once;
  return once.get([&] { return made_dialog<WAR_MAP_DIALOG>(this); });
}

ref<CONVOY_MAP_DIALOG> MAP_DIALOG::convoy_map_dialog() {
  static ONCE<ref<CONVOY_MAP_DIALOG>> once;
  return once.get([&] { return made_dialog<CONVOY_MAP_DIALOG>(this); });
}

// The context was made from the bitmap, so it is let go first.
void MAP_DIALOG::release_resources() {
  activation_sprite_dc_.reset();
  activation_sprite_bitmap_.reset();
}

void MAP_DIALOG::on_destroy() {
  release_resources();
  GAME_DIALOG::on_destroy();
}

// Throws until setup_dialog has found the main window, so callers get a reference and need no null
// check.
MAIN_WINDOW& MAP_DIALOG::main_window() const {
  if (!parent_window_) throw FAILURE("The map dialog has no main window");
  return *parent_window_;
}

}  // namespace qv7::game
