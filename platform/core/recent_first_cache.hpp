#pragma once
// Entries kept most recently used first, within a budget: the decoded
// pictures and sounds a process keeps for the files it loads again. Safe to
// use from several threads.

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace plat {

template <class ENTRY>
class RecentFirstCache {
 public:
  // cost_of(entry): what the entry counts against the budget.
  using COST_OF = std::size_t (*)(const ENTRY&);
  RecentFirstCache(std::size_t budget, COST_OF cost_of) : budget_(budget), cost_of_(cost_of) {}

  // A copy of the first entry match(entry&) accepts, which moves to the
  // front; match may update the entry it accepts.
  template <class MATCH>
  std::optional<ENTRY> find_first(MATCH&& match) {
    const std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!match(*it)) continue;
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front();
    }
    return std::nullopt;
  }

  // Lets go of every entry unused(entry&) accepts.
  template <class UNUSED>
  void drop(UNUSED&& unused) {
    const std::lock_guard lock(mutex_);
    entries_.remove_if(unused);
  }

  // Puts the entry first and lets go of the oldest ones beyond the budget;
  // the new entry stays even when it alone is over it.
  void keep(ENTRY entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_front(std::move(entry));
    std::size_t cost = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      cost += cost_of_(*it);
      if (cost > budget_ && it != entries_.begin()) {
        entries_.erase(it, entries_.end());
        break;
      }
    }
  }

 private:
  const std::size_t budget_;
  const COST_OF cost_of_;
  std::mutex mutex_;
  std::list<ENTRY> entries_;
};

}  // namespace plat
