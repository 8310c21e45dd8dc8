#include "game/multiplayer/received_move_reach.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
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
// research level of amphibious warfare is taken at its highest: the list
// may be judged on the campaign of the turn's start, before the research
// of the turn.
std::int32_t most_points_of(std::int32_t id, const COMBAT_TARGET_STRUCT* values) {
  if (values == nullptr) return most_action_points;
  std::int32_t points = values->ap();
  if (id == U::amphibious_transport_id) points += VALUE_RANGES::max_level;
  if (id == U::paratroops_id) points = std::max(points, values->opr());
  return std::max(points, 1);
}

// What stands on a tile as the list has played so far: the unit (none
// when the list brought it there unseen), whether it drops like an air
// unit, and the most action points it may have left.
struct HOLDER {
  const UNIT* unit = nullptr;
  bool prepared = false;
  std::int32_t points = most_action_points;
};

class REACH {
 public:
  explicit REACH(const CAMPAIGN& campaign) : campaign_(campaign) {}
  // The fault of the record, after the records before it; empty when none.
  std::string take(const REPLAY_STRUCT& record);

 private:
  HOLDER& holder_at(const MAP_POSITION& at);
  void empty(const MAP_POSITION& at) { holder_at(at) = HOLDER{}; }
  std::int32_t tile_cost(std::int32_t x, std::int32_t y) const;
  std::int32_t least_tile_cost();
  std::string path_move(const REPLAY_STRUCT& record, HOLDER mover);
  std::string laid_path_move(const REPLAY_STRUCT& record, HOLDER mover);
  void unload(const REPLAY_STRUCT& record);
  void embark(const REPLAY_STRUCT& record);

  const CAMPAIGN& campaign_;
  std::unordered_map<std::int64_t, HOLDER> holders_;
  std::int32_t least_tile_cost_ = -1;
};

std::string at_tile(const MAP_POSITION& at) {
  return " from (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

HOLDER& REACH::holder_at(const MAP_POSITION& at) {
  const std::int64_t key = std::int64_t{at.y()} * campaign_.unit_map()->width() + at.x();
  const auto [it, added] = holders_.try_emplace(key);
  if (added) {
    if (const UNIT* unit = campaign_.unit_map()->item_at(at.x(), at.y()).get()) {
      const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit);
      // A unit may hold more than its values give: a campaign's author sets
      // them as he likes.
      it->second = HOLDER{unit, paratroops != nullptr && paratroops->prepared(),
                          std::max(unit->action_points(), most_points_of(unit->id(), unit->combat_target_info().get()))};
    }
  }
  return it->second;
}

std::int32_t REACH::tile_cost(std::int32_t x, std::int32_t y) const {
  const TILE* tile = campaign_.tile_map()->item_at(x, y).get();
  return tile != nullptr ? std::max(tile->movement_cost(), 0) : 0;
}

std::int32_t REACH::least_tile_cost() {
  if (least_tile_cost_ < 0) {
    const auto& tiles = *campaign_.tile_map();
    least_tile_cost_ = 1;
    for (std::int32_t x = 0; x < tiles.width() && least_tile_cost_ > 0; ++x)
      for (std::int32_t y = 0; y < tiles.height() && least_tile_cost_ > 0; ++y)
        least_tile_cost_ = std::min(least_tile_cost_, tile_cost(x, y));
  }
  return least_tile_cost_;
}

std::string too_far(const REPLAY_STRUCT& record, std::int32_t cost, std::int32_t points) {
  return "move a unit" + at_tile(*record.start_position()) + " at a cost of at least " + std::to_string(cost) +
         " action points where it has at most " + std::to_string(points) + " left";
}

// The unit walks its laid tiles up to the first that is the end; the
// sender paid for all of them.
std::string REACH::laid_path_move(const REPLAY_STRUCT& record, HOLDER mover) {
  const auto& laid = record.controlled_movement_list()->items();
  const MAP_POSITION& end = *record.end_position();
  std::unordered_set<std::int64_t> crossed;
  std::int32_t cost = 0;
  std::int32_t walked = -1;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const MAP_POSITION& step = *laid[i];
    if (!crossed.insert(std::int64_t{step.y()} * campaign_.tile_map()->width() + step.x()).second)
      return "move a unit" + at_tile(*record.start_position()) + " along laid tiles that cross (" +
             std::to_string(step.x()) + ", " + std::to_string(step.y()) + ") twice";
    if (i > 0) cost += tile_cost(step.x(), step.y());
    if (walked < 0 && step.x() == end.x() && step.y() == end.y()) walked = cost;
  }
  if (cost > mover.points) return too_far(record, cost, mover.points);
  mover.points -= std::max(walked, 0);
  empty(*record.start_position());
  holder_at(end) = mover;
  return {};
}

std::string REACH::path_move(const REPLAY_STRUCT& record, HOLDER mover) {
  const MAP_POSITION& start = *record.start_position();
  const MAP_POSITION& end = *record.end_position();
  const bool flight =
      mover.unit != nullptr && (mover.unit->id() == U::air_fleet_id || mover.unit->id() == U::bombers_id);
  const bool drop = mover.unit != nullptr && mover.unit->id() == U::paratroops_id && mover.prepared;
  const std::int32_t steps = fewest_steps(start, end);
  std::int32_t cost = steps;
  if (!flight && !drop)
    cost = steps == 0 ? 0 : std::max(steps * least_tile_cost(), tile_cost(end.x(), end.y()));
  if (cost > mover.points) return too_far(record, cost, mover.points);
  mover.points -= cost;
  const bool onto_unit = drop && holder_at(end).unit != nullptr;
  if (steps == 0) {
    holder_at(start) = mover;
    return {};
  }
  empty(start);
  // Landed paratroops keep one point; beside a unit met they land on a
  // tile the rules choose, where they stand unseen here.
  if (onto_unit) return {};
  if (drop) mover = HOLDER{mover.unit, false, 1};
  holder_at(end) = mover;
  return {};
}

// The cargo lands with one point; the transport stays.
void REACH::unload(const REPLAY_STRUCT& record) {
  const auto* transport = dynamic_cast<const TRANSPORT*>(holder_at(*record.start_position()).unit);
  const UNIT* cargo = transport != nullptr ? transport->unit().get() : nullptr;
  holder_at(*record.end_position()) = HOLDER{cargo, false, 1};
}

// The unit boards a new transport of its country on the end.
void REACH::embark(const REPLAY_STRUCT& record) {
  const UNIT* land = holder_at(*record.start_position()).unit;
  const bool amphibious = record.type() == REPLAY::amphibious_embarkation_record;
  const std::int32_t id = amphibious ? U::amphibious_transport_id : U::transport_id;
  const COMBAT_TARGET_STRUCT* values = nullptr;
  if (land != nullptr) {
    const auto& table = campaign_.country(land->country_id()).combat_target_info();
    if (table && id >= table->lower() && id <= table->upper()) values = table->item(id).get();
  }
  empty(*record.start_position());
  holder_at(*record.end_position()) = HOLDER{nullptr, false, most_points_of(id, values)};
}

std::string REACH::take(const REPLAY_STRUCT& record) {
  const ref<MAP_POSITION>& start = record.start_position();
  const ref<MAP_POSITION>& end = record.end_position();
  switch (record.type()) {
    case REPLAY::move_record: {
      if (!start || !end) return {};
      const HOLDER mover = holder_at(*start);
      const auto& laid = record.controlled_movement_list();
      if (laid && !laid->is_empty()) return laid_path_move(record, mover);
      return path_move(record, mover);
    }
    case REPLAY::operational_move_record: {
      if (!start || !end) return {};
      // The computer moves a unit so whatever points it has left.
      HOLDER mover = holder_at(*start);
      mover.points = 0;
      empty(*start);
      holder_at(*end) = mover;
      return {};
    }
    case REPLAY::unload_record:
      if (start && end) unload(record);
      return {};
    case REPLAY::transport_embarkation_record:
    case REPLAY::amphibious_embarkation_record:
      if (start && end) embark(record);
      return {};
    case REPLAY::placement_record:
      if (start && record.unit())
        holder_at(*start) = HOLDER{record.unit().get(), false,
                                   most_points_of(record.unit()->id(), record.unit()->combat_target_info().get())};
      return {};
    case REPLAY::disband_record:
      if (start) empty(*start);
      return {};
    case REPLAY::preparation_record:
      // It sets the paratroops' flag and their action points.
      if (start) {
        HOLDER& paratroops = holder_at(*start);
        paratroops.prepared = record.value_1() == 1;
        paratroops.points = std::min(paratroops.points, std::max(record.value_2(), 0));
      }
      return {};
    default:
      return {};
  }
}

}  // namespace

std::string move_reach_fault(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign) {
  REACH reach(campaign);
  for (const ref<REPLAY_STRUCT>& record : list.items())
    if (std::string fault = reach.take(*record); !fault.empty()) return fault;
  return {};
}

}  // namespace qv7::game
