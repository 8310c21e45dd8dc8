#include "tools/validate/folder_validator.hpp"

namespace qv7::tools {

Problems check_stored_files(const std::filesystem::path&) { return {}; }

}  // namespace qv7::tools
