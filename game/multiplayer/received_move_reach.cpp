#include "game/multiplayer/received_move_reach.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/value_ranges.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// The most action points a unit holds: 25, the most the combat target
// dialog gives, raised by at most five levels of its own and by five of
// amphibious warfare.
constexpr std::int32_t most_action_points = 25 + 2 * VALUE_RANGES::max_level;

// A step goes at most two columns and one row.
std::int32_t fewest_steps(const MAP_POSITION& from, const MAP_POSITION& to) {
  return std::max((std::abs(to.x() - from.x()) + 1) / 2, std::abs(to.y() - from.y()));
}

// The most action points a turn gives a unit of the kind and values. The
// research level of amphibious warfare is taken at its highest: the copy
// may stand before the research of the turn.
std::int32_t most_points_of(std::int32_t id, const COMBAT_TARGET_STRUCT* values) {
  if (values == nullptr) return most_action_points;
  std::int32_t points = values->ap();
  if (id == U::amphibious_transport_id) points += VALUE_RANGES::max_level;
  if (id == U::paratroops_id) points = std::max(points, values->opr());
  return std::max(points, 1);
}

bool on_same_tile(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

std::string moving_from(const REPLAY_STRUCT& record) {
  const MAP_POSITION& at = *record.start_position();
  return "move a unit from (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

// Whether the record's move took the computer's naval list: the playback
// finds a move without laid tiles in the list its first value names.
bool naval_list_move(const REPLAY_STRUCT& record) {
  const auto& laid = record.controlled_movement_list();
  return (!laid || laid->is_empty()) && (record.value_1() == 1 || record.value_1() == 2);
}

// What the rules charge for entering the tile that no fog hides, by the
// list the move took. The surcharges for rivers and zones of control only
// add (the campaign's check holds them at 0 or more).
std::int32_t known_step_cost(GAME& rules, std::int32_t x, std::int32_t y, bool naval_list) {
  if (!rules.campaign()->tile_map()->item_at(x, y)) return 0;
  return rules.movement_entry_cost(x, y, naval_list);
}

bool flies_over(const UNIT& unit) {
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return unit.id() == U::air_fleet_id || unit.id() == U::bombers_id || (paratroops && paratroops->prepared());
}

// The cost of the move's steps that the rules charge at the least: a laid
// path the cost of all its laid tiles, which the sender paid for when it
// laid them (past the tile the unit stopped on too); a path the rules find
// its fewest steps between the ends, the end's cost at the least; a flight
// 1 a step, but in the naval list, which charges every unit as a ship.
std::int32_t least_move_cost(const REPLAY_STRUCT& record, const UNIT& unit, GAME& rules, std::int32_t least_step) {
  const MAP_POSITION& start = *record.start_position();
  const MAP_POSITION& end = *record.end_position();
  const std::int32_t steps = fewest_steps(start, end);
  const bool naval_list = naval_list_move(record);
  if (!naval_list && flies_over(unit)) return steps;
  const auto& laid = record.controlled_movement_list();
  if (laid && !laid->is_empty()) {
    std::int32_t cost = 0;
    const auto& tiles = laid->items();
    for (std::size_t i = 1; i < tiles.size(); ++i)
      if (!on_same_tile(*tiles[i], *tiles[i - 1])) cost += known_step_cost(rules, tiles[i]->x(), tiles[i]->y(), false);
    return cost;
  }
  if (steps == 0) return 0;
  return std::max(steps * least_step, known_step_cost(rules, end.x(), end.y(), naval_list));
}

}  // namespace

std::string laid_path_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list) {
  for (const ref<REPLAY_STRUCT>& record : list.items()) {
    if (record->type() != REPLAY::move_record || !record->start_position()) continue;
    const auto& laid = record->controlled_movement_list();
    if (!laid) continue;
    const auto& tiles = laid->items();
    std::unordered_set<std::int64_t> crossed;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const MAP_POSITION& step = *tiles[i];
      // The walk from the last waypoint to itself.
      if (i + 1 == tiles.size() && i > 0 && on_same_tile(step, *tiles[i - 1])) break;
      if (!crossed.insert((std::int64_t{step.y()} << 32) + step.x()).second)
        return moving_from(*record) + " along laid tiles that cross (" + std::to_string(step.x()) + ", " +
               std::to_string(step.y()) + ") twice";
    }
  }
  return {};
}

std::int32_t MOVE_REACH::points_of(const UNIT& unit) const {
  if (moved_.contains(&unit)) return unit.action_points();
  return std::max(unit.action_points(), most_points_of(unit.id(), unit.combat_target_info().get()));
}

std::int32_t MOVE_REACH::least_step_cost(GAME& rules, bool naval_list) {
  const CAMPAIGN* campaign = rules.campaign().get();
  std::int32_t& least = least_step_[naval_list ? 1 : 0];
  if (least_step_of_[naval_list ? 1 : 0] == campaign) return least;
  const auto& tiles = *campaign->tile_map();
  least = most_action_points;
  for (std::int32_t x = 0; x < tiles.width() && least > 0; ++x)
    for (std::int32_t y = 0; y < tiles.height() && least > 0; ++y)
      if (tiles.item_at(x, y)) least = std::min(least, known_step_cost(rules, x, y, naval_list));
  least_step_of_[naval_list ? 1 : 0] = campaign;
  return least;
}

std::string MOVE_REACH::fault_before(const REPLAY_STRUCT& record, GAME& rules) {
  if (record.type() != REPLAY::move_record || !record.start_position() || !record.end_position()) return {};
  const MAP_POSITION& start = *record.start_position();
  const UNIT* unit = rules.campaign()->unit_map()->item_at(start.x(), start.y()).get();
  if (unit == nullptr) return {};
  const std::int32_t cost =
      least_move_cost(record, *unit, rules, least_step_cost(rules, naval_list_move(record)));
  const std::int32_t points = points_of(*unit);
  if (cost <= points) return {};
  return moving_from(record) + " at a cost of at least " + std::to_string(cost) + " action points where it has at most " +
         std::to_string(points) + " left";
}

void MOVE_REACH::played(const REPLAY_STRUCT& record, const ref<UNIT>& mover, const CAMPAIGN& campaign) {
  const std::int32_t type = record.type();
  const bool moves = type == REPLAY::move_record || type == REPLAY::operational_move_record ||
                     type == REPLAY::unload_record || type == REPLAY::transport_embarkation_record ||
                     type == REPLAY::amphibious_embarkation_record;
  if (!moves || !record.start_position() || !record.end_position()) return;
  if (mover) moved_.try_emplace(mover.get(), mover);
  const MAP_POSITION& end = *record.end_position();
  if (const ref<UNIT>& landed = campaign.unit_map()->item_at(end.x(), end.y())) moved_.try_emplace(landed.get(), landed);
}

}  // namespace qv7::game
