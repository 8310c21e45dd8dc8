#pragma once
// The read-readiness command of the socket the game talks over: the poller
// runs it when the socket is readable, and the owner clears is_waiting
// before each poll.

#include <memory>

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

 private:
  std::shared_ptr<plat::TcpSocket> active_medium_;
  bool is_waiting_ = false;
};

}  // namespace qv7::game
