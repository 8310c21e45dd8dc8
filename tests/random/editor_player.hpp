#pragma once
// The random author of the editor: opens a new or a shipped campaign as a
// person does, then takes each step among what the screen offers, drawn
// from the seed or replayed from a step file: every enabled command of the
// menu bar, the tool-bar buttons, the sprite box, strokes, clicks, double
// clicks and right clicks on the map, the keys, whatever the open dialog or
// pop-up menu offers, and any button of a message box. After each step the campaign must go
// through its stored form and back unchanged; every campaign the editor
// saves must open back in the editor as it was and pass the game's check of
// a campaign file, and the last one saved plays a turn of the game when the
// session ends.
//
// Step lines (map positions are columns and rows of the campaign map):
//   editor new|Europe_1939|Training_1939          a session and its campaign
//   command ID      a command of the menu bar (as its item posts it)
//   tool K          the tool bar's button K
//   sprite Y        the sprite box, Y pixels below its top
//   click X,Y   right X,Y   dclick X,Y   drag X,Y X,Y   on the map
//   point X,Y       a click anywhere in the client area
//   ctrlkey L   key NAME    keys
//   filename NAME   the file dialog: the name typed, then OK
//   answer yes|no|ok|cancel   the answer to a message box of more than one
//                   button, right after the step that brought it up (a box
//                   its step file does not answer is declined: No or Cancel)
// and the dialog steps of DIALOG_PLAYER.

#include <cstdint>
#include <memory>
#include <string>

#include "tests/random/map_view.hpp"

namespace plat {
class HeadlessHost;
struct MessageBoxRequest;
}  // namespace plat

namespace qv7::editor {
class MAIN_WINDOW;
}

namespace qv7::test {

class STEP_RECORD;
class FINDING_WATCH;
class EDITOR_SESSION;

class EDITOR_PLAYER {
 public:
  EDITOR_PLAYER(STEP_RECORD& record, FINDING_WATCH& watch, std::uint64_t steps);
  ~EDITOR_PLAYER();
  // Edits until the steps are spent or something is found; answers the
  // finding's signature, empty when none.
  std::string run();
  std::uint64_t games() const { return sessions_; }
  std::uint64_t saves() const { return saves_; }
  std::uint64_t turns() const { return turns_; }
  // Boxes answered No or Cancel.
  std::uint64_t boxes_declined() const { return boxes_declined_; }

 private:
  std::string edit(const std::string& opening);
  std::string draw_opening();
  void on_idle();
  void open_step();
  std::string draw_step();
  void act(const std::string& line);
  // A message box's answer: one of its buttons, drawn or replayed.
  std::int32_t answer_box(const plat::MessageBoxRequest& box);
  // The round trip of the campaign through its stored form.
  void check_round_trip();
  // The file last saved opened again (the editor's Open): the same campaign.
  void check_reopen();
  // The game plays a turn of the campaign file last saved.
  std::string play_a_turn();
  [[noreturn]] void stop();

  STEP_RECORD& record_;
  FINDING_WATCH& watch_;
  std::uint64_t steps_;
  std::uint64_t sessions_ = 0;
  std::uint64_t saves_ = 0;
  std::uint64_t turns_ = 0;
  std::uint64_t boxes_declined_ = 0;

  // The session under way.
  std::unique_ptr<EDITOR_SESSION> session_;
  std::string opening_;
  bool opened_ = false;
  bool open_asked_ = false;
  std::uint64_t session_steps_ = 0;
  std::uint64_t session_step_limit_ = 0;
  std::string finding_;
  // The last file saved that the game accepts, with its campaign folder.
  std::string saved_bytes_;
  std::string saved_name_;
  // A file saved since the last quiet moment, to open again.
  std::string reopen_path_;
  // The campaign the editor held when it saved that file: one edited since
  // is no longer the file's, and Open first asks to save it.
  std::string reopen_campaign_;
  MAP_VIEW view_;
};

}  // namespace qv7::test
