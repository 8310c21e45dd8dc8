#pragma once
// The technology levels of each unit type: which research area raises a
// level, which combat values it adds to, and the share of the type's build
// cost that one step adds to a unit's price. The rules price units with it;
// the game brings units up to their country's research with it.

#include <cstdint>
#include <vector>

namespace qv7 {

class COMBAT_TARGET_STRUCT;
class UNIT;

class UNIT_TECHNOLOGY {
 public:
  // The combat values a level can raise.
  enum VALUE { sa, ta, aa, ba, na, ca, ua, ra, sd, td, ad, bd, nd, cd, ud, ap, s, sr, opr };

  // One level in use: 0 the level, 1 and 2 the first and second auxiliary
  // level; the research area that it follows; the values it raises; the
  // step rate.
  struct SLOT {
    std::int32_t level;
    std::int32_t category;
    std::vector<VALUE> values;
    double rate;
  };

  // The levels of a unit type, the level first; empty for headquarters,
  // partisans and transports.
  static const std::vector<SLOT>& slots_of(std::int32_t unit_type);

  static std::int32_t value_of(const COMBAT_TARGET_STRUCT& values, VALUE value);
  static void set_value(COMBAT_TARGET_STRUCT& values, VALUE value, std::int32_t amount);

  // The unit's level of the slot (0 level, 1 and 2 auxiliary).
  static std::int32_t level_of(const UNIT& unit, std::int32_t slot);
  static void set_level_of(UNIT& unit, std::int32_t slot, std::int32_t level);
};

}  // namespace qv7
