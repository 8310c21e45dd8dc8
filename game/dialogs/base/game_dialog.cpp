/*
 * Gives picture dialogs their shared face, buttons and mouse handling. set_up_game_dialog loads
 * the pictures and makes the buffer, compose_face builds the face in that buffer over a copy of
 * the covered window, and show_face copies it to the screen; they are needed in that order. The
 * mouse handlers then draw button states on the screen only, so the buffer keeps the normal
 * buttons. Two fields remember the pressed and the lit button, with -1 for none.
 */
#include "game/dialogs/base/game_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"

namespace qv7::game {

void GAME_DIALOG::make(plat::Window* parent) { MODAL_DIALOG::make(parent, dialog_template); }

// The edges do not count: in a rectangle from 10 to 20 only 11 to 19 hit.
bool GAME_DIALOG::mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

// Bounds 0 to -1 make an empty array, so the button loops run no turn for a dialog that supplies
// no rectangles.
ref<ARRAY<plat::Rect>> GAME_DIALOG::button_rectangle_array() { return std::make_shared<ARRAY<plat::Rect>>(0, -1); }

std::int32_t GAME_DIALOG::return_button_menu_constant(std::int32_t) { return 0; }

// The button number picks the rectangle and the picture number picks the cell of the sheet, so all
// buttons draw their states from one sheet.
void GAME_DIALOG::draw_button(plat::Dc& target, std::int32_t button, std::int32_t picture) {
  window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(target, *button_rectangle_array(), button, must(buttons_sprite_dc_),
                                                 must(buttons_sprite_array_), picture, true);
}

void GAME_DIALOG::draw_button_to_screen(std::int32_t button, std::int32_t picture) {
  draw_button(must(client_dc_), button, picture);
}

void GAME_DIALOG::draw_button_to_buffer(std::int32_t button, std::int32_t picture) {
  draw_button(must(client_buffer_dc_), button, picture);
}

void GAME_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    // A new button is sought only while none is lit. Moving straight from one button onto another
    // first clears the old one, and the next move lights the new one.
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = rects->lower(); b <= rects->upper(); ++b) {
        if (mouse_on_rect(rects->item(b), x, y)) {
          draw_button_to_screen(b, button_highlighted);
          last_button_highlighted_ = b;
          break;
        }
      }
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      // Leaving the lit button also cancels a press on it, so a later release does nothing, even
      // back on the button.
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void GAME_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = rects->lower(); b <= rects->upper(); ++b) {
      if (!mouse_on_rect(rects->item(b), x, y)) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      GAME_INITIALIZATION_WINDOW& main_window = main_game_window();
      if (main_window.sound_effects()) main_window.sound_play_button_click_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void GAME_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    // Ignores a release whose press did not start on a button or was cancelled by leaving it.
    if (last_button_down_ == -1) return;
    const std::int32_t pressed = last_button_down_;
    // Drawn before the command runs, since a command that ends in on_destroy would leave no screen
    // context to draw on.
    draw_button_to_screen(pressed, button_normal);
    // The command is sent only when the release is still on the pressed button.
    if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y)) {
      on_menu_command(return_button_menu_constant(pressed));
    }
    last_button_down_ = -1;
    // With no button lit, the next mouse move over the same button lights it again.
    last_button_highlighted_ = -1;
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Windows reports the second press of a quick pair as a double click, so it is handled as a press;
// otherwise every other fast click would be lost.
void GAME_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

// Contexts are dropped before the bitmaps selected into them. Resetting an empty pointer does
// nothing, so a repeated call is harmless.
void GAME_DIALOG::on_destroy() {
  client_dc_.reset();
  client_buffer_dc_.reset();
  buttons_sprite_dc_.reset();
  client_buffer_bitmap_.reset();
  dialog_bitmap_.reset();
  buttons_sprite_bitmap_.reset();
}

void GAME_DIALOG::cover_main_window(MAIN_WINDOW& main_window) {
  if (main_window.show_game() && main_window.join_awaits_proof()) {
    // Nothing of a joined game shows before the host has proven this
    // side's password: a box stands over the blank screen of its prompt.
    main_window.blank_game_screen();
  } else if (main_window.show_game()) {
    main_window.draw_map_to_screen();
    main_window.draw_client_to_buffer_dc();
  }
  // Set in every case, also when no game is shown.
  main_window.set_dialog_popped_up(true);
}

void GAME_DIALOG::draw_main_menu_help_line(MAIN_INITIALIZATION_WINDOW& window, const std::string& text) {
  // The qualified name is needed, as the member of the same name would otherwise hide the free
  // function.
  qv7::game::draw_main_menu_help_line(window, text);
  const plat::Rect area = client_rect();
  // Once the dialog has been given the covered window's size it lies over the help line, so the
  // text is drawn on it as well. Before that it is only one pixel in size or has no contexts, and
  // the main window's line is enough.
  if (!client_dc_ || !client_buffer_dc_ || area.width() <= 1 || area.height() <= 1) return;
  draw_outlined_text(*client_dc_, *client_buffer_dc_, text, window.main_menu_text_rect(), plat::DT_CENTER,
                     courier_16_font(), plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, true, false);
}

void GAME_DIALOG::set_up_game_dialog(plat::Window& covered, const GAME_INITIALIZATION_WINDOW& paths,
                                     const std::string& picture, const std::string& sheet, std::int32_t cell_width,
                                     std::int32_t cell_height) {
  // Keeps the dialog at one pixel while its pictures load; compose_face gives it the full size.
  move(0, 0, 1, 1, false);
  client_dc_ = client_dc();
  client_buffer_dc_ = std::make_shared<plat::Dc>();
  // The buffer takes the covered window's size and not the dialog's own, which is one pixel at
  // this point.
  const plat::Rect covered_area = covered.client_rect();
  client_buffer_bitmap_ = plat::Bitmap::make(covered_area.width(), covered_area.height());
  client_buffer_dc_->select_bitmap(client_buffer_bitmap_);
  dialog_bitmap_ = load_dialog_picture(execution_path_, paths, picture);
  buttons_sprite_dc_ = std::make_shared<plat::Dc>();
  buttons_sprite_bitmap_ = load_dialog_picture(execution_path_, paths, sheet);
  buttons_sprite_dc_->select_bitmap(buttons_sprite_bitmap_);
  buttons_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
  buttons_sprite_array_->make(buttons_sprite_bitmap_->width(), buttons_sprite_bitmap_->height(), cell_width,
                              cell_height);
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
}

void GAME_DIALOG::compose_face(plat::Window& covered, plat::Dc& covered_buffer) {
  const plat::Rect area = covered.client_rect();
  // Must come before the picture is laid, because picture_left and picture_top centre it in the
  // dialog's current client area.
  move(0, 0, area.width(), area.height(), false);
  change_cursor_to_wait();
  lay_picture_over(&covered_buffer, area);
  const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
  // The buttons go on last, as the dialog picture would otherwise cover them.
  for (std::int32_t b = rects->lower(); b <= rects->upper(); ++b) draw_button_to_buffer(b, button_normal);
}

void GAME_DIALOG::show_face() {
  const plat::Rect area = client_rect();
  must(client_dc_).bit_blt(0, 0, area.width(), area.height(), client_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
}

// Asks about the same six members that on_destroy drops, so it is false after that call.
bool GAME_DIALOG::holds_face_resources() const {
  return client_dc_ || client_buffer_dc_ || buttons_sprite_dc_ || client_buffer_bitmap_ || dialog_bitmap_ ||
         buttons_sprite_bitmap_;
}

// The covered window's image fills the buffer first, so its contents still show around the dialog
// picture.
plat::Dc& GAME_DIALOG::lay_picture_over(const plat::Dc* covered_buffer, const plat::Rect& area) {
  plat::Dc& buffer = must(client_buffer_dc_);
  buffer.bit_blt(0, 0, area.width(), area.height(), covered_buffer, 0, 0, plat::Rop::SRCCOPY);
  draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
  return buffer;
}

void GAME_DIALOG::make_box_buffer(const plat::Rect& box, std::shared_ptr<plat::Bitmap>& bitmap,
                                  std::shared_ptr<plat::Dc>& dc) {
  bitmap = plat::Bitmap::make(box.width(), box.height());
  dc = picture_dc(bitmap);
}

// Copies the box to (0, 0) of a background buffer, which should have the box's size, as
// make_box_buffer makes it. Save before drawing in the box, and give restore_box the same
// rectangle.
void GAME_DIALOG::save_box(plat::Dc& buffer, plat::Dc& background, const plat::Rect& box) {
  background.bit_blt(0, 0, box.width(), box.height(), &buffer, box.left, box.top, plat::Rop::SRCCOPY);
}

void GAME_DIALOG::restore_box(plat::Dc& buffer, const plat::Dc* background, const plat::Rect& box) {
  buffer.bit_blt(box.left, box.top, box.width(), box.height(), background, 0, 0, plat::Rop::SRCCOPY);
}

// Both widths are halved before subtracting: a client 1024 wide and a picture 600 wide give 512 -
// 300 = 212.
std::int32_t GAME_DIALOG::picture_left() { return client_rect().width() / 2 - must(dialog_bitmap_).width() / 2; }

std::int32_t GAME_DIALOG::picture_top() { return client_rect().height() / 2 - must(dialog_bitmap_).height() / 2; }

// Measures from the middle of the picture's lower edge, so a negative top lies above that edge.
// With an 800 x 600 client and a picture 400 high, the offsets -50, -40, 50, -10 give (350, 460)
// to (450, 490).
plat::Rect GAME_DIALOG::foot_button_rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const plat::Rect client = client_rect();
  const std::int32_t cx = client.width() / 2, yb = client.height() / 2 + must(dialog_bitmap_).height() / 2;
  return {cx + left, yb + top, cx + right, yb + bottom};
}

// Does nothing when the main window is of another kind, has raised its die error or has no
// DirectDraw object.
void GAME_DIALOG::restore_lost_surfaces_of_main_window() {
  auto* main = dynamic_cast<GAME_DRAW_WINDOW*>(&main_game_window());
  if (!main || main->die_error_raised() || !main->dd()) return;
  // A result of 0 means DirectDraw can be used again; until then surfaces cannot be restored, so
  // the work is left for a later call.
  if (main->dd()->test_cooperative_level() != 0 || !main->lost_surfaces()) return;
  change_cursor_to_wait();
  main->restore_lost_surfaces();
  // Restoring gives a DirectDraw surface its memory back but not its contents, so both map
  // surfaces are reset after it and the dialog asks for a repaint.
  main->reset_war_map_surface();
  main->reset_map_surface();
  change_cursor_to_default();
  invalidate();
}

// Throws rather than returning nothing, so callers can use the reference without a check.
GAME_INITIALIZATION_WINDOW& GAME_DIALOG::main_game_window() const {
  auto* main_window = dynamic_cast<GAME_INITIALIZATION_WINDOW*>(root_game_window());
  if (!main_window) throw FAILURE("The dialog has no game window");
  return *main_window;
}

}  // namespace qv7::game
