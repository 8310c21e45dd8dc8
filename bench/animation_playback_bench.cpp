// Playback of a 200-record replay list without animation on the large
// generated campaign (128 x 64 tiles, 1,000 units): path moves, operational
// moves, attacks and strength gains, as a recorded turn holds them. Waits
// cost nothing on the virtual clock and a hidden playback draws only to
// bring a far move into view (on generated sheets), so this measures mostly
// the changes to the campaign. The same list as a peer's is rehearsed
// first on a copy of the rules and the campaign.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_iterations.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/store/object_store.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;


// The map test window with a blank mini map: a capturing move redraws its
// tiles there.
class PLAYBACK_WINDOW : public test::MAP_TEST_WINDOW {
 public:
  void install_mini_map() {
    initialize_mini_map_dc();
    mini_tile_bitmap_ = plat::Bitmap::make(4 * 64, 2);
    mini_tile_dc_ = std::make_shared<plat::Dc>();
    mini_tile_dc_->select_bitmap(mini_tile_bitmap_);
    mini_tile_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
    mini_tile_sprite_array_->make(4 * 64, 2, 4, 2);
  }
};

ref<REPLAY_STRUCT> record(std::int32_t type, std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey,
                          std::int32_t value_1, std::int32_t value_2) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(new_map_position(sx, sy), ex < 0 ? nullptr : new_map_position(ex, ey), value_1, value_2, type, 0, nullptr,
          nullptr);
  return r;
}

// 200 records that fit the campaign when played in order: each land unit of
// a side, met column by column, attacks an enemy beside it, else moves to
// an empty land tile of its side beside it, else gains strength; every
// fourth mover goes by an operational move two columns on; other units
// fill the list with strength gains. A tile is used by one record only.
// With a side given, only its units act, as in a turn a peer sends.
std::vector<ref<REPLAY_STRUCT>> recorded_turn(const CAMPAIGN& campaign, std::int32_t only_side = 0) {
  const MAP<ref<UNIT>>& units = *campaign.unit_map();
  const MAP<ref<TILE>>& tiles = *campaign.tile_map();
  const std::int32_t w = units.width();
  const std::int32_t h = units.height();
  std::vector<bool> used(static_cast<std::size_t>(w * h), false);
  // An empty land tile held by the side, so that the move is allowed.
  auto free_land = [&](std::int32_t x, std::int32_t y, std::int32_t side) {
    return x >= 0 && y >= 0 && x < w && y < h - 1 && !used[static_cast<std::size_t>(y * w + x)] &&
           !units.item_at(x, y) && tiles.item_at(x, y)->type_id() == 1 &&
           campaign.country(tiles.item_at(x, y)->control_id()).alignment() == side;
  };
  std::vector<ref<REPLAY_STRUCT>> list;
  std::int32_t movers = 0;
  for (std::int32_t x = 2; x < w - 2 && list.size() < 200; ++x)
    for (std::int32_t y = 1; y < h - 2 && list.size() < 200; ++y) {
      const UNIT* u = units.item_at(x, y).get();
      if (u == nullptr || used[y * w + x]) continue;
      const std::int32_t side = campaign.country(u->control_id()).alignment();
      if (u->type_id() != 1 || u->id() == 7 || u->id() == 8 || side == 0) continue;
      if (only_side != 0 && side != only_side) continue;
      bool done = false;
      for (std::int32_t d = 0; d < 8 && !done; ++d) {
        const hex::OFFSET& o = hex::offset(x, d);
        const std::int32_t tx = x + o.dx;
        const std::int32_t ty = y + o.dy;
        const UNIT* v = units.item_at(tx, ty).get();
        if (v == nullptr || used[ty * w + tx]) continue;
        const std::int32_t other = campaign.country(v->control_id()).alignment();
        if (side == 0 || other == 0 || other == side) continue;
        list.push_back(record(0, x, y, tx, ty, u->strength() - 1, v->strength() - 2));
        used[ty * w + tx] = used[y * w + x] = true;
        done = true;
      }
      if (!done && ++movers % 4 == 0 && free_land(x + 2, y, side)) {
        list.push_back(record(6, x, y, x + 2, y, 0, 0));
        used[y * w + x + 2] = used[y * w + x] = true;
        done = true;
      }
      for (std::int32_t d = 0; d < 8 && !done; ++d) {
        const hex::OFFSET& o = hex::offset(x, d);
        if (!free_land(x + o.dx, y + o.dy, side)) continue;
        list.push_back(record(4, x, y, x + o.dx, y + o.dy, 0, 0));
        used[(y + o.dy) * w + x + o.dx] = used[y * w + x] = true;
        done = true;
      }
      if (!done) {
        list.push_back(record(8, x, y, -1, 0, 1, 0));
        used[y * w + x] = true;
      }
    }
  // The rest of the turn: other units gain strength.
  for (std::int32_t x = 0; x < w && list.size() < 200; ++x)
    for (std::int32_t y = 0; y < h && list.size() < 200; ++y)
      if (units.item_at(x, y) && !used[y * w + x] &&
          (only_side == 0 || campaign.country(units.item_at(x, y)->control_id()).alignment() == only_side)) {
        list.push_back(record(8, x, y, -1, 0, 1, 0));
        used[y * w + x] = true;
      }
  return list;
}

// The list played unseen; as a peer's (received) it is first rehearsed on
// a copy of the rules and the campaign, with each record's check.
void play_200_records(benchmark::State& state, bool received) {
  plat::HeadlessHost host(1024, 768);
  test::TempFolder folder;
  const ref<CAMPAIGN> original = test::CampaignBuilder::large();
  auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
  for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
  original->set_terrain_defence_list(table);
  for (std::int32_t kind = 0; kind <= 6; ++kind) original->resource_mpp_list()->extend(E::encode_integer(5));
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int cost : {1, 1, 1, 1, 2, 2}) costs->extend(cost);
  original->set_movement_cost_list(costs);
  // Resources spot with their controller's combat values.
  for (std::int32_t id = 1; id <= 45; ++id) {
    ARRAY<ref<COMBAT_TARGET_STRUCT>>& values = *original->country_array()->item(id)->combat_target_info();
    for (std::int32_t i = values.lower(); i <= values.upper(); ++i)
      if (!values.item(i)) values.put(std::make_shared<COMBAT_TARGET_STRUCT>(), i);
  }
  // Map objects made in code carry no picture: the first cell of their sheet.
  const auto give_picture = [](const auto& map) {
    for (std::int32_t x = 0; x < map->width(); ++x)
      for (std::int32_t y = 0; y < map->height(); ++y)
        if (const auto& item = map->item_at(x, y); item && item->index() == 0) item->set_index(1);
  };
  give_picture(original->tile_map());
  give_picture(original->river_map());
  give_picture(original->terrain_map());
  give_picture(original->resource_map());
  give_picture(original->unit_map());
  const MAP<ref<UNIT>>& units = *original->unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (UNIT* u = units.item_at(x, y).get()) u->set_action_points(3);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  const std::vector<ref<REPLAY_STRUCT>> turn =
      recorded_turn(*original, received ? (original->axis_turn() ? 1 : 2) : 0);
  if (turn.size() != 200) {
    state.SkipWithError(("the campaign gives " + std::to_string(turn.size()) + " records").c_str());
    return;
  }
  for (const auto& r : turn) state.counters["type_" + std::to_string(r->type())] += 1;
  auto window = std::make_shared<PLAYBACK_WINDOW>();
  auto first = std::make_shared<GAME>();
  first->make(deep_twin(original), options, folder.program());
  window->set_up(first, 1024, 768);
  window->install_generated_sheets();
  window->install_mini_map();
  window->set_debug_animation(true);
  window->playing_replay = true;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_shared<GAME>();
    game->make(deep_twin(original), options, folder.program());
    game->calculate_land_connection_map(false);
    game->calculate_naval_connection_map(true);
    window->set_game(game);
    auto list = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
    for (const auto& r : turn) list->extend(r);
    window->set_replay_list(list);
    state.ResumeTiming();
    if (received) {
      window->play_outside_input([&] { window->animate_replay_list(); });
    } else {
      window->animate_replay_list();
    }
  }
}

void BM_HiddenPlaybackOf200Records(benchmark::State& state) { play_200_records(state, false); }
BENCHMARK(BM_HiddenPlaybackOf200Records)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(5));

void BM_HiddenPlaybackOf200RecordsReceived(benchmark::State& state) { play_200_records(state, true); }
BENCHMARK(BM_HiddenPlaybackOf200RecordsReceived)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qv7::bench::iterations(5));

}  // namespace
