/*
 * Relays the real host's first three messages to a joining program, then repeats the third in
 * place of a verdict. serve() does this on its own thread, and the owner follows it through atomic
 * flags. The destructor sets stop_ and joins.
 */
#include "tests/xvfb/hostile_relay.hpp"

#include <chrono>
#include <exception>

namespace qv7::test {

namespace {

// Each wait of the relay: the joining player's typing takes the longest.
constexpr int longest_wait_ms = 60000;
constexpr int step_ms = 50;

}  // namespace

// Port 0 lets the system pick a free port. thread_ is declared last, so the other members exist
// before serve() uses them.
HostileRelay::HostileRelay(std::uint16_t host_port)
    : listener_(plat::TcpSocket::listen_on(0, 1, "127.0.0.1")),
      port_(listener_.local_port()),
      host_port_(host_port),
      thread_([this] { serve(); }) {}

HostileRelay::~HostileRelay() {
  stop_ = true;
  thread_.join();
}

std::string HostileRelay::failure() const { return failed_ ? failure_ : ""; }

bool HostileRelay::readable(const plat::TcpSocket& socket, int limit_ms) const {
  // Short steps let a long wait notice stop_ within about 50 ms.
  for (int waited = 0; waited < limit_ms && !stop_; waited += step_ms)
    if (socket.readable(step_ms)) return true;
  return false;
}

void HostileRelay::serve() {
  try {
    if (!readable(listener_, longest_wait_ms)) return;
    plat::TcpSocket joiner = listener_.accept();
    joiner.set_io_timeout(longest_wait_ms);
    plat::TcpSocket host = plat::TcpSocket::connect_to("127.0.0.1", host_port_);
    host.set_io_timeout(longest_wait_ms);
    host.start_session(false);
    joiner.start_session(true);
    // The game, the weather zones and the challenge, as the host sent them.
    std::string challenge;
    for (int frame = 0; frame < 3; ++frame) {
      challenge = host.receive_message();
      joiner.send_message(challenge);
    }
    if (!readable(joiner, longest_wait_ms)) return;
    joiner.receive_message();
    joiner.send_message(challenge);
    forged_ = true;
    readable(joiner, longest_wait_ms);
  } catch (const std::exception& e) {
    // The text is written before failed_ is set, so failure() never reads it half written.
    failure_ = e.what();
    failed_ = true;
  }
}

}  // namespace qv7::test
