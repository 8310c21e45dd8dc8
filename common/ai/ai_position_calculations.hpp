#pragma once
// The computer opponent's position searches: the nearest cities and ports,
// where to board, unload and land transported units, where a unit in the
// way steps aside to, and which goals, cities, resources and convoy places
// are within a unit's reach.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "common/rules/combat_calculations.hpp"

namespace qv7 {

class RAIDER_EDGE;

class AI_POSITION_CALCULATIONS : public COMBAT_CALCULATIONS {
 public:
  AI_POSITION_CALCULATIONS();
  ~AI_POSITION_CALCULATIONS() override;
  // ---- Cities and ports of a side, in scan order ---------------------------

  ref<POSITION_LIST> friendly_city_position_list();
  ref<POSITION_LIST> enemy_city_position_list();
  ref<POSITION_LIST> friendly_port_position_list();
  ref<POSITION_LIST> enemy_port_position_list();

  // ---- Nearest city and port --------------------------------------------------

  // Each search first rebuilds the connection map it uses, then answers the
  // position itself when it qualifies, then a qualifying place next to it,
  // then the nearest qualifying place of the side's list (the first in scan
  // order among equals, nothing 1000 or more away); Void when none.
  ref<MAP_POSITION> calculate_nearest_city_position(const ref<MAP_POSITION>& position, bool same_region, bool enemy,
                                                    bool full_activation);
  ref<MAP_POSITION> calculate_nearest_city_position_with_exclusion(const ref<MAP_POSITION>& position,
                                                                   const ref<MAP_POSITION>& excluded_position,
                                                                   bool same_region, bool enemy,
                                                                   bool full_activation);
  ref<MAP_POSITION> calculate_nearest_port_position(const ref<MAP_POSITION>& position, bool same_region, bool enemy,
                                                    bool full_activation);
  // Friendly places that the threatened lists do not name (and, for ports,
  // with no enemy land unit beside them).
  ref<MAP_POSITION> calculate_nearest_non_threatened_city_position(const ref<MAP_POSITION>& position,
                                                                   bool same_region, bool full_activation);
  ref<MAP_POSITION> calculate_nearest_non_threatened_port_position(const ref<MAP_POSITION>& position,
                                                                   bool same_region, bool full_activation);
  ref<MAP_POSITION> calculate_nearest_non_threatened_empty_port_position(const ref<MAP_POSITION>& position,
                                                                         const ref<EDGE_LIST>& edge_list,
                                                                         bool same_region, bool full_activation);

  // ---- Boarding, unloading, landing and stepping aside ------------------------

  // The first tile of the unit's reach it can step aside to: empty, and
  // holding no resource, a friendly one or an enemy one other than a port.
  ref<MAP_POSITION> calculate_nearest_unit_bump_position(const ref<MAP_POSITION>& position,
                                                         const ref<EDGE_LIST>& edge_list);
  // Where a land unit should stand to board a transport in a friendly port.
  // Rebuilds the land connection map without neutral tiles first.
  ref<MAP_POSITION> calculate_nearest_transport_position(const ref<MAP_POSITION>& position,
                                                         const ref<MAP_POSITION>& goal_position, bool same_region,
                                                         bool full_activation);
  ref<MAP_POSITION> calculate_best_transport_unload_position(const ref<MAP_POSITION>& position);
  ref<MAP_POSITION> calculate_best_amphibious_unload_position(const ref<MAP_POSITION>& position,
                                                              const ref<MAP_POSITION>& goal_position);
  ref<MAP_POSITION> calculate_best_transport_disembark_position(const ref<MAP_POSITION>& position,
                                                                const ref<MAP_POSITION>& goal_position,
                                                                const ref<EDGE_LIST>& edge_list);
  // A water position to sail to (node1) and the land tile to land on
  // (node2), nearest the land goal.
  ref<MAP_EDGE> calculate_best_amphibious_disembark_position(const ref<MAP_POSITION>& position,
                                                             const ref<MAP_POSITION>& land_goal_position,
                                                             const ref<MAP_POSITION>& sea_goal_position,
                                                             const ref<EDGE_LIST>& edge_list);
  // The water tile (node1) within step_limit sea steps and the empty enemy
  // (or friendly) land tile beside it (node2) nearest the start.
  ref<MAP_EDGE> calculate_nearest_coastal_position_from_sea_position(const ref<MAP_POSITION>& position,
                                                                     std::int32_t step_limit, bool enemy);
  bool queueable_coastal_position_tile_from_sea_position(std::int32_t step_limit, const ref<MAP_POSITION>& from,
                                                         const ref<MAP_POSITION>& to,
                                                         const ref<MAP<std::int32_t>>& reached,
                                                         const ref<MAP<std::int32_t>>& steps);

  // ---- Coastal landing position of an amphibious plan (editor) ----------------

  // The water position from which a landing at start_position is made: a
  // water or coastal tile next to land at most step_range steps from the
  // start, the one nearest target_position (the first met among equals,
  // nothing 1000 or more away). A first pass lands only on land without a
  // resource; a second, run when the first finds nothing, on any land.
  // Water positions holding a resource are never taken. Void when none.
  ref<MAP_POSITION> calculate_nearest_coastal_position_from_land_position(const ref<MAP_POSITION>& start_position,
                                                                          const ref<MAP_POSITION>& target_position,
                                                                          std::int32_t step_range);
  // The step test of that search, from position onto its neighbour
  // next_position: land or coastal tiles within the range, over an edge the
  // land rule leaves open, and a queued tile only by a shorter way.
  bool queueable_coastal_position_tile_from_land_position(std::int32_t step_range,
                                                          const ref<MAP_POSITION>& position,
                                                          const ref<MAP_POSITION>& next_position,
                                                          const ref<MAP<std::int32_t>>& queued_map,
                                                          const ref<MAP<std::int32_t>>& distance_map);

  // ---- Targets within reach and convoy places --------------------------------

  // The first goal of the first offensive or amphibious plan that is empty
  // and within the reach.
  ref<MAP_POSITION> calculate_capturable_goal_position(const ref<EDGE_LIST>& edge_list);
  // The first empty enemy city, capital or fortress of the reach.
  ref<MAP_POSITION> calculate_capturable_city_position(const ref<EDGE_LIST>& edge_list);
  // An enemy oil field, else mine, next to the unit and within its reach.
  ref<MAP_POSITION> calculate_capturable_resource_position(const ref<EDGE_LIST>& edge_list);
  // Where a unit that has come ashore moves: a plan goal within reach, else
  // the first inland tile (its own first) from which it can strike an enemy.
  ref<MAP_POSITION> calculate_best_unload_position(const ref<MAP_POSITION>& position, const ref<EDGE_LIST>& edge_list);
  // The source or destination of an enemy convoy nearest the position.
  ref<MAP_POSITION> calculate_nearest_convoy_port_position(const ref<MAP_POSITION>& position, const ref<UNIT>& unit);
  // The enemy submarine lying in wait on an own convoy's route nearest the
  // hunter, with that convoy's source and destination.
  ref<RAIDER_EDGE> calculate_nearest_convoy_raider_position(const ref<MAP_POSITION>& position);

 protected:
  // A convoy of the side with that alignment: it carries production to a
  // country of the side, from a country of the side or one that has
  // surrendered.
  bool convoy_of_side(const CONVOY_EVENT& convoy, std::int32_t alignment) const;
  // Convoy route positions on the map's frame are never taken.
  bool convoy_route_frame(std::int32_t x, std::int32_t y) const;
  // Whether the list holds a position equal to (x, y).
  static bool list_holds_position(const POSITION_LIST& list, std::int32_t x, std::int32_t y);
  // Whether a place on (x, y) belongs to the other side (enemy) or to the
  // side to move: the side of the country controlling the tile.
  bool side_place(std::int32_t x, std::int32_t y, bool enemy) const;

 private:
  // The place kinds of the searches: cities (city, capital, fortress) or
  // ports.
  enum class PLACE { city, port };
  struct NEAREST_SEARCH {
    PLACE place = PLACE::city;
    bool enemy = false;
    // Extra candidate test of the list scan, on the candidate's cell.
    std::function<bool(std::int32_t, std::int32_t)> passes;
  };
  // The list scan of the nearest searches: the first candidate of the
  // side's place list, in scan order, strictly nearer than every earlier
  // one and than 1000.
  ref<MAP_POSITION> nearest_listed_place(const MAP_POSITION& from, const NEAREST_SEARCH& search);
  // The adjacent-place step: for each kind in order, the place that
  // adjacent_resource_type_position names, when accept takes it.
  ref<MAP_POSITION> adjacent_place(const ref<MAP_POSITION>& position, std::int32_t mode,
                                   std::initializer_list<std::int32_t> kinds, bool enemy,
                                   const std::function<bool(const MAP_POSITION&)>& accept);
  ref<POSITION_LIST> place_position_list(PLACE place, bool enemy);
  // The cells that hold a resource, in scan order (x outer, y inner): every
  // other cell fails every place test, so the place searches look at these
  // only. Remembered while the resource map is the same object and unwritten.
  struct RESOURCE_CELL {
    std::int32_t x;
    std::int32_t y;
  };
  const std::vector<RESOURCE_CELL>& resource_cells();
  std::vector<RESOURCE_CELL> resource_cells_;
  ref<MAP<ref<RESOURCE>>> resource_cells_map_;
  std::uint64_t resource_cells_writes_ = 0;
  std::int32_t resource_cells_width_ = -1;
  std::int32_t resource_cells_height_ = -1;
  bool place_at(std::int32_t x, std::int32_t y, PLACE place, bool enemy) const;
  // Whether an enemy unit stands within the strike range of the unit on the
  // position.
  bool enemy_within_strike_range(const ref<MAP_POSITION>& position);
  bool full_activation_at(std::int32_t x, std::int32_t y) const;
  bool safe_city(std::int32_t x, std::int32_t y, bool full_activation);
  bool safe_port(std::int32_t x, std::int32_t y, bool full_activation);
  ref<MAP_POSITION> nearest_city(const ref<MAP_POSITION>& position, const MAP_POSITION* excluded, bool same_region,
                                 bool enemy, bool full_activation);
  ref<MAP_POSITION> nearest_safe_port(const ref<MAP_POSITION>& position, const ref<EDGE_LIST>* edge_list,
                                      bool same_region, bool full_activation);

  // Weather of a position for the landing tests.
  bool frozen_at(std::int32_t x, std::int32_t y) const;
  bool snow_at(std::int32_t x, std::int32_t y) const;
  bool port_landing(const ref<MAP_POSITION>& position);
  bool landing_allowed(const ref<MAP_POSITION>& position, const POSITION_LIST& unload_list);
  bool bumpable_unit(const ref<MAP_POSITION>& position);
  bool coastal_step_admits(std::int32_t step_limit, std::int32_t fx, std::int32_t fy, std::int32_t tx,
                           std::int32_t ty, std::int32_t from_steps, bool to_reached, std::int32_t to_steps);
  // Evaluates a staging position of the amphibious landing search.
  void evaluate_staging_position(const ref<MAP_POSITION>& staging, std::int32_t country_id,
                                 const MAP_POSITION& land_goal, const ref<MAP_POSITION>& land_goal_position,
                                 float& best_distance, ref<MAP_EDGE>& best);

  // Working arrays of the coastal search, kept between calls.
  std::vector<std::int32_t> coastal_queue_;
  std::vector<std::uint32_t> coastal_reached_;
  std::vector<std::int32_t> coastal_steps_;
  std::uint32_t coastal_stamp_ = 0;
};

}  // namespace qv7
