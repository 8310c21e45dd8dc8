#pragma once
// The read-readiness command of the socket the game talks over: the poller
// runs it when the socket is readable, and the owner clears is_waiting
// before each poll. A host's connection also holds the time by which the
// joining side's first message must have come.

#include <chrono>
#include <memory>
#include <optional>

namespace plat {
class TcpSocket;
}

namespace qv7::game {

class CONNECTION {
 public:
  explicit CONNECTION(std::shared_ptr<plat::TcpSocket> medium) : active_medium_(std::move(medium)) {}

  const std::shared_ptr<plat::TcpSocket>& active_medium() const { return active_medium_; }
  bool is_waiting() const { return is_waiting_; }
  void set_is_waiting(bool b) { is_waiting_ = b; }
  // The poller's command: data waits on the socket.
  void execute() { is_waiting_ = true; }

  using DEADLINE = std::optional<std::chrono::steady_clock::time_point>;
  const DEADLINE& handshake_deadline() const { return handshake_deadline_; }
  void set_handshake_deadline(const DEADLINE& deadline) { handshake_deadline_ = deadline; }

 private:
  std::shared_ptr<plat::TcpSocket> active_medium_;
  bool is_waiting_ = false;
  DEADLINE handshake_deadline_;
};

}  // namespace qv7::game
