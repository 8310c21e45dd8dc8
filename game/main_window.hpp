#pragma once
// The leaf of the game's window chain, the object the message dispatch
// talks to: every message handler of the game window. It adds no
// attributes. Each handler keeps its failures in (they are reported under
// the handler's name and end the program).

#include "game/main_draw_window.hpp"

namespace qv7 {
class OPTIONS;
}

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
  // Removes every chat line whose text is exactly the text.
  void remove_chat_lines(const std::string& text);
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

  // --- the game screen: start, passwords, game menu, leaving ---
  enum class START { campaign, multiplayer_campaign };
  // Steps 2 to 10 of every game start: settings, sound, screen, rules
  // state, per-game lists, game menu and music.
  void run_game_start_sequence(START variant);
  // The display switches and styles of "qv7.ini".
  void read_display_switches();
  // The game options of "qv7.ini" at a campaign start.
  void read_campaign_options(bool multiplayer);
  void calculate_full_rules_state();
  void reset_per_game_lists();
  void set_up_game_menu(START variant);
  // The first turn of a game against the computer: the opponent's or the
  // player's with the new units.
  void start_first_turn();
  // Command 17 now, or at the next paint when the window is not in front.
  void new_units_now_or_later();
  // Command 9: hot seat, e-mail or network play from a campaign.
  void multiplayer_command();
  void start_multiplayer_campaign_game(const ref<OPTIONS>& options);
  // Command 14: the side's password, set or asked for.
  void side_password_command();
  // The game screen without the map, behind a password or a message.
  void blank_game_screen();
  // Back on the main screen with the game's resources given back; with
  // release_first the release comes before the main-screen pictures.
  void return_to_main_screen(bool release_first);
  void end_turn_command();
  void new_units_command();
  void show_game_menu_page(std::int32_t page, const char* message_key);
  void quit_command();
  void close_email_game_command();
  // Command 27: the options dialog, then the settings read again.
  void options_command();
  void paint_game_screen();
  void on_game_timer(int id);
  // A paint may draw the game screen now.
  bool game_drawable();

  void close_open_set_up_dialogs() override;
  // The play clock ran out while a dialog's loop ran: the turn ends once
  // the loops are back at the window's own.
  void end_expired_turn();
  bool expired_turn_pending_ = false;

  bool destroyed_ = false;
};

}  // namespace qv7::game
