/*
 * Runs the shared course of a message dialog, from the stored texts to the result number of the
 * button pressed. show_message keeps the inputs, finds the main window and enters the modal loop;
 * setup_dialog picks the window to cover and loads the picture, and on_paint draws that window's
 * buffer, the picture and the text. Two settings fixed at construction steer all this: the kind
 * decides buttons, picture and results, and over_main_window_ decides which window lies
 * underneath. Button numbers become command ids in return_button_menu_constant, and
 * on_menu_command turns those ids into results.
 */
#include "game/dialogs/splashes/game_message_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The lines' length that needs the widest picture.
constexpr std::size_t wide_line = 65;

}  // namespace

void GAME_MESSAGE_DIALOG::show_message(plat::Window* main_window, plat::Color text_color, const std::string& title,
                                       const std::string& message_1, const std::string& message_2,
                                       const std::string& message_3) {
  try {
    // Over the main window the parent is known now; otherwise setup_dialog takes it from
    // dialog_parent().
    if (over_main_window_) {
      auto* main = dynamic_cast<MAIN_WINDOW*>(main_window);
      parent_window_ = main;
      main_window_ = main;
    } else {
      main_window_ = dynamic_cast<GAME_INITIALIZATION_WINDOW*>(main_window);
    }
    text_color_ = text_color;
    title_ = title;
    message_1_ = message_1;
    message_2_ = message_2;
    message_3_ = message_3;
    // A null window or one of the wrong type leaves a null pointer after the cast. It must be
    // caught before execution_path() is called through it, and before the dialog is shown.
    if (!main_window_) throw FAILURE("The message has no main window");
    execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

// The third line has no influence on the choice. Lengths of 65 and 10 give picture 3, 64 and 10
// give picture 2, and 80 and 0 give picture 1, since an empty line is tested first.
std::string GAME_MESSAGE_DIALOG::picture_name() const {
  const std::string base = kind_ == KIND::okay ? "okay_message_dialog_" : "yes_no_message_dialog_";
  if (message_1_.empty() || message_2_.empty()) return base + "1.bmp";
  const bool wide = message_1_.size() >= wide_line || message_2_.size() >= wide_line;
  return base + (wide ? "3.bmp" : "2.bmp");
}

// The right edge is half the picture plus half the client area, which is the right edge of a
// centred picture: 200 + 960 = 1160 for a picture 400 wide in 1920. DT_CENTER then centres the
// text on the picture.
plat::Rect GAME_MESSAGE_DIALOG::title_text_rect() {
  const std::int32_t l = picture_left(), t = picture_top();
  return {l, t + 20, dialog_bitmap_->width() / 2 + client_rect().width() / 2, t + 40};
}

plat::Rect GAME_MESSAGE_DIALOG::message_1_text_rect() {
  const std::int32_t l = picture_left(), t = picture_top();
  return {l, t + 55, dialog_bitmap_->width() / 2 + client_rect().width() / 2, t + 75};
}

plat::Rect GAME_MESSAGE_DIALOG::message_2_text_rect() {
  const std::int32_t l = picture_left(), t = picture_top();
  return {l, t + 81, dialog_bitmap_->width() / 2 + client_rect().width() / 2, t + 101};
}

plat::Rect GAME_MESSAGE_DIALOG::message_3_text_rect() {
  const std::int32_t l = picture_left(), t = picture_top();
  return {l, t + 70, dialog_bitmap_->width() / 2 + client_rect().width() / 2, t + 90};
}

plat::Rect GAME_MESSAGE_DIALOG::okay_button_rect() {
  const std::int32_t cx = client_rect().width() / 2, t = picture_top();
  return {cx - 50, t + 123, cx + 50, t + 159};
}

// Yes and no are each 100 wide with a gap of 20 around the centre: at a centre of 960, yes spans
// 850 to 950 and no 970 to 1070.
plat::Rect GAME_MESSAGE_DIALOG::yes_button_rect() {
  const std::int32_t cx = client_rect().width() / 2, t = picture_top();
  return {cx - 110, t + 123, cx - 10, t + 159};
}

plat::Rect GAME_MESSAGE_DIALOG::no_button_rect() {
  const std::int32_t cx = client_rect().width() / 2, t = picture_top();
  return {cx + 10, t + 123, cx + 110, t + 159};
}

// The index order is a contract with return_button_menu_constant: 0 is okay or yes, 1 is no. The
// array bounds are inclusive, so (0, 1) holds two rectangles.
ref<ARRAY<plat::Rect>> GAME_MESSAGE_DIALOG::button_rectangle_array() {
  if (kind_ == KIND::okay) {
    auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
    rects->put(okay_button_rect(), 0);
    return rects;
  }
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(yes_button_rect(), 0);
  rects->put(no_button_rect(), 1);
  return rects;
}

// Button 0 gives 40001 and button 1 gives 40002; any other number gives 0. For the okay kind
// button 1 must be refused, because 40002 is that kind's close command.
std::int32_t GAME_MESSAGE_DIALOG::return_button_menu_constant(std::int32_t button) {
  try {
    const std::int32_t buttons = kind_ == KIND::okay ? 1 : 2;
    return button >= 0 && button < buttons ? 40001 + button : 0;
  } catch (...) {
    rescue_feature("return_button_menu_constant");
  }
}

void GAME_MESSAGE_DIALOG::setup_dialog() {
  try {
    // Both branches must leave parent_window_ set, as it is dereferenced right after them.
    if (over_main_window_) {
      auto* main = dynamic_cast<MAIN_WINDOW*>(parent_window_);
      if (!main) throw FAILURE("The message has no main window to cover");
      cover_main_window(*main);
    } else {
      parent_window_ = dynamic_cast<GAME_DIALOG*>(dialog_parent());
      if (!parent_window_) throw FAILURE("The message has no dialog to cover");
    }
    set_up_game_dialog(*parent_window_, *main_window_, picture_name(), "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

plat::Dc& GAME_MESSAGE_DIALOG::covered_buffer() {
  if (over_main_window_) return must(main_window_->client_buffer_dc());
  auto* parent = dynamic_cast<GAME_DIALOG*>(parent_window_);
  if (!parent) throw FAILURE("The message has no dialog to cover");
  return must(parent->client_buffer_dc());
}

void GAME_MESSAGE_DIALOG::on_paint() {
  try {
    plat::Dc& background = covered_buffer();
    // The face is composed and shown first, because the lines are drawn on top of it; the other
    // order would cover the text.
    compose_face(*parent_window_, background);
    show_face();
    const auto draw_line = [&](const std::string& text, const plat::Rect& rect,
                               const std::shared_ptr<plat::Font>& font) {
      if (text.empty()) return;
      draw_outlined_text(*client_dc_, *client_buffer_dc_, text, rect, plat::DT_CENTER, font, text_color_, black, true,
                         true, false);
    };
    draw_line(title_, title_text_rect(), arial_16_semibold_font());
    draw_line(message_1_, message_1_text_rect(), arial_font());
    draw_line(message_2_, message_2_text_rect(), arial_font());
    draw_line(message_3_, message_3_text_rect(), arial_font());
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// Id 1 is treated as a press of the first button, so Enter means okay or yes. The id 40002 depends
// on the kind: it closes an okay message with 2 but answers a question with 7. Ids not listed
// leave the dialog open.
void GAME_MESSAGE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1) {
      on_menu_command(40001);
      return;
    }
    if (kind_ == KIND::okay) {
      if (id == 40001) close_with_result(1);
      if (id == 40002) close_with_result(2);
    } else {
      if (id == 40001) close_with_result(6);
      if (id == 40002) close_with_result(7);
      if (id == 40003) close_with_result(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// Goes through on_menu_command so that closing from outside ends with result 2 for both kinds:
// 40002 for okay, 40003 for a question.
void GAME_MESSAGE_DIALOG::close_dialog() {
  try {
    on_menu_command(close_command());
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

}  // namespace qv7::game
