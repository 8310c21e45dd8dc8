#pragma once
// REHEARSAL_COPY: the copy of the rules and the campaign that received
// replay lists are rehearsed on, kept from list to list. A list that passes
// leaves the copy as the real playback leaves the watcher's game, so the
// next list rehearses on it without a new copy; the game's check of the
// state a list leaves judges again only what a list can change (the map,
// its units and what stands before the rule tables), the rule tables and
// countries once when the copy is taken and again after a list that can
// change them. The cells too are judged when the copy is taken.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "game/multiplayer/received_move_reach.hpp"
#include "game/multiplayer/written_cells.hpp"
#include "game/turn/rule_table_checks.hpp"

namespace qv7 {
class CAMPAIGN;
class DATE;
class GAME;
class REPLAY_STRUCT;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class REHEARSAL_COPY {
 public:
  using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;

  bool held() const { return static_cast<bool>(game_); }
  // A new copy of the rules and their campaign (make_twin_of), judged whole.
  void take(const GAME& rules);
  // The same, with the list copied together with the campaign, so that a
  // record's unit that is the campaign's own stays so; the list's copy.
  ref<REPLAY_LIST> take_with(const GAME& rules, const ref<REPLAY_LIST>& list);
  void forget();
  // The whole check's fault of the copy's campaign before any list played
  // on it, from what the take judged of it, or "".
  std::string fault_as_taken();
  const ref<GAME>& game() const { return game_; }
  // The bound on the moves of the lists played on the copy since it was
  // taken: a side's turn, while the copy stays in step.
  MOVE_REACH& reach() { return reach_; }
  // What moves outside the lists: the random sequence, and connection maps
  // the rules made anew.
  void follow(const GAME& rules);
  // After the list played on the copy: the fault of the state it leaves
  // that the state before it did not have, or "" (the state is then the
  // one the next list is judged against). The rules the copy was taken of,
  // as they stand before the list's playback there: the state before the
  // copy's first list is judged only when a list leaves a fault.
  std::string fault_of_list(const REPLAY_LIST& list, const GAME& rules);

  // The watcher's copy: after the real playback of a list that passed,
  // the rules it played on; the copy is in step with them while they are
  // the same rules on the same campaign, drawing where the copy draws, at
  // the same date and side to move.
  void played_on(const ref<GAME>& rules);
  bool in_step_with(const ref<GAME>& rules) const;
  void played_ahead() { in_step_ = false; }
  // Whether what is kept of each cell of the campaign, as the last list's
  // check left it, is what judging every cell again finds: a change that
  // the written cells did not name would show here.
  bool cells_judged_as_anew(const CAMPAIGN& campaign) const;
  // Whether the last list's check judged the cell (0-based, row by row).
  bool judged_cell(std::size_t cell) const;

 private:
  // What a unit's check reads: a unit with the same values at the same
  // tile has the same fault.
  struct UNIT_VALUES {
    const std::type_info* kind = nullptr;
    std::int32_t x = 0, y = 0, id = 0, type_id = 0, mode = 0, level = 0, auxilary_1 = 0, auxilary_2 = 0;
    bool has_values = false;
    COMBAT_TARGET_STRUCT values;
    std::int32_t entrenchment = 0, hq_rating = 0;
    bool has_hq = false;
    std::int32_t hq_x = 0, hq_y = 0;
    bool operator==(const UNIT_VALUES&) const = default;
  };
  struct JUDGED_UNIT {
    UNIT_VALUES values;
    std::string fault;
  };
  // What a list's playback changes of a cell: who owns and holds the tile,
  // the objects on its layers and a resource's values, the nationality
  // that took it, the unit on it (its values apart).
  struct CELL_VALUES {
    const void* tile = nullptr;
    const void* terrain = nullptr;
    const void* river = nullptr;
    const void* resource = nullptr;
    const void* unit = nullptr;
    std::int32_t tile_country = 0, tile_control = 0, tile_type = 0, tile_cost = 0;
    std::int32_t terrain_id = 0, terrain_cost = 0, river_id = 0, river_cost = 0;
    std::int32_t resource_id = 0, resource_strength = 0, resource_level = 0, taken_by = 0;
    bool operator==(const CELL_VALUES&) const = default;
  };
  struct JUDGED_CELL {
    bool judged = false;
    CELL_VALUES values;
    std::string fault;
    // The fault of the unit on it, when the cell's own part has none, and
    // what it was judged on.
    std::string unit_fault;
    JUDGED_UNIT unit;
    bool sound_before_rules = false;
    std::int32_t owner = 0;
    // The unit on it and its cargo, as counted in unit_counts_.
    std::array<const UNIT*, 2> units{};
  };
  // The countries' and held units' marks that a surrender, a joining or a
  // declaration changes.
  std::vector<std::int32_t> countries_mark() const;
  void take_of(const GAME& rules, const ref<CAMPAIGN>& campaign);
  void judge_tables();
  static std::string unit_fault(const CAMPAIGN& campaign, const UNIT& unit, std::int32_t x, std::int32_t y,
                                JUDGED_UNIT& judged);
  // Judges again the cells that may have changed since the last list (every
  // cell when not known), keeping the counts below.
  void judge_cells(const CAMPAIGN& campaign);
  void judge_cell(const CAMPAIGN& campaign, std::size_t cell);
  // Counts the units on the cell and its cargo anew.
  void count_units(const CAMPAIGN& campaign, std::size_t cell);
  // map_rule_fault as judged cell by cell.
  std::string map_fault() const;
  // The cell's values, the cells counted row by row from 0; every layer
  // has the map's size (the checks before the rule tables hold it).
  static CELL_VALUES cell_values(const CAMPAIGN& campaign, std::size_t cell);
  std::string campaign_fault(const CAMPAIGN& campaign);

  ref<GAME> game_;
  MOVE_REACH reach_;
  // Empty when the tables could not be judged apart: every list then
  // judges the whole campaign.
  bool tables_judged_ = false;
  RULE_TABLE_PARTS tables_;
  std::vector<std::int32_t> countries_mark_;
  std::string fault_before_;
  bool fault_before_known_ = false;
  std::vector<JUDGED_CELL> judged_cells_;
  WRITTEN_CELLS written_;
  std::vector<std::size_t> cells_to_judge_;
  bool judged_some_ = false;
  // How many cells hold each unit, on the map or as cargo, and how many
  // units more than one: a unit that stands twice.
  std::unordered_map<const UNIT*, std::int32_t> unit_counts_;
  std::size_t units_twice_ = 0;
  std::int32_t zone_count_ = -1;
  // The cells not sound before the rule tables; those with a fault of the
  // map's rules; the tiles of each owner, by country id (0 the sea).
  std::set<std::size_t> unsound_cells_;
  std::set<std::size_t> faulty_cells_;
  std::vector<std::int32_t> owned_tiles_;
  const void* source_ = nullptr;
  const void* land_connections_ = nullptr;
  const void* naval_connections_ = nullptr;
  bool in_step_ = false;
  std::weak_ptr<GAME> played_rules_;
  std::weak_ptr<CAMPAIGN> played_campaign_;
  std::int32_t played_draw_ = 0;
  std::vector<std::int32_t> played_turn_;
};

}  // namespace qv7::game
