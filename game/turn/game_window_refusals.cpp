/*
 * Turns failures with files and network peers into boxes for the player and lines for the error
 * log. refusal_words separates the two kinds of failure: it gives words for a refusal and an empty
 * string for anything else, whose own text is then logged. For hosting and peers a pending socket
 * error takes precedence. Dropped connections and wrong passwords pass through burst counters,
 * which decide what lines are written.
 */
#include <cctype>
#include <exception>
#include <string>

#include "game/multiplayer/refusal.hpp"
#include "game/turn/game_window.hpp"
#include "platform/net/net_error.hpp"

namespace qv7::game {

namespace {

// The words of a refusal; another failure's own text goes to the error log.
std::string fault_line(GAME_WINDOW& window, const char* label, std::exception_ptr failure) {
  // Rethrowing is the only way to read the text inside an exception_ptr, so failure must not be
  // null. Empty words tell the caller that this was no refusal and has been logged.
  std::string words = refusal_words(failure);
  if (words.empty()) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      window.log_failure_line(label, e.what());
    } catch (...) {
      window.log_failure_line(label, "unknown failure");
    }
  }
  return words;
}

}  // namespace

// The player gets only the general sentence behind sentence_key; the file name and the exact fault
// go to the log, for refusals and other failures alike.
REFUSAL_BOX GAME_WINDOW::file_refusal(const std::string& file_name, std::exception_ptr failure,
                                      const char* sentence_key) {
  std::string fault = refusal_words(failure);
  if (fault.empty()) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      fault = e.what();
    } catch (...) {
      fault = "unknown failure";
    }
  }
  log_failure_line("refused file", "\"" + file_name + "\": " + fault);
  return {localized_text("#ERROR="), "", "", localized_text(sentence_key)};
}

// The socket is asked first, and while it has an error fault_line does not run, so failure is not
// logged. The box names the port only when listening was already under way.
REFUSAL_BOX GAME_WINDOW::host_refusal(bool listening, std::exception_ptr failure) {
  // The system's reason for a socket's failure is the player's to read.
  std::string reason = plat::socket_error_pending() ? plat::socket_error_text() : fault_line(*this, "hosting", failure);
  // An empty reason has no first letter to change. The cast matters because toupper is undefined
  // for negative char values.
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  if (!listening) return {localized_text("#ERROR="), "", "", reason};
  return {localized_text("#NETWORK_ERROR_4="), localized_text("#NETWORK_SERVER=") + ": " + std::to_string(network_port()),
          "", reason};
}

// The counter may hand back no line, one or several for a single event, so the log need not grow
// with each connection.
void GAME_WINDOW::log_connection_let_go(const std::string& reason) {
  for (const std::string& line : connections_let_go_.lines_for(reason, LINE_BURSTS::clock::now()))
    log_failure_line("connection let go", line);
}

void GAME_WINDOW::log_wrong_password(const std::string& reason) {
  for (const std::string& line : wrong_passwords_.lines_for(reason, LINE_BURSTS::clock::now()))
    log_failure_line("wrong password", line);
}

// Writes the lines still owed for bursts that are over. Both counters are asked with the same
// time, and at_end is passed on to each.
void GAME_WINDOW::log_connection_counts(bool at_end) {
  const LINE_BURSTS::clock::time_point now = LINE_BURSTS::clock::now();
  for (const std::string& line : connections_let_go_.ended(now, at_end)) log_failure_line("connection let go", line);
  for (const std::string& line : wrong_passwords_.ended(now, at_end)) log_failure_line("wrong password", line);
}

REFUSAL_BOX GAME_WINDOW::peer_refusal(std::exception_ptr failure) {
  if (plat::socket_error_pending()) return {localized_text("#ERROR="), "", "", plat::socket_error_text()};
  // What the checks found, or the program's own failure, is the log's: the
  // player reads that the received data could not be read.
  const std::string words = fault_line(*this, "peer failure", failure);
  // fault_line has already logged anything that is not a refusal, so each failure leaves one line
  // under one of the two labels.
  if (!words.empty()) log_failure_line("refused peer", words);
  return {localized_text("#ERROR="), "", "", localized_text("#NETWORK_ERROR_3=")};
}

}  // namespace qv7::game
