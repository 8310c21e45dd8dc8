/*
 * Builds one unit for each of the sixteen type ids and checks that its values, class queries,
 * records and stored form behave alike across the unit classes. The units come from one list
 * ordered by type id, and the tests loop over it or pick entries by position. The store test fills
 * that list, writes it to bytes, reads it back and compares both lists entry by entry. The last
 * test covers the opposite case, where units lacking their records must give null on loading.
 */
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/kills_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/sub.hpp"
#include "common/model/transport.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

// Makes a unit with fixed arguments, so two calls with the same id differ only in identity. The
// first argument of make, read back as type_id, is 2 for ids 9 to 12, 14 and 15, and 1 for the
// rest: id 12 gives 2, id 13 gives 1.
template <class T>
ref<T> made(std::int32_t id) {
  auto unit = std::make_shared<T>();
  unit->make(id >= 9 && id != 13 ? 2 : 1, id, 5, 5, 8, 3);
  return unit;
}

// One unit of each class the prototype list uses for the sixteen types.
std::vector<ref<UNIT>> every_kind() {
  // The order matters: each unit sits at its own type id, and the store test relies on this when
  // it casts entries by position.
  return {made<HQ>(0),         made<LAND_UNIT>(1), made<LAND_UNIT>(2),   made<ENGINEERS>(3),
          made<PARATROOPS>(4), made<LAND_UNIT>(5), made<LAND_UNIT>(6),   made<AIR_FLEET>(7),
          made<AIR_FLEET>(8),  made<UNIT>(9),      made<UNIT>(10),       made<CARRIER>(11),
          made<SUB>(12),       made<LAND_UNIT>(13), made<TRANSPORT>(14), made<TRANSPORT>(15)};
}

TEST(Units, ScrambledValuesReadBackInEveryClass) {
  for (const auto& unit : every_kind()) {
    // All setters run before the first read and each field gets a different value, so a setter
    // that wrote into another field would show up below.
    unit->set_strength(10);
    unit->set_action_points(-2);
    unit->set_supply(123456);  // not clamped; beyond the round-trip range it need not come back
    unit->set_ammo(3);
    unit->set_level(4);
    unit->set_auxilary_level_1(5);
    unit->set_auxilary_level_2(6);
    unit->set_cost(999);
    unit->set_morale(55.5f);
    unit->set_experience(0.0f);
    EXPECT_EQ(unit->strength(), 10) << unit->id();
    EXPECT_EQ(unit->action_points(), -2);
    EXPECT_EQ(unit->ammo(), 3);
    EXPECT_EQ(unit->level(), 4);
    EXPECT_EQ(unit->auxilary_level_1(), 5);
    EXPECT_EQ(unit->auxilary_level_2(), 6);
    EXPECT_EQ(unit->cost(), 999);
    EXPECT_EQ(unit->morale(), 55.5f);
    EXPECT_EQ(unit->experience(), 0.0f);
  }
}

TEST(Units, ClassQueriesAnswerAsTheCastsDo) {
  for (const auto& unit : every_kind()) {
    const UNIT& u = *unit;
    // For a class outside the queried branch the cast gives null, so the query must answer null
    // too. The const and the non-const overload are both checked for land units.
    EXPECT_EQ(u.as_land_unit(), dynamic_cast<const LAND_UNIT*>(&u)) << "type " << u.id();
    EXPECT_EQ(unit->as_land_unit(), dynamic_cast<LAND_UNIT*>(unit.get())) << "type " << u.id();
    EXPECT_EQ(u.as_transport(), dynamic_cast<const TRANSPORT*>(&u)) << "type " << u.id();
  }
}

TEST(Units, NameIsCopiedAndScrambled) {
  auto unit = made<UNIT>(9);
  EXPECT_EQ(unit->name(), "");
  std::string text = "Bismarck";
  unit->set_name(text);
  // Changing the caller's string afterwards must not reach the unit.
  text[0] = 'X';
  EXPECT_EQ(unit->name(), "Bismarck");
  unit->set_name("");
  EXPECT_EQ(unit->name(), "");
}

TEST(Units, MakeGivesOwnRecords) {
  auto a = made<HQ>(0);
  auto b = made<HQ>(0);
  EXPECT_EQ(a->type_id(), 1);
  EXPECT_EQ(a->index(), 3);
  EXPECT_EQ(a->edge_id(), 8);
  ASSERT_TRUE(a->kills() && a->battle_honours() && a->combat_target_info());
  // Both units were made with equal arguments, so a shared record would let a change to one unit
  // alter the other.
  EXPECT_NE(a->kills(), b->kills());
  EXPECT_NE(a->attached_unit_list(), b->attached_unit_list());
  // The headquarters lists find positions by coordinates.
  a->attached_unit_list()->extend(new_map_position(2, 5));
  EXPECT_TRUE(a->attached_unit_list()->has(new_map_position(2, 5)));
  // The same two numbers swapped must not match.
  EXPECT_FALSE(a->attached_unit_list()->has(new_map_position(5, 2)));
  // The accepted ids are probed at 0, 8 and the separate 13; the rejected ones lie just outside
  // them, so an off-by-one bound fails here.
  EXPECT_TRUE(LAND_UNIT::is_land_unit_type(0));
  EXPECT_TRUE(LAND_UNIT::is_land_unit_type(8));
  EXPECT_TRUE(LAND_UNIT::is_land_unit_type(13));
  for (std::int32_t t : {-1, 9, 12, 14}) EXPECT_FALSE(LAND_UNIT::is_land_unit_type(t)) << t;
}

TEST(Units, EveryClassRoundTripsThroughTheStore) {
  auto units = std::make_shared<LINKED_LIST<ref<UNIT>>>();
  for (const auto& unit : every_kind()) {
    unit->set_name("Unit " + std::to_string(unit->id()));
    // Strengths run from 1 to 16, so entries that changed places during loading would be noticed.
    unit->set_strength(unit->id() + 1);
    unit->set_morale(0.3f);
    unit->battle_honours()->extend("Sedan\t'40");
    unit->kills()->set_army_kills(2);
    unit->combat_target_info()->set_ap(unit->id());
    units->extend(unit);
  }
  // i_th counts from 1, so a unit's position is its type id plus one: type 0 is at 1 and type 14
  // at 15. If the list order changed, the cast would give null and the next call would dereference
  // it.
  auto hq = std::dynamic_pointer_cast<HQ>(units->i_th(1));
  hq->attached_unit_list()->extend(new_map_position(1, 1));
  hq->set_mode(HQ::hq_manual_mode);
  hq->set_hq_rating(7);
  auto engineers = std::dynamic_pointer_cast<ENGINEERS>(units->i_th(4));
  auto date = std::make_shared<DATE>();
  date->make(1940, 5, 10);
  engineers->set_fortification_start_date(date);
  engineers->set_fortification_edge_id(9);
  auto transport = std::dynamic_pointer_cast<TRANSPORT>(units->i_th(15));
  transport->set_unit(units->i_th(2));  // shared with the list
  transport->set_moved(true);
  std::dynamic_pointer_cast<PARATROOPS>(units->i_th(5))->set_prepared(true);
  std::dynamic_pointer_cast<AIR_FLEET>(units->i_th(8))->set_mode(AIR_FLEET::air_ground_mode);
  std::dynamic_pointer_cast<CARRIER>(units->i_th(12))->set_mode(CARRIER::air_escort_mode);
  std::dynamic_pointer_cast<SUB>(units->i_th(13))->set_mode(SUB::sub_silent_mode);
  std::dynamic_pointer_cast<LAND_UNIT>(units->i_th(2))->set_entrenchment(3);

  auto back = std::dynamic_pointer_cast<LINKED_LIST<ref<UNIT>>>(retrieve_bytes(store_bytes(units)));
  ASSERT_TRUE(back);
  // The count must hold before the loop, which reads up to position 16.
  ASSERT_EQ(back->count(), 16);
  for (std::int32_t i = 1; i <= 16; ++i) {
    const auto& was = *units->i_th(i);
    const auto& is = *back->i_th(i);
    // typeid on a reference to a polymorphic object gives its dynamic type, so a subclass loaded
    // as plain UNIT fails here.
    EXPECT_EQ(typeid(was), typeid(is)) << i;
    EXPECT_EQ(is.name(), was.name());
    EXPECT_EQ(is.strength(), was.strength());
    EXPECT_EQ(is.morale(), 0.3f);
    EXPECT_EQ(is.battle_honours()->first(), "Sedan\t'40");
    EXPECT_EQ(is.kills()->army_kills(), 2);
    EXPECT_EQ(is.combat_target_info()->ap(), was.id());
  }
  auto hq_back = std::dynamic_pointer_cast<HQ>(back->i_th(1));
  EXPECT_EQ(hq_back->mode(), HQ::hq_manual_mode);
  EXPECT_EQ(hq_back->hq_rating(), 7);
  EXPECT_TRUE(hq_back->attached_unit_list()->has(new_map_position(1, 1)));  // still by value
  auto engineers_back = std::dynamic_pointer_cast<ENGINEERS>(back->i_th(4));
  EXPECT_EQ(engineers_back->fortification_start_date()->text(), "1940/05/10");
  EXPECT_EQ(engineers_back->fortification_edge_id(), 9);
  // A newly made engineers unit has no start date, so the date found above must have come from the
  // stored bytes.
  EXPECT_FALSE(std::dynamic_pointer_cast<ENGINEERS>(made<ENGINEERS>(3))->fortification_start_date());
  auto transport_back = std::dynamic_pointer_cast<TRANSPORT>(back->i_th(15));
  // Compares pointers, not contents: the carried unit must load as the very object in the list,
  // not as a second copy.
  EXPECT_EQ(transport_back->unit(), back->i_th(2));
  EXPECT_TRUE(transport_back->moved());
  EXPECT_TRUE(std::dynamic_pointer_cast<PARATROOPS>(back->i_th(5))->prepared());
  // Literal numbers pin the values behind the mode constants set earlier: 3, 2 and 1.
  EXPECT_EQ(std::dynamic_pointer_cast<AIR_FLEET>(back->i_th(8))->mode(), 3);
  EXPECT_EQ(std::dynamic_pointer_cast<CARRIER>(back->i_th(12))->mode(), 2);
  EXPECT_EQ(std::dynamic_pointer_cast<SUB>(back->i_th(13))->mode(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<LAND_UNIT>(back->i_th(2))->entrenchment(), 3);
}

TEST(Units, UnitsWithoutTheirRecordsDoNotLoad) {
  EXPECT_FALSE(retrieve_bytes(store_bytes(std::make_shared<UNIT>())));
  EXPECT_FALSE(retrieve_bytes(store_bytes(std::make_shared<HQ>())));
  auto hq = std::make_shared<HQ>();
  // The qualified call bypasses any override in HQ and runs only the base make.
  hq->UNIT::make(1, 0, 5, 5, 0, 1);  // a headquarters made without its lists
  EXPECT_FALSE(retrieve_bytes(store_bytes(hq)));
  // The control case: a fully made headquarters loads, so the class itself is not what makes the
  // earlier ones fail.
  EXPECT_TRUE(retrieve_bytes(store_bytes(made<HQ>(0))));
}

}  // namespace
}  // namespace qv7
