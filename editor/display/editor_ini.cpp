/*
 * Copies the settings text line by line into a new string, swapping in the first line that starts
 * with the key. The file is written only on a match, but the window rereads its list either way.
 */
#include "editor/display/editor_ini.hpp"

#include "editor/display/composite_editor_window.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::editor {

bool EDITOR_INI::replace(const std::string& key, std::int32_t value) {
  const std::string path = window_.settings_file();
  const std::string text = plat::read_file(path);
  std::string out;
  bool found = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    std::size_t content_end = end == std::string::npos ? text.size() : end;
    // Keeps the carriage return out of the replaced content, so the append below carries it over.
    if (content_end > at && text[content_end - 1] == '\r') --content_end;
    if (!found && text.compare(at, key.size(), key) == 0) {
      found = true;
      out += key + " " + std::to_string(value);
      out.append(text, content_end, next - content_end);
    } else {
      out.append(text, at, next - at);
    }
    at = next;
  }
  if (found) plat::write_file_atomic(path, out);
  window_.set_settings_list(path);
  return found;
}

}  // namespace qv7::editor
