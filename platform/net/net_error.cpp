#include "platform/net/net_error.hpp"

#include <cstring>

namespace plat {

namespace {
// Each thread's own: the window's thread runs all of a program's network
// work, and another thread's sockets (a test's peer or relay) do not touch
// what the window reports.
thread_local int pending_error = 0;
}  // namespace

NetError::NetError(const std::string& text, int error_number)
    : std::runtime_error(text), error_number_(error_number) {}

bool socket_error_pending() { return pending_error != 0; }
int last_socket_error() { return pending_error; }
void set_socket_error(int error_number) { pending_error = error_number; }
void clear_socket_error() { pending_error = 0; }

std::string socket_error_text(int error_number) {
  if (error_number == 0) return "No error";
  char buffer[256];
  // GNU strerror_r returns the text, which need not be in the buffer.
  const char* text = strerror_r(error_number, buffer, sizeof buffer);
  return text;
}

std::string socket_error_text() { return socket_error_text(pending_error); }

}  // namespace plat
