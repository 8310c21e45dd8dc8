/*
 * Turns a resource kind into its localization key by using the kind as an index into a fixed
 * table.
 */
#include "common/model/resource_id_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string RESOURCE_ID_CONSTANTS::resource_id_key(std::int32_t id) {
  // The order must follow the id constants of the header: city_id is 3, so "#CITY=" stands fourth.
  static const char* const keys[] = {"#PORT=",    "#OIL=",           "#MINE=",    "#CITY=",
                                     "#CAPITAL=", "#FORTIFICATION=", "#FORTRESS="};
  return constant_key(keys, 0, id);
}

}  // namespace qv7
