#pragma once
// The editor's localization keys.

#include "common/data/localization_text.hpp"

namespace qv7::editor {

class APPLICATION_TEXT : public LOCALIZATION_TEXT {
 public:
  // 651 keys; "#PROPERTIES=", "#IMPORT=", "#EXPORT=" and "#ROCKETS=" stand
  // twice.
  const std::vector<std::string>& localization_keys() const override;
};

}  // namespace qv7::editor
