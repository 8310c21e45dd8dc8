/*
 * Gathers names unsorted, then sorts them and drops repeats in seal, which find relies on for its
 * binary search.
 */
#include "common/data/first_position_table.hpp"

#include <algorithm>

namespace qv7 {

void FIRST_POSITION_TABLE::add(std::string_view name, std::size_t position) {
  entries_.emplace_back(name, position);
  // Early sealing bounds the memory that repeats take: the first comes at 1024 entries, and after
  // one that leaves 1000 names the next comes at 3024.
  if (entries_.size() >= 2 * sealed_count_ + 1024) seal();
}

void FIRST_POSITION_TABLE::seal() {
  // By name, then position: the first of equal names is the smallest.
  std::sort(entries_.begin(), entries_.end());
  entries_.erase(std::unique(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 entries_.end());
  sealed_count_ = entries_.size();
}

std::size_t FIRST_POSITION_TABLE::find(std::string_view name) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), name,
                                      [](const auto& entry, std::string_view n) { return entry.first < n; });
  return found == entries_.end() || found->first != name ? std::string::npos : found->second;
}

}  // namespace qv7
