#include "common/data/campaign_support_file_info.hpp"

#include "common/core/array.hpp"

namespace qv7 {

const ref<ARRAY<std::string>>& CAMPAIGN_SUPPORT_FILE_INFO::support_files() const {
  static ref<ARRAY<std::string>> files;
  if (!files) files = make_string_array({"campaign.ini"});
  return files;
}

bool CAMPAIGN_SUPPORT_FILE_INFO::support_files_exist(const std::string& folder) {
  const std::int32_t missing = first_missing(folder);
  if (missing == 0) return true;
  // The folder's own name with its trailing "\": the text after the "\" that
  // precedes the last character.
  std::string own_name = folder;
  if (folder.size() >= 2) {
    const std::size_t before = folder.rfind('\\', folder.size() - 2);
    if (before != std::string::npos) own_name = folder.substr(before + 1);
  }
  last_support_file_error_string_ = "Could not find " + own_name + support_files()->item(missing);
  return false;
}

}  // namespace qv7
