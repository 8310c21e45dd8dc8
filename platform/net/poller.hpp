#pragma once
// Select-style readiness polling: sockets registered with a read command;
// one poll waits at most its time-out and runs the command of every socket
// found readable, in the order of registration.

#include <functional>
#include <vector>

namespace plat {

class TcpSocket;

class Poller {
 public:
  using Command = std::function<void()>;

  // Registers (or replaces) the read command of a socket.
  void put_read_command(const TcpSocket& socket, Command command);
  void remove_read_command(const TcpSocket& socket);
  bool has_read_command(const TcpSocket& socket) const;
  int count() const { return static_cast<int>(entries_.size()); }

  // Waits up to timeout_ms (0: a look without waiting); answers the number
  // of commands run. Sockets closed since their registration are skipped.
  int poll(int timeout_ms);

 private:
  struct Entry {
    int descriptor;
    Command command;
  };
  std::vector<Entry> entries_;
};

}  // namespace plat
