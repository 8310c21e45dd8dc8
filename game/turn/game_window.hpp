#pragma once
// The turn engine level of the game window.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/data/line_bursts.hpp"
#include "game/multiplayer/received_turn_length.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/opponent/animation_window.hpp"

namespace qv7 {
class ACTIVATION_2_CONDITION_EVENT_STRUCT;
class COUNTRY;
class DATE;
class PLAN_EVENT;
class NAVAL_LOOP_STRUCT;
class RESOURCE;
class ACTIVATION_EVENT_STRUCT;
class VARIABLE_CONDITION_EVENT_STRUCT;
class SUPPLY_EVENT_STRUCT;
class UNIT;
class SAVED_GAME;
class CONVOY_EVENT;
class REPLAY_STRUCT;
}  // namespace qv7

namespace plat {
class TcpSocket;
}

namespace qv7::game {

class GAME_WINDOW : public ANIMATION_WINDOW {
 public:
  // The end-of-turn sequence, then the opponent's turn or the hand-over.
  // It never runs inside itself: a call while a turn ends is ignored, and
  // the computer's turns and the ends of turn that follow them run as a loop.
  void handle_end_turn();
  // Nobody sees a self-played game's map, from its start on.
  bool map_unseen() const override;
  // Nor its screen.
  bool screen_unseen() const override;
  // Finishes the pending move.
  void commit_last_unit_moved();
  // Clears the map selection and the placement, operate and unload modes.
  void reset_lists_and_flags();
  // Shows the pending end-of-turn summaries.
  void handle_splash_summaries();
  // Moves naval units that finished a naval loop to their exit.
  void handle_naval_loop_arrivals(bool game_starts);
  // Rebuilds the convoys that run this turn and their sea paths, and
  // retires from the campaign the one-shot events it examines.
  void handle_active_convoy_event_list();
  // Rebuilds the convoys that are set up but blocked; after the active one.
  void handle_inactive_convoy_event_list();
  // The rules state a game read from a file or received from a peer needs
  // before it is drawn or played: the convoys and the naval and land
  // connection maps (the unit facing measures land distances by region).
  void calculate_loaded_rules_state();
  // Sends a message over the connection, as a chat line too when show.
  void send_network_message(const ref<ANY>& message, plat::Color color, bool show);
  void handle_weather();
  void send_replay_list_and_autosave();
  void toggle_grid();
  void hide_show_units();
  void select_next_active_unit();
  void commit_last_unit_on_second_move();
  // Debug displays of the computer opponent's plans and threats.
  void display_unit_plan_info();
  void display_artificial_intelligence_info();
  // Closes every cached game dialog that is shown.
  void close_open_dialogs();
  void handle_declaration_of_war(std::int32_t country_id);
  // Takes in what the network connection received (polled from timer 2).
  void handle_network_messages(plat::Window* window);
  // The end-of-turn hand-over of a network game.
  void send_turn_completed();

  // --- network play ---
  // The port the host listens on and the client connects to (6530; the
  // optional setting "#NETWORK_PORT=" moves it), and the longest wait for a
  // read or write of the peer ("#NETWORK_TIMEOUT=" in milliseconds, 30 s).
  std::uint16_t network_port();
  int network_timeout_ms();
  // The time the joining player has to type the side's password once the
  // game has reached him: ten read limits (5 minutes). The host waits a read
  // limit more, for the joining program to take in the game.
  int network_password_time_ms();
  // The text that reports a failed send: the socket layer's pending error,
  // else the failure's own description.
  std::string network_failure_text(std::exception_ptr failure);
  // The refusal of a saved game or campaign file read from disk, for every
  // path that turns one down: the file's name and the first fault (a
  // REFUSAL's words, else the failure's own text) go to the error log, and
  // the box is "#ERROR=" with the sentence alone on its last line.
  REFUSAL_BOX file_refusal(const std::string& file_name, std::exception_ptr failure,
                           const char* sentence_key = "#SAVED_GAME_TEXT_11=");
  // A peer's input that fails or is refused: "#ERROR=" over the socket
  // layer's text for its pending error, else over "#NETWORK_ERROR_3=", the
  // fault then going to the error log.
  REFUSAL_BOX peer_refusal(std::exception_ptr failure);
  // A host's failure to listen for the other player or to hand them the
  // game: titled "#NETWORK_ERROR_4=", the host's dialog title and port, for
  // the hand-over "#NETWORK_ERROR_2=", and the system's reason (or a
  // refusal's words; the program's own failure is logged).
  REFUSAL_BOX host_refusal(bool listening, std::exception_ptr failure);
  // A connection to the host that failed before it proved the joining
  // side's password: anyone who reaches the port can make one, so it
  // shows no box (which would hold the host); its reason goes to the error
  // log. A flood of them is summed up (LINE_BURSTS): the first few of each
  // reason in a minute, then the count of the rest, once the minute has
  // passed (log_connection_counts, each tick of the wait) or the wait ends
  // (at_end). A wrong answer to the password challenge, which lets the
  // connection answer again, is logged and summed up the same way.
  void log_connection_let_go(const std::string& reason);
  void log_wrong_password(const std::string& reason);
  void log_connection_counts(bool at_end);
  // Starts polling the socket the game talks over (timers 2 and 3). The
  // host awaits the joining side's first message within
  // network_handshake_ms: four read limits, at least 30 s (the other player
  // types a password first).
  void start_network_connection(const std::shared_ptr<plat::TcpSocket>& socket, bool await_handshake);
  int network_handshake_ms();
  // The turn's clock starts (when the turn has a time limit and the game
  // goes on) and the game takes clicks: on this side's own synchronization
  // or the other side's.
  void start_network_clock();
  // Timer 2: at most one received object per tick, when nothing else runs
  // but a peer's list's playback, which reads on: it acts on chat and
  // control lines at once and holds the rest, in order, for its end.
  // Frames are read without waiting, their bytes gathered across ticks; a
  // frame whose bytes stop for network_timeout_ms ends play.
  void poll_network_connection();
  // A pop-up menu (or a box of the platform) tracks the input in its own
  // loop: a dialog opened under it would take no input, so what may open
  // one waits until it has closed.
  bool pop_up_holds_input();
  // Timer 4: held records are played, then the held snapshot taken over.
  void play_held_network_records();
  // The pause key of a running clock: asks the other player.
  void request_network_pause();
  // The local side is the Axis when playing_replay differs from axis_turn.
  bool local_side_is_axis();
  // The host's check of the joining side's answer to its challenge on the
  // connection of that binding: the side's stored form from the hand-over
  // to that connection on (its own, or the verifier of a first password or
  // of an older hash's replacement). The game is left as it is. Throws a
  // refusal when the answer does not prove the password.
  std::string prove_joiner_password(const std::string& answer, const std::string& challenge,
                                    const std::string& binding);

  // --- the turn engine's own steps ---
  // Gives empty tiles and unguarded ports beside enemy-held resources back
  // to the resource's controller.
  void handle_control_update_of_empty_tiles_around_resources();
  // The holder of a surrendered country's capital becomes its occupier.
  void handle_surrender_status_update();
  // Collects the moving side's production points and pays the convoys.
  void handle_mpp_collection();
  // Ends the game when a victory event's positions are held and it fires.
  void handle_victory_scripts();
  // Makes sure "DEBUGLOGS\weather.log" exists with its header.
  void set_weather_log_header();
  bool active_convoy_event_list_has_convoy(std::int32_t country_id);
  bool inactive_convoy_event_list_has_convoy(std::int32_t country_id);
  // Lets the other side's hunting submarines raid the active convoys.
  void handle_convoy_scripts();
  // Storms damage and sink the moving side's ships at sea.
  void handle_naval_damages_at_sea();
  // The date's advance in days at the end of a turn.
  std::int32_t turn_length();
  // The campaign's date once the side to move has ended its turn.
  static ref<DATE> date_after_turn(const CAMPAIGN& campaign);
  // The automatic save of the play mode, and the network one, in the play
  // mode's folder (autosave_folder).
  std::string autosave_path(AUTOSAVE_MODE mode);
  // The snapshot of the finished turn.
  ref<SAVED_GAME> turn_snapshot(const ref<TIME>& play_time);
  // The same for a save written at once: it holds the campaign itself, not
  // a copy, and gives the same stored form.
  ref<SAVED_GAME> autosave_snapshot(const ref<TIME>& play_time);


  // Scripted steps of the end of turn
  // The diplomacy chits of the side ending its turn move other countries.
  void handle_diplomacy();
  void set_diplomacy_log_header();
  // The research chits of the side ending its turn raise its levels.
  void handle_research_development_levels();
  void set_research_log_header();
  // The country enters the war on the side (1 Axis, 2 Allies).
  void handle_country_join(std::int32_t country_id, std::int32_t alignment) override;
  // The event scripts, in the order the end of turn runs them.
  void handle_activation_scripts();
  void handle_war_entry_scripts();
  void handle_annexation_scripts();
  void handle_territory_scripts();
  void handle_resource_scripts();
  void handle_unit_scripts();
  void handle_partisan_scripts();
  void handle_naval_loop_scripts();
  void handle_fortification_completions();
  void handle_supply_scripts();
  void handle_popup_scripts();
  // Countries whose capital has fallen move, hold out or surrender; those
  // whose capital is back in their side's hands are liberated.
  void handle_country_surrender(const ref<LINKED_LIST<std::int32_t>>& countries);
  void handle_country_liberation(const ref<LINKED_LIST<std::int32_t>>& countries);
  // The computer opponent's plan upkeep during its turn.
  void handle_plan_removals() override;
  void set_planning_log_header();
  void handle_plan_declarations_of_war() override;

  // --- the computer opponent's planning ---
  // Recounts the plans in force from the map, puts the master plans whose
  // conditions hold in force with their first units, tops the plans up
  // (removing those that cannot be) and attaches support units.
  void handle_plan_primary_assignment() override;
  // Free land units get an offensive or defensive plan of their own; the
  // plans get support units and their starting values.
  void handle_plan_secondary_assignment() override;
  // The working purchase, diplomacy and research event lists of the
  // computer's turn, rebuilt from the master lists.
  void handle_ai_purchases() override;
  void handle_ai_diplomacy() override;
  void handle_ai_research() override;
  // The diplomacy and research chits the computer's side buys.
  void handle_ai_diplomacy_assignment() override;
  void handle_ai_research_assignment() override;
  // How many ships naval loops have brought back since the program
  // started; the self-play summary reports it.
  std::int32_t naval_loop_returns() const { return naval_loop_returns_; }

 protected:
  // A message in the splash dialog with the country's flag.
  void splash(const std::string& text, std::int32_t country_id, std::int32_t milliseconds);
  void add_activity(const std::string& text, std::int32_t country_id);
  // The common form of an event's message: splash, redraw, pause and the
  // summary line; nothing for an empty text.
  void show_event_message(const std::string& text, std::int32_t country_id, std::int32_t milliseconds);
  // Walks an event list once: events whose gate holds roll against their
  // trigger; a fired event applies its effect; type 0 leaves after its
  // first roll, type 1 when it fires, higher types stay.
  template <class EVENT, class GATE, class EFFECT>
  void walk_event_list(GAME_LIST<ref<EVENT>>& list, GATE&& gate, EFFECT&& effect);
  // The computer's script events in effect this turn, rebuilt from the
  // master list (purchase, diplomacy and research alike).
  template <class EVENT, class IN_EFFECT, class SIDE_COUNTRIES, class CONDITIONS>
  void refresh_script_events(GAME_LIST<ref<EVENT>>& master, GAME_LIST<ref<EVENT>>& working, IN_EFFECT&& in_effect,
                             SIDE_COUNTRIES&& countries_take_part, CONDITIONS&& conditions_fail);
  // The announcement of a country joining a side, by its alignment.
  std::string join_text(std::int32_t country_id);
  // Whether the countries lean to opposite sides (1 and 2).
  static bool opposed(std::int32_t alignment_1, std::int32_t alignment_2);
  // Moves the country's activation by the amount towards the direction:
  // a neutral takes the direction, a minor pushed below 0 changes sides,
  // a major stops at 0.
  void shift_activation(COUNTRY& country, std::int32_t direction, std::int32_t amount);
  // The decoded text of the campaign date as mm/dd/yyyy, for the debug logs.
  std::string log_date();
  // Makes the folder and the file with its header when it has none.
  // Whether the log exists now; a failure is reported.
  bool ensure_debug_log(const std::string& name, const std::string& header);
  bool debug_logging();
  // Appends to a debug log; a log that cannot be written only gives an
  // error-log line.
  void write_debug_log(const std::string& name, const std::string& text);
  // Redraws the map, the mini map and its scroll box, then pauses 500 ms.
  void redraw_whole_map();
  // A supply destination whose owner is at war and whose controller is not
  // of the alignment.
  bool supply_destination_hit(const SUPPLY_EVENT_STRUCT& destination, std::int32_t alignment);
  COUNTRY& country_of(std::int32_t country_id);
  static bool has_capital(const COUNTRY& country);
  // The campaign date is on or after the event's date.
  bool date_reached(const ref<DATE>& event_date);
  // Every variable condition holds; strict: one asking for less than 100
  // fails once its country is at war.
  bool variable_conditions_hold(const ref<GAME_LIST<ref<ANY>>>& conditions, bool strict);
  bool variable_condition_holds(const VARIABLE_CONDITION_EVENT_STRUCT& condition, bool strict);
  // A splash with the flag, or kept in missed_splash_list while the window
  // is hidden or has no focus; then the summary line.
  void announce(const std::string& text, std::int32_t country_id);
  // An activation event's effect on the country, with the join at 100.
  void activate_by_event(COUNTRY& country, const ACTIVATION_EVENT_STRUCT& push, const std::string& popup,
                         std::int32_t milliseconds);
  void show_join_message(std::int32_t country_id);
  // Morale of every major's units: the active majors of the side ending
  // its turn gain the first land range (naval 5 to 15), the others lose the
  // second (naval -15 to -5).
  void change_major_morale(std::int32_t land_bonus_min, std::int32_t land_bonus_max, std::int32_t land_penalty_min,
                           std::int32_t land_penalty_max);
  // The surrender decision's outcomes, tried in this order.
  bool move_government(std::int32_t country_id);
  bool relocate_government(std::int32_t country_id);
  bool hold_out(std::int32_t country_id);
  void surrender(std::int32_t country_id);
  void carry_out_surrender(std::int32_t country_id);
  // The campaign's surrender events that move territory, and its activation
  // events that answer the surrender.
  void handle_surrender_territory_events(std::int32_t country_id);
  void handle_surrender_activation_events(std::int32_t country_id);
  // Where a unit leaves a territory to: the first operate position, else
  // the nearest placement position, outside the territory and off its tile.
  ref<MAP_POSITION> way_out(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                            const std::vector<ref<MAP_POSITION>>& territory);
  void surrender_unit(const ref<UNIT>& unit, const MAP_POSITION& position);
  void play_movement_sound();
  // The kind of a resource, with the sprite of a minor country's kind.
  static void make_city(RESOURCE& resource, std::int32_t owner_id);
  static void make_capital(RESOURCE& resource, std::int32_t owner_id);
  // The controller of a receiver's new tiles: its patron once it takes part
  // in the war, else the neutral id 7.
  static std::int32_t controller_for(const COUNTRY& receiver);
  // The units-in-range test of one condition position (two draws); with
  // country_test also the units of its aligned country; with date_met it
  // holds once its draws are made.
  bool condition_position_holds(const ACTIVATION_2_CONDITION_EVENT_STRUCT& condition, bool country_test,
                                bool date_met = false);
  // A candidate tile of the country held by the other side, empty and with
  // no land unit of the other side next to it.
  bool partisan_position_usable(const COUNTRY& country, const ref<MAP_POSITION>& position);
  // Sabotage of the country's occupied resource at the position; whether it hit.
  bool sabotage(const COUNTRY& country, const ref<MAP_POSITION>& position, bool explode);
  // Puts a travelling unit back on the map with its plan, its waypoints
  // (on arrival only) and, in e-mail and network games, a replay record.
  void bring_back(const NAVAL_LOOP_STRUCT& traveller, const ref<MAP_POSITION>& position, bool arrival);
  // The code under which a plan is removed, empty when it stays (a plan
  // whose period has passed is restarted on the way).
  std::string plan_removal_code(const ref<PLAN_EVENT>& plan);
  // The announcement and the declaration of war on the owner of a plan's goal.
  void declare_planned_war(const PLAN_EVENT& plan, std::int32_t owner_id);
  // The debug texts: the plan and the computer opponent's map values at a
  // position, and the overview of its plans and threatened places.
  std::string unit_plan_text(const MAP_POSITION& position);
  std::string artificial_intelligence_text();
  // A plan's goal: its resource's name, else the goal's owner.
  std::string goal_label(const PLAN_EVENT& plan);
  // A unit made from the prototypes for the country: a major's own group,
  // a minor's by its side, with its country, controller and combat values.
  ref<UNIT> new_unit_of_prototype(std::int32_t country_id, std::int32_t unit_id);
  // Where a scripted unit lands: the destination when it is free and strong
  // enough, else near it; Void when no place is free.
  ref<MAP_POSITION> arrival_position(const ref<UNIT>& unit, const ref<MAP_POSITION>& destination);
  // The name, values and cost of a scripted unit made from the listed one.
  void complete_scripted_unit(const ref<UNIT>& unit, const UNIT& listed, std::int32_t country_id);

 protected:
  // Whether the main window is shown and holds the keyboard focus.
  bool visible_with_focus() const;
  // Closes the open options and saved-game dialogs, which the levels above
  // keep (in the order of close_open_dialogs).
  virtual void close_open_set_up_dialogs() {}
  // Writes the snapshot, creating the folders; a file that cannot be
  // written is reported without stopping the turn. Virtual so that a test
  // can look at the game at the moment a turn's save is written.
  virtual void write_saved_game(const ref<SAVED_GAME>& snapshot, const std::string& folder, const std::string& name);
  // Network play ends with the box (a failure's or a refusal's), then the
  // main menu.
  void end_network_play(const std::string& title, const std::string& text);
  void end_network_play(const REFUSAL_BOX& box);
  // The box of a failed send ("#NETWORK_ERROR_4=" and the system's reason).
  void fail_network_send(std::exception_ptr failure);

 private:
  // A snapshot of the turn holding the given campaign.
  ref<SAVED_GAME> snapshot_with(const ref<CAMPAIGN>& campaign, const ref<TIME>& play_time);
  // One end of turn; true when the computer's turn ran and its own end of
  // turn follows.
  bool end_one_turn();
  void advance_date();
  void run_end_of_turn_steps();
  void end_campaign_by_date();
  // The shared step of the hand-overs: flip the side and recalculate.
  void prepare_next_side(const std::string& key, bool draw);
  bool hand_over_to_computer_game_side();
  void hand_over_hot_seat();
  void hand_over_email();
  void hand_over_network();
  // Network play: the failure paths that end it, the take-over of a
  // received turn, the pause answers and the resume of the clock.
  // The box of a refusal, while the window is seen.
  void show_network_refusal(const REFUSAL_BOX& box);
  // Before a failure's box: the other player's quit notice among what has
  // come and is not yet read, shown as its chat line.
  void show_quit_notice_that_came();
  // The next frame that has come and is not yet read: a held one, else a
  // whole one of the socket's, without waiting; nothing when none has.
  std::optional<std::string> frame_that_came();
  // A hand-over whose send failed has passed the turn all the same (the
  // autosave holds it so): this side watches, and what it draws now shows
  // its own view, not that of the side to move.
  void watch_the_turn_handed_over();
  void fail_network_receive(std::exception_ptr failure);
  // The object a received frame holds; a failure when it holds none.
  static ref<ANY> readable_object(const std::string& bytes);
  // One received object, by its class.
  void act_on_network_object(const ref<ANY>& object);
  void receive_synchronization(const std::string& text);
  void receive_pause(const std::string& text);
  // The other side's answer to a pause: to this side's request (asked), the
  // accepted pause's box first; then the clock runs again and the other
  // side has this side's time left.
  void receive_pause_answer(bool accepted, bool asked);
  void receive_text(const std::string& text);
  void receive_replay_list(const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& list);
  void receive_network_game(const ref<SAVED_GAME>& snapshot);
  // This side watches the other's turn: its records and its end are due.
  bool waiting_for_other_side();
  // A failure unless the snapshot ends the turn this side watches: the
  // turn given to this side (kept by a finished game), the date that follows.
  void check_handed_over_turn(const SAVED_GAME& snapshot);
  void take_over_network_turn();
  void resume_network_clock();
  // The clock runs again from play_time (on a timed turn of a game not
  // over), with the page it left.
  void restart_network_clock();
  void restart_network_warning_sound();
  void show_network_game_menu_page(std::int32_t page);
  void end_of_game();
  // The list of the campaign's weather zones that opens "weather.log".
  std::string weather_log_header();
  void report_unwritable_debug_log(const std::string& feature, const std::string& text);
  void redraw_screen_boxes();
  void black_out_with_text(const std::string& text, bool large);
  ref<LINKED_LIST<ref<MAP_POSITION>>> convoy_path(const CONVOY_EVENT& convoy);
  // The amount a convoy carries this turn (see handle_convoy_scripts).
  std::int32_t convoy_amount(const CONVOY_EVENT& convoy, std::int32_t controller_id,
                             const ARRAY<std::int32_t>& received);
  std::int32_t convoy_controller_id(std::int32_t country_id);

  std::int32_t naval_loop_returns_ = 0;
  // The records of the turn this side watches.
  RECEIVED_TURN_LENGTH received_turn_length_;
  LINE_BURSTS connections_let_go_;
  LINE_BURSTS wrong_passwords_;
};

}  // namespace qv7::game
