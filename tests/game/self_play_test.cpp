// Self-play: the computer plays both sides of the shipped campaigns. Each
// turn writes its automatic save once; at the moment it is written the save
// reads back equal to the game and stores to the same bytes (the hand-over
// then turns the units to face their enemies and brings in the naval loops'
// arrivals, which a loaded game does again). After every side's turn the
// campaign is consistent. The same seed gives the same game twice.
#include <gtest/gtest.h>

#include <string>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

// Why the program ended: the error log's line, else the last box.
std::string end_report(SCENARIO& s) {
  try {
    const std::string log = s.folder().read("ERROR/errorlog.txt");
    if (!log.empty()) return log.substr(0, log.find('\n'));
  } catch (...) {
  }
  return s.host().message_boxes().empty() ? "ended" : s.host().message_boxes().back().text;
}

struct SELF_PLAY_RUN {
  std::string final_save;
  std::string summary;
  std::string failure;
  std::int32_t turns = 0;
  bool game_over = false;
};

// Plays the turns in a fresh program folder; checks the autosave as each
// turn writes it, and the campaign after each turn.
SELF_PLAY_RUN self_play(const std::string& campaign, std::uint32_t seed, std::int32_t turns) {
  SELF_PLAY_RUN run;
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  if (s.start() != -1) {
    run.failure = "the program did not start";
    return run;
  }
  RECORDING_WINDOW& w = s.window();
  const std::string autosave_path = w.autosave_path(RECORDING_WINDOW::AUTOSAVE_MODE::ai);
  const std::string autosave = plat::host_path(autosave_path);
  std::int32_t turn = 1;
  std::int32_t saves = 0;
  w.saved_game_hook = [&](const std::string& path) {
    if (path != autosave_path) return;
    ++saves;
    const std::string bytes = plat::read_file(autosave);
    const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve_bytes(bytes));
    if (!saved) {
      ADD_FAILURE() << "turn " << turn << ": the autosave does not read back";
      return;
    }
    EXPECT_TRUE(deep_equal(saved->campaign(), w.game()->campaign())) << "turn " << turn;
    EXPECT_TRUE(deep_equal(saved->options(), w.game()->options())) << "turn " << turn;
    EXPECT_EQ(store_bytes(saved), bytes) << "turn " << turn;
  };
  try {
    const auto summary = w.play_self(campaign, seed, turns, [&](std::int32_t ended) {
      EXPECT_EQ(saves, 1) << "autosaves of turn " << ended;
      EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(*w.game()->campaign()), "") << "after turn " << ended;
      saves = 0;
      turn = ended + 1;
    });
    run.summary = summary.text;
    run.turns = summary.turns;
    run.game_over = w.game()->campaign()->game_over();
    run.final_save = plat::read_file(autosave);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    run.failure = end_report(s);
  }
  w.saved_game_hook = nullptr;
  return run;
}

TEST(SelfPlay, TrainingNineteenThirtyNineTenTurnsBothSidesSavesReadBackAndRepeat) {
  const SELF_PLAY_RUN first = self_play("Training 1939", 11, 10);
  ASSERT_EQ(first.failure, "");
  EXPECT_EQ(first.turns, 10);
  EXPECT_NE(first.summary.find("turns: 10"), std::string::npos) << first.summary;
  EXPECT_NE(first.summary.find("seconds, Axis: "), std::string::npos) << first.summary;
  const SELF_PLAY_RUN second = self_play("Training 1939", 11, 10);
  ASSERT_EQ(second.failure, "");
  EXPECT_TRUE(first.final_save == second.final_save) << "the same seed played a different game";
}

// The grand campaign's first twelve sides' turns: the computer's first Allied
// turn used to end the program.
TEST(SelfPlay, EuropeNineteenThirtyNineTwelveTurnsStayConsistent) {
  const SELF_PLAY_RUN run = self_play("Europe 1939", 1, 12);
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.turns, 12);
}

TEST(SelfPlay, TrainingNineteenThirtyNinePlaysToItsEnd) {
  const SELF_PLAY_RUN run = self_play("Training 1939", 1, 1000);
  ASSERT_EQ(run.failure, "");
  EXPECT_TRUE(run.game_over) << run.summary;
  EXPECT_NE(run.summary.find("ended: "), std::string::npos) << run.summary;
}

}  // namespace
}  // namespace qv7::test
