// The game program: a full-screen window on the desktop, started in the
// program folder that holds its support files. With "--self-play" it runs
// headless instead: the computer plays both sides of a campaign.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/core/failure.hpp"
#include "common/core/random_sequence.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "game/main_window/application.hpp"
#include "game/main_window/main_window.hpp"
#include "game/main_window/recorded_list_checks.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/core/error_output.hpp"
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
// program, on the standard error (both UTF-8).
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

// The settings file as a self-play run found it, and its put-back: at the
// end of the run (an exit, a fatal end) and at a signal that ends it, with
// calls safe in a signal handler only.
std::string& settings_kept() {
  static std::string kept;
  return kept;
}

void restore_settings() {
  const std::string& kept = settings_kept();
  if (kept.empty()) return;
  // An unchanged file is left alone.
  int file = ::open("qv7.ini", O_RDONLY);
  if (file >= 0) {
    char buffer[4096];
    std::size_t same = 0;
    bool differs = false;
    for (ssize_t n; !differs && (n = ::read(file, buffer, sizeof buffer)) > 0;) {
      differs = same + static_cast<std::size_t>(n) > kept.size() ||
                kept.compare(same, static_cast<std::size_t>(n), buffer, static_cast<std::size_t>(n)) != 0;
      same += static_cast<std::size_t>(n);
    }
    ::close(file);
    if (!differs && same == kept.size()) return;
  }
  file = ::open("qv7.ini", O_WRONLY | O_TRUNC);
  if (file < 0) return;
  for (std::size_t done = 0; done < kept.size();) {
    const ssize_t n = ::write(file, kept.data() + done, kept.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(file);
}

void restore_settings_and_end(int number) {
  restore_settings();
  ::_exit(128 + number);
}

// The computer plays both sides for the given number of sides' turns,
// seeded; the summary goes to the standard output. With "--check" the
// campaign is checked after every side's turn as its saved game would be at
// the load, and every list each side's turn records is checked as a peer or
// an e-mail file's receiver checks it; the first fault ends the run as a
// fatal failure naming the turn (and the list's refused record). With "--keep-saves" each turn's automatic save is also kept under the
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
      // Arguments are host text (UTF-8), the campaign's name program text.
      campaign = plat::program_path(value);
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
  // The run's desktop is the one the settings record, when the window fits
  // it; a first start (0 x 0) or a smaller record would make Setup ask for
  // the screen size, so the run records a desktop of its own for its time.
  // The settings file is put back as it was when the run ends, however it
  // ends: a game's start writes its options into it too.
  const std::string settings = plat::read_file("qv7.ini");
  settings_kept() = settings;
  const auto value = [&](const std::string& key) {
    const std::size_t at = settings.find(key);
    return at == std::string::npos ? 0 : std::atoi(settings.c_str() + at + key.size());
  };
  const int recorded_width = value("#ORIGINAL_SCREEN_WIDTH="), recorded_height = value("#ORIGINAL_SCREEN_HEIGHT=");
  const int width = std::max({recorded_width, value("#WINDOW_WIDTH="), 1024});
  const int height = std::max({recorded_height, value("#WINDOW_HEIGHT="), 768});
  if (recorded_width != width && recorded_height != height) {
    std::string recorded = settings;
    const auto record = [&](const std::string& key, int number) {
      const std::size_t at = recorded.find(key);
      if (at == std::string::npos) return;
      const std::size_t end = recorded.find_first_of("\r\n", at);
      recorded.replace(at, (end == std::string::npos ? recorded.size() : end) - at, key + " " + std::to_string(number));
    };
    record("#ORIGINAL_SCREEN_WIDTH=", width);
    record("#ORIGINAL_SCREEN_HEIGHT=", height);
    plat::write_file_atomic("qv7.ini", recorded);
  }
  std::atexit(restore_settings);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, restore_settings_and_end);
  plat::screen_info() = plat::ScreenInfo{width, height, 32};
  // Nobody sees the fatal report's box: its reason goes to the terminal too.
  // A fatal end leaves at once (no exit handlers): the settings go back here.
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function([](int) {
    report_fatal_end();
    restore_settings();
  });
  // The waits are skipped, but the error log's lines carry the time of day.
  plat::HeadlessHost host(width, height, std::nullopt);
  auto window = std::make_shared<qv7::game::MAIN_WINDOW>();
  window->make();
  if (!window->runable()) {
    // A failed start-up check says why in its box, which nobody sees here.
    const auto& boxes = host.message_boxes();
    std::string reason = boxes.empty() ? "the game could not start" : boxes.back().text;
    while (!reason.empty() && (reason.back() == '\t' || reason.back() == ' ')) reason.pop_back();
    plat::write_error_line("qv7: " + reason);
    return 1;
  }
  // Nobody is at the screen: the start's dialogs do not wait for answers.
  window->show();
  host.switch_away();
  host.run_script();
  std::unique_ptr<qv7::game::RECORDED_LIST_CHECKS> recorded;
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
    // The checks a peer or an e-mail file's receiver applies to the lists
    // (the campaign just judged is not judged again).
    const std::string refusal = recorded->end_turn(true);
    if (!refusal.empty()) throw qv7::FAILURE("check of the lists of turn " + std::to_string(turn) + ": " + refusal);
  };
  if (check) recorded = std::make_unique<qv7::game::RECORDED_LIST_CHECKS>(*window);
  const auto summary = window->play_self(campaign, static_cast<std::uint32_t>(seed), static_cast<std::int32_t>(turns),
                                         check || keep_saves ? std::function<void(std::int32_t)>(after_turn) : nullptr);
  std::fputs(summary.text.c_str(), stdout);
  if (recorded) std::fputs(recorded->text().c_str(), stdout);
  recorded.reset();
  window->destroy();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    // An exception that escapes the run ends it through the exit handlers,
    // which put the settings back.
    try {
      return self_play(argc, argv);
    } catch (const std::exception& e) {
      plat::write_error_line(std::string("qv7: ") + e.what());
      return 1;
    }
  }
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
