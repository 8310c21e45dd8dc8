/*
 * Collects the reset each ONCE registers when constructed and runs them in that order.
 */
#include "common/core/once.hpp"

#include <vector>

namespace qv7 {

namespace {
std::vector<std::function<void()>>& once_resets() {
  // Created on first use, so a ONCE built during static initialisation finds the list ready.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void register_once_reset(std::function<void()> reset) { once_resets().push_back(std::move(reset)); }

void reset_all_onces() {
  for (auto& reset : once_resets()) reset();
}

}  // namespace qv7
