/*
 * Turns a target type into its localization key by table position.
 */
#include "common/model/target_type_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string TARGET_TYPE_CONSTANTS::target_type_key(std::int32_t type) {
  // Must keep the order of the target constants: naval_carrier_target is 5 and selects
  // "#NAVAL_CARRIER=".
  static const char* const keys[] = {"#SOFT=",  "#TANK=",          "#AIR=",       "#BOMBER=",
                                     "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=", "#STRATEGIC="};
  return constant_key(keys, 0, type);
}

}  // namespace qv7
