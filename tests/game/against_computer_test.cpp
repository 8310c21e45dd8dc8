// A new game against the computer on each shipped campaign, started from the
// main menu as a player starts it: the player takes the Allies, the computer
// the Axis, and the player ends turns without moving, ten of them, or eight
// in "Training 1939", where Germany takes Paris and Brussels from an Allied
// player who never moves by July 1940. Each end of turn runs the computer's
// whole turn and hands back; the campaign stays consistent throughout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/game_rules/game.hpp"
#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

class AgainstComputer : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    // The campaign list shows only the campaign under test.
    for (const char* other : {"Europe 1939", "Training 1939"})
      if (std::string(other) != GetParam())
        std::filesystem::remove(s.folder().host() + "/Campaigns/" + other + ".cgn");
  }
  RECORDING_WINDOW& w() { return s.window(); }
  std::string last_box() { return s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text; }
  SCENARIO s;
};

TEST_P(AgainstComputer, TurnsAsTheAlliesWithoutMoving) {
  const int started = start_game_against_computer(s, true);
  ASSERT_EQ(started, -1) << last_box();
  ASSERT_TRUE(w().show_game());
  const GAME& game = *w().game();
  ASSERT_EQ(game.campaign()->name(), GetParam());
  EXPECT_TRUE(game.options()->ai());
  EXPECT_TRUE(game.options()->axis_ai());
  // The Axis moves first: the computer has played its turn and handed over.
  EXPECT_FALSE(game.campaign()->axis_turn());
  const std::int32_t first_year = game.campaign()->date()->year();
  const std::int32_t first_month = game.campaign()->date()->month();
  const int turns = std::string(GetParam()) == "Training 1939" ? 8 : 10;
  for (int turn = 1; turn <= turns; ++turn) {
    const int ended = drive(s, [&] { w().post_command(15); },
                            {when(*w().question_message_main_dialog(),
                                  [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); })});
    ASSERT_EQ(ended, -1) << "turn " << turn << ": " << last_box();
    ASSERT_TRUE(w().show_game()) << "turn " << turn;
    EXPECT_FALSE(game.campaign()->axis_turn()) << "turn " << turn;
    ASSERT_EQ(CAMPAIGN_CONSISTENCY::first_fault(*game.campaign()), "") << "turn " << turn;
  }
  EXPECT_TRUE(game.campaign()->date()->year() != first_year || game.campaign()->date()->month() != first_month);
  EXPECT_FALSE(game.campaign()->game_over());
}

INSTANTIATE_TEST_SUITE_P(ShippedCampaigns, AgainstComputer, ::testing::Values("Europe 1939", "Training 1939"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find(' ')); });

}  // namespace
}  // namespace qv7::test
