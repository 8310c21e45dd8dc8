#include "tests/game/test_port.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/net/tcp_socket.hpp"

namespace qv7::test {

namespace {

// Takes the port for this process until it ends: an exclusive lock on a
// file named after it, in one folder for every test program on the machine
// (not the run's own TMPDIR). The probe alone cannot see a port that another
// test program has chosen but listens on only later. The kernel drops the
// lock when the process ends, even by a crash.
bool claim_port(std::uint16_t port) {
  const std::filesystem::path folder = "/tmp/qv7_test_ports";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string file = (folder / std::to_string(port)).string();
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A folder this user may not write in (another user's) leaves the probe alone to judge.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  // Held open, and so locked, for the rest of the process.
  return true;
}

}  // namespace

// Below the kernel's range of ephemeral ports: a port the kernel handed out
// would be free again once the probe closes, and any connection of another
// test could take it as its own end before the host listens on it. Each
// process starts at a point of its own, so that they seldom try the same
// ports.
std::uint16_t claimed_free_port() {
  constexpr int first = 20000, count = 12000;
  static std::atomic<int> next{static_cast<int>(::getpid() % 600) * 20};
  for (int tries = 0; tries < count; ++tries) {
    const auto port = static_cast<std::uint16_t>(first + next++ % count);
    if (!claim_port(port)) continue;
    try {
      plat::TcpSocket probe = plat::TcpSocket::listen_on(port, 1);
      return port;
    } catch (const std::exception&) {
      // Taken: try the next.
    }
  }
  return 0;
}

}  // namespace qv7::test
