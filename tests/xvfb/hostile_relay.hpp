#pragma once
// A host's impostor between the joining program and the real host, on the
// loopback address: it opens a session with each end, so that it reads and
// writes every frame in the clear, hands the joining program the real
// host's game, weather zones and challenge, and answers the joining
// player's first answer with a frame that is no verdict (the challenge
// again), which the joining program refuses. Both connections are then
// held until the relay ends.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/net/tcp_socket.hpp"

namespace qv7::test {

class HostileRelay {
 public:
  // Listens on a port of its own for the joining program; the real host
  // listens on host_port.
  explicit HostileRelay(std::uint16_t host_port);
  ~HostileRelay();
  HostileRelay(const HostileRelay&) = delete;
  HostileRelay& operator=(const HostileRelay&) = delete;

  std::uint16_t port() const { return port_; }
  // The forged verdict has gone to the joining program.
  bool verdict_forged() const { return forged_; }
  // What failed in the relay; empty while nothing did.
  std::string failure() const;

 private:
  void serve();
  // Waits, as long as the relay runs and at most limit_ms, for the socket
  // to have something to read.
  bool readable(const plat::TcpSocket& socket, int limit_ms) const;

  plat::TcpSocket listener_;
  std::uint16_t port_ = 0;
  std::uint16_t host_port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> forged_{false};
  std::atomic<bool> failed_{false};
  std::string failure_;
  std::thread thread_;
};

}  // namespace qv7::test
