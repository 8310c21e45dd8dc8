#pragma once
// The keys of the game's settings file "qv7.ini".

#include "common/data/settings_text.hpp"

namespace qv7 {

class APPLICATION_SETTINGS_TEXT : public SETTINGS_TEXT {
 public:
  const std::vector<std::string>& settings_keys() const override;
};

}  // namespace qv7
