// Fallen capitals: the government's move, holding out, the surrender and
// what follows it, surrender events, and liberation.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

// Each test starts from fallen_minor(), adds its own units, cities or events to the builder, and
// only then calls play() and the surrender or liberation step.
class Surrender : public TURN_STEPS {
 protected:
  // A minor of the Allies (patron the UK) whose capital (1,1) Germany holds.
  void fallen_minor() {
    // Works on the current builder b, so a test that replaces b must call it again. It doesn't
    // call play(), which leaves room for further setup.
    b.side(5, 1, 100, 5).side(1, 2, 100, 1);
    b.land(0, 0, 3, 3, 20).land(4, 0, 7, 3, 5);
    b.side(20, 2, 100, 1);
    b.country(20).capitals_list()->extend(at(1, 1));
    b.resource(1, 1, 4, 10).set_name("Capital");
    // The tile still belongs to country 20 and only its control passes to 5; that difference is
    // what makes the capital fallen.
    b.tile(1, 1).set_control_id(5);
  }
  static ref<LINKED_LIST<std::int32_t>> ids(std::vector<std::int32_t> list) {
    auto out = std::make_shared<LINKED_LIST<std::int32_t>>();
    for (const std::int32_t id : list) out->extend(id);
    return out;
  }
};

TEST_F(Surrender, TheGovernmentMovesToTheFirstAlternateItsSideHolds) {
  fallen_minor();
  b.country(20).capitals_list()->extend(at(2, 2));
  b.country(20).capitals_list()->extend(at(3, 3));
  b.country(20).capitals_list()->extend(at(0, 3));
  b.resource(2, 2, 3, 10).set_name("Taken");
  // The first alternate is in German hands too, so the search must go on to (3,3).
  b.tile(2, 2).set_control_id(5);
  RESOURCE& refuge = b.resource(3, 3, 3, 10);
  refuge.set_name("Refuge");
  refuge.set_index(20);
  b.resource(0, 3, 3, 10);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_FALSE(country(20).surrendered());
  // The lost capital and the taken alternate both leave the list; the unused alternate (0,3) stays
  // behind the new capital.
  EXPECT_EQ(cells_of(country(20).capitals_list()), (CELLS{{3, 3}, {0, 3}}));
  EXPECT_EQ(refuge.id(), 4);
  // Becoming a capital changes the resource id from 3 to 4 and raises the index by 3, here from 20
  // to 23.
  EXPECT_EQ(refuge.index(), 23);
  EXPECT_EQ(campaign().resource_map()->item_at(1, 1)->id(), 3);
  ASSERT_EQ(activity_countries(), (std::vector<std::int32_t>{20}));
  EXPECT_NE(activity()[0].find("Refuge"), std::string::npos);
  // An alternate settles the matter without a roll, not even one for holding out.
  EXPECT_EQ(draws(), 0);
}

// Holding out: 6 % per unit at home for a minor; one unit or none never
// holds out, whatever the roll.
TEST_F(Surrender, AMinorHoldsOutWithSeventeenUnitsAtHomeButNeverWithOne) {
  // 17 is the smallest count that makes holding out certain: 17 x 6 = 102, while 16 x 6 = 96 could
  // still fail.
  for (const std::int32_t units : {17, 1}) {
    SCOPED_TRACE(units);
    CampaignBuilder fresh(8, 6);
    b = fresh;
    fallen_minor();
    b.land(0, 4, 3, 5, 20);
    // Four units go in each row from y = 1, so the seventeenth (i = 16) lands on (0,5). That is
    // why the land was extended to rows 4 and 5 above.
    for (std::int32_t i = 0; i < units; ++i) b.unit(i % 4, 1 + i / 4, 1, 20);
    play();
    window().handle_country_surrender(ids({20}));
    EXPECT_EQ(country(20).surrendered(), units == 1);
  }
}

TEST_F(Surrender, ACountryOfTheSideThatMovedIsPassedOver) {
  fallen_minor();
  // play() makes it the Axis turn by default, so alignment 1 puts the country on the moving side.
  // Its capital is still held by country 5; the alignment alone keeps it from being handled.
  country(20).set_alignment(1);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_FALSE(country(20).surrendered());
  EXPECT_EQ(draws(), 0);
}

// With no alternate left, a relocation event gives the country a new
// capital in another land; its first city becomes the capital.
TEST_F(Surrender, ARelocationEventMovesTheGovernmentIntoAnotherLand) {
  fallen_minor();
  b.land(4, 4, 7, 5, 23);
  b.side(23, 2, 100, 1);
  // This capital is not among the cells the event lists, yet country 23 must count as annexed
  // afterwards.
  b.country(23).capitals_list()->extend(at(7, 5));
  b.resource(4, 4, 3, 10).set_index(10);
  b.resource(5, 4, 3, 10);
  auto e = std::make_shared<SURRENDER_EVENT>();
  // Country 20 is named twice, as the one that fell and as the receiver, so it lives on in the
  // listed cells instead of surrendering.
  e->make(positions({{4, 4}, {5, 4}, {6, 4}}), "r", "", 100, true, 1, 0, 20, 20, 1);
  campaign().surrender_event_list()->extend(e);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_FALSE(country(20).surrendered());
  // Only the listed cells with a resource become capitals and industrial centres; (6,4) has none
  // and just changes its owner.
  EXPECT_EQ(cells_of(country(20).capitals_list()), (CELLS{{4, 4}, {5, 4}}));
  EXPECT_EQ(cells_of(country(20).industrial_centers_list()), (CELLS{{4, 4}, {5, 4}}));
  EXPECT_EQ(campaign().resource_map()->item_at(4, 4)->id(), 4);
  EXPECT_EQ(campaign().resource_map()->item_at(4, 4)->index(), 13);
  EXPECT_EQ(campaign().resource_map()->item_at(1, 1)->id(), 3);
  EXPECT_TRUE(country(23).annexed());
  EXPECT_EQ(b.tile(6, 4).country_id(), 20);
  // Control goes to the parent, country 1, not to country 20 itself.
  EXPECT_EQ(b.tile(6, 4).control_id(), 1);
  EXPECT_TRUE(campaign().surrender_event_list()->is_empty());
  EXPECT_EQ(draws(), 1);
}

TEST_F(Surrender, ASurrenderHandsOverUnitsPlundersOnceAndHonoursTheConquerors) {
  fallen_minor();
  b.land(0, 4, 3, 5, 21);
  b.side(21, 2, 100, 1);
  b.unit(0, 4, 1, 20);  // in the receiver's land: changes sides
  b.unit(2, 2, 1, 20).set_control_id(1);  // at home under its parent: leaves the map
  // This unit stands on the fallen capital and is the one that must receive the battle honour.
  UNIT& german = b.unit(1, 1, 1, 5);
  b.country(20).diplomacy()->chit_array()->put(4, 30);
  b.country(20).set_mpp(120);
  b.country(5).set_mpp(100);
  auto e = std::make_shared<FREE_UNIT_EVENT>();
  e->make(positions({}), "f", "", 100, true, 1, 0, 20, 21, 100, 100);
  campaign().free_unit_event_list()->extend(e);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_TRUE(country(20).surrendered());
  EXPECT_TRUE(country(20).surrendered_once());
  EXPECT_EQ(country(20).occupier_id(), 5);
  EXPECT_EQ(country(20).mpp(), 0);
  EXPECT_EQ(country(20).diplomacy()->chit_array()->item(30), 0);
  ASSERT_TRUE(campaign().unit_map()->item_at(0, 4));
  EXPECT_EQ(campaign().unit_map()->item_at(0, 4)->control_id(), 21);
  EXPECT_FALSE(campaign().unit_map()->item_at(2, 2));
  EXPECT_TRUE(campaign().free_unit_event_list()->is_empty());
  const std::int32_t plundered = country(5).mpp();
  // The exact plunder is left open; the amount is kept to be compared after the second surrender.
  EXPECT_GE(plundered, 100);
  ASSERT_EQ(german.battle_honours()->count(), 1);
  EXPECT_EQ(german.battle_honours()->first(), window().country_names()->item(20) + "\t'39");
  EXPECT_EQ(b.tile(2, 2).control_id(), 5);
  // Liberated and conquered again: no second plunder.
  country(20).set_surrendered(false);
  // Only the surrendered flag was cleared: surrendered_once is still set and the capital is still
  // in German hands. So the country falls again, and the unit earns a second honour while
  // Germany's mpp stays the same.
  window().handle_country_surrender(ids({20}));
  EXPECT_EQ(country(5).mpp(), plundered);
  EXPECT_EQ(german.battle_honours()->count(), 2);
}

// The territory a surrender event hands to a country not at war: its first
// city becomes the capital, the next one joins it, and an Axis unit on the
// listed land leaves it (or surrenders) but is never lost without a trace.
TEST_F(Surrender, ASurrenderEventBuildsTheReceiversCapitalsAndClearsItsLand) {
  fallen_minor();
  b.land(4, 4, 7, 5, 20);
  // Alignment 0 and activation 0 make the receiver a neutral.
  b.side(22, 0, 0);
  b.resource(4, 4, 3, 10).set_index(10);
  b.resource(5, 4, 3, 10);
  // This is the whole unit map, not a unit; it is searched below for the corps.
  auto axis_unit = b.campaign()->unit_map();
  UNIT& corps = b.unit(5, 4, 1, 5);
  auto e = std::make_shared<SURRENDER_EVENT>();
  e->make(positions({{4, 4}, {5, 4}, {6, 4}}), "s", "New state", 100, true, 0, 0, 20, 22, 1);
  campaign().surrender_event_list()->extend(e);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_EQ(cells_of(country(22).capitals_list()), (CELLS{{4, 4}, {5, 4}}));
  EXPECT_EQ(campaign().resource_map()->item_at(4, 4)->id(), 4);
  EXPECT_EQ(b.tile(6, 4).country_id(), 22);
  // 7 is the control id of land whose owner is not at war; a receiver at war would have its
  // parent's id here.
  EXPECT_EQ(b.tile(6, 4).control_id(), 7);
  EXPECT_TRUE(campaign().surrender_event_list()->is_empty());
  bool on_map = false;
  // The corps is looked for by address alone, without reading it, as it may have left the map.
  for (std::int32_t x = 0; x < 8; ++x)
    for (std::int32_t y = 0; y < 6; ++y) on_map = on_map || axis_unit->item_at(x, y).get() == &corps;
  const auto texts = activity();
  const bool surrendered = std::find_if(texts.begin(), texts.end(), [&](const std::string& t) {
                             // rfind with position 0 tests for a prefix: the report of a
                             // surrendered unit begins with its type name, here type 1 like the
                             // corps.
                             return t.rfind(window().unit_names()->item(1), 0) == 0;
                           }) != texts.end();
  // Two unequal flags mean exactly one is true: the corps either moved elsewhere or was reported
  // as surrendered, never both and never neither.
  EXPECT_NE(on_map, surrendered);
  EXPECT_FALSE(axis_unit->item_at(5, 4).get() == &corps);
}

TEST_F(Surrender, ASurrenderMovesTheCountriesItsActivationEventsName) {
  fallen_minor();
  b.land(0, 4, 1, 5, 23);
  b.country(23).capitals_list()->extend(at(0, 4));
  // Country 23 gets an Axis parent but no side, so the alignment and activation checked below must
  // come from the event.
  b.country(23).set_axis_parent_id(5);
  auto condition = std::make_shared<ACTIVATION_1_CONDITION_EVENT_STRUCT>();
  condition->make(0, 0, 1);
  auto push = std::make_shared<ACTIVATION_EVENT_STRUCT>();
  push->make(100, 100, 1);
  auto e = std::make_shared<ACTIVATION_1_EVENT>();
  e->make(positions({}), "a", "", 100, true, 1, 0, 23, push, condition);
  campaign().activation_1_event_list()->extend(e);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_EQ(country(23).alignment(), 1);
  EXPECT_EQ(country(23).activation(), 100);
  EXPECT_TRUE(campaign().activation_1_event_list()->is_empty());
  // Only the last entry is checked, since the surrender of country 20 may report before it.
  EXPECT_EQ(activity_countries().back(), 23);
}

TEST_F(Surrender, WithObjectivesNeitherSurrenderNorLiberationHappens) {
  fallen_minor();
  // The setup is otherwise one in which the minor can fall, so the objectives setting is what
  // stops it. It also stops the rolls: no draw is made.
  campaign().set_objectives(true);
  play();
  window().handle_country_surrender(ids({20}));
  EXPECT_FALSE(country(20).surrendered());
  country(20).set_surrendered(true);
  window().handle_country_liberation(ids({20}));
  EXPECT_TRUE(country(20).surrendered());
  EXPECT_EQ(draws(), 0);
}

TEST_F(Surrender, LiberationNamesTheSideHoldingTheCapital) {
  fallen_minor();
  // Overrides the German control set by fallen_minor(), so the capital is now held by country 1.
  b.tile(1, 1).set_control_id(1);
  b.country(20).set_surrendered(true);
  play();
  window().handle_country_liberation(ids({20}));
  EXPECT_FALSE(country(20).surrendered());
  // The text names the side and not the holder: country 1 has alignment 2, which gives the word
  // for the Allies. Comparing the whole list also shows that there is just one entry.
  EXPECT_EQ(activity(), (std::vector<std::string>{window().localized_text("#ALLIES=") + " " +
                                                  window().localized_text("#LIBERATE=") + " " +
                                                  window().country_names()->item(20)}));
}

}  // namespace
}  // namespace qv7::test
