// The game program: a full-screen window on the desktop, started in the
// program folder that holds its support files. With "--self-play" it runs
// headless instead: the computer plays both sides of a campaign.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "common/core/failure.hpp"
#include "common/core/random_sequence.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "game/main_window/application.hpp"
#include "game/main_window/main_window.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/host/sdl_host.hpp"

namespace {

int usage() {
  std::fprintf(stderr, "usage: qv7 [--self-play CAMPAIGN [--turns N] [--seed S] [--check] [--keep-saves]]\n");
  return 2;
}

// Reads a whole non-negative number, or fails.
bool read_count(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return *text >= '0' && *text <= '9' && end != nullptr && *end == '\0';
}

// The last line of the error log, which holds the report that ended the
// program, on the standard error.
void report_fatal_end() {
  std::string log;
  try {
    log = plat::read_file("ERROR\\errorlog.txt");
  } catch (...) {
    return;
  }
  while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
  const std::size_t start = log.find_last_of('\n');
  std::fprintf(stderr, "qv7: %s\n", log.substr(start == std::string::npos ? 0 : start + 1).c_str());
}

// The computer plays both sides for the given number of sides' turns,
// seeded; the summary goes to the standard output. With "--check" the
// campaign is checked after every side's turn as its saved game would be at
// the load, and the first fault ends the run as a fatal failure naming the
// turn. With "--keep-saves" each turn's automatic save is also kept under the
// number of the turn it follows, so that two runs can be compared turn by
// turn.
int self_play(int argc, char** argv) {
  std::string campaign;
  unsigned long turns = 10;
  unsigned long seed = 1;
  bool check = false;
  bool keep_saves = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--check") {
      check = true;
      continue;
    }
    if (option == "--keep-saves") {
      keep_saves = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    if (option == "--self-play") {
      campaign = value;
    } else if (option == "--turns") {
      if (!read_count(value, turns) || turns > 100000) return usage();
    } else if (option == "--seed") {
      // The random sequence runs over 1 .. modulus - 1: any other seed
      // would play the same game as one of those.
      if (!read_count(value, seed) || seed < 1 || seed >= static_cast<unsigned long>(qv7::RANDOM_SEQUENCE::modulus)) {
        std::fprintf(stderr, "qv7: the seed must be a whole number from 1 to 2147483646, not \"%s\"\n", value);
        return 2;
      }
    } else {
      return usage();
    }
  }
  if (campaign.empty()) return usage();
  // A first start would ask for the screen size: record the headless one.
  std::string settings = plat::read_file("qv7.ini");
  const auto record = [&](const std::string& key, const std::string& value) {
    const std::size_t at = settings.find(key + " 0\n");
    if (at != std::string::npos) settings.replace(at, key.size() + 2, key + " " + value);
  };
  record("#ORIGINAL_SCREEN_WIDTH=", "1024");
  record("#ORIGINAL_SCREEN_HEIGHT=", "768");
  plat::write_file_atomic("qv7.ini", settings);
  plat::screen_info() = plat::ScreenInfo{1024, 768, 32};
  // Nobody sees the fatal report's box: its reason goes to the terminal too.
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function([](int) { report_fatal_end(); });
  plat::HeadlessHost host(1024, 768);
  auto window = std::make_shared<qv7::game::MAIN_WINDOW>();
  window->make();
  if (!window->runable()) return 1;
  // Nobody is at the screen: the start's dialogs do not wait for answers.
  window->show();
  host.switch_away();
  host.run_script();
  const auto after_turn = [&](std::int32_t turn) {
    if (keep_saves) {
      const std::string autosave = window->autosave_path(qv7::game::MAIN_WINDOW::AUTOSAVE_MODE::ai);
      std::string number = std::to_string(turn);
      number.insert(0, number.size() < 5 ? 5 - number.size() : 0, '0');
      plat::copy_file(autosave, autosave.substr(0, autosave.rfind('\\') + 1) + "Turn " + number + ".sav");
    }
    if (!check) return;
    // The check a saved game of this turn would meet at its load.
    const std::string fault = qv7::game::campaign_fault(*window->game()->campaign());
    if (!fault.empty()) throw qv7::FAILURE("check after turn " + std::to_string(turn) + ": " + fault);
  };
  const auto summary = window->play_self(campaign, static_cast<std::uint32_t>(seed), static_cast<std::int32_t>(turns),
                                         check || keep_saves ? std::function<void(std::int32_t)>(after_turn) : nullptr);
  std::fputs(summary.text.c_str(), stdout);
  window->destroy();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return self_play(argc, argv);
  std::unique_ptr<plat::SdlHost> host;
  try {
    // The monitor's size is the desktop (0 x 0), as Setup compares it with
    // the size recorded at the first start.
    host = std::make_unique<plat::SdlHost>(plat::SdlHostOptions{"qv7", 0, 0, true, true});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qv7: %s\n", e.what());
    return 1;
  }
  qv7::game::APPLICATION application;
  return application.make([&](const std::string& caption) { host->set_title(caption); });
}
