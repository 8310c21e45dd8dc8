#pragma once
// Strength of resources and their connection to capitals and industrial
// centres.

#include <cstdint>
#include <vector>

#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

class RESOURCE_CALCULATIONS : public UNIT_SUPPLY_CALCULATIONS {
 public:
  RESOURCE_CALCULATIONS();
  ~RESOURCE_CALCULATIONS() override;
  // ---- Resource strength of a side --------------------------------------------

  // The pass of the Axis (Allies): the resources connected over land to a
  // capital or industrial centre of the side's major powers, and then those
  // of each major power that no connection reached, move towards their caps.
  // Resources named by a resource event in force keep their strength.
  void calculate_axis_resource_strength();
  void calculate_allied_resource_strength();
  // The connection fill of major power country_id from a capital or
  // industrial centre; marks the resources it handles in
  // connected_resource_map.
  void calculate_resource_strength(const ref<MAP_POSITION>& start_position, std::int32_t country_id,
                                   const ref<POSITION_LIST>& event_position_list);
  // The resources of country_id (on tiles it controls, or held neutral for
  // a minor country it is parent of) that no connection fill of the pass
  // reached.
  void calculate_non_connected_resource_strength(std::int32_t country_id,
                                                 const ref<POSITION_LIST>& event_position_list);
  // The step test of the connection fill from `from` into its neighbour `to`.
  bool queueable_resource_strength_tile(std::int32_t country_id, const ref<MAP_POSITION>& from,
                                        const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& visited);

  // 1 where a connection fill of the last pass handled a resource.
  const ref<MAP<std::int32_t>>& connected_resource_map() const { return connected_resource_map_; }

  // ---- Initial strength, set when a campaign is saved ------------------------------

  // The initial strength of the Axis (Allied) resources: each major power of
  // the side resets the resources it controls, floods from its first
  // unoccupied capital and its unoccupied industrial centres, giving what a
  // flood reaches its connected strength and, after each flood, what none
  // reached its cut-off strength. Fortifications and the positions of
  // resource events still ahead get none of their own.
  void calculate_initial_axis_resource_strength();
  void calculate_initial_allied_resource_strength();
  // One flood of major power country_id from start_position, then the pass
  // over the power's resources no flood has reached.
  void calculate_initial_resource_strength(const ref<MAP_POSITION>& start_position, std::int32_t country_id,
                                           const ref<POSITION_LIST>& held_position_list);
  // The step test of that flood from position into its neighbour
  // next_position; as the game's own, with an annexed country's occupier
  // also passing the alignment step.
  bool queueable_initial_resource_strength_tile(std::int32_t country_id, const ref<MAP_POSITION>& position,
                                                const ref<MAP_POSITION>& next_position,
                                                const ref<MAP<std::int32_t>>& queued_map);

  // ---- Strength values ----------------------------------------------------------

  // Cap of a resource on an occupied tile whose owner has the occupational
  // efficiency e (a percentage): e x 5 / 100 rounded down, plus 1.
  static std::int32_t occupied_resource_cap(std::int32_t efficiency);
  // Cap of a resource connected to a capital or industrial centre.
  static std::int32_t connected_resource_cap(bool fortress, bool occupied,
                                             std::int32_t efficiency);
  // New strength of a connected resource of strength s: one more below its
  // cap when friendly; on an occupied tile a strength outside 0 to the cap is
  // set to the cap, elsewhere it is left alone.
  static std::int32_t connected_resource_strength(std::int32_t strength, bool fortress,
                                                  bool occupied, std::int32_t efficiency,
                                                  bool friendly);
  // New strength of a resource no connection reached: the cap is 5, or the
  // occupied cap on an occupied tile that no neutral holds; one more below
  // the cap when it may grow, set to the cap when outside 0 to the cap.
  static std::int32_t non_connected_resource_strength(std::int32_t strength,
                                                      bool neutral_controlled, bool occupied,
                                                      std::int32_t efficiency, bool friendly);

 private:
  void calculate_side_resource_strength(std::int32_t alignment);
  void calculate_initial_side_resource_strength(std::int32_t alignment);
  // The strength a resource takes on the initial pass, connected or not.
  std::int32_t initial_connected_strength(const RESOURCE& resource, const TILE& tile);
  std::int32_t initial_cut_off_strength(const RESOURCE& resource, const TILE& tile);
  // The positions of the resource events in force, as a list and as marks.
  ref<POSITION_LIST> resource_event_positions();
  void mark_event_positions(const ref<POSITION_LIST>& event_position_list);
  bool event_position(std::int32_t x, std::int32_t y) const;
  // The step test on plain coordinates; direction is the step's, 0 north to
  // 7 north-west.
  bool resource_strength_step(const COUNTRY_SIDES& sides, std::int32_t country_id, std::int32_t x, std::int32_t y,
                              std::int32_t nx, std::int32_t ny, std::int32_t direction, bool queued);

  ref<MAP<std::int32_t>> connected_resource_map_;
  // Working storage of the connection fill, reused between fills: the queue
  // and per-position queued marks by generation; event positions likewise.
  std::vector<std::int32_t> resource_queue_;
  std::vector<std::uint32_t> resource_marks_;
  std::uint32_t resource_generation_ = 0;
  std::vector<std::uint32_t> event_marks_;
  std::uint32_t event_generation_ = 0;
  // Per position, the countries (bit 1 to 6) whose fill of the side's pass
  // reached it so far.
  std::vector<std::uint8_t> reached_by_countries_;
};

}  // namespace qv7
