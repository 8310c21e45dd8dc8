/*
 * Keeps a campaign behind thin accessors: the getters give access to the stored members, and the
 * inline setters put a new value in place without any check. Three paths do more. country turns an
 * id into a country through the array index and hands every miss to country_outside, set_date
 * keeps the season in step with the date, and check_stored_campaign holds a loaded campaign to the
 * bounds and sizes the rules count on. The object is of use once make or a load has filled it.
 * After that, whoever replaces a table or layer must keep bounds and sizes right.
 */
#pragma once
// CAMPAIGN: the whole state of one campaign: the countries, the map layers
// (all of one width and height), the dates, the rule tables, the compiled
// event and plan scripts, the rule switches and the turn state. The root of
// a campaign file; a saved game holds deep copies of it.

#include <cstdint>
#include <string>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/fwd.hpp"
#include "common/model/ai_script_id_constants.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/event_script_id_constants.hpp"
#include "common/model/month_constants.hpp"
#include "common/model/season_constants.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

// The constant classes are bases so that ids such as first_country_id can be written without a
// qualifier in the members. The defaulted operator== compares the base parts as well as the
// fields, so a base added here must itself be comparable or the comparison is no longer available.
class CAMPAIGN : public ANY,
                 public COUNTRY_ID_CONSTANTS,
                 public UNIT_ID_CONSTANTS,
                 public SEASON_CONSTANTS,
                 public MONTH_CONSTANTS,
                 public EVENT_SCRIPT_ID_CONSTANTS,
                 public AI_SCRIPT_ID_CONSTANTS,
                 public E {
 public:
  // Keeps the countries, layers, dates, texts and centre it is given and
  // creates every list and table empty, the economy with its defaults and
  // the rule switches of a new campaign (all on but objectives, home builds
  // and railheads).
  void make(const ref<ARRAY<ref<COUNTRY>>>& country_array, const ref<MAP<ref<TILE>>>& tile_map,
            const ref<MAP<ref<TERRAIN>>>& river_map, const ref<MAP<ref<TERRAIN>>>& terrain_map,
            const ref<MAP<ref<RESOURCE>>>& resource_map, const ref<MAP<ref<UNIT>>>& unit_map,
            const ref<MAP<std::int32_t>>& weather_map, const ref<MAP<std::int32_t>>& control_map,
            const ref<MAP<std::int32_t>>& fog_of_war_map, const ref<MAP<std::int32_t>>& ai_fog_of_war_map,
            const ref<MAP<ref<PLAN_EVENT>>>& plan_map, const ref<MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>>& waypoint_map,
            const ref<DATE>& date, const ref<DATE>& end_date, const std::string& name, const std::string& description,
            const ref<MAP_POSITION>& center_position);

  // The getters for references and texts return the member itself, not a copy. A caller that keeps
  // the result as a C++ reference sees the new object as soon as the matching setter runs. To hold
  // on to the old object across such a call, copy the ref first, which keeps it alive.
  const ref<ARRAY<ref<COUNTRY>>>& country_array() const { return country_array_; }
  const ref<MAP<ref<TILE>>>& tile_map() const { return tile_map_; }
  // Rivers have a layer of their own with the same element type as the terrain layer, so one
  // position can carry both a river and a terrain. The shared type also means that the compiler
  // accepts one layer where the other is meant.
  const ref<MAP<ref<TERRAIN>>>& river_map() const { return river_map_; }
  const ref<MAP<ref<TERRAIN>>>& terrain_map() const { return terrain_map_; }
  const ref<MAP<ref<RESOURCE>>>& resource_map() const { return resource_map_; }
  const ref<MAP<ref<UNIT>>>& unit_map() const { return unit_map_; }
  // This layer and the three after it have the same integer type and stand side by side in the
  // arguments of make. Swapping two of them in a call compiles without a word, so check the order
  // by hand: weather, control, fog of war, AI fog of war.
  const ref<MAP<std::int32_t>>& weather_map() const { return weather_map_; }
  const ref<MAP<std::int32_t>>& control_map() const { return control_map_; }
  const ref<MAP<std::int32_t>>& fog_of_war_map() const { return fog_of_war_map_; }
  const ref<MAP<std::int32_t>>& ai_fog_of_war_map() const { return ai_fog_of_war_map_; }
  // Plan events by map position. The layer and plan_event_list are separate members: replacing one
  // through its setter leaves the other as it was, so code that needs the two to agree must update
  // both.
  const ref<MAP<ref<PLAN_EVENT>>>& plan_map() const { return plan_map_; }
  // Each entry is a reference to a whole list of positions, so there are two levels of sharing.
  // Copying an entry's ref gives a second holder of the same list, and a change made through one
  // holder shows through the other.
  const ref<MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>>& waypoint_map() const { return waypoint_map_; }
  // The date has no plain inline setter like its neighbours, because a new date must also bring a
  // new season. Replace it through set_date.
  const ref<DATE>& date() const { return date_; }
  const ref<DATE>& end_date() const { return end_date_; }
  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }
  const ref<MAP_POSITION>& center_position() const { return center_position_; }
  const ref<GAME_LIST<ref<TERRAIN_STRUCT>>>& terrain_defence_list() const { return terrain_defence_list_; }
  // This list and movement_cost_list hold plain integers under the same type, so mixing them up is
  // not caught at compile time.
  const ref<GAME_LIST<std::int32_t>>& resource_mpp_list() const { return resource_mpp_list_; }
  const ref<GAME_LIST<std::int32_t>>& movement_cost_list() const { return movement_cost_list_; }
  const ref<ECONOMY>& economy() const { return economy_; }
  const ref<ARRAY<std::int32_t>>& naval_storm_damages() const { return naval_storm_damages_; }
  const ref<GAME_LIST<ref<WEATHER>>>& weather_zone_list() const { return weather_zone_list_; }
  // Nine master lists, from this one to master_fleet_event_list, hold PLAN_EVENT elements and
  // differ only by the member they are kept in. An event put in the wrong one still compiles, so
  // the choice of getter or setter is what sorts a plan by kind.
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_plan_event_list() const { return master_plan_event_list_; }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_garrison_event_list() const { return master_garrison_event_list_; }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_fortification_event_list() const {
    return master_fortification_event_list_;
  }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_offensive_event_list() const { return master_offensive_event_list_; }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_amphibious_event_list() const { return master_amphibious_event_list_; }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_transport_event_list() const { return master_transport_event_list_; }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_amphibious_minor_event_list() const {
    return master_amphibious_minor_event_list_;
  }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_transport_minor_event_list() const {
    return master_transport_minor_event_list_;
  }
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& master_fleet_event_list() const { return master_fleet_event_list_; }
  const ref<GAME_LIST<ref<PURCHASE_EVENT>>>& master_purchase_event_list() const { return master_purchase_event_list_; }
  const ref<GAME_LIST<ref<DIPLOMACY_EVENT>>>& master_diplomacy_event_list() const {
    return master_diplomacy_event_list_;
  }
  const ref<GAME_LIST<ref<RESEARCH_EVENT>>>& master_research_event_list() const { return master_research_event_list_; }
  // Plans, purchases, diplomacy and research each have a master list and a second list without the
  // prefix. These are independent references: setting one does not fill, clear or reorder the
  // other.
  const ref<GAME_LIST<ref<PLAN_EVENT>>>& plan_event_list() const { return plan_event_list_; }
  const ref<GAME_LIST<ref<PURCHASE_EVENT>>>& purchase_event_list() const { return purchase_event_list_; }
  const ref<GAME_LIST<ref<DIPLOMACY_EVENT>>>& diplomacy_event_list() const { return diplomacy_event_list_; }
  const ref<GAME_LIST<ref<RESEARCH_EVENT>>>& research_event_list() const { return research_event_list_; }
  // Holds NAVAL_LOOP elements and is not to be confused with naval_loop_event_list, which holds
  // NAVAL_LOOP_EVENT elements. The types differ, so a mix-up of these two fails to compile.
  const ref<GAME_LIST<ref<NAVAL_LOOP>>>& naval_loop_list() const { return naval_loop_list_; }
  const ref<GAME_LIST<ref<CONVOY_EVENT>>>& convoy_event_list() const { return convoy_event_list_; }
  const ref<GAME_LIST<ref<RESOURCE_EVENT>>>& resource_event_list() const { return resource_event_list_; }
  const ref<GAME_LIST<ref<SUPPLY_EVENT>>>& supply_event_list() const { return supply_event_list_; }
  const ref<GAME_LIST<ref<UNIT_EVENT>>>& unit_event_list() const { return unit_event_list_; }
  const ref<GAME_LIST<ref<FREE_UNIT_EVENT>>>& free_unit_event_list() const { return free_unit_event_list_; }
  const ref<GAME_LIST<ref<PARTISAN_EVENT>>>& partisan_event_list() const { return partisan_event_list_; }
  const ref<GAME_LIST<ref<SURRENDER_EVENT>>>& surrender_event_list() const { return surrender_event_list_; }
  const ref<GAME_LIST<ref<ANNEXATION_EVENT>>>& annexation_event_list() const { return annexation_event_list_; }
  const ref<GAME_LIST<ref<TERRITORY_EVENT>>>& territory_event_list() const { return territory_event_list_; }
  const ref<GAME_LIST<ref<WAR_ENTRY_EVENT>>>& war_entry_event_list() const { return war_entry_event_list_; }
  // The three activation lists have different element types, unlike the plan lists, so an event of
  // one kind can't be stored in the list of another.
  const ref<GAME_LIST<ref<ACTIVATION_1_EVENT>>>& activation_1_event_list() const { return activation_1_event_list_; }
  const ref<GAME_LIST<ref<ACTIVATION_2_EVENT>>>& activation_2_event_list() const { return activation_2_event_list_; }
  const ref<GAME_LIST<ref<ACTIVATION_3_EVENT>>>& activation_3_event_list() const { return activation_3_event_list_; }
  const ref<GAME_LIST<ref<NAVAL_LOOP_EVENT>>>& naval_loop_event_list() const { return naval_loop_event_list_; }
  const ref<GAME_LIST<ref<VICTORY_EVENT>>>& victory_event_list() const { return victory_event_list_; }
  const ref<GAME_LIST<ref<POPUP_EVENT>>>& popup_event_list() const { return popup_event_list_; }
  // The two stamp arrays share one type and are kept apart from the script lists. Replacing an
  // event or plan list does not touch them, so code that brings in new scripts has to set the
  // matching stamps as a separate step.
  const ref<ARRAY<std::int32_t>>& ai_script_stamp_array() const { return ai_script_stamp_array_; }
  const ref<ARRAY<std::int32_t>>& event_script_stamp_array() const { return event_script_stamp_array_; }
  // The switches are only stored here: reading or changing one has no effect on the rest of the
  // campaign. Whatever a switch allows or forbids has to be decided by the code that asks for it.
  bool objectives() const { return objectives_; }
  bool borders() const { return borders_; }
  bool research() const { return research_; }
  bool diplomacy() const { return diplomacy_; }
  bool purchases() const { return purchases_; }
  bool unit_placement_variation() const { return unit_placement_variation_; }
  bool reinforcement() const { return reinforcement_; }
  bool elite_reinforcement() const { return elite_reinforcement_; }
  bool upgrades() const { return upgrades_; }
  bool operational_movement() const { return operational_movement_; }
  bool transports() const { return transports_; }
  bool amphibious_transports() const { return amphibious_transports_; }
  bool disbanding() const { return disbanding_; }
  bool rebasing() const { return rebasing_; }
  bool home_builds() const { return home_builds_; }
  bool railheads() const { return railheads_; }
  bool consumable_diplomacy_chits() const { return consumable_diplomacy_chits_; }
  bool consumable_research_chits() const { return consumable_research_chits_; }
  // The turn flags are independent values. Setting axis_turn does not set axis_started, and
  // setting game_over does not alter whose turn it is, so a change of turn that involves several
  // of them needs several calls.
  bool axis_turn() const { return axis_turn_; }
  bool axis_started() const { return axis_started_; }
  bool game_over() const { return game_over_; }
  bool c() const { return c_; }
  bool d() const { return d_; }
  bool scenario() const { return scenario_; }
  // Reads the stored season and does not work it out from the date again. If a DATE object were
  // changed in place through another holder, this value would stay behind until set_date was
  // called.
  std::int32_t season() const { return season_; }

  // The position in the array decides a country's id for country(), so the new array must hold the
  // country of id 7 at index 7, whatever the object's own id attribute says. References handed out
  // by country() belong to the old array's objects and may not outlive them, so fetch them again
  // after this call.
  void set_country_array(const ref<ARRAY<ref<COUNTRY>>>& value) { country_array_ = value; }
  // The eleven layer setters, from here to set_waypoint_map, store what they get and do not
  // compare sizes. As the rules index the layers without checks, a layer smaller than the others
  // would be read beyond its edge. When the map size changes, replace all eleven before any rule
  // runs.
  void set_tile_map(const ref<MAP<ref<TILE>>>& value) { tile_map_ = value; }
  void set_river_map(const ref<MAP<ref<TERRAIN>>>& value) { river_map_ = value; }
  void set_terrain_map(const ref<MAP<ref<TERRAIN>>>& value) { terrain_map_ = value; }
  void set_resource_map(const ref<MAP<ref<RESOURCE>>>& value) { resource_map_ = value; }
  void set_unit_map(const ref<MAP<ref<UNIT>>>& value) { unit_map_ = value; }
  void set_weather_map(const ref<MAP<std::int32_t>>& value) { weather_map_ = value; }
  void set_control_map(const ref<MAP<std::int32_t>>& value) { control_map_ = value; }
  void set_fog_of_war_map(const ref<MAP<std::int32_t>>& value) { fog_of_war_map_ = value; }
  void set_ai_fog_of_war_map(const ref<MAP<std::int32_t>>& value) { ai_fog_of_war_map_ = value; }
  void set_plan_map(const ref<MAP<ref<PLAN_EVENT>>>& value) { plan_map_ = value; }
  void set_waypoint_map(const ref<MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>>& value) { waypoint_map_ = value; }
  // Only stores the reference. It does not derive a season as set_date does, and it does not
  // compare the end with the current date.
  void set_end_date(const ref<DATE>& value) { end_date_ = value; }
  void set_name(const std::string& value) { name_ = value; }
  void set_description(const std::string& value) { description_ = value; }
  void set_center_position(const ref<MAP_POSITION>& value) { center_position_ = value; }
  // Rule tables, from here to set_naval_storm_damages, are replaced whole and without a check. The
  // bounds that a stored campaign must meet hold for a table set here too, since the same rules
  // index it.
  void set_terrain_defence_list(const ref<GAME_LIST<ref<TERRAIN_STRUCT>>>& value) { terrain_defence_list_ = value; }
  void set_resource_mpp_list(const ref<GAME_LIST<std::int32_t>>& value) { resource_mpp_list_ = value; }
  void set_movement_cost_list(const ref<GAME_LIST<std::int32_t>>& value) { movement_cost_list_ = value; }
  void set_economy(const ref<ECONOMY>& value) { economy_ = value; }
  void set_naval_storm_damages(const ref<ARRAY<std::int32_t>>& value) { naval_storm_damages_ = value; }
  void set_weather_zone_list(const ref<GAME_LIST<ref<WEATHER>>>& value) { weather_zone_list_ = value; }
  // Replaces the whole list and shares the one given, so a later change to that list by the caller
  // also changes the campaign. Pass a fresh list if the two are to develop apart.
  void set_master_plan_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) { master_plan_event_list_ = value; }
  void set_master_garrison_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_garrison_event_list_ = value;
  }
  void set_master_fortification_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_fortification_event_list_ = value;
  }
  void set_master_offensive_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_offensive_event_list_ = value;
  }
  void set_master_amphibious_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_amphibious_event_list_ = value;
  }
  void set_master_transport_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_transport_event_list_ = value;
  }
  void set_master_amphibious_minor_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_amphibious_minor_event_list_ = value;
  }
  void set_master_transport_minor_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) {
    master_transport_minor_event_list_ = value;
  }
  void set_master_fleet_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) { master_fleet_event_list_ = value; }
  void set_master_purchase_event_list(const ref<GAME_LIST<ref<PURCHASE_EVENT>>>& value) {
    master_purchase_event_list_ = value;
  }
  void set_master_diplomacy_event_list(const ref<GAME_LIST<ref<DIPLOMACY_EVENT>>>& value) {
    master_diplomacy_event_list_ = value;
  }
  void set_master_research_event_list(const ref<GAME_LIST<ref<RESEARCH_EVENT>>>& value) {
    master_research_event_list_ = value;
  }
  void set_plan_event_list(const ref<GAME_LIST<ref<PLAN_EVENT>>>& value) { plan_event_list_ = value; }
  void set_purchase_event_list(const ref<GAME_LIST<ref<PURCHASE_EVENT>>>& value) { purchase_event_list_ = value; }
  void set_diplomacy_event_list(const ref<GAME_LIST<ref<DIPLOMACY_EVENT>>>& value) { diplomacy_event_list_ = value; }
  void set_research_event_list(const ref<GAME_LIST<ref<RESEARCH_EVENT>>>& value) { research_event_list_ = value; }
  void set_naval_loop_list(const ref<GAME_LIST<ref<NAVAL_LOOP>>>& value) { naval_loop_list_ = value; }
  void set_convoy_event_list(const ref<GAME_LIST<ref<CONVOY_EVENT>>>& value) { convoy_event_list_ = value; }
  void set_resource_event_list(const ref<GAME_LIST<ref<RESOURCE_EVENT>>>& value) { resource_event_list_ = value; }
  void set_supply_event_list(const ref<GAME_LIST<ref<SUPPLY_EVENT>>>& value) { supply_event_list_ = value; }
  void set_unit_event_list(const ref<GAME_LIST<ref<UNIT_EVENT>>>& value) { unit_event_list_ = value; }
  void set_free_unit_event_list(const ref<GAME_LIST<ref<FREE_UNIT_EVENT>>>& value) { free_unit_event_list_ = value; }
  void set_partisan_event_list(const ref<GAME_LIST<ref<PARTISAN_EVENT>>>& value) { partisan_event_list_ = value; }
  void set_surrender_event_list(const ref<GAME_LIST<ref<SURRENDER_EVENT>>>& value) { surrender_event_list_ = value; }
  void set_annexation_event_list(const ref<GAME_LIST<ref<ANNEXATION_EVENT>>>& value) { annexation_event_list_ = value; }
  void set_territory_event_list(const ref<GAME_LIST<ref<TERRITORY_EVENT>>>& value) { territory_event_list_ = value; }
  void set_war_entry_event_list(const ref<GAME_LIST<ref<WAR_ENTRY_EVENT>>>& value) { war_entry_event_list_ = value; }
  void set_activation_1_event_list(const ref<GAME_LIST<ref<ACTIVATION_1_EVENT>>>& value) {
    activation_1_event_list_ = value;
  }
  void set_activation_2_event_list(const ref<GAME_LIST<ref<ACTIVATION_2_EVENT>>>& value) {
    activation_2_event_list_ = value;
  }
  void set_activation_3_event_list(const ref<GAME_LIST<ref<ACTIVATION_3_EVENT>>>& value) {
    activation_3_event_list_ = value;
  }
  void set_naval_loop_event_list(const ref<GAME_LIST<ref<NAVAL_LOOP_EVENT>>>& value) { naval_loop_event_list_ = value; }
  void set_victory_event_list(const ref<GAME_LIST<ref<VICTORY_EVENT>>>& value) { victory_event_list_ = value; }
  void set_popup_event_list(const ref<GAME_LIST<ref<POPUP_EVENT>>>& value) { popup_event_list_ = value; }
  // Set together with the scripts it belongs to; the list setters above leave the stamps
  // untouched.
  void set_ai_script_stamp_array(const ref<ARRAY<std::int32_t>>& value) { ai_script_stamp_array_ = value; }
  void set_event_script_stamp_array(const ref<ARRAY<std::int32_t>>& value) { event_script_stamp_array_ = value; }
  void set_objectives(bool value) { objectives_ = value; }
  void set_borders(bool value) { borders_ = value; }
  void set_research(bool value) { research_ = value; }
  void set_diplomacy(bool value) { diplomacy_ = value; }
  void set_purchases(bool value) { purchases_ = value; }
  void set_unit_placement_variation(bool value) { unit_placement_variation_ = value; }
  void set_reinforcement(bool value) { reinforcement_ = value; }
  void set_elite_reinforcement(bool value) { elite_reinforcement_ = value; }
  void set_upgrades(bool value) { upgrades_ = value; }
  void set_operational_movement(bool value) { operational_movement_ = value; }
  void set_transports(bool value) { transports_ = value; }
  void set_amphibious_transports(bool value) { amphibious_transports_ = value; }
  void set_disbanding(bool value) { disbanding_ = value; }
  void set_rebasing(bool value) { rebasing_ = value; }
  void set_home_builds(bool value) { home_builds_ = value; }
  void set_railheads(bool value) { railheads_ = value; }
  void set_consumable_diplomacy_chits(bool value) { consumable_diplomacy_chits_ = value; }
  void set_consumable_research_chits(bool value) { consumable_research_chits_ = value; }
  void set_axis_turn(bool value) { axis_turn_ = value; }
  void set_axis_started(bool value) { axis_started_ = value; }
  void set_game_over(bool value) { game_over_ = value; }
  void set_c(bool value) { c_ = value; }
  void set_d(bool value) { d_ = value; }
  void set_scenario(bool value) { scenario_ = value; }

  // Storm damages at sea are kept for the naval unit types only.
  static constexpr std::int32_t first_naval_storm_unit_id = 9;
  // Both ends belong to the range, so it covers 15 - 9 + 1 = 7 unit type ids. A loop over it needs
  // <= on this bound, or the last type is left out.
  static constexpr std::int32_t last_naval_storm_unit_id = 15;

  // The country of an id. The sea (id 0) has no country: it answers as a
  // neutral country (alignment 0, activation 0, not cooperative) that no one
  // can change. Any other id outside 1..45 is a FAILURE. The look-up goes by
  // the array index, never by the countries' own id attribute. Inline for
  // the countries' ids, which the rules ask for in their loops; the sea and
  // the ids and entries that fail are answered out of line.
  const COUNTRY& country(std::int32_t id) const {
    // The order of the tests matters: the range and the null array are ruled out before item is
    // called, so item never sees an index outside the ids. With bounds 1 and 45, id 0 and id 46
    // both stop at the range test. Id 45 goes on to the array, and a null entry there fails the
    // inner test instead of being dereferenced. The result refers to the array's own object, not a
    // copy.
    if (id >= first_country_id && id <= last_country_id && country_array_) [[likely]]
      if (const COUNTRY* found = country_array_->item(id).get()) return *found;
    // Reached in four cases: an id below the range, an id above it, no array at all, or an empty
    // entry. Only the sea's id gets a country back; for the others the call ends in a FAILURE, so
    // callers need no null test on the result.
    return country_outside(id);
  }

  // Stores the date (shared) and derives the season from it.
  void set_date(const ref<DATE>& value);
  // Season of a day: winter to 20 March, spring from 21 March, summer from
  // 21 June, fall from 21 September, winter again from 21 December.
  static std::int32_t season_of(std::int32_t month, std::int32_t day);

  // Compares the bases and then the fields in the order they are declared. A new field joins the
  // comparison by itself, including derived ones such as season_.
  bool operator==(const CAMPAIGN&) const = default;
  // The virtual form of the comparison, for callers that hold only an ANY. It passes itself with
  // its own static type, so that equal_as can compare as CAMPAIGN.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  // Only declared here. A new field is not stored by being added to the class: it has to be added
  // to the definition too, with the version in mind so that older files still load.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // country() where the inline look-up gives no answer: the sea's country,
  // or the look-up's FAILURE.
  const COUNTRY& country_outside(std::int32_t id) const;
  // May be null before make or a load, which is why country() tests it. The other reference
  // members are handed out by their getters without such a test.
  ref<ARRAY<ref<COUNTRY>>> country_array_;
  ref<MAP<ref<TILE>>> tile_map_;
  ref<MAP<ref<TERRAIN>>> river_map_;
  ref<MAP<ref<TERRAIN>>> terrain_map_;
  ref<MAP<ref<RESOURCE>>> resource_map_;
  ref<MAP<ref<UNIT>>> unit_map_;
  ref<MAP<std::int32_t>> weather_map_;
  ref<MAP<std::int32_t>> control_map_;
  ref<MAP<std::int32_t>> fog_of_war_map_;
  ref<MAP<std::int32_t>> ai_fog_of_war_map_;
  ref<MAP<ref<PLAN_EVENT>>> plan_map_;
  ref<MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>> waypoint_map_;
  // Belongs with season_: write it through set_date so that the two stay in step. The object is
  // shared, so the caller may still hold it.
  ref<DATE> date_;
  ref<DATE> end_date_;
  std::string name_;
  std::string description_;
  ref<MAP_POSITION> center_position_;
  ref<GAME_LIST<ref<TERRAIN_STRUCT>>> terrain_defence_list_;
  ref<GAME_LIST<std::int32_t>> resource_mpp_list_;
  ref<GAME_LIST<std::int32_t>> movement_cost_list_;
  ref<ECONOMY> economy_;
  ref<ARRAY<std::int32_t>> naval_storm_damages_;
  ref<GAME_LIST<ref<WEATHER>>> weather_zone_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_plan_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_garrison_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_fortification_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_offensive_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_amphibious_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_transport_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_amphibious_minor_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_transport_minor_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> master_fleet_event_list_;
  ref<GAME_LIST<ref<PURCHASE_EVENT>>> master_purchase_event_list_;
  ref<GAME_LIST<ref<DIPLOMACY_EVENT>>> master_diplomacy_event_list_;
  ref<GAME_LIST<ref<RESEARCH_EVENT>>> master_research_event_list_;
  ref<GAME_LIST<ref<PLAN_EVENT>>> plan_event_list_;
  ref<GAME_LIST<ref<PURCHASE_EVENT>>> purchase_event_list_;
  ref<GAME_LIST<ref<DIPLOMACY_EVENT>>> diplomacy_event_list_;
  ref<GAME_LIST<ref<RESEARCH_EVENT>>> research_event_list_;
  ref<GAME_LIST<ref<NAVAL_LOOP>>> naval_loop_list_;
  ref<GAME_LIST<ref<CONVOY_EVENT>>> convoy_event_list_;
  ref<GAME_LIST<ref<RESOURCE_EVENT>>> resource_event_list_;
  ref<GAME_LIST<ref<SUPPLY_EVENT>>> supply_event_list_;
  ref<GAME_LIST<ref<UNIT_EVENT>>> unit_event_list_;
  ref<GAME_LIST<ref<FREE_UNIT_EVENT>>> free_unit_event_list_;
  ref<GAME_LIST<ref<PARTISAN_EVENT>>> partisan_event_list_;
  ref<GAME_LIST<ref<SURRENDER_EVENT>>> surrender_event_list_;
  ref<GAME_LIST<ref<ANNEXATION_EVENT>>> annexation_event_list_;
  ref<GAME_LIST<ref<TERRITORY_EVENT>>> territory_event_list_;
  ref<GAME_LIST<ref<WAR_ENTRY_EVENT>>> war_entry_event_list_;
  ref<GAME_LIST<ref<ACTIVATION_1_EVENT>>> activation_1_event_list_;
  ref<GAME_LIST<ref<ACTIVATION_2_EVENT>>> activation_2_event_list_;
  ref<GAME_LIST<ref<ACTIVATION_3_EVENT>>> activation_3_event_list_;
  ref<GAME_LIST<ref<NAVAL_LOOP_EVENT>>> naval_loop_event_list_;
  ref<GAME_LIST<ref<VICTORY_EVENT>>> victory_event_list_;
  ref<GAME_LIST<ref<POPUP_EVENT>>> popup_event_list_;
  ref<ARRAY<std::int32_t>> ai_script_stamp_array_;
  ref<ARRAY<std::int32_t>> event_script_stamp_array_;
  // The switches start as false, which is not the state of a new campaign: make turns most of them
  // on. An object that has not been through make or a load therefore reads as having every rule
  // off.
  bool objectives_ = false;
  bool borders_ = false;
  bool research_ = false;
  bool diplomacy_ = false;
  bool purchases_ = false;
  bool unit_placement_variation_ = false;
  bool reinforcement_ = false;
  bool elite_reinforcement_ = false;
  bool upgrades_ = false;
  bool operational_movement_ = false;
  bool transports_ = false;
  bool amphibious_transports_ = false;
  bool disbanding_ = false;
  bool rebasing_ = false;
  bool home_builds_ = false;
  bool railheads_ = false;
  bool consumable_diplomacy_chits_ = false;
  bool consumable_research_chits_ = false;
  bool axis_turn_ = false;
  bool axis_started_ = false;
  bool game_over_ = false;
  bool c_ = false;
  bool d_ = false;
  bool scenario_ = false;
  // Derived from date_ by set_date but stored as a field, so season() costs no calculation. It is
  // 0 before a date has been set.
  std::int32_t season_ = 0;

  // A stored campaign is outside input: the rules index its tables and layers
  // without checks, so one whose tables have other bounds, that lacks a
  // country or whose layers differ in size does not load.
  void check_stored_campaign() const;
};

}  // namespace qv7
