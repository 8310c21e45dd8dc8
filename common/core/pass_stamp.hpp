#pragma once
// Generation stamps for the marks of repeated map fills: a cell counts as
// marked in a pass when it holds the pass's stamp, so a new pass clears no
// array; only when the counter wraps to 0 are the marks really cleared.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qv7 {

// Starts a new pass: advances stamp and returns it, clearing the mark arrays
// that use it when the counter wraps.
inline std::uint32_t advance_pass_stamp(std::uint32_t& stamp, std::initializer_list<std::vector<std::uint32_t>*> marks) {
  if (++stamp == 0) {
    for (std::vector<std::uint32_t>* m : marks) std::fill(m->begin(), m->end(), 0u);
    stamp = 1;
  }
  return stamp;
}

}  // namespace qv7
