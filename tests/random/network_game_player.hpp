#pragma once
// One side of a network game under the random player: the host sets up
// "Training 1939" as the Axis and waits on the loopback port, the joining
// side connects there and takes the Allies, each as a player does from
// the main menu. Then each takes its own steps: the side on move clicks
// its units, the map and the game menu, chats, asks for pauses and ends
// turns; the watching side chats, asks for pauses and waits. Boxes and
// menus get the dialog player's steps. A game ends at the main menu (the
// other side left or dropped) or when the steps are spent, when the
// program ends as its player closes it.
//
// Findings: the program's failure or exit, a box opened while a pop-up
// menu holds the input (nothing can answer it), a message box that reports
// a failure, and a hang (the watchdog). Every hand-over is written to the
// digest file as "S <digest>" (the campaign this side sent) or "R <digest>"
// (the one its turn starts on, taken over), for the match to compare.
//
// Step lines, beside those of DIALOG_PLAYER:
//   click X,Y   right X,Y   hover X,Y     on a map tile
//   button K                              the game menu's button K
//   chat   pause   endturn   escape       T, P, Ctrl+E, Escape
//   wait                                  nothing: the other side plays
//   password                              the side's password, Enter

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/rect.hpp"
#include "tests/random/map_view.hpp"

namespace plat {
class HeadlessHost;
}

namespace qv7::test {

class SCENARIO;
class STEP_RECORD;
class FINDING_WATCH;

class NETWORK_GAME_PLAYER {
 public:
  NETWORK_GAME_PLAYER(bool host, std::uint16_t port, STEP_RECORD& record, FINDING_WATCH& watch, std::uint64_t steps,
                      std::string digests);
  // Plays the game; answers the finding's signature, empty when none.
  std::string run();
  std::uint64_t hand_overs() const { return hand_overs_; }
  // Whether the game was played (set up on both sides) and ended at the
  // main menu.
  bool played() const { return played_; }
  bool back_at_menu() const { return back_at_menu_; }

 private:
  void on_idle(plat::HeadlessHost& host);
  void set_up_step(plat::HeadlessHost& host);
  std::string draw_step();
  std::string draw_screen_step();
  void act(const std::string& line);
  void note_hand_over();
  void click_client(plat::Point client, int button);
  [[noreturn]] void stop();

  bool host_;
  std::uint16_t port_;
  STEP_RECORD& record_;
  FINDING_WATCH& watch_;
  std::uint64_t steps_;
  std::string digests_;
  SCENARIO* scenario_ = nullptr;
  bool menu_clicked_ = false;
  bool played_ = false;
  bool back_at_menu_ = false;
  std::optional<bool> was_watching_;
  std::uint64_t hand_overs_ = 0;
  std::uint64_t next_connect_ms_ = 0;
  std::string finding_;
  // The words of the last box of the set-up.
  std::string refusal_;
  MAP_VIEW view_;
};

}  // namespace qv7::test
