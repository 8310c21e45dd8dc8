// The stand-ins of the recording window for display and animation features
// that are not built yet: each runs the real feature when it is built.
#include <functional>
#include <string>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {

namespace {

// Runs the real feature; when it is still a stub and stand-ins are on, runs
// the stand-in instead.
void real_or_stand_in(RECORDING_WINDOW& window, const std::string& name, const std::function<void()>& real,
                      const std::function<void()>& stand_in) {
  if (!window.stand_ins) return real();
  try {
    real();
  } catch (const FAILURE& failure) {
    if (std::string(failure.what()).rfind("not built", 0) != 0) throw;
    window.stand_in_calls.push_back(name);
    stand_in();
  }
}

}  // namespace

void RECORDING_WINDOW::center_map_on_map_position(const MAP_POSITION& position, bool redraw) {
  real_or_stand_in(
      *this, "center " + std::to_string(position.x()) + "," + std::to_string(position.y()),
      [&] { MAIN_WINDOW::center_map_on_map_position(position, redraw); }, [] {});
}

void RECORDING_WINDOW::add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position) {
  real_or_stand_in(
      *this, "add " + std::to_string(position.x()) + "," + std::to_string(position.y()),
      [&] { MAIN_WINDOW::add_unit_and_update_fog_of_war_map(unit, position); },
      [&] { game()->campaign()->unit_map()->put_at(unit, position.x(), position.y()); });
}

void RECORDING_WINDOW::remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position) {
  real_or_stand_in(
      *this, "remove " + std::to_string(position.x()) + "," + std::to_string(position.y()),
      [&] { MAIN_WINDOW::remove_unit_and_update_fog_of_war_map(position); },
      [&] { game()->campaign()->unit_map()->put_at(nullptr, position.x(), position.y()); });
}

void RECORDING_WINDOW::verify_mirror_status_of_unit_map() {
  real_or_stand_in(
      *this, "mirror", [&] { MAIN_WINDOW::verify_mirror_status_of_unit_map(); }, [] {});
}

void RECORDING_WINDOW::animate_spotted_enemy_units(const MAP_POSITION& position) {
  real_or_stand_in(
      *this, "spot units", [&] { MAIN_WINDOW::animate_spotted_enemy_units(position); }, [] {});
}

void RECORDING_WINDOW::animate_spotted_enemy_resources(const MAP_POSITION& position) {
  real_or_stand_in(
      *this, "spot resources", [&] { MAIN_WINDOW::animate_spotted_enemy_resources(position); }, [] {});
}

}  // namespace qv7::test
