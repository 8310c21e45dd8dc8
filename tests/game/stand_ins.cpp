// The stand-ins of the recording window for display and animation features
// that are not built yet: each runs the real feature when it is built.
#include <functional>
#include <string>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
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

// Chooses tiles by the country they belong to, not by who controls them. The actions below change
// only the control id, so they don't affect which tiles are still to be visited. The window must
// have a game with a campaign.
void each_tile_of(RECORDING_WINDOW& window, std::int32_t country_id, const std::function<void(TILE&)>& action) {
  CAMPAIGN& campaign = *window.game()->campaign();
  for (std::int32_t x = 0; x < campaign.tile_map()->width(); ++x)
    for (std::int32_t y = 0; y < campaign.tile_map()->height(); ++y)
      if (campaign.tile_map()->item_at(x, y)->country_id() == country_id) action(*campaign.tile_map()->item_at(x, y));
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
  // A null unit marks an empty position on the unit map, so removing means storing null there. As
  // with adding, the fog is left alone.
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

void RECORDING_WINDOW::animate_and_update_control_id_for_a_joining_country(std::int32_t country_id) {
  real_or_stand_in(
      *this, "join control " + std::to_string(country_id),
      [&] { MAIN_WINDOW::animate_and_update_control_id_for_a_joining_country(country_id); },
      [&] {
        // The tiles go to the country's parent, whoever controlled them before.
        const std::int32_t parent = game()->campaign()->country_array()->item(country_id)->parent_id();
        each_tile_of(*this, country_id, [&](TILE& t) { t.set_control_id(parent); });
      });
}

void RECORDING_WINDOW::animate_and_update_control_id_for_a_liberated_country(std::int32_t country_id) {
  real_or_stand_in(
      *this, "liberated control " + std::to_string(country_id),
      [&] { MAIN_WINDOW::animate_and_update_control_id_for_a_liberated_country(country_id); },
      [&] {
        const std::int32_t parent = game()->campaign()->country_array()->item(country_id)->parent_id();
        each_tile_of(*this, country_id, [&](TILE& t) { t.set_control_id(parent); });
      });
}

void RECORDING_WINDOW::animate_and_update_control_id_for_a_surrendered_country(std::int32_t country_id,
                                                                                std::int32_t new_controller_id) {
  // Both ids are part of the recorded name, for example "surrendered control 12 to 5". The new
  // controller comes from the caller here, not from the country's parent.
  real_or_stand_in(
      *this, "surrendered control " + std::to_string(country_id) + " to " + std::to_string(new_controller_id),
      [&] { MAIN_WINDOW::animate_and_update_control_id_for_a_surrendered_country(country_id, new_controller_id); },
      [&] { each_tile_of(*this, country_id, [&](TILE& t) { t.set_control_id(new_controller_id); }); });
}

void RECORDING_WINDOW::animate_and_update_auxilary_control_id_for_a_surrendered_country(std::int32_t country_id) {
  // The recorded name is spelled "auxiliary" although the method has "auxilary", so a test that
  // looks for the entry has to use the first spelling.
  real_or_stand_in(
      *this, "auxiliary control " + std::to_string(country_id),
      [&] { MAIN_WINDOW::animate_and_update_auxilary_control_id_for_a_surrendered_country(country_id); }, [] {});
}

void RECORDING_WINDOW::animate_and_update_unit_map_for_a_country_when_adding_units(std::int32_t country_id) {
  real_or_stand_in(
      *this, "add units " + std::to_string(country_id),
      [&] { MAIN_WINDOW::animate_and_update_unit_map_for_a_country_when_adding_units(country_id); }, [] {});
}

void RECORDING_WINDOW::animate_and_update_unit_map_for_a_country_when_removing_their_units(
    std::int32_t country_id, const ref<GAME_LIST<ref<MAP_POSITION>>>& kept_positions) {
  real_or_stand_in(
      *this, "remove units " + std::to_string(country_id),
      [&] { MAIN_WINDOW::animate_and_update_unit_map_for_a_country_when_removing_their_units(country_id, kept_positions); },
      [&] {
        auto& units = *game()->campaign()->unit_map();
        for (std::int32_t x = 0; x < units.width(); ++x)
          for (std::int32_t y = 0; y < units.height(); ++y) {
            const ref<UNIT>& u = units.item_at(x, y);
            // Empty positions and units of other countries are passed over, so only this country's
            // units can be removed.
            if (!u || u->country_id() != country_id) continue;
            bool kept = false;
            // One matching position is enough to keep the unit. With an empty list all the
            // country's units go; the list itself must not be null, as it is read for each unit
            // found.
            for (const auto& p : kept_positions->items()) kept = kept || (p->x() == x && p->y() == y);
            if (!kept) units.put_at(nullptr, x, y);
          }
      });
}

void RECORDING_WINDOW::set_unit_levels(const ref<UNIT>& unit) {
  real_or_stand_in(
      *this, "unit levels", [&] { MAIN_WINDOW::set_unit_levels(unit); }, [] {});
}

void RECORDING_WINDOW::set_unit_level_research_combat_target_info(const ref<UNIT>& unit) {
  real_or_stand_in(
      *this, "unit level values", [&] { MAIN_WINDOW::set_unit_level_research_combat_target_info(unit); }, [] {});
}

bool RECORDING_WINDOW::bumpable_land_garrison_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                       bool allow_operational) {
  bool answer = false;
  real_or_stand_in(
      *this, "bump garrison " + std::to_string(position->x()) + "," + std::to_string(position->y()),
      [&] { answer = MAIN_WINDOW::bumpable_land_garrison_position(position, country_id, allow_operational); },
      [&] { answer = bump_answer(*position, allow_operational); });
  return answer;
}

bool RECORDING_WINDOW::bumpable_special_unit_position(const ref<MAP_POSITION>& position, bool wide_search) {
  bool answer = false;
  real_or_stand_in(
      *this, "bump special " + std::to_string(position->x()) + "," + std::to_string(position->y()),
      [&] { answer = MAIN_WINDOW::bumpable_special_unit_position(position, wide_search); },
      [&] { answer = bump_answer(*position, wide_search); });
  return answer;
}

}  // namespace qv7::test
