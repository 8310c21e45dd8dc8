// The unit level rules shared by the production queue, the properties
// dialog and the repairs, and the prototype items new units are made from.

#include <gtest/gtest.h>

#include <memory>

#include "common/model/combat_target_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/unit.hpp"
#include "editor/data/unit_level_rules.hpp"
#include "editor/data/unit_prototypes.hpp"

namespace qv7::test {
namespace {

using editor::UNIT_LEVEL_RULES;

ref<COMBAT_TARGET_STRUCT> base_values() {
  auto base = std::make_shared<COMBAT_TARGET_STRUCT>();
  base->set_sa(3);
  base->set_sd(2);
  base->set_ta(1);
  base->set_td(1);
  base->set_ap(4);
  base->set_opr(5);
  return base;
}

ref<UNIT> unit_of(std::int32_t type, std::int32_t type_id = 1) {
  auto u = std::make_shared<LAND_UNIT>();
  u->make(type_id, type, 5, 5, 0, 0);
  u->set_combat_target_info(std::make_shared<COMBAT_TARGET_STRUCT>());
  return u;
}

TEST(UnitLevelRules, CorpsAndParatroopsCostsFollowTheRowsInOrder) {
  const auto base = base_values();
  auto corps = unit_of(1);
  // Level 2, anti-tank 1, motorization 1 on a base cost of 100: 120, then
  // 125 and 145; the caller's production technology step of 2 gives 135.
  UNIT_LEVEL_RULES::apply(*corps, *base, 100, {2, 1, 1});
  EXPECT_EQ(corps->cost(), 145);
  const COMBAT_TARGET_STRUCT& v = *corps->combat_target_info();
  EXPECT_EQ(v.sa(), 5);
  EXPECT_EQ(v.sd(), 4);
  EXPECT_EQ(v.ta(), 2);
  EXPECT_EQ(v.td(), 2);
  EXPECT_EQ(v.ap(), 5);
  EXPECT_EQ(v.o(), 4);  // (5 + 2) x 0.5 = 3.5, away from zero
  EXPECT_EQ(v.d(), 3);

  // Only the level step: rounded((3 x 0.05 + 1.0) x 80) = 92.
  auto paratroops = unit_of(4);
  UNIT_LEVEL_RULES::apply(*paratroops, *base, 80, {3, 0, 0});
  EXPECT_EQ(paratroops->cost(), 92);
  EXPECT_EQ(paratroops->combat_target_info()->opr(), 8);
}

TEST(UnitLevelRules, EachTypeHasItsAreasAndNoHeadquartersLevels) {
  struct CASE {
    std::int32_t type;
    std::int32_t level, auxiliary_1, auxiliary_2;  // research areas, -1 none
  } cases[] = {
      {0, -1, -1, -1}, {1, 0, 8, 9},   {4, 5, 0, 8},    {5, 7, 9, -1},   {6, 1, 9, -1},   {7, 2, 5, -1},
      {8, 3, 5, -1},   {9, 4, 10, -1}, {11, 5, 10, 2},  {12, 6, -1, -1}, {13, -1, -1, -1}, {15, -1, -1, -1},
  };
  for (const CASE& c : cases) {
    const std::int32_t expected[] = {c.level, c.auxiliary_1, c.auxiliary_2};
    for (std::int32_t slot = 0; slot < 3; ++slot) {
      const auto* row = UNIT_LEVEL_RULES::row_of_slot(c.type, static_cast<UNIT_LEVEL_RULES::SLOT>(slot));
      EXPECT_EQ(row ? row->research_area : -1, expected[slot]) << "type " << c.type << " slot " << slot;
    }
  }
}

TEST(UnitLevelRules, SummaryValuesRoundHalvesAwayAndThirdsByProduct) {
  struct CASE {
    std::int32_t type_id, type, a1, a2, a3;
    std::int32_t o;
  } cases[] = {
      {1, 6, 3, 4, 0, 4},   // soft 3 + tank 4
      {1, 7, 2, 3, 0, 3},   // air fleet: air + bomber attack 5 x 0.5
      {2, 9, 5, 4, 2, 4},   // battleship 11 thirds
      {2, 10, 2, 2, 1, 2},  // 5 thirds
      {2, 12, 2, 1, 1, 1},  // 4 thirds
  };
  for (const CASE& c : cases) {
    COMBAT_TARGET_STRUCT v;
    if (c.type_id == 1 && c.type == 7) {
      v.set_aa(c.a1);
      v.set_ba(c.a2);
    } else if (c.type_id == 1) {
      v.set_sa(c.a1);
      v.set_ta(c.a2);
    } else {
      v.set_na(c.a1);
      v.set_ca(c.a2);
      v.set_ua(c.a3);
    }
    UNIT_LEVEL_RULES::set_summary_values(c.type_id, c.type, v);
    EXPECT_EQ(v.o(), c.o) << "type " << c.type;
  }
}

TEST(UnitPrototypes, ItemsOfTheNationBlocks) {
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(5, 1), 138);
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(5, 7), 149);
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(5, 12), 164);
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(1, 0), 1);
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(8, 8), 257);
  EXPECT_EQ(editor::UNIT_PROTOTYPES::item(1, 14), 0);
  // An item beyond the list makes no unit.
  GAME_LIST<ref<GAME_OBJECT>> short_list;
  short_list.extend(unit_of(0));
  EXPECT_EQ(editor::UNIT_PROTOTYPES::copy(short_list, 1, 1), nullptr);
  EXPECT_NE(editor::UNIT_PROTOTYPES::copy(short_list, 1, 0), nullptr);
}

}  // namespace
}  // namespace qv7::test
