#pragma once
// The routines both programs' window chains share: the working folder, the
// message box, the object store calls, the four loggers, the outermost
// message dispatch, the play on outside input, and the full-screen switch
// and main window size. The game's own root (game/initialization) adds the
// platform window, its display coordinates and cursors; the editor's window
// (editor/display) builds on this directly.
//
// Failure reporting. A routine with a rescue step catches its failure and
// calls rescue(label) (its feature name), which logs and passes the failure
// on. The fatal logger writes the log line, shows the "Error" box, runs the
// error copy hook (the game copies its latest autosave to "ERROR\ERROR.sav"),
// runs on_destroy (unless the failing routine is on_destroy) and ends the
// program with exit code 1. It never recurses: the copy is not started again
// while one is under way, and a failure of the clean-up or of the log
// writing is reported once (standard error) without stopping the way to the
// exit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/core/any.hpp"
#include "common/data/direct_draw_error_messages.hpp"
#include "common/data/direct_sound_error_messages.hpp"
#include "common/data/glim_delay.hpp"
#include "window/glim_display_capabilities.hpp"

namespace plat {
class MessageBox;
}

namespace qv7::window {

class STRATEGY_GAME_WINDOW : public DIRECT_SOUND_ERROR_MESSAGES,
                             public DIRECT_DRAW_ERROR_MESSAGES,
                             public GLIM_DELAY,
                             public GLIM_DISPLAY_CAPABILITIES {
 public:
  virtual ~STRATEGY_GAME_WINDOW() = default;

  // The working folder at the first call, in the program's form with one
  // trailing "\" ("\home\player\qv7\"); the same text ever after.
  std::string execution_path();
  // The message box of every error and information box; made once.
  plat::MessageBox& message_box();

  // Writes the object and all it reaches to the file (created or replaced).
  // A file that exists but is not writable is left alone and reported
  // through log_error ("File was not writable").
  void store(const ref<ANY>& object, const std::string& path);
  // The root object stored in the file, or Void when the file is missing,
  // unreadable or not a stored object. Never fails.
  ref<ANY> retrieve_stored_object(const std::string& path);

  // The window's clean-up when it is destroyed.
  virtual void on_destroy();
  // The program's version text, as the log lines show it.
  virtual std::string version() const = 0;

  // Fatal report. Returns only when the failure carries a DirectDraw code
  // that is not fatal (it was reported as such); the caller's rescue step
  // then passes the failure on.
  void log_routine_failure(const std::string& label, const std::string& text,
                           std::optional<std::int32_t> code = std::nullopt);
  // Non-fatal report: log line, autosave copy, box; returns.
  void log_error(const std::string& label, const std::string& text);
  // The log line alone: a failure met while outside input played, which
  // the player is shown as a refusal of that input.
  void log_failure_line(const std::string& label, const std::string& text);
  // Report of a DirectDraw result code: 0 and 0x80004001 pass silently, the
  // table's other codes are logged and shown and the game goes on, except
  // five fatal codes; a code the table does not know is fatal.
  void log_directx_failure(const std::string& label, std::int32_t code);
  // Report of a DirectSound result code; always fatal.
  [[noreturn]] void log_directsound_failure(const std::string& label, std::int32_t code);
  // To be called inside a catch block: reports the failure being handled
  // under the label, then passes it on.
  [[noreturn]] void rescue(const std::string& label);

  // For the message dispatch, the outermost handler: runs a handler and
  // keeps every failure inside. A failure that was already reported as a
  // non-fatal DirectDraw code is dropped (it has been shown); any other
  // is reported fatally under the handler's name.
  template <class Handler>
  void dispatch(const std::string& handler_name, Handler&& handler) {
    try {
      handler();
    } catch (...) {
      dispatch_failure(handler_name);
    }
  }

  // Runs play on input from outside the program (a network peer's or a
  // file's moves). Inside it a failure is the input's fault, not the
  // program's: every rescue step passes it on unreported, and play's caller
  // refuses the input with a message.
  template <class Play>
  void play_outside_input(Play&& play) {
    ++outside_input_depth_;
    try {
      play();
    } catch (...) {
      --outside_input_depth_;
      throw;
    }
    --outside_input_depth_;
  }
  bool playing_outside_input() const { return outside_input_depth_ > 0; }

  // Copy of the latest autosave into the "ERROR" folder; nothing here.
  virtual void store_error_saved_game() {}

  bool die_error_raised() const { return die_error_raised_; }
  void set_die_error_raised(bool b) { die_error_raised_ = b; }
  bool full_screen() const { return full_screen_; }
  void set_full_screen(bool b) { full_screen_ = b; }
  std::int32_t main_window_width() const { return main_window_width_; }
  std::int32_t main_window_height() const { return main_window_height_; }
  void set_main_window_size(std::int32_t width, std::int32_t height) {
    main_window_width_ = width;
    main_window_height_ = height;
  }

  // How the program ends after a fatal report: std::_Exit by default. A test
  // installs a function that throws PROGRAM_EXIT, which every step of the
  // reporting lets through, so the end is observable. A function that
  // returns still ends the program.
  struct PROGRAM_EXIT {
    int code;
  };
  static void set_exit_function(std::function<void(int)> exit_function);

 protected:
  [[noreturn]] void end_program(int code);
  // Runs store_error_saved_game unless a copy is already under way.
  void run_store_error_saved_game();
  bool copying_error_saved_game() const { return copying_error_saved_game_; }

 private:
  std::string system_text();
  // Appends a line; a failure to write is reported on standard error.
  void write_log_line(const std::string& line);
  void show_box(const std::string& text, const std::string& caption, std::uint32_t style);
  // on_destroy, unless the label is "on_destroy"; its failures are kept in.
  void clean_up_for(const std::string& label);
  void dispatch_failure(const std::string& handler_name);

  bool die_error_raised_ = false;
  bool full_screen_ = false;
  std::int32_t main_window_width_ = 0;
  std::int32_t main_window_height_ = 0;
  bool copying_error_saved_game_ = false;
  std::int32_t outside_input_depth_ = 0;
};

}  // namespace qv7::window
