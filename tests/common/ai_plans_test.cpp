// The plans in force: look-ups by key, removal with the plan map's cells,
// entries with their running totals, unit types serving a plan and the
// order by size.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/transport.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// The first goal position, country and id make up the key that the look-ups compare. A new plan
// also starts with no turns passed, and the default size of 0 suits tests that don't look at size.
ref<PLAN_EVENT> plan(int country, int id, int gx, int gy, int size = 0) {
  auto p = std::make_shared<PLAN_EVENT>();
  p->set_country_id(country);
  p->set_id(id);
  p->set_size(size);
  auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  goals->extend(at(gx, gy));
  p->set_goal_position_list(goals);
  return p;
}

// A copy that shares only the key with the original.
ref<PLAN_EVENT> copy_of(const ref<PLAN_EVENT>& p) {
  auto c = plan(p->country_id(), p->id(), p->goal_position_list()->first()->x(),
                p->goal_position_list()->first()->y(), p->size() + 7);
  // The second goal lies outside the 8 by 6 map. It shows that a look-up reads only the first
  // goal, just as the changed size and turn count show that neither belongs to the key.
  c->goal_position_list()->extend(at(9, 9));
  c->set_turns_passed(p->turns_passed() + 3);
  return c;
}

// The references bind to the campaign's own list and map when the fixture is built, so f must stay
// declared before them. Tests empty the list with wipe_out; replacing the list object would leave
// stored pointing at the old one.
struct PLANS : ::testing::Test {
  RULES_FIXTURE f{8, 6};
  GAME& g = f.game();
  GAME_LIST<ref<PLAN_EVENT>>& stored = *f.campaign().plan_event_list();
  MAP<ref<PLAN_EVENT>>& plan_map = *f.campaign().plan_map();

  // Appends, so list positions follow the order of the calls, and hands back the same pointer so
  // that a test can check identity later.
  ref<PLAN_EVENT> store(const ref<PLAN_EVENT>& p) {
    stored.extend(p);
    return p;
  }
  // Raw pointers make the comparisons check identity and order together. Comparing keys would not
  // tell two stored plans with the same key apart.
  std::vector<PLAN_EVENT*> stored_plans() {
    std::vector<PLAN_EVENT*> out;
    for (const auto& p : stored) out.push_back(p.get());
    return out;
  }
};

// Indexes count from 1, which leaves 0 free to mean not found. The twin is stored third with the
// garrison's key, so looking it up gives the garrison at index 1 and never the twin itself.
TEST_F(PLANS, LookUpsCompareTheKeyOnlyAndFindTheFirstStoredPlan) {
  auto garrison = store(plan(5, 0, 1, 1, 2));
  auto offensive = store(plan(5, 8, 2, 2));
  auto twin = store(plan(5, 0, 1, 1, 4));

  EXPECT_TRUE(g.has_plan(copy_of(garrison)));
  EXPECT_EQ(g.plan_index(copy_of(garrison)), 1);
  EXPECT_EQ(g.retrieve_plan(copy_of(garrison)), garrison);
  EXPECT_EQ(g.plan_index(copy_of(offensive)), 2);
  EXPECT_EQ(g.retrieve_plan(twin), garrison);

  EXPECT_TRUE(g.has_plan_with_goal(0, 5, *at(1, 1)));
  EXPECT_TRUE(g.has_plan_with_goal(8, 5, *at(2, 2)));
  // Each missing plan differs from the garrison in exactly one part of the key: country, id, goal
  // y and goal x, in that order. A comparison that left one part out would find a match here.
  for (const auto& missing : {plan(6, 0, 1, 1), plan(5, 1, 1, 1), plan(5, 0, 1, 2), plan(5, 0, 2, 1)}) {
    EXPECT_FALSE(g.has_plan(missing));
    EXPECT_FALSE(g.has_plan_with_goal(missing->id(), missing->country_id(), *missing->goal_position_list()->first()));
    EXPECT_EQ(g.plan_index(missing), 0);
    EXPECT_EQ(g.retrieve_plan(missing), nullptr);
  }
  EXPECT_TRUE(g.has_plan_type(8, 5));
  EXPECT_FALSE(g.has_plan_type(8, 6));
  EXPECT_FALSE(g.has_plan_type(9, 5));
  // The look-ups leave the list's cursor where it was.
  EXPECT_EQ(stored.index(), 0);
}

TEST_F(PLANS, EmptyListAnswersNoAndChangesNothing) {
  EXPECT_FALSE(g.has_plan(plan(5, 0, 1, 1)));
  EXPECT_FALSE(g.has_plan_type(0, 5));
  EXPECT_FALSE(g.has_active_plan(plan(5, 2, 1, 1)));
  EXPECT_FALSE(g.plan_has_unit_type(plan(5, 0, 1, 1), 1));
  EXPECT_EQ(g.plan_unit_type_count(plan(5, 0, 1, 1), 1), 0);
  g.increment_plans();
  g.remove_all_plans(5);
  EXPECT_TRUE(stored.is_empty());
}

TEST_F(PLANS, ActivePlanFollowsOnlyItsBuildUpType) {
  const std::vector<std::pair<int, int>> follows = {{2, 8}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}};
  for (auto [build_up, active] : follows) {
    // The list is emptied on each pass so that an active plan from an earlier pair cannot answer
    // for the current one.
    stored.wipe_out();
    store(plan(5, active, 3, 3));
    EXPECT_TRUE(g.has_active_plan(plan(5, build_up, 3, 3))) << build_up;
    EXPECT_FALSE(g.has_active_plan(plan(5, build_up, 3, 4))) << build_up;
    EXPECT_FALSE(g.has_active_plan(plan(6, build_up, 3, 3))) << build_up;
    // The active plan itself has no successor.
    EXPECT_FALSE(g.has_active_plan(plan(5, active, 3, 3))) << active;
  }
  // Types 0 and 1 have no successor. Each is asked about while a plan with its own key is in
  // force, so finding itself must not count as having an active plan.
  stored.wipe_out();
  store(plan(5, 0, 3, 3));
  store(plan(5, 1, 3, 3));
  EXPECT_FALSE(g.has_active_plan(plan(5, 0, 3, 3)));
  EXPECT_FALSE(g.has_active_plan(plan(5, 1, 3, 3)));
  // Build-up amphibious needs an amphibious plan, not an offensive one.
  store(plan(5, 8, 3, 3));
  EXPECT_FALSE(g.has_active_plan(plan(5, 3, 3, 3)));
}

// List and map are treated differently. Only the first stored plan with the key leaves the list,
// while the map loses every cell whose plan has that key. The second plan therefore stays in force
// but loses its cell at (1, 1).
TEST_F(PLANS, RemovePlanDropsTheFirstOfTheKeyAndClearsEveryCellOfIt) {
  auto first = store(plan(5, 0, 1, 1));
  auto other = store(plan(5, 8, 1, 1));
  auto second = store(plan(5, 0, 1, 1));
  auto last = store(plan(6, 0, 1, 1));
  plan_map.put_at(first, 0, 0);
  plan_map.put_at(second, 1, 1);
  plan_map.put_at(other, 2, 2);
  plan_map.put_at(last, 3, 3);
  // The paratroops start with 4 action points, so the drop to 1 after a removal can be told from
  // points left alone.
  auto drop = [&](int x, int y, bool prepared) {
    auto p = std::make_shared<PARATROOPS>();
    p->make(1, 4, 5, 5, 0, 0);
    p->set_prepared(prepared);
    p->set_action_points(4);
    f.campaign().unit_map()->put_at(p, x, y);
    return p;
  };
  auto dropped = drop(0, 0, true);
  auto idle = drop(1, 1, false);
  auto elsewhere = drop(2, 2, true);

  g.remove_plan(copy_of(first));

  EXPECT_EQ(stored_plans(), (std::vector<PLAN_EVENT*>{other.get(), second.get(), last.get()}));
  EXPECT_EQ(stored.index(), 1);  // on the plan that followed the removed one
  EXPECT_EQ(plan_map.item_at(0, 0), nullptr);
  EXPECT_EQ(plan_map.item_at(1, 1), nullptr);
  EXPECT_EQ(plan_map.item_at(2, 2), other);
  EXPECT_EQ(plan_map.item_at(3, 3), last);
  // Only prepared paratroops on a cleared cell are stood down, falling from 4 action points to 1.
  // The idle ones also lose their plan but keep 4, and those at (2, 2) serve a plan that stays.
  EXPECT_FALSE(dropped->prepared());
  EXPECT_EQ(dropped->action_points(), 1);
  EXPECT_EQ(idle->action_points(), 4);
  EXPECT_TRUE(elsewhere->prepared());
  EXPECT_EQ(elsewhere->action_points(), 4);
  // The removed plan keeps its own figures.
  EXPECT_EQ(first->size(), 0);
}

TEST_F(PLANS, RemovePlanOfAnUnstoredPlanStillClearsItsCells) {
  auto kept = store(plan(5, 8, 1, 1));
  plan_map.put_at(plan(5, 0, 4, 4), 2, 3);
  plan_map.put_at(kept, 2, 4);
  g.remove_plan(plan(5, 0, 4, 4));
  EXPECT_EQ(plan_map.item_at(2, 3), nullptr);
  EXPECT_EQ(plan_map.item_at(2, 4), kept);
  EXPECT_EQ(stored.count(), 1);
  // With no match in the list, the search has run off its end, and the cursor stays there.
  EXPECT_TRUE(stored.after());
}

TEST_F(PLANS, RemoveAllPlansTakesEveryPlanOfTheCountry) {
  store(plan(5, 0, 1, 1));
  auto b = store(plan(6, 0, 1, 1));
  auto c = store(plan(5, 8, 2, 2));
  // This plan directly follows another of country 5. Removing the earlier one moves it into the
  // freed position, so a loop that also stepped forward would skip it.
  store(plan(5, 1, 3, 3));
  auto e = store(plan(6, 8, 2, 2));
  plan_map.put_at(c, 4, 4);
  plan_map.put_at(e, 5, 5);
  g.remove_all_plans(5);
  EXPECT_EQ(stored_plans(), (std::vector<PLAN_EVENT*>{b.get(), e.get()}));
  EXPECT_EQ(plan_map.item_at(4, 4), nullptr);
  EXPECT_EQ(plan_map.item_at(5, 5), e);
}

TEST_F(PLANS, IncrementPlansCountsOneTurnForEveryPlan) {
  auto a = store(plan(5, 0, 1, 1, 3));
  // Both plans share a key. Counting through a look-up by key would raise the first twice and
  // leave the second at 6.
  auto b = store(plan(5, 0, 1, 1, 4));
  b->set_turns_passed(6);
  g.increment_plans();
  EXPECT_EQ(a->turns_passed(), 1);
  EXPECT_EQ(b->turns_passed(), 7);
  EXPECT_EQ(a->size(), 3);
  EXPECT_EQ(b->size(), 4);
}

TEST_F(PLANS, EntriesKeepSizeAndTacticalTotals) {
  auto p = store(plan(5, 8, 6, 1, 1));
  p->set_tactical_threat(1.0f);
  p->set_tactical_defence(0.5f);
  // Air values count half. At (3, 2) the threat grows by 4 + 3 / 2 = 5.5 and the defence by 2 + 6
  // / 2 = 5. The cell at (4, 4) adds only 1 of defence, so the totals come to 6.5 each.
  g.tactical_land_threat_map()->put_at(4.0f, 3, 2);
  g.tactical_air_threat_map()->put_at(3.0f, 3, 2);
  g.tactical_land_defence_map()->put_at(2.0f, 3, 2);
  g.tactical_air_defence_map()->put_at(6.0f, 3, 2);
  g.tactical_land_defence_map()->put_at(1.0f, 4, 4);

  g.add_entry_to_plan(at(3, 2), copy_of(p));
  g.add_entry_to_plan(at(4, 4), copy_of(p));
  EXPECT_EQ(p->size(), 3);
  EXPECT_FLOAT_EQ(p->tactical_threat(), 1.0f + 4.0f + 1.5f);
  EXPECT_FLOAT_EQ(p->tactical_defence(), 0.5f + 2.0f + 3.0f + 1.0f);
  EXPECT_EQ(plan_map.item_at(3, 2), p);  // the stored plan, not the copy
  EXPECT_EQ(plan_map.item_at(4, 4), p);

  g.remove_entry_from_plan(at(4, 4));
  EXPECT_EQ(p->size(), 2);
  EXPECT_FLOAT_EQ(p->tactical_defence(), 5.5f);
  EXPECT_EQ(plan_map.item_at(4, 4), nullptr);

  // The defence total stops at 0; the threat total only ever grows.
  p->set_tactical_defence(1.0f);
  // The cell would take off 5 again, giving 1 - 5 = -4, which is held at 0.
  g.remove_entry_from_plan(at(3, 2));
  EXPECT_EQ(p->size(), 1);
  EXPECT_EQ(p->tactical_defence(), 0.0f);
  EXPECT_FLOAT_EQ(p->tactical_threat(), 6.5f);
  EXPECT_EQ(plan_map.item_at(3, 2), nullptr);
}

// Totals and map cell change only through the stored plan found by key. Without one, the plan
// passed in is left as it was, and the cell stays empty.
TEST_F(PLANS, EntryForAPlanNotInForceChangesNothing) {
  auto gone = plan(5, 8, 6, 1, 2);
  g.tactical_land_threat_map()->put_at(4.0f, 3, 2);
  g.add_entry_to_plan(at(3, 2), gone);
  EXPECT_EQ(gone->size(), 2);
  EXPECT_EQ(gone->tactical_threat(), 0.0f);
  EXPECT_EQ(plan_map.item_at(3, 2), nullptr);
}

// Removal takes its plan from the map cell, so the caller must make sure that the cell holds one.
TEST_F(PLANS, RemovingAnEntryWhereNoPlanIsFails) {
  EXPECT_THROW(g.remove_entry_from_plan(at(3, 2)), FAILURE);
}

TEST_F(PLANS, UnitTypesOfAPlanLookIntoTransports) {
  auto p = store(plan(5, 11, 7, 5));
  auto other = store(plan(5, 8, 7, 5));
  // The cast relies on the fixture building a TRANSPORT for type 2, id 14. A carried type of -1
  // leaves it empty.
  auto carrying = [&](int x, int y, int carried_type) {
    auto t = std::static_pointer_cast<TRANSPORT>(f.put_unit(x, y, 2, 14, 5));
    if (carried_type >= 0) {
      auto u = std::make_shared<UNIT>();
      u->make(1, carried_type, 5, 5, 0, 0);
      t->set_unit(u);
    }
    return t;
  };
  carrying(1, 1, 2);
  plan_map.put_at(p, 1, 1);
  f.put_unit(2, 2, 1, 2, 5);
  plan_map.put_at(p, 2, 2);
  f.put_unit(3, 3, 1, 2, 5);  // an army serving no plan
  f.put_unit(4, 4, 1, 1, 5);
  plan_map.put_at(other, 4, 4);
  plan_map.put_at(p, 5, 5);  // an entry whose unit has gone
  carrying(6, 1, -1);
  plan_map.put_at(p, 6, 1);  // an empty transport carries no type

  EXPECT_TRUE(g.plan_has_unit_type(copy_of(p), 2));
  // The two armies are the one aboard at (1, 1) and the one standing at (2, 2). The loaded
  // transport counts under its own type as well, which with the empty one at (6, 1) makes two of
  // type 14.
  EXPECT_EQ(g.plan_unit_type_count(copy_of(p), 2), 2);
  EXPECT_TRUE(g.plan_has_unit_type(p, 14));
  EXPECT_EQ(g.plan_unit_type_count(p, 14), 2);
  EXPECT_FALSE(g.plan_has_unit_type(p, 1));
  EXPECT_EQ(g.plan_unit_type_count(p, 1), 0);
  EXPECT_TRUE(g.plan_has_unit_type(other, 1));
}

TEST_F(PLANS, UnitsOnANavalLoopServeTheirPlanButAreNotCounted) {
  auto p = store(plan(5, 11, 7, 5));
  auto army = std::make_shared<UNIT>();
  army->make(1, 2, 5, 5, 0, 0);
  auto transport = std::make_shared<TRANSPORT>();
  transport->make(2, 14, 5, 5, 0, 0);
  transport->set_unit(army);
  auto entries = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
  auto unplanned = std::make_shared<NAVAL_LOOP_STRUCT>();
  // This entry has no plan and comes first, so the search must pass over a null plan to reach the
  // matching entry behind it.
  unplanned->make(transport, nullptr, nullptr, 0);
  entries->extend(unplanned);
  auto entry = std::make_shared<NAVAL_LOOP_STRUCT>();
  // The loop's entry holds a copy, so it can match only by key.
  entry->make(transport, copy_of(p), nullptr, 0);
  entries->extend(entry);
  auto loop = std::make_shared<NAVAL_LOOP>();
  loop->make(entries, nullptr, nullptr, 0, 0);
  f.campaign().naval_loop_list()->extend(loop);

  EXPECT_TRUE(g.plan_has_unit_type(p, 2));
  // The plan map is empty here, and the count does not take in the loop, although the yes-or-no
  // question above does.
  EXPECT_EQ(g.plan_unit_type_count(p, 2), 0);
  // On the loop the carried unit is compared whatever type is asked.
  EXPECT_FALSE(g.plan_has_unit_type(p, 14));
  EXPECT_FALSE(g.plan_has_unit_type(plan(5, 11, 7, 4), 2));
}

// Sizes 3, 5, 3, 7 come out as 7, 5, 3, 3, with a ahead of c because it was stored first. The
// result is a separate list, and the plans in force keep their order.
TEST_F(PLANS, SortedBySizeLargestFirstEqualSizesInListOrder) {
  auto a = store(plan(5, 0, 1, 1, 3));
  auto b = store(plan(5, 0, 1, 2, 5));
  auto c = store(plan(5, 0, 1, 3, 3));
  auto d = store(plan(5, 0, 1, 4, 7));
  auto sorted = g.sorted_plan_list_by_size(f.campaign().plan_event_list());
  std::vector<PLAN_EVENT*> order;
  for (const auto& p : *sorted) order.push_back(p.get());
  EXPECT_EQ(order, (std::vector<PLAN_EVENT*>{d.get(), b.get(), a.get(), c.get()}));
  EXPECT_EQ(stored_plans(), (std::vector<PLAN_EVENT*>{a.get(), b.get(), c.get(), d.get()}));
}

}  // namespace
}  // namespace qv7
