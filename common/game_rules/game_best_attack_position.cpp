// The best attack of one computer unit: which enemy to attack and from
// where. Phase 1 tries the unit's own position; phase 2 places the unit on
// each reachable free position in the movement list's order and keeps the
// target that would keep the least strength (the last one destroyed wins);
// phase 3 rates that target from the own position and phase 4 from every
// reachable position again, preferring destruction, then less remaining
// strength, then a position strictly nearer to the goal (earlier positions
// win ties). Trial placements write the unit into the unit map and move its
// headquarters attachment entry to the trial position; each is undone
// before the next, and also when a failure passes through.

#include <optional>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/game_rules/game.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

bool same_cell(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

bool holds_position(const POSITION_LIST& list, const MAP_POSITION& position) {
  for (const auto& item : list.items())
    if (item && same_cell(*item, position)) return true;
  return false;
}

// The entry of a land unit's position in its headquarters' attachment list,
// found once per call: every trial is undone before the next, so the entry
// stays where it is.
struct ATTACHMENT {
  ref<POSITION_LIST> list;
  std::int32_t index = 0;
  ref<MAP_POSITION> entry;
};

ATTACHMENT attachment_of(GAME& game, const UNIT& unit, const ref<MAP_POSITION>& own) {
  ATTACHMENT found;
  if (unit.type_id() != TYPE::land_type_id) return found;
  const ref<MAP_POSITION> parent = game.parent_hq_position(own, unit.country_id());
  if (!parent) return found;
  auto* hq = dynamic_cast<HQ*>(game.campaign()->unit_map()->item_at(parent->x(), parent->y()).get());
  if (hq == nullptr || !hq->attached_unit_list()) return found;
  const POSITION_LIST& list = *hq->attached_unit_list();
  for (std::int32_t i = 1; i <= list.count(); ++i)
    if (list.i_th(i) && same_cell(*list.i_th(i), *own)) {
      found.list = hq->attached_unit_list();
      found.index = i;
      found.entry = list.i_th(i);
      break;
    }
  return found;
}

// Puts the attacker on a trial position as well as on its own and moves its
// headquarters attachment there (the entry of its own position now names
// the trial position, as the attachment update does); the destructor puts
// both back exactly as they were, the entry as the very object it was,
// whether the evaluation ended normally or by a failure.
class TRIAL_PLACEMENT {
 public:
  TRIAL_PLACEMENT(MAP<ref<UNIT>>& units, const ref<UNIT>& unit, const ATTACHMENT& attachment,
                  const ref<MAP_POSITION>& at)
      : units_(units), attachment_(attachment), x_(at->x()), y_(at->y()) {
    previous_ = units_.item_at(x_, y_);
    units_.put_at(unit, x_, y_);
    placed_ = true;
    if (attachment_.list) {
      attachment_.list->put_i_th(at, attachment_.index);
      moved_ = true;
    }
  }
  TRIAL_PLACEMENT(const TRIAL_PLACEMENT&) = delete;
  TRIAL_PLACEMENT& operator=(const TRIAL_PLACEMENT&) = delete;
  ~TRIAL_PLACEMENT() {
    if (moved_ && attachment_.index <= attachment_.list->count())
      attachment_.list->put_i_th(attachment_.entry, attachment_.index);
    if (placed_) units_.put_at(previous_, x_, y_);
  }

 private:
  MAP<ref<UNIT>>& units_;
  const ATTACHMENT& attachment_;
  std::int32_t x_;
  std::int32_t y_;
  ref<UNIT> previous_;
  bool placed_ = false;
  bool moved_ = false;
};

// Keeps the interceptor answers while the search runs, and forgets them
// however it ends.
class KEPT_INTERCEPTOR_ANSWERS {
 public:
  explicit KEPT_INTERCEPTOR_ANSWERS(GAME& game) : game_(game) { game_.keep_interceptor_answers(); }
  KEPT_INTERCEPTOR_ANSWERS(const KEPT_INTERCEPTOR_ANSWERS&) = delete;
  KEPT_INTERCEPTOR_ANSWERS& operator=(const KEPT_INTERCEPTOR_ANSWERS&) = delete;
  ~KEPT_INTERCEPTOR_ANSWERS() { game_.drop_interceptor_answers(); }

 private:
  GAME& game_;
};

}  // namespace

ref<MAP_EDGE> GAME::calculate_best_attack_position(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal,
                                                   const ref<EDGE_LIST>& movement_list) try {
  const MAP_POSITION& own = must(position);
  const MAP_POSITION& goal_cell = must(goal);
  const EDGE_LIST& moves = must(movement_list);
  const CAMPAIGN& c = *campaign();
  const ref<UNIT> attacker = c.unit_map()->item_at(own.x(), own.y());
  const UNIT& unit = must(attacker);
  const bool land = unit.type_id() == TYPE::land_type_id;
  const bool naval = unit.type_id() == TYPE::water_type_id;
  const std::int32_t id = unit.id();
  const std::int32_t strike_range = must(unit.combat_target_info()).sr();
  const ATTACHMENT attachment = attachment_of(*this, unit, position);
  MAP<ref<UNIT>>& unit_map = *c.unit_map();
  // The search only tries its own unit on free tiles, which the other
  // side's interceptor scans see only as the controller of the cell they
  // are asked about: their answers, kept by cell and controller, hold
  // throughout.
  std::optional<KEPT_INTERCEPTOR_ANSWERS> kept_answers;
  if (alignment_of(unit.control_id()) != other_side()) kept_answers.emplace(*this);

  // Strike lists come from the enemy's positions when there are fewer of
  // them than tiles in the strike square; decided once. The positions are
  // counted first, and only up to that bound, as the lists are built only
  // to be used.
  const bool strikes_far = id == U::rockets_id || (id >= U::air_fleet_id && id <= U::carrier_id) || strike_range > 1;
  const bool strikes_resources = id == U::rockets_id || id == U::bombers_id || id == U::battleship_id ||
                                 id == U::cruiser_id || id == U::carrier_id;
  bool from_enemy_lists = false;
  if (strikes_far) {
    const std::int32_t bound = tile_strike_range_multiple(strike_range);
    std::int32_t targets = enemy_unit_position_count(bound);
    if (strikes_resources && targets < bound) targets += enemy_resource_position_count(bound - targets);
    from_enemy_lists = targets < bound;
  }
  ref<POSITION_LIST> enemy_units;
  ref<POSITION_LIST> enemy_resources;
  if (from_enemy_lists) {
    enemy_units = enemy_unit_position_list();
    if (strikes_resources) enemy_resources = enemy_resource_position_list();
  }
  // Only tiles that hold a unit or a resource can be chosen as a target or
  // be the target looked for, so the tile fill lists just those.
  auto strike_list = [&](const ref<MAP_POSITION>& q) {
    return from_enemy_lists ? calculate_best_attack_unit_strike_range_list(q, enemy_units, enemy_resources, false)
                            : calculate_unit_strike_range_target_list(q);
  };
  // Phase 4 asks again for the lists of phase 2, on the same trial
  // placements of a map that is otherwise as it was: each list of phase 2 is
  // kept by its movement edge (the target search reads it without changing
  // it) and handed out again.
  std::vector<ref<POSITION_LIST>> trial_strike_lists;
  auto trial_strike_list = [&](std::size_t edge, const ref<MAP_POSITION>& q, bool keep) {
    if (edge < trial_strike_lists.size() && trial_strike_lists[edge]) return trial_strike_lists[edge];
    ref<POSITION_LIST> list = strike_list(q);
    if (keep) {
      if (trial_strike_lists.empty()) trial_strike_lists.resize(moves.items().size());
      trial_strike_lists[edge] = list;
    }
    return list;
  };
  auto unit_on = [&](const MAP_POSITION& p) { return c.unit_map()->item_at(p.x(), p.y()).get(); };
  auto resource_on = [&](const MAP_POSITION& p) { return c.resource_map()->item_at(p.x(), p.y()).get(); };
  auto naval_unit_on = [&](const MAP_POSITION& p) {
    const UNIT* u = unit_on(p);
    return u != nullptr && u->type_id() == TYPE::water_type_id;
  };
  auto land_unit_on = [&](const MAP_POSITION& p) {
    const UNIT* u = unit_on(p);
    return u != nullptr && u->type_id() == TYPE::land_type_id;
  };
  auto remaining_strength = [&](const ref<MAP_POSITION>& t, const ref<MAP_POSITION>& q, bool moved) {
    const UNIT* defender = unit_on(*t);
    const RESOURCE* resource = resource_on(*t);
    if (defender == nullptr && resource == nullptr) throw FAILURE("No unit or resource at the target");
    const std::int32_t strength = defender != nullptr ? defender->strength() : resource->strength();
    return strength - calculate_estimated_defender_losses(q, t, false, moved, false);
  };
  // A naval unit with a strike range other than 1 never attacks land from a
  // tile that borders land; with range 1 only where it borders one land tile
  // or no friendly amphibious transport could come to it.
  auto coast_allows = [&](const ref<MAP_POSITION>& q) {
    if (!adjacent_tile_type(q, 2, 1, false)) return true;
    if (strike_range != 1) return false;
    return adjacent_tile_type_list(q, 2, 1, false)->count() <= 1 ||
           !friendly_units_within_range_of_position(1, q, 15, 1.0f, true, false);
  };
  auto coast_threat = [&](const ref<MAP_POSITION>& q) { return adjacent_units(1, q, 2, 1, true, true); };
  auto goal_distance = [&](const ref<MAP_POSITION>& q, const MAP_POSITION& t) {
    if (land && land_unit_on(t)) return calculate_distance_between_land_positions(q, goal, true, false);
    if (naval && naval_unit_on(t)) return calculate_distance_between_naval_positions(q, goal);
    return calculate_distance_between_positions(q, goal);
  };
  // Free positions, or positions on a resource the unit may stand on.
  auto trial_position = [&](const ref<MAP_POSITION>& q, bool avoid_threatened_ports) {
    if (unit_on(*q) != nullptr) return false;
    const RESOURCE* resource = resource_on(*q);
    if (resource == nullptr) return true;
    if (friendly_resource(c.resource_map()->item_at(q->x(), q->y()), q))
      return !(avoid_threatened_ports && naval && coast_threat(q));
    return enemy_resource(c.resource_map()->item_at(q->x(), q->y()), q) && resource->id() != RESOURCE::port_id;
  };

  ref<MAP_POSITION> best_target;
  std::int32_t best_remaining = 1000;
  float best_distance = 1000.0f;
  ref<MAP_POSITION> attack_from;
  ref<MAP_POSITION> attack_on;
  std::int32_t mode = 0;
  bool naval_target = false;
  bool land_target = false;

  // Phase 1: attack from where the unit stands.
  if (const ref<MAP_POSITION> t = calculate_weakest_attackable_enemy_position(position, strike_list(position), false)) {
    mode = combat_mode();
    bool taken = false;
    if (land) {
      taken = unit_on(*t) != nullptr || resource_on(*t) != nullptr;
    } else if (naval) {
      if (naval_unit_on(*t)) {
        taken = true;
        naval_target = true;
      } else if (land_unit_on(*t) && coast_allows(position)) {
        taken = true;
        land_target = true;
      } else if (resource_on(*t) != nullptr && coast_allows(position)) {
        taken = true;
      }
    }
    if (taken) {
      std::int32_t remaining = remaining_strength(t, position, false);
      if (same_cell(*t, goal_cell) || remaining < 1) remaining = 0;
      best_target = t;
      best_remaining = remaining;
      best_distance = land ? calculate_distance_between_land_positions(position, goal, true, false)
                           : calculate_distance_between_naval_positions(position, goal);
      attack_from = position;
      attack_on = t;
    }
  }

  // Phase 2: the target, chosen by trial moves to every free reachable tile.
  if (!best_target || best_remaining != 0) {
    for (std::size_t i = 0; i < moves.items().size(); ++i) {
      const ref<MAP_POSITION>& q = must(moves.items()[i]).node2();
      must(q);
      if (!trial_position(q, false)) continue;
      TRIAL_PLACEMENT trial(unit_map, attacker, attachment, q);
      const ref<MAP_POSITION> t = calculate_weakest_attackable_enemy_position(q, trial_strike_list(i, q, true), true);
      if (!t) continue;
      mode = combat_mode();
      std::int32_t remaining = remaining_strength(t, q, true);
      if (best_remaining != 0 && (same_cell(*t, goal_cell) || remaining < 1)) remaining = 0;
      bool taken = false;
      if (land) {
        taken = (unit_on(*t) != nullptr || resource_on(*t) != nullptr) &&
                (remaining == 0 || remaining < best_remaining);
      } else if (naval) {
        const bool on_resource = resource_on(*t) != nullptr;
        if (naval_unit_on(*t)) {
          if (land_target) {
            best_remaining = 1000;
            land_target = false;
          }
          naval_target = true;
          taken = remaining == 0 || (remaining < best_remaining && (!on_resource || !coast_threat(q)));
        } else if (land_unit_on(*t) && !naval_target && coast_allows(q)) {
          taken = remaining == 0 || remaining < best_remaining;
          if (taken) land_target = true;
        } else if (on_resource && coast_allows(q)) {
          taken = remaining == 0 || (remaining < best_remaining && !coast_threat(q));
        }
      }
      if (taken) {
        best_target = t;
        best_remaining = remaining;
        best_distance = 1000.0f;
      }
    }
  }

  // Phase 3: the chosen target from the own position.
  if (best_target) {
    if (best_remaining == 0) best_remaining = 1000;
    const ref<MAP_POSITION>& s = must(moves.first()).node2();
    if (holds_position(*strike_list(s), *best_target)) {
      const float distance = goal_distance(s, *best_target);
      std::int32_t remaining = remaining_strength(best_target, s, true);
      if (remaining < 1) remaining = 0;
      const bool allowed = !naval || naval_unit_on(*best_target) || coast_allows(s);
      if (allowed && (remaining == 0 || remaining < best_remaining)) {
        attack_from = s;
        attack_on = best_target;
        best_remaining = remaining;
        best_distance = distance;
      }
    }
  }

  // Phase 4: the best reachable position for that target.
  if (best_target && best_remaining != 0) {
    for (std::size_t i = 0; i < moves.items().size(); ++i) {
      const ref<MAP_POSITION>& q = must(moves.items()[i]).node2();
      must(q);
      if (!trial_position(q, true)) continue;
      TRIAL_PLACEMENT trial(unit_map, attacker, attachment, q);
      if (!holds_position(*trial_strike_list(i, q, false), *best_target)) continue;
      const float distance = goal_distance(q, *best_target);
      std::int32_t remaining = remaining_strength(best_target, q, true);
      if (remaining < 1) remaining = 0;
      if (naval && !naval_unit_on(*best_target) && !coast_allows(q)) continue;
      if ((distance < best_distance && remaining <= best_remaining) || remaining == 0 ||
          remaining < best_remaining) {
        attack_from = q;
        attack_on = best_target;
        best_remaining = remaining;
        best_distance = distance;
      }
    }
  }

  if (!attack_from) return nullptr;
  auto result = std::make_shared<MAP_EDGE>();
  result->make(attack_from, attack_on, static_cast<float>(mode));
  return result;
} catch (...) {
  rescue("calculate_best_attack_position");
}

}  // namespace qv7
