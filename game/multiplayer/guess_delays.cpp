/*
 * Slows repeated wrong answers with one record for each address, holding its count of wrong
 * answers and the time its wait ends. The caller asks may_check before a check and reports a
 * failure through note_wrong, the one place here that adds, changes or drops records. Time always
 * comes in as an argument, so successive calls need readings of the same steady clock.
 */
#include "game/multiplayer/guess_delays.hpp"

#include <algorithm>

namespace qv7::game {

namespace {

// The wait after the n-th wrong answer: the first wait doubled n - 1 times,
// no longer than the longest.
GUESS_DELAYS::CLOCK::duration wait_after(std::uint32_t wrong) {
  GUESS_DELAYS::CLOCK::duration wait = GUESS_DELAYS::first_wait;
  // Stopping at the longest wait keeps a huge count from overflowing: six wrong answers give 32 s,
  // a seventh gives 64 s, cut to 60 s.
  for (std::uint32_t n = 1; n < wrong && wait < GUESS_DELAYS::longest_wait; ++n) wait *= 2;
  return std::min(wait, GUESS_DELAYS::longest_wait);
}

}  // namespace

bool GUESS_DELAYS::may_check(const std::string& address, CLOCK::time_point now) const {
  return wait_left(address, now) == CLOCK::duration::zero();
}

GUESS_DELAYS::CLOCK::duration GUESS_DELAYS::wait_left(const std::string& address, CLOCK::time_point now) const {
  const auto found = records_.find(address);
  if (found == records_.end() || now >= found->second.waits_until) return CLOCK::duration::zero();
  return found->second.waits_until - now;
}

void GUESS_DELAYS::note_wrong(const std::string& address, CLOCK::time_point now) {
  ++wrong_answers_;
  forget_quiet(now);
  auto found = records_.find(address);
  if (found == records_.end()) {
    if (records_.size() >= most_addresses) {
      const auto first_ended = std::min_element(records_.begin(), records_.end(), [](const auto& a, const auto& b) {
        return a.second.waits_until < b.second.waits_until;
      });
      records_.erase(first_ended);
    }
    found = records_.emplace(address, RECORD{}).first;
  }
  RECORD& record = found->second;
  // Wrapping to zero would bring the first, shortest wait back.
  if (record.wrong < UINT32_MAX) ++record.wrong;
  record.waits_until = now + wait_after(record.wrong);
}

void GUESS_DELAYS::forget_quiet(CLOCK::time_point now) {
  std::erase_if(records_, [now](const auto& entry) { return now >= entry.second.waits_until + quiet_time; });
}

}  // namespace qv7::game
