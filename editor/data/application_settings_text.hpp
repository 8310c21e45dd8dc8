#pragma once
// The keys of the editor's settings file "editor.ini".

#include "common/data/settings_text.hpp"

namespace qv7::editor {

class APPLICATION_SETTINGS_TEXT : public SETTINGS_TEXT {
 public:
  const std::vector<std::string>& settings_keys() const override;
};

}  // namespace qv7::editor
