#pragma once
// The root of the rules classes: the campaign and options being played, the
// game's random numbers and the queries every rule asks about sides,
// neighbourhoods, distances, research, headquarters, build lists and
// diplomacy. Every later rules class inherits it; GAME, at the end of the
// chain, is the only one made.

#include <array>
#include <cstdint>
#include <string>

#include "common/core/random_sequence.hpp"
#include "common/fwd.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/direction_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/tile_constants.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/hq_attachment_index.hpp"

namespace qv7 {

class COMBAT_CALCULATIONS;
class CAMPAIGN;
class OPTIONS;
class COUNTRY;
class UNIT;
class TILE;
class RESOURCE;
class HQ;
class MAP_POSITION;
class MAP_EDGE;
class CONVOY_EVENT;
class RESOURCE_STRUCT;
class MILITARY_STRENGTH_STRUCT;
class OFFENSIVE_DEFENSIVE_POWER_STRUCT;

using POSITION_LIST = LINKED_LIST<ref<MAP_POSITION>>;
using EDGE_LIST = LINKED_LIST<ref<MAP_EDGE>>;

class GAME_ENGINE : public COUNTRY_ID_CONSTANTS, public TILE_CONSTANTS, public DIRECTION_CONSTANTS, public E {
 public:
  // Out of line, as in every class of the engine chain: the members are
  // many, and inline constructors and destructors would be compiled again
  // into every source that makes a game.
  GAME_ENGINE();
  GAME_ENGINE(const GAME_ENGINE&) = delete;
  GAME_ENGINE& operator=(const GAME_ENGINE&) = delete;
  virtual ~GAME_ENGINE();

  // ---- Set-up and services --------------------------------------------

  // Takes the campaign and options to play, reads the prototype lists below
  // execution_path, creates the working tables and seeds the random
  // sequence from the time of day.
  void make(const ref<CAMPAIGN>& campaign, const ref<OPTIONS>& options, const std::string& execution_path);

  // A random whole number from lower to upper; both bounds come out half as
  // often as an inner value.
  std::int32_t random_integer(std::int32_t lower, std::int32_t upper);
  // True with the given chance in percent.
  bool random_boolean(std::int32_t percentage);
  // Restarts the random sequence at seed (advanced once, as make does).
  void seed_random(std::int32_t seed);
  // Rules for a copy of the other's campaign that answer as the other does:
  // its options (a copy), prototypes and connection maps (copies), and its
  // random sequence where it stands, so that both draw the same numbers
  // next. The working tables are made anew.
  void make_twin_of(const GAME_ENGINE& other, const ref<CAMPAIGN>& campaign);
  // The random sequence where it stands; a twin follows the other's with
  // follow_random_sequence_of.
  const RANDOM_SEQUENCE& random_sequence() const { return rnd_; }
  void follow_random_sequence_of(const GAME_ENGINE& other) { rnd_ = other.rnd_; }
  // The seed of a time of day: hour * 65536 + minute * 256 + second; 1 at
  // midnight.
  static std::int32_t random_seed_of(std::int32_t hour, std::int32_t minute, std::int32_t second);

  // The stored object in the file, Void when missing or unreadable.
  ref<ANY> retrieve_stored_object(const std::string& path);
  // Appends the rules' short line for a failed routine to the error log.
  void log_routine_failure(const std::string& label, const std::string& text);

  // ---- Attributes -------------------------------------------------------

  const ref<CAMPAIGN>& campaign() const { return campaign_; }
  // The editor replaces the campaign it edits (undo, redo) and the map size
  // the rules walk (a resized map).
  void set_campaign(const ref<CAMPAIGN>& value) { campaign_ = value; }
  void set_map_size(std::int32_t width, std::int32_t height) {
    map_width_ = width;
    map_height_ = height;
  }
  const ref<OPTIONS>& options() const { return options_; }
  const std::string& execution_path() const { return execution_path_; }
  const ref<GAME_LIST<ref<UNIT>>>& unit_sprite_data_list() const { return unit_sprite_data_list_; }
  const ref<GAME_LIST<ref<RESOURCE>>>& resource_sprite_data_list() const { return resource_sprite_data_list_; }
  const ref<ARRAY<ref<RESOURCE_STRUCT>>>& resource_info_array() const { return resource_info_array_; }
  const ref<ARRAY<ref<MILITARY_STRENGTH_STRUCT>>>& military_strength_info_array() const {
    return military_strength_info_array_;
  }
  const ref<LINKED_LIST<ref<CONVOY_EVENT>>>& active_convoy_event_list() const { return active_convoy_event_list_; }
  const ref<LINKED_LIST<ref<POSITION_LIST>>>& active_convoy_event_path_list() const {
    return active_convoy_event_path_list_;
  }
  const ref<LINKED_LIST<ref<CONVOY_EVENT>>>& inactive_convoy_event_list() const { return inactive_convoy_event_list_; }
  const ref<LINKED_LIST<ref<POSITION_LIST>>>& inactive_convoy_event_path_list() const {
    return inactive_convoy_event_path_list_;
  }
  const ref<MAP<std::int32_t>>& land_connection_map() const { return land_connection_map_; }
  const ref<MAP<std::int32_t>>& naval_connection_map() const { return naval_connection_map_; }
  const ref<MAP<float>>& offensive_power_map() const { return offensive_power_map_; }
  const ref<MAP<float>>& defensive_power_map() const { return defensive_power_map_; }
  const ref<MAP<float>>& tactical_land_threat_map() const { return tactical_land_threat_map_; }
  const ref<MAP<float>>& tactical_air_threat_map() const { return tactical_air_threat_map_; }
  const ref<MAP<float>>& tactical_naval_threat_map() const { return tactical_naval_threat_map_; }
  const ref<MAP<float>>& tactical_land_defence_map() const { return tactical_land_defence_map_; }
  const ref<MAP<float>>& tactical_air_defence_map() const { return tactical_air_defence_map_; }
  const ref<MAP<float>>& tactical_naval_defence_map() const { return tactical_naval_defence_map_; }
  const ref<POSITION_LIST>& sorted_offensive_land_unit_list() const { return sorted_offensive_land_unit_list_; }
  const ref<POSITION_LIST>& sorted_offensive_naval_unit_list() const { return sorted_offensive_naval_unit_list_; }
  const ref<POSITION_LIST>& sorted_defensive_land_unit_list() const { return sorted_defensive_land_unit_list_; }
  const ref<POSITION_LIST>& sorted_defensive_naval_unit_list() const { return sorted_defensive_naval_unit_list_; }
  const ref<POSITION_LIST>& sorted_amphibious_transport_list() const { return sorted_amphibious_transport_list_; }
  const ref<POSITION_LIST>& sorted_threatened_city_by_land_list() const { return sorted_threatened_city_by_land_list_; }
  const ref<POSITION_LIST>& sorted_threatened_city_by_air_list() const { return sorted_threatened_city_by_air_list_; }
  const ref<POSITION_LIST>& sorted_threatened_city_by_naval_list() const {
    return sorted_threatened_city_by_naval_list_;
  }
  const ref<POSITION_LIST>& sorted_threatened_port_by_land_list() const { return sorted_threatened_port_by_land_list_; }
  const ref<POSITION_LIST>& sorted_threatened_port_by_air_list() const { return sorted_threatened_port_by_air_list_; }
  const ref<POSITION_LIST>& sorted_threatened_port_by_naval_list() const {
    return sorted_threatened_port_by_naval_list_;
  }
  const ref<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>>& total_offensive_power_info_array() const {
    return total_offensive_power_info_array_;
  }
  const ref<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>>& total_defensive_power_info_array() const {
    return total_defensive_power_info_array_;
  }
  std::int32_t map_width() const { return map_width_; }
  std::int32_t map_height() const { return map_height_; }

  void set_land_connection_map(const ref<MAP<std::int32_t>>& value) { land_connection_map_ = value; }
  void set_naval_connection_map(const ref<MAP<std::int32_t>>& value) { naval_connection_map_ = value; }
  void set_sorted_amphibious_transport_list(const ref<POSITION_LIST>& value) {
    sorted_amphibious_transport_list_ = value;
  }
  void set_offensive_power_map(const ref<MAP<float>>& value) { offensive_power_map_ = value; }
  void set_defensive_power_map(const ref<MAP<float>>& value) { defensive_power_map_ = value; }
  void set_tactical_land_threat_map(const ref<MAP<float>>& value) { tactical_land_threat_map_ = value; }
  void set_tactical_air_threat_map(const ref<MAP<float>>& value) { tactical_air_threat_map_ = value; }
  void set_tactical_naval_threat_map(const ref<MAP<float>>& value) { tactical_naval_threat_map_ = value; }
  void set_tactical_land_defence_map(const ref<MAP<float>>& value) { tactical_land_defence_map_ = value; }
  void set_tactical_air_defence_map(const ref<MAP<float>>& value) { tactical_air_defence_map_ = value; }
  void set_tactical_naval_defence_map(const ref<MAP<float>>& value) { tactical_naval_defence_map_ = value; }
  void set_sorted_offensive_land_unit_list(const ref<POSITION_LIST>& value) {
    sorted_offensive_land_unit_list_ = value;
  }
  void set_sorted_offensive_naval_unit_list(const ref<POSITION_LIST>& value) {
    sorted_offensive_naval_unit_list_ = value;
  }
  void set_sorted_defensive_land_unit_list(const ref<POSITION_LIST>& value) {
    sorted_defensive_land_unit_list_ = value;
  }
  void set_sorted_defensive_naval_unit_list(const ref<POSITION_LIST>& value) {
    sorted_defensive_naval_unit_list_ = value;
  }
  void set_sorted_threatened_city_by_land_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_city_by_land_list_ = value;
  }
  void set_sorted_threatened_city_by_air_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_city_by_air_list_ = value;
  }
  void set_sorted_threatened_city_by_naval_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_city_by_naval_list_ = value;
  }
  void set_sorted_threatened_port_by_land_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_port_by_land_list_ = value;
  }
  void set_sorted_threatened_port_by_air_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_port_by_air_list_ = value;
  }
  void set_sorted_threatened_port_by_naval_list(const ref<POSITION_LIST>& value) {
    sorted_threatened_port_by_naval_list_ = value;
  }

  // ---- Alignment and ownership ------------------------------------------

  bool axis_country(std::int32_t country_id);
  bool allied_country(std::int32_t country_id);
  bool friendly_country(std::int32_t country_id);
  bool axis_unit(const ref<UNIT>& unit);
  bool allied_unit(const ref<UNIT>& unit);
  bool friendly_unit(const ref<UNIT>& unit);
  bool enemy_unit(const ref<UNIT>& unit);
  bool axis_tile(const ref<TILE>& tile);
  bool allied_tile(const ref<TILE>& tile);
  bool friendly_tile(const ref<TILE>& tile);
  bool enemy_tile(const ref<TILE>& tile);
  bool axis_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position);
  bool allied_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position);
  bool friendly_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position);
  bool enemy_resource(const ref<RESOURCE>& resource, const ref<MAP_POSITION>& position);
  bool occupied_tile(const ref<TILE>& tile);
  bool unit_tile_alignment_match(const ref<UNIT>& unit, const ref<TILE>& tile);
  bool has_unit(const ref<MAP_POSITION>& position);
  bool has_resource(const ref<MAP_POSITION>& position);
  void add_unit(const ref<UNIT>& unit, const ref<MAP_POSITION>& position);
  void remove_unit(const ref<MAP_POSITION>& position);
  void set_new_tile_control(const ref<MAP_POSITION>& position, std::int32_t control_id);
  void set_new_tile_country_id(const ref<MAP_POSITION>& position, std::int32_t country_id);
  void set_auxilary_control_id(const ref<MAP_POSITION>& position, std::int32_t control_id);

  // ---- Neighbourhood and distances --------------------------------------

  bool valid_adjacent_tile(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& adjacent_position,
                           std::int32_t movement_type, std::int32_t tile_type);
  float calculate_distance_between_positions(const ref<MAP_POSITION>& position,
                                             const ref<MAP_POSITION>& target_position);
  float calculate_distance_between_land_positions(const ref<MAP_POSITION>& position,
                                                  const ref<MAP_POSITION>& target_position, bool terrain_costs,
                                                  bool neutral_allowed);
  float calculate_distance_between_naval_positions(const ref<MAP_POSITION>& position,
                                                   const ref<MAP_POSITION>& target_position);
  std::int32_t return_edge_list_index(const ref<EDGE_LIST>& edge_list, const ref<MAP_POSITION>& position);
  float return_edge_list_weight(const ref<EDGE_LIST>& edge_list, const ref<MAP_POSITION>& position);
  bool edge_list_has_map_position(const ref<EDGE_LIST>& edge_list, const ref<MAP_POSITION>& position);
  bool is_naval_loop_position(const ref<MAP_POSITION>& position, std::int32_t country_id);
  bool adjacent_naval_loop(const ref<MAP_POSITION>& position, std::int32_t country_id, bool unoccupied_only);
  ref<MAP_POSITION> adjacent_naval_loop_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                 bool unoccupied_only);

  // Path searches and connection maps of the paths calculations, which the
  // land and naval distances call.
  virtual ref<EDGE_LIST> calculate_land_path_list(const ref<MAP_POSITION>& position,
                                                  const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
                                                  bool count_river_crossings, bool count_terrain_costs,
                                                  bool count_enemy_adjacency, bool blocked_by_units,
                                                  bool include_neutral) = 0;
  virtual ref<EDGE_LIST> calculate_naval_path_list(const ref<MAP_POSITION>& position,
                                                   const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
                                                   bool avoid_enemy_resources, bool count_enemy_adjacency,
                                                   bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                                   bool blocked_by_units) = 0;
  virtual void calculate_land_connection_map(bool include_neutral) = 0;
  virtual void calculate_naval_connection_map(bool avoid_enemy_coast) = 0;
  // The weight of the edge into (tx, ty) of the land (naval) search as the
  // distances ask for it, without building the edge list; -1 when the
  // search does not reach the target.
  virtual float land_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty,
                                 bool terrain_costs, bool neutral_allowed) = 0;
  virtual float naval_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) = 0;

  // ---- Adjacent hidden units ----------------------------------------------

  bool adjacent_hidden_unit(const ref<MAP_POSITION>& position, std::int32_t movement_type, std::int32_t tile_type,
                            std::int32_t fog_value);
  ref<MAP_POSITION> adjacent_hidden_unit_position(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                                  std::int32_t tile_type, std::int32_t fog_value);

  // ---- Adjacent units ---------------------------------------------------

  bool adjacent_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position, std::int32_t movement_type,
                      std::int32_t tile_type, bool enemy, bool fully_active_only);
  std::int32_t adjacent_unit_count(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                   std::int32_t tile_type, bool enemy, bool fully_active_only);
  ref<POSITION_LIST> adjacent_unit_position_list(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                                 std::int32_t tile_type, bool enemy, bool fully_active_only);
  bool adjacent_axis_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                           std::int32_t movement_type, std::int32_t tile_type);
  bool adjacent_allied_units(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                             std::int32_t movement_type, std::int32_t tile_type);
  bool adjacent_diagonal_unit(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                              std::int32_t neighbour_type_id, std::int32_t reference_country_id, bool enemy);
  ref<POSITION_LIST> adjacent_diagonal_unit_position_list(std::int32_t minimum_count,
                                                          const ref<MAP_POSITION>& position,
                                                          std::int32_t neighbour_type_id,
                                                          std::int32_t reference_country_id, bool enemy);
  bool adjacent_true_unit(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                          std::int32_t neighbour_type_id, std::int32_t reference_country_id, bool enemy);
  ref<POSITION_LIST> adjacent_true_unit_position_list(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                                      std::int32_t neighbour_type_id,
                                                      std::int32_t reference_country_id, bool enemy);

  // ---- Adjacent tiles and resources -------------------------------------

  bool adjacent_empty_tile(const ref<MAP_POSITION>& position, std::int32_t movement_type, std::int32_t tile_type,
                           bool neutral_land_and_water_only);
  ref<MAP_POSITION> adjacent_empty_tile_position(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                                 std::int32_t tile_type, bool neutral_land_and_water_only);
  ref<POSITION_LIST> adjacent_empty_tile_list(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                              std::int32_t tile_type, bool neutral_land_and_water_only);
  bool adjacent_tile_type(const ref<MAP_POSITION>& position, std::int32_t movement_type, std::int32_t tile_type,
                          bool neutral_land_and_water_only);
  ref<POSITION_LIST> adjacent_tile_type_list(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                             std::int32_t tile_type, bool neutral_land_and_water_only);
  bool adjacent_neutral_tile(const ref<MAP_POSITION>& position, std::int32_t movement_type);
  bool adjacent_resource(const ref<MAP_POSITION>& position, std::int32_t movement_type, bool enemy,
                         bool include_neutral);
  bool adjacent_resource_type(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                              std::int32_t resource_id, std::int32_t minimum_strength, bool enemy);
  ref<MAP_POSITION> adjacent_resource_type_position(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                                    std::int32_t resource_id, std::int32_t minimum_strength,
                                                    bool enemy);

  // ---- Research values, upgrades and enemy research ---------------------

  void set_updated_unit_research_values(const ref<UNIT>& unit);
  void set_base_cost_of_unit(const ref<UNIT>& unit);
  bool upgradeable_unit(const ref<UNIT>& unit);
  bool upgradeable_resource(const ref<RESOURCE>& resource, const ref<TILE>& tile);
  ref<ARRAY<std::int32_t>> calculate_highest_enemy_research_levels();
  bool new_units_available();

  // ---- Headquarters attachment ------------------------------------------

  ref<MAP_POSITION> parent_hq_position(const ref<MAP_POSITION>& position, std::int32_t country_id);
  void update_hq_attached_unit_list_with_new_unit_position(const ref<MAP_POSITION>& old_position,
                                                           const ref<MAP_POSITION>& new_position,
                                                           std::int32_t country_id);
  void clear_hq_attached_unit_list_of_old_unit_position(const ref<MAP_POSITION>& old_position,
                                                        std::int32_t country_id);
  float parent_hq_experience_value(const ref<MAP_POSITION>& position, std::int32_t country_id);
  float parent_hq_rating_value(const ref<MAP_POSITION>& position, std::int32_t country_id);
  void update_parent_hq_experience_after_unit_combat(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                     float experience_change);

  // ---- Build lists, unit names and counts -------------------------------

  std::int32_t build_list_hq_rating(std::int32_t country_id, const std::string& name);
  bool build_list_has_unit_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name);
  void add_build_list_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name);
  void remove_build_list_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name);
  void replace_build_list_name(std::int32_t country_id, std::int32_t unit_id, const std::string& old_name,
                               const std::string& new_name);
  bool has_unit_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name);
  std::int32_t number_of_unit_type(std::int32_t country_id, std::int32_t unit_id);
  bool active_units();
  ref<POSITION_LIST> unit_position_list();
  ref<POSITION_LIST> enemy_unit_position_list();
  ref<POSITION_LIST> enemy_resource_position_list();
  // How many positions those two lists would hold, counted up to limit
  // only: a count does not depend on the scan order.
  std::int32_t enemy_unit_position_count(std::int32_t limit);
  std::int32_t enemy_resource_position_count(std::int32_t limit);

  // ---- Diplomatic activity and unit status ------------------------------

  ref<ARRAY<std::int32_t>> calculate_friendly_diplomatic_activity();
  ref<ARRAY<std::int32_t>> calculate_enemy_diplomatic_activity();
  ref<ARRAY<std::int32_t>> calculate_highest_friendly_diplomatic_activity();
  bool has_active_minor(std::int32_t major_id);
  void update_country_unit_morale_status(std::int32_t country_id, std::int32_t land_minimum,
                                         std::int32_t land_maximum, std::int32_t naval_minimum,
                                         std::int32_t naval_maximum);
  bool submarine_dives_from_attack(const ref<UNIT>& attacker, const ref<UNIT>& submarine);

  // ---- Campaign clean-up --------------------------------------------------

  void remove_inapplicable_ai_flagged_events();
  void remove_neutral_units_from_unit_map();
  void wipe_out_production_lists_for_surrendered_or_annexed_countries();
  void set_annexed_countries_to_proper_control();
  void set_unsupplied_naval_units_to_partial_supply();

 protected:
  // The rules object as the last class of the rules chain, for routines
  // that call a feature of a class further down the chain.
  COMBAT_CALCULATIONS& full_rules();

  // Logs the failure being handled under the routine's label and passes it
  // on; every rules routine's handler ends here.
  [[noreturn]] void rescue(const char* label);

  // Plain-coordinate forms of the queries, for the hot loops of the
  // searches: no position objects are made.
  bool valid_adjacent_tile_at(std::int32_t x, std::int32_t y, std::int32_t ax, std::int32_t ay,
                              std::int32_t movement_type, std::int32_t tile_type);
  // The parts of that test for scans that know the direction d of the
  // neighbour: the movement and tile types it accepts at all, whether a
  // tile of kind `kind` is one of tile_type, and the whole test for the
  // neighbour's tile `target` once the types are accepted.
  static bool crossing_kinds(std::int32_t movement_type, std::int32_t tile_type) {
    return (movement_type == TYPE_ID_CONSTANTS::land_type_id || movement_type == TYPE_ID_CONSTANTS::water_type_id) &&
           tile_type >= TYPE_ID_CONSTANTS::land_type_id && tile_type <= TYPE_ID_CONSTANTS::land_and_water_type_id;
  }
  static bool tile_kind_admits(std::int32_t tile_type, std::int32_t kind) {
    return kind == TYPE_ID_CONSTANTS::land_and_water_type_id ||
           (tile_type != TYPE_ID_CONSTANTS::land_and_water_type_id && kind == tile_type);
  }
  bool crossing_open(std::int32_t x, std::int32_t y, const TILE& target, std::int32_t d, std::int32_t movement_type,
                     std::int32_t tile_type) const;
  std::int32_t alignment_of(std::int32_t country_id) const;
  std::int32_t activation_of(std::int32_t country_id) const;
  // The alignment of the side to move (1 Axis, 2 Allies) and of the other.
  std::int32_t side_to_move() const;
  std::int32_t other_side() const;
  bool friendly_alignment(std::int32_t alignment) const { return alignment == side_to_move(); }
  bool enemy_alignment(std::int32_t alignment) const { return alignment == other_side(); }
  // Inline: the searches and fills read the layers millions of times a turn.
  UNIT* unit_at(std::int32_t x, std::int32_t y) const { return campaign_->unit_map()->item_at(x, y).get(); }
  TILE* tile_at(std::int32_t x, std::int32_t y) const { return campaign_->tile_map()->item_at(x, y).get(); }
  RESOURCE* resource_at(std::int32_t x, std::int32_t y) const {
    return campaign_->resource_map()->item_at(x, y).get();
  }
  std::int32_t unit_count_around(std::int32_t x, std::int32_t y, std::int32_t movement_type,
                                 std::int32_t tile_type, bool enemy, bool fully_active_only,
                                 POSITION_LIST* list);
  // The units of the type on the tiles around (x, y) in scan order, with
  // the direction each stands in, before any crossing or side test: for a
  // type other than land and water, at least the count of unit_count_around
  // with that tile type.
  struct UNITS_AROUND {
    struct NEIGHBOUR {
      const UNIT* unit;
      std::int32_t x;
      std::int32_t y;
      std::int32_t direction;
    };
    std::array<NEIGHBOUR, 8> neighbours;
    std::int32_t count = 0;
  };
  UNITS_AROUND units_of_type_around(std::int32_t x, std::int32_t y, std::int32_t type_id) const;
  // unit_count_around(x, y, type_id, type_id, enemy, true, nullptr) from the
  // units that units_of_type_around(x, y, type_id) found, so that the zone of
  // control, which asks both, reads the neighbours once.
  std::int32_t fully_active_count_among(std::int32_t x, std::int32_t y, const UNITS_AROUND& around,
                                        std::int32_t type_id, bool enemy);
  bool hidden_unit_around(std::int32_t x, std::int32_t y, std::int32_t movement_type, std::int32_t tile_type,
                          std::int32_t fog_value, std::int32_t* found_x, std::int32_t* found_y);
  float step_distance(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) const;
  // The linear cell (y * width + x) of the parent headquarters of (x, y)
  // for the country, -1 for none: parent_hq_position without the position
  // objects.
  std::int32_t parent_hq_cell(std::int32_t x, std::int32_t y, std::int32_t country_id);
  // The headquarters on that cell, for the readiness values.
  const HQ* parent_hq_at(std::int32_t x, std::int32_t y, std::int32_t country_id);
  // What a headquarters adds to the readiness of its attached units.
  static float hq_experience_value(const HQ& hq);
  static float hq_rating_value(const HQ& hq);

 private:
  // The maps, lists and arrays the rules work in, empty, for the campaign's
  // map size.
  void make_working_tables();
  // The whole-map scan that the attachment index stands in for; it answers
  // where the index cannot.
  std::int32_t scanned_parent_hq_cell(std::int32_t x, std::int32_t y, std::int32_t country_id);

  ref<CAMPAIGN> campaign_;
  ref<OPTIONS> options_;
  std::string execution_path_;
  ref<GAME_LIST<ref<UNIT>>> unit_sprite_data_list_;
  ref<GAME_LIST<ref<RESOURCE>>> resource_sprite_data_list_;
  ref<ARRAY<ref<RESOURCE_STRUCT>>> resource_info_array_;
  ref<ARRAY<ref<MILITARY_STRENGTH_STRUCT>>> military_strength_info_array_;
  ref<LINKED_LIST<ref<CONVOY_EVENT>>> active_convoy_event_list_;
  ref<LINKED_LIST<ref<POSITION_LIST>>> active_convoy_event_path_list_;
  ref<LINKED_LIST<ref<CONVOY_EVENT>>> inactive_convoy_event_list_;
  ref<LINKED_LIST<ref<POSITION_LIST>>> inactive_convoy_event_path_list_;
  ref<MAP<std::int32_t>> land_connection_map_;
  ref<MAP<std::int32_t>> naval_connection_map_;
  ref<MAP<float>> offensive_power_map_;
  ref<MAP<float>> defensive_power_map_;
  ref<MAP<float>> tactical_land_threat_map_;
  ref<MAP<float>> tactical_air_threat_map_;
  ref<MAP<float>> tactical_naval_threat_map_;
  ref<MAP<float>> tactical_land_defence_map_;
  ref<MAP<float>> tactical_air_defence_map_;
  ref<MAP<float>> tactical_naval_defence_map_;
  ref<POSITION_LIST> sorted_offensive_land_unit_list_;
  ref<POSITION_LIST> sorted_offensive_naval_unit_list_;
  ref<POSITION_LIST> sorted_defensive_land_unit_list_;
  ref<POSITION_LIST> sorted_defensive_naval_unit_list_;
  ref<POSITION_LIST> sorted_amphibious_transport_list_;
  ref<POSITION_LIST> sorted_threatened_city_by_land_list_;
  ref<POSITION_LIST> sorted_threatened_city_by_air_list_;
  ref<POSITION_LIST> sorted_threatened_city_by_naval_list_;
  ref<POSITION_LIST> sorted_threatened_port_by_land_list_;
  ref<POSITION_LIST> sorted_threatened_port_by_air_list_;
  ref<POSITION_LIST> sorted_threatened_port_by_naval_list_;
  ref<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>> total_offensive_power_info_array_;
  ref<ARRAY<ref<OFFENSIVE_DEFENSIVE_POWER_STRUCT>>> total_defensive_power_info_array_;
  RANDOM_SEQUENCE rnd_;
  HQ_ATTACHMENT_INDEX hq_index_;
  std::int32_t map_width_ = 0;
  std::int32_t map_height_ = 0;
};

}  // namespace qv7
