/*
 * Starts the program on the headless host and gives its window a game with seeded random numbers,
 * so that a test can end turns and read the outcome. play must come first, since end_turn works on
 * the game it sets. A program exit during the turn is caught and turned into the text of the last
 * message box.
 */
#include "tests/game/turn_fixture.hpp"

#include <filesystem>

#include "common/data/application_text.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {

void TURN_FIXTURE::play(const ref<CAMPAIGN>& campaign, MODE mode, std::int32_t seed) {
  // The game's sound buffers come with the game screen, which is not set up.
  scenario_.set_setting("#SOUND_EFFECTS=", "0");
  if (scenario_.start() != -1) throw std::runtime_error("the program did not start");
  complete_tables(*campaign);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(mode == MODE::ai);
  options->set_hotseat(mode == MODE::hotseat);
  options->set_email(mode == MODE::email);
  options->set_network(mode == MODE::network);
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, window().execution_path());
  // Seeded before the start calls, so that random numbers they may draw repeat from run to run as
  // well.
  game->seed_random(seed);
  run_game_start_calls(*game);
  window().set_game(game);
  make_game_screen(window(), *campaign);
}

std::string TURN_FIXTURE::end_turn() {
  try {
    window().handle_end_turn();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    const auto& boxes = scenario_.host().message_boxes();
    return boxes.empty() ? "ended without a box" : boxes.back().text;
  }
  return "";
}

void TURN_FIXTURE::lose_focus() {
  scenario_.host().switch_away();
  scenario_.run_script();
}

std::string TURN_FIXTURE::text(const std::string& key) { return window().localized_text(key); }

std::string TURN_FIXTURE::host_path(const std::string& relative) {
  return plat::host_path(window().execution_path() + relative);
}

}  // namespace qv7::test
