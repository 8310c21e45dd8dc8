#pragma once
// What ends a random player's run as a finding beyond the program's own
// reports: a signal (the handler prints the finding and ends the process)
// and a hang (a watchdog thread ends the process when one step has taken
// longer than its wall-time limit). Every finding is printed as one line
// "FINDING: <signature>", the line the shrinker compares.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace qv7::test {

class FINDING_WATCH {
 public:
  explicit FINDING_WATCH(int hang_seconds);
  ~FINDING_WATCH();
  FINDING_WATCH(const FINDING_WATCH&) = delete;
  FINDING_WATCH& operator=(const FINDING_WATCH&) = delete;

  // A step begins: the watchdog's clock starts again.
  void step(std::uint64_t number);
  // Prints the finding line.
  static void print(const std::string& signature);
  // Findings already reported, one text a line: a finding that contains
  // one of them is known. A known finding that leaves the program running
  // (a failed check) is counted and play goes on.
  void read_known(const std::string& path);
  bool known(const std::string& signature) const;
  // Counts a known finding that play went on after.
  void tolerate() { ++tolerated_; }
  std::uint64_t tolerated() const { return tolerated_; }

 private:
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
  int hang_seconds_;
  std::vector<std::string> known_;
  std::uint64_t tolerated_ = 0;
};

}  // namespace qv7::test
