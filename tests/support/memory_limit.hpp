#pragma once
// A ceiling on the memory a test may grow by while it runs: a watcher reads
// the process's resident size every few milliseconds and ends the process
// with a message once it has grown past the ceiling, before the machine
// runs short. (An address-space limit does not fit the sanitizers, which
// reserve far more than they use.)

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <utility>

namespace qv7::test {

class MEMORY_LIMIT {
 public:
  // Watches from now on; what is already resident does not count.
  MEMORY_LIMIT(std::size_t most_growth_bytes, std::string what);
  ~MEMORY_LIMIT();
  MEMORY_LIMIT(const MEMORY_LIMIT&) = delete;
  MEMORY_LIMIT& operator=(const MEMORY_LIMIT&) = delete;

  // The resident size of this process, in bytes.
  static std::size_t resident_bytes();
  // The largest growth seen so far.
  std::size_t peak_growth() const { return peak_.load(); }

 private:
  std::size_t start_;
  std::size_t most_;
  std::string what_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> peak_{0};
  std::thread watcher_;
};

}  // namespace qv7::test
