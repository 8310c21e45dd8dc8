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
  // one of them is known.
  void read_known(const std::string& path);
  bool known(const std::string& signature) const;
  // A known finding is printed ("KNOWN: <signature>") and counted, and play
  // goes on past it (in the same game, or in the next when it ended this
  // one). Answers whether the finding was known.
  bool pass_known(const std::string& signature);
  std::uint64_t known_passed() const { return known_passed_; }
  // For a test of going on past a known finding: the given step of the run
  // raises a known finding (forced_finding) as a failed check would.
  void force_known_at(std::uint64_t step);
  bool forced(std::uint64_t step) const { return step == forced_step_; }
  static constexpr const char* forced_finding = "forced known finding";

 private:
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
  int hang_seconds_;
  std::vector<std::string> known_;
  std::uint64_t known_passed_ = 0;
  std::uint64_t forced_step_ = ~std::uint64_t{0};
};

}  // namespace qv7::test
