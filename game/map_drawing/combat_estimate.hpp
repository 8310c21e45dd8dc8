#pragma once
// The estimated losses of an attack as the info bar shows them.

#include <cstdint>
#include <string>

namespace qv7::game {

struct COMBAT_ESTIMATE {
  // The attacker's and the target's losses, capped at what they have; for
  // a strike on a resource under a unit also the unit's losses.
  std::int32_t attacker_losses = 0;
  std::int32_t defender_losses = 0;
  std::int32_t unit_losses = 0;
  bool resource_strike = false;
  // Fog of war hides the figures: both read "?".
  bool hidden = false;
  bool interception = false;
  bool escorted = false;
  // Whether the interceptor icon shows (the interceptor is not hidden).
  bool interceptor_shown = false;
  std::string middle;
  // The combat debug texts of the left and right thirds.
  std::string left_debug;
  std::string right_debug;
};

}  // namespace qv7::game
