#pragma once
// JOIN_CHECK: the joining side's answers to what the host asked, on the
// connection of the join, and the host's verdict on each. Only the host
// can check a password: its game holds none (JOIN_PROOF), so the joining
// program sends each password typed as its answer and awaits the word. A
// verdict must come within a read limit of the later of the answer and the
// end of the time to type (the host waits that long for an answer); a
// connection that closes, sends anything else or stays silent for longer
// fails the check.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "game/multiplayer/join_proof.hpp"

namespace plat {
class TcpSocket;
}

namespace qv7::game {

class JOIN_CHECK {
 public:
  using CLOCK = std::chrono::steady_clock;

  JOIN_CHECK(std::shared_ptr<plat::TcpSocket> socket, JOIN_PROOF::ASKED asked, bool axis, CLOCK::time_point due,
             int read_limit_ms);

  // Sends the answer that the password gives; its verdict is then awaited.
  void send(const std::string& password);
  // The verdict on the answer sent, once it has come; nothing meanwhile.
  std::optional<JOIN_PROOF::VERDICT> verdict();
  // The same, waiting for it on the socket.
  JOIN_PROOF::VERDICT await_verdict();

 private:
  std::shared_ptr<plat::TcpSocket> socket_;
  JOIN_PROOF::ASKED asked_;
  bool axis_;
  CLOCK::time_point due_;
  int read_limit_ms_;
  CLOCK::time_point verdict_due_{};
};

}  // namespace qv7::game
