// Saved games under seeded random damage, loaded as a player loads them
// (Load Game from the main menu) and, when they start, played through one
// end of turn with the computer's turn. The seeds are a game against the
// computer on a shipped campaign and the faults that once ended the program
// from the Load dialog or in the computer's turn: no map centre, a weather
// value naming a missing zone, a weather-zone index out of range, tile
// pictures 0, -1 and -5, rule tables shorter than the rules index and a
// resource of kind -1. Each file is listed as unreadable, refused with a
// box, or plays; none ends the program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/random_damage.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

// The shipped training campaign against the computer, the player's turn.
ref<SAVED_GAME> computer_game() {
  auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  EXPECT_TRUE(campaign);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(true);
  options->set_axis_ai(!campaign->axis_turn());
  return saved_game_of(campaign, options);
}

std::string spoilt(const ref<SAVED_GAME>& base, const std::function<void(CAMPAIGN&)>& spoil) {
  const ref<SAVED_GAME> game = deep_twin(base);
  spoil(*game->campaign());
  return store_bytes(game);
}

RESOURCE& first_resource(CAMPAIGN& c) {
  const auto& layer = *c.resource_map();
  for (std::int32_t y = 0; y < layer.height(); ++y)
    for (std::int32_t x = 0; x < layer.width(); ++x)
      if (const ref<RESOURCE>& resource = layer.item_at(x, y)) return *resource;
  throw FAILURE("the campaign has no resource");
}

TEST(SavedGameLoadFuzz, DamagedGamesAreRefusedOrPlayNeverEndingTheProgram) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  RECORDING_WINDOW& w = s.window();
  const ref<SAVED_GAME> base = computer_game();
  const std::int32_t zones = base->campaign()->weather_zone_list()->count();
  const std::vector<std::string> seeds{
      store_bytes(base),
      spoilt(base, [](CAMPAIGN& c) { c.set_center_position(nullptr); }),
      spoilt(base, [&](CAMPAIGN& c) { c.weather_map()->put_at(zones + 1, 3, 3); }),
      spoilt(base, [](CAMPAIGN& c) { c.weather_map()->put_at(-1, 3, 3); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(0); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-1); }),
      spoilt(base, [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-5); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.movement_cost_list(), 5); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.terrain_defence_list(), 9); }),
      spoilt(base, [](CAMPAIGN& c) { shorten(*c.resource_mpp_list(), 3); }),
      spoilt(base, [](CAMPAIGN& c) { first_resource(c).set_id(-1); }),
  };
  const char* configured = std::getenv("QV7_FUZZ_SECONDS");
  const auto fuzz_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(configured ? std::atof(configured) : 5.0));
  std::size_t played = 0;
  std::size_t cases = 0;
  // Loads one file; expected: whether it must be listed as unreadable.
  const auto load_case = [&](const std::string& bytes, std::optional<bool> expected_unreadable) {
    SCOPED_TRACE("file " + std::to_string(cases++));
    std::filesystem::remove_all(s.folder().host() + "/Save");
    s.folder().write("Save/fuzz.sav", bytes);
    bool unreadable = false;
    bool chosen = false;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      auto& listed = *w.saved_game_dialog();
      if (listed.information_message_dialog()->is_running()) {
        listed.information_message_dialog()->on_menu_command(40001);
      } else if (listed.question_message_dialog()->is_running()) {
        listed.question_message_dialog()->on_menu_command(40001);
      } else if (listed.is_running()) {
        if (!chosen && listed.row_count() == 1 && listed.description_list()[0] != "File could not be read") {
          chosen = true;
          click(h, listed.save_load_button_rect());
        } else {
          unreadable = !chosen;
          listed.close_dialog();
        }
      } else if (w.question_message_main_dialog()->is_running() || w.information_message_main_dialog()->is_running()) {
        h.key(plat::VK_RETURN);
      } else if (w.dialog_popped_up()) {
        w.close_open_dialogs();
      }
    });
    try {
      // Load Game; a game that starts ends a turn, the computer's follows,
      // and the player quits to the main menu.
      for (const int command : {10, 15, 29}) {
        if (command != 10 && !w.show_game()) break;
        if (command == 15) ++played;
        w.post_command(command);
        ASSERT_EQ(s.run_script(), -1);
      }
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      FAIL() << "the program ended: "
             << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    }
    s.host().set_idle_hook(nullptr);
    ASSERT_FALSE(w.show_game());
    if (expected_unreadable) { EXPECT_EQ(unreadable, *expected_unreadable); }
  };
  // The base plays; each seeded fault is listed as unreadable.
  for (std::size_t i = 0; i < seeds.size(); ++i) ASSERT_NO_FATAL_FAILURE(load_case(seeds[i], i > 0));
  std::mt19937 random(62);
  const auto fuzz_end = std::chrono::steady_clock::now() + fuzz_time;
  do {
    ASSERT_NO_FATAL_FAILURE(load_case(randomly_damaged(seeds[random() % seeds.size()], random), std::nullopt));
  } while (std::chrono::steady_clock::now() < fuzz_end);
  std::printf("fuzzed saved games: %zu, %zu played\n", cases, played);
  // The log holds only the refusals, each naming its file.
  const std::filesystem::path log = s.folder().host() + "/ERROR/errorlog.txt";
  if (std::filesystem::exists(log)) {
    std::istringstream lines(s.folder().read("ERROR/errorlog.txt"));
    for (std::string line; std::getline(lines, line);)
      EXPECT_NE(line.find("refused file"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace qv7::test
