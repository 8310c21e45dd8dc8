// What the computer opponent's scripts compile to: the plan events of the
// eight plan scripts, the purchase, research and diplomacy events, and the
// popup events, field by field.

#include <gtest/gtest.h>

#include <tuple>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/scripts/amphibious_minor_script.hpp"
#include "common/scripts/diplomacy_script.hpp"
#include "common/scripts/fleet_script.hpp"
#include "common/scripts/fortification_script.hpp"
#include "common/scripts/garrison_script.hpp"
#include "common/scripts/offensive_script.hpp"
#include "common/scripts/popup_script.hpp"
#include "common/scripts/purchase_script.hpp"
#include "common/scripts/research_script.hpp"
#include "common/scripts/transport_minor_script.hpp"
#include "common/scripts/war_entry_script.hpp"
#include "common/store/object_store.hpp"
#include "tests/scripts/script_test_support.hpp"

namespace qv7::test {
namespace {

using CELLS = std::vector<std::pair<int, int>>;

// Keeps the order of the list, so a comparison with the result checks the sequence of positions as
// well as their values.
CELLS cells(const ref<GAME_LIST<ref<MAP_POSITION>>>& list) {
  CELLS out;
  for (const auto& p : list->items()) out.emplace_back(p->x(), p->y());
  return out;
}

// A block of the build-up plans with every list key twice or more; its
// values need not pass the check.
const LINES kPlan{"#NAME= Two words ",
                  "#POPUP=p",
                  "#FLAG= 1",
                  "#TYPE= 2",
                  "#COUNTRY_ID= 2",
                  "#TRIGGER= 40",
                  "#LEVEL= 3",
                  "#SIZE= 6",
                  "#SIZE= 9",
                  "#BUILD_LENGTH= 2",
                  "#LENGTH= 7",
                  "#GOAL_POSITION= 12,5",
                  "#GOAL_POSITION=",
                  "#GOAL_POSITION= 13,5",
                  "#DATE= 1940/5/10",
                  "#STEAL= 2",
                  "#FRIENDLY_POSITION=",
                  "#FRIENDLY_POSITION= 2,3",
                  "#VARIABLE_CONDITION= 3 [1] [50] [0]",
                  "#VARIABLE_CONDITION= 8 [2] [100] [1]",
                  "#TACTICAL_CONDITION= 10,12 [2]",
                  "#ACTIVATE_POSITION= 10,12 [0, 3] [1, 5] [2]",
                  "#ACTIVATE_POSITION= 1,2 [3, 4] [5, 6] [0]",
                  "#ACTIVATE_POSITION= 7,8 [0, 0] [0, 0] [1]",
                  "#CANCEL_POSITION= 4,3 [-1, 3] [1, -5] [2]",
                  "#EDGE= 0",
                  "#EDGE= 3",
                  "#EDGE= 3",
                  "#EDGE="};

// The list must be the one the campaign fills for this script, since it is read after compiling.
// The returned event belongs to that list: compiling the same kind again replaces it, so read the
// reference before that. The count uses EXPECT_EQ because gtest's fatal assertions work only in
// functions that return void.
template <class SCRIPT>
const PLAN_EVENT& compiled(const ref<CAMPAIGN>& campaign, const ref<GAME_LIST<ref<PLAN_EVENT>>>& list,
                           const LINES& block = kPlan) {
  compile<SCRIPT>(campaign, script({block}));
  EXPECT_EQ(list->count(), 1);
  return *list->first();
}

using FIXED = std::tuple<int, int, int, int, int, int>;  // id, size, build length, length, edges, steal
// Gathers the values that depend on the kind of plan, so that one comparison per kind shows which
// keys it reads and which it fills with constants.
FIXED fixed(const PLAN_EVENT& e) {
  return {e.id(), e.size(), e.build_length(), e.length(), e.edge_id(), e.steal()};
}

TEST(PlanScriptExtraction, FieldsAndTheValuesOfEachKind) {
  // One campaign serves all the kinds below. Their events go to separate lists, so the offensive
  // plan stays valid while the other scripts compile.
  const ref<CAMPAIGN> c = script_campaign();
  const PLAN_EVENT& offensive = compiled<OFFENSIVE_SCRIPT>(c, c->master_offensive_event_list());
  // Text is taken from right after the equals sign, with no trimming: "#NAME= Two words " keeps
  // both outer spaces, while "#POPUP=p" has none to keep.
  EXPECT_EQ(offensive.name(), " Two words ");
  EXPECT_EQ(offensive.popup(), "p");
  EXPECT_TRUE(offensive.flag());
  // The block has no #AI= line, and the field then reads 0.
  EXPECT_EQ(std::make_tuple(offensive.type(), offensive.country_id(), offensive.trigger(), offensive.level(),
                            offensive.ai()),
            std::make_tuple(2, 2, 40, 3, 0));
  // Of the two #SIZE= lines the first one wins, giving 6 and not 9. The #EDGE= lines leave no
  // trace in an offensive plan, whose edge value stays 0.
  EXPECT_EQ(fixed(offensive), FIXED(2, 6, 2, 7, 0, 2));
  // The date is written back with month and day padded to two digits, so 1940/5/10 does not return
  // as typed.
  EXPECT_EQ(offensive.date()->text(), "1940/05/10");
  // The empty line between the two goals is skipped and does not become a position such as 0,0.
  EXPECT_EQ(cells(offensive.goal_position_list()), (CELLS{{12, 5}, {13, 5}}));
  EXPECT_EQ(cells(offensive.friendly_position_list()), (CELLS{{2, 3}}));  // the empty line adds none
  ASSERT_EQ(offensive.list()->count(), 2);
  // The list holds conditions by a more general type, so the fields need a cast. Casting to a
  // reference throws if the element is of another type, which fails the test instead of reading
  // wrong fields.
  const auto& v = dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*offensive.list()->first());
  EXPECT_EQ(std::make_tuple(v.country_id(), v.alignment(), v.activation(), v.flag()), std::make_tuple(3, 1, 50, false));
  EXPECT_TRUE(dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*offensive.list()->last()).flag());
  const TACTICAL_CONDITION_EVENT_STRUCT& t = *offensive.tactical_condition_list()->first();
  EXPECT_EQ(std::make_tuple(t.map_position()->x(), t.map_position()->y(), t.id()), std::make_tuple(10, 12, 2));
  ASSERT_EQ(offensive.activate_list()->count(), 3);
  const ACTIVATION_2_CONDITION_EVENT_STRUCT& a = *offensive.activate_list()->first();
  // The last value is the condition's own country. The line has no place for one, so it stays 0
  // although the plan belongs to country 2.
  EXPECT_EQ(std::make_tuple(a.map_position()->x(), a.map_position()->y(), a.min_distance(), a.max_distance(),
                            a.min_units(), a.max_units(), a.alignment(), a.country_id()),
            std::make_tuple(10, 12, 0, 3, 1, 5, 2, 0));
  EXPECT_EQ(offensive.activate_list()->last()->alignment(), 1);
  // The range [1, -5] is stored as written; the ends are neither swapped nor raised to zero.
  EXPECT_EQ(offensive.cancel_list()->first()->max_units(), -5);
  // These fields have no key in the block and start from zero in a freshly compiled plan.
  EXPECT_EQ(std::make_tuple(offensive.initial_size(), offensive.turns_passed(), offensive.start_ratio()),
            std::make_tuple(0, 0, 0.0f));

  // The values a kind's plans take without a key: "#EDGE=" 0, 3, 3 and an
  // empty line give 9; a fleet ignores "#STEAL=".
  EXPECT_EQ(fixed(compiled<GARRISON_SCRIPT>(c, c->master_garrison_event_list())), FIXED(0, 0, 0, 7, 0, 0));
  // The edge value fits one bit per edge: edge 0 gives 1 and edge 3 gives 8, together 9. The
  // second 3 sets the same bit again, where plain adding would give 17. Size 1 and length 0
  // replace the 6 and 7 of the block.
  EXPECT_EQ(fixed(compiled<FORTIFICATION_SCRIPT>(c, c->master_fortification_event_list())), FIXED(1, 1, 0, 0, 9, 0));
  EXPECT_EQ(fixed(compiled<TRANSPORT_SCRIPT>(c, c->master_transport_event_list())), FIXED(4, 6, 2, 7, 0, 2));
  EXPECT_EQ(fixed(compiled<TRANSPORT_MINOR_SCRIPT>(c, c->master_transport_minor_event_list())),
            FIXED(6, 6, 2, 7, 0, 2));
  EXPECT_EQ(fixed(compiled<FLEET_SCRIPT>(c, c->master_fleet_event_list())), FIXED(7, 6, 2, 7, 0, 0));
  // Each kind filled its own list only.
  EXPECT_EQ(c->master_offensive_event_list()->count(), 1);
  EXPECT_TRUE(c->master_amphibious_event_list()->is_empty());
}

TEST(PlanScriptExtraction, CompilingTwiceEqualsOnceAndBlocksKeepTheirOrder) {
  const ref<CAMPAIGN> c = script_campaign();
  // The name in front of the first block belongs to no block and must not reach an event. The
  // second block differs only in its name, which is enough to tell the order of the two events.
  const std::string text = "#NAME= outside\n" + script({kPlan, with(kPlan, "#NAME=", "second")});
  compile<OFFENSIVE_SCRIPT>(c, text);
  // Compiling again replaces the campaign's events, so the first result is kept in a list of its
  // own. This also keeps the old events alive, without which a new event could reuse an old
  // address and the pointer comparison below would mean nothing.
  const ref<GAME_LIST<ref<PLAN_EVENT>>> once = std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>();
  for (const auto& e : c->master_offensive_event_list()->items()) once->extend(e);
  compile<OFFENSIVE_SCRIPT>(c, text);
  const auto& twice = c->master_offensive_event_list();
  ASSERT_EQ(twice->count(), 2);
  EXPECT_EQ(twice->last()->name(), " second");
  EXPECT_TRUE(deep_equal(once, twice));
  EXPECT_NE(once->first(), twice->first());  // new events, equal to the old
  // Blocks with equal goals must still get separate lists, or a change to one plan would show up
  // in the other.
  EXPECT_NE(twice->first()->goal_position_list(), twice->last()->goal_position_list());
}

TEST(PlanScriptExtraction, AmphibiousPlansEndWithTheirLandingPosition) {
  const ref<CAMPAIGN> c = coast_campaign();
  // Only the first goal is replaced; the later 13,5 stays, which is why it appears in the results
  // below.
  const LINES near = with(kPlan, "#GOAL_POSITION=", "6,3");
  const PLAN_EVENT& plan = compiled<AMPHIBIOUS_SCRIPT>(c, c->master_amphibious_event_list(), near);
  EXPECT_EQ(plan.id(), 3);
  // The target, the later goal, then the water position nearest (0,0) next
  // to land one step from the target.
  EXPECT_EQ(cells(plan.goal_position_list()), (CELLS{{6, 3}, {13, 5}, {9, 2}}));
  // Two steps from (4,3).
  const PLAN_EVENT& minor = compiled<AMPHIBIOUS_MINOR_SCRIPT>(c, c->master_amphibious_minor_event_list(),
                                                               with(kPlan, "#GOAL_POSITION=", "4,3"));
  EXPECT_EQ(minor.id(), 5);
  EXPECT_EQ(cells(minor.goal_position_list()), (CELLS{{4, 3}, {13, 5}, {9, 2}}));
  // Compiling the minor plans leaves the list of the ordinary amphibious plans as it was.
  EXPECT_EQ(c->master_amphibious_event_list()->count(), 1);

  // Italy has no capital: the amphibious plan is left out with a note; the
  // minor one searches towards its target.
  SCRIPT_CAMPAIGN_CONTEXT notes(c);
  // Both blocks aim at the same target and differ in country alone. Block 1 is dropped and block 2
  // still compiles, so the count of 1 is one plan out of two. The list is refilled here, so the
  // earlier plan reference must not be read afterwards.
  compile<AMPHIBIOUS_SCRIPT>(c, script({with(near, "#COUNTRY_ID=", "6"), near}), &notes);
  EXPECT_EQ(c->master_amphibious_event_list()->count(), 1);
  ASSERT_EQ(notes.problems().size(), 1u);
  EXPECT_EQ(notes.problems()[0], "x.txt: Amphibious Event(1) left out: #COUNTRY_ID= 6 has no capital");
  compile<AMPHIBIOUS_MINOR_SCRIPT>(c, script({with(near, "#COUNTRY_ID=", "6")}));
  EXPECT_EQ(cells(c->master_amphibious_minor_event_list()->first()->goal_position_list()),
            (CELLS{{6, 3}, {13, 5}, {9, 2}}));
}

// Walks both levels from lower() to upper() inclusive, so the result counts from 0 whatever bounds
// the arrays use. An array whose upper bound lies below its lower one gives an empty vector.
std::vector<std::vector<int>> entries(const ref<ARRAY<ref<ARRAY<std::int32_t>>>>& array) {
  std::vector<std::vector<int>> out;
  for (std::int32_t i = array->lower(); i <= array->upper(); ++i) {
    std::vector<int> entry;
    const ARRAY<std::int32_t>& inner = *array->item(i);
    for (std::int32_t j = inner.lower(); j <= inner.upper(); ++j) entry.push_back(inner.item(j));
    out.push_back(entry);
  }
  return out;
}

// Numbers the share lines by their place among the keys: the first reads 0 [1], the thirteenth 12
// [13]. An entry in the compiled array therefore tells which key it came from, and two swapped
// keys would show.
LINES allocation_block(const std::vector<std::string>& share_keys) {
  LINES lines{"#NAME= N", "#POPUP= P", "#FLAG= 0", "#TYPE= 1", "#COUNTRY_ID= 3", "#TRIGGER= 9", "#LEVEL= 2",
              "#DATE= 1941/6/22", "#FRIENDLY_POSITION=", "#VARIABLE_CONDITION= 5 [1] [75] [0]",
              "#TACTICAL_CONDITION= 40,12 [2]", "#TACTICAL_CONDITION= 4,2 [1]", "#TACTICAL_CONDITION= 4,3 [0]",
              "#ACTIVATE_POSITION= 40,12 [0, 2] [1, 10] [2]", "#CANCEL_POSITION= 12,5 [0, 2] [1, 10] [2]"};
  int n = 0;
  for (const std::string& key : share_keys) {
    lines.push_back(key + " " + std::to_string(n) + " [" + std::to_string(n + 1) + "]");
    ++n;
  }
  return lines;
}

TEST(AllocationScriptExtraction, UnitAndResearchArrays) {
  const ref<CAMPAIGN> c = script_campaign();
  // Thirteen units of five entries; only the first "#HQ=" line counts.
  const LINES purchase = plus(allocation_block(PURCHASE_SCRIPT().share_keys()), "#HQ= 50 [3]");
  // The two blocks differ in their shares, so that the second event can prove it has its own
  // numbers.
  compile<PURCHASE_SCRIPT>(c, script({with(purchase, "#HQ=", "50 [3]"), with(purchase, "#SUB=", "0 [0]")}));
  ASSERT_EQ(c->master_purchase_event_list()->count(), 2);
  const PURCHASE_EVENT& first = *c->master_purchase_event_list()->first();
  const auto units = entries(first.unit_array());
  ASSERT_EQ(units.size(), 13u);
  // The share and its bracketed number fill the first two places; the other three have no source
  // in the line and stay 0.
  EXPECT_EQ(units[0], (std::vector<int>{50, 3, 0, 0, 0}));
  EXPECT_EQ(units[12], (std::vector<int>{12, 13, 0, 0, 0}));
  // #SUB= is the thirteenth key, so its 0 [0] in the second block clears index 12 there while the
  // first event keeps 12 and 13.
  EXPECT_EQ(entries(c->master_purchase_event_list()->last()->unit_array())[12], (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_NE(first.unit_array(), c->master_purchase_event_list()->last()->unit_array());
  // Comparing the outer arrays is not enough: two separate outer arrays could still hold the same
  // inner one, and a change to one unit's entry would then reach both events.
  EXPECT_NE(first.unit_array()->item(1), c->master_purchase_event_list()->last()->unit_array()->item(1));
  EXPECT_EQ(std::make_tuple(first.country_id(), first.level(), first.trigger(), first.ai()),
            std::make_tuple(3, 2, 9, 0));
  EXPECT_TRUE(first.friendly_position_list()->is_empty());
  EXPECT_EQ(first.tactical_condition_list()->count(), 3);
  EXPECT_EQ(first.cancel_list()->first()->map_position()->x(), 12);

  // Seventeen areas of two entries; "#ANTI_TANK=" is not found in the
  // "#ANTI_SUBMARINE=" line.
  compile<RESEARCH_SCRIPT>(c, script({allocation_block(RESEARCH_SCRIPT().share_keys())}));
  const auto areas = entries(c->master_research_event_list()->first()->research_array());
  // Stops the test on a wrong size, because the lines below index up to 16.
  ASSERT_EQ(areas.size(), 17u);
  EXPECT_EQ(areas[0], (std::vector<int>{0, 1}));
  EXPECT_EQ(areas[8], (std::vector<int>{8, 9}));
  EXPECT_EQ(areas[10], (std::vector<int>{10, 11}));
  EXPECT_EQ(areas[12], (std::vector<int>{12, 13}));
  EXPECT_EQ(areas[16], (std::vector<int>{16, 17}));
}

TEST(OpponentScriptExtraction, DiplomacyAndPopupEvents) {
  const ref<CAMPAIGN> c = script_campaign();
  // #TYPE= appears twice, and the expected type 1 shows that the first line counts.
  compile<DIPLOMACY_SCRIPT>(c, script({{"#NAME= Pact", "#POPUP= p", "#FLAG= 2", "#TYPE= 1", "#TYPE= 2",
                                        "#COUNTRY_ID= 2", "#TRIGGER= 5", "#LEVEL= 4", "#DIPLOMATIC_ID= 10",
                                        "#DATE= 1939/8/23", "#FRIENDLY_POSITION= 4,7", "#FRIENDLY_POSITION= 3,7",
                                        "#VARIABLE_CONDITION= 8 [2] [100] [1]", "#TACTICAL_CONDITION= 0,0 [3]",
                                        "#ACTIVATE_POSITION= 10,12 [0, 3] [1, 4] [2]",
                                        "#CANCEL_POSITION= 1,1 [0, 3] [1, 4] [0]"}}));
  const DIPLOMACY_EVENT& d = *c->master_diplomacy_event_list()->first();
  // A flag of 2 compiles to false, and the absent #AI= leaves 0.
  EXPECT_EQ(std::make_tuple(d.flag(), d.type(), d.country_id(), d.trigger(), d.level(), d.diplomacy_id(), d.ai()),
            std::make_tuple(false, 1, 2, 5, 4, 10, 0));
  // The positions come back in the order of their lines, not sorted by coordinate.
  EXPECT_EQ(cells(d.friendly_position_list()), (CELLS{{4, 7}, {3, 7}}));
  EXPECT_TRUE(dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*d.list()->first()).flag());
  EXPECT_EQ(d.activate_list()->first()->max_units(), 4);
  EXPECT_EQ(d.cancel_list()->first()->alignment(), 0);

  compile<POPUP_SCRIPT>(c, script({{"#NAME=War", "#POPUP= Germany invades Poland ", "#FLAG= 1", "#TYPE= 0",
                                    "#AI= 2", "#COUNTRY_ID= 0", "#TRIGGER= 100", "#DATE= 1939/9/1"}}));
  const POPUP_EVENT& p = *c->popup_event_list()->first();
  EXPECT_EQ(p.name(), "War");
  // The popup text keeps the spaces at both ends, as plan names do.
  EXPECT_EQ(p.popup(), " Germany invades Poland ");
  EXPECT_EQ(std::make_tuple(p.flag(), p.ai(), p.country_id(), p.trigger()), std::make_tuple(true, 2, 0, 100));
  EXPECT_EQ(p.date()->text(), "1939/09/01");
  EXPECT_TRUE(p.list()->is_empty());
}

// Compiled without a check, as the editor's reload does: a flag of 2 is
// False, trailing text after a number's digits is dropped.
TEST(OpponentScriptExtraction, WarEntryEventsAsWritten) {
  const ref<CAMPAIGN> c = script_campaign();
  compile<WAR_ENTRY_SCRIPT>(c, script({{"#NAME= Entry", "#POPUP= p", "#FLAG= 2", "#TYPE= 0", "#AI= 1",
                                        "#COUNTRY_ID= 10", "#TRIGGER= 100", "#ALIGNMENT= 1x", "#DATE= 1941/06/22",
                                        "#VARIABLE_CONDITION= 5 [1] [75] [0]", "#VARIABLE_CONDITION= 3 [2] [10] [2]",
                                        "#VARIABLE_CONDITION= 8 [0] [0] [1]"},
                                       {"#NAME= Second", "#POPUP= p", "#FLAG= 1", "#TYPE= 0", "#AI= 0",
                                        "#COUNTRY_ID= 10", "#TRIGGER= 0", "#ALIGNMENT= 2", "#DATE= 1941/12/11",
                                        "#VARIABLE_CONDITION= 2 [1] [100] [0]"}}));
  ASSERT_EQ(c->war_entry_event_list()->count(), 2);
  const WAR_ENTRY_EVENT& w = *c->war_entry_event_list()->first();
  EXPECT_EQ(w.name(), " Entry");
  EXPECT_EQ(std::make_tuple(w.flag(), w.ai(), w.alignment()), std::make_tuple(false, 1, 1));
  ASSERT_EQ(w.list()->count(), 3);
  // i_th counts from 1, so 2 is the middle condition. Its flag group is [2], which reads as false
  // just as 0 does, while the 1 of the last condition reads as true.
  const auto& second = dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*w.list()->i_th(2));
  EXPECT_EQ(std::make_tuple(second.country_id(), second.alignment(), second.activation(), second.flag()),
            std::make_tuple(3, 2, 10, false));
  EXPECT_TRUE(dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*w.list()->last()).flag());
  EXPECT_EQ(c->war_entry_event_list()->last()->name(), " Second");
  // An empty script clears the events of the previous compile. The reference to the first event is
  // not used after this point, since the list no longer holds it.
  compile<WAR_ENTRY_SCRIPT>(c, "");
  EXPECT_TRUE(c->war_entry_event_list()->is_empty());
}

}  // namespace
}  // namespace qv7::test
