#pragma once
// The texts of the info bar for one map position, before they are drawn.

#include <string>

namespace qv7::game {

struct INFO_BAR_TEXTS {
  // What the tile holds, or the cost of moving there (then shown in gold).
  std::string left;
  // The coordinates, after a name or the weather condition.
  std::string middle;
  // The owner and its political state, or the side of the unit there.
  std::string right;
  // The owner's industrial percentage, shown beside the industry icon.
  std::string industry;
  bool industry_shown = false;
  bool movement_cost = false;
};

}  // namespace qv7::game
