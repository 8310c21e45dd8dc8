#pragma once
// Movement ranges of units and the walks read back from them.

#include <array>
#include <cstdint>
#include <vector>

#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

class COUNTRY_SIDES;
class LAND_UNIT;

class UNIT_MOVEMENT_CALCULATIONS : public PATH_AND_RANGE_CALCULATIONS {
 public:
  UNIT_MOVEMENT_CALCULATIONS();
  ~UNIT_MOVEMENT_CALCULATIONS() override;
  // ---- Movement range lists -----------------------------------------------

  // Every tile the unit can reach from position with its action points: one
  // edge (predecessor, tile, summed cost) each time a tile leaves the fill's
  // queue, the start's own edge first. Excluded positions count as visited.
  ref<EDGE_LIST> calculate_unit_movement_range_list(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                    const ref<POSITION_LIST>& excluded_positions);
  bool queueable_unit_movement_tile(const ref<UNIT>& unit, std::int32_t step_cost, const ref<MAP_POSITION>& from,
                                    const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& cost,
                                    const ref<MAP<std::int32_t>>& visited);

  // The same list seen from the side not on turn: friend and foe swapped.
  ref<EDGE_LIST> calculate_unit_movement_range_list_for_ai_enemy_units(const ref<UNIT>& unit,
                                                                       const ref<MAP_POSITION>& position,
                                                                       const ref<POSITION_LIST>& excluded_positions);
  bool queueable_unit_movement_tile_for_ai_enemy_units(const ref<UNIT>& unit, std::int32_t step_cost,
                                                       const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                                       const ref<MAP<std::int32_t>>& cost,
                                                       const ref<MAP<std::int32_t>>& visited);

  // A naval unit's list that keeps away from enemy ships and resources.
  ref<EDGE_LIST> calculate_unit_movement_range_list_for_ai_naval_units(const ref<UNIT>& unit,
                                                                       const ref<MAP_POSITION>& position,
                                                                       bool avoid_enemy_naval_units,
                                                                       bool avoid_enemy_resources);
  bool queueable_unit_movement_tile_for_naval_units(const ref<UNIT>& unit, std::int32_t step_cost,
                                                    const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                                    const ref<MAP<std::int32_t>>& cost,
                                                    const ref<MAP<std::int32_t>>& visited, bool avoid_enemy_resources,
                                                    bool avoid_enemy_naval_units);

  // What entering the tile at (x, y), on the map, costs a unit that does not fly, before
  // the rivers and zones of control that can only add to it: the tile's
  // and its terrain's cost by the ordinary list, the tile's alone by the
  // computer's naval list (naval_list); never below 0.
  std::int32_t movement_entry_cost(std::int32_t x, std::int32_t y, bool naval_list);

  // ---- Walks read back from edge lists -------------------------------------

  ref<POSITION_LIST> calculate_shortest_path(const ref<MAP_POSITION>& position,
                                             const ref<MAP_POSITION>& target_position,
                                             const ref<EDGE_LIST>& edge_list);
  ref<POSITION_LIST> calculate_shortest_path_restricted_by_weighted_range(const ref<MAP_POSITION>& position,
                                                                          const ref<MAP_POSITION>& target_position,
                                                                          const ref<EDGE_LIST>& edge_list,
                                                                          std::int32_t range);
  ref<POSITION_LIST> calculate_shortest_unit_movement_path(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                           const ref<MAP_POSITION>& target_position,
                                                           const ref<EDGE_LIST>& range_list, bool stop_at_hidden);
  ref<POSITION_LIST> calculate_shortest_unit_controlled_movement_path(const ref<UNIT>& unit,
                                                                      const ref<MAP_POSITION>& position,
                                                                      const ref<MAP_POSITION>& target_position,
                                                                      const ref<POSITION_LIST>& laid_positions,
                                                                      bool stop_at_hidden);
  ref<POSITION_LIST> calculate_shortest_unit_movement_path_restricted_by_action_points(
      const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
      const ref<EDGE_LIST>& range_list, bool stop_at_hidden);
  // calculate_land_path_list's search from position to target_position and
  // the walk that the call above reads from its list, read from the
  // search's own edges without making the list: the same positions. Void
  // when the search lists no edge.
  ref<POSITION_LIST> land_path_walk_restricted_by_action_points(
      const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
      bool count_river_crossings, bool count_terrain_costs, bool count_enemy_adjacency, bool blocked_by_units,
      bool include_neutral, bool stop_at_hidden);

  // ---- Operate and unload lists ----------------------------------------------

  ref<POSITION_LIST> calculate_unit_operate_list(const ref<MAP_POSITION>& position);
  ref<POSITION_LIST> calculate_unit_event_operate_list(const ref<MAP_POSITION>& position);
  bool queable_unit_operate_tile(const ref<LAND_UNIT>& unit, const ref<MAP_POSITION>& from,
                                 const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& visited);
  ref<POSITION_LIST> calculate_unit_unload_list(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                bool require_free, bool any_owner);

 protected:
  // Whose point of view a movement fill takes.
  enum class MOVEMENT_VIEW { own, ai_enemy, ai_naval };
  struct MOVEMENT_RULES {
    MOVEMENT_VIEW view = MOVEMENT_VIEW::own;
    bool avoid_enemy_resources = false;
    bool avoid_enemy_naval_units = false;
  };

  // The step cost of entering (nx, ny) from (px, py) in direction d, by the
  // rules of the view, within the running movement fill. Never negative, so
  // no re-queueing fill can loop. Where the zone of control can only add to
  // it, the caller passes the points left as affordable: a step that costs
  // more than that without the zone answers that cost, which the admission
  // refuses as it would the whole cost, and the zone is not worked out.
  std::int32_t movement_step_cost(const GROUND& ground, const COUNTRY_SIDES& sides, const UNIT& unit,
                                  const MOVEMENT_RULES& rules, std::int32_t px, std::int32_t py, std::int32_t nx,
                                  std::int32_t ny, std::int32_t d, std::int32_t affordable);
  // The part of a step's cost that the entered tile gives by itself.
  static std::int32_t entered_cell_cost(const GROUND_CELLS::CELL& to, bool naval_list);
  // The admission test on plain values: the to tile's visited flag and cost
  // and the from tile's cost stand for the fill's maps, and action_points
  // for the mover's, decoded once per fill.
  bool movement_admits(const GROUND& ground, const COUNTRY_SIDES& sides, const UNIT& unit,
                       const MOVEMENT_RULES& rules, std::int32_t action_points, std::int32_t step_cost,
                       std::int32_t px, std::int32_t py, std::int32_t nx, std::int32_t ny, std::int32_t from_cost,
                       bool to_visited, std::int32_t to_cost);
  // Whether a tile taken from the queue is listed (the start always is).
  bool movement_listed(const COUNTRY_SIDES& sides, const UNIT& unit, const MOVEMENT_RULES& rules, std::int32_t x,
                       std::int32_t y);

  // Plain forms of the side tests the fills ask per tile.
  bool unit_matches_tile(const UNIT& unit, const TILE& tile) const;
  bool unit_matches_tile(const COUNTRY_SIDES& sides, const UNIT& unit, const TILE& tile) const;
  // The same test on a tile's owner and controller.
  bool unit_matches_owner(const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t country_id,
                          std::int32_t control_id) const;
  bool friendly_control(std::int32_t control_id) const { return friendly_alignment(alignment_of(control_id)); }
  bool enemy_control(std::int32_t control_id) const { return enemy_alignment(alignment_of(control_id)); }
  bool hidden_at(std::int32_t x, std::int32_t y) const;
  // A river there costs nothing: weather on, the tile in a zone of snow or
  // a frozen zone.
  bool tile_frozen(std::int32_t x, std::int32_t y) const;

 private:
  ref<EDGE_LIST> movement_fill(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                               const POSITION_LIST* excluded_positions, const MOVEMENT_RULES& rules);
  bool queueable_with_maps(const ref<UNIT>& unit, const MOVEMENT_RULES& rules, std::int32_t step_cost,
                           const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                           const ref<MAP<std::int32_t>>& cost, const ref<MAP<std::int32_t>>& visited);
  ref<POSITION_LIST> read_back(const ref<MAP_POSITION>& start, const ref<MAP_POSITION>& end,
                               const ref<EDGE_LIST>& edge_list, const UNIT* stop_unit);
  bool stops_walk(const UNIT& unit, const ref<MAP_POSITION>& position);
  void back_off_held_tiles(const UNIT& mover, POSITION_LIST& walk);
  // The walk of land_path_walk_restricted_by_action_points read from the
  // last search's recorded edges; sets missed when a look-up finds no edge
  // into a position.
  ref<POSITION_LIST> recorded_land_walk(const UNIT& unit, std::int32_t start_cell, const MAP_POSITION& target,
                                        bool stop_at_hidden, bool& missed);
  // The last cuts of a walk restricted by action points: a land unit stops
  // before a neutral tile or one it may not enter, any unit before an enemy.
  void cut_walk_at_borders_and_enemies(const UNIT& unit, POSITION_LIST& walk);
  ref<POSITION_LIST> operate_list(const ref<MAP_POSITION>& position, bool event_targets);
  // The step from (fx, fy) to its neighbour (tx, ty), which lies in
  // direction d of it (-1 when it is no neighbour).
  bool operate_step(const GROUND& ground, const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t fx,
                    std::int32_t fy, std::int32_t tx, std::int32_t ty, std::int32_t d, bool to_visited);
  // The side, activation and cooperation conditions of operate_step on a
  // tile's owner and controller, which depend on nothing else while a list
  // is made: each pair of ids is worked out once per list.
  bool operate_owner_open(const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t country_id,
                          std::int32_t control_id);
  bool operate_owner_conditions(const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t country_id,
                                std::int32_t control_id) const;
  void forget_operate_owners() { operate_owners_.fill(-1); }
  static constexpr std::int32_t owner_ids = last_country_id + 1;
  std::array<std::int8_t, owner_ids * owner_ids> operate_owners_{};
  // Working arrays of the operate list, kept between calls: a cell is
  // visited (or listed as a target) when its mark is the call's stamp.
  std::uint32_t operate_stamp_ = 0;
  std::vector<std::uint32_t> operate_visited_;
  std::vector<std::uint32_t> operate_listed_;
  std::vector<std::int32_t> operate_queue_;
  std::vector<std::int32_t> operate_targets_;
  // The conditions on a tile's owner and controller read the countries'
  // sides as the fill's sides hold them.
  bool cooperation_condition(const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t country_id,
                             std::int32_t control_id) const;
  bool side_and_activation_condition(const COUNTRY_SIDES& sides, const UNIT& unit, std::int32_t country_id,
                                     std::int32_t control_id) const;

  // Working arrays of the movement fills, kept between calls. A cell is
  // visited when its stamp equals the call's stamp. Its cost sits beside the
  // stamp: the fill reads both for most neighbours it tries.
  struct MOVEMENT_MARK {
    std::uint32_t stamp = 0;
    std::int32_t cost = 0;
  };
  std::uint32_t movement_stamp_ = 0;
  std::vector<MOVEMENT_MARK> movement_marks_;
  std::vector<std::int32_t> movement_predecessor_;
  std::vector<ref<MAP_POSITION>> movement_taken_;
  // The zone of control of a cell in the running fill, known when its
  // stamp is the fill's.
  std::vector<std::uint32_t> movement_zone_stamp_;
  std::vector<std::uint8_t> movement_zone_;
  bool fill_zone_of_control(const UNIT& unit, const MOVEMENT_RULES& rules, std::int32_t x, std::int32_t y);
  std::vector<std::int32_t> movement_queue_;
};

}  // namespace qv7
