#pragma once
// A failure of the socket layer: its text and the system error number behind
// it (0 when the failure is the layer's own, such as an oversized message).

#include <stdexcept>
#include <string>

namespace plat {

class NetError : public std::runtime_error {
 public:
  NetError(const std::string& text, int error_number);
  int error_number() const { return error_number_; }

 private:
  int error_number_;
};

// The socket layer's pending error, one for each thread: set by every
// failing socket call, kept until the next failure replaces it or
// clear_socket_error. Callers that report a failure show
// socket_error_text() when an error is pending and the failure's own text
// otherwise.
bool socket_error_pending();
int last_socket_error();
void set_socket_error(int error_number);
void clear_socket_error();
// The text of a socket error number ("Connection refused", "Address already
// in use" ...); the pending error's text without an argument.
std::string socket_error_text(int error_number);
std::string socket_error_text();

}  // namespace plat
