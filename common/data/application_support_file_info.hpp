#pragma once
// The files the game needs beside it, relative to its working folder.

#include "common/data/support_file_info.hpp"

namespace qv7 {

class APPLICATION_SUPPORT_FILE_INFO : public SUPPORT_FILE_INFO {
 public:
  // 269 entries: bitmaps, interface bitmaps, prototype lists, default tables,
  // the localization text, script templates, sounds and the settings file.
  const ref<ARRAY<std::string>>& support_files() const override;
};

}  // namespace qv7
