#include "tools/datagen/prototype_lists.hpp"

#include <memory>

#include "common/core/linked_list.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/sub.hpp"
#include "common/model/transport.hpp"
#include "common/model/fortification.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "tools/catalogue/resource_catalogue.hpp"
#include "tools/catalogue/tile_catalogue.hpp"
#include "tools/datagen/rule_lists.hpp"

namespace qv7::datagen {

namespace {

using ObjectList = GAME_LIST<ref<GAME_OBJECT>>;

constexpr std::uint32_t full_land = 0xFFFFFu;

std::int32_t tile_type(std::uint32_t edge_id) {
  if (edge_id == 0) return TYPE_ID_CONSTANTS::water_type_id;
  if (edge_id == full_land) return TYPE_ID_CONSTANTS::land_type_id;
  return TYPE_ID_CONSTANTS::land_and_water_type_id;
}

ref<TILE> tile(int index) {
  auto t = std::make_shared<TILE>();
  const std::uint32_t edge_id = catalogue::tile_edge_ids[static_cast<std::size_t>(index)];
  t->set_type_id(tile_type(edge_id));
  t->set_index(index);
  t->set_movement_cost(1);
  t->set_edge_id(static_cast<std::int32_t>(edge_id));
  // Land and coast belong to the neutral country until the author gives
  // them an owner; open sea belongs to nobody.
  if (t->type_id() != TYPE_ID_CONSTANTS::water_type_id) {
    t->set_country_id(COUNTRY_ID_CONSTANTS::neutral_id);
    t->set_control_id(COUNTRY_ID_CONSTANTS::neutral_id);
  }
  return t;
}

// The first prototype is open sea: the editor fills new maps with it and puts
// it where a tile is removed. The sea pictures come first, then the land and
// coast pictures, each group in picture order.
ref<ANY> tile_list() {
  auto list = std::make_shared<ObjectList>();
  for (int i = catalogue::land_tile_count + 1; i <= catalogue::tile_count; ++i) list->extend(tile(i));
  for (int i = 1; i <= catalogue::land_tile_count; ++i) list->extend(tile(i));
  return list;
}

ref<ANY> river_list() {
  auto list = std::make_shared<ObjectList>();
  for (int piece = 1; piece <= catalogue::river_pieces; ++piece) {
    auto river = std::make_shared<TERRAIN>();
    river->set_type_id(TYPE_ID_CONSTANTS::land_type_id);
    river->set_index(piece);
    river->set_id(TERRAIN_ID_CONSTANTS::river_id);
    river->set_edge_id(static_cast<std::int32_t>(catalogue::river_edge_id(piece)));
    list->extend(river);
  }
  return list;
}

ref<ANY> terrain_prototype_list(const RuleTables& rules) {
  const auto costs = movement_costs(rules);
  auto list = std::make_shared<ObjectList>();
  for (int picture = 1; picture <= catalogue::terrain_pictures; ++picture) {
    auto terrain = std::make_shared<TERRAIN>();
    const int id = catalogue::terrain_id(picture);
    terrain->set_type_id(TYPE_ID_CONSTANTS::land_type_id);
    terrain->set_index(picture);
    terrain->set_id(id);
    terrain->set_movement_cost(costs[static_cast<std::size_t>(id - 1)]);
    list->extend(terrain);
  }
  return list;
}

// Every used picture of the resource sheet becomes one prototype.
// Fortifications and fortresses are FORTIFICATION objects: a fortification
// defends only the sides its picture shows and falls when overrun; a fortress
// defends every side and stands.
ref<ANY> resource_prototype_list() {
  constexpr std::int32_t every_side = 0xFF;
  auto list = std::make_shared<ObjectList>();
  for (int index = 1; index <= catalogue::resource_pictures; ++index) {
    const auto& picture = catalogue::resource_pictures_table[static_cast<std::size_t>(index)];
    if (picture.kind < 0) continue;
    ref<RESOURCE> resource;
    std::int32_t edge_id = static_cast<std::int32_t>(picture.edge_id);
    if (picture.kind == RESOURCE_ID_CONSTANTS::fortification_id || picture.kind == RESOURCE_ID_CONSTANTS::fortress_id) {
      auto fortification = std::make_shared<FORTIFICATION>();
      const bool fortress = picture.kind == RESOURCE_ID_CONSTANTS::fortress_id;
      fortification->set_destroy_on_overrun(!fortress);
      if (fortress) edge_id = every_side;
      resource = fortification;
    } else {
      resource = std::make_shared<RESOURCE>();
    }
    resource->set_type_id(picture.kind == RESOURCE_ID_CONSTANTS::port_id ? TYPE_ID_CONSTANTS::land_and_water_type_id
                                                                        : TYPE_ID_CONSTANTS::land_type_id);
    resource->set_index(index);
    resource->set_id(picture.kind);
    resource->set_edge_id(edge_id);
    resource->set_strength(10);
    resource->set_level(0);
    list->extend(resource);
  }
  return list;
}

// Unit sheet slots of one nation row: 1-6 headquarters to rockets, 7-12 the
// tank group, 13-18 the air fleet and 19-24 the bombers at research levels
// 0-5, 25-31 battleship to amphibious transport, then the motorised corps,
// the motorised army and paratroops in flight.
std::int32_t unit_id_of_slot(std::int32_t slot) {
  if (slot <= 6) return slot - 1;
  if (slot <= 12) return 6;
  if (slot <= 18) return 7;
  if (slot <= 24) return 8;
  if (slot <= 31) return slot - 16;
  if (slot == 32) return 1;
  if (slot == 33) return 2;
  return 4;
}

template <class Class>
ref<UNIT> made(std::int32_t type_id, std::int32_t id, std::int32_t country, std::int32_t index) {
  auto unit = std::make_shared<Class>();
  unit->make(type_id, id, country, country, 0, index);
  return unit;
}

// The class of each unit type; headquarters get their own creation, which
// adds the attachment lists.
ref<UNIT> new_unit(std::int32_t type_id, std::int32_t id, std::int32_t country, std::int32_t index) {
  switch (id) {
    case 0: return made<HQ>(type_id, id, country, index);
    case 3: return made<ENGINEERS>(type_id, id, country, index);
    case 4: return made<PARATROOPS>(type_id, id, country, index);
    case 7: case 8: return made<AIR_FLEET>(type_id, id, country, index);
    case 9: case 10: return made<UNIT>(type_id, id, country, index);
    case 11: return made<CARRIER>(type_id, id, country, index);
    case 12: return made<SUB>(type_id, id, country, index);
    case 14: case 15: return made<TRANSPORT>(type_id, id, country, index);
    default: return made<LAND_UNIT>(type_id, id, country, index);
  }
}

// 8 nation blocks of 34 slots, as the rows of the unit sheets: blocks 1-6 the
// major powers by id, 7 the Allied and 8 the Axis minor countries (their
// prototypes belong to no country until a unit is made from them). The list
// position is the picture index.
ref<ANY> unit_list(const RuleTables& rules) {
  constexpr std::int32_t slots = 34, blocks = 8;
  auto list = std::make_shared<ObjectList>();
  for (std::int32_t block = 1; block <= blocks; ++block)
    for (std::int32_t slot = 1; slot <= slots; ++slot) {
      const std::int32_t id = unit_id_of_slot(slot);
      const bool naval = (id >= 9 && id <= 12) || id >= 14;
      const std::int32_t country = block <= 6 ? block : 0;
      auto unit = new_unit(naval ? TYPE_ID_CONSTANTS::water_type_id : TYPE_ID_CONSTANTS::land_type_id, id, country,
                           (block - 1) * slots + slot);
      auto values = combat_values(rules, id);
      unit->set_combat_target_info(values);
      unit->set_strength(10);
      unit->set_action_points(values->ap());
      unit->set_supply(10);
      unit->set_ammo(1);
      unit->set_cost(unit_cost(rules, id));
      unit->set_experience(0.0f);
      unit->set_morale(10.0f);
      list->extend(unit);
    }
  return list;
}

}  // namespace

std::vector<std::pair<std::string, ref<ANY>>> stored_files(const RuleTables& rules) {
  std::vector<std::pair<std::string, ref<ANY>>> files{
      {"Snf/tile.snf", tile_list()},
      {"Snf/river.snf", river_list()},
      {"Snf/terrain.snf", terrain_prototype_list(rules)},
      {"Snf/resource.snf", resource_prototype_list()},
      {"Snf/unit.snf", unit_list(rules)},
  };
  for (auto& file : rule_files(rules)) files.push_back(std::move(file));
  return files;
}

}  // namespace qv7::datagen
