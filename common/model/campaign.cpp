/*
 * Sets up, queries and restores the state of a campaign. make takes the countries, map layers and
 * dates from the caller, creates the event lists, stamp arrays and economy itself, and gives the
 * rule switches their starting values. The season is derived from the date, so dates go in through
 * set_date. On loading, serialize fills the fields in stored order and then runs
 * check_stored_campaign, which throws if the layers, arrays, date or season do not fit.
 */
#include "common/model/campaign.hpp"

#include "common/core/numeric.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/economy.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/stored_checks.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/model/weather.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void CAMPAIGN::make(const ref<ARRAY<ref<COUNTRY>>>& country_array, const ref<MAP<ref<TILE>>>& tile_map,
                    const ref<MAP<ref<TERRAIN>>>& river_map, const ref<MAP<ref<TERRAIN>>>& terrain_map,
                    const ref<MAP<ref<RESOURCE>>>& resource_map, const ref<MAP<ref<UNIT>>>& unit_map,
                    const ref<MAP<std::int32_t>>& weather_map, const ref<MAP<std::int32_t>>& control_map,
                    const ref<MAP<std::int32_t>>& fog_of_war_map, const ref<MAP<std::int32_t>>& ai_fog_of_war_map,
                    const ref<MAP<ref<PLAN_EVENT>>>& plan_map,
                    const ref<MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>>& waypoint_map, const ref<DATE>& date,
                    const ref<DATE>& end_date, const std::string& name, const std::string& description,
                    const ref<MAP_POSITION>& center_position) {
  // The ten other layers must have the width and height of tile_map; check_stored_campaign demands
  // this when the campaign is loaded again.
  country_array_ = country_array;
  tile_map_ = tile_map;
  river_map_ = river_map;
  terrain_map_ = terrain_map;
  resource_map_ = resource_map;
  unit_map_ = unit_map;
  weather_map_ = weather_map;
  control_map_ = control_map;
  fog_of_war_map_ = fog_of_war_map;
  ai_fog_of_war_map_ = ai_fog_of_war_map;
  plan_map_ = plan_map;
  waypoint_map_ = waypoint_map;
  // The date goes through the setter instead of a plain assignment so that season_ is set with it.
  set_date(date);
  end_date_ = end_date;
  name_ = name;
  description_ = description;
  center_position_ = center_position;
  // From here on make creates new containers of its own, so a second call drops the earlier lists
  // instead of adding to them.
  terrain_defence_list_ = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
  resource_mpp_list_ = std::make_shared<GAME_LIST<std::int32_t>>();
  movement_cost_list_ = std::make_shared<GAME_LIST<std::int32_t>>();
  economy_ = std::make_shared<ECONOMY>();
  economy_->make();
  // check_stored_campaign checks this array against the same two constants, so the bounds have to
  // agree in both places.
  naval_storm_damages_ = std::make_shared<ARRAY<std::int32_t>>(first_naval_storm_unit_id, last_naval_storm_unit_id);
  weather_zone_list_ = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  master_plan_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_garrison_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_fortification_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_offensive_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_amphibious_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_transport_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_amphibious_minor_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_transport_minor_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_fleet_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  master_purchase_event_list_ = std::make_shared<GAME_LIST<ref<PURCHASE_EVENT>>>();
  master_diplomacy_event_list_ = std::make_shared<GAME_LIST<ref<DIPLOMACY_EVENT>>>();
  master_research_event_list_ = std::make_shared<GAME_LIST<ref<RESEARCH_EVENT>>>();
  // These four lists are separate objects from the master lists above, even where the element type
  // is the same: an event added to one does not appear in the other.
  plan_event_list_ = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  purchase_event_list_ = std::make_shared<GAME_LIST<ref<PURCHASE_EVENT>>>();
  diplomacy_event_list_ = std::make_shared<GAME_LIST<ref<DIPLOMACY_EVENT>>>();
  research_event_list_ = std::make_shared<GAME_LIST<ref<RESEARCH_EVENT>>>();
  naval_loop_list_ = std::make_shared<GAME_LIST<ref<NAVAL_LOOP>>>();
  convoy_event_list_ = std::make_shared<GAME_LIST<ref<CONVOY_EVENT>>>();
  resource_event_list_ = std::make_shared<GAME_LIST<ref<RESOURCE_EVENT>>>();
  supply_event_list_ = std::make_shared<GAME_LIST<ref<SUPPLY_EVENT>>>();
  unit_event_list_ = std::make_shared<GAME_LIST<ref<UNIT_EVENT>>>();
  free_unit_event_list_ = std::make_shared<GAME_LIST<ref<FREE_UNIT_EVENT>>>();
  partisan_event_list_ = std::make_shared<GAME_LIST<ref<PARTISAN_EVENT>>>();
  surrender_event_list_ = std::make_shared<GAME_LIST<ref<SURRENDER_EVENT>>>();
  annexation_event_list_ = std::make_shared<GAME_LIST<ref<ANNEXATION_EVENT>>>();
  territory_event_list_ = std::make_shared<GAME_LIST<ref<TERRITORY_EVENT>>>();
  war_entry_event_list_ = std::make_shared<GAME_LIST<ref<WAR_ENTRY_EVENT>>>();
  activation_1_event_list_ = std::make_shared<GAME_LIST<ref<ACTIVATION_1_EVENT>>>();
  activation_2_event_list_ = std::make_shared<GAME_LIST<ref<ACTIVATION_2_EVENT>>>();
  activation_3_event_list_ = std::make_shared<GAME_LIST<ref<ACTIVATION_3_EVENT>>>();
  naval_loop_event_list_ = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_EVENT>>>();
  victory_event_list_ = std::make_shared<GAME_LIST<ref<VICTORY_EVENT>>>();
  popup_event_list_ = std::make_shared<GAME_LIST<ref<POPUP_EVENT>>>();
  ai_script_stamp_array_ = std::make_shared<ARRAY<std::int32_t>>(first_ai_script_id, last_ai_script_id);
  event_script_stamp_array_ = std::make_shared<ARRAY<std::int32_t>>(first_event_script_id, last_event_script_id);
  // Objectives, home builds and railheads start off, the other fifteen switches on. Assigning them
  // here means that a second make also resets them.
  objectives_ = false;
  borders_ = true;
  research_ = true;
  diplomacy_ = true;
  purchases_ = true;
  unit_placement_variation_ = true;
  reinforcement_ = true;
  elite_reinforcement_ = true;
  upgrades_ = true;
  operational_movement_ = true;
  transports_ = true;
  amphibious_transports_ = true;
  disbanding_ = true;
  rebasing_ = true;
  home_builds_ = false;
  railheads_ = false;
  consumable_diplomacy_chits_ = true;
  consumable_research_chits_ = true;
}

// Answers the sea id with a blank country and a country id with its entry in the array; any other
// id throws. The sea is tested first because it is answered without looking at country_array_.
const COUNTRY& CAMPAIGN::country_outside(std::int32_t id) const {
  if (id == sea_id) {
    // One default-built COUNTRY is created on first use and shared by later calls, so the returned
    // reference stays valid after the function ends.
    static const COUNTRY sea;
    return sea;
  }
  if (id < first_country_id || id > last_country_id)
    throw FAILURE("Country id " + std::to_string(id) + " outside 0..45");
  return must(must(country_array_).item(id));
}

void CAMPAIGN::set_date(const ref<DATE>& value) {
  date_ = value;
  // season_ is kept as a result of the date; replacing date_ without this setter would leave the
  // old season in place.
  season_ = season_of(must(value).month(), value->day());
}

// Seasons turn on the 21st. The tests run in calendar order and the first that holds decides: 20
// March is before(march), so winter; 21 March fails that test but passes before(june), so spring.
// The order matters, since a day in January passes all four tests and only the first gives winter.
std::int32_t CAMPAIGN::season_of(std::int32_t month, std::int32_t day) {
  // The month is compared first and the day only within the same month: 30 May is before 21 June
  // although 30 is above 21.
  const auto before = [&](std::int32_t m) { return month < m || (month == m && day < 21); };
  if (before(march)) return winter;
  if (before(june)) return spring;
  if (before(september)) return summer;
  if (before(december)) return fall;
  // Reached from 21 December to the end of the year.
  return winter;
}

namespace {
// Throws unless the layer exists and has the size of the tile layer; what names the layer in the
// message. tiles is used without a null test, so the caller must check it first.
template <class T>
void check_layer(const ref<MAP<T>>& layer, const ref<MAP<ref<TILE>>>& tiles, const char* what) {
  // The null test stands first so that width() is not called on an absent layer. Both sides are
  // compared, as an 80 by 100 layer has as many cells as a 100 by 80 one.
  if (!layer || layer->width() != tiles->width() || layer->height() != tiles->height())
    throw FAILURE(std::string("Stored campaign's ") + what + " does not have the size of its tile layer");
}
}  // namespace

// Stops at the first misfit and changes nothing. The order matters: the country array is checked
// before its entries are walked, and the tile layer before the others are measured against it.
void CAMPAIGN::check_stored_campaign() const {
  check_stored_array(country_array_, first_country_id, last_country_id, "country array");
  // An array with the right bounds can still hold an empty ref, so the entries are tested one by
  // one.
  for (const auto& each : country_array_->values())
    if (!each) throw FAILURE("Stored campaign lacks a country");
  if (!tile_map_) throw FAILURE("Stored campaign has no tile layer");
  check_layer(river_map_, tile_map_, "river map");
  check_layer(terrain_map_, tile_map_, "terrain map");
  check_layer(resource_map_, tile_map_, "resource map");
  check_layer(unit_map_, tile_map_, "unit map");
  check_layer(weather_map_, tile_map_, "weather map");
  check_layer(control_map_, tile_map_, "control map");
  check_layer(fog_of_war_map_, tile_map_, "fog of war map");
  check_layer(ai_fog_of_war_map_, tile_map_, "ai fog of war map");
  check_layer(plan_map_, tile_map_, "plan map");
  check_layer(waypoint_map_, tile_map_, "waypoint map");
  check_stored_array(naval_storm_damages_, first_naval_storm_unit_id, last_naval_storm_unit_id, "storm damages");
  check_stored_array(ai_script_stamp_array_, first_ai_script_id, last_ai_script_id, "script stamps");
  check_stored_array(event_script_stamp_array_, first_event_script_id, last_event_script_id, "script stamps");
  if (!date_) throw FAILURE("Stored campaign has no date");
  // The season indexes the season names; the month is checked by the date.
  if (!is_valid_season_flag(season_)) throw FAILURE("Stored campaign's season is out of range");
}

template <class Archive>
void CAMPAIGN::serialize(Archive& archive, std::uint32_t) {
  // One list serves saving and loading, and values are matched by position; adding, removing or
  // moving an entry changes the stored layout, and the version argument is not used to tell
  // layouts apart. season_ is restored as stored, not derived again from date_, which is why it is
  // checked after loading.
  archive(cereal::base_class<ANY>(this), country_array_, tile_map_, river_map_, terrain_map_, resource_map_, unit_map_,
          weather_map_, control_map_, fog_of_war_map_, ai_fog_of_war_map_, plan_map_, waypoint_map_, date_, end_date_,
          name_, description_, center_position_, terrain_defence_list_, resource_mpp_list_, movement_cost_list_,
          economy_, naval_storm_damages_, weather_zone_list_, master_plan_event_list_, master_garrison_event_list_,
          master_fortification_event_list_, master_offensive_event_list_, master_amphibious_event_list_,
          master_transport_event_list_, master_amphibious_minor_event_list_, master_transport_minor_event_list_,
          master_fleet_event_list_, master_purchase_event_list_, master_diplomacy_event_list_,
          master_research_event_list_, plan_event_list_, purchase_event_list_, diplomacy_event_list_,
          research_event_list_, naval_loop_list_, convoy_event_list_, resource_event_list_, supply_event_list_,
          unit_event_list_, free_unit_event_list_, partisan_event_list_, surrender_event_list_, annexation_event_list_,
          territory_event_list_, war_entry_event_list_, activation_1_event_list_, activation_2_event_list_,
          activation_3_event_list_, naval_loop_event_list_, victory_event_list_, popup_event_list_,
          ai_script_stamp_array_, event_script_stamp_array_, objectives_, borders_, research_, diplomacy_, purchases_,
          unit_placement_variation_, reinforcement_, elite_reinforcement_, upgrades_, operational_movement_,
          transports_, amphibious_transports_, disbanding_, rebasing_, home_builds_, railheads_,
          consumable_diplomacy_chits_, consumable_research_chits_, axis_turn_, axis_started_, game_over_, c_, d_,
          scenario_, season_);
  // Decided at compile time, so saving runs no check. The check follows the whole list because it
  // compares fields with one another, such as each layer with tile_map_.
  if constexpr (Archive::is_loading::value) {
    check_stored_campaign();
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::CAMPAIGN)
