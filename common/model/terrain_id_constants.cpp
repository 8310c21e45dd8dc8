/*
 * Turns a terrain kind into its localization key by table position.
 */
#include "common/model/terrain_id_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string TERRAIN_ID_CONSTANTS::terrain_id_key(std::int32_t id) {
  // Follows the id constants: marsh_id, 3, selects "#MARSH=".
  static const char* const keys[] = {"#RIVER=", "#FOREST=", "#MOUNTAIN=", "#MARSH=", "#DEPRESSION="};
  return constant_key(keys, 0, id);
}

}  // namespace qv7
