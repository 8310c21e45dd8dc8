/*
 * Both functions only forward to the calculation methods of the GAME they are given and return
 * nothing, so a caller finds any result in that object. They keep no state here and do not call
 * each other: a test that needs both the connection maps and the threat picture must call both.
 */
#include "tests/support/threat_picture.hpp"

#include "common/game_rules/game.hpp"

namespace qv7::test {

void connection_maps(GAME& g) {
  g.calculate_land_connection_map(false);
  g.calculate_naval_connection_map(true);
}

void threat_picture(GAME& g) {
  g.calculate_offensive_power_map();
  g.calculate_defensive_power_map();
  g.calculate_sorted_offensive_land_unit_list();
  g.calculate_sorted_defensive_land_unit_list();
  g.calculate_sorted_offensive_naval_unit_list();
  g.calculate_sorted_defensive_naval_unit_list();
  g.calculate_sorted_amphibious_transport_list();
  g.calculate_tactical_land_maps();
  g.calculate_tactical_air_maps();
  g.calculate_tactical_naval_maps();
  g.calculate_sorted_threatened_city_by_land_list();
  g.calculate_sorted_threatened_city_by_air_list();
  g.calculate_sorted_threatened_city_by_naval_list();
  g.calculate_sorted_threatened_port_by_land_list();
  g.calculate_sorted_threatened_port_by_air_list();
  g.calculate_sorted_threatened_port_by_naval_list();
}

}  // namespace qv7::test
