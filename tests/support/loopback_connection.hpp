#pragma once
// A connected stream socket to a port of 127.0.0.1 from a given address of
// the loopback range: to the listening program, a connection from another
// machine when that address is not 127.0.0.1. A receive buffer and segment
// size given (not 0) are set before the connection is made, as the
// connection's window and segments depend on them. A connect limit given
// (not 0) gives the connection up after that many milliseconds, and sets
// `dropped` when that is why: a host with a full queue drops it silently.
// The descriptor, or -1 when no connection was made.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace qv7::test {

inline int loopback_connection(const std::string& from, std::uint16_t port, int receive_buffer = 0, int segment = 0,
                              int connect_limit_ms = 0, bool* dropped = nullptr) {
  if (dropped) *dropped = false;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  timeval limit{connect_limit_ms / 1000, connect_limit_ms % 1000 * 1000};
  if (connect_limit_ms > 0) ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  if (receive_buffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  if (segment > 0) ::setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
  sockaddr_in own{};
  own.sin_family = AF_INET;
  ::inet_pton(AF_INET, from.c_str(), &own.sin_addr);
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(port);
  ::inet_pton(AF_INET, "127.0.0.1", &host.sin_addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) != 0) {
    if (dropped) *dropped = errno == EINPROGRESS || errno == EAGAIN;
    ::close(fd);
    return -1;
  }
  limit = {0, 0};
  if (connect_limit_ms > 0) ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  return fd;
}

}  // namespace qv7::test
