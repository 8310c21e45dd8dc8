// The connection maps, the place searches and the path weights remember what
// they worked out while nothing they read has changed, and the fills and
// searches read a copy of the ground layers made while they stand still. On
// seeded random maps, through random writes of everything they read (tile
// owner, controller, type, edges and cost, a new tile object, terrain
// placed, taken away or of another cost, a river placed, taken away or of
// other edges, a country's activation and alignment, a resource placed or
// taken away, the side to move, the handed-out maps themselves, one tile
// object put into a second cell, a tile assigned another's values, bursts
// of writes longer than the journals keep), every answer equals that of a
// rules object that remembers nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/rules/ground_cells.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

ref<GAME> rules_of(const ref<CAMPAIGN>& campaign, const std::string& folder) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, folder);
  return game;
}

std::string text_of(const MAP<std::int32_t>& map) {
  std::string text;
  for (std::int32_t value : map.cells()) text += std::to_string(value) + ' ';
  return text;
}

std::string text_of(const ref<MAP_POSITION>& p) {
  return p ? std::to_string(p->x()) + "," + std::to_string(p->y()) : "none";
}

std::string text_of(const EDGE_LIST& edges) {
  std::string text;
  for (const ref<MAP_EDGE>& e : edges.items())
    text += text_of(e->node1()) + ">" + text_of(e->node2()) + ":" + std::to_string(e->weight()) + ' ';
  return text;
}

std::string text_of(const POSITION_LIST& positions) {
  std::string text;
  for (const ref<MAP_POSITION>& p : positions.items()) text += text_of(p) + ' ';
  return text;
}

using PICK = std::function<int(int)>;
// One question of a kind (0 .. kinds - 1) about the cell at, answered as text.
using ASK = std::function<std::string(GAME&, int kind, std::int32_t x, std::int32_t y)>;

// One write of something the maps or the searches read, a burst of them
// (when bursts are allowed), or none (the remembered answer is then handed
// out again).
void write_randomly(CAMPAIGN& campaign, GAME& remembering, const PICK& pick, bool bursts = true) {
  MAP<ref<TILE>>& tiles = *campaign.tile_map();
  TILE& tile = *tiles.item_at(pick(tiles.width()), pick(tiles.height()));
  const std::int32_t x = pick(tiles.width());
  const std::int32_t y = pick(tiles.height());
  switch (pick(18)) {
    case 0:
      tile.set_control_id(pick(2) == 0 ? TILE::neutral_id : 1 + pick(45));
      break;
    case 1:
      tile.set_country_id(pick(3) == 0 ? TILE::sea_id : 1 + pick(45));
      break;
    case 2:
      tile.set_edge_id(pick(0x10000));
      break;
    case 3:
      tile.set_type_id(1 + pick(3));
      break;
    case 4: {
      auto replacement = std::make_shared<TILE>(tile);
      replacement->set_control_id(1 + pick(45));
      tiles.put_at(replacement, x, y);
      break;
    }
    case 5:
      campaign.country_array()->item(1 + pick(45))->set_activation(pick(2) == 0 ? 100 : pick(100));
      break;
    case 6:
      campaign.country_array()->item(1 + pick(45))->set_alignment(pick(3));
      break;
    case 7: {
      ref<RESOURCE> resource;
      if (pick(3) != 0) {
        resource = std::make_shared<RESOURCE>();
        resource->set_id(pick(7));
        resource->set_type_id(1 + pick(3));
      }
      campaign.resource_map()->put_at(resource, x, y);
      break;
    }
    case 8:
      campaign.set_axis_turn(!campaign.axis_turn());
      break;
    case 9:
      for (const ref<MAP<std::int32_t>>& map : {remembering.land_connection_map(), remembering.naval_connection_map()})
        if (map) map->put_at(0, pick(map->width()), pick(map->height()));
      break;
    case 10:
      tile.set_movement_cost(pick(4));
      break;
    case 11: {
      const ref<TERRAIN>& terrain = campaign.terrain_map()->item_at(x, y);
      if (terrain && pick(2) == 0) {
        terrain->set_movement_cost(pick(3) == 0 ? TERRAIN::impassable_movement_cost : pick(4));
      } else {
        auto placed = std::make_shared<TERRAIN>();
        placed->set_movement_cost(pick(4));
        campaign.terrain_map()->put_at(pick(2) == 0 ? nullptr : placed, x, y);
      }
      break;
    }
    case 12: {
      const ref<TERRAIN>& river = campaign.river_map()->item_at(x, y);
      if (river && pick(2) == 0) {
        river->set_edge_id(pick(0x100));
      } else {
        auto placed = std::make_shared<TERRAIN>();
        placed->set_edge_id(pick(0x100));
        campaign.river_map()->put_at(pick(2) == 0 ? nullptr : placed, x, y);
      }
      break;
    }
    case 13:
      // Both cells now hold one object: a write of it is a write of both.
      tiles.put_at(tiles.item_at(pick(tiles.width()), pick(tiles.height())), x, y);
      break;
    case 14:
      *tiles.item_at(x, y) = tile;
      break;
    case 16:
      // The values the tile holds already: nothing read has changed.
      tile.set_control_id(tile.control_id());
      tile.set_country_id(tile.country_id());
      break;
    case 15:
      if (bursts)
        for (int burst = 4 + pick(80); burst > 0; --burst) write_randomly(campaign, remembering, pick, false);
      break;
    default:
      break;
  }
}

void expect_equal_answers_through_random_writes(int kinds, const ASK& ask) {
  test::TempFolder folder;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const ref<CAMPAIGN> campaign = test::CampaignBuilder::generated(18 + 2 * static_cast<int>(seed), 12, 20, seed);
    const ref<GAME> remembering = rules_of(campaign, folder.program());
    std::mt19937 random(seed);
    const PICK pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The generated tiles cost nothing to enter: give paths their weights.
    for (const ref<TILE>& tile : campaign->tile_map()->cells()) tile->set_movement_cost(1 + pick(3));
    for (int step = 0; step < 120; ++step) {
      const int kind = pick(kinds);
      const std::int32_t x = pick(campaign->tile_map()->width());
      const std::int32_t y = pick(campaign->tile_map()->height());
      const std::string answer = ask(*remembering, kind, x, y);
      const ref<GAME> fresh = rules_of(campaign, folder.program());
      ASSERT_EQ(answer, ask(*fresh, kind, x, y)) << "seed " << seed << ", step " << step << ", kind " << kind;
      write_randomly(*campaign, *remembering, pick);
    }
  }
}

TEST(ConnectionMemo, LandMapsEqualFreshFillsThroughRandomWrites) {
  expect_equal_answers_through_random_writes(3, [](GAME& g, int kind, std::int32_t, std::int32_t) {
    if (kind == 2)
      g.calculate_land_connection_map_special();
    else
      g.calculate_land_connection_map(kind == 1);
    return text_of(*g.land_connection_map());
  });
}

TEST(ConnectionMemo, NavalMapsEqualFreshFillsThroughRandomWrites) {
  expect_equal_answers_through_random_writes(2, [](GAME& g, int kind, std::int32_t, std::int32_t) {
    g.calculate_naval_connection_map(kind == 1);
    return text_of(*g.naval_connection_map());
  });
}

// The land and naval distances, whose path weights are remembered, from
// one cell to another of the same region or not.
TEST(ConnectionMemo, PathDistancesEqualFreshSearchesThroughRandomWrites) {
  expect_equal_answers_through_random_writes(5, [](GAME& g, int kind, std::int32_t x, std::int32_t y) {
    // A few starts, so that a question comes again after writes; the
    // target is a neighbour's neighbour or across the map, by kind.
    const std::int32_t w = g.map_width();
    const std::int32_t h = g.map_height();
    const std::int32_t sx = 2 + x % 3;
    const std::int32_t sy = 3 + y % 2;
    const auto from = std::make_shared<MAP_POSITION>();
    from->make(sx, sy);
    const auto to = std::make_shared<MAP_POSITION>();
    to->make(kind < 2 ? sx + 2 : w - 1 - sx, kind < 2 ? sy - 1 : h - 1 - sy);
    g.calculate_land_connection_map(kind == 1);
    g.calculate_naval_connection_map(false);
    const float distance = kind == 4 ? g.calculate_distance_between_naval_positions(from, to)
                                     : g.calculate_distance_between_land_positions(from, to, kind != 3, kind == 1);
    return std::to_string(distance);
  });
}

// The nearest city and port, and the lists of a side's places, with every
// switch: the searches look at the remembered cells of the resources.
TEST(ConnectionMemo, NearestPlacesEqualFreshSearchesThroughRandomWrites) {
  expect_equal_answers_through_random_writes(18, [](GAME& g, int kind, std::int32_t x, std::int32_t y) {
    const auto at = std::make_shared<MAP_POSITION>();
    at->make(x, y);
    const bool same_region = (kind & 1) != 0;
    const bool enemy = (kind & 2) != 0;
    const bool full_activation = (kind & 4) != 0;
    if (kind >= 16) {
      const std::string cities = std::to_string(g.friendly_city_position_list()->count());
      return cities + " " + std::to_string(g.enemy_port_position_list()->count());
    }
    // The map the search leaves is part of its answer.
    if (kind >= 8) {
      const std::string port = text_of(g.calculate_nearest_port_position(at, same_region, enemy, full_activation));
      return port + " " + text_of(*g.naval_connection_map());
    }
    const std::string city = text_of(g.calculate_nearest_city_position(at, same_region, enemy, full_activation));
    return city + " " + text_of(*g.land_connection_map());
  });
}

// The movement fills of the three views, the land and naval path lists and
// the operate list of the first unit from the cell on, in cell order.
TEST(ConnectionMemo, FillsSearchesAndOperateListsEqualFreshOnesThroughRandomWrites) {
  expect_equal_answers_through_random_writes(6, [](GAME& g, int kind, std::int32_t x, std::int32_t y) {
    const std::int32_t w = g.map_width();
    const std::int32_t h = g.map_height();
    const MAP<ref<UNIT>>& units = *g.campaign()->unit_map();
    std::int32_t cell = y * w + x;
    for (std::int32_t tried = 0; tried < w * h && !units.item_at(cell % w, cell / w); ++tried) cell = (cell + 1) % (w * h);
    const ref<UNIT>& unit = units.item_at(cell % w, cell / w);
    if (!unit) return std::string("no unit");
    unit->set_action_points(6);
    const auto at = std::make_shared<MAP_POSITION>();
    at->make(cell % w, cell / w);
    const auto target = std::make_shared<MAP_POSITION>();
    target->make(w - 1 - at->x(), h - 1 - at->y());
    const auto none = std::make_shared<POSITION_LIST>();
    switch (kind) {
      case 0:
        return text_of(*g.calculate_unit_movement_range_list(unit, at, none));
      case 1:
        return text_of(*g.calculate_unit_movement_range_list_for_ai_enemy_units(unit, at, none));
      case 2:
        return text_of(*g.calculate_unit_movement_range_list_for_ai_naval_units(unit, at, true, true));
      case 3:
        return text_of(*g.calculate_land_path_list(at, target, unit, true, true, true, false, true));
      case 4:
        return text_of(*g.calculate_naval_path_list(at, target, unit, false, true, false, false, true));
      default:
        return text_of(*g.calculate_unit_operate_list(at));
    }
  });
}

std::string text_of(const std::vector<GROUND_CELLS::CELL>& cells) {
  std::string text;
  for (const GROUND_CELLS::CELL& c : cells)
    for (std::int32_t value : {c.tile_cost, c.type_id, c.country_id, c.control_id, c.edge_id, c.terrain_cost,
                               c.river_edges, std::int32_t{c.tile}, std::int32_t{c.terrain}, std::int32_t{c.river}})
      text += std::to_string(value) + ' ';
  return text;
}

// The flat copy kept up by reading again only the written cells holds what
// a copy made afresh holds.
TEST(ConnectionMemo, GroundCellsEqualAFreshCopyThroughRandomWrites) {
  test::TempFolder folder;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const ref<CAMPAIGN> campaign = test::CampaignBuilder::generated(18 + 2 * static_cast<int>(seed), 12, 20, seed);
    const ref<GAME> remembering = rules_of(campaign, folder.program());
    const std::int32_t w = campaign->tile_map()->width();
    const std::int32_t h = campaign->tile_map()->height();
    std::mt19937 random(seed);
    const PICK pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    GROUND_CELLS kept;
    for (int step = 0; step < 300; ++step) {
      const std::string answer = text_of(kept.cells(campaign, w, h));
      GROUND_CELLS fresh;
      ASSERT_EQ(answer, text_of(fresh.cells(campaign, w, h))) << "seed " << seed << ", step " << step;
      write_randomly(*campaign, *remembering, pick);
    }
  }
}

// Asked again with nothing written, the same map object comes back; a
// write of a tile gives a new one.
TEST(ConnectionMemo, UnchangedInputsGiveTheSameMap) {
  test::TempFolder folder;
  const ref<CAMPAIGN> campaign = test::CampaignBuilder::generated(20, 12, 10, 3);
  const ref<GAME> g = rules_of(campaign, folder.program());
  g->calculate_land_connection_map_special();
  const ref<MAP<std::int32_t>> first = g->land_connection_map();
  g->calculate_naval_connection_map(true);
  const ref<MAP<std::int32_t>> naval = g->naval_connection_map();
  g->calculate_land_connection_map(false);
  g->calculate_naval_connection_map(false);
  g->calculate_land_connection_map_special();
  g->calculate_naval_connection_map(true);
  EXPECT_EQ(g->land_connection_map(), first);
  EXPECT_EQ(g->naval_connection_map(), naval);
  campaign->tile_map()->item_at(4, 4)->set_control_id(TILE::neutral_id);
  g->calculate_land_connection_map_special();
  g->calculate_naval_connection_map(true);
  EXPECT_NE(g->land_connection_map(), first);
  EXPECT_NE(g->naval_connection_map(), naval);
}

}  // namespace
}  // namespace qv7
