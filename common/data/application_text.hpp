#pragma once
// The game's localization keys.

#include "common/data/localization_text.hpp"

namespace qv7 {

class APPLICATION_TEXT : public LOCALIZATION_TEXT {
 public:
  // 584 keys; "#SURRENDERED=", "#ROCKETS=" and "#MAY=" stand twice.
  const std::vector<std::string>& localization_keys() const override;
};

}  // namespace qv7
