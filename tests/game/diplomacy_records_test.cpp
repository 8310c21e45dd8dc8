// A received declaration of war names no country of the declaring side,
// and a received joining moves no country already at war to the other
// side; the records that the war map and the turn engine write in play
// still pass as they play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "tests/game/turn_fixture.hpp"

namespace qv7::test {
namespace {

using REPLAY = REPLAY_ID_CONSTANTS;

// The United Kingdom (1) and Germany (5) at war; the United States (3) of
// the Allies but not yet at war; minor 9 leaning to the Allies, minor 11 an
// Allied member at war and minor 10 neutral, each with a patron on either
// side. The Allies move.
ref<CAMPAIGN> sides() {
  CampaignBuilder b(7, 3);
  b.land(0, 0, 0, 2, 1).land(1, 0, 1, 2, 3).land(2, 0, 2, 2, 9).land(3, 0, 3, 2, 10).land(4, 0, 4, 2, 11);
  b.land(5, 0, 6, 2, 5);
  b.side(1, 2).side(5, 1).side(3, 2, 40).side(9, 2, 50, 1).side(11, 2, 100, 1);
  for (const std::int32_t minor : {9, 10, 11}) {
    b.country(minor).set_allied_parent_id(1);
    b.country(minor).set_axis_parent_id(5);
  }
  b.campaign()->set_axis_turn(false);
  return b.campaign();
}

ref<REPLAY_STRUCT> war_on(std::int32_t country_id) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(nullptr, nullptr, 0, 0, REPLAY::declaration_of_war_record, country_id, nullptr, nullptr);
  return r;
}

ref<REPLAY_STRUCT> joining(std::int32_t country_id, std::int32_t side) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(nullptr, nullptr, side, 0, REPLAY::country_join_record, country_id, nullptr, nullptr);
  return r;
}

// The refusal of the record, or "" when it passes.
std::string refusal(const ref<REPLAY_STRUCT>& record, const CAMPAIGN& campaign) {
  try {
    game::check_replay_record({record}, 0, campaign);
  } catch (const FAILURE& failure) {
    return failure.what();
  }
  return "";
}

TEST(DiplomacyRecords, AWarOnTheDeclaringSideOrAJoiningThatChangesTheSideOfACountryAtWarIsRefused) {
  const ref<CAMPAIGN> campaign = sides();
  const std::vector<std::pair<ref<REPLAY_STRUCT>, std::string>> cases{
      // The war map declares on a country of the other side or one not yet
      // at war, a minor that leans to the declaring side among them.
      {war_on(5), ""},
      {war_on(10), ""},
      {war_on(9), ""},
      {war_on(1), "A received declaration of war names country 1 of the declaring side"},
      {war_on(3), "A received declaration of war names country 3 of the declaring side"},
      {war_on(11), "A received declaration of war names country 11 of the declaring side"},
      // A country not yet at war joins either side; one at war keeps its own.
      {joining(3, 2), ""},
      {joining(10, 1), ""},
      {joining(9, 1), ""},
      {joining(5, 1), ""},
      {joining(1, 1), "A received country's joining moves country 1, at war on side 2, to side 1"},
      {joining(5, 2), "A received country's joining moves country 5, at war on side 1, to side 2"},
      {joining(11, 1), "A received country's joining moves country 11, at war on side 2, to side 1"},
  };
  for (const auto& [record, fault] : cases) {
    SCOPED_TRACE(std::to_string(record->type()) + " " + std::to_string(record->country_id()));
    EXPECT_EQ(refusal(record, *campaign), fault);
  }
}

// A declaration of war as the war map makes it in an e-mail game: its
// record, then the joining records the turn engine writes, each checked
// against the campaign as the record before it left it.
TEST(DiplomacyRecords, TheRecordsOfADeclarationOfWarPassAsTheyPlay) {
  for (const bool axis_turn : {false, true}) {
    SCOPED_TRACE(axis_turn);
    // The Allies declare on neutral minor 10, the Axis on the United States.
    const std::int32_t declared_on = axis_turn ? 3 : 10;
    TURN_FIXTURE f;
    const ref<CAMPAIGN> campaign = sides();
    campaign->set_axis_turn(axis_turn);
    f.play(campaign, TURN_FIXTURE::MODE::email);
    const ref<REPLAY_STRUCT> war = war_on(declared_on);
    EXPECT_EQ(refusal(war, f.campaign()), "");
    try {
      f.window().handle_declaration_of_war(declared_on);
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      FAIL() << "the program ended: " << f.scenario().folder().read("ERROR/errorlog.txt");
    }
    const auto& written = f.window().replay_list()->items();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front()->type(), REPLAY::country_join_record);
    EXPECT_EQ(written.front()->country_id(), declared_on);
    for (const ref<REPLAY_STRUCT>& record : written) EXPECT_EQ(refusal(record, f.campaign()), "");
  }
}

}  // namespace
}  // namespace qv7::test
