#include "game/dialogs/setup/password_dialog.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/keep_edit_caret_at_end.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/join_check.hpp"
#include "platform/core/clock.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"

namespace qv7::game {

namespace {

constexpr int caret_timer = 1;
constexpr int countdown_timer = 2;
// The host's connection is looked at as often: for the verdict on an
// answer sent, and between answers for the host's close.
constexpr int host_timer = 3;
constexpr std::uint32_t host_poll_ms = 100;

}  // namespace

PASSWORD_DIALOG::PASSWORD_DIALOG() = default;
PASSWORD_DIALOG::~PASSWORD_DIALOG() = default;

MAIN_WINDOW& PASSWORD_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The password dialog has no main window");
  return *parent_window_;
}

void PASSWORD_DIALOG::activate_dialog(const std::string& title, bool new_password,
                                      const std::optional<TYPING_TIME>& typing_time) {
  try {
    title_ = title;
    note_.clear();
    typing_time_ = typing_time;
    time_over_ = false;
    checking_ = false;
    wrong_ = false;
    wait_until_ = 0;
    verdict_.reset();
    check_failure_ = nullptr;
    new_password_ = new_password;
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

// --- layout: from the centred picture's origin ---

plat::Rect PASSWORD_DIALOG::title_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left() - 10, picture_top() + 1, rx - 10, picture_top() + 21};
}

plat::Rect PASSWORD_DIALOG::password_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left() + 75, picture_top() + 50, rx - 35, picture_top() + 70};
}

plat::Rect PASSWORD_DIALOG::note_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left() - 10, picture_top() + 21, rx - 10, picture_top() + 39};
}

plat::Rect PASSWORD_DIALOG::ok_button_rect() {
  const std::int32_t mid = client_rect().width() / 2;
  const std::int32_t top = picture_top() + 105;
  if (new_password_) return {mid - 60, top, mid + 40, top + 36};
  return {mid - 120, top, mid - 20, top + 36};
}

plat::Rect PASSWORD_DIALOG::cancel_button_rect() {
  const std::int32_t mid = client_rect().width() / 2;
  const std::int32_t top = picture_top() + 105;
  return {mid, top, mid + 100, top + 36};
}

ref<ARRAY<plat::Rect>> PASSWORD_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, new_password_ ? 0 : 1);
  rects->put(ok_button_rect(), 0);
  if (!new_password_) rects->put(cancel_button_rect(), 1);
  return rects;
}

std::int32_t PASSWORD_DIALOG::return_button_menu_constant(std::int32_t button) {
  if (button == 0) return 40001;
  if (button == 1) return 40002;
  return 0;
}

// --- set-up and drawing ---

void PASSWORD_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    // The screen as it stands, not a fresh picture of the map: at a hand-over
    // the map surface already holds the next side's view, which only its own
    // password may uncover.
    main().draw_client_to_buffer_dc();
    main().set_dialog_popped_up(true);
    set_up_game_dialog(main(), main(), new_password_ ? "okay_message_dialog_1.bmp" : "okay_cancel_message_dialog.bmp",
                       "small_menu_buttons.bmp", small_menu_button_cell_width, small_menu_button_cell_height);
    password_ = "_";
    edit_ = std::make_unique<plat::Edit>();
    edit_->create_control(*this, plat::Rect{0, 0, 100, 1}, 0);
    edit_->set_text("");
    edit_->set_limit_text(password_limit);
    edit_->set_sel(0, 0);
    edit_->set_focus();
    set_timer(caret_timer, 55);
    if (typing_time_ && typing_time_->check) set_timer(host_timer, host_poll_ms);
    if (typing_time_) count_down();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void PASSWORD_DIALOG::count_down() {
  const std::uint64_t now = plat::tick_count();
  const std::uint64_t left = typing_time_->due > now ? typing_time_->due - now : 0;
  const std::uint64_t wait = wait_until_ > now ? wait_until_ - now : 0;
  // The wait before the host checks another answer, while it runs, else
  // the time left; whole seconds rounded up, so that 0:00 shows only once
  // the time is over. A wait that lasts as long as the time left, or
  // longer, leaves no time for another: the time left is shown.
  const bool waiting = wait > 0 && !checking_;
  const bool outlasted = waiting && wait >= left;
  const std::uint64_t shown = waiting && !outlasted ? wait : left;
  const std::uint64_t seconds = (shown + 999) / 1000;
  std::string words = typing_time_->words;
  if (checking_) {
    words = main().localized_text("#NETWORK_TEXT_26=");
  } else if (outlasted) {
    words = main().localized_text("#NETWORK_TEXT_27=");
  } else if (waiting) {
    words = main().localized_text("#NETWORK_TEXT_24=");
  } else if (wrong_) {
    words = main().localized_text("#NETWORK_TEXT_25=");
  }
  note_ = words + " " + minutes_and_seconds(seconds);
  // An answer the host is checking has its verdict awaited, not the time.
  if (left == 0 && !checking_) {
    time_over_ = true;
    end_prompt(2);
    return;
  }
  if (left == 0) return;
  // The next tick comes when the shown second changes, or the time is over.
  const std::uint64_t next = std::min(left, shown - (seconds - 1) * 1000);
  set_timer(countdown_timer, static_cast<std::uint32_t>(next));
}

void PASSWORD_DIALOG::draw_note() {
  if (!note_.empty() && !shrunk()) draw_text(note_, note_text_rect(), plat::DT_CENTER, white);
}

void PASSWORD_DIALOG::send_to_host() {
  // The host has the last answer, or checks no other before its wait ends.
  if (checking_ || wait_until_ > plat::tick_count()) return;
  checking_ = true;
  try {
    change_cursor_to_wait();
    typing_time_->check->send(entry());
    change_cursor_to_default();
  } catch (...) {
    change_cursor_to_default();
    check_failure_ = std::current_exception();
    end_prompt(2);
    return;
  }
  count_down();
  draw_note();
}

void PASSWORD_DIALOG::take_verdict() {
  std::optional<JOIN_PROOF::VERDICT> verdict;
  try {
    verdict = typing_time_->check->verdict();
  } catch (...) {
    check_failure_ = std::current_exception();
    end_prompt(2);
    return;
  }
  if (!verdict) return;
  checking_ = false;
  if (verdict->right) {
    verdict_ = verdict;
    end_prompt(1);
    return;
  }
  // Wrong: the field empties, and the prompt tells the wait its address
  // has earned before the host checks another answer.
  wrong_ = true;
  wait_until_ = plat::tick_count() + static_cast<std::uint64_t>(verdict->wait_ms);
  if (edit_) edit_->set_text("");
  password_ = "_";
  count_down();
  if (time_over_) return;
  draw_password_text();
  draw_note();
}

void PASSWORD_DIALOG::end_prompt(std::int32_t result) {
  kill_timer(caret_timer);
  kill_timer(countdown_timer);
  kill_timer(host_timer);
  close_with_result(result);
}

bool PASSWORD_DIALOG::shrunk() {
  const plat::Rect area = client_rect();
  return area.width() == 1 || area.height() == 1;
}

void PASSWORD_DIALOG::draw_text(const std::string& text, const plat::Rect& r, std::uint32_t format,
                                const plat::Color& colour) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, r, format, arial_font(), colour, black, true,
                     true, false);
}

void PASSWORD_DIALOG::draw_title() { draw_text(title_, title_text_rect(), plat::DT_CENTER, white); }

void PASSWORD_DIALOG::draw_password_text() {
  // The characters themselves are never drawn.
  draw_text(std::string(password_.size() - 1, '*') + "_", password_text_rect(), plat::DT_LEFT, white);
}

void PASSWORD_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    plat::Dc& buffer = must(client_buffer_dc_);
    buffer.bit_blt(0, 0, area.width(), area.height(), main().client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    plat::Dc picture;
    picture.select_bitmap(dialog_bitmap_);
    const plat::Bitmap& face = must(dialog_bitmap_);
    buffer.bit_blt(picture_left() - 10, picture_top() - 20, face.width(), face.height(), &picture, 0, 0,
                   plat::Rop::SRCCOPY);
    // The checking picture has its entry field; the plain OK picture, shared
    // with the messages, gets it here.
    if (new_password_) draw_entry_field(buffer, password_text_rect());
    draw_button_to_buffer(0, button_normal);
    if (!new_password_) draw_button_to_buffer(1, button_normal);
    show_face();
    draw_title();
    // What the field holds: a key it took before this first paint, while
    // the dialog was still 1 x 1 and notify left the entry alone, shows too.
    if (edit_) password_ = edit_->text() + "_";
    draw_password_text();
    if (!note_.empty()) draw_text(note_, note_text_rect(), plat::DT_CENTER, white);
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void PASSWORD_DIALOG::notify(plat::Window& control, int) {
  try {
    if (shrunk() || &control != edit_.get()) return;
    password_ = edit_->text() + "_";
    draw_password_text();
  } catch (...) {
    rescue_feature("notify");
  }
}

void PASSWORD_DIALOG::on_timer(int id) {
  try {
    if (id == countdown_timer && typing_time_ && !time_over_) {
      count_down();
      if (!time_over_) draw_note();
      return;
    }
    if (id == host_timer && typing_time_ && typing_time_->check) {
      take_verdict();
      return;
    }
    if (id != caret_timer || !edit_) return;
    // Only the end of the entry may change: the Left key cannot move the caret.
    keep_edit_caret_at_end(*edit_);
  } catch (...) {
    rescue_feature("on_timer");
  }
}

bool PASSWORD_DIALOG::entry_matches() {
  const GAME& rules = must(main().game());
  const OPTIONS& options = must(rules.options());
  const bool axis_turn = must(rules.campaign()).axis_turn();
  // While the previous turn is replayed, the side due is the other one.
  const bool axis_asked = main().playing_replay ? !axis_turn : axis_turn;
  return axis_asked ? options.verify_axis_pwd(entry()) : options.verify_allied_pwd(entry());
}

void PASSWORD_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1) id = 40001;
    if (id == 40001) {
      // Return typed ahead, before the first paint, takes what the field
      // holds: notify leaves the entry alone while the box is 1 x 1.
      if (edit_) password_ = edit_->text() + "_";
      if (typing_time_ && typing_time_->check) {
        send_to_host();
      } else if (new_password_ || entry_matches()) {
        end_prompt(1);
      } else {
        edit_->set_text("");
      }
    } else if (id == 40002) {
      end_prompt(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
