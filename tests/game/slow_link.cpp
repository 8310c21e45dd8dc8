/*
 * Relays bytes between one accepted loopback connection and one it opens itself, on a thread that
 * the constructor starts and the destructor joins. The port already listens when the constructor
 * returns, so a client can connect at once. Waits for input last at most 20 ms, so that the stop
 * flag is looked at between them.
 */
#include "tests/game/slow_link.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace qv7::test {

namespace {

sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  return address;
}

}  // namespace

SLOW_LINK::SLOW_LINK(std::uint16_t port, std::uint16_t far_port, std::size_t chunk, std::chrono::milliseconds pause)
    : port_(port), far_port_(far_port), chunk_(chunk), pause_(pause) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const sockaddr_in own = loopback(port_);
  // A constructor that throws gets no destructor call, so the listener is closed here before the
  // throw.
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 || ::listen(listener_, 1) != 0) {
    ::close(listener_);
    throw std::runtime_error("the slow link cannot listen");
  }
  thread_ = std::thread([this] { run(); });
}

SLOW_LINK::~SLOW_LINK() {
  stop_ = true;
  // The thread polls and accepts on the listener, which is therefore closed only after the join.
  thread_.join();
  ::close(listener_);
}

long SLOW_LINK::pass(int from, int to, std::size_t most) {
  std::vector<char> bytes(most);
  const ssize_t n = ::recv(from, bytes.data(), bytes.size(), MSG_DONTWAIT);
  if (n == 0) return -1;
  // Nothing waiting counts as 0 bytes, which keeps the link open; -1 would end it.
  if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
  // A send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a
  // closed peer into an error result instead of a SIGPIPE that would end the process.
  for (ssize_t sent = 0; sent < n;) {
    const ssize_t m = ::send(to, bytes.data() + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
    if (m <= 0) return -1;
    sent += m;
  }
  return n;
}

void SLOW_LINK::run() {
  pollfd waiting{listener_, POLLIN, 0};
  while (!stop_ && ::poll(&waiting, 1, 20) == 0) {
  }
  if (stop_) return;
  const int near = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  const int far = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // A small window in small segments: the far end's system then holds
  // only some tens of kilobytes of what its program sends.
  const int small_buffer = static_cast<int>(chunk_), small_segment = 536;
  ::setsockopt(far, SOL_SOCKET, SO_RCVBUF, &small_buffer, sizeof small_buffer);
  ::setsockopt(far, IPPROTO_TCP, TCP_MAXSEG, &small_segment, sizeof small_segment);
  // The connection is made after the options are set, because TCP settles window scaling and
  // segment size in the handshake.
  const sockaddr_in far_end = loopback(far_port_);
  bool open = near >= 0 && ::connect(far, reinterpret_cast<const sockaddr*>(&far_end), sizeof far_end) == 0;
  auto next_chunk = std::chrono::steady_clock::now();
  while (open && !stop_) {
    // The far end is listened to only once its next chunk is due.
    const auto now = std::chrono::steady_clock::now();
    const bool due = now >= next_chunk;
    pollfd ends[2] = {{near, POLLIN, 0}, {far, static_cast<short>(due ? POLLIN : 0), 0}};
    // With 50 ms left the poll waits 20; with less than one left it waits 1 instead of spinning.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next_chunk - now).count();
    ::poll(ends, 2, due ? 20 : static_cast<int>(std::clamp<long long>(left, 1, 20)));
    if (ends[0].revents) open = pass(near, far, 64 * 1024) >= 0;
    if (open && (ends[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      const long n = pass(far, near, chunk_);
      open = n >= 0;
      if (n > 0) passed_ += static_cast<std::size_t>(n);
      next_chunk = std::chrono::steady_clock::now() + pause_;
    }
  }
  if (near >= 0) ::close(near);
  ::close(far);
}

}  // namespace qv7::test
