#pragma once
// The leaf of the game's window chain, the object the message dispatch
// talks to: every message handler of the game window. It adds no
// attributes. Each handler keeps its failures in (they are reported under
// the handler's name and end the program).

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/main_screen/main_draw_window.hpp"

namespace qv7 {
class OPTIONS;
}
namespace plat {
class Menu;
class TcpSocket;
}

namespace qv7::game {

class MAIN_WINDOW : public MAIN_DRAW_WINDOW {
 public:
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
  // The production points of an operational move (factor 0.1) or an
  // embarkation (0.1, amphibious 0.2): the unit's cost times the factor,
  // less a tenth of that per level of its country's infrastructure, in
  // double precision, rounded down.
  std::int32_t move_price(const UNIT& unit, double factor);
  // A game of the campaign against the computer opponent, made the window's
  // game: one list of plans, difficulty 0, no experience bonus.
  ref<GAME> make_computer_game(const ref<CAMPAIGN>& campaign);

  // --- self-play: the computer on both sides ---
  struct SELF_PLAY_SUMMARY {
    std::int32_t turns = 0;
    double axis_seconds = 0.0;
    double allied_seconds = 0.0;
    double axis_cpu_seconds = 0.0;
    double allied_cpu_seconds = 0.0;
    // One side's turn: its number, wall time and processor time.
    struct TURN_TIME {
      std::int32_t turn = 0;
      double seconds = 0.0;
      double cpu_seconds = 0.0;
    };
    // The longest side's turn by wall time, and the longest by processor
    // time, which another process on the machine can make differ.
    TURN_TIME slowest;
    TURN_TIME slowest_cpu;
    // Adds a side's turn to its side's times and to the slowest ones.
    void note_turn(bool axis, const TURN_TIME& time);
    // Attacks resolved in each side's turn, in turn order.
    std::vector<std::int32_t> combats;
    // The countries that surrendered, with the turn, in that order.
    std::vector<std::pair<std::int32_t, std::int32_t>> surrenders;
    // Turns, and units and production points per major power, the seconds
    // of each side, how the game ended, the slowest turn, surrenders and
    // combats, then the war's events with their dates, one item a line.
    std::string text;
  };
  // Starts the campaign (its file in the campaigns folder, without ".cgn")
  // with the computer on both sides and the rules seeded, and plays turns
  // sides' turns (fewer when the game ends), calling after_turn after each.
  SELF_PLAY_SUMMARY play_self(const std::string& campaign_name, std::uint32_t seed, std::int32_t turns,
                              const std::function<void(std::int32_t)>& after_turn = nullptr);
  SELF_PLAY_SUMMARY self_play_turns(const std::string& campaign_name, std::uint32_t seed, std::int32_t turns,
                                    const std::function<void(std::int32_t)>& after_turn);
  std::string self_play_text(const SELF_PLAY_SUMMARY& summary);
  std::string self_play_ending();
  // The hand-over of a loaded game between two people: the reload count
  // (written back into an e-mail turn file), the play times, then the
  // replay of the other side's turn (e-mail), the wait for the other
  // player (network) or the player's own turn.
  void continue_multiplayer_game(const ref<SAVED_GAME>& saved, const std::string& file_name);
  // The game screen without the map, behind a password or a message.
  void blank_game_screen();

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
  // --- the strategic dialogs' commands ---
  // Command 18: the map dialog, the map recentred, the missed messages.
  void map_command();
  // Command 20: the diplomacy dialog, then the frame redrawn.
  void diplomacy_command();
  // Command 21: the reports dialog, then the frame redrawn.
  void reports_command();
  // The sequence around the research, diplomacy, reports and purchase
  // dialogs: unit flashing stops while the dialog runs, then the production
  // points, the screen under the dialog and the game-menu buttons are
  // drawn again from the buffer.
  void run_strategic_dialog(const std::function<void()>& show);

  // --- the game screen: start, passwords, game menu, leaving ---
  enum class START { campaign, multiplayer_campaign, saved_game };
  // Steps 2 to 10 of every game start: settings, sound, screen, rules
  // state, per-game lists, game menu and music.
  // The saved-game start first writes the saved options into "qv7.ini" and
  // takes the saved summaries; file_name is the save's name without ".sav".
  void run_game_start_sequence(START variant, const SAVED_GAME* saved = nullptr, const std::string& file_name = "");
  // The six option switches of a saved game written over their keys, those
  // of a finished game too (its lifted fog of war included).
  void write_options_into_settings(const OPTIONS& options);
  // The display switches and styles of "qv7.ini".
  void read_display_switches();
  // The game options of "qv7.ini" at a campaign start.
  void read_campaign_options(bool multiplayer);
  void calculate_full_rules_state();
  void reset_per_game_lists();
  void set_up_game_menu(START variant);
  // The first turn of a game against the computer: the opponent's or the
  // player's with the new units.
  void start_first_turn(START variant);
  // Command 10: a saved game chosen in the saved-game dialog goes on.
  void load_saved_game_command();
  // Command 17 now, or at the next paint when the window is not in front.
  void new_units_now_or_later();
  // Command 9: hot seat, e-mail or network play from a campaign.
  void multiplayer_command();
  void start_multiplayer_campaign_game(const ref<OPTIONS>& options);
  // Command 14: the side's password, set or asked for.
  void side_password_command();
  // The joining player's side's password, answered to the host's challenge
  // until the host's verdict says right; the side's prompt (it has a
  // password, or none was set yet) counts down the host's time to type.
  void joining_password_command(bool axis);
  // The joining player's prompt ended without a password (his time ran
  // out, he left it, or the program ends): the game is left, its connection
  // closed unanswered.
  void leave_joining_prompt();
  // Back on the main screen with the game's resources given back; with
  // release_first the release comes before the main-screen pictures.
  void return_to_main_screen(bool release_first);
  void end_turn_command();
  void new_units_command();
  // Command 16: the purchase dialog, then the new units when it asks for them.
  void purchase_command();
  // Command 28: the saved-game dialog; in e-mail play the save that ends the
  // turn, shown again until a store succeeds.
  void save_command();
  // True while the e-mail save runs: the window's handlers rest.
  bool email_save_running_ = false;
  bool handlers_resting() const { return die_error_raised() || email_save_running_; }
  void show_game_menu_page(std::int32_t page, const char* message_key);
  void quit_command();
  void close_email_game_command();
  // Command 27: the options dialog, then the settings read again.
  void options_command();
  void paint_game_screen();
  // The unit and resource boxes as the selection stands now: empty, or the
  // selected unit's and resource's texts.
  void draw_selection_boxes_to_screen();
  void draw_selection_texts_to_screen();
  void on_game_timer(int id);
  // A paint may draw the game screen now.
  bool game_drawable();

  void close_open_set_up_dialogs() override;

  // --- network play: hosting, joining, chat, quitting ---
  // The host's wait for the other player; false when the player cancelled
  // and the main screen is back.
  bool host_network_game();
  // Command 9's join: the client dialog, then the received game. A joining
  // player whose time to type the password ran out is told so and is back
  // at the client dialog, to connect again.
  void join_network_game();
  // One join; true when it ended because the time to type ran out.
  bool join_network_game_once();
  // The connection starts; the joining side sends its password and the
  // empty synchronization.
  void start_network_play(const std::shared_ptr<plat::TcpSocket>& socket, bool joining);
  // Command 26: a chat line typed and sent.
  void chat_command();
  // Command 30: leaves the game for the main menu; the sockets are closed.
  void leave_game_command();
  // The notice of a network player who quits, sent and shown.
  void send_terminate_message();
  // The play clock ran out while a dialog's loop ran: the turn ends once
  // the loops are back at the window's own.
  void end_expired_turn();
  bool expired_turn_pending_ = false;
  // --- map input: mouse and keys on the game screen ---
  // The sound object while sound effects are on, else null.
  SOUND* effects() const;
  // The map position under a client point, null when it is off the map.
  ref<MAP_POSITION> clicked_map_position(int x, int y);
  bool on_mpp_flags(int x, int y);
  // Whether the list holds the position, compared by value; a Void list
  // holds nothing.
  static bool positions_have(const ref<LINKED_LIST<ref<MAP_POSITION>>>& list, const MAP_POSITION& position);
  void game_screen_left_button_down(std::uint32_t keys, int x, int y);
  void game_screen_left_button_up(int x, int y);
  void choose_game_menu_page();
  void press_game_menu_button(int x, int y);
  // A click on the map outside the special modes: drop the selection,
  // move, select, inspect or attack.
  void map_click(std::uint32_t keys, int x, int y);
  // Selects the unit on the position, from the opening (sound and the
  // commit of a second move) or without it.
  void select_unit(const ref<MAP_POSITION>& position, bool opening);
  bool transport_offers_unload(const UNIT& unit, const ref<MAP_POSITION>& position);
  void select_resource(const ref<MAP_POSITION>& position);
  void move_selected_unit(std::uint32_t keys, int x, int y, const ref<MAP_POSITION>& target);
  void add_waypoint(const ref<UNIT>& copy, const ref<MAP_POSITION>& target, std::int32_t distance);
  // The path of the pending move computed again (waypoints without fog).
  ref<LINKED_LIST<ref<MAP_POSITION>>> pending_move_path(const ref<UNIT>& unit, const MAP_POSITION& end);
  // The paratroops dropped onto the tile of the enemy contact.
  void paratroop_drop(const ref<UNIT>& unit, const ref<UNIT>& contact);
  void fresh_attack(std::uint32_t keys, int x, int y, const ref<MAP_POSITION>& target, const ref<UNIT>& defender);
  void attack_after_move(const ref<MAP_POSITION>& target, const ref<UNIT>& defender);
  // Reveals a hidden tile and shows the target cursor at the target.
  void reveal_with_target_cursor(const MAP_POSITION& revealed, const MAP_POSITION& target);
  // An enemy air fleet in range intercepts: it loses its action points and
  // the splash names it. Answers its position.
  ref<MAP_POSITION> announce_interception(const ref<MAP_POSITION>& target, const ref<UNIT>& attacker,
                                          const ref<UNIT>& defender, bool bomber_sound);
  bool submarine_dive(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target, const ref<UNIT>& attacker,
                      const ref<UNIT>& defender, bool sounds_first);
  void splash_and_redraw(const std::string& key, std::int32_t country_id);
  void mini_map_click(int x, int y);
  void mpp_flag_click(int x, int y);
  void place_new_unit(std::uint32_t keys, int x, int y);
  void operate_unit(int x, int y);
  void unload_unit(int x, int y);
  void game_screen_mouse_move(std::uint32_t keys, int x, int y);
  void target_test(const ref<MAP_POSITION>& position);
  bool target_position(const ref<MAP_POSITION>& position);
  void map_mouse_move(const ref<MAP_POSITION>& position);
  void highlight_game_menu_button(int x, int y);
  void game_screen_right_button_down(std::uint32_t keys, int x, int y);
  void leave_map_mode(bool new_units);
  // The info bar tells of the tile under the pointer, when it is on the map.
  void draw_info_bar_text_under_pointer();
  void right_click_with_selection(int x, int y);
  void show_pop_up_menu(plat::Menu& menu, int x, int y);
  // Builds the unit command pop-up for the position, selects what lies
  // there and shows the menu; nothing when the tile offers nothing.
  void unit_command_pop_up(int x, int y, const ref<MAP_POSITION>& position);
  // Answers the position of the upgrade sub-menu entry, -1 without one.
  std::int32_t fill_unit_command_menu(const ref<MAP_POSITION>& position);
  void enable_unit_commands(const ref<MAP_POSITION>& position);
  void check_unit_modes(const ref<MAP_POSITION>& position);
  // Commands 33 to 60.
  void unit_command(int id);
  void unit_command_redraw();
  void undo_last_move();
  void operate_command();
  void unload_command();
  void mode_command(int id);
  void prepare_command();
  void fortify_command();
  void attach_command(bool attach);
  void embark_command(int id);
  void disband_command();
  void embark_unit(const ref<UNIT>& unit, bool amphibious, std::int32_t price);
  void embarkation_ending(bool redraw_buttons);
  bool busy() const;
  void game_screen_char(int character);
  // Command 11: a game played by two people, from a saved game.
  void load_multiplayer_saved_game();
  // The start of a game from a saved game, up to the hand-over.
  void start_saved_game(const ref<SAVED_GAME>& saved, const std::string& file_name);
  void play_email_replay(const ref<SAVED_GAME>& saved);
  // An e-mail game whose other side's moves do not play: the file refused
  // in a box (file_refusal), then the main menu.
  void refuse_email_game(const std::string& file_name, std::exception_ptr failure);
  void black_out_game_screen();
  void draw_game_rect_text(const std::string& text, bool restore);

  bool destroyed_ = false;
};

}  // namespace qv7::game
