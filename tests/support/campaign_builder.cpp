/*
 * Builds campaigns in memory for tests, with no data files. The constructor gives a map that is
 * all sea plus the lists and values a campaign needs; the other calls then turn tiles into land,
 * set countries up and place resources, terrain, rivers and units. These calls write straight into
 * the one campaign and do not check that a thing suits its tile. A unit takes its level from its
 * country's research when it is placed, so research must be set first. The generator uses the same
 * calls with seeded random draws.
 */
#include "tests/support/campaign_builder.hpp"

#include <algorithm>
#include <random>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/rules/value_ranges.hpp"
#include "tools/campaign_builder/campaign_assembly.hpp"

namespace qv7::test {

namespace {

// Serves both as a tile's type and as the type id of the resources, terrain and units made here.
constexpr std::int32_t land_domain = 1;
constexpr std::int32_t water_domain = 2;
constexpr std::int32_t neutral_control = 7;

ref<DATE> day(std::int32_t year, std::int32_t month, std::int32_t d) {
  auto date = std::make_shared<DATE>();
  date->make(year, month, d);
  return date;
}

// Types 9 to 12 and from 14 on belong on water; 13 does not, and the air fleets 7 and 8 count as
// land units here.
bool naval(std::int32_t unit_id) { return (unit_id >= 9 && unit_id <= 12) || unit_id >= 14; }

// A new unit of the class its type is made of.
ref<UNIT> new_unit(std::int32_t unit_id) {
  // Types without a case of their own, such as 1, 2, 5, 6 and 13, become a LAND_UNIT.
  switch (unit_id) {
    case 0: return std::make_shared<HQ>();
    case 3: return std::make_shared<ENGINEERS>();
    case 4: return std::make_shared<PARATROOPS>();
    case 7:
    case 8: return std::make_shared<AIR_FLEET>();
    case 9:
    case 10: return std::make_shared<UNIT>();
    case 11: return std::make_shared<CARRIER>();
    case 12: return std::make_shared<SUB>();
    case 14:
    case 15: return std::make_shared<TRANSPORT>();
    default: return std::make_shared<LAND_UNIT>();
  }
}

}  // namespace

// Fills in what every test campaign shares, so a test states just what it is about.
CampaignBuilder::CampaignBuilder(std::int32_t width, std::int32_t height)
    : campaign_(campaign_build::new_campaign(width, height, "Test campaign", "Made in code")) {
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      // Each place gets a tile of its own, because land and sea later change tiles in place.
      auto tile = std::make_shared<TILE>();
      tile->set_type_id(water_domain);
      campaign_->tile_map()->put_at(tile, x, y);
    }
  auto center = std::make_shared<MAP_POSITION>();
  // Whole division: a 12 x 8 map has its centre at 6,4.
  center->make(width / 2, height / 2);
  campaign_->set_center_position(center);
  campaign_->set_end_date(day(1945, 5, 8));
  // Every campaign values its seven resource kinds (0 to 5 each, as the
  // editor gives them); the surrender worth that a game start computes
  // reads them. The movement costs and the defence values have the lengths
  // a loaded game is checked for.
  for (const std::int32_t value : {2, 5, 5, 4, 5, 0, 0}) campaign_->resource_mpp_list()->extend(E::encode_integer(value));
  for (const std::int32_t cost : {1, 2, 2, 2, 1, 1, 1}) campaign_->movement_cost_list()->extend(cost);
  for (std::int32_t entry = 1; entry <= 13; ++entry)
    campaign_->terrain_defence_list()->extend(std::make_shared<TERRAIN_STRUCT>());
  // Combat values for every unit type of every country, all zero.
  for (const ref<COUNTRY>& country : campaign_->country_array()->values()) {
    ARRAY<ref<COMBAT_TARGET_STRUCT>>& targets = *country->combat_target_info();
    // The array's own bounds are used, and entries already filled are left as they are.
    for (std::int32_t type = targets.lower(); type <= targets.upper(); ++type)
      if (!targets.item(type)) targets.put(std::make_shared<COMBAT_TARGET_STRUCT>(), type);
  }
}

// Owner and controller are set alike; for an occupied tile, change the controller afterwards
// through tile.
CampaignBuilder& CampaignBuilder::land(std::int32_t x, std::int32_t y, std::int32_t country_id) {
  TILE& t = tile(x, y);
  t.set_type_id(land_domain);
  t.set_country_id(country_id);
  t.set_control_id(country_id);
  return *this;
}

// Both corners belong to the rectangle: 0,0 to 4,9 makes 5 columns of 10 rows, 50 tiles. The first
// corner must hold the smaller numbers, or no tile is changed.
CampaignBuilder& CampaignBuilder::land(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                       std::int32_t country_id) {
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) land(x, y, country_id);
  return *this;
}

// Clears owner and controller too, but a resource, terrain or unit already at the place stays
// there.
CampaignBuilder& CampaignBuilder::sea(std::int32_t x, std::int32_t y) {
  TILE& t = tile(x, y);
  t.set_type_id(water_domain);
  t.set_country_id(0);
  t.set_control_id(0);
  return *this;
}

// The reference leads into the campaign itself, so changes made through it take effect at once.
TILE& CampaignBuilder::tile(std::int32_t x, std::int32_t y) { return must(campaign_->tile_map()->item_at(x, y)); }

COUNTRY& CampaignBuilder::country(std::int32_t id) { return must(campaign_->country_array()->item(id)); }

// A parent of 0 means none was given: a major power then gets its own id, and a minor keeps 0. So
// side(2, 1) makes 2 its own parent, while side(10, 1, 50, 2) makes country 10 follow 2.
CampaignBuilder& CampaignBuilder::side(std::int32_t country_id, std::int32_t alignment, std::int32_t activation,
                                       std::int32_t parent_id) {
  COUNTRY& c = country(country_id);
  c.set_alignment(alignment);
  c.set_activation(activation);
  // A major power leads itself, as in the shipped campaigns: its tiles and
  // new units go to its parent.
  c.set_parent_id(parent_id == 0 && COUNTRY_ID_CONSTANTS::is_major_country_id(country_id) ? country_id : parent_id);
  // Alignment 0 stands for neutral, so a neutral country is not prepared for war.
  c.set_prepared_for_war(alignment != 0);
  return *this;
}

// Ids from 5 up are made as FORTIFICATION, the lower ones as plain RESOURCE. The strength also
// sets the level, so a test that needs them to differ must change one on the returned object.
RESOURCE& CampaignBuilder::resource(std::int32_t x, std::int32_t y, std::int32_t resource_id, std::int32_t strength) {
  ref<RESOURCE> made = resource_id >= 5 ? std::make_shared<FORTIFICATION>() : std::make_shared<RESOURCE>();
  made->set_type_id(land_domain);
  made->set_id(resource_id);
  made->set_index(resource_id);
  made->set_strength(strength);
  // Within the research levels that the editor and play give a resource.
  made->set_level(std::min(strength, VALUE_RANGES::max_level));
  campaign_->resource_map()->put_at(made, x, y);
  return *made;
}

TERRAIN& CampaignBuilder::terrain(std::int32_t x, std::int32_t y, std::int32_t terrain_id) {
  auto made = std::make_shared<TERRAIN>();
  made->set_type_id(land_domain);
  made->set_id(terrain_id);
  made->set_index(terrain_id);
  campaign_->terrain_map()->put_at(made, x, y);
  return *made;
}

// Each call puts down a new TERRAIN with the one edge_id given and does not join it with an
// earlier river's edges, so edges for the same tile must be combined by the caller.
TERRAIN& CampaignBuilder::river(std::int32_t x, std::int32_t y, std::int32_t edge_id) {
  auto made = std::make_shared<TERRAIN>();
  made->set_type_id(land_domain);
  made->set_id(0);
  made->set_edge_id(edge_id);
  campaign_->river_map()->put_at(made, x, y);
  return *made;
}

// Puts a ready unit on the map: full set-up for its class, then fixed supply, action points and
// morale that a test can change on the returned object.
UNIT& CampaignBuilder::unit(std::int32_t x, std::int32_t y, std::int32_t unit_id, std::int32_t country_id,
                            std::int32_t strength) {
  ref<UNIT> made = new_unit(unit_id);
  const std::int32_t domain = naval(unit_id) ? water_domain : land_domain;
  // Calling through an HQ pointer picks the make declared for HQ, even if it is not virtual.
  if (auto hq = std::dynamic_pointer_cast<HQ>(made))
    hq->make(domain, unit_id, country_id, country_id, 0, unit_id);
  else
    made->make(domain, unit_id, country_id, country_id, 0, unit_id);
  made->set_strength(strength);
  made->set_supply(10);
  made->set_action_points(1);
  made->set_morale(100.0f);
  made->set_name("Unit " + std::to_string(x) + "," + std::to_string(y));
  // Ids outside 1 to 45 are not looked up, and such a unit keeps the level it was made with. Entry
  // 0 of the research levels is used whatever the unit type.
  if (country_id >= 1 && country_id <= 45) {
    const auto& levels = country(country_id).research()->level_array();
    made->set_level(levels->item(0));
  }
  // A transport is never left empty: it carries a land unit of type 1 with the same country and
  // strength. Supply, morale and level are not set on the carried unit.
  if (auto transport = std::dynamic_pointer_cast<TRANSPORT>(made)) {
    auto carried = std::make_shared<LAND_UNIT>();
    carried->make(land_domain, 1, country_id, country_id, 0, 1);
    carried->set_strength(strength);
    transport->set_unit(carried);
  }
  campaign_->unit_map()->put_at(made, x, y);
  return *made;
}

ref<CAMPAIGN> CampaignBuilder::large(std::uint32_t seed) { return generated(128, 64, 1000, seed); }

// All random choices come from one generator in a fixed sequence of steps, so a draw added or
// moved changes everything drawn after it. The unit count must fit the free tiles of each domain,
// because the last loop runs until all units are placed.
ref<CAMPAIGN> CampaignBuilder::generated(std::int32_t width, std::int32_t height, std::int32_t unit_count,
                                         std::uint32_t seed) {
  // Densities of the 128 x 64 map: 600 resources, 800 terrain features and
  // 300 rivers drawn on its 8,192 tiles.
  const std::int32_t tiles_count = width * height;
  // The counts scale with the area: a 64 x 32 map has 2,048 tiles and gets 150 resource, 200
  // terrain and 75 river draws.
  const std::int32_t resource_draws = 600 * tiles_count / 8192;
  const std::int32_t terrain_draws = 800 * tiles_count / 8192;
  const std::int32_t river_draws = 300 * tiles_count / 8192;
  // mt19937's sequence is fixed by the standard; the distributions are not,
  // so the draws below use its raw output.
  std::mt19937 random(seed);
  // Gives 0 to n - 1, so n must not be 0.
  auto below = [&](std::uint32_t n) { return static_cast<std::int32_t>(random() % n); };

  CampaignBuilder b(width, height);
  // The countries own a 9 x 5 grid of blocks; about a fifth of the tiles
  // are sea.
  auto owner = [&](std::int32_t x, std::int32_t y) { return 1 + (y * 5 / height) * 9 + (x * 9 / width); };
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      if (below(100) >= 20) b.land(x, y, owner(x, y));
  // A major power leads itself: a tile handed back to its owner's major
  // goes to the major's parent_id, as in the shipped campaigns.
  for (std::int32_t id : {1, 2, 3, 4}) b.side(id, 2, 100, id);
  for (std::int32_t id : {5, 6}) b.side(id, 1, 100, id);
  // Takes 8, 13, 18 and so on up to 43. An odd id gets alignment 2 and parent 1, an even one
  // alignment 1 and parent 5, so each minor shares the alignment of its parent.
  for (std::int32_t id = 8; id <= 45; id += 5) b.side(id, 1 + id % 2, 100, 5 - 4 * (id % 2));

  const auto& tiles = *b.campaign()->tile_map();
  auto is_land = [&](std::int32_t x, std::int32_t y) { return tiles.item_at(x, y)->type_id() == land_domain; };
  // These are draws, not a promised number of resources: a draw on sea places nothing, and a tile
  // drawn twice keeps the later one.
  for (std::int32_t i = 0; i < resource_draws; ++i) {
    const std::int32_t x = below(width), y = below(height);
    if (is_land(x, y)) b.resource(x, y, below(7), 1 + below(10));
  }
  for (std::int32_t i = 0; i < terrain_draws; ++i) {
    const std::int32_t x = below(width), y = below(height);
    // Ids 1 to 4, because river uses 0 for its own TERRAIN.
    if (is_land(x, y)) b.terrain(x, y, 1 + below(4));
  }
  for (std::int32_t i = 0; i < river_draws; ++i) {
    const std::int32_t x = below(width), y = below(height);
    // One bit out of eight, so an edge_id from 1 to 128.
    if (is_land(x, y)) b.river(x, y, 1 << below(8));
  }
  int units = 0;
  // A rejected place does not raise the count, so the same unit type is tried again until a place
  // fits. This keeps the types in turn: 1,000 units give 63 each of types 0 to 7 and 62 each of 8
  // to 15.
  while (units < unit_count) {
    const std::int32_t x = below(width), y = below(height);
    if (b.campaign()->unit_map()->item_at(x, y)) continue;
    const std::int32_t unit_id = units % 16;
    // Equal answers mean a naval unit on land or another unit on sea, and both are drawn again.
    if (naval(unit_id) == is_land(x, y)) continue;
    // Sea tiles have no owner to take, so a naval unit gets one of countries 1 to 6, while the
    // others belong to the country they stand in.
    const std::int32_t country_id = naval(unit_id) ? 1 + below(6) : tiles.item_at(x, y)->country_id();
    b.unit(x, y, unit_id, country_id, 1 + below(10));
    ++units;
  }
  return b.campaign();
}

}  // namespace qv7::test
