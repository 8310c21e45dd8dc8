#pragma once
// The editor's localization keys.

#include "common/data/localization_text.hpp"

namespace qv7::editor {

class APPLICATION_TEXT : public LOCALIZATION_TEXT {
 public:
  // The 651 keys that every translation holds ("#PROPERTIES=", "#IMPORT=",
  // "#EXPORT=" and "#ROCKETS=" stand twice), then the keys added since, each
  // at its place.
  const std::vector<std::string>& localization_keys() const override;
  // The texts of the keys added after the 651, for a file that lacks them.
  const std::vector<BUILT_IN_TEXT>& built_in_texts() const override;
};

}  // namespace qv7::editor
