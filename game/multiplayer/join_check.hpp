#pragma once
// JOIN_CHECK: the joining side's answers to what the host asked, on the
// connection of the join, and the host's verdict on each. Only the host
// can check a password: its game holds none (JOIN_PROOF), so the joining
// program sends each password typed as its answer and awaits the word. A
// verdict must come whole within a total limit of its answer, however
// slowly its bytes come: the longest the host holds an answer while its
// address waits, and a read limit. A connection that closes, sends
// anything else or stays silent for longer fails the check, and so does a
// "right" verdict whose stored form of the joining side is not the one its
// answer proved: the host's word decides only the other side's.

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

  JOIN_CHECK(std::shared_ptr<plat::TcpSocket> socket, JOIN_PROOF::ASKED asked, bool axis, int read_limit_ms);

  // Sends the answer that the password gives; its verdict is then awaited.
  // A host that has closed the connection, or sent anything, before fails
  // the check as verdict does.
  void send(const std::string& password);
  // The verdict on the answer sent, once it has come; nothing meanwhile.
  // While no answer awaits one, the connection is watched: the host sends
  // nothing then, so its close, or anything it sends, fails the check.
  std::optional<JOIN_PROOF::VERDICT> verdict();
  // An answer awaits its verdict, due by this time.
  bool awaiting() const { return awaiting_; }
  CLOCK::time_point verdict_due() const { return verdict_due_; }
  // The check failed in the send of an answer (not in a read).
  bool sending_failed() const { return sending_failed_; }

 private:
  std::shared_ptr<plat::TcpSocket> socket_;
  JOIN_PROOF::ASKED asked_;
  bool axis_;
  int read_limit_ms_;
  bool awaiting_ = false;
  bool sending_failed_ = false;
  // The joining side's stored form that the answer sent proves.
  std::string proven_;
  CLOCK::time_point verdict_due_{};
};

}  // namespace qv7::game
