#pragma once
// A slow link between two programs on the loopback address: it takes a
// connection on its own port, opens one to the far end's port, and passes
// what the near end sends at once but what the far end sends a few bytes at
// a time (a chunk, which is also its receive buffer), with a pause after
// each, as a link of little bandwidth does. Its small receive buffer and
// segments keep the far end's bytes waiting there, not in the system between
// the two. It ends when either end closes, or with itself.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace qv7::test {

class SLOW_LINK {
 public:
  SLOW_LINK(std::uint16_t port, std::uint16_t far_port, std::size_t chunk, std::chrono::milliseconds pause);
  ~SLOW_LINK();
  SLOW_LINK(const SLOW_LINK&) = delete;
  SLOW_LINK& operator=(const SLOW_LINK&) = delete;

  std::uint16_t port() const { return port_; }
  // The bytes passed from the far end so far.
  std::size_t passed() const { return passed_; }

 private:
  void run();
  // Passes what waits on `from` to `to`, at most `most` bytes: how many,
  // or -1 once `from` has closed or either end failed.
  long pass(int from, int to, std::size_t most);

  std::uint16_t port_;
  std::uint16_t far_port_;
  std::size_t chunk_;
  std::chrono::milliseconds pause_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> passed_{0};
  std::thread thread_;
};

}  // namespace qv7::test
