/*
 * Keys each command by the descriptor number the socket had when it was registered, and rebuilds
 * the system's poll list from those entries on every call. Removal and lookup compare the socket's
 * present descriptor, so they must come before the socket is closed, which turns its descriptor
 * into -1.
 */
#include "platform/net/poller.hpp"

#include <poll.h>

#include <cerrno>

#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace plat {

void Poller::put_read_command(const TcpSocket& socket, Command command) {
  for (auto& e : entries_) {
    if (e.descriptor == socket.descriptor()) {
      e.command = std::move(command);
      return;
    }
  }
  entries_.push_back({socket.descriptor(), std::move(command)});
}

void Poller::remove_read_command(const TcpSocket& socket) {
  std::erase_if(entries_, [&](const Entry& e) { return e.descriptor == socket.descriptor(); });
}

bool Poller::has_read_command(const TcpSocket& socket) const {
  for (auto& e : entries_) {
    if (e.descriptor == socket.descriptor()) return true;
  }
  return false;
}

int Poller::poll(int timeout_ms) {
  std::vector<pollfd> fds;
  fds.reserve(entries_.size());
  for (auto& e : entries_) fds.push_back({e.descriptor, POLLIN, 0});
  if (fds.empty()) return 0;
  int n = ::poll(fds.data(), fds.size(), timeout_ms);
  if (n < 0) {
    if (errno == EINTR) return 0;
    set_socket_error(errno);
    throw NetError("Poll: " + socket_error_text(errno), errno);
  }
  if (n == 0) return 0;
  // Commands may change the registrations; run from a copy.
  std::vector<Command> ready;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    // fds was built from entries_ in the same order, so i names the same socket in both. A closed
    // descriptor reports POLLNVAL, which this mask leaves out.
    if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) ready.push_back(entries_[i].command);
  }
  for (auto& c : ready) {
    if (c) c();
  }
  return static_cast<int>(ready.size());
}

}  // namespace plat
