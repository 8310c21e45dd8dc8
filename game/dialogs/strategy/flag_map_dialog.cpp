// The shared part of the war map and the convoy map: activation, set-up,
// the map, the start of a paint, flags and their frames, the text box's
// background, the surface check and release.
#include "game/dialogs/strategy/flag_map_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {

// capital_flag_rect uses these sizes again inside its 37 (35 + 2) and 24 (22 + 2), so a new flag
// size must be changed there too.
constexpr std::int32_t flag_width = 35, flag_height = 22;

}  // namespace

void FLAG_MAP_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    // Any other kind of window leaves main_window_ null; main() then throws when it is first asked
    // for.
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (main_window_) execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void FLAG_MAP_DIALOG::set_up_flag_map(const std::string& picture) {
  // The parent must be known before set_up_game_dialog, which takes it by reference, and every
  // paint copies that parent's buffer.
  parent_window_ = dynamic_cast<GAME_DIALOG*>(dialog_parent());
  if (!parent_window_) throw FAILURE("The " + map_name() + " has no parent dialog");
  MAIN_WINDOW& main_window = main();
  set_up_game_dialog(*parent_window_, main_window, picture, "menu_buttons.bmp", menu_button_cell_width,
                     menu_button_cell_height);
  flag_highlights_bitmap_ = load_dialog_picture(execution_path_, main_window, "flag_highlight_sprites.bmp");
  flag_highlights_sprite_dc_ = picture_dc(flag_highlights_bitmap_);
  flag_highlights_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
  // The sheet is cut into cells of the frame size; draw_flag_frame picks one by its number.
  flag_highlights_sprite_array_->make(flag_highlights_bitmap_->width(), flag_highlights_bitmap_->height(),
                                      flag_highlight_width, flag_highlight_height);
}

void FLAG_MAP_DIALOG::make_text_box_buffer() {
  const plat::Rect area = parent_window_->client_rect();
  // The window takes the parent's size only while the text box is measured, then shrinks to 1 by 1
  // until fit_over_parent covers the parent again.
  move(0, 0, area.width(), area.height(), false);
  const plat::Rect box = text_box_rect();
  move(0, 0, 1, 1, false);
  // The buffer is only as large as the text box, so the box's top-left corner on the dialog is (0,
  // 0) in here. compose_map_face and restore_text_box_in_buffer both rely on this.
  buffer_bitmap_ = plat::Bitmap::make(box.width(), box.height());
  buffer_dc_ = picture_dc(buffer_bitmap_);
}

plat::Rect FLAG_MAP_DIALOG::map_rect() {
  const std::int32_t l = picture_left(), t = picture_top();
  const plat::Rect war_map = main().war_map_rect();
  // The map starts 10 pixels inside the picture and takes its size from the main window's war map,
  // so draw_map_to_buffer copies it without scaling.
  return {l + 10, t + 10, l + 10 + war_map.width(), t + 10 + war_map.height()};
}

// --- painting ---

bool FLAG_MAP_DIALOG::fit_over_parent() {
  if (!client_dc_ || !parent_window_) return false;
  MAIN_WINDOW& main_window = main();
  const plat::Rect area = parent_window_->client_rect();
  // The move comes before the last checks, so the window covers its parent even when the result is
  // false because of lost surfaces.
  move(0, 0, area.width(), area.height(), false);
  return is_visible() && !main_window.die_error_raised() && !main_window.lost_surfaces();
}

void FLAG_MAP_DIALOG::compose_map_face() {
  MAIN_WINDOW& main_window = main();
  const plat::Rect area = parent_window_->client_rect();
  change_cursor_to_wait();
  plat::Dc& buffer = must(client_buffer_dc_);
  // The layers go from back to front: the parent's buffer, then the picture, then the clock.
  // Another order would hide the picture or the clock.
  buffer.bit_blt(0, 0, area.width(), area.height(), parent_window_->client_buffer_dc().get(), 0, 0,
                 plat::Rop::SRCCOPY);
  draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
  if (must(must(main_window.game()).options()).network() && main_window.master_clock()) {
    // The play clock stays current under the dialog.
    const plat::Rect clock = main_window.info_bar_left_text_rect();
    buffer.bit_blt(clock.left, clock.top, 46, clock.height(), main_window.client_dc().get(), clock.left, clock.top,
                   plat::Rop::SRCCOPY);
  }
  const plat::Rect box = text_box_rect();
  // Saved before any text is written into the box; otherwise restore_text_box_in_buffer would
  // bring old text back.
  must(buffer_dc_).bit_blt(0, 0, box.width(), box.height(), &buffer, box.left, box.top, plat::Rop::SRCCOPY);
}

void FLAG_MAP_DIALOG::draw_map_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    // With the surfaces lost there is nothing to copy from; the buffer keeps what it had.
    if (main_window.lost_surfaces()) return;
    const plat::Rect map = map_rect();
    const plat::Rect source{0, 0, map.width(), map.height()};
    must(main_window.war_map_buffer_surface()).blt_to_dc(must(client_buffer_dc_), &source, &map);
  } catch (...) {
    rescue_feature("draw_map_to_buffer");
  }
}

void FLAG_MAP_DIALOG::restore_text_box_in_buffer() {
  // This changes only the buffer; the screen shows the emptied box after the caller copies it
  // there.
  const plat::Rect box = text_box_rect();
  must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height(), buffer_dc_.get(), 0, 0,
                                  plat::Rop::SRCCOPY);
}

// --- flags ---

plat::Rect FLAG_MAP_DIALOG::capital_flag_rect(const MAP_POSITION& capital, const plat::Rect& map, const GAME& game) {
  // The frame's gap around the flag; the frame keeps 2 pixels off the edges.
  const std::int32_t gx = (flag_highlight_width - flag_width) / 2, gy = (flag_highlight_height - flag_height) / 2;
  // Scales the capital from game map units to pixels, multiplying first so that the integer
  // division loses less than a pixel. With a map 600 wide starting at 10, a game map 100 wide and
  // a capital at x 50, this gives 600 * 50 / 100 - 11 + 10 = 299. The flag starts 11 pixels left
  // of the capital, and its top is level with it.
  std::int32_t x = map.width() * capital.x() / game.map_width() - 11 + map.left;
  std::int32_t y = map.height() * capital.y() / game.map_height() + map.top;
  // Moves the flag inward where its frame would come within 2 pixels of an edge. With gx 3 and a
  // right edge at 610, x 575 fails the right-hand test (575 + 40 >= 610) and becomes 570: the flag
  // ends at 605 and the frame at 608.
  if (x - 2 - gx <= map.left) x = map.left + gx + 2;
  if (x + 37 + gx >= map.right) x = map.right - 37 - gx;
  if (y - 2 - gy <= map.top) y = map.top + gy + 2;
  if (y + 24 + gy >= map.bottom) y = map.bottom - 24 - gy;
  return {x, y, x + flag_width, y + flag_height};
}

void FLAG_MAP_DIALOG::draw_flag_sprite(plat::Dc& target, std::int32_t x, std::int32_t y, std::int32_t cell) {
  MAIN_WINDOW& main_window = main();
  window::GLIM_DC_ROUTINES::draw_bitmap(target, x, y, must(main_window.flag_sprite_dc()),
                                        must(must(main_window.flag_sprite_array()).item(cell)), false);
}

void FLAG_MAP_DIALOG::draw_flag_frame(plat::Dc& target, const plat::Rect& r, std::int32_t cell) {
  // r is the flag's own rectangle; the frame starts one margin further out to the left and above.
  window::GLIM_DC_ROUTINES::draw_bitmap(target, r.left - flag_highlight_margin, r.top - flag_highlight_margin,
                                        must(flag_highlights_sprite_dc_),
                                        must(must(flag_highlights_sprite_array_).item(cell)), true);
}

void FLAG_MAP_DIALOG::on_right_button_down(std::uint32_t, int, int) {
  try {
    if (last_flag_highlighted_ == -1) return;
    // The selection is cleared while last_flag_highlighted_ still holds the country, so an
    // override can still read which flag to take off. Only afterwards does -1 mark that nothing is
    // selected.
    clear_selection();
    draw_hint();
    last_flag_highlighted_ = -1;
    flag_highlighted_ = false;
  } catch (...) {
    rescue_feature("on_right_button_down");
  }
}

// --- surface check, closing and release ---

void FLAG_MAP_DIALOG::on_timer(int id) {
  try {
    // Hidden dialogs skip the check, and so does one open while a fatal failure is reported.
    if (id != surface_timer || !is_visible() || main().die_error_raised()) return;
    restore_lost_surfaces_of_main_window();
  } catch (...) {
    rescue_feature("on_timer");
  }
}

void FLAG_MAP_DIALOG::on_set_focus() {
  try {
    if (main().die_error_raised()) return;
    // The timer stops during the immediate check and starts again after it, so the next tick comes
    // a full period later.
    kill_timer(surface_timer);
    restore_lost_surfaces_of_main_window();
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("on_set_focus");
  }
}

void FLAG_MAP_DIALOG::close_map(std::int32_t result) {
  // Stopped first, so that no surface check is started for a dialog that is ending.
  kill_timer(surface_timer);
  close_with_result(result);
}

void FLAG_MAP_DIALOG::on_destroy() {
  // The DCs are released before the bitmaps they were made over, and the base class releases its
  // own things last.
  flag_highlights_sprite_dc_.reset();
  buffer_dc_.reset();
  flag_highlights_bitmap_.reset();
  buffer_bitmap_.reset();
  GAME_DIALOG::on_destroy();
}

MAIN_WINDOW& FLAG_MAP_DIALOG::main() const {
  // Turns a missing main window into a failure with the dialog's name instead of a null access;
  // the callers' catch blocks pass it to rescue_feature.
  if (!main_window_) throw FAILURE("The " + map_name() + " has no main window");
  return *main_window_;
}

COUNTRY& FLAG_MAP_DIALOG::country(std::int32_t id) const {
  const CAMPAIGN& campaign = must(must(main().game()).campaign());
  // The reference points to the campaign's own object, so changes made through it reach the game.
  return must(must(campaign.country_array()).item(id));
}

}  // namespace qv7::game
