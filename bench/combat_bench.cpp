// Combat estimates and strike ranges on the large generated campaign
// (128 x 64 tiles, 45 countries, 1,000 units), as the computer opponent
// asks for them many times a turn.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "common/rules/hex_grid.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// The shared setting of the benchmarks below: a game on the large campaign, plus the positions of
// one land fight and one air unit. The constructor either finds these positions or throws, so a
// finished object has attacker, defender and air all set.
struct COMBAT_CAMPAIGN {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  GAME game;
  ref<MAP_POSITION> attacker;
  ref<MAP_POSITION> defender;
  ref<MAP_POSITION> air;

  COMBAT_CAMPAIGN() {
    options->make();
    options->set_weather(true);
    game.make(campaign, options, folder.program());
    // Thirteen default-constructed entries stand in the terrain defence table, put there before
    // any estimate is asked for.
    auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
    campaign->set_terrain_defence_list(table);
    const auto& units = *campaign->unit_map();
    const std::int32_t w = units.width();
    const std::int32_t h = units.height();
    // Every unit gets combat values and a place under the first HQ of its
    // country, so that readiness looks its HQ up as in play.
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        UNIT* u = units.item_at(x, y).get();
        if (u == nullptr) continue;
        COMBAT_TARGET_STRUCT& info = *u->combat_target_info();
        info.set_sa(5);
        info.set_sd(3);
        // Ids 7 and 8 get the longer value of 6; the air search below picks a unit of id 7, so its
        // list is built with 6.
        info.set_sr(u->id() == 7 || u->id() == 8 ? 6 : 1);
      }
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        UNIT* u = units.item_at(x, y).get();
        // Units of id 0 keep the combat values set above but get no HQ place.
        if (u == nullptr || u->id() == 0) continue;
        // The search goes column by column and stops at the first HQ with the unit's country id; a
        // unit whose country has none stays unattached. This scan of the map for each unit is
        // affordable because the setting is built once.
        for (std::int32_t hx = 0; hx < w; ++hx)
          for (std::int32_t hy = 0; hy < h; ++hy)
            if (auto* hq = dynamic_cast<HQ*>(units.item_at(hx, hy).get()); hq && hq->country_id() == u->country_id()) {
              hq->attached_unit_list()->extend(new_map_position(x, y));
              // The break leaves only the row loop; setting hx to w ends the column loop too, so a
              // unit is attached to one HQ at most.
              hx = w;
              break;
            }
      }
    // A land unit with an enemy land unit beside it, and an air fleet.
    for (std::int32_t x = 2; x < w - 2 && !attacker; ++x)
      for (std::int32_t y = 1; y < h - 1 && !attacker; ++y) {
        UNIT* u = units.item_at(x, y).get();
        if (u == nullptr || u->type_id() != 1 || u->id() == 0) continue;
        for (std::int32_t d = 0; d < 8; ++d) {
          const hex::OFFSET& o = hex::offset(x, d);
          UNIT* v = units.item_at(x + o.dx, y + o.dy).get();
          // The defender must be a land unit whose alignment is neither 0 nor the attacker's.
          if (v != nullptr && v->type_id() == 1 && campaign->country(v->control_id()).alignment() != 0 &&
              campaign->country(v->control_id()).alignment() != campaign->country(u->control_id()).alignment()) {
            // Both positions are set together, so the check for a missing attacker at the end
            // covers the defender too.
            attacker = new_map_position(x, y);
            defender = new_map_position(x + o.dx, y + o.dy);
            break;
          }
        }
      }
    // The search begins at column 20 and row 10, so an id 7 unit at (19, 30) is passed over.
    for (std::int32_t x = 20; x < w && !air; ++x)
      for (std::int32_t y = 10; y < h && !air; ++y)
        if (UNIT* u = units.item_at(x, y).get(); u != nullptr && u->id() == 7) air = new_map_position(x, y);
    if (!attacker || !air) throw FAILURE("benchmark campaign lacks a fight");
  }
};

// Built on the first call and never deleted, so no destructor runs at exit. The benchmarks call
// this before their timed loop, which keeps the building out of the measurement. They share one
// campaign, so a change made by one would reach those after it.
COMBAT_CAMPAIGN& combat_campaign() {
  static COMBAT_CAMPAIGN* c = new COMBAT_CAMPAIGN();
  return *c;
}

void BM_EstimatedDefenderLosses(benchmark::State& state) {
  auto& c = combat_campaign();
  // DoNotOptimize keeps the compiler from dropping a call whose result is unused.
  for (auto _ : state)
    benchmark::DoNotOptimize(c.game.calculate_estimated_defender_losses(c.attacker, c.defender, false, false, false));
}
BENCHMARK(BM_EstimatedDefenderLosses)->Unit(benchmark::kMicrosecond);

void BM_EstimatedAttackerLosses(benchmark::State& state) {
  auto& c = combat_campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.game.calculate_estimated_attacker_losses(c.attacker, c.defender, false, false));
}
BENCHMARK(BM_EstimatedAttackerLosses)->Unit(benchmark::kMicrosecond);

// Takes the same pair of positions as the two loss estimates, so the three timings concern one
// fight.
void BM_AttackRating(benchmark::State& state) {
  auto& c = combat_campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.game.calcluate_defender_minus_attacker_attack_ratio(c.attacker, c.defender, false, false));
}
BENCHMARK(BM_AttackRating)->Unit(benchmark::kMicrosecond);

// Asks for the list of the fight's land attacker, while the next benchmark asks for the air
// unit's.
void BM_StrikeRangeListCorps(benchmark::State& state) {
  auto& c = combat_campaign();
  for (auto _ : state) benchmark::DoNotOptimize(c.game.calculate_unit_strike_range_list(c.attacker));
}
BENCHMARK(BM_StrikeRangeListCorps)->Unit(benchmark::kMicrosecond);

void BM_StrikeRangeListAirFleet(benchmark::State& state) {
  auto& c = combat_campaign();
  for (auto _ : state) benchmark::DoNotOptimize(c.game.calculate_unit_strike_range_list(c.air));
}
BENCHMARK(BM_StrikeRangeListAirFleet)->Unit(benchmark::kMicrosecond);

}  // namespace
