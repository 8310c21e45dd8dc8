#pragma once
// The names of the campaign files the editor opens and saves, which keep
// the "\" separators of their stored form.

#include <string>

namespace qv7::editor {

// The part of a path after its last "\", or the whole path.
inline std::string bare_name(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qv7::editor
