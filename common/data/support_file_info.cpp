/*
 * Builds a list of names numbered from 1 and looks for the first that is not a file in a folder;
 * numbering from 1 leaves 0 free to mean that nothing is missing.
 */
#include "common/data/support_file_info.hpp"

#include "common/core/array.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

ref<ARRAY<std::string>> SUPPORT_FILE_INFO::make_string_array(const std::vector<std::string>& entries) {
  auto array = std::make_shared<ARRAY<std::string>>();
  array->make(1, static_cast<std::int32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) array->put(entries[i], static_cast<std::int32_t>(i + 1));
  return array;
}

std::int32_t SUPPORT_FILE_INFO::first_missing(const std::string& folder) const {
  const ARRAY<std::string>& files = *support_files();
  for (std::int32_t i = files.lower(); i <= files.upper(); ++i)
    if (!plat::is_file(folder + files.item(i))) return i;
  return 0;
}

bool SUPPORT_FILE_INFO::support_files_exist(const std::string& folder) {
  const std::int32_t missing = first_missing(folder);
  if (missing == 0) return true;
  // Written only on a miss, so after a success the text of an earlier miss still stands.
  last_support_file_error_string_ = "Could not find " + support_files()->item(missing);
  return false;
}

}  // namespace qv7
