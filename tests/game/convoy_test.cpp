// Convoys at the end of a turn: which run and which wait, their paths, the
// raids of the other side's submarines and the production they deliver.
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/economy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/tile.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// An ocean between the UK (west) and the USA (east), both Allied, with a
// port each; Germany (Axis) owns an island in the north.
CampaignBuilder ocean() {
  CampaignBuilder b(14, 8);
  b.land(0, 0, 1, 7, 1);
  b.land(12, 0, 13, 7, 3);
  b.land(6, 0, 7, 0, 5);
  b.side(1, 2);
  b.side(3, 2);
  b.side(5, 1);
  b.resource(1, 4, 0, 10);
  b.resource(12, 4, 0, 10);
  b.resource(0, 2, 3, 10);
  b.resource(13, 2, 3, 10);
  // Ports lie on tiles of land and water.
  b.tile(1, 4).set_type_id(3);
  b.tile(12, 4).set_type_id(3);
  for (const std::int32_t major : {1, 3, 5}) b.country(major).set_industrial_modifier(100);
  b.campaign()->set_axis_turn(false);
  b.campaign()->economy()->set_alternate(true);
  return b;
}

ref<CONVOY_EVENT> convoy(std::int32_t from, std::int32_t to, const ref<MAP_POSITION>& source,
                         const ref<MAP_POSITION>& destination, std::int32_t type = 2) {
  auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
  seasons->fill(100);
  auto e = std::make_shared<CONVOY_EVENT>();
  e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "convoy", "", 0, 0, true, type, 0, from, to, source, destination,
          50, 100, seasons);
  return e;
}

ref<CONVOY_EVENT> usa_to_uk(std::int32_t type = 2) { return convoy(3, 1, at(12, 4), at(1, 4), type); }

bool has(const LINKED_LIST<ref<CONVOY_EVENT>>& list, const ref<CONVOY_EVENT>& e) {
  for (const ref<CONVOY_EVENT>& item : list)
    if (item == e) return true;
  return false;
}

TEST(Convoys, ActiveInactiveOrNeitherByTheTable) {
  const struct {
    const char* name;
    std::function<void(CampaignBuilder&, CONVOY_EVENT&)> change;
    bool active, inactive;
  } cases[] = {
      {"in order", [](CampaignBuilder&, CONVOY_EVENT&) {}, true, false},
      {"switched off", [](CampaignBuilder&, CONVOY_EVENT& e) { e.set_flag(false); }, false, false},
      {"weak source port", [](CampaignBuilder& b, CONVOY_EVENT&) { b.resource(12, 4, 0, 4); }, false, true},
      {"receiver not active enough",
       [](CampaignBuilder&, CONVOY_EVENT& e) { e.set_transfer_id_trigger(101); }, false, true},
      {"destination held by the enemy",
       [](CampaignBuilder& b, CONVOY_EVENT&) { b.tile(1, 4).set_control_id(5); }, false, true},
      {"neutral receiver", [](CampaignBuilder& b, CONVOY_EVENT&) { b.side(1, 0); }, false, false},
      {"source owned by another country",
       [](CampaignBuilder& b, CONVOY_EVENT&) { b.tile(12, 4).set_country_id(1); }, false, false},
  };
  for (const auto& c : cases) {
    TURN_FIXTURE f;
    CampaignBuilder b = ocean();
    ref<CONVOY_EVENT> e = usa_to_uk();
    c.change(b, *e);
    b.campaign()->convoy_event_list()->extend(e);
    f.play(b.campaign(), TURN_FIXTURE::MODE::email);
    f.window().handle_active_convoy_event_list();
    f.window().handle_inactive_convoy_event_list();
    EXPECT_EQ(has(*f.game().active_convoy_event_list(), e), c.active) << c.name;
    EXPECT_EQ(has(*f.game().inactive_convoy_event_list(), e), c.inactive) << c.name;
    EXPECT_EQ(f.game().active_convoy_event_list()->count(), f.game().active_convoy_event_path_list()->count());
  }
}

// A sender has one active convoy, the first; its second is neither active
// nor inactive. The path runs from port to port with no position twice.
TEST(Convoys, OneConvoyPerSenderAndAPathFromPortToPort) {
  TURN_FIXTURE f;
  CampaignBuilder b = ocean();
  ref<CONVOY_EVENT> first = usa_to_uk();
  ref<CONVOY_EVENT> second = usa_to_uk();
  first->list()->extend(at(7, 6));
  b.campaign()->convoy_event_list()->extend(first);
  b.campaign()->convoy_event_list()->extend(second);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.window().handle_active_convoy_event_list();
  f.window().handle_inactive_convoy_event_list();
  ASSERT_EQ(f.game().active_convoy_event_list()->count(), 1);
  EXPECT_EQ(f.game().active_convoy_event_list()->first(), first);
  EXPECT_TRUE(f.game().inactive_convoy_event_list()->is_empty());
  const POSITION_LIST& path = *f.game().active_convoy_event_path_list()->first();
  ASSERT_GE(path.count(), 2);
  EXPECT_EQ(path.first()->x(), 12);
  EXPECT_EQ(path.last()->x(), 1);
  bool passes_waypoint = false;
  for (std::int32_t i = 1; i <= path.count(); ++i) {
    passes_waypoint = passes_waypoint || (path.i_th(i)->x() == 7 && path.i_th(i)->y() == 6);
    for (std::int32_t j = i + 1; j <= path.count(); ++j)
      EXPECT_FALSE(path.i_th(i)->x() == path.i_th(j)->x() && path.i_th(i)->y() == path.i_th(j)->y());
  }
  EXPECT_TRUE(passes_waypoint);
}

// Every rebuild of the active list retires the one-shot convoys it meets,
// the one after a start, a load or a received game as well as the end of
// turn's: an examined-once event whether it runs or not, a runs-once event
// when it runs (it still runs this turn); switched-off and permanent events
// stay.
TEST(Convoys, EveryActiveRebuildRetiresTheOneShotConvoys) {
  TURN_FIXTURE f;
  CampaignBuilder b = ocean();
  const ref<CONVOY_EVENT> runs_once = usa_to_uk(1);
  const ref<CONVOY_EVENT> examined_once = usa_to_uk(0);  // the USA's second: not active
  const ref<CONVOY_EVENT> switched_off = usa_to_uk(0);
  switched_off->set_flag(false);
  const ref<CONVOY_EVENT> waiting_once = convoy(1, 3, at(1, 4), at(12, 4), 1);
  waiting_once->set_transfer_id_trigger(101);
  const ref<CONVOY_EVENT> permanent = convoy(1, 3, at(1, 4), at(12, 4));
  for (const ref<CONVOY_EVENT>& e : {runs_once, examined_once, switched_off, waiting_once, permanent})
    b.campaign()->convoy_event_list()->extend(e);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.window().handle_active_convoy_event_list();
  const LINKED_LIST<ref<CONVOY_EVENT>>& kept = *f.campaign().convoy_event_list();
  ASSERT_EQ(kept.count(), 3);
  EXPECT_EQ(kept.i_th(1), switched_off);
  EXPECT_EQ(kept.i_th(2), waiting_once);
  EXPECT_EQ(kept.i_th(3), permanent);
  ASSERT_EQ(f.game().active_convoy_event_list()->count(), 2);
  EXPECT_EQ(f.game().active_convoy_event_list()->first(), runs_once);
  EXPECT_EQ(f.game().active_convoy_event_list()->last(), permanent);
}

// Raids: a hunting German submarine on the path takes what the convoy
// carries, at most all of it; the UK's receipt is what is left; the raid
// line and the raider's experience and supply follow.
TEST(Convoys, ARaiderOnThePathTakesAtMostTheAmountAndTheReceiptStaysPositive) {
  TURN_FIXTURE f;
  CampaignBuilder b = ocean();
  b.campaign()->convoy_event_list()->extend(usa_to_uk());
  b.campaign()->economy()->set_collect(true);
  UNIT& sub = b.unit(7, 4, 12, 5);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.window().handle_active_convoy_event_list();
  const POSITION_LIST& path = *f.game().active_convoy_event_path_list()->first();
  bool on_path = false;
  for (const ref<MAP_POSITION>& p : path) on_path = on_path || (p->x() == 7 && p->y() == 4);
  ASSERT_TRUE(on_path);
  const std::int32_t uk = f.campaign().country_array()->item(1)->mpp();
  f.window().handle_convoy_scripts();
  const auto& lost = f.window().lost_convoy_mpp_array().item(1);
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_GT(lost[0], 0);
  EXPECT_EQ(lost[1], 0);
  EXPECT_FLOAT_EQ(sub.experience(), 0.2f);
  EXPECT_EQ(sub.supply(), 9);
  ASSERT_FALSE(f.window().activity_summary_list().empty());
  EXPECT_EQ(f.window().activity_summary_list().back().country_id, 5);
  EXPECT_NE(f.window().activity_summary_list().back().text.find(f.text("#CONVOY_TEXT_2=")), std::string::npos);
  // The collection pays the convoy less the raid, never below nothing.
  f.window().handle_mpp_collection();
  const std::int32_t uk_after = f.campaign().country_array()->item(1)->mpp();
  EXPECT_GE(uk_after, uk);
  EXPECT_TRUE(f.window().lost_convoy_mpp_array().item(3).empty());
}

// No raid: a silent submarine, or an Allied cruiser beside the raider.
TEST(Convoys, SilentSubmarinesAndEscortedWatersSeeNoRaid) {
  for (const bool silent : {true, false}) {
    TURN_FIXTURE f;
    CampaignBuilder b = ocean();
    b.campaign()->convoy_event_list()->extend(usa_to_uk());
    UNIT& sub = b.unit(7, 4, 12, 5);
    if (silent) {
      static_cast<SUB&>(sub).set_mode(1);
    } else {
      b.unit(7, 5, 10, 1);
    }
    f.play(b.campaign(), TURN_FIXTURE::MODE::email);
    f.window().handle_active_convoy_event_list();
    f.window().handle_convoy_scripts();
    const auto& lost = f.window().lost_convoy_mpp_array().item(1);
    ASSERT_EQ(lost.size(), 2u) << silent;
    EXPECT_EQ(lost[0], 0) << silent;
    EXPECT_TRUE(f.window().activity_summary_list().empty()) << silent;
  }
}

}  // namespace
}  // namespace qv7::test
