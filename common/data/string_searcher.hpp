#pragma once
// A substring searcher prepared for one pattern at a time.

#include <cstdint>
#include <string>

namespace qv7 {

class STRING_SEARCHER {
 public:
  void prepare(const std::string& pattern) { pattern_ = pattern; }
  const std::string& pattern() const { return pattern_; }
  // Position (1-based) of the first occurrence of the prepared pattern in
  // text at or after start, 0 when there is none.
  std::int32_t index(const std::string& text, std::int32_t start) const;

 private:
  std::string pattern_;
};

}  // namespace qv7
