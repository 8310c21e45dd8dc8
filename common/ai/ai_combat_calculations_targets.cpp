// The choice of the enemy that one of the computer's units attacks. The
// steps of the attacker's kind run in number order until one accepts a
// candidate; each step walks the candidate list from its first element and
// keeps either the best attack rating (a later candidate must be strictly
// better) or the weakest remaining strength (a later candidate must be
// strictly weaker, or expected to be destroyed, and a candidate expected to
// be destroyed ends the step). The tolerance draws are made exactly where a
// step tests a rating against them, so the game's random sequence advances
// the same way whatever is chosen.

#include <algorithm>
#include <optional>
#include <vector>

#include "common/ai/ai_combat_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
}  // namespace

ref<MAP_POSITION> AI_COMBAT_CALCULATIONS::calculate_weakest_attackable_enemy_position(
    const ref<MAP_POSITION>& attacker_position, const ref<POSITION_LIST>& candidates, bool unit_moved) try {
  combat_mode_ = 0;
  ref<MAP_POSITION> result;
  const MAP_POSITION& from = must(attacker_position);
  const ref<UNIT>& attacker_unit = campaign()->unit_map()->item_at(from.x(), from.y());
  const UNIT& attacker = must(attacker_unit);
  const std::int32_t type = attacker.id();
  const std::int32_t country = attacker.country_id();
  const POSITION_LIST& list = must(candidates);
  const std::int32_t enemy_side = other_side();
  const bool fog = options()->fog_of_war();
  const MAP<std::int32_t>* fog_map = fog ? &must(campaign()->fog_of_war_map()) : nullptr;
  const bool big_gun_ship = type == U::battleship_id || type == U::cruiser_id;
  // Every step below walks the candidates: without one there is no target
  // and no draw.
  if (list.is_empty()) return result;

  auto unit_on = [&](const MAP_POSITION& p) { return unit_at(p.x(), p.y()); };
  auto resource_on = [&](const MAP_POSITION& p) { return resource_at(p.x(), p.y()); };
  auto tile_on = [&](const MAP_POSITION& p) -> const TILE& {
    const TILE* tile = tile_at(p.x(), p.y());
    if (tile == nullptr) throw FAILURE("No tile at the candidate position");
    return *tile;
  };
  auto enemy = [&](const UNIT& u) { return alignment_of(u.control_id()) == enemy_side; };
  auto active = [&](std::int32_t country_id) { return activation_of(country_id) == ALIGN::full_activation; };
  auto fortress = [&](const MAP_POSITION& p) {
    const RESOURCE* r = resource_on(p);
    return r != nullptr && r->id() == RESOURCE::fortress_id;
  };
  auto enemy_resource = [&](const MAP_POSITION& p) {
    const RESOURCE* r = resource_on(p);
    return r != nullptr && r->strength() > 0 && r->id() != RESOURCE::fortification_id &&
           alignment_of(tile_on(p).control_id()) == enemy_side;
  };
  // Activation in the air and naval steps: the unit's country, or for a
  // resource the country owning the tile.
  auto activated = [&](const MAP_POSITION& p) {
    if (const UNIT* u = unit_on(p); u != nullptr && active(u->country_id())) return true;
    return resource_on(p) != nullptr && active(tile_on(p).country_id());
  };
  auto visible = [&](const MAP_POSITION& p, bool exempt) {
    return !fog || exempt || fog_map->item_at(p.x(), p.y()) != FOG::fog_hidden;
  };
  // P is a goal of the attacker's country's plan of the kind.
  auto goal = [&](std::int32_t kind, const ref<MAP_POSITION>& p) { return has_plan_with_goal(kind, country, must(p)); };
  auto supported = [&](std::int32_t count, const MAP_POSITION& p, std::int32_t tile_kind, std::int32_t unit_kind) {
    return unit_count_around(p.x(), p.y(), tile_kind, unit_kind, false, true, nullptr) >= count;
  };
  // The two loss estimates of the candidate last asked about, each worked
  // out once: the rating, the margin and the remaining strength of one
  // candidate read the same ones, and nothing changes between them.
  struct ESTIMATES {
    const MAP_POSITION* at = nullptr;
    bool moved = false;
    std::optional<std::int32_t> attacker_loss;
    std::optional<std::int32_t> defender_loss;
  };
  ESTIMATES estimates;
  auto estimates_of = [&](const ref<MAP_POSITION>& p, bool moved) -> ESTIMATES& {
    if (estimates.at != p.get() || estimates.moved != moved) estimates = ESTIMATES{p.get(), moved, {}, {}};
    return estimates;
  };
  auto attacker_loss = [&](const ref<MAP_POSITION>& p, bool moved) {
    ESTIMATES& e = estimates_of(p, moved);
    if (!e.attacker_loss) e.attacker_loss = calculate_estimated_attacker_losses(attacker_position, p, false, moved);
    return *e.attacker_loss;
  };
  auto defender_loss = [&](const ref<MAP_POSITION>& p, bool moved) {
    ESTIMATES& e = estimates_of(p, moved);
    if (!e.defender_loss)
      e.defender_loss = calculate_estimated_defender_losses(attacker_position, p, false, moved, false);
    return *e.defender_loss;
  };
  // Without an interception the rating is the defender's loss less the
  // attacker's; only air units, carriers and bombers can meet one.
  const bool rating_without_interception = !U::is_air_unit_id(type) && type != U::carrier_id;
  auto rating = [&](const ref<MAP_POSITION>& p, bool moved) {
    if (!rating_without_interception)
      return calcluate_defender_minus_attacker_attack_ratio(attacker_position, p, false, moved);
    const std::int32_t defender_side = defender_loss(p, moved);
    return defender_side - attacker_loss(p, moved);
  };
  auto margin = [&](const ref<MAP_POSITION>& p, bool moved) { return attacker.strength() - attacker_loss(p, moved); };
  auto remaining = [&](const ref<MAP_POSITION>& p, std::int32_t strength, bool moved) {
    return strength - defender_loss(p, moved);
  };
  auto accept = [&](const ref<MAP_POSITION>& p, std::int32_t step) {
    result = p;
    combat_mode_ = step;
  };
  auto in_force = [&](std::int32_t kind) { return has_plan_type(kind, country); };

  // The best attack rating among the candidates that pass, the earlier one
  // on ties; each candidate that beats the running best draws a tolerance.
  auto best_rating_step = [&](std::int32_t step, std::int32_t low, std::int32_t high, bool moved, auto&& passes) {
    std::int32_t best = -100;
    for (const ref<MAP_POSITION>& p : list.items()) {
      if (!passes(p)) continue;
      const std::int32_t r = rating(p, moved);
      const std::int32_t m = margin(p, moved);
      if (r > best && r >= -random_integer(low, high) && m >= 5) {
        accept(p, step);
        best = r;
      }
    }
  };

  if (U::is_air_unit_id(type) || type == U::rockets_id) {
    // Air fleets, bombers and rockets attack from where they stand.
    auto air_target = [&](const MAP_POSITION& p) {
      const UNIT* u = unit_on(p);
      if (type == U::air_fleet_id) return u != nullptr && enemy(*u);
      return enemy_resource(p) || (u != nullptr && enemy(*u));
    };
    auto air_visible = [&](const MAP_POSITION& p) {
      return visible(p, type != U::air_fleet_id && resource_on(p) != nullptr);
    };
    auto fortress_barred = [&](const MAP_POSITION& p) { return type == U::air_fleet_id && fortress(p); };
    auto usual = [&](const MAP_POSITION& p) { return air_target(p) && activated(p) && air_visible(p); };

    if (in_force(PLAN::build_up_amphibious_plan) || in_force(PLAN::build_up_amphibious_minor_plan))
      best_rating_step(1, 1, 2, false, [&](const ref<MAP_POSITION>& p) {
        return (goal(PLAN::build_up_amphibious_plan, p) || goal(PLAN::build_up_amphibious_minor_plan, p)) && usual(*p);
      });
    if (!result && (in_force(PLAN::amphibious_plan) || in_force(PLAN::amphibious_minor_plan)))
      best_rating_step(2, 1, 2, false, [&](const ref<MAP_POSITION>& p) {
        return (goal(PLAN::amphibious_plan, p) || goal(PLAN::amphibious_minor_plan, p)) && usual(*p);
      });
    if (!result && in_force(PLAN::offensive_plan))
      best_rating_step(3, 1, 2, false, [&](const ref<MAP_POSITION>& p) {
        if (fortress_barred(*p) || !goal(PLAN::offensive_plan, p) || !usual(*p)) return false;
        const std::int32_t kind = tile_on(*p).type_id();
        return supported(2, *p, kind, kind);
      });
    if (!result) {
      // Weakest of the supported targets that pass their rating test.
      std::vector<ref<MAP_POSITION>> passed;
      for (const ref<MAP_POSITION>& p : list.items()) {
        if (unit_on(*p) == nullptr || fortress_barred(*p) || !usual(*p)) continue;
        if (!supported(1, *p, 1, 1) && !supported(1, *p, 2, 2)) continue;
        const std::int32_t r = rating(p, false);
        const std::int32_t m = margin(p, false);
        if (r >= -random_integer(1, 2) && m >= 5) passed.push_back(p);
      }
      std::int32_t best = 1000;
      for (const ref<MAP_POSITION>& p : passed) {
        const RESOURCE* r = resource_on(*p);
        const std::int32_t strength = r != nullptr && type != U::air_fleet_id ? r->strength() : unit_on(*p)->strength();
        const std::int32_t rest = remaining(p, strength, false);
        if (rest < best || rest <= 0) {
          accept(p, 4);
          best = std::max(rest, 0);
          if (best == 0) break;
        }
      }
    }
    if (!result) {
      // Weakest target next to friendly land units.
      std::int32_t best = 1000;
      for (const ref<MAP_POSITION>& p : list.items()) {
        if (fortress_barred(*p) || !usual(*p) || !supported(1, *p, 1, 1)) continue;
        const RESOURCE* r = resource_on(*p);
        if (r != nullptr && type != U::air_fleet_id && r->id() < RESOURCE::city_id) continue;
        // Without a unit the air target is an enemy resource.
        const UNIT* u = unit_on(*p);
        const std::int32_t rest = remaining(p, u != nullptr ? u->strength() : r->strength(), false);
        if (!(rest < best || rest <= 0)) continue;
        const std::int32_t rt = rating(p, false);
        const std::int32_t m = margin(p, false);
        const std::int32_t draw = random_integer(0, 1);
        if ((rt >= -draw && m >= 5) || (rest <= 0 && m >= 3)) {
          accept(p, 5);
          best = std::max(rest, 0);
          if (best == 0) break;
        }
      }
    }
    if (!result) best_rating_step(6, 0, 1, false, [&](const ref<MAP_POSITION>& p) { return usual(*p); });
  } else if (attacker.type_id() == TYPE::land_type_id) {
    auto land_target = [&](const UNIT& u, const MAP_POSITION& p) {
      return enemy(u) &&
             (u.type_id() == TYPE::land_type_id || (u.type_id() == TYPE::water_type_id && resource_on(p) != nullptr));
    };
    auto usual = [&](const UNIT& u, const MAP_POSITION& p) {
      return land_target(u, p) && active(u.country_id()) && visible(p, false);
    };
    auto across_river = [&](const ref<MAP_POSITION>& p) {
      return is_attack_across_a_river(attacker_position, p, attacker_unit);
    };
    // Plan goals, or any target the attack is expected to destroy; once
    // such a target is taken only another one replaces it.
    auto goal_step = [&](std::int32_t step, std::int32_t kind, std::int32_t fallback_kind, bool skip_fortresses) {
      std::int32_t best = -100;
      for (const ref<MAP_POSITION>& p : list.items()) {
        const UNIT* u = unit_on(*p);
        if (u == nullptr) continue;
        const std::int32_t rt = rating(p, unit_moved);
        const std::int32_t m = margin(p, unit_moved);
        const std::int32_t rest = remaining(p, u->strength(), unit_moved);
        if (skip_fortresses && fortress(*p)) continue;
        if (!(goal(kind, p) || (fallback_kind >= 0 && goal(fallback_kind, p)) || rest <= 0)) continue;
        if (!usual(*u, *p)) continue;
        if (!(rt > best || rest <= 0)) continue;
        const std::int32_t draw = across_river(p) ? random_integer(0, 1) : random_integer(2, 3);
        if (rt >= -draw && m >= 5) {
          accept(p, step);
          best = rest <= 0 ? 1000 : rt;
        }
      }
    };
    if (in_force(PLAN::offensive_plan)) goal_step(7, PLAN::offensive_plan, -1, true);
    if (!result && (in_force(PLAN::amphibious_plan) || in_force(PLAN::amphibious_minor_plan)))
      goal_step(8, PLAN::amphibious_plan, PLAN::amphibious_minor_plan, false);
    if (!result) {
      // The weakest target, with the boldness the attacker's own tile allows.
      const PLAN_EVENT* own_plan = campaign()->plan_map()->item_at(from.x(), from.y()).get();
      const RESOURCE* own_resource = resource_on(from);
      const bool garrison =
          own_plan != nullptr && (own_plan->id() == PLAN::garrison_plan || own_plan->id() == PLAN::defensive_plan);
      std::int32_t best = 1000;
      for (const ref<MAP_POSITION>& p : list.items()) {
        const UNIT* u = unit_on(*p);
        if (u == nullptr || !usual(*u, *p)) continue;
        const std::int32_t rest = remaining(p, u->strength(), unit_moved);
        const std::int32_t rt = rating(p, unit_moved);
        const std::int32_t m = margin(p, unit_moved);
        if (!(rest < best || rest <= 0)) continue;
        bool pass = false;
        if (own_resource == nullptr) {
          const std::int32_t draw = random_integer(2, 3);
          pass = garrison ? (rt >= -draw && m >= 7) || (rest <= 0 && m >= 3) : (rt >= -draw || rest <= 0) && m >= 5;
        } else {
          const std::int32_t kind = own_resource->id();
          if (kind == RESOURCE::port_id || kind == RESOURCE::oil_id || kind == RESOURCE::mine_id ||
              kind == RESOURCE::fortification_id) {
            const std::int32_t draw = across_river(p) ? random_integer(0, 1) : random_integer(2, 3);
            pass = (rt >= -draw && m >= 7) || (rest <= 0 && m >= 3);
          }
          if (!pass) pass = (rt >= 0 && m >= 7) || (rest <= 0 && m >= 3);
        }
        if (pass) {
          accept(p, 9);
          best = std::max(rest, 0);
          if (best == 0) break;
        }
      }
    }
  } else if (attacker.type_id() == TYPE::water_type_id) {
    auto naval_visible = [&](const MAP_POSITION& p) { return visible(p, big_gun_ship && resource_on(p) != nullptr); };
    auto naval_target = [&](const MAP_POSITION& p) {
      const UNIT* u = unit_on(p);
      return (type != U::sub_id && u != nullptr && enemy(*u)) || (big_gun_ship && enemy_resource(p));
    };
    auto usual = [&](const MAP_POSITION& p) { return naval_target(p) && activated(p) && naval_visible(p); };
    if (in_force(PLAN::build_up_amphibious_plan) || in_force(PLAN::build_up_amphibious_minor_plan))
      best_rating_step(10, 1, 2, unit_moved, [&](const ref<MAP_POSITION>& p) {
        return (goal(PLAN::build_up_amphibious_plan, p) || goal(PLAN::build_up_amphibious_minor_plan, p)) && usual(*p);
      });
    if (!result && (in_force(PLAN::amphibious_plan) || in_force(PLAN::amphibious_minor_plan)))
      best_rating_step(11, 1, 2, unit_moved, [&](const ref<MAP_POSITION>& p) {
        return (goal(PLAN::amphibious_plan, p) || goal(PLAN::amphibious_minor_plan, p)) && usual(*p);
      });
    if (!result) {
      // The weakest ship; a land unit only while no ship has been met.
      std::int32_t best = 1000;
      bool ship_seen = false;
      bool land_choice = false;
      for (const ref<MAP_POSITION>& p : list.items()) {
        const UNIT* u = unit_on(*p);
        if (u == nullptr) continue;
        if (!(enemy(*u) || (big_gun_ship && enemy_resource(*p))) || !activated(*p) || !naval_visible(*p)) continue;
        const RESOURCE* r = resource_on(*p);
        if (u->type_id() == TYPE::water_type_id && r == nullptr && !(type == U::sub_id && u->id() == U::sub_id)) {
          ship_seen = true;
          if (land_choice) {
            best = 1000;
            land_choice = false;
          }
          const std::int32_t rest = remaining(p, u->strength(), unit_moved);
          const std::int32_t rt = rating(p, unit_moved);
          const std::int32_t m = margin(p, unit_moved);
          if (!(rest < best || rest <= 0)) continue;
          const std::int32_t draw = random_integer(0, 1);
          if ((rt >= -draw && m >= 5) || (rest <= 0 && m >= 3)) {
            accept(p, 12);
            best = std::max(rest, 0);
            if (best == 0) break;
          }
        } else if (u->type_id() == TYPE::land_type_id && type != U::sub_id && !ship_seen &&
                   (r == nullptr || r->id() == RESOURCE::fortification_id || type == U::carrier_id)) {
          const std::int32_t rest = remaining(p, u->strength(), unit_moved);
          const std::int32_t rt = rating(p, unit_moved);
          const std::int32_t m = margin(p, unit_moved);
          if ((rest < best || rest <= 0) && (rt >= 0 || rest <= 0) && m >= 7) {
            accept(p, 13);
            land_choice = true;
            best = std::max(rest, 0);
            if (best == 0) break;
          }
        }
      }
    }
  }
  return result;
} catch (...) {
  rescue("calculate_weakest_attackable_enemy_position");
}

}  // namespace qv7
