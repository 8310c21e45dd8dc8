#pragma once
// The scenario harness: the real game window on the headless host, in a
// copy of the generated program folder as the working folder. A scenario
// edits the copy, makes the window (the start-up of the program), scripts
// clicks, keys and box answers, and probes the window's state, the screen's
// pixels and the files. A fatal report ends the scenario with PROGRAM_EXIT
// instead of ending the test program.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/main_window/main_window.hpp"
#include "platform/gfx/color.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

// The main window with a record of what reached it.
class RECORDING_WINDOW : public game::MAIN_WINDOW {
 public:
  void on_timer(int id) override;
  void on_menu_command(int id) override;
  // With diamond_tiles the tile shape is the diamond inscribed in the cell.
  bool mouse_on_tile(std::int32_t x, std::int32_t y) override;
  // As after a game's set-up, for the handlers' game-screen branches.
  void set_initialized() { initialized_ = true; }
  // One recorded move of the computer opponent, for its tests.
  using AI_PHASE_TOOLKIT::ordinary_phase_move;
  // As when a game is shown, for the handlers' game-screen branches.
  void set_show_game() { show_game_ = true; }
  // As while the main window loads a multiplayer game.
  void set_loading_multiplayer(bool b) { loading_multiplayer_ = b; }
  // The game screen alone, the start screens left: the map's handlers get
  // every click and key.
  void show_game_screen_only() {
    show_splash_1_ = show_splash_2_ = show_main_screen_ = show_credits_ = false;
    show_game_ = true;
  }
  // With this set, a paint of the game screen only validates the window
  // (for tests of the handlers that do not look at a full frame).
  bool skip_game_screen_paint = false;
  void on_paint() override;
  void write_saved_game(const ref<SAVED_GAME>& snapshot, const std::string& folder, const std::string& name) override;
  // With a hook set, a country joining a side, or a declaration of war,
  // goes to it instead of the turn engine.
  void handle_country_join(std::int32_t country_id, std::int32_t alignment) override;
  void handle_declaration_of_war(std::int32_t country_id) override;
  std::function<void(std::int32_t, std::int32_t)> country_join_hook;
  std::function<void(std::int32_t)> declaration_of_war_hook;
  // With a hook set, every saved game a turn writes is handed to it (by its
  // path in the program's form) right after the file is written, before the
  // turn goes on.
  std::function<void(const std::string&)> saved_game_hook;
  // The campaign of the last replay that faced the counters: the copy an
  // e-mail load plays the other side's moves on, which the game drops after.
  void verify_mirror_status_of_unit_map() override;
  ref<CAMPAIGN> replayed_campaign;

  std::map<int, int> ticks;        // timer id -> ticks
  std::map<int, std::vector<std::uint64_t>> tick_times;  // timer id -> clock at each tick
  std::vector<int> commands;       // commands in order
  // With a hook set, each command goes to it first; it answers true when it
  // carried the command out itself (a test's own command number).
  std::function<bool(int)> command_hook;
  bool diamond_tiles = false;

  // The debug switches, as the keys flip them.
  void set_debug_logs(bool on) { debug_logs_ = on; }
  void set_sound_effects(bool on) { sound_effects_ = on; }
};

class SCENARIO {
 public:
  explicit SCENARIO(std::int32_t screen_width = 1024, std::int32_t screen_height = 768);
  ~SCENARIO();

  plat::HeadlessHost& host() { return *host_; }
  const TempFolder& folder() const { return folder_; }

  // Replaces the line of a settings key in the copy's "qv7.ini".
  void set_setting(const std::string& key, const std::string& value);
  // Removes the lines that start with the text from a file of the copy.
  void remove_lines(const std::string& relative, const std::string& start);

  // The program's start-up: makes the window; when it is runable shows it
  // with the focus and runs until it is idle. Answers the exit code of a
  // fatal end, or -1 when the program goes on.
  int start();
  // Runs the scripted input; answers the exit code of a fatal end or -1.
  int run_script();
  // Runs the loop until the window is gone or the condition holds.
  int run_until(const std::function<bool()>& done);

  RECORDING_WINDOW& window() { return *window_; }
  bool window_exists() const { return window_ && window_->exists(); }
  // A pixel of the screen as 0xRRGGBB.
  std::uint32_t pixel(std::int32_t x, std::int32_t y);
  // A pixel of an interface picture of the program folder.
  std::uint32_t picture_pixel(const std::string& name, std::int32_t x, std::int32_t y);
  // Writes a screenshot into the build folder's "screenshots".
  void screenshot(const std::string& name);

  // From the real start-up to the main menu (two clicks).
  void to_main_menu();

 private:
  TempFolder folder_;
  std::string previous_folder_;
  std::unique_ptr<plat::HeadlessHost> host_;
  std::shared_ptr<RECORDING_WINDOW> window_;
};

inline const plat::Color white = plat::Color::rgb(255, 255, 255);

}  // namespace qv7::test
