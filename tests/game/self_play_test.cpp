// Self-play: the computer plays both sides of the shipped campaign "Training
// 1939" for ten sides' turns. Each turn writes its automatic save once; at
// the moment it is written the save reads back equal to the game and stores
// to the same bytes (the hand-over then turns the units to face their
// enemies and brings in the naval loops' arrivals, which a loaded game does
// again). The same seed gives the same game twice.
#include <gtest/gtest.h>

#include <string>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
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
};

// Plays the turns in a fresh program folder; checks the autosave as each
// turn writes it.
SELF_PLAY_RUN self_play(std::uint32_t seed, std::int32_t turns) {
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
    const auto summary = w.play_self("Training 1939", seed, turns, [&](std::int32_t ended) {
      EXPECT_EQ(saves, 1) << "autosaves of turn " << ended;
      saves = 0;
      turn = ended + 1;
    });
    run.summary = summary.text;
    EXPECT_EQ(summary.turns, turns);
    run.final_save = plat::read_file(autosave);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    run.failure = end_report(s);
  }
  w.saved_game_hook = nullptr;
  return run;
}

TEST(SelfPlay, TrainingNineteenThirtyNineTenTurnsBothSidesSavesReadBackAndRepeat) {
  const SELF_PLAY_RUN first = self_play(11, 10);
  ASSERT_EQ(first.failure, "");
  EXPECT_NE(first.summary.find("turns: 10"), std::string::npos) << first.summary;
  EXPECT_NE(first.summary.find("seconds, Axis: "), std::string::npos) << first.summary;
  const SELF_PLAY_RUN second = self_play(11, 10);
  ASSERT_EQ(second.failure, "");
  EXPECT_TRUE(first.final_save == second.final_save) << "the same seed played a different game";
}

}  // namespace
}  // namespace qv7::test
