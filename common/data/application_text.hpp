#pragma once
// The game's localization keys.

#include "common/data/localization_text.hpp"

namespace qv7 {

class APPLICATION_TEXT : public LOCALIZATION_TEXT {
 public:
  // The 584 keys that every translation holds ("#SURRENDERED=", "#ROCKETS="
  // and "#MAY=" stand twice), then the keys added since, each at its place.
  const std::vector<std::string>& localization_keys() const override;
  // The texts of the keys added after the 584, for a file that lacks them.
  const std::vector<BUILT_IN_TEXT>& built_in_texts() const override;
};

}  // namespace qv7
