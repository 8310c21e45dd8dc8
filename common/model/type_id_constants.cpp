/*
 * Turns a domain code into its localization key by position in a table.
 */
#include "common/model/type_id_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string TYPE_ID_CONSTANTS::type_id_key(std::int32_t type_id) {
  static const char* const keys[] = {"#LAND=", "#WATER=", "#LAND_+_WATER="};
  // The table starts at code 1, so type_id 2 picks keys[1], "#WATER=".
  return constant_key(keys, 1, type_id);
}

}  // namespace qv7
