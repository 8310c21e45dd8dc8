// The computer opponent's placement and attack queries on the large
// generated campaign (128 x 64 tiles, 45 countries, 1,000 units): where a
// new unit may be put, and from where a unit best attacks.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// The large campaign with every country cooperative, and Germany's cities
// as its capital (the first) and industrial centres (the rest), so that the
// placement floods cover the Axis side's land.
struct PLACEMENT_CAMPAIGN {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  GAME game;

  PLACEMENT_CAMPAIGN() {
    for (std::int32_t id = 1; id <= 45; ++id) must(campaign->country_array()->item(id)).set_cooperative(true);
    // Country 5 is the side used throughout: its tiles are picked below, new_unit passes the same
    // number, and the attack benchmark looks for units under its control.
    COUNTRY& germany = must(campaign->country_array()->item(5));
    for (std::int32_t x = 0; x < campaign->tile_map()->width(); ++x)
      for (std::int32_t y = 0; y < campaign->tile_map()->height(); ++y) {
        RESOURCE* r = campaign->resource_map()->item_at(x, y).get();
        if (r == nullptr || campaign->tile_map()->item_at(x, y)->country_id() != 5) continue;
        // The id is chosen before the position is added, while the capitals list still tells
        // whether this is the first city. With an empty list at the start, the first city found
        // gets id 4 and goes to the capitals; the second and later ones get 3 and go to the
        // industrial centres. Adding the position first would give the capital id 3.
        r->set_id(germany.capitals_list()->is_empty() ? 4 : 3);
        r->set_strength(10);
        (germany.capitals_list()->is_empty() ? germany.capitals_list() : germany.industrial_centers_list())
            ->extend(new_map_position(x, y));
      }
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    campaign->set_movement_cost_list(costs);
    auto defence = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    // Each of the 13 entries is its own object with default values, so changing one would not
    // change the others.
    for (int i = 0; i < 13; ++i) defence->extend(std::make_shared<TERRAIN_STRUCT>());
    campaign->set_terrain_defence_list(defence);
    // Every unit strikes its neighbours, attacks with 9 and defends with 5.
    for (std::int32_t x = 0; x < campaign->unit_map()->width(); ++x)
      for (std::int32_t y = 0; y < campaign->unit_map()->height(); ++y) {
        UNIT* u = campaign->unit_map()->item_at(x, y).get();
        if (u == nullptr) continue;
        COMBAT_TARGET_STRUCT& i = must(u->combat_target_info());
        i.set_sr(1);
        // The loop runs over pointers to the setters, so one call gives every listed attack value
        // the same 9. With the defence values all set to 5 below, the kind of target makes no
        // difference to these base numbers.
        for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                         &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                         &COMBAT_TARGET_STRUCT::set_ua})
          (i.*set)(9);
        for (auto set : {&COMBAT_TARGET_STRUCT::set_sd, &COMBAT_TARGET_STRUCT::set_td, &COMBAT_TARGET_STRUCT::set_ad,
                         &COMBAT_TARGET_STRUCT::set_bd, &COMBAT_TARGET_STRUCT::set_nd, &COMBAT_TARGET_STRUCT::set_cd,
                         &COMBAT_TARGET_STRUCT::set_ud})
          (i.*set)(5);
        u->set_morale(10.0f);
      }
    // The game is made last, once the tables, cities and unit values above are filled in.
    game.make(campaign, std::make_shared<OPTIONS>(), folder.program());
    game.seed_random(1);
  }

  // The unit is only created, not put on the unit map, so repeated placement queries for it do not
  // find it occupying a tile.
  ref<UNIT> new_unit(std::int32_t type_id, std::int32_t id) {
    auto u = std::make_shared<UNIT>();
    u->make(type_id, id, 5, 5, 0, 0);
    u->set_action_points(3);
    return u;
  }
};

// Built on the first call and then shared by the benchmarks below, so a change one of them makes
// to the campaign stays for those that run later.
PLACEMENT_CAMPAIGN& placement_campaign() {
  static PLACEMENT_CAMPAIGN* c = new PLACEMENT_CAMPAIGN();
  return *c;
}

void BM_PurchasePlacementListCorps(benchmark::State& state) {
  auto& c = placement_campaign();
  auto corps = c.new_unit(1, 1);
  std::int32_t places = 0;
  // Reading the count uses the result of each query; the counter then reports the count from the
  // last pass.
  for (auto _ : state) places = c.game.calculate_unit_purchase_placement_list(corps)->count();
  state.counters["places"] = places;
}
BENCHMARK(BM_PurchasePlacementListCorps)->Unit(benchmark::kMicrosecond);

// Air fleets with two places or more also scan the whole map for cities.
void BM_PurchasePlacementListAirFleet(benchmark::State& state) {
  auto& c = placement_campaign();
  // Only the unit id differs from the corps benchmark, 7 instead of 1, so the two timings can be
  // compared directly.
  auto air = c.new_unit(1, 7);
  std::int32_t places = 0;
  for (auto _ : state) places = c.game.calculate_unit_purchase_placement_list(air)->count();
  state.counters["places"] = places;
}
BENCHMARK(BM_PurchasePlacementListAirFleet)->Unit(benchmark::kMicrosecond);

// A German corps with four action points, trying every tile it reaches.
void BM_BestAttackPositionCorps(benchmark::State& state) {
  auto& c = placement_campaign();
  ref<MAP_POSITION> at;
  // Both loop conditions test the position, so the search stops at the first match, going column
  // by column. The campaign must hold at least one such unit, because its position is used right
  // after.
  for (std::int32_t x = 0; x < c.campaign->unit_map()->width() && !at; ++x)
    for (std::int32_t y = 0; y < c.campaign->unit_map()->height() && !at; ++y) {
      const UNIT* u = c.campaign->unit_map()->item_at(x, y).get();
      if (u != nullptr && u->id() == 1 && u->control_id() == 5) at = new_map_position(x, y);
    }
  const ref<UNIT>& corps = c.campaign->unit_map()->item_at(at->x(), at->y());
  // The points are set before the movement list is made, so that the list reflects them. This
  // changes the unit on the shared map, not a copy.
  corps->set_action_points(4);
  // Made once outside the timing, so the loop measures only the choice among these moves.
  const ref<EDGE_LIST> moves = c.game.calculate_unit_movement_range_list(corps, at, std::make_shared<POSITION_LIST>());
  bool found = false;
  // Kept as a counter of 0 or 1, this shows whether the timed search ended with a position or with
  // none.
  for (auto _ : state) found = c.game.calculate_best_attack_position(at, at, moves) != nullptr;
  state.counters["positions"] = moves->count();
  state.counters["found"] = found;
}
BENCHMARK(BM_BestAttackPositionCorps)->Unit(benchmark::kMicrosecond);

}  // namespace
