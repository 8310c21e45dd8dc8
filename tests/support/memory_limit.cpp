/*
 * Compares the process's resident size with a baseline taken at construction, on a thread that
 * polls until the destructor stops it.
 */
#include "tests/support/memory_limit.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace qv7::test {

std::size_t MEMORY_LIMIT::resident_bytes() {
  // The second field counts resident pages; if the file can't be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

MEMORY_LIMIT::MEMORY_LIMIT(std::size_t most_growth_bytes, std::string what)
    : start_(resident_bytes()), most_(most_growth_bytes), what_(std::move(what)) {
  watcher_ = std::thread([this] {
    while (!stop_.load()) {
      const std::size_t now = resident_bytes();
      // A size below the baseline counts as no growth, as the unsigned subtraction would wrap to a
      // huge number.
      const std::size_t growth = now > start_ ? now - start_ : 0;
      if (growth > peak_.load()) peak_.store(growth);
      if (growth > most_) {
        std::fprintf(stderr, "%s: grew by %zu MiB, more than the %zu MiB allowed\n", what_.c_str(), growth >> 20,
                     most_ >> 20);
        std::fflush(stderr);
        std::_Exit(3);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
}

MEMORY_LIMIT::~MEMORY_LIMIT() {
  // The flag has to be set before the join, which would otherwise never return.
  stop_.store(true);
  watcher_.join();
}

}  // namespace qv7::test
