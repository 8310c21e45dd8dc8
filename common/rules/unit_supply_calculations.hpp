#pragma once
// Supply of units, headquarters ratings and attachment.

#include <cstdint>
#include <vector>

#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

class HQ;
class TERRAIN;
class TILE;

class UNIT_SUPPLY_CALCULATIONS : public UNIT_ATTRIBUTE_CALCULATIONS {
 public:
  UNIT_SUPPLY_CALCULATIONS();
  ~UNIT_SUPPLY_CALCULATIONS() override;
  // One candidate step of the supply and resource fills.
  struct TILE_STEP {
    std::int32_t x;
    std::int32_t y;
    std::int32_t direction;  // 0 north to 7 north-west, clockwise
  };

  // The neighbours of (x, y) on a map of the given size that the supply and
  // resource fills try, in their order: north, east, south, west, then
  // north-east, south-east, south-west, north-west. Writes them to steps and
  // answers their number. Odd columns have no tile in the last row, so the
  // fills never step there.
  static std::int32_t supply_steps(std::int32_t map_width, std::int32_t map_height,
                                   std::int32_t x, std::int32_t y, TILE_STEP (&steps)[8]);

  // Whether the edge bits of the origin tile close a land step in the
  // direction: a blocking pair of bits is set and no opening set is complete.
  static bool land_passage_blocked(std::int32_t origin_edge_bits, std::int32_t direction);
  // Whether the edge bits of the destination tile close a step at sea in the
  // direction.
  static bool naval_passage_blocked(std::int32_t destination_edge_bits, std::int32_t direction);

  // Whether land supply anchored at a source or headquarters may flow from
  // the tile `from` (reached at cost_from) into the tile `to` (in the given
  // direction) with the step's cost: `to` is passable land or coast held by
  // the side, open to the anchor (both countries fully active or the same
  // controller), within reach, not closed by the edges of `from`, and either
  // new to the fill or now reached more cheaply. A position without a tile
  // is never entered.
  static bool land_supply_step_open(const TILE* from, const TILE* to, const TERRAIN* to_terrain,
                                    bool to_held_by_side, bool both_fully_active,
                                    std::int32_t anchor_control_id, std::int32_t cost_from,
                                    std::int32_t step_cost, std::int32_t reach,
                                    std::int32_t direction, bool to_queued,
                                    std::int32_t cost_to);

  // ---- Supply of a side ---------------------------------------------------

  // Recomputes the supply of the side's units (true: the Axis), the
  // attachments of its headquarters and the ratings of its land units.
  void calculate_unit_supply(bool side);
  void calculate_axis_supply();
  void calculate_allied_supply();

  // ---- Land supply and headquarters ratings -------------------------------

  // Raises the supply of the side's land units that the supply of the
  // source resource (city, capital, fortress or port) at the position reaches.
  void calculate_land_unit_supply(bool side, const ref<MAP_POSITION>& source_position);
  // Raises the supply of the side's land units within the reach of the
  // headquarters at the position, attaches and rates units of its country.
  void calculate_land_unit_supply_and_rating_from_hq(bool side, const ref<MAP_POSITION>& hq_position);
  // The step tests of those two fills, on the fill's queued and cost maps.
  bool queueable_land_supply_tile(bool side, std::int32_t step_cost, const ref<RESOURCE>& source,
                                  const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                  const ref<MAP_POSITION>& source_position, const ref<MAP<std::int32_t>>& queued,
                                  const ref<MAP<std::int32_t>>& cost);
  bool queueable_land_supply_and_hq_rating_tile(bool side, std::int32_t step_cost, const ref<HQ>& hq,
                                                const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                                const ref<MAP<std::int32_t>>& queued,
                                                const ref<MAP<std::int32_t>>& cost);

  // ---- Headquarters attachment ranges -------------------------------------

  // Appends to the attachment range list of the headquarters at the position
  // the units of its country it could take under command and has not.
  void calculate_hq_attachment_range_list_from_position(bool side, const ref<MAP_POSITION>& position);
  // The units of its country that the headquarters at the position could
  // have attached, attached ones included.
  ref<POSITION_LIST> calculate_potential_hq_attachment_list_from_position(bool side,
                                                                         const ref<MAP_POSITION>& position);
  // Rebuilds the attachment range list of every headquarters of the side.
  void calculate_axis_hq_attachment_range_lists();
  void calculate_allied_hq_attachment_range_lists();

  // ---- Naval supply ---------------------------------------------------------

  // Raises the supply of the side's ships that the sea route from the port at
  // the position reaches.
  void calculate_naval_unit_supply(bool side, const ref<MAP_POSITION>& port_position);
  bool queueable_naval_supply_tile(bool side, std::int32_t step_cost, const ref<RESOURCE>& port,
                                   const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                                   const ref<MAP<std::int32_t>>& queued, const ref<MAP<std::int32_t>>& cost);

 private:
  // What the supply rules read of a country, taken once per computation:
  // countries do not change while supply is worked out.
  struct SUPPLY_COUNTRY {
    std::int32_t alignment = 0;
    bool fully_active = false;
    bool cooperative = false;
    bool present = false;
  };
  // The campaign's layers as flat cells (y * width + x), checked against the
  // game's map size.
  struct SUPPLY_LAYERS {
    const ref<TILE>* tiles = nullptr;
    const ref<TERRAIN>* terrains = nullptr;
    const ref<RESOURCE>* resources = nullptr;
    const ref<UNIT>* units = nullptr;
  };

  void read_supply_countries();
  const SUPPLY_COUNTRY& supply_country(std::int32_t country_id) const;
  // A city, capital, fortress or port that supplies: its cell, strength and
  // controller, its owner's facts, and whether it shares with cooperative
  // countries (its owner is cooperative, or a cooperative controller of the
  // other side occupies it).
  struct SUPPLY_SOURCE {
    std::int32_t cell = 0;
    std::int32_t strength = 0;
    std::int32_t control_id = 0;
    const SUPPLY_COUNTRY* owner = nullptr;
    bool shares = false;
  };
  // The source at (x, y); missing is the failure text when no resource is there.
  SUPPLY_SOURCE supply_source(std::int32_t x, std::int32_t y, const char* missing) const;
  void read_supply_layers();

  // The land step test on plain values: the anchor's controller and whether
  // its owner is fully active, the reach, and the neighbour's queued mark and
  // cost.
  bool land_supply_step_admits(std::int32_t side_alignment, bool anchor_owner_active, std::int32_t anchor_control_id,
                               std::int32_t reach, std::int32_t step_cost, std::int32_t from_cell,
                               std::int32_t to_cell, std::int32_t direction, std::int32_t cost_from,
                               bool to_queued, std::int32_t cost_to) const;
  bool naval_supply_step_admits(std::int32_t side_alignment, std::int32_t reach, std::int32_t step_cost,
                                std::int32_t from_cell, std::int32_t to_cell, std::int32_t direction,
                                std::int32_t cost_from, bool to_queued, std::int32_t cost_to) const;

  // The cost of a step into the cell: its tile's plus its terrain's; false
  // when the cell holds no tile.
  bool land_step_cost(std::int32_t cell, std::int32_t* step_cost) const;
  // Whether the list holds a position at (x, y).
  static bool lists_position(const POSITION_LIST& list, std::int32_t x, std::int32_t y);

  // The fills on plain values, for the routines above and the driver.
  void land_source_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y);
  void headquarters_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y);
  // The attachment fill of the headquarters at (x, y): with potential set,
  // every unit within its country's range is listed in supply_found_,
  // otherwise the unattached ones are appended to its attachment range list.
  void attachment_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y, bool potential);
  void naval_port_fill(std::int32_t side_alignment, std::int32_t x, std::int32_t y);
  void attachment_range_lists(std::int32_t side_alignment);
  void prepare_supply_scratch();

  SUPPLY_COUNTRY supply_countries_[46];
  SUPPLY_LAYERS supply_layers_;

  // Working arrays of the fills, kept between calls: a cell counts as queued
  // when its stamp equals the current fill's.
  std::int32_t supply_cells_ = 0;
  std::uint32_t supply_stamp_ = 0;
  std::vector<std::uint32_t> supply_queued_;
  std::vector<std::int32_t> supply_cost_;
  std::vector<std::int32_t> supply_queue_;
  std::vector<std::int32_t> supply_found_;
  std::vector<std::uint32_t> supply_kept_;
  std::uint32_t supply_kept_stamp_ = 0;
};

}  // namespace qv7
