#pragma once
// A connected stream socket to a port of 127.0.0.1 from a given address of
// the loopback range: to the listening program, a connection from another
// machine when that address is not 127.0.0.1. A receive buffer and segment
// size given (not 0) are set before the connection is made, as the
// connection's window and segments depend on them. The descriptor, or -1
// when no connection was made.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace qv7::test {

inline int loopback_connection(const std::string& from, std::uint16_t port, int receive_buffer = 0, int segment = 0) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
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
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace qv7::test
