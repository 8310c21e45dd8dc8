#pragma once
// Writes of the settings file "editor.ini": one routine for every writer.
// A setting's line is found by its key at the start of the line, whatever
// form its value has, and replaced by the key, a blank and the new value;
// the other lines and the line ends stay as they are. The window's settings
// list is read again after each write. A file without the key is left
// unchanged.

#include <cstdint>
#include <string>

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class EDITOR_INI {
 public:
  explicit EDITOR_INI(COMPOSITE_EDITOR_WINDOW& window) : window_(window) {}

  // Answers whether the file held the key.
  bool replace(const std::string& key, std::int32_t value);

 private:
  COMPOSITE_EDITOR_WINDOW& window_;
};

}  // namespace qv7::editor
