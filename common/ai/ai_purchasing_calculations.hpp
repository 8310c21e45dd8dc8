#pragma once
// The computer opponent's purchases: the condition tests of its script's
// events, the events in effect for the current turn, and where a new unit
// may be placed.

#include <cstdint>
#include <vector>

#include "common/ai/ai_combat_calculations.hpp"

namespace qv7 {

class AI_PURCHASING_CALCULATIONS : public AI_COMBAT_CALCULATIONS {
 public:
  AI_PURCHASING_CALCULATIONS();
  ~AI_PURCHASING_CALCULATIONS() override;
  // ---- Script conditions (true: the event must not be acted on) ----------

  bool purchase_variable_condition_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_tactical_condition_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_friendly_position_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_position_activate_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_position_cancel_failure(const ref<PURCHASE_EVENT>& event);

  // ---- Events in effect, known by their country -------------------------

  bool has_purchase_event(const ref<PURCHASE_EVENT>& event);
  // Removes the first event in effect with the event's key.
  void remove_purchase(const ref<PURCHASE_EVENT>& event);
  void remove_all_purchase_events();

  // ---- Placement of new units -------------------------------------------

  // Where the unit may be put on the map as a new unit: the free strong
  // cities and capitals (ports for naval units) that its controller holds
  // and that a flood from its country's capital, then from each industrial
  // centre, reaches; then, around each such place in the country's own
  // unoccupied land, the free neighbours the unit could step onto. A tile
  // may be listed more than once. The list compares by value.
  ref<POSITION_LIST> calculate_unit_purchase_placement_list(const ref<UNIT>& unit);
  // Whether that flood may step from `from` into the neighbouring `to`;
  // visited holds 1 for the positions the flood has already reached.
  bool queable_unit_purchase_placement_tile(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                            const ref<MAP_POSITION>& to, const ref<MAP<std::int32_t>>& visited);

 private:
  // The step test on plain values, `to` lying in direction d of `from`.
  bool purchase_placement_step(const UNIT& unit, std::int32_t fx, std::int32_t fy, std::int32_t tx,
                               std::int32_t ty, std::int32_t d, bool to_visited) const;
  // Whether a tile controlled by control_id is open to a unit controlled by
  // unit_control_id: the same controller, or two cooperative countries of
  // one alignment.
  bool purchase_control_open(std::int32_t unit_control_id, std::int32_t control_id) const;
  // One flood of the placement from (sx, sy) over the shared visited marks.
  void purchase_placement_flood(const UNIT& unit, std::int32_t sx, std::int32_t sy, bool industrial_centre);
  bool purchase_candidate(const UNIT& unit, std::int32_t x, std::int32_t y, bool industrial_centre);

  // Working arrays of the placement, kept between calls. A cell is marked
  // when it holds the call's stamp.
  std::uint32_t placement_stamp_ = 0;
  std::vector<std::uint32_t> placement_visited_;
  std::vector<std::uint32_t> placement_candidate_;
  std::vector<std::int32_t> placement_queue_;
  std::vector<std::int32_t> placement_candidates_;
};

}  // namespace qv7
