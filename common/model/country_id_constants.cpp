/*
 * Finds a country's localization key by using its id as the position in a fixed table.
 */
#include "common/model/country_id_constants.hpp"

#include "common/model/constant_keys.hpp"

namespace qv7 {

std::string COUNTRY_ID_CONSTANTS::country_id_key(std::int32_t id) {
  // The order must follow the ids in the header: entry 5 is "#GERMANY=" because germany_id is 5.
  static const char* const keys[] = {
      "#SEA=",          "#UK=",          "#FRANCE=",         "#USA=",       "#USSR=",
      "#GERMANY=",      "#ITALY=",       "#NEUTRAL=",        "#ALBANIA=",   "#ALGERIA=",
      "#AUSTRIA=",      "#BALTIC_STATES=", "#BENELUX=",      "#BULGARIA=",  "#CANADA=",
      "#CZECHOSLOVAKIA=", "#DENMARK=",   "#EGYPT=",          "#ESTONIA=",   "#FINLAND=",
      "#GREECE=",       "#HUNGARY=",     "#ICELAND=",        "#IRAN=",      "#IRAQ=",
      "#IRELAND=",      "#JORDAN=",      "#LIBYA=",          "#LITHUANIA=", "#LUXEMBOURG=",
      "#MOROCCO=",      "#NETHERLANDS=", "#NORWAY=",         "#POLAND=",    "#PORTUGAL=",
      "#REPUBLICAN_SPAIN=", "#ROMANIA=", "#SAUDI_ARABIA=",   "#SPAIN=",     "#SWEDEN=",
      "#SWITZERLAND=",  "#SYRIA=",       "#TUNISIA=",        "#TURKEY=",    "#VICHY_FRANCE=",
      "#YUGOSLAVIA="};
  // Stops the build if an entry is missing or extra, but cannot notice two entries that are
  // swapped.
  static_assert(sizeof keys / sizeof keys[0] == 46);
  // The table starts at id 0, so -1 and 46 both end in a FAILURE.
  return constant_key(keys, 0, id);
}

}  // namespace qv7
