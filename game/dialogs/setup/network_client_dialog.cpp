/*
 * Lets the player type a host's IPv4 address and drives the connection to it. The address starts
 * from four settings, is edited through a plat::Edit and drawn by the dialog itself from
 * ip_address_, which carries a trailing underscore as a visible caret. Connect saves and checks
 * the address before connecting; after that on_timer advances whichever stage is under way, in the
 * order connecting, joining, verdict. Message dialogs held back earlier are shown from on_paint.
 * Cancel drops the socket and the join state before closing with result 2.
 */
#include "game/dialogs/setup/network_client_dialog.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/weather.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/keep_edit_caret_at_end.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/join_check.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/ui/edit.hpp"

namespace qv7::game {

namespace {
const char* const address_keys[] = {"#IP_0=", "#IP_1=", "#IP_2=", "#IP_3="};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The parts between the dots; only for a text with exactly three dots.
std::vector<std::string> address_parts(const std::string& address) {
  // Starting with one empty part means n dots yield n + 1 parts: "1..2" gives "1", "" and "2".
  // Callers therefore test for a count of four, and empty parts are still theirs to reject.
  std::vector<std::string> parts(1);
  for (const char c : address) {
    if (c == '.') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool whole_number_part(const std::string& part) {
  // Three digits at most keeps std::stoi in address_valid far from overflow. Leading zeros pass,
  // and so does 999, since the range is not tested here.
  if (part.empty() || part.size() > 3) return false;
  for (const char c : part)
    if (!is_digit(c)) return false;
  return true;
}

}  // namespace

// Defaulted here, where plat::Edit is a complete type, as deleting one through a std::unique_ptr
// requires.
NETWORK_CLIENT_DIALOG::NETWORK_CLIENT_DIALOG() = default;
NETWORK_CLIENT_DIALOG::~NETWORK_CLIENT_DIALOG() = default;

MAIN_WINDOW& NETWORK_CLIENT_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The network client dialog has no main window");
  return *parent_window_;
}

std::string NETWORK_CLIENT_DIALOG::text(const char* key) { return main().localized_text(key); }

// Made on first use with this dialog as its parent, then reused for later messages.
ref<INFORMATION_MESSAGE_DIALOG> NETWORK_CLIENT_DIALOG::information_message_dialog() {
  if (!information_message_dialog_) information_message_dialog_ = made_dialog<INFORMATION_MESSAGE_DIALOG>(this);
  return information_message_dialog_;
}

ref<QUESTION_MESSAGE_DIALOG> NETWORK_CLIENT_DIALOG::question_message_dialog() {
  if (!question_message_dialog_) question_message_dialog_ = made_dialog<QUESTION_MESSAGE_DIALOG>(this);
  return question_message_dialog_;
}

bool NETWORK_CLIENT_DIALOG::address_valid(const std::string& address) {
  const std::vector<std::string> parts = address_parts(address);
  if (parts.size() != 4) return false;
  for (const std::string& part : parts)
    if (!whole_number_part(part) || std::stoi(part) > 255) return false;
  return true;
}

// --- layout: from the centred picture's origin ---

plat::Rect NETWORK_CLIENT_DIALOG::title_text_rect() {
  const std::int32_t rx = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  return {picture_left(), picture_top() + 22, rx, picture_top() + 42};
}

plat::Rect NETWORK_CLIENT_DIALOG::ip_address_label_rect() {
  // The label ends at the centre line and is drawn right-aligned, so it meets the address field,
  // which begins 25 pixels to the right of centre.
  return {picture_left(), picture_top() + 70, client_rect().width() / 2, picture_top() + 90};
}

plat::Rect NETWORK_CLIENT_DIALOG::ip_address_text_rect() {
  const std::int32_t cx = client_rect().width() / 2;
  return {cx + 25, picture_top() + 70, cx + 175, picture_top() + 90};
}

plat::Rect NETWORK_CLIENT_DIALOG::message_text_rect() {
  const std::int32_t rx = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  return {picture_left(), picture_top() + 165, rx, picture_top() + 182};
}

plat::Rect NETWORK_CLIENT_DIALOG::connect_button_rect() {
  const std::int32_t cx = client_rect().width() / 2;
  // The two buttons are 100 by 36 with a 20 pixel gap around the centre. In a client area 800
  // wide, Connect spans 290 to 390 and Cancel 410 to 510.
  return {cx - 110, picture_top() + 222, cx - 10, picture_top() + 258};
}

plat::Rect NETWORK_CLIENT_DIALOG::cancel_button_rect() {
  const std::int32_t cx = client_rect().width() / 2;
  return {cx + 10, picture_top() + 222, cx + 110, picture_top() + 258};
}

ref<ARRAY<plat::Rect>> NETWORK_CLIENT_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(connect_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

std::int32_t NETWORK_CLIENT_DIALOG::return_button_menu_constant(std::int32_t button) {
  if (button == 0) return 40001;
  if (button == 1) return 40002;
  return 0;
}

// --- set-up, drawing and typing ---

void NETWORK_CLIENT_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    set_up_game_dialog(main(), main(), "network_client_dialog.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    MAIN_WINDOW& window = main();
    // Has to precede the setting_value calls below, which read the address from this list.
    window.set_settings_list(execution_path_ + "qv7.ini");
    ip_address_.clear();
    for (const char* key : address_keys) {
      if (!ip_address_.empty()) ip_address_ += ".";
      ip_address_ += format_g(window.setting_value(key));
    }
    ip_address_ += "_";
    edit_ = std::make_unique<plat::Edit>();
    // The control is one pixel high because it only collects keystrokes; draw_address shows the
    // text.
    edit_->create_control(*this, plat::Rect{0, 0, 100, 1}, 0);
    edit_->set_text(ip_address_.substr(0, ip_address_.size() - 1));
    edit_->set_limit_text(address_limit);
    const auto end = static_cast<std::int32_t>(edit_->text().size());
    edit_->set_sel(end, end);
    edit_->set_focus();
    // This one timer holds the caret at the end and also paces the connection, one step per tick.
    set_timer(caret_timer_id, 55);
    information_message_dialog_skipped_ = false;
    question_message_dialog_skipped_ = false;
    text_1_ = text_2_ = text_3_ = text_4_ = "";
    saved_game_.reset();
    weather_zone_list_.reset();
    joining_ = false;
    joined_game_.reset();
    check_.reset();
    message_.clear();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

bool NETWORK_CLIENT_DIALOG::shrunk() {
  const plat::Rect area = client_rect();
  return area.width() == 1 || area.height() == 1;
}

void NETWORK_CLIENT_DIALOG::draw_text(const std::string& text, const plat::Rect& r, std::uint32_t format) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, r, format, arial_font(), white, black, true,
                     true, false);
}

void NETWORK_CLIENT_DIALOG::draw_address() { draw_text(ip_address_, ip_address_text_rect(), plat::DT_LEFT); }

void NETWORK_CLIENT_DIALOG::draw_message_text_to_screen(const std::string& message) {
  try {
    message_ = message;
    draw_text(message, message_text_rect(), plat::DT_CENTER);
  } catch (...) {
    rescue_feature("draw_message_text_to_screen");
  }
}

void NETWORK_CLIENT_DIALOG::draw_face() {
  compose_face(main(), must(main().client_buffer_dc()));
  show_face();
  draw_text(text("#NETWORK_CLIENT="), title_text_rect(), plat::DT_CENTER);
  draw_text(text("#NETWORK_TEXT_3="), ip_address_label_rect(), plat::DT_RIGHT);
  draw_address();
  change_cursor_to_default();
}

// Copies the screen into the back buffer, so the buffer holds the dialog as currently displayed
// before a message dialog opens over it.
void NETWORK_CLIENT_DIALOG::keep_screen_behind_message() {
  const plat::Rect area = client_rect();
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
}

void NETWORK_CLIENT_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    const auto shown = [](const auto& dialog) { return dialog && dialog->exists() && dialog->is_visible(); };
    // While a message dialog is up, drawing the face would paint over it.
    if (shown(question_message_dialog_) || shown(information_message_dialog_)) return;
    draw_face();
    if (information_message_dialog_skipped_) {
      // Cleared before the message opens, so that a paint arriving in the meantime does not open
      // it a second time. If the question is waiting too, its flag stays set for a later paint.
      information_message_dialog_skipped_ = false;
      change_cursor_to_wait();
      keep_screen_behind_message();
      information_message_dialog()->activate_dialog(&main(), white, text_1_, text_2_, text_3_, text_4_);
      change_cursor_to_default();
      draw_face();
    } else if (question_message_dialog_skipped_) {
      question_message_dialog_skipped_ = false;
      change_cursor_to_default();
      if (ask_about_unverified_campaign()) finish_join(false);
    }
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void NETWORK_CLIENT_DIALOG::notify(plat::Window& control, int) {
  try {
    if (shrunk() || &control != edit_.get()) return;
    std::string typed = edit_->text();
    if (!typed.empty() && !is_digit(typed.back())) {
      const auto dots = std::count(typed.begin(), typed.end(), '.');
      if (typed.back() != '.' || dots > 3) {
        typed.pop_back();
        edit_->set_text(typed);
      }
    }
    ip_address_ = typed + "_";
    const auto end = static_cast<std::int32_t>(typed.size());
    edit_->set_sel(end, end);
    draw_address();
  } catch (...) {
    rescue_feature("notify");
  }
}

void NETWORK_CLIENT_DIALOG::on_timer(int id) {
  try {
    if (id != caret_timer_id || !edit_) return;
    // Only the end of the address may change: the Left key cannot move the caret.
    keep_edit_caret_at_end(*edit_);
    if (connecting_) {
      continue_connect();
    } else if (joining_) {
      continue_join();
    } else if (check_) {
      continue_verdict();
    }
  } catch (...) {
    rescue_feature("on_timer");
  }
}

// --- commands ---

void NETWORK_CLIENT_DIALOG::save_address_parts() {
  const std::string typed = ip_address_.substr(0, ip_address_.size() - 1);
  const std::vector<std::string> parts = address_parts(typed);
  // Without exactly four parts there is no telling which setting each belongs to, so nothing is
  // written.
  if (parts.size() != 4) return;
  MAIN_WINDOW& window = main();
  const std::string settings = execution_path_ + "qv7.ini";
  for (std::size_t n = 0; n < 4; ++n) {
    if (!whole_number_part(parts[n])) continue;
    const std::optional<std::string> old_value = window.key_value(address_keys[n], settings);
    // The replacement finds its place by key plus old value, so a key that has no value in the
    // file is skipped.
    if (!old_value) continue;
    window.replace_text_in_file(std::string(address_keys[n]) + *old_value,
                                std::string(address_keys[n]) + " " + parts[n], settings);
  }
}

// Does nothing without a socket, so it may be called at any stage. The shutdown has to come before
// the reset, which gives up the pointer.
void NETWORK_CLIENT_DIALOG::close_client_socket() {
  if (!client_socket_) return;
  client_socket_->shutdown();
  client_socket_.reset();
}

void NETWORK_CLIENT_DIALOG::close_dialog_with(std::int32_t result) {
  // Stopped first, so that the timer does not go on driving the connection steps of a dialog that
  // is closing.
  kill_timer(caret_timer_id);
  close_with_result(result);
}

void NETWORK_CLIENT_DIALOG::on_menu_command(int id) {
  try {
    // 1 and 2 are the standard Windows OK and Cancel ids, which Enter and Escape send; they act as
    // the Connect and Cancel buttons.
    if (id == 1) id = 40001;
    if (id == 2) id = 40002;
    if (id == 40001) {
      // A join under way goes on: a second Connect would drop the connection
      // the host has already taken. Cancel ends it.
      if (connecting_ || joining_ || check_) return;
      // Saving comes before the check, so the parts typed are kept even when the address is then
      // refused.
      save_address_parts();
      if (!address_valid(ip_address_.substr(0, ip_address_.size() - 1))) {
        change_cursor_to_wait();
        keep_screen_behind_message();
        information_message_dialog()->activate_dialog(&main(), white, text("#ERROR="), "", "",
                                                      text("#NETWORK_ERROR_2="));
        change_cursor_to_default();
        return;
      }
      connect_to_server();
    } else if (id == 40002) {
      save_address_parts();
      // Cancel may arrive in the middle of any stage. Closing the socket and clearing the three
      // stage markers leaves on_timer with no step to continue.
      close_client_socket();
      connecting_ = false;
      joining_ = false;
      joined_game_.reset();
      check_.reset();
      saved_game_.reset();
      weather_zone_list_.reset();
      close_dialog_with(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
