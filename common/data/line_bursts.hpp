#pragma once
// A flood of one kind of log line summed up: of the lines of one kind that
// come within a burst (a minute from its first line), the first few are
// written and the rest only counted; the count is written as one line, "...
// (and 1950 more like it)", once the burst's minute has passed. So a flood
// writes a few lines a minute whatever its rate, and the lines of any one
// event stay readable: the first of its burst, or the count it is part of.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace qv7 {

class LINE_BURSTS {
 public:
  using clock = std::chrono::steady_clock;
  // Lines of one kind written in full within one burst.
  static constexpr std::size_t lines_written = 5;
  static constexpr clock::duration burst_length = std::chrono::minutes(1);

  // The lines to write for a line of the text at `now`: the count of the
  // text's burst that has ended, if any, then the text itself unless its
  // burst has had its first lines.
  std::vector<std::string> lines_for(const std::string& text, clock::time_point now);
  // The counts of the bursts whose minute has passed by `now`, which ends
  // them; at_end ends every burst.
  std::vector<std::string> ended(clock::time_point now, bool at_end = false);

 private:
  struct BURST {
    clock::time_point begun;
    std::size_t lines = 0;
  };
  static std::string summary(const std::string& text, std::size_t more);
  std::map<std::string, BURST> bursts_;
};

}  // namespace qv7
