// The end of a turn on the real window: the date, the order of the steps,
// the hand-over of each play mode, the end of the campaign, the automatic
// saves and the guard against a second end of turn inside the first.
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/model/country.hpp"
#include "common/model/economy.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

// Two majors on a small map: the UK in the west, Germany in the east, with
// their capitals; no events.
ref<CAMPAIGN> majors_campaign() { return bare_duel_campaign(); }

std::string saved_file(TURN_FIXTURE& f, const std::string& folders) {
  return f.host_path(folders + "\\" + f.text("#AUTOSAVE=") + ".sav");
}

TEST(EndTurn, TheTurnLengthFollowsTheSeasonTable) {
  TURN_FIXTURE f;
  f.play(majors_campaign(), TURN_FIXTURE::MODE::hotseat);
  const struct {
    std::int32_t month, day, days;
  } cases[] = {{1, 1, 28}, {3, 20, 28}, {3, 21, 14}, {6, 20, 14}, {6, 21, 7},
               {9, 20, 7}, {9, 21, 14}, {12, 20, 14}, {12, 21, 28}, {12, 31, 28}};
  for (const auto& c : cases) {
    f.campaign().set_date(day(1941, c.month, c.day));
    EXPECT_EQ(f.window().turn_length(), c.days) << c.month << "/" << c.day;
  }
  f.campaign().economy()->set_seasonal(false);
  f.campaign().economy()->set_turn_length(10);
  EXPECT_EQ(f.window().turn_length(), 10);
}

// Without alternate the date moves once per cycle, when the side that moves
// second ends its turn; with alternate at every turn.
TEST(EndTurn, TheDateMovesWhenTheSecondSideEndsOrAtEveryTurnWithAlternate) {
  const struct {
    bool alternate, axis_started, axis_turn, advances;
  } cases[] = {{false, true, true, false}, {false, true, false, true},  {false, false, true, true},
               {false, false, false, false}, {true, true, true, true}, {true, false, false, true}};
  for (const auto& c : cases) {
    TURN_FIXTURE f;
    ref<CAMPAIGN> campaign = majors_campaign();
    campaign->economy()->set_alternate(c.alternate);
    campaign->set_axis_started(c.axis_started);
    campaign->set_axis_turn(c.axis_turn);
    campaign->set_date(day(1940, 3, 20));
    f.play(campaign, TURN_FIXTURE::MODE::email);
    f.lose_focus();
    EXPECT_EQ(f.end_turn(), "");
    EXPECT_EQ(*f.campaign().date(), *day(1940, c.advances ? 4 : 3, c.advances ? 17 : 20))
        << c.alternate << c.axis_started << c.axis_turn;
    EXPECT_EQ(f.campaign().season(), c.advances ? 1 : 4);
  }
}

// E-mail play: the side flips with the player at the screen, the reload
// count resets, and without the focus the save dialog waits for the timer.
TEST(EndTurn, EmailHandOverFlipsBothSidesAndWaitsForTheFocus) {
  TURN_FIXTURE f;
  f.play(majors_campaign(), TURN_FIXTURE::MODE::email);
  f.options().set_axis_ai(false);
  f.lose_focus();
  ASSERT_EQ(f.end_turn(), "");
  EXPECT_FALSE(f.campaign().axis_turn());
  EXPECT_TRUE(f.options().axis_ai());
  EXPECT_TRUE(f.window().reset_reloads_count());
  EXPECT_TRUE(f.window().email_save_game_dialog_skipped());
  EXPECT_EQ(f.campaign().center_position()->x(), 5);
  EXPECT_EQ(f.campaign().center_position()->y(), 3);
  EXPECT_FALSE(plat::exists(f.host_path(f.text("#MULTIPLAYER="))));
  EXPECT_FALSE(f.window().turn_in_progress());
}

// The campaign's end date passed: stalemate, the game ends without a flip,
// passwords go and the fog lifts before the final save, which holds the game.
TEST(EndTurn, PassingTheEndDateEndsTheGameAndSavesItOpen) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = majors_campaign();
  campaign->set_date(day(1945, 5, 1));
  campaign->set_axis_turn(false);
  f.play(campaign, TURN_FIXTURE::MODE::hotseat);
  f.options().set_fog_of_war(true);
  f.options().set_axis_pwd("secret");
  f.options().set_allied_pwd("other");
  f.lose_focus();
  ASSERT_EQ(f.end_turn(), "");
  EXPECT_TRUE(f.campaign().game_over());
  EXPECT_FALSE(f.campaign().axis_turn());
  EXPECT_FALSE(f.options().fog_of_war());
  EXPECT_EQ(f.options().axis_pwd(), std::optional<std::string>(""));
  EXPECT_EQ(f.options().allied_pwd(), std::optional<std::string>(""));
  ASSERT_EQ(f.window().activity_summary_list().size(), 1u);
  EXPECT_EQ(f.window().activity_summary_list()[0].text, f.text("#STALEMATE="));
  EXPECT_EQ(f.window().game_menu_button_states()->item(1), 4);
  EXPECT_EQ(f.window().game_menu_button_states()->item(3), 4);
  const auto saved =
      std::dynamic_pointer_cast<SAVED_GAME>(retrieve(saved_file(f, f.text("#MULTIPLAYER=") + "\\" + f.text("#SAVED_GAME_TEXT_2="))));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(deep_equal(saved->campaign(), f.window().game()->campaign()));
  EXPECT_TRUE(deep_equal(saved->options(), f.window().game()->options()));
  EXPECT_FALSE(saved->original_campaign());
  EXPECT_EQ(saved->activity_summary_list()->count(), 1);
  EXPECT_EQ(saved->activity_summary_list()->i_th(1), f.text("#STALEMATE=") + "7");
}

// The campaign ends only when the new date is later than its end date.
TEST(EndTurn, ReachingTheEndDateExactlyDoesNotEndTheCampaign) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = majors_campaign();
  campaign->set_end_date(day(1945, 5, 15));
  campaign->set_date(day(1945, 5, 1));
  campaign->set_axis_turn(false);
  f.play(campaign, TURN_FIXTURE::MODE::email);
  f.lose_focus();
  ASSERT_EQ(f.end_turn(), "");
  EXPECT_EQ(*f.campaign().date(), *day(1945, 5, 15));
  EXPECT_FALSE(f.campaign().game_over());
  EXPECT_TRUE(f.campaign().axis_turn());
}

// Against the computer: the autosave of the finished turn and, with the
// debug save on, a dated copy named for the player's turn; then the
// computer's turn and its own saves. The hook sees each save as it is
// written.
TEST(EndTurn, ComputerGameWritesTheAutosaveAndTheDebugSave) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = majors_campaign();
  campaign->set_date(day(1940, 3, 20));
  campaign->set_axis_turn(false);
  f.play(campaign, TURN_FIXTURE::MODE::ai);
  f.options().set_axis_ai(true);
  f.scenario().host().key(plat::VK_F1);
  f.scenario().run_script();
  ASSERT_TRUE(f.window().debug_save());
  // Each save as it is written, with the side to move at that moment.
  struct WRITTEN {
    std::string path;
    bool axis_turn;
    ref<SAVED_GAME> saved;
    bool equals_game;
  };
  std::vector<WRITTEN> written;
  f.window().saved_game_hook = [&](const std::string& path) {
    const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(path));
    written.push_back(
        {path, f.campaign().axis_turn(), saved, saved && deep_equal(saved->campaign(), f.window().game()->campaign())});
  };
  const std::string report = f.end_turn();
  f.window().saved_game_hook = nullptr;
  ASSERT_EQ(report, "");
  const std::string autosave = f.window().autosave_path(RECORDING_WINDOW::AUTOSAVE_MODE::ai);
  const std::string debug = f.window().execution_path() + f.text("#SAVE=") + "\\DEBUG\\";
  // The player's end: the autosave, equal to the game with the computer's
  // side to move, and its copy named by the date and the player's text.
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0].path, autosave);
  EXPECT_TRUE(written[0].axis_turn);
  ASSERT_TRUE(written[0].saved);
  EXPECT_TRUE(written[0].equals_game);
  EXPECT_EQ(*written[0].saved->campaign()->date(), *day(1940, 4, 17));
  EXPECT_EQ(written[1].path, debug + "1940 - 04 - 17 (" + f.text("#SAVED_GAME_TEXT_1=") + ").sav");
  ASSERT_TRUE(written[1].saved);
  EXPECT_TRUE(deep_equal(written[1].saved->campaign(), written[0].saved->campaign()));
  // The computer's turn follows at once; its end moves the date on and
  // saves again, the player's side to move, and the copy has no player's
  // text.
  EXPECT_EQ(written[2].path, autosave);
  EXPECT_FALSE(written[2].axis_turn);
  EXPECT_TRUE(written[2].equals_game);
  EXPECT_EQ(written[3].path, debug + "1940 - 05 - 01.sav");
  EXPECT_FALSE(f.campaign().axis_turn());
  EXPECT_FALSE(f.window().ai_turn);
}

// Hot seat: the side flips, the next player is the one at the screen, and
// the autosave reads back equal to the game.
TEST(EndTurn, HotSeatFlipsTheSideAndTheAutosaveEqualsTheGame) {
  TURN_FIXTURE f;
  f.play(majors_campaign(), TURN_FIXTURE::MODE::hotseat);
  f.options().set_axis_ai(false);
  f.lose_focus();
  const std::string report = f.end_turn();
  EXPECT_FALSE(f.campaign().axis_turn());
  ASSERT_EQ(report, "");
  EXPECT_TRUE(f.options().axis_ai());
  EXPECT_TRUE(f.window().hotseat_password_dialog_skipped());
  const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(
      retrieve(saved_file(f, f.text("#MULTIPLAYER=") + "\\" + f.text("#SAVED_GAME_TEXT_2="))));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(deep_equal(saved->campaign(), f.window().game()->campaign()));
}

// A save file that cannot be written: one "File was not writable" report,
// and the turn goes on to its end.
TEST(EndTurn, AnUnwritableAutosaveIsReportedAndTheTurnGoesOn) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = majors_campaign();
  campaign->set_date(day(1945, 5, 1));
  f.play(campaign, TURN_FIXTURE::MODE::hotseat);
  const std::string folder = f.host_path(f.text("#MULTIPLAYER="));
  plat::create_folders(folder);
  plat::write_file_atomic(folder + "/" + f.text("#SAVED_GAME_TEXT_2="), "a file where the folder should be");
  f.lose_focus();
  ASSERT_EQ(f.end_turn(), "");
  EXPECT_TRUE(f.campaign().game_over());
  const auto& boxes = f.scenario().host().message_boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("File was not writable"), std::string::npos);
  EXPECT_FALSE(f.window().turn_in_progress());
}

// Inside the turn's splashes, loops pump messages; an end of turn asked
// for there (a timer, the play clock) does not start a second one.
TEST(EndTurn, NoEndOfTurnStartsInsideTheTurnsSplashes) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = majors_campaign();
  campaign->economy()->set_collect(true);
  campaign->economy()->set_alternate(true);
  campaign->set_date(day(1940, 3, 20));
  f.play(campaign, TURN_FIXTURE::MODE::email);
  f.lose_focus();
  int attempts = 0;
  f.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (!f.window().turn_in_progress()) return;
    ++attempts;
    f.window().handle_end_turn();
  });
  ASSERT_EQ(f.end_turn(), "");
  f.scenario().host().set_idle_hook(nullptr);
  EXPECT_GT(attempts, 0);
  EXPECT_EQ(*f.campaign().date(), *day(1940, 4, 17));
  EXPECT_FALSE(f.campaign().axis_turn());
  EXPECT_FALSE(f.window().turn_in_progress());
}

}  // namespace
}  // namespace qv7::test
