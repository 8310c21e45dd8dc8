#pragma once
// Range fills, connection maps and path search graphs over the map.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/rules/game_engine.hpp"
#include "common/rules/ground_cells.hpp"

namespace qv7 {

class COUNTRY_SIDES;
class TERRAIN;
class TILE;
class UNIT;

class PATH_AND_RANGE_CALCULATIONS : public GAME_ENGINE {
 public:
  PATH_AND_RANGE_CALCULATIONS();
  ~PATH_AND_RANGE_CALCULATIONS() override;
  // ---- Remembered range fills ------------------------------------------------

  // While a scope is open the caller promises that tiles and terrain stand
  // still (a computer turn moves units but changes neither), so a range
  // fill's tiles and their order depend only on its start, range, movement
  // type and cost rule: each fill is worked out once and replayed after.
  class RANGE_FILL_MEMO_SCOPE {
   public:
    explicit RANGE_FILL_MEMO_SCOPE(PATH_AND_RANGE_CALCULATIONS& rules);
    ~RANGE_FILL_MEMO_SCOPE();
    RANGE_FILL_MEMO_SCOPE(const RANGE_FILL_MEMO_SCOPE&) = delete;
    RANGE_FILL_MEMO_SCOPE& operator=(const RANGE_FILL_MEMO_SCOPE&) = delete;

   private:
    PATH_AND_RANGE_CALCULATIONS& rules_;
  };

  // ---- Edge-crossing rules ------------------------------------------------

  // The land rule, read on the tile left; the naval rule, read on the tile
  // entered. direction is 0 North to 7 North West.
  static bool land_edge_crossing_blocked(std::int32_t mask, std::int32_t direction);
  static bool naval_edge_crossing_blocked(std::int32_t mask, std::int32_t direction);

  // ---- Connection maps --------------------------------------------------

  void calculate_land_connection_map(bool include_neutral) override;
  void calculate_land_connection_map_special();
  bool queueable_land_connection_tile(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                      const ref<MAP<std::int32_t>>& visited, bool include_neutral);
  bool queueable_land_connection_tile_special(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                              const ref<MAP<std::int32_t>>& visited);
  void calculate_naval_connection_map(bool avoid_enemy_coast) override;
  bool queueable_naval_connection_tile(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                       const ref<MAP<std::int32_t>>& visited, bool avoid_enemy_coast);

  // ---- Path search graphs -------------------------------------------------

  ref<EDGE_LIST> calculate_land_path_list(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
                                          const ref<UNIT>& unit, bool count_river_crossings,
                                          bool count_terrain_costs, bool count_enemy_adjacency,
                                          bool blocked_by_units, bool include_neutral) override;
  bool queueable_land_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                const ref<MAP_POSITION>& destination, const ref<MAP<std::int32_t>>& visited,
                                const ref<MAP<std::int32_t>>& cost, const ref<MAP<float>>& remaining,
                                bool blocked_by_units, bool include_neutral);
  bool listable_land_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                               const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& cost,
                               bool blocked_by_units, bool include_neutral);

  ref<EDGE_LIST> calculate_naval_path_list(const ref<MAP_POSITION>& position,
                                           const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
                                           bool avoid_enemy_resources, bool count_enemy_adjacency,
                                           bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                           bool blocked_by_units) override;
  ref<EDGE_LIST> calculate_naval_convoy_path_list(const ref<MAP_POSITION>& position,
                                                  const ref<MAP_POSITION>& target_position);
  // The last position of the shortest path to the target within the range,
  // as calculate_shortest_path_restricted_by_weighted_range reads it from
  // the search's path list (units do not block these searches), without
  // building the list; null when the search does not take the target or the
  // range reaches not even the start.
  ref<MAP_POSITION> calculate_land_path_reach(const ref<MAP_POSITION>& position,
                                              const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
                                              bool count_river_crossings, bool count_terrain_costs,
                                              bool count_enemy_adjacency, bool include_neutral, std::int32_t range);
  ref<MAP_POSITION> calculate_naval_path_reach(const ref<MAP_POSITION>& position,
                                               const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
                                               bool avoid_enemy_resources, bool count_enemy_adjacency,
                                               bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                               std::int32_t range);
  bool queueable_naval_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& current,
                                 const ref<MAP_POSITION>& neighbour, const ref<MAP_POSITION>& destination,
                                 const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& cost,
                                 const ref<MAP<float>>& remaining, bool avoid_enemy_resources,
                                 bool avoid_enemy_land_units, bool avoid_enemy_naval_units, bool blocked_by_units);
  bool listable_naval_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& current,
                                const ref<MAP_POSITION>& neighbour, const ref<MAP<std::int32_t>>& visited,
                                const ref<MAP<std::int32_t>>& cost, bool avoid_enemy_resources,
                                bool avoid_enemy_land_units, bool avoid_enemy_naval_units, bool blocked_by_units);

  float land_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty, bool terrain_costs,
                         bool neutral_allowed) override;
  float naval_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) override;

  // Whether calculate_distance_between_land_positions (naval_positions)
  // from (x, y) to (tx, ty) can come out below bound. While every step of
  // those searches costs a point or more, neither a path's weight nor the
  // step count the distances fall back on is below the step count, so a
  // place at least bound steps away cannot beat bound: the loops that keep
  // the strictly nearest place skip its search.
  bool land_distance_may_be_below(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty,
                                  bool terrain_costs, float bound);
  bool naval_distance_may_be_below(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty, float bound);

  // ---- Range lists ------------------------------------------------------------

  // Every tile within range of position over tiles of the movement type, in
  // the order the breadth-first fill takes them; the start is not listed.
  ref<POSITION_LIST> calculate_range_list_from_position(const ref<MAP_POSITION>& position, std::int32_t range,
                                                        std::int32_t movement_type, bool ignore_terrain_costs);
  bool queueable_range_tile(std::int32_t range, std::int32_t movement_type, std::int32_t step_cost,
                            const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                            const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& distance);
  bool position_within_range_of_other_position(const ref<MAP_POSITION>& position,
                                               const ref<MAP_POSITION>& other_position, std::int32_t range,
                                               std::int32_t movement_type);
  bool any_axis_units_within_range_of_position(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                               std::int32_t movement_type, std::int32_t range);
  bool any_allied_units_within_range_of_position(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                                 std::int32_t movement_type, std::int32_t range);
  bool any_country_units_within_range_of_position(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                                  std::int32_t movement_type, std::int32_t range,
                                                  std::int32_t country_id);

  // ---- Nearest units ------------------------------------------------------------

  ref<MAP_POSITION> calculate_nearest_land_unit_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                         const ref<POSITION_LIST>& positions, bool same_region,
                                                         bool enemies, bool active_only, bool straight_distance,
                                                         bool count_terrain_costs, bool include_neutral,
                                                         std::int32_t maximum_distance);
  ref<MAP_POSITION> calculate_nearest_naval_unit_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                                          const ref<POSITION_LIST>& positions, bool same_region,
                                                          bool enemies, bool active_only, bool straight_distance,
                                                          std::int32_t maximum_distance);
  // The same searches over every unit on the map, as if given the map's
  // unit_position_list, reading only the tiles near enough to answer.
  ref<MAP_POSITION> calculate_nearest_land_unit_position_on_map(const ref<MAP_POSITION>& position,
                                                                std::int32_t country_id, bool same_region,
                                                                bool enemies, bool active_only, bool straight_distance,
                                                                bool count_terrain_costs, bool include_neutral,
                                                                std::int32_t maximum_distance);
  ref<MAP_POSITION> calculate_nearest_naval_unit_position_on_map(const ref<MAP_POSITION>& position,
                                                                 std::int32_t country_id, bool same_region,
                                                                 bool enemies, bool active_only,
                                                                 bool straight_distance,
                                                                 std::int32_t maximum_distance);
  // What a nearest-unit search asks; unit_type is the land or water type.
  struct NEAREST_UNIT_QUESTION {
    std::int32_t unit_type;
    std::int32_t country_id;
    bool same_region;
    bool enemies;
    bool active_only;
    bool straight_distance;
    bool count_terrain_costs;
    bool include_neutral;
    std::int32_t maximum_distance;
  };
  std::int32_t weighted_enemy_unit_direction(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                             const ref<POSITION_LIST>& positions, float maximum_distance);

  // ---- Air ranges ------------------------------------------------------------------

  ref<EDGE_LIST> calculate_air_fleet_range_list(const ref<MAP_POSITION>& position, bool weather_ignored);
  bool queueable_air_fleet_range_tile(const ref<UNIT>& unit, std::int32_t step_cost, const ref<MAP_POSITION>& start,
                                      const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                      const ref<MAP<std::int32_t>>& distance, const ref<MAP<std::int32_t>>& visited,
                                      bool weather_ignored);
  bool air_fleet_within_range_of_position(const ref<MAP_POSITION>& position, std::int32_t country_id, bool s_limit,
                                          bool moves_left, bool intercept, bool escort, bool own_country);
  ref<POSITION_LIST> air_fleet_position_list_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                      std::int32_t country_id, bool s_limit,
                                                                      bool moves_left, bool intercept, bool escort,
                                                                      bool own_country);
  bool enemy_air_fleet_within_range_of_position(const ref<MAP_POSITION>& position, bool s_limit, bool moves_left,
                                                bool intercept, bool escort, bool own_country);
  bool friendly_air_fleet_within_range_of_position(const ref<MAP_POSITION>& position, bool s_limit,
                                                   bool moves_left, bool intercept, bool escort, bool own_country);
  ref<MAP_POSITION> enemy_air_fleet_position_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                      bool s_limit, bool moves_left, bool intercept,
                                                                      bool escort, bool own_country);
  ref<MAP_POSITION> friendly_air_fleet_position_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                         bool s_limit, bool moves_left,
                                                                         bool intercept, bool escort,
                                                                         bool own_country);
  ref<POSITION_LIST> enemy_air_fleet_position_list_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                            bool s_limit, bool moves_left,
                                                                            bool intercept, bool escort,
                                                                            bool own_country);
  ref<POSITION_LIST> friendly_air_fleet_position_list_within_range_of_position(const ref<MAP_POSITION>& position,
                                                                               bool s_limit, bool moves_left,
                                                                               bool intercept, bool escort,
                                                                               bool own_country);
  bool bomber_within_range_of_position(const ref<MAP_POSITION>& position, std::int32_t country_id, bool s_limit,
                                       bool moves_left, bool own_country);
  bool enemy_bomber_within_range_of_position(const ref<MAP_POSITION>& position, bool s_limit, bool moves_left,
                                             bool own_country);
  bool enemy_interceptors_within_range_of_position(const ref<MAP_POSITION>& position, ref<MAP_POSITION>& readiest);
  // While kept, the interceptor answers above are remembered by the
  // defender's cell and its controller. Keep them only while no unit of the
  // other side moves, fights or changes and the weather stays: an attack
  // search that tries its own unit on free tiles changes nothing else such a
  // scan reads.
  void keep_interceptor_answers();
  void drop_interceptor_answers();

 protected:
  // Whether a search that units block may not enter the unit's place.
  bool blocked_by_friendly_unit(const UNIT* unit, bool blocked_by_units);
  // The tile, terrain and river layers' cells as they stand now.
  using GROUND = std::vector<GROUND_CELLS::CELL>;
  const GROUND& ground() { return ground_cells_.cells(campaign(), map_width(), map_height()); }
  // An item of the campaign's movement cost list; none when the list is
  // missing or too short to hold it.
  std::optional<std::int32_t> movement_cost_item(std::int32_t item) const;
  // The breadth-first range fill on plain values: calls take for each tile
  // as it leaves the queue (the start first); a false answer stops the fill
  // after that tile has been expanded.
  void range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type,
                  bool count_terrain_costs, const std::function<bool(std::int32_t, std::int32_t)>& take);
  // The cells (y * width + x, in fill order) of the whole range fill while
  // fills are remembered, for callers that walk them in a plain loop and
  // stop where their take would; null when the fill must run as range_fill.
  using RANGE_FILL_CELLS = std::shared_ptr<const std::vector<std::int32_t>>;
  RANGE_FILL_CELLS range_fill_cells(std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type,
                                    bool count_terrain_costs);
  // The same tiles in some order, for callers whose answer does not depend
  // on it: a remembered fill from elsewhere that takes the same tiles when
  // one is known, else range_fill_cells.
  RANGE_FILL_CELLS range_fill_cells_in_any_order(std::int32_t sx, std::int32_t sy, std::int32_t range,
                                                 std::int32_t movement_type, bool count_terrain_costs);
  // The cells of a remembered fill that hold a unit, in fill order, listed
  // once while the unit map is not written; null when they cannot be listed.
  RANGE_FILL_CELLS occupied_range_fill_cells(const RANGE_FILL_CELLS& fill);
  // Declares the unit map as the occupied cells were listed: for a caller
  // whose writes since then each put back the unit they lifted.
  void unit_map_as_listed();
  // The strike range of an air unit standing on (x, y) after the weather.
  std::int32_t weather_strike_range(const UNIT& unit, std::int32_t range, std::int32_t x, std::int32_t y);

  // One recorded edge of a search: cells y * width + x.
  struct SEARCH_EDGE {
    std::int32_t from;
    std::int32_t to;
    float weight;
  };
  enum class SEARCH_KIND { land, naval, convoy };
  struct SEARCH_SETTINGS {
    SEARCH_KIND kind = SEARCH_KIND::land;
    const UNIT* unit = nullptr;
    bool count_river_crossings = false;
    bool count_terrain_costs = false;
    bool count_enemy_adjacency = false;
    bool blocked_by_units = false;
    bool include_neutral = false;
    bool avoid_enemy_resources = false;
    bool avoid_enemy_land_units = false;
    bool avoid_enemy_naval_units = false;
    // Stop once an edge into a neighbour of the target is recorded: where
    // the target can never be taken, none nearer it can follow.
    bool stop_next_to_target = false;
  };
  static SEARCH_SETTINGS land_search(const UNIT* unit, bool count_river_crossings, bool count_terrain_costs,
                                     bool count_enemy_adjacency, bool blocked_by_units, bool include_neutral);
  static SEARCH_SETTINGS naval_search(const UNIT* unit, bool avoid_enemy_resources, bool count_enemy_adjacency,
                                      bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
                                      bool blocked_by_units);

  // The greedy best-first search of the land, naval and convoy path lists,
  // recording its edges in search_edges_. Returns whether the target was
  // taken.
  bool run_path_search(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty,
                       const SEARCH_SETTINGS& settings);
  ref<EDGE_LIST> recorded_edge_list() const;
  // The recorded edges of the last search, in the order its list holds them.
  const std::vector<SEARCH_EDGE>& recorded_edges() const { return search_edges_; }
  // Indexes the first recorded edge into each cell; first_recorded_edge then
  // answers it (its index in recorded_edges), or -1 when no edge leads there.
  void index_first_recorded_edges();
  std::int32_t first_recorded_edge(std::int32_t cell) const {
    return first_edge_stamp_[static_cast<std::size_t>(cell)] == first_edge_pass_ ? first_edge_[static_cast<std::size_t>(cell)]
                                                                               : -1;
  }
  // The reach above, read from the recorded edges of a search that took
  // (tx, ty) and recorded every position it took.
  ref<MAP_POSITION> recorded_path_reach(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty,
                                        std::int32_t range);
  // The search from position to target_position, then recorded_path_reach:
  // Void when the search did not take the target.
  ref<MAP_POSITION> searched_path_reach(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
                                        const SEARCH_SETTINGS& settings, std::int32_t range);

 private:
  GROUND_CELLS ground_cells_;
  // Working arrays of the fills and searches, kept between calls so that a
  // search allocates nothing once they have grown to the map's size. A cell
  // counts as visited (or waiting) when its stamp equals the current one.
  // A cell's visited stamp and summed cost sit side by side: the search
  // reads both for most neighbours it tries.
  void prepare_scratch();
  std::int32_t scratch_cells_ = 0;
  std::uint32_t stamp_ = 0;
  struct SEARCH_MARK {
    std::uint32_t visited = 0;
    std::int32_t cost = 0;
  };
  std::vector<SEARCH_MARK> marks_;
  std::vector<std::uint32_t> waiting_;
  std::vector<float> remaining_;
  std::vector<std::int32_t> predecessor_;
  struct QUEUE_ENTRY {
    float distance;
    std::uint32_t order;
    std::int32_t cell;
  };
  std::vector<QUEUE_ENTRY> heap_;
  std::vector<std::int32_t> fifo_;
  std::vector<SEARCH_EDGE> search_edges_;
  // Per cell, the index of the first recorded edge into it (valid while
  // first_edge_stamp_ equals first_edge_pass_).
  std::uint32_t first_edge_pass_ = 0;
  std::vector<std::uint32_t> first_edge_stamp_;
  std::vector<std::int32_t> first_edge_;
  // The walk of recorded_path_reach, target first.
  std::vector<std::int32_t> reach_walk_;
  // The cells of the air fleets, carriers or bombers one scan looks at.
  std::vector<std::int32_t> air_scan_cells_;
  // The kept interceptor answers: a cell's answer is known while its stamp
  // equals the current pass, which each keeping opens anew.
  struct INTERCEPTOR_ANSWER {
    bool near = false;
    std::int32_t readiest = -1;
    // The cell's controller the answer was found for.
    std::int32_t controller = 0;
  };
  std::int32_t interceptor_keepers_ = 0;
  std::uint32_t interceptor_pass_ = 0;
  std::vector<std::uint32_t> interceptor_stamps_;
  std::vector<INTERCEPTOR_ANSWER> interceptor_answers_;

  std::uint32_t next_stamp();
  // Region numbers of the connection map being computed, one per cell.
  std::vector<std::int32_t> regions_;
  // What the land fills read of a cell: the tile's kind and edges, whether
  // a tile is there and is under neutral control, and for the special map
  // whether it belongs to a fully active country (or to none of the
  // countries, whose activation the fill cannot read).
  struct LAND_CELL_READ {
    std::int32_t type_id = 0;
    std::int32_t edge_id = 0;
    std::uint8_t flags = 0;
    bool operator==(const LAND_CELL_READ&) const = default;
  };
  // Reads every cell's LAND_CELL_READ from the ground layers and the sides.
  void read_land_cells(std::vector<LAND_CELL_READ>& cells, bool special);
  // The last land connection map of each kind (neutral tiles left out,
  // taken in, special) with what it was worked out from. Asked again while
  // the campaign and its tile map are the same objects, neither the tile map
  // nor any tile or country attribute has been written, and nobody has
  // written into the map, it is handed out again: the fill would give the
  // same numbers. After such writes it is handed out again too where what
  // the fill reads of every cell is as it was.
  struct REMEMBERED_REGIONS {
    ref<MAP<std::int32_t>> regions;
    ref<CAMPAIGN> campaign;
    ref<MAP<ref<TILE>>> tiles;
    std::uint64_t tile_map_writes = 0;
    std::uint64_t object_writes = 0;
    std::uint64_t region_writes = 0;
    // The naval maps also read where resources stand and, avoiding the
    // enemy's coast, which side is to move.
    ref<MAP<ref<RESOURCE>>> resources;
    std::uint64_t resource_map_writes = 0;
    bool axis_turn = false;
    // The land maps' cells as the fill read them.
    std::vector<LAND_CELL_READ> cells_read;
  };
  REMEMBERED_REGIONS remembered_land_regions_[3];
  std::vector<LAND_CELL_READ> land_cells_read_;
  // The last naval connection map of each kind (enemy coast taken in,
  // avoided), handed out again on the same terms.
  REMEMBERED_REGIONS remembered_naval_regions_[2];
  // What the plain path searches read: the campaign's tile and terrain
  // maps and how often they and the map objects were written.
  struct SEARCH_LAYERS_STAMP {
    ref<CAMPAIGN> campaign;
    ref<MAP<ref<TILE>>> tiles;
    ref<MAP<ref<TERRAIN>>> terrain;
    std::uint64_t tile_map_writes = 0;
    std::uint64_t terrain_map_writes = 0;
    std::uint64_t object_writes = 0;
    bool current(const ref<CAMPAIGN>& now) const;
    void take(const ref<CAMPAIGN>& now);
  };
  // The weights of the plain land and naval paths asked since the layers
  // they read (tiles and, on land, terrain: their maps and the attributes
  // of their objects) were last written, by kind, start and target. The
  // search reads nothing else, so a weight asked again is the same.
  struct REMEMBERED_WEIGHTS {
    std::unordered_map<std::uint64_t, float> weights;
    SEARCH_LAYERS_STAMP stamp;
  };
  REMEMBERED_WEIGHTS remembered_weights_;
  // The least cost of entering a cell in the distances' searches, read
  // from the same maps and write counts as the remembered weights: of the
  // tile alone (sea searches, land without terrain costs) and of the tile
  // with its terrain.
  struct LEAST_STEP_COSTS {
    SEARCH_LAYERS_STAMP stamp;
    std::int32_t tile = 0;
    std::int32_t tile_and_terrain = 0;
  };
  LEAST_STEP_COSTS least_step_costs_;
  const LEAST_STEP_COSTS& least_step_costs();
  // Bounds on what a step of a search with these settings adds to the cost
  // of the cell it enters (river crossings, the zone of control); not known
  // when the campaign's cost list lacks an item the search adds.
  struct ADDED_STEP_COSTS {
    bool known = false;
    std::int64_t least = 0;
    std::int64_t most = 0;
  };
  ADDED_STEP_COSTS added_step_costs(const SEARCH_SETTINGS& s) const;
  // Enough for every unit's questions of a turn on the largest map.
  static constexpr std::size_t remembered_weights_kept = std::size_t{1} << 20;
  template <class SEARCH>
  float remembered_path_weight(std::uint64_t kind, std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty,
                               const SEARCH& search);
  // Per cell, what the units and resources around it decide, worked out at
  // most once per search (valid while around_stamp_ equals the search's
  // stamp): bits known and value of the zone of control and of the naval
  // avoidance tests.
  std::vector<std::uint32_t> around_stamp_;
  std::vector<std::uint8_t> around_;
  static constexpr std::uint8_t around_zone_known = 1;
  static constexpr std::uint8_t around_zone = 2;
  static constexpr std::uint8_t around_avoided_known = 4;
  static constexpr std::uint8_t around_avoided = 8;
  template <class WORK>
  bool around_cell(std::int32_t cell, std::uint8_t known, std::uint8_t value, const WORK& work);

  // The directed step tests of the connection maps; direction is that of
  // b from a.
  bool land_connection_step(const COUNTRY_SIDES& sides, const TILE* a, const TILE& b, std::int32_t direction,
                            bool to_visited,
                            bool include_neutral, bool special);
  bool naval_connection_step(const TILE* a, const TILE& b, bool b_has_resource, std::int32_t direction,
                             bool to_visited, bool avoid_enemy_coast);
  void fill_land_connection_map(bool include_neutral, bool special);
  std::int32_t land_step_cost(const GROUND& ground, std::int32_t p, std::int32_t n, std::int32_t direction,
                              const SEARCH_SETTINGS& settings);
  std::int32_t naval_step_cost(const GROUND& ground, std::int32_t n, const SEARCH_SETTINGS& settings);
  bool zone_of_control(std::int32_t nx, std::int32_t ny, const UNIT& unit);
  // What the zone of control reads of the mover, the same all through a
  // search: worked out at its first use in the search, -1 before.
  std::int8_t zone_mover_active_ = -1;
  std::int8_t zone_hostile_are_enemy_ = -1;
  bool river_frozen(std::int32_t x, std::int32_t y);
  // The admission conditions of the path searches that do not depend on
  // the search's maps, for a step in direction from the cell from onto the
  // cell to (which holds a tile) and its unit.
  bool land_path_open(const GROUND_CELLS::CELL& from, const GROUND_CELLS::CELL& to, const UNIT* unit,
                      std::int32_t direction, bool blocked_by_units, bool include_neutral);
  bool naval_path_enters(const GROUND_CELLS::CELL& from, const GROUND_CELLS::CELL& to, std::int32_t direction);
  bool naval_path_avoided(std::int32_t x, std::int32_t y, bool avoid_enemy_resources, bool avoid_enemy_land_units,
                          bool avoid_enemy_naval_units);
  // The admission tests without the closer-to-target condition, on plain
  // values; to_visited and to_cost describe the neighbour.
  bool land_path_admits(std::int32_t step_cost, std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
                        bool to_visited, std::int32_t from_cost, std::int32_t to_cost, bool blocked_by_units,
                        bool include_neutral);
  bool naval_path_admits(std::int32_t step_cost, std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
                         bool to_visited, std::int32_t from_cost, std::int32_t to_cost, bool avoid_enemy_resources,
                         bool avoid_enemy_land_units, bool avoid_enemy_naval_units, bool blocked_by_units);
  bool range_step_admits(std::int32_t range, std::int32_t movement_type, std::int32_t step_cost, std::int32_t fx,
                         std::int32_t fy, std::int32_t tx, std::int32_t ty, std::int32_t from_distance,
                         bool to_visited);
  bool air_scan(const ref<MAP_POSITION>& position, std::int32_t country_id, bool s_limit, bool moves_left,
                bool intercept, bool escort, bool own_country, POSITION_LIST* hits);
  bool units_within_range(std::int32_t minimum_count, const ref<MAP_POSITION>& position, std::int32_t movement_type,
                          std::int32_t range, const std::function<bool(const UNIT&)>& matches);
  ref<MAP_POSITION> air_fleet_readiest(const ref<MAP_POSITION>& position, std::int32_t alignment, bool s_limit,
                                       bool moves_left, bool intercept, bool escort, bool own_country);
  void collect_unit_cells(std::int32_t id, std::int32_t other_id, std::vector<std::int32_t>& found);
  // The controller of a scan's target: its unit's, else its tile's.
  std::int32_t target_controller_at(const MAP_POSITION& target);
  // Whether another country's unit counts in a scan for country_id's side:
  // on that side, fully active, and cooperative or the target's controller.
  bool joins_side_scan(const UNIT& unit, std::int32_t country_id, std::int32_t target_controller);
  void keep_readiest(const POSITION_LIST& hits, ref<MAP_POSITION>& best, float& best_readiness);
  std::int32_t first_active_major(std::int32_t alignment) const;
  bool air_fleet_within_range_for_alignment(const ref<MAP_POSITION>& position, std::int32_t alignment, bool s_limit,
                                            bool moves_left, bool intercept, bool escort, bool own_country);

  class NEAREST_UNIT_SEARCH;
  ref<MAP_POSITION> nearest_unit_in_list(const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& positions,
                                         const NEAREST_UNIT_QUESTION& question);
  ref<MAP_POSITION> nearest_unit_on_map(const ref<MAP_POSITION>& position, const NEAREST_UNIT_QUESTION& question);
  void size_range_arrays();
  template <class ENTERED, class TAKE>
  void walk_range(std::int32_t sx, std::int32_t sy, const ENTERED& entered, const TAKE& take);
  void plain_range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type,
                        bool count_terrain_costs, const std::function<bool(std::int32_t, std::int32_t)>& take);
  // The remembered cells (y * width + x, in fill order) of a whole fill;
  // null when the fill cannot be remembered and must run plainly.
  RANGE_FILL_CELLS remembered_range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range,
                                         std::int32_t movement_type, bool count_terrain_costs);

  // Working arrays of the range fill, kept between calls.
  std::uint32_t range_stamp_ = 0;
  std::vector<std::uint32_t> range_visited_;
  std::vector<std::int32_t> range_distance_;
  std::vector<std::int32_t> range_queue_;
  // What a range fill reads of a cell, copied once while the map stands still.
  struct RANGE_CELL {
    std::int32_t tile_cost = 0;
    std::int32_t terrain_cost = 0;
    std::int32_t tile_type = 0;
    // Bit k: the land rule blocks a step from this tile onto land in the
    // direction hex::scan_order[k] (never set on water tiles).
    std::uint8_t land_exits_blocked = 0;
    bool tile = false;
    bool impassable = false;
  };
  void copy_range_cells();
  // What the fills of one movement type and cost rule read of each copied
  // cell, worked out when the first such fill is recorded: the cost of
  // entering it (-1 where they never enter) and its exits (bit k: the step
  // to its neighbour in the direction hex::scan_order[k] is taken when the
  // range allows).
  //
  // A free fill is one where no step costs anything and none is refused for
  // its range: it takes every tile its start leads to, whatever the range.
  // A fill from a tile of a kept free fill takes the same tiles as that one:
  // free_fill_of names, by cell, the kept free fill that took it.
  struct RANGE_ENTRY_TABLE {
    std::int32_t kind = 0;
    std::vector<std::int32_t> entry_cost;
    std::vector<std::uint8_t> exits;
    std::vector<std::int32_t> free_fill_of;
    std::vector<RANGE_FILL_CELLS> free_fills;
  };
  RANGE_ENTRY_TABLE& range_entry_table(std::int32_t movement_type, bool count_terrain_costs);
  // Keeps a recorded free fill from the cell start when fills from its
  // tiles would take the start back.
  void keep_free_fill(RANGE_ENTRY_TABLE& table, std::size_t start, const RANGE_FILL_CELLS& cells);
  std::vector<RANGE_ENTRY_TABLE> range_entry_tables_;
  // Records the fill from a tile on the copied cells; only when every tile a
  // fill can take exists (range_cells_complete_) and the start has a tile.
  // Answers whether the fill was free.
  bool record_range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range, RANGE_ENTRY_TABLE& table,
                         std::vector<std::int32_t>& cells);
  // Remembered fills, keyed by start cell, range, movement type and cost rule.
  std::int32_t range_memo_depth_ = 0;
  std::vector<RANGE_CELL> range_cells_;
  // The cell of each tile's neighbour in scan order, 8 per cell, -1 where
  // the walk's bound test refuses the step.
  std::vector<std::int32_t> range_neighbours_;
  // Whether every tile but the last of each odd column, which no fill
  // enters, exists.
  bool range_cells_complete_ = false;
  std::unordered_map<std::uint64_t, RANGE_FILL_CELLS> range_memo_;
  std::size_t range_memo_cells_ = 0;
  // The occupied cells of remembered fills, by fill, valid while the unit
  // map occupied_fills_map_ stands at occupied_fills_writes_ writes.
  std::unordered_map<const std::vector<std::int32_t>*, RANGE_FILL_CELLS> occupied_fills_;
  const MAP<ref<UNIT>>* occupied_fills_map_ = nullptr;
  std::uint64_t occupied_fills_writes_ = 0;
  void forget_range_fills();
};

}  // namespace qv7
