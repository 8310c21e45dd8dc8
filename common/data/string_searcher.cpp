/*
 * Finds the prepared pattern from a 1-based start, raising starts below 1 to 1 and answering 0 for
 * no match.
 */
#include "common/data/string_searcher.hpp"

namespace qv7 {

std::int32_t STRING_SEARCHER::index(const std::string& text, std::int32_t start) const {
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start - 1) > text.size()) return 0;
  const std::size_t at = text.find(pattern_, static_cast<std::size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

}  // namespace qv7
