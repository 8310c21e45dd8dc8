/*
 * Runs a one-line chat prompt whose keys go to a tiny edit control while the visible text is drawn
 * by hand. setup_dialog builds the control, the back buffer and the caret timer with the window
 * shrunk to one pixel, and on_paint then grows it over the main window's client area. Each change
 * in the control rebuilds send_string_ with the caret mark at its end and redraws just that line.
 * The closing command strips the mark or empties the string before the result is given, so callers
 * read the string after the dialog ends.
 */
#include "game/dialogs/setup/network_send_message_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/keep_edit_caret_at_end.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"

namespace qv7::game {

namespace {

const plat::Color input_yellow = plat::Color::rgb(255, 255, 190);

}  // namespace

// The constructor and destructor are defined here because the header only declares plat::Edit, and
// the unique_ptr needs the full type to delete it.
NETWORK_SEND_MESSAGE_DIALOG::NETWORK_SEND_MESSAGE_DIALOG() = default;
NETWORK_SEND_MESSAGE_DIALOG::~NETWORK_SEND_MESSAGE_DIALOG() = default;

// The pointer is null before setup_dialog, and also if the dialog's parent is not a MAIN_WINDOW;
// both end in a FAILURE instead of a null access.
MAIN_WINDOW& NETWORK_SEND_MESSAGE_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The network send message dialog has no main window");
  return *parent_window_;
}

// The corners are left, top, right and bottom: in a window 800 wide the line is 790 wide and 20
// high.
plat::Rect NETWORK_SEND_MESSAGE_DIALOG::message_text_rect() { return {10, 150, client_rect().width(), 170}; }

bool NETWORK_SEND_MESSAGE_DIALOG::shrunk() {
  const plat::Rect area = client_rect();
  return area.width() == 1 || area.height() == 1;
}

// True while a network game's replay is being played; a missing game or missing options count as
// no.
bool NETWORK_SEND_MESSAGE_DIALOG::other_player_moving() {
  const ref<GAME>& rules = main().game();
  return rules && rules->options() && rules->options()->network() && main().playing_replay;
}

void NETWORK_SEND_MESSAGE_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    cover_main_window(main());
    // One pixel by one is the state shrunk() detects; it lasts until on_paint.
    move(0, 0, 1, 1, false);
    client_dc_ = client_dc();
    client_buffer_dc_ = std::make_shared<plat::Dc>();
    const plat::Rect area = main().client_rect();
    // Sized from the main window, since the dialog itself is still one pixel and will grow to that
    // size.
    client_buffer_bitmap_ = plat::Bitmap::make(area.width(), area.height());
    client_buffer_dc_->select_bitmap(client_buffer_bitmap_);
    edit_ = std::make_unique<plat::Edit>();
    edit_->create_control(*this, plat::Rect{0, 0, 100, 1}, 0);
    edit_->set_text("");
    edit_->set_limit_text(text_limit);
    edit_->set_focus();
    // The mark must be there from the start: Enter removes the last character, so with nothing
    // typed "_" becomes an empty string.
    send_string_ = "_";
    set_timer(caret_timer_id, 55);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::draw_message_text_to_screen(const std::string& text) {
  try {
    const plat::Rect line = message_text_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    // Restores the main window's picture under the line first; otherwise the new text would be
    // drawn over the old.
    buffer.bit_blt(line.left, line.top, line.width(), line.height(), main().client_buffer_dc().get(), line.left,
                   line.top, plat::Rop::SRCCOPY);
    draw_outlined_text(buffer, buffer, " " + text, line, plat::DT_LEFT, arial_15_bold_font(), input_yellow, black,
                       false, false, true);
    // Only the finished line reaches the screen, so the erasing is never seen.
    must(client_dc_).bit_blt(line.left, line.top, line.width(), line.height(), &buffer, line.left, line.top,
                             plat::Rop::SRCCOPY);
  } catch (...) {
    rescue_feature("draw_message_text_to_screen");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_paint() {
  try {
    change_cursor_to_wait();
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    plat::Dc& buffer = must(client_buffer_dc_);
    buffer.bit_blt(0, 0, area.width(), area.height(), main().client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    show_face();
    draw_message_text_to_screen(main().localized_text("#NETWORK_TEXT_6=") + " " + send_string_);
    // During the other player's replay the wait cursor set above is left in place.
    if (!other_player_moving()) change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::notify(plat::Window& control, int) {
  try {
    // Changes reported while the dialog is still one pixel, such as from set_text in setup_dialog,
    // are ignored.
    if (shrunk()) return;
    if (&control == edit_.get()) {
      send_string_ = edit_->text() + "_";
      const auto end = static_cast<std::int32_t>(edit_->text().size());
      // Typing can then only append, which matches the mark always drawn at the end: "hi" shows as
      // "hi_".
      edit_->set_sel(end, end);
      draw_message_text_to_screen(main().localized_text("#NETWORK_TEXT_6=") + " " + send_string_);
    }
  } catch (...) {
    rescue_feature("notify");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_timer(int id) {
  try {
    if (id != caret_timer_id || !edit_) return;
    keep_edit_caret_at_end(*edit_);
  } catch (...) {
    rescue_feature("on_timer");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::end_with(std::int32_t result) {
  // The timer stops before the dialog closes, so no tick is left to reach a closed dialog.
  kill_timer(caret_timer_id);
  close_with_result(result);
}

void NETWORK_SEND_MESSAGE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1) {
      // "hello_" becomes "hello"; this must come before end_with, as the string is what the caller
      // reads.
      send_string_ = send_string_.substr(0, send_string_.size() - 1);
      end_with(1);
    } else if (id == 40001 || id == 2) {
      // Escape sends nothing, as cancel does.
      send_string_.clear();
      end_with(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// Only ever sets the wait cursor; the default one comes back in on_paint.
void NETWORK_SEND_MESSAGE_DIALOG::wait_while_other_player_moves() {
  if (other_player_moving()) change_cursor_to_wait();
}

// This and the other mouse handlers do nothing but refresh the cursor, so clicks have no effect on
// the prompt.
void NETWORK_SEND_MESSAGE_DIALOG::on_left_button_down(std::uint32_t, int, int) {
  try {
    wait_while_other_player_moves();
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_left_button_up(std::uint32_t, int, int) {
  try {
    wait_while_other_player_moves();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_mouse_move(std::uint32_t, int, int) {
  try {
    wait_while_other_player_moves();
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_right_button_down(std::uint32_t, int, int) {
  try {
    wait_while_other_player_moves();
  } catch (...) {
    rescue_feature("on_right_button_down");
  }
}

void NETWORK_SEND_MESSAGE_DIALOG::on_right_button_up(std::uint32_t, int, int) {
  try {
    wait_while_other_player_moves();
  } catch (...) {
    rescue_feature("on_right_button_up");
  }
}

}  // namespace qv7::game
