/*
 * Turns failures into log lines, message boxes and, for fatal ones, the end of the program. A
 * routine's catch block calls rescue, which sorts the current exception, reports it through
 * log_routine_failure and, if that returns, throws it on to the next handler out. dispatch_failure
 * is the last stop for what reaches the message dispatch. The failure's code decides between the
 * sound, the DirectDraw and the general report. The fatal reports share the same last steps,
 * clean_up_for and then end_program.
 */
#include "window/strategy_game_window.hpp"

#include <cstdlib>
#include <exception>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/data/error_log.hpp"
#include "common/store/object_store.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/error_output.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::window {

namespace {

// Built at first use, so it can be set even during static initialization. It starts empty, which
// end_program takes as no function installed.
std::function<void(int)>& exit_function() {
  static std::function<void(int)> function;
  return function;
}

// The five DirectDraw codes after which the display cannot go on.
bool fatal_directx_code(std::int32_t code) {
  // These codes have the top bit set and are negative as int32_t; the cast lets them match the
  // unsigned labels.
  switch (static_cast<std::uint32_t>(code)) {
    case 0x88760096u:  // dderr_invalidrect
    case 0x8876017Cu:  // dderr_outofvideomemory
    case 0x88760234u:  // dderr_primarysurfacealreadyexists
    case 0x887601C2u:  // dderr_surfacelost
    case 0x88760249u:  // dderr_cantcreatedc
      return true;
    default:
      return false;
  }
}

// A lasting object, so that the loggers can bind a reference either to it or to a table entry
// without a copy.
const std::string unspecified = "Unspecified Errors";

// The working folder, fixed at the first call; a failure is kept and raised
// again (the loggers use this directly, so a failing folder cannot make them
// report themselves).
std::string working_folder() {
  static ONCE<std::string> once;
  return once.get([] {
    std::string path = plat::current_folder();
    // The empty test must come first, since back() on an empty string is undefined. An empty path
    // becomes a lone backslash.
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
  });
}

void report_to_stderr(const std::string& what) {
  plat::write_error_line("qv7: " + what);
}

}  // namespace

std::string STRATEGY_GAME_WINDOW::execution_path() {
  try {
    return working_folder();
  } catch (...) {
    // rescue does not return, so no value is needed after it.
    rescue("execution_path");
  }
}

plat::MessageBox& STRATEGY_GAME_WINDOW::message_box() {
  static plat::MessageBox box;
  return box;
}

void STRATEGY_GAME_WINDOW::store(const ref<ANY>& object, const std::string& path) {
  try {
    // This refusal arrives as a result, not an exception, so after the report store returns
    // normally to its caller.
    if (qv7::store(object, path) == store_outcome::not_writable) log_error("store", "File was not writable");
  } catch (...) {
    rescue("store");
  }
}

ref<ANY> STRATEGY_GAME_WINDOW::retrieve_stored_object(const std::string& path) {
  try {
    return qv7::retrieve(path);
  } catch (...) {
    return nullptr;
  }
}

// An override also runs on the fatal path, through clean_up_for, where an ordinary exception from
// it is reported and does not stop the program's end.
void STRATEGY_GAME_WINDOW::on_destroy() {}

void STRATEGY_GAME_WINDOW::log_routine_failure(const std::string& label, const std::string& text,
                                               std::optional<std::int32_t> code) {
  // The sound table first: a code both tables hold is a sound failure.
  if (code && DIRECT_SOUND_ERROR_MESSAGES::error_name_table().count(*code)) log_directsound_failure(label, *code);
  // The sound report does not return, so here the code is absent or not a sound code. The
  // DirectDraw report comes back only for a known, non-fatal code, and then the general fatal
  // steps below must be skipped.
  if (code && DIRECT_DRAW_ERROR_MESSAGES::error_name_table().count(*code)) {
    log_directx_failure(label, *code);
    return;
  }
  // Set before the steps below, so that the copy hook and on_destroy can already see it.
  die_error_raised_ = true;
  write_log_line(ERROR_LOG::full_line(plat::local_now(), system_text(), label, text));
  show_box("FAILED(" + label + "):  " + text, "Error", plat::MB_OK | plat::MB_ICONERROR);
  run_store_error_saved_game();
  clean_up_for(label);
  end_program(1);
}

void STRATEGY_GAME_WINDOW::log_error(const std::string& label, const std::string& text) {
  write_log_line(ERROR_LOG::full_line(plat::local_now(), system_text(), label, text));
  run_store_error_saved_game();
  show_box("FAILED(" + label + "):  " + text, "Error", plat::MB_OK | plat::MB_ICONERROR);
}

void STRATEGY_GAME_WINDOW::log_failure_line(const std::string& label, const std::string& text) {
  write_log_line(ERROR_LOG::full_line(plat::local_now(), system_text(), label, text));
}

void STRATEGY_GAME_WINDOW::log_directx_failure(const std::string& label, std::int32_t code) {
  const auto& table = DIRECT_DRAW_ERROR_MESSAGES::error_name_table();
  const auto found = table.find(code);
  const bool known = found != table.end();
  const bool fatal = fatal_directx_code(code);
  if (code != 0 && static_cast<std::uint32_t>(code) != 0x80004001u) {
    die_error_raised_ = fatal;
    const std::string& name = known ? found->second : unspecified;
    write_log_line(ERROR_LOG::directx_line(plat::local_now(), system_text(), label, name));
    show_box("DIRECTX FAILED:  " + name + (known ? "" : "\t"), label, plat::MB_OK | plat::MB_ICONINFORMATION);
  }
  // This test stands apart from the one above: a code that was passed over silently must also be
  // in the table for the call to return.
  if (!known || fatal) {
    clean_up_for(label);
    end_program(1);
  }
}

void STRATEGY_GAME_WINDOW::log_directsound_failure(const std::string& label, std::int32_t code) {
  const auto& table = DIRECT_SOUND_ERROR_MESSAGES::error_name_table();
  const auto found = table.find(code);
  const bool known = found != table.end();
  const std::string& name = known ? found->second : unspecified;
  write_log_line(ERROR_LOG::directsound_line(plat::local_now(), label, name));
  show_box("DIRECTSOUND FAILED:  " + name + (known ? "" : "\t"), label, plat::MB_OK | plat::MB_ICONINFORMATION);
  clean_up_for(label);
  end_program(1);
}

void STRATEGY_GAME_WINDOW::rescue(const std::string& label) {
  // A program end under way (a test's exit) passes every rescue step.
  try {
    // Raises the exception the caller is handling, just to sort it by type; with none being
    // handled, a bare throw terminates the program. The caller's catch block stays active, so the
    // exception is still current for the text, the code and the last throw below.
    throw;
  } catch (const PROGRAM_EXIT&) {
    throw;
  } catch (...) {
  }
  // Outside input's failure is reported where that input is refused.
  if (playing_outside_input()) throw;
  const std::string text = current_failure_text();
  const std::optional<std::int32_t> code = ERROR_LOG::current_failure_code();
  log_routine_failure(label, text, code);
  throw;
}

// Must run inside dispatch's catch block, for the bare throw to have an exception. A plain return
// from here ends the failure, while PROGRAM_EXIT goes on even past this outermost handler.
void STRATEGY_GAME_WINDOW::dispatch_failure(const std::string& handler_name) {
  try {
    throw;
  } catch (const PROGRAM_EXIT&) {
    throw;
  } catch (...) {
  }
  const std::optional<std::int32_t> code = ERROR_LOG::current_failure_code();
  // A non-fatal DirectDraw code has been logged and shown by every rescue
  // step on its way out; showing it again here would add nothing.
  if (code && !DIRECT_SOUND_ERROR_MESSAGES::error_name_table().count(*code) &&
      DIRECT_DRAW_ERROR_MESSAGES::error_name_table().count(*code) && !fatal_directx_code(*code))
    return;
  // What is left ends the program: the test above has taken out just those codes for which this
  // call would return.
  log_routine_failure(handler_name, current_failure_text(), code);
}

void STRATEGY_GAME_WINDOW::set_exit_function(std::function<void(int)> function) {
  exit_function() = std::move(function);
}

void STRATEGY_GAME_WINDOW::end_program(int code) {
  if (exit_function()) exit_function()(code);
  // _Exit runs no destructors or atexit functions, so the log line, the error copy and the
  // clean-up have to be finished before this point.
  std::_Exit(code);
}

void STRATEGY_GAME_WINDOW::run_store_error_saved_game() {
  // The copy may itself report (an unwritable ERROR.sav goes to log_error,
  // which asks for the copy again): one copy at a time.
  if (copying_error_saved_game_) return;
  copying_error_saved_game_ = true;
  try {
    store_error_saved_game();
  } catch (const PROGRAM_EXIT&) {
    // A test catches PROGRAM_EXIT and may go on using the window; with the flag left set, each
    // later copy would be skipped.
    copying_error_saved_game_ = false;
    throw;
  } catch (const std::exception& e) {
    report_to_stderr(std::string("the copy of the autosave failed: ") + e.what());
  } catch (...) {
    report_to_stderr("the copy of the autosave failed");
  }
  copying_error_saved_game_ = false;
}

std::string STRATEGY_GAME_WINDOW::system_text() {
  return ERROR_LOG::system_text(main_window_width_, main_window_height_, device_capability(BITSPIXEL),
                                full_screen_, version());
}

void STRATEGY_GAME_WINDOW::write_log_line(const std::string& line) {
  try {
    ERROR_LOG::append(working_folder(), line);
  } catch (const std::exception& e) {
    // The line itself goes along, so its text is not lost with the log.
    report_to_stderr(std::string("the error log could not be written: ") + e.what() + "\n" + line);
  }
}

void STRATEGY_GAME_WINDOW::show_box(const std::string& text, const std::string& caption, std::uint32_t style) {
  try {
    message_box().show(text, caption, style, this);
  } catch (const PROGRAM_EXIT&) {
    throw;
  } catch (...) {
    // The caller is already reporting a failure, so a box that cannot be shown falls back to
    // standard error and the remaining steps still run.
    report_to_stderr(caption + ": " + text);
  }
}

void STRATEGY_GAME_WINDOW::clean_up_for(const std::string& label) {
  // Without this, a failing on_destroy would be run again by its own report. The match is on the
  // text, so its rescue step must use exactly this label.
  if (label == "on_destroy") return;
  try {
    on_destroy();
  } catch (const PROGRAM_EXIT&) {
    throw;
  } catch (const std::exception& e) {
    report_to_stderr(std::string("the clean-up failed: ") + e.what());
  } catch (...) {
    report_to_stderr("the clean-up failed");
  }
}

}  // namespace qv7::window
