// The air scans against a plain transcription: every cell looked at with x
// in the outer loop and y in the inner one, and the side questions asked of
// each fully active major power of the side in turn. On seeded random small
// maps with air fleets, carriers and bombers of both sides and of minor
// countries, for every cell and country, the answers, the hit lists in
// their order and the readiest fleet chosen must be the same; the kept
// interceptor answers of an attack search must be those asked afresh.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::CELL;
using test::CELLS;
using test::RULES_FIXTURE;
using UID = UNIT_ID_CONSTANTS;

// Countries the random units belong to: the six major powers and two minor
// countries that join a side.
constexpr int scan_countries = 8;

struct SCAN_FLAGS {
  bool s_limit, moves_left, intercept, escort, own_country;
};

int side_of(RULES_FIXTURE& f, int country) { return f.country(country).alignment(); }
bool fully_active(RULES_FIXTURE& f, int country) { return f.country(country).activation() == 100; }
int side_to_move(RULES_FIXTURE& f) { return f.campaign().axis_turn() ? 1 : 2; }
int other_side(RULES_FIXTURE& f) { return 3 - side_to_move(f); }

int plain_strike_range(RULES_FIXTURE& f, const UNIT& u, int range, int x, int y) {
  if (!f.options().weather()) return range;
  const int zone = f.campaign().weather_map()->item_at(x, y);
  if (zone == 0) return range;
  const WEATHER& weather = *f.campaign().weather_zone_list()->i_th(zone);
  if (weather.primary() == 1 || weather.primary() == 2) return int(std::lround(range * 0.5));
  if (u.id() == UID::carrier_id && weather.secondary() == 1) return 0;
  return range;
}

int plain_distance(GAME& g, int x, int y, const MAP_POSITION& t) {
  return int(std::lround(g.calculate_distance_between_positions(at(x, y), at(t.x(), t.y()))));
}

int target_controller(RULES_FIXTURE& f, const MAP_POSITION& t) {
  const ref<UNIT> u = f.campaign().unit_map()->item_at(t.x(), t.y());
  return u ? u->control_id() : f.campaign().tile_map()->item_at(t.x(), t.y())->control_id();
}

// Whether the unit at (x, y) counts for the country outside own-country
// mode: its side, fully active, cooperative or the target's controller.
bool plain_side_unit(RULES_FIXTURE& f, const UNIT& u, int country, const MAP_POSITION& t) {
  return side_of(f, u.control_id()) == side_of(f, country) && fully_active(f, u.country_id()) &&
         (f.country(u.control_id()).cooperative() || u.control_id() == target_controller(f, t));
}

CELLS plain_air_hits(RULES_FIXTURE& f, const MAP_POSITION& t, int country, const SCAN_FLAGS& k) {
  GAME& g = f.game();
  CELLS hits;
  for (int x = 0; x < g.map_width(); ++x)
    for (int y = 0; y < g.map_height(); ++y) {
      const ref<UNIT> u = f.campaign().unit_map()->item_at(x, y);
      if (!u || (x == t.x() && y == t.y()) || (u->id() != UID::air_fleet_id && u->id() != UID::carrier_id)) continue;
      if (k.own_country ? u->control_id() != country
                        : !plain_side_unit(f, *u, country, t) || u->supply() <= 0 || u->strength() < 5 ||
                              (k.moves_left && u->action_points() <= 0))
        continue;
      int mode = -1;
      if (const auto* fleet = dynamic_cast<const AIR_FLEET*>(u.get())) mode = fleet->mode();
      if (const auto* carrier = dynamic_cast<const CARRIER*>(u.get())) mode = carrier->mode();
      if (k.intercept && mode != 0 && mode != 1) continue;
      if (k.escort && mode != 0 && mode != 2) continue;
      const COMBAT_TARGET_STRUCT& info = *u->combat_target_info();
      const int d = plain_distance(g, x, y, t);
      const bool hit = k.own_country ? d <= info.sr()
                                     : d <= plain_strike_range(f, *u, info.sr(), x, y) && (!k.s_limit || d <= info.s());
      if (hit) hits.emplace_back(x, y);
    }
  return hits;
}

bool plain_bomber(RULES_FIXTURE& f, const MAP_POSITION& t, int country, const SCAN_FLAGS& k) {
  GAME& g = f.game();
  for (int x = 0; x < g.map_width(); ++x)
    for (int y = 0; y < g.map_height(); ++y) {
      const ref<UNIT> u = f.campaign().unit_map()->item_at(x, y);
      if (!u || u->id() != UID::bombers_id) continue;
      if (k.own_country ? u->control_id() != country
                        : !plain_side_unit(f, *u, country, t) || (k.moves_left && u->action_points() <= 0))
        continue;
      const COMBAT_TARGET_STRUCT& info = *u->combat_target_info();
      const int limit = k.own_country ? info.sr() : (k.s_limit ? info.s() : u->action_points());
      if (plain_distance(g, x, y, t) <= limit) return true;
    }
  return false;
}

// The side's questions asked of each of its fully active major powers.
struct SIDE_ANSWERS {
  bool any = false;
  bool bomber = false;
  CELLS hits;
  CELL readiest = test::none;
};

SIDE_ANSWERS plain_side(RULES_FIXTURE& f, const MAP_POSITION& t, int alignment, const SCAN_FLAGS& k) {
  GAME& g = f.game();
  SIDE_ANSWERS a;
  float best = 0.0f;
  for (int id = 1; id <= 6; ++id) {
    if (side_of(f, id) != alignment || !fully_active(f, id)) continue;
    a.bomber = a.bomber || plain_bomber(f, t, id, k);
    for (const auto& [x, y] : plain_air_hits(f, t, id, k)) {
      a.hits.emplace_back(x, y);
      const float r = g.calculate_unit_readiness(f.campaign().unit_map()->item_at(x, y), at(x, y));
      if (r > best) {
        best = r;
        a.readiest = {x, y};
      }
    }
  }
  a.any = !a.hits.empty();
  return a;
}

// A map whose tiles are controlled by random countries, some of them under
// mud, snow or storms, with air fleets, carriers and bombers of the eight
// countries; the majors' activation, the countries' sides and cooperation
// are random too. Readiness repeats often, so ties are common.
std::unique_ptr<RULES_FIXTURE> random_air_map(std::mt19937& rng) {
  const int w = 4 + int(rng() % 7);
  const int h = 4 + int(rng() % 6);
  auto f = std::make_unique<RULES_FIXTURE>(w, h, rng() % 2 == 0);
  for (int id = 1; id <= scan_countries; ++id) {
    f->country(id).set_cooperative(rng() % 3 != 0);
    if (id <= 6 && rng() % 5 == 0) f->country(id).set_activation(50);
  }
  f->country(7).set_alignment(1);
  f->country(8).set_alignment(2);
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  for (int kind = 0; kind < 3; ++kind) {
    auto zone = std::make_shared<WEATHER>();
    zone->set_primary(kind);
    zone->set_secondary(kind == 0 ? 1 : 0);
    zones->extend(zone);
  }
  f->campaign().set_weather_zone_list(zones);
  f->options().set_weather(rng() % 2 == 0);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const int controller = 1 + int(rng() % scan_countries);
      f->set_tile(x, y, 1, 0, controller, controller);
      if (rng() % 4 == 0) f->campaign().weather_map()->put_at(1 + int(rng() % 3), x, y);
    }
  const int units = 2 + int(rng() % (w * h / 3));
  for (int i = 0; i < units; ++i) {
    const int x = int(rng() % w);
    const int y = int(rng() % h);
    const int country = 1 + int(rng() % scan_countries);
    const int control = rng() % 5 == 0 ? 1 + int(rng() % scan_countries) : country;
    const int kind = int(rng() % 4);
    ref<UNIT> u;
    if (kind == 0 || kind == 1) {
      auto fleet = std::make_shared<AIR_FLEET>();
      fleet->make(1, UID::air_fleet_id, country, control, 0, 0);
      fleet->set_mode(int(rng() % 4));
      u = fleet;
    } else if (kind == 2) {
      auto carrier = std::make_shared<CARRIER>();
      carrier->make(2, UID::carrier_id, country, control, 0, 0);
      carrier->set_mode(int(rng() % 4));
      u = carrier;
    } else {
      u = std::make_shared<UNIT>();
      u->make(1, UID::bombers_id, country, control, 0, 0);
    }
    u->set_strength(3 + int(rng() % 3) * 2);
    u->set_morale(float(4 + rng() % 2));
    u->set_supply(rng() % 6 == 0 ? 0 : 5);
    u->set_action_points(int(rng() % 3));
    u->combat_target_info()->set_sr(int(rng() % 5));
    u->combat_target_info()->set_s(int(rng() % 5));
    f->campaign().unit_map()->put_at(u, x, y);
  }
  return f;
}

SCAN_FLAGS random_flags(std::mt19937& rng) {
  const unsigned bits = rng();
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

TEST(AirScans, AnswerAsThePlainScanOfEveryCountry) {
  std::mt19937 rng(71);
  for (int round = 0; round < 150; ++round) {
    const auto f = random_air_map(rng);
    GAME& g = f->game();
    for (int x = 0; x < g.map_width(); ++x)
      for (int y = 0; y < g.map_height(); ++y) {
        const MAP_POSITION& t = *at(x, y);
        const SCAN_FLAGS k = random_flags(rng);
        const auto p = at(x, y);
        const auto where = ::testing::Message() << "round " << round << " cell " << x << "," << y << " flags "
                                                << k.s_limit << k.moves_left << k.intercept << k.escort
                                                << k.own_country;
        for (int id = 1; id <= scan_countries; ++id) {
          const CELLS hits = plain_air_hits(*f, t, id, k);
          ASSERT_EQ(g.air_fleet_within_range_of_position(p, id, k.s_limit, k.moves_left, k.intercept, k.escort,
                                                         k.own_country),
                    !hits.empty())
              << where << " country " << id;
          ASSERT_EQ(test::cells_of(g.air_fleet_position_list_within_range_of_position(
                        p, id, k.s_limit, k.moves_left, k.intercept, k.escort, k.own_country)),
                    hits)
              << where << " country " << id;
          ASSERT_EQ(g.bomber_within_range_of_position(p, id, k.s_limit, k.moves_left, k.own_country),
                    plain_bomber(*f, t, id, k))
              << where << " country " << id;
        }
        const SIDE_ANSWERS enemy = plain_side(*f, t, other_side(*f), k);
        const SIDE_ANSWERS friendly = plain_side(*f, t, side_to_move(*f), k);
        const auto args = std::tuple{k.s_limit, k.moves_left, k.intercept, k.escort, k.own_country};
        auto ask = [&](auto question) {
          return std::apply([&](auto... a) { return (g.*question)(p, a...); }, args);
        };
        ASSERT_EQ(ask(&GAME::enemy_air_fleet_within_range_of_position), enemy.any) << where;
        ASSERT_EQ(ask(&GAME::friendly_air_fleet_within_range_of_position), friendly.any) << where;
        ASSERT_EQ(test::cells_of(ask(&GAME::enemy_air_fleet_position_list_within_range_of_position)), enemy.hits)
            << where;
        ASSERT_EQ(test::cells_of(ask(&GAME::friendly_air_fleet_position_list_within_range_of_position)),
                  friendly.hits)
            << where;
        ASSERT_EQ(test::cell(ask(&GAME::enemy_air_fleet_position_within_range_of_position)), enemy.readiest)
            << where;
        ASSERT_EQ(test::cell(ask(&GAME::friendly_air_fleet_position_within_range_of_position)), friendly.readiest)
            << where;
        ASSERT_EQ(g.enemy_bomber_within_range_of_position(p, k.s_limit, k.moves_left, k.own_country), enemy.bomber)
            << where;
        // The interceptor question of an air attack's rating.
        const SIDE_ANSWERS interceptors = plain_side(*f, t, other_side(*f), {true, true, true, false, false});
        ref<MAP_POSITION> readiest = at(0, 0);
        ASSERT_EQ(g.enemy_interceptors_within_range_of_position(p, readiest), interceptors.any) << where;
        ASSERT_EQ(test::cell(readiest), interceptors.readiest) << where;
      }
  }
}

// An attack search keeps the interceptor answers while it tries its unit,
// of the side to move, on free tiles one after another: asked at every cell
// after each such trial, the kept answers are those asked afresh. That
// includes the trial tile, which a bomber tried on an enemy resource rates
// as a target, as the controller of the cell it stands on.
TEST(AirScans, KeptInterceptorAnswersHoldWhileTheAttackerIsTriedOnFreeTiles) {
  std::mt19937 rng(73);
  for (int round = 0; round < 100; ++round) {
    const auto f = random_air_map(rng);
    GAME& g = f->game();
    MAP<ref<UNIT>>& units = *f->campaign().unit_map();
    auto attacker = std::make_shared<UNIT>();
    attacker->make(1, rng() % 2 == 0 ? UID::bombers_id : UID::air_fleet_id, side_to_move(*f) == 1 ? 5 : 1,
                   side_to_move(*f) == 1 ? 5 : 1, 0, 0);
    // Each search keeps them anew: a second one, after some fleets and
    // carriers have left, does not answer from the first one's.
    for (int search = 0; search < 2; ++search) {
      if (search == 1)
        for (int x = 0; x < g.map_width(); ++x)
          for (int y = 0; y < g.map_height(); ++y)
            if (units.item_at(x, y) && units.item_at(x, y)->id() != UID::bombers_id && rng() % 2 == 0)
              units.put_at(nullptr, x, y);
      g.keep_interceptor_answers();
      for (int trial = 0; trial < 6; ++trial) {
        const int qx = int(rng() % g.map_width());
        const int qy = int(rng() % g.map_height());
        if (units.item_at(qx, qy)) continue;
        units.put_at(attacker, qx, qy);
        for (int x = 0; x < g.map_width(); ++x)
          for (int y = 0; y < g.map_height(); ++y) {
            const SIDE_ANSWERS plain = plain_side(*f, *at(x, y), other_side(*f), {true, true, true, false, false});
            ref<MAP_POSITION> readiest;
            ASSERT_EQ(g.enemy_interceptors_within_range_of_position(at(x, y), readiest), plain.any)
                << "round " << round << " search " << search << " trial " << trial << " cell " << x << "," << y;
            ASSERT_EQ(test::cell(readiest), plain.readiest)
                << "round " << round << " search " << search << " trial " << trial << " cell " << x << "," << y;
          }
        units.put_at(nullptr, qx, qy);
      }
      g.drop_interceptor_answers();
    }
  }
}

}  // namespace
}  // namespace qv7
