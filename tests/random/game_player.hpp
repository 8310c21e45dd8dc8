#pragma once
// The random player of the game: sets games up from the main menu as a
// player does (against the computer, hot seat or by e-mail, either shipped
// campaign, fog of war and undo on or off), then takes each step among what
// the screen offers, drawn from the seed or replayed from a step file. The
// computer plays its own turns; at every hand-over the campaign must pass
// the whole check a saved game meets at its load. An e-mail game records
// the player's commands (moves along laid waypoints, drops, declarations
// of war, joinings): each turn file the player saves is loaded back for
// the other side, whose checks of the list and whose rehearsal of it judge
// every record, and a refusal is a finding. Besides single steps the
// player gives orders of several steps (ORDER_PLAYER): waypoints laid with
// Ctrl+click, embarkations, sails and unloads, paratroops prepared and
// dropped, operational moves.
//
// Step lines (map positions are columns and rows of the campaign map):
//   game computer|hotseat|email CAMPAIGN axis|allies fog=0|1 undo=0|1 clock=H:M:S
//   click X,Y   right X,Y   ctrl X,Y   hover X,Y      on a map tile
//   button K    flag K      rflag K    minimap X,Y    the screen's controls
//   char C      ctrlkey L   key NAME   menu K         keys; a pop-up's item K
//   password                                        the side's password, Enter
//   load NAME       the game's own save NAME loaded: on the game screen
//                   the player quits (Yes to the question), then at the
//                   main menu presses its load button and picks the file
//   end             at the main menu: the game is over
// and the dialog steps of DIALOG_PLAYER.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/rect.hpp"
#include "tests/random/email_turn_check.hpp"
#include "tests/random/map_view.hpp"
#include "tests/random/order_player.hpp"

namespace plat {
class HeadlessHost;
}

namespace qv7::test {

class SCENARIO;
class STEP_RECORD;
class FINDING_WATCH;

class GAME_PLAYER {
 public:
  GAME_PLAYER(STEP_RECORD& record, FINDING_WATCH& watch, std::uint64_t steps);
  // Plays games until the steps are spent or something is found; answers
  // the finding's signature, empty when none.
  std::string run();
  std::uint64_t games() const { return games_; }
  // Sides' turns handed over, and a digest of the campaigns the games came to.
  std::uint64_t hand_overs() const { return hand_overs_; }
  std::size_t digest() const { return digest_; }
  // Saved games of its own loaded.
  std::uint64_t loads() const { return loads_; }
  // The records of the e-mail turn files loaded, each judged by the checks
  // of the side that receives it.
  std::uint64_t email_records() const { return email_records_; }
  // The orders given in several steps, and the e-mail turn files loaded
  // back as they were saved.
  const ORDER_PLAYER& orders() const { return orders_; }
  std::uint64_t email_turn_loads() const { return email_files_.loads(); }

 private:
  // One game from its set-up line; the finding, or empty.
  std::string play(const std::string& setup);
  std::string draw_setup();
  void on_idle(plat::HeadlessHost& host);
  void set_up_step(plat::HeadlessHost& host);
  std::string draw_step();
  // At the main menu: a load of one of the game's own saves, or the end.
  std::string draw_main_menu_step();
  std::string draw_screen_step();
  void act(const std::string& line);
  // The folder of this game's saves (hot seat, e-mail or single player).
  std::string saves_folder();
  // The names of the saved games of this game that its load lists, sorted.
  std::vector<std::string> own_saves();
  // Carries out "load NAME": answers false when there is no such save.
  bool start_load(const std::string& line);
  // Drives the load under way one input at a time.
  void load_step(plat::HeadlessHost& host);
  void pick_saved_game(plat::HeadlessHost& host);
  std::optional<plat::Point> tile_point(std::int32_t x, std::int32_t y);
  void click_client(plat::Point p, int button, bool control);
  // Throws the end of this game (the program's exit with stop_code).
  [[noreturn]] void stop();

  STEP_RECORD& record_;
  FINDING_WATCH& watch_;
  std::uint64_t steps_;
  std::uint64_t games_ = 0;
  std::uint64_t hand_overs_ = 0;
  std::size_t digest_ = 0;
  std::uint64_t loads_ = 0;
  std::uint64_t email_records_ = 0;

  // The game under way.
  SCENARIO* scenario_ = nullptr;
  bool hot_seat_ = false;
  bool email_ = false;
  bool axis_ = false;
  bool set_up_done_ = false;
  bool main_menu_clicked_ = false;
  std::uint64_t game_steps_ = 0;
  std::uint64_t game_step_limit_ = 0;
  std::string finding_;
  // The load under way: the save, and how far it came.
  struct LOAD {
    std::string name;
    bool menu_clicked = false;
    bool file_picked = false;
    bool password_typed = false;
    // A side's password changed in play: the player gives up the load.
    bool given_up = false;
    // The records of an e-mail turn file.
    std::uint64_t records = 0;
  };
  std::optional<LOAD> load_;
  MAP_VIEW view_;
  ORDER_PLAYER orders_{record_};
  EMAIL_TURN_CHECK email_files_;
};

}  // namespace qv7::test
