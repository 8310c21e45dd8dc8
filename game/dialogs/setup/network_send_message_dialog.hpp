#pragma once
// One chat line of a network game: a single input line over a copy of the
// main window's picture, "#NETWORK_TEXT_6=", the text typed so far and the
// caret mark "_". Enter sends (result 1, send_string the typed text); the
// cancel command 40001 and Escape send nothing (result 2, send_string
// empty). The hidden edit control takes at most 96 characters.

#include <cstdint>
#include <memory>
#include <string>

#include "game/dialogs/base/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace plat {
class Edit;
}

namespace qv7::game {

class NETWORK_SEND_MESSAGE_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t text_limit = 96;

  NETWORK_SEND_MESSAGE_DIALOG();
  ~NETWORK_SEND_MESSAGE_DIALOG() override;

  void setup_dialog() override;
  void on_paint() override;
  void on_timer(int id) override;
  void on_menu_command(int id) override;
  void notify(plat::Window& control, int code) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_right_button_down(std::uint32_t keys, int x, int y) override;
  void on_right_button_up(std::uint32_t keys, int x, int y) override;

  plat::Rect message_text_rect();
  const std::string& send_string() const { return send_string_; }
  plat::Edit* edit() { return edit_.get(); }

 protected:
  std::string class_label() const override { return "network_send_message_dialog"; }

 private:
  MAIN_WINDOW& main();
  bool shrunk();
  bool other_player_moving();
  void wait_while_other_player_moves();
  void draw_message_text_to_screen(const std::string& text);
  void end_with(std::int32_t result);

  MAIN_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::Edit> edit_;
  std::string send_string_;
};

}  // namespace qv7::game
