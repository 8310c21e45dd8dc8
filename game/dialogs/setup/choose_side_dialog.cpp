/*
 * Lets the player pick a side and, with arrow pairs, either the difficulty and the computer's
 * experience bonus or, in a network game, the play clock. activate_dialog fixes the mode before
 * the modal run, and the layout, texts, arrows and mouse handlers branch on it. A press on an
 * arrow only marks it and shows it pressed; the release changes the value and redraws. Difficulty
 * and bonus go straight into the game's options, the clock into a TIME object and "qv7.ini". The
 * side is stored when a button's command closes the dialog.
 */
#include "game/dialogs/setup/choose_side_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// These names serve both as files to load and as keys for arrow_bitmap, so a new picture needs an
// entry here and a branch there.
const char* const arrow_files[] = {"small_arrows.bmp", "small_arrowsa.bmp", "small_arrowsb.bmp",
                                   "small_down_arrowa.bmp", "small_down_arrowb.bmp"};

// The ranges of the arrow pairs.
constexpr std::int32_t lowest_difficulty = -2;
// Five steps, -2 to 2: first_value_text adds 2 to index its five labels and suffixes, so a wider
// range needs more entries in both tables.
constexpr std::int32_t highest_difficulty = 2;
// The bonus moves in halves, which a float holds exactly; that lets arrows_picture compare it with
// this limit by equality.
constexpr float highest_bonus = 2.0f;
constexpr std::int32_t longest_play_clock = 60;

}  // namespace

MAIN_WINDOW& CHOOSE_SIDE_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The side choice has no main window");
  return *parent_window_;
}

// Gives the running game's own options, not a copy, so each arrow step takes effect at once and is
// not taken back if the dialog ends otherwise.
OPTIONS& CHOOSE_SIDE_DIALOG::options() { return must(must(main().game()).options()); }

// Returns the member itself by reference, so loading and releasing can assign through it. A name
// that matches none of the four tests lands on the last bitmap.
std::shared_ptr<plat::Bitmap>& CHOOSE_SIDE_DIALOG::arrow_bitmap(const std::string& name) {
  if (name == "small_arrows.bmp") return small_arrows_bitmap_;
  if (name == "small_arrowsa.bmp") return small_arrowsa_bitmap_;
  if (name == "small_arrowsb.bmp") return small_arrowsb_bitmap_;
  if (name == "small_down_arrowa.bmp") return small_down_arrowa_bitmap_;
  return small_down_arrowb_bitmap_;
}

void CHOOSE_SIDE_DIALOG::activate_dialog(plat::Window* main_window, bool network_game) {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    execution_path_ = main().execution_path();
    // The mode must be known before run_modal, since setup_dialog chooses the dialog picture by
    // it.
    network_game_ = network_game;
    master_play_time_ = std::make_shared<TIME>();
    master_play_time_->make(0, 0, 0);
    const std::string settings = execution_path_ + "qv7.ini";
    const float stored = main().setting_value("#TIMER=");
    // The fraction is cut off, so a stored 12.7 opens as 12 minutes.
    std::int32_t minutes = static_cast<std::int32_t>(std::trunc(stored));
    // A stored 90 is brought down to 60 and the file corrected from "#TIMER= 90" to "#TIMER= 60".
    // The text sought is built from the stored value, not the truncated one, so that it matches
    // what the file holds.
    if (minutes > longest_play_clock) {
      minutes = longest_play_clock;
      main().replace_text_in_file("#TIMER= " + format_g(stored), "#TIMER= " + std::to_string(minutes), settings);
    }
    // A negative clock in the file opens as no clock.
    master_play_time_->set_minute(std::max(minutes, 0));
    // Set after the possible correction, so the list that write_timer later reads its old value
    // from agrees with the file.
    main().set_settings_list(settings);
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void CHOOSE_SIDE_DIALOG::setup_dialog() {
  try {
    set_up_game_dialog(main(), main(), network_game_ ? "network_choose_side_dialog.bmp" : "choose_side_dialog.bmp",
                       "small_menu_buttons.bmp", small_menu_button_cell_width, small_menu_button_cell_height);
    for (const char* name : arrow_files) arrow_bitmap(name) = load_dialog_picture(execution_path_, main(), name);
    // The dialog object can be shown again, so a press left over from an earlier showing is
    // cleared.
    up_arrow_down_ = false;
    down_arrow_down_ = false;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void CHOOSE_SIDE_DIALOG::release_bitmaps() {
  for (const char* name : arrow_files) arrow_bitmap(name).reset();
}

void CHOOSE_SIDE_DIALOG::on_destroy() {
  release_bitmaps();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect CHOOSE_SIDE_DIALOG::first_arrows_rect() {
  // The clock's pair stands further right, at 163 instead of 53, because the network picture has
  // no second pair beside it. The size comes from the loaded picture, so the rectangle is valid
  // only after setup_dialog.
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  return plat::Rect::xywh(picture_left() + (network_game_ ? 163 : 53), picture_top() + 271, pair.width(),
                          pair.height());
}
plat::Rect CHOOSE_SIDE_DIALOG::second_arrows_rect() {
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  return plat::Rect::xywh(picture_left() + 330, picture_top() + 271, pair.width(), pair.height());
}
plat::Rect CHOOSE_SIDE_DIALOG::up_part(const plat::Rect& pair) {
  // The pressed-arrow picture's height divides the pair. If a pair runs from 371 to 395 and that
  // picture is 12 high, the up part is 371 to 383 and the down part 383 to 395.
  return {pair.left, pair.top, pair.right, pair.top + must(small_down_arrowa_bitmap_).height()};
}
plat::Rect CHOOSE_SIDE_DIALOG::down_part(const plat::Rect& pair) {
  return {pair.left, pair.top + must(small_down_arrowa_bitmap_).height(), pair.right, pair.bottom};
}
plat::Rect CHOOSE_SIDE_DIALOG::first_up_arrow_rect() { return up_part(first_arrows_rect()); }
plat::Rect CHOOSE_SIDE_DIALOG::first_down_arrow_rect() { return down_part(first_arrows_rect()); }
plat::Rect CHOOSE_SIDE_DIALOG::second_up_arrow_rect() { return up_part(second_arrows_rect()); }
plat::Rect CHOOSE_SIDE_DIALOG::second_down_arrow_rect() { return down_part(second_arrows_rect()); }
plat::Rect CHOOSE_SIDE_DIALOG::first_value_text_rect() {
  // The text hangs on the arrows' right edge and so moves with the pair when the mode shifts it.
  const plat::Rect pair = first_arrows_rect();
  return {pair.right + 8, pair.top + 7, pair.right + 130, pair.bottom};
}
plat::Rect CHOOSE_SIDE_DIALOG::second_value_text_rect() {
  const plat::Rect pair = second_arrows_rect();
  return {pair.right + 8, pair.top + 7, pair.right + 50, pair.bottom};
}
plat::Rect CHOOSE_SIDE_DIALOG::axis_button_rect() {
  return {picture_left() + 90, picture_top() + 152, picture_left() + 190, picture_top() + 188};
}
plat::Rect CHOOSE_SIDE_DIALOG::allied_button_rect() {
  return {picture_left() + 313, picture_top() + 152, picture_left() + 413, picture_top() + 188};
}

ref<ARRAY<plat::Rect>> CHOOSE_SIDE_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(axis_button_rect(), 0);
  rects->put(allied_button_rect(), 1);
  return rects;
}

std::int32_t CHOOSE_SIDE_DIALOG::return_button_menu_constant(std::int32_t button) {
  // The ids carry the side: on_menu_command turns 40001 into the Axis choice and 40002 into the
  // Allied one.
  return button == 0 ? 40001 : button == 1 ? 40002 : 0;
}

// --- texts and arrows ---

std::string CHOOSE_SIDE_DIALOG::first_value_text() {
  // Zero minutes means no clock and gets a text of its own instead of a number.
  if (network_game_) {
    const std::int32_t minutes = master_play_time_->minute();
    if (minutes == 0) return " " + main().localized_text("#CHOOSE_SIDE_MENU_TEXT_8=");
    return " " + std::to_string(minutes) + " " + main().localized_text("#CHOOSE_SIDE_MENU_TEXT_9=");
  }
  static const char* const keys[] = {"#CHOOSE_SIDE_MENU_TEXT_3=", "#CHOOSE_SIDE_MENU_TEXT_4=",
                                     "#CHOOSE_SIDE_MENU_TEXT_5=", "#CHOOSE_SIDE_MENU_TEXT_6=",
                                     "#CHOOSE_SIDE_MENU_TEXT_7="};
  static const char* const suffixes[] = {" (-100%)", " (-50%)", " (0%)", " (+50%)", " (+100%)"};
  const std::int32_t d = options().difficulty();
  // Keeps an out-of-range difficulty from indexing past the tables; the text is then empty.
  // Difficulty 1 gives index 3, which is text 6 with " (+50%)".
  if (d < lowest_difficulty || d > highest_difficulty) return "";
  return " " + main().localized_text(keys[d + 2]) + suffixes[d + 2];
}

std::string CHOOSE_SIDE_DIALOG::second_value_text() {
  return " + " + format_g(options().computer_experience_bonus());
}

std::string CHOOSE_SIDE_DIALOG::arrows_picture(std::int32_t pair) {
  // lowest stays 0 for the clock and the bonus; only the difficulty starts below zero. In a
  // network game the pair number plays no part.
  double value = 0, lowest = 0, highest = 0;
  if (network_game_) {
    value = master_play_time_->minute();
    highest = longest_play_clock;
  } else if (pair == 1) {
    value = options().difficulty();
    lowest = lowest_difficulty;
    highest = highest_difficulty;
  } else {
    value = options().computer_experience_bonus();
    highest = highest_bonus;
  }
  // At either end of the range the pair has a picture of its own, matching the press handler,
  // which refuses a step beyond that end. A clock of 60 gives "small_arrowsa.bmp", a clock of 0
  // "small_arrowsb.bmp", and 30 the plain pair.
  if (value == highest) return "small_arrowsa.bmp";
  if (value == lowest) return "small_arrowsb.bmp";
  return "small_arrows.bmp";
}

void CHOOSE_SIDE_DIALOG::draw_text_to_screen() {
  try {
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), first_value_text(), first_value_text_rect(),
                       plat::DT_LEFT, arial_font(), *gold(), black, false, true, true);
    // The second value belongs to the single game alone; the network picture has no place for it.
    if (!network_game_) {
      draw_outlined_text(*client_dc_, *client_buffer_dc_, second_value_text(), second_value_text_rect(),
                         plat::DT_LEFT, arial_font(), *gold(), black, false, true, true);
    }
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

void CHOOSE_SIDE_DIALOG::draw_arrows_to_screen() {
  try {
    const plat::Rect first = first_arrows_rect();
    draw_picture(must(client_dc_), arrow_bitmap(arrows_picture(1)), first.left, first.top);
    if (!network_game_) {
      const plat::Rect second = second_arrows_rect();
      draw_picture(*client_dc_, arrow_bitmap(arrows_picture(2)), second.left, second.top);
    }
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

// --- handlers ---

void CHOOSE_SIDE_DIALOG::on_paint() {
  try {
    // The main window's buffer is the background. The face must be shown before texts and arrows,
    // because those are drawn on the screen and would be covered by it.
    compose_face(main(), must(main().client_buffer_dc()));
    show_face();
    draw_text_to_screen();
    draw_arrows_to_screen();
    draw_main_menu_help_line(main(), main().localized_text("#CHOOSE_SIDE_MENU="));
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void CHOOSE_SIDE_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    // A button is looked for only while none is highlighted. When the mouse jumps straight from
    // one button to the other, this call clears the first and the next move lights the second.
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b <= 1; ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        draw_main_menu_help_line(
            main(), main().localized_text(b == 0 ? "#CHOOSE_SIDE_MENU_TEXT_1=" : "#CHOOSE_SIDE_MENU_TEXT_2="));
        break;
      }
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      // Leaving the button also forgets a press on it, so the highlight and the pressed state end
      // together.
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      draw_main_menu_help_line(main(), main().localized_text("#CHOOSE_SIDE_MENU="));
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void CHOOSE_SIDE_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_down(keys, x, y);
    // Shows an arrow as pressed and records it, but leaves the value alone; the step happens at
    // the release. An arrow already at its limit neither sounds nor looks pressed.
    const auto press = [&](const plat::Rect& part, bool up, bool can_step) {
      if (!can_step || !mouse_on_rect(part, x, y)) return;
      draw_picture(must(client_dc_), up ? small_down_arrowa_bitmap_ : small_down_arrowb_bitmap_, part.left,
                   part.top);
      (up ? up_arrow_down_ : down_arrow_down_) = true;
      if (main().sound_effects()) main().sound_play_menu_selection_sound();
    };
    if (network_game_) {
      const std::int32_t minutes = master_play_time_->minute();
      press(first_up_arrow_rect(), true, minutes < longest_play_clock);
      press(first_down_arrow_rect(), false, minutes > 0);
    } else {
      // Both values are read once before the four tests, which is enough because a press changes
      // neither of them.
      const std::int32_t d = options().difficulty();
      const float bonus = options().computer_experience_bonus();
      press(first_up_arrow_rect(), true, d < highest_difficulty);
      press(second_up_arrow_rect(), true, bonus < highest_bonus);
      press(first_down_arrow_rect(), false, d > lowest_difficulty);
      press(second_down_arrow_rect(), false, bonus > 0.0f);
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void CHOOSE_SIDE_DIALOG::write_timer(std::int32_t minutes) {
  const std::string settings = execution_path_ + "qv7.ini";
  // The old entry is found through the value in the settings list, so a step from 5 to 6 seeks
  // "#TIMER= 5" and writes "#TIMER= 6". The list must still match the file at this point.
  main().replace_text_in_file("#TIMER= " + format_g(main().setting_value("#TIMER=")),
                              "#TIMER= " + std::to_string(minutes), settings);
}

void CHOOSE_SIDE_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_up(keys, x, y);
    // The base handler may have ended the dialog through a button's command; there is then nothing
    // left to draw on.
    if (!exists() || !client_dc_) return;
    if (network_game_) {
      const std::int32_t minutes = master_play_time_->minute();
      std::int32_t changed = minutes;
      // The limit is tested again at the release, so the clock stays within 0 to 60 whatever the
      // press recorded.
      if (up_arrow_down_ && mouse_on_rect(first_up_arrow_rect(), x, y) && minutes < longest_play_clock) {
        up_arrow_down_ = false;
        changed = minutes + 1;
      } else if (down_arrow_down_ && mouse_on_rect(first_down_arrow_rect(), x, y) && minutes > 0) {
        down_arrow_down_ = false;
        changed = minutes - 1;
      }
      // The file is rewritten only when the minutes really changed, not at each release of the
      // mouse button.
      if (changed != minutes) {
        master_play_time_->set_minute(changed);
        write_timer(changed);
      }
      // Brings the list up to date after the write; otherwise the next write_timer would look for
      // the previous number.
      main().set_settings_list(execution_path_ + "qv7.ini");
    } else {
      OPTIONS& o = options();
      // The branches exclude each other, so one release makes at most one step: a whole one for
      // the difficulty or a half for the bonus. From 1.5 the bonus reaches exactly 2, where the
      // next press is refused.
      if (up_arrow_down_ && mouse_on_rect(first_up_arrow_rect(), x, y) && o.difficulty() < highest_difficulty) {
        up_arrow_down_ = false;
        o.set_difficulty(o.difficulty() + 1);
      } else if (up_arrow_down_ && mouse_on_rect(second_up_arrow_rect(), x, y) &&
                 o.computer_experience_bonus() < highest_bonus) {
        up_arrow_down_ = false;
        o.set_computer_experience_bonus(o.computer_experience_bonus() + 0.5f);
      } else if (down_arrow_down_ && mouse_on_rect(first_down_arrow_rect(), x, y) &&
                 o.difficulty() > lowest_difficulty) {
        down_arrow_down_ = false;
        o.set_difficulty(o.difficulty() - 1);
      } else if (down_arrow_down_ && mouse_on_rect(second_down_arrow_rect(), x, y) &&
                 o.computer_experience_bonus() > 0.0f) {
        down_arrow_down_ = false;
        o.set_computer_experience_bonus(o.computer_experience_bonus() - 0.5f);
      }
    }
    // Redrawn even without a step, which also replaces the pressed arrow when the mouse was
    // released elsewhere.
    draw_text_to_screen();
    draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void CHOOSE_SIDE_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // Treats the second press of a quick pair as a normal one, so fast clicking on an arrow does
    // not lose every other step.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void CHOOSE_SIDE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 40001 || id == 40002) {
      // The computer takes the Axis when the player picks the Allied button. The option is set
      // before the dialog closes, so it is in place when the caller sees result 1 or 2; other ids
      // do nothing.
      options().set_axis_ai(id == 40002);
      close_with_result(id == 40001 ? 1 : 2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
