/*
 * Turns a unit type into its localization key by position in a table.
 */
#include "common/model/unit_id_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string UNIT_ID_CONSTANTS::unit_id_key(std::int32_t id) {
  // The order follows the id constants: keys[6] is "#TANK_GROUP=" because tank_group_id is 6.
  // Moving an entry would mislabel its type.
  static const char* const keys[] = {"#HQ=",        "#CORPS=",     "#ARMY=",       "#ENGINEERS=",
                                     "#PARATROOPS=", "#ROCKETS=",  "#TANK_GROUP=", "#AIR_FLEET=",
                                     "#BOMBERS=",   "#BATTLESHIP=", "#CRUISER=",   "#CARRIER=",
                                     "#SUB=",       "#PARTISANS=", "#TRANSPORT=",  "#AMPHIBIOUS_TRANSPORT="};
  return constant_key(keys, 0, id);
}

}  // namespace qv7
