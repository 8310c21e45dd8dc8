/*
 * Keeps a twin of a game, on which lists of records are played, and finds the fault a played list
 * leaves in it without checking the whole campaign each time. Taking the twin judges its rule
 * tables and cells; fault_of_list then judges the tables again when the countries' mark or the
 * records call for it, and the cells that were written. A kept verdict stands while the values it
 * was reached from are unchanged. Where something cannot be read or a cell is unsound, the check
 * runs without these shortcuts. played_on notes the state the twin matches, and in_step_with
 * compares a game with that note.
 */
#include "game/multiplayer/rehearsal_copy.hpp"

#include <algorithm>
#include <exception>
#include <memory>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/sub.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/turn/saved_game_checks.hpp"

namespace qv7::game {

namespace {

using REPLAY = REPLAY_ID_CONSTANTS;

// Kinds without a mode give 0. That cannot be mistaken for a real mode 0, since unit_fault
// compares the unit's kind as well.
std::int32_t mode_of(const UNIT& unit) {
  if (const auto* hq = dynamic_cast<const HQ*>(&unit)) return hq->mode();
  if (const auto* fleet = dynamic_cast<const AIR_FLEET*>(&unit)) return fleet->mode();
  if (const auto* carrier = dynamic_cast<const CARRIER*>(&unit)) return carrier->mode();
  if (const auto* sub = dynamic_cast<const SUB*>(&unit)) return sub->mode();
  return 0;
}

// A missing list counts as -1, so that the mark tells it from an empty one.
template <class LIST>
std::int32_t count_of(const ref<LIST>& list) {
  return list ? list->count() : -1;
}

// Records whose playback runs the rules of a war's start, which change the
// countries and may fire events: a declaration of war, a joining. (A
// placement sets its unit on the map and changes nothing held off it.)
bool may_change_tables(const GAME_LIST<ref<REPLAY_STRUCT>>& list) {
  for (const ref<REPLAY_STRUCT>& record : list.items()) {
    const std::int32_t type = record->type();
    if (type == REPLAY::declaration_of_war_record || type == REPLAY::country_join_record) return true;
  }
  return false;
}

// The date and the side to move.
std::vector<std::int32_t> turn_of(const CAMPAIGN& campaign) {
  // A campaign without a date gives three zeros and is still compared by the side to move.
  const ref<DATE>& date = campaign.date();
  return {date ? date->year() : 0, date ? date->month() : 0, date ? date->day() : 0, campaign.axis_turn()};
}

}  // namespace

void REHEARSAL_COPY::take(const GAME& rules) { take_of(rules, deep_twin(rules.campaign())); }

// Campaign and list go through one deep_twin call, so that an object both refer to is one object
// in the copies too. The pair's positions count from 1: the campaign, then the list.
ref<REHEARSAL_COPY::REPLAY_LIST> REHEARSAL_COPY::take_with(const GAME& rules, const ref<REPLAY_LIST>& list) {
  auto both = std::make_shared<GAME_LIST<ref<ANY>>>();
  both->extend(rules.campaign());
  both->extend(list);
  const ref<GAME_LIST<ref<ANY>>> copied = deep_twin(both);
  take_of(rules, std::static_pointer_cast<CAMPAIGN>(must(copied).i_th(1)));
  return std::static_pointer_cast<REPLAY_LIST>(copied->i_th(2));
}

void REHEARSAL_COPY::take_of(const GAME& rules, const ref<CAMPAIGN>& campaign) {
  forget();
  game_ = std::make_shared<GAME>();
  game_->make_twin_of(rules, campaign);
  source_ = &rules;
  // The two map addresses serve as marks of identity: follow copies a connection map again when
  // the rules hold another object than the one noted here.
  land_connections_ = rules.land_connection_map().get();
  naval_connections_ = rules.naval_connection_map().get();
  judge_tables();
  // The cells too are judged as the copy is taken, so that its first list
  // judges again only those the list may have changed.
  if (!tables_judged_ || !campaign_fault_before_cells(*campaign).empty()) return;
  try {
    // After forget there are no judged cells, so this pass takes the whole map.
    judge_cells(*campaign);
  } catch (const std::exception&) {
    // The list's check judges them whole.
    judged_cells_.clear();
  }
}

// Emptying judged_cells_ and setting zone_count_ to -1 make the next judge_cells a whole pass.
// That pass also resets unit_counts_ and units_twice_, which are not cleared here.
void REHEARSAL_COPY::forget() {
  game_.reset();
  reach_.forget();
  tables_judged_ = false;
  tables_ = {};
  countries_mark_.clear();
  fault_before_.clear();
  fault_before_known_ = false;
  judged_cells_.clear();
  written_.forget();
  zone_count_ = -1;
  unsound_cells_.clear();
  faulty_cells_.clear();
  owned_tiles_.clear();
  source_ = land_connections_ = naval_connections_ = nullptr;
  in_step_ = false;
  played_rules_.reset();
  played_campaign_.reset();
}

// Judges the copy with its headquarters attachments in place, where fault_of_list goes through
// replayed_campaign_fault and leaves some out.
std::string REHEARSAL_COPY::fault_as_taken() { return campaign_fault(*game_->campaign()); }

// Needs a taken copy. The random sequence is taken over on each call, so that playback on the copy
// draws what the rules would draw.
void REHEARSAL_COPY::follow(const GAME& rules) {
  game_->follow_random_sequence_of(rules);
  if (rules.land_connection_map().get() != land_connections_) {
    game_->set_land_connection_map(deep_twin(rules.land_connection_map()));
    land_connections_ = rules.land_connection_map().get();
  }
  if (rules.naval_connection_map().get() != naval_connections_) {
    game_->set_naval_connection_map(deep_twin(rules.naval_connection_map()));
    naval_connections_ = rules.naval_connection_map().get();
  }
}

// Call it once the list has played on the copy. For the copy's first list the rules' campaign must
// still stand as it did before the list, because the earlier fault may be read from it.
std::string REHEARSAL_COPY::fault_of_list(const REPLAY_LIST& list, const GAME& rules) {
  CAMPAIGN& played = *game_->campaign();
  // The tables must be current before campaign_fault reads them below. A declaration or a joining
  // forces this even when the mark is equal; the mark catches other changes, such as a surrender.
  if (!tables_judged_ || may_change_tables(list) || countries_mark() != countries_mark_) judge_tables();
  std::string after = replayed_campaign_fault(played, [this](const CAMPAIGN& c) { return campaign_fault(c); });
  // A fault the campaign had before the list is not the list's. Before the
  // copy's first list the rules' own campaign is that state.
  if (!after.empty() && !fault_before_known_) {
    // replayed_campaign_fault alters its campaign while it judges, so it gets a twin and the
    // rules' own campaign stays untouched.
    fault_before_ = replayed_campaign_fault(*deep_twin(rules.campaign()));
    fault_before_known_ = true;
  }
  // With fault A before the list, A afterwards passes and B is returned, leaving A as the fault
  // before. Once a list has passed without a fault, A counts as new if it comes back.
  if (!after.empty() && after != fault_before_) return after;
  fault_before_ = std::move(after);
  fault_before_known_ = true;
  return {};
}

void REHEARSAL_COPY::played_on(const ref<GAME>& rules) {
  in_step_ = true;
  played_rules_ = rules;
  // Held weakly, as the lock calls in in_step_with show: the note does not keep the game or its
  // campaign alive.
  played_campaign_ = rules->campaign();
  played_draw_ = rules->random_sequence().value();
  played_turn_ = turn_of(*rules->campaign());
}

// The draw is compared three ways: the rules, the copy and the noted value must agree. If either
// side has drawn since played_on, the copy is out of step although date and side to move are the
// same.
bool REHEARSAL_COPY::in_step_with(const ref<GAME>& rules) const {
  if (!held() || !in_step_ || played_rules_.lock() != rules || played_campaign_.lock() != rules->campaign())
    return false;
  return turn_of(*rules->campaign()) == played_turn_ && rules->random_sequence().value() == played_draw_ &&
         game_->random_sequence().value() == played_draw_;
}

// The mark is two list counts followed by ten numbers for each country present. Three entries of
// which one is null give 2 + 20 = 22 numbers. Lists enter by their count, not their contents.
std::vector<std::int32_t> REHEARSAL_COPY::countries_mark() const {
  const CAMPAIGN& c = *game_->campaign();
  std::vector<std::int32_t> mark{count_of(c.naval_loop_list()), count_of(c.unit_event_list())};
  if (c.country_array())
    for (const ref<COUNTRY>& country : c.country_array()->values()) {
      if (!country) continue;
      mark.insert(mark.end(), {country->alignment(), country->surrendered(), country->annexed(),
                               country->occupier_id(), country->allied_parent_id(), country->axis_parent_id(),
                               count_of(country->capitals_list()), count_of(country->industrial_centers_list()),
                               count_of(country->initial_units_list()), count_of(country->production_list())});
    }
  return mark;
}

void REHEARSAL_COPY::judge_tables() {
  // Taken before the tables are read, so that the mark fits this state even if reading fails.
  // tables_judged_ is then false, which makes the next fault_of_list try again.
  countries_mark_ = countries_mark();
  try {
    tables_ = rule_table_parts(*game_->campaign());
    tables_judged_ = true;
  } catch (const std::exception&) {
    // The whole check names what cannot be read.
    tables_judged_ = false;
  }
}

// The stages keep the order of the whole check, so that the fault returned is the one that comes
// first there: what precedes the cells, then the cells' soundness, then the rules of the map.
std::string REHEARSAL_COPY::campaign_fault(const CAMPAIGN& campaign) {
  if (!tables_judged_) return game::campaign_fault(campaign);
  // A fault before the walks comes first, and the cells cannot be read.
  if (std::string fault = campaign_fault_before_cells(campaign); !fault.empty()) {
    // This state's cells go unjudged, so the kept verdicts are dropped and the next judge_cells
    // takes the whole map.
    judged_cells_.clear();
    return fault;
  }
  try {
    judge_cells(campaign);
  } catch (const std::exception&) {
    // The whole check names what cannot be read.
    judged_cells_.clear();
    // The tables are still good here; the map is walked directly, with no kept verdict of a cell
    // or unit.
    return campaign_fault_with(campaign, tables_, [](const CAMPAIGN& c) {
      return map_rule_fault(c, [&c](const UNIT& unit, std::int32_t x, std::int32_t y) {
        return unit_on_map_rule_fault(c, unit, x, y);
      });
    });
  }
  // Answers from the faults judge_cells has just kept, in place of another walk over the map.
  const auto judge = [this](const CAMPAIGN&) { return map_fault(); };
  // A cell that is not sound, or a unit that stands twice: the whole check
  // names the first fault.
  if (!unsound_cells_.empty() || units_twice_ > 0) return campaign_fault_with(campaign, tables_, judge);
  // Indexed by owner: a count of 3 tiles becomes true, a count of 0 false.
  std::vector<bool> owns_tiles(owned_tiles_.size());
  for (std::size_t id = 0; id < owned_tiles_.size(); ++id) owns_tiles[id] = owned_tiles_[id] > 0;
  return campaign_fault_of_sound_cells(campaign, tables_, std::move(owns_tiles), judge);
}

void REHEARSAL_COPY::judge_cells(const CAMPAIGN& campaign) {
  const std::size_t cells = campaign.tile_map()->cells().size();
  const auto& zones = campaign.weather_zone_list();
  const std::int32_t zone_count = zones ? zones->count() : 0;
  // since_last stands first so that it runs on every pass, whatever the other conditions say. A
  // partial pass also needs the same map size and the same number of weather zones, which
  // cell_values does not record.
  const bool some = written_.since_last(campaign, cells_to_judge_) && judged_cells_.size() == cells &&
                    zone_count == zone_count_;
  zone_count_ = zone_count;
  judged_some_ = some;
  if (!some) {
    judged_cells_.assign(cells, JUDGED_CELL{});
    unsound_cells_.clear();
    faulty_cells_.clear();
    // Owners index this directly, from 0 to last_owner, hence the one extra place.
    owned_tiles_.assign(CAMPAIGN_CONSISTENCY::last_owner + 1, 0);
    unit_counts_.clear();
    units_twice_ = 0;
    for (std::size_t cell = 0; cell < cells; ++cell) judge_cell(campaign, cell);
    return;
  }
  for (const std::size_t cell : cells_to_judge_) judge_cell(campaign, cell);
}

// Cells run row by row: on a map 10 wide, cell 23 is x 3, y 2. The cell's old share in the counts
// and sets is replaced by its new one, so judging a cell twice does no harm.
void REHEARSAL_COPY::judge_cell(const CAMPAIGN& campaign, std::size_t at) {
  const std::int32_t width = campaign.tile_map()->width();
  const auto x = static_cast<std::int32_t>(at % static_cast<std::size_t>(width));
  const auto y = static_cast<std::int32_t>(at / static_cast<std::size_t>(width));
  JUDGED_CELL& cell = judged_cells_[at];
  // Comes before the early return below, so that units on unsound cells are counted too.
  count_units(campaign, at);
  // The owner counted is the one a sound cell names.
  if (cell.sound_before_rules) --owned_tiles_[static_cast<std::size_t>(cell.owner)];
  // The old owner has been taken off the count above, while cell.owner still names it. A tile
  // passing from owner 3 to owner 5 lowers the count of 3 by one and raises that of 5.
  cell.sound_before_rules = cell_sound_before_rules(campaign, x, y);
  if (cell.sound_before_rules) {
    cell.owner = campaign.tile_map()->cells()[at]->country_id();
    ++owned_tiles_[static_cast<std::size_t>(cell.owner)];
    unsound_cells_.erase(at);
  } else {
    unsound_cells_.insert(at);
    // The rules' part of an unsound cell is not read: the whole check
    // stops before it.
    cell.judged = false;
    faulty_cells_.erase(at);
    return;
  }
  // The unit comes last in a cell's check: the cell's own part is judged
  // without it.
  const auto no_unit = [](const UNIT&, std::int32_t, std::int32_t) { return std::string(); };
  const CELL_VALUES values = cell_values(campaign, at);
  // An unsound spell clears cell.judged, so a cell that becomes sound again is judged even if its
  // values are the ones kept.
  if (!cell.judged || !(cell.values == values)) {
    cell.fault = map_cell_rule_fault(campaign, x, y, no_unit);
    cell.values = values;
    cell.judged = true;
  }
  // Cleared first, so that no text stays from a unit that has left or from before the cell got a
  // fault of its own. The unit is looked at on each call, since it can change while its address in
  // the values stays the same.
  cell.unit_fault.clear();
  if (cell.fault.empty() && values.unit != nullptr)
    cell.unit_fault = unit_fault(campaign, *static_cast<const UNIT*>(values.unit), x, y, cell.unit);
  if (cell.fault.empty() && cell.unit_fault.empty())
    faulty_cells_.erase(at);
  else
    faulty_cells_.insert(at);
}

// Compares the kept verdicts with those of a whole pass made by a fresh object, so it costs a walk
// over the map. Values and faults of unsound cells are passed over, as they may remain from an
// earlier judgement.
bool REHEARSAL_COPY::cells_judged_as_anew(const CAMPAIGN& campaign) const {
  REHEARSAL_COPY anew;
  anew.judge_cells(campaign);
  if (anew.judged_cells_.size() != judged_cells_.size() || anew.units_twice_ != units_twice_ ||
      anew.unsound_cells_ != unsound_cells_ || anew.faulty_cells_ != faulty_cells_ ||
      anew.owned_tiles_ != owned_tiles_)
    return false;
  for (std::size_t at = 0; at < judged_cells_.size(); ++at) {
    const JUDGED_CELL& kept = judged_cells_[at];
    const JUDGED_CELL& found = anew.judged_cells_[at];
    if (kept.sound_before_rules != found.sound_before_rules || kept.judged != found.judged) return false;
    if (!kept.sound_before_rules) continue;
    if (kept.owner != found.owner || !(kept.values == found.values) || kept.fault != found.fault ||
        kept.unit_fault != found.unit_fault)
      return false;
  }
  return true;
}

// After a whole pass the answer is true for any cell. After a partial one the search relies on
// cells_to_judge_ being in ascending order.
bool REHEARSAL_COPY::judged_cell(std::size_t cell) const {
  return !judged_some_ || std::binary_search(cells_to_judge_.begin(), cells_to_judge_.end(), cell);
}

// units_twice_ is the number of units counted two or more times. If a unit moves from cell 5 to
// cell 9 and cell 9 is judged first, its count rises to 2 and units_twice_ to 1; judging cell 5
// brings them back to 1 and 0. Both cells must therefore be judged.
void REHEARSAL_COPY::count_units(const CAMPAIGN& campaign, std::size_t at) {
  std::array<const UNIT*, 2>& units = judged_cells_[at].units;
  // The pointers kept from the last judgement serve as keys and are not followed, since those
  // units may no longer exist.
  for (const UNIT* unit : units)
    if (unit != nullptr && --unit_counts_[unit] == 1) --units_twice_;
  const UNIT* unit = campaign.unit_map()->cells()[at].get();
  const TRANSPORT* transport = unit != nullptr ? unit->as_transport() : nullptr;
  // Cargo counts at its transport's cell, so a unit both aboard and on the map is found twice.
  units = {unit, transport != nullptr ? transport->unit().get() : nullptr};
  for (const UNIT* held : units)
    if (held != nullptr && ++unit_counts_[held] == 2) ++units_twice_;
}

// A cell's own fault goes before its unit's, in the order judge_cell finds them.
std::string REHEARSAL_COPY::map_fault() const {
  if (faulty_cells_.empty()) return {};
  const JUDGED_CELL& cell = judged_cells_[*faulty_cells_.begin()];
  return cell.fault.empty() ? cell.unit_fault : cell.fault;
}

// Takes both addresses and numbers, so that an object replaced by another and one altered in place
// both show as a change. A missing object leaves its fields at their defaults.
REHEARSAL_COPY::CELL_VALUES REHEARSAL_COPY::cell_values(const CAMPAIGN& c, std::size_t cell) {
  REHEARSAL_COPY::CELL_VALUES v;
  const TILE* tile = c.tile_map()->cells()[cell].get();
  v.tile = tile;
  if (tile != nullptr) {
    v.tile_country = tile->country_id();
    v.tile_control = tile->control_id();
    v.tile_type = tile->type_id();
    v.tile_cost = tile->movement_cost();
  }
  if (const TERRAIN* terrain = c.terrain_map()->cells()[cell].get()) {
    v.terrain = terrain;
    v.terrain_id = terrain->id();
    v.terrain_cost = terrain->movement_cost();
  }
  if (const TERRAIN* river = c.river_map()->cells()[cell].get()) {
    v.river = river;
    v.river_id = river->id();
    v.river_cost = river->movement_cost();
  }
  if (const RESOURCE* resource = c.resource_map()->cells()[cell].get()) {
    v.resource = resource;
    v.resource_id = resource->id();
    v.resource_strength = resource->strength();
    v.resource_level = resource->level();
  }
  v.taken_by = c.control_map()->cells()[cell];
  // The address alone is enough here; unit_fault compares what the unit holds.
  v.unit = c.unit_map()->cells()[cell].get();
  return v;
}

std::string REHEARSAL_COPY::unit_fault(const CAMPAIGN& campaign, const UNIT& unit, std::int32_t x, std::int32_t y,
                                       JUDGED_UNIT& judged) {
  // A transport's check reads its cargo as well: judged each time.
  if (dynamic_cast<const TRANSPORT*>(&unit) != nullptr) return unit_on_map_rule_fault(campaign, unit, x, y);
  UNIT_VALUES values;
  // Also marks the entry as filled: a null kind means no unit has been judged for this cell yet.
  values.kind = &typeid(unit);
  values.x = x;
  values.y = y;
  values.id = unit.id();
  values.type_id = unit.type_id();
  values.mode = mode_of(unit);
  values.level = unit.level();
  values.auxilary_1 = unit.auxilary_level_1();
  values.auxilary_2 = unit.auxilary_level_2();
  values.has_values = static_cast<bool>(unit.combat_target_info());
  // Stored by value, so that a later change to the unit's own figures shows in the comparison.
  if (values.has_values) values.values = *unit.combat_target_info();
  if (const LAND_UNIT* land = land_unit_of(&unit)) {
    values.entrenchment = land->entrenchment();
    values.hq_rating = land->hq_rating();
    values.has_hq = static_cast<bool>(land->hq_position());
    if (values.has_hq) {
      values.hq_x = land->hq_position()->x();
      values.hq_y = land->hq_position()->y();
    }
  }
  // The place is among the values, and the values are kept with the verdict, so the next call
  // compares against the state this verdict was reached from.
  if (judged.values.kind == nullptr || !(judged.values == values))
    judged = JUDGED_UNIT{values, unit_on_map_rule_fault(campaign, unit, x, y)};
  return judged.fault;
}

}  // namespace qv7::game
