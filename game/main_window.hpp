#pragma once
// The leaf of the game's window chain, the object the message dispatch
// talks to: every message handler of the game window. It adds no
// attributes. Each handler keeps its failures in (they are reported under
// the handler's name and end the program).

#include "game/main_draw_window.hpp"

namespace qv7::game {

class MAIN_WINDOW : public MAIN_DRAW_WINDOW {
 public:
  // Icon resources: the program's icon and the second one of the flashing
  // notification entry.
  static constexpr std::int32_t class_icon = 101;
  static constexpr std::int32_t class_icon_green = 105;
  std::uint32_t default_style() const override;

  void on_show(bool shown) override;
  void on_set_focus() override;
  // The game's clean-up, once: gives the display back, releases the drawing
  // resources and the notification-area entry, then the base clean-up.
  void on_destroy() override;
  void release_main_screen_resources();
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  void on_char(int character) override;
  void on_paint() override;
  void on_timer(int id) override;
  // Commands 8 to 60 of the buttons, keys and pop-up menus.
  void on_menu_command(int id) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  void on_mouse_move(std::uint32_t keys, int x, int y) override;
  void on_right_button_down(std::uint32_t keys, int x, int y) override;

 private:
  void destroy_once();
  void flip_debug_switch(bool& flag, const std::string& word);
  // The splash and credits screens: a click or a key moves on.
  bool leave_start_screen();
  void end_credits();
  void run_command(int id);
  void settings_command();
  void credits_command();
  // Command 8: campaign, side and options of a new game against the
  // computer opponent, then the game start.
  void new_campaign_game_command();
  // The game start sequence of a new campaign game.
  void start_campaign_game();
  // Invalidates the client area and paints it at once.
  void repaint_now();
  // Command 19: the research dialog, then the frame redrawn.
  void research_command();
  // A right click on a listed major power's MPP flag opens its production
  // queue; false when the click is on no such flag.
  bool open_production_of_clicked_flag(int x, int y);

  bool destroyed_ = false;
};

}  // namespace qv7::game
