#pragma once
// The face and behaviour shared by the information (OK) and question (yes,
// no) message dialogs: a picture chosen by the length of the two text lines,
// a title and up to three lines drawn with a black shadow in one colour, and
// one or two buttons under them. The dialog covers either the main window
// or the game dialog that is its parent, and shows that window's buffer
// around its picture.

#include <cstdint>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class GAME_MESSAGE_DIALOG : public GAME_DIALOG {
 public:
  enum class KIND { okay, yes_no };

  const std::string& title() const { return title_; }
  const std::string& message_1() const { return message_1_; }
  const std::string& message_2() const { return message_2_; }
  const std::string& message_3() const { return message_3_; }
  plat::Color text_color() const { return text_color_; }
  plat::Window* parent_window() const { return parent_window_; }

  // "okay_message_dialog_N.bmp" or "yes_no_message_dialog_N.bmp": 1 unless
  // both lines are given, then 3 when one has 65 characters or more, else 2.
  std::string picture_name() const;

  plat::Rect title_text_rect();
  plat::Rect message_1_text_rect();
  plat::Rect message_2_text_rect();
  plat::Rect message_3_text_rect();
  plat::Rect okay_button_rect();
  plat::Rect yes_button_rect();
  plat::Rect no_button_rect();

  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  void setup_dialog() override;
  void on_paint() override;
  void on_menu_command(int id) override;
  // Closes the dialog from outside with its close command.
  void close_dialog();

 protected:
  GAME_MESSAGE_DIALOG(KIND kind, bool over_main_window) : kind_(kind), over_main_window_(over_main_window) {}

  // Stores the inputs and shows the dialog; returns when it has ended.
  void show_message(plat::Window* main_window, plat::Color text_color, const std::string& title,
                    const std::string& message_1, const std::string& message_2, const std::string& message_3);

 private:
  // The buffer of the covered window: the main window's or the parent
  // dialog's.
  plat::Dc& covered_buffer();
  std::int32_t close_command() const { return kind_ == KIND::okay ? 40002 : 40003; }

  KIND kind_;
  bool over_main_window_;
  std::string title_;
  std::string message_1_;
  std::string message_2_;
  std::string message_3_;
  plat::Color text_color_ = plat::Color::rgb(255, 255, 255);
  plat::Window* parent_window_ = nullptr;
  GAME_INITIALIZATION_WINDOW* main_window_ = nullptr;
};

}  // namespace qv7::game
