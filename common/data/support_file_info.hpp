#pragma once
// A list of files that must exist in a folder, and its check.

#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/fwd.hpp"

namespace qv7 {

class SUPPORT_FILE_INFO {
 public:
  virtual ~SUPPORT_FILE_INFO() = default;

  // Relative paths ("Sound\war2.wav"), indexed from 1; made once.
  virtual const ref<ARRAY<std::string>>& support_files() const = 0;

  // Whether every entry exists as a file in the folder (a path ending in
  // "\"); at the first missing one, last_support_file_error_string says
  // "Could not find " and the entry. Nothing is opened.
  virtual bool support_files_exist(const std::string& folder);

  const std::string& last_support_file_error_string() const { return last_support_file_error_string_; }

 protected:
  static ref<ARRAY<std::string>> make_string_array(const std::vector<std::string>& entries);
  // The first entry that is not a file in the folder, or 0.
  std::int32_t first_missing(const std::string& folder) const;

  std::string last_support_file_error_string_;
};

}  // namespace qv7
