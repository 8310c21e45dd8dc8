#pragma once
// What each side sees of the map.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/core/written_cells.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/rules/resource_calculations.hpp"

namespace qv7 {

class FOG_OF_WAR_CALCULATIONS : public RESOURCE_CALCULATIONS, public FOG_OF_WAR_CONSTANTS {
 public:
  FOG_OF_WAR_CALCULATIONS();
  ~FOG_OF_WAR_CALCULATIONS() override;
  // ---- Fog-of-war maps ------------------------------------------------------

  // Raises the campaign's fog_of_war_map to what the side to move sees of
  // the other side's units and resources; with reset it starts from a new
  // map of zeros, otherwise what was revealed stays revealed.
  void calculate_fog_of_war(bool reset);
  // The same for ai_fog_of_war_map, from the other side's view of the side
  // to move; every position ends at fog_hidden or more, and every position
  // within the other side's spotting ranges at fog_spotted or more.
  void calculate_ai_fog_of_war(bool reset);

  // ---- Spotting ranges and spotted lists --------------------------------

  // The positions within the spotting range of the unit or resource on the
  // position, in the order the spotting fill reaches them, the position
  // itself first. Resources, land units and air fleets see open water only
  // within half their range.
  ref<POSITION_LIST> calculate_spotting_range_list(const ref<MAP_POSITION>& position);
  // The positions within that range that hold a unit of the other side
  // (enemy) or of the side to move.
  ref<POSITION_LIST> calculate_spotted_unit_list(const ref<MAP_POSITION>& position, bool enemy);
  // The positions within that range that hold a resource with no unit on it,
  // of the other side (enemy) or of the side to move; open water is not
  // limited here.
  ref<POSITION_LIST> calculate_spotted_resource_list(const ref<MAP_POSITION>& position, bool enemy);
  // The step test of the spotting fill: the step keeps within range and
  // `to` is not queued yet.
  bool queueable_spotting_tile(std::int32_t range, float step, const ref<MAP_POSITION>& from,
                               const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& visited,
                               const ref<MAP<float>>& distance);

  // ---- Spotting values ----------------------------------------------------

  // One position reached by the spotting fill and its distance in steps.
  struct SPOTTED_TILE {
    std::int32_t x;
    std::int32_t y;
    float distance;
  };

  // Spotting range of a spotting value: halved (rounded) when the weather
  // hampers the spotter, never below 1.
  static std::int32_t spotting_range(std::int32_t spotting_value, bool halved_by_weather);
  // Whether the weather of the spotter's zone halves a unit's spotting range:
  // mud or snow for air fleets, bombers and carriers, storms for carriers.
  static bool spotting_halved_by_weather(std::int32_t unit_id, std::int32_t primary,
                                         std::int32_t secondary);
  // Whether a spotter that sees open water only within half its range misses
  // an open-water position at the given distance.
  static bool beyond_sea_spotting_range(std::int32_t range, float distance);

  // Breadth-first fill from (x, y) over the positions within range steps on a
  // map of the given size, in the order the fill takes them from its queue,
  // the start first. The fill keeps off column 0, the last column and the last
  // row. The result is held by this object and reused by the next fill.
  const std::vector<SPOTTED_TILE>& spotting_fill(std::int32_t map_width,
                                                 std::int32_t map_height, std::int32_t x,
                                                 std::int32_t y, std::int32_t range);

 private:
  // The spotter on a position: its range, and whether it sees open water
  // only within half of it.
  struct SPOTTER {
    std::int32_t range;
    bool half_range_at_sea;
  };
  // Which positions a spotted list records.
  enum class SPOTTED { range, units, resources };

  SPOTTER spotter_at(std::int32_t x, std::int32_t y);
  // Engineers building a fortification and paratroops prepared for a drop
  // are seen only from next to them.
  static bool hidden_unit(const UNIT& unit);
  // Whether a spotter misses the position reached at the given distance
  // because it is open water beyond its half range.
  bool hidden_at_sea(const SPOTTER& spotter, const SPOTTED_TILE& reached) const;
  ref<POSITION_LIST> spotted_list(const ref<MAP_POSITION>& position, SPOTTED kind, bool enemy);
  // Raises the cells of one fog-of-war map as the side of the given
  // alignment sees the other; ai_view is set for the other side's view of
  // the side to move.
  void raise_fog_of_war(MAP<std::int32_t>& fog, bool ai_view);
  // The same on fog_cells_, which holds a map of the current size.
  void raise_fog_cells(bool ai_view);
  // fog_cells_ raised by what the spotter at (x, y) sees; with only set,
  // just at the positions it marks.
  void raise_spotted_by(std::int32_t x, std::int32_t y, const SPOTTER& spotter, bool ai_view,
                        const std::vector<std::uint8_t>* only);

  // ---- The other side's view, kept from one calculation to the next ----

  // What the other side's view reads of one position: the unit on it, or
  // else the resource, and its spotting range when it spots (else 0).
  struct VIEW_INPUT {
    std::uint8_t kind = 0;  // 0 nothing, 1 a unit, 2 a resource without a unit
    std::uint8_t hidden = 0;
    std::uint8_t half_range_at_sea = 0;
    std::int32_t unit_type = 0;
    std::int32_t alignment = 0;
    std::int32_t range = 0;
    bool operator==(const VIEW_INPUT&) const = default;
  };
  VIEW_INPUT view_input_at(std::int32_t x, std::int32_t y, std::int32_t viewer);
  // ai_view_cells_ made what a calculation from zeros gives: recomputed
  // only around the positions whose inputs changed since the last time,
  // or in full when the frame changed or too much did.
  void update_ai_view();
  // Recomputes fog_cells_ at the positions marked in view_dirty_ from the
  // last view, for the changed positions listed with their inputs before.
  void patch_ai_view(const std::vector<std::size_t>& changed, const std::vector<VIEW_INPUT>& before);
  // Whether a unit of the viewing side stands next to (x, y), by the
  // adjacency test of the fog-of-war maps; answers are kept for the
  // computation under way.
  bool viewer_unit_adjacent(std::int32_t x, std::int32_t y, bool viewer_is_enemy);

  // Per-position answers of viewer_unit_adjacent: 0 not asked, 1 no, 2 yes.
  std::vector<std::uint8_t> viewer_adjacency_;
  // Working copy of the fog-of-war map being computed.
  std::vector<std::int32_t> fog_cells_;

  // The other side's view as a calculation from zeros last gave it, the
  // inputs it was made from, and its frame: map size, viewing side and the
  // tile map (whose terrain the crossings and the sea rule read).
  std::vector<std::int32_t> ai_view_cells_;
  std::vector<VIEW_INPUT> ai_view_inputs_;
  // The positions whose inputs spot, in row order.
  std::vector<std::size_t> view_spotters_;
  // The positions that held a unit or a resource, in row order, and the
  // cells of the two layers written since they were read.
  std::vector<std::size_t> view_taken_;
  std::vector<std::size_t> next_view_taken_;
  WRITTEN_CELLS view_units_written_;
  WRITTEN_CELLS view_resources_written_;
  std::vector<std::uint8_t> view_dirty_;
  std::weak_ptr<const void> ai_view_tiles_;
  std::int32_t ai_view_width_ = -1;
  std::int32_t ai_view_height_ = -1;
  std::int32_t ai_view_viewer_ = -1;
  bool ai_view_valid_ = false;

  // Working storage of the spotting fill: the queue (which is also the
  // result) and per-tile queued marks by generation, so no clearing is needed.
  std::vector<SPOTTED_TILE> spotting_queue_;
  std::vector<std::uint32_t> spotting_marks_;
  std::uint32_t spotting_generation_ = 0;
};

}  // namespace qv7
