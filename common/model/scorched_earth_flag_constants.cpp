/*
 * Turns a scorched earth flag into its localization key by table position.
 */
#include "common/model/scorched_earth_flag_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string SCORCHED_EARTH_FLAG_CONSTANTS::scorched_earth_flag_key(std::int32_t flag) {
  // Ordered by flag value: 2 selects "#SCORCHED_ON_LIBERATION=", and 3, the sum of 1 and 2, the
  // key for both cases.
  static const char* const keys[] = {"#SCORCHED_NONE=", "#SCORCHED_ON_INVASION=", "#SCORCHED_ON_LIBERATION=",
                                     "#SCORCHED_FULL="};
  return constant_key(keys, 0, flag);
}

}  // namespace qv7
