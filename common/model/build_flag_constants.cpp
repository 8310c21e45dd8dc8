/*
 * Looks up the localization key of a build flag in a table starting at 0.
 */
#include "common/model/build_flag_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string BUILD_FLAG_CONSTANTS::build_flag_key(std::int32_t flag) {
  static const char* const keys[] = {"#BUILD_NONE=", "#BUILD_HOME="};
  return constant_key(keys, 0, flag);
}

}  // namespace qv7
