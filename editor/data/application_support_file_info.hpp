#pragma once
// The files the editor needs beside it, relative to its working folder.

#include "common/data/support_file_info.hpp"

namespace qv7::editor {

class APPLICATION_SUPPORT_FILE_INFO : public SUPPORT_FILE_INFO {
 public:
  // 77 entries: sprite sheets, prototype lists, default tables, the
  // localization text, script templates and the settings file.
  const ref<ARRAY<std::string>>& support_files() const override;
};

}  // namespace qv7::editor
