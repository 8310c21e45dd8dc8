// The memory of the programs as a person uses them, headless at 1280 x 1024
// on the virtual clock: a shown "Europe 1939" game against the computer,
// started from the main menu and ten turns ended (the computer's turns
// drawn as a watching player sees them), and the editor with "Europe 1939"
// opened. Each repetition runs in a fresh process of this program, so the
// counters give the program's own high-water mark (VmHWM) after the start
// and at the end, not one that an earlier repetition left.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_iterations.hpp"
#include "bench/headless_editor.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/core/free_memory.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/temp_folder.hpp"

extern char** environ;

namespace {

using namespace qv7;

// A memory line of this process's status (VmHWM, VmRSS), in MB.
double status_mb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}
double high_water_mb() { return status_mb("VmHWM"); }

using COUNTERS = std::map<std::string, double>;

// Set in the fresh process: the file it writes its counters to.
constexpr const char* counters_file_variable = "QV7_MEMORY_COUNTERS_FILE";

// Runs the measurement once. In the fresh process it writes the counters
// (or "error" and the text) to the file; otherwise it starts this program
// again for this benchmark alone and reports what that process wrote.
void measure_in_fresh_process(benchmark::State& state, const std::string& name,
                              std::string (*measurement)(COUNTERS&)) {
  if (const char* file = std::getenv(counters_file_variable)) {
    for (auto _ : state) {
      COUNTERS counters;
      const std::string error = measurement(counters);
      std::ofstream out(file);
      if (!error.empty()) out << "error " << error << "\n";
      for (const auto& [counter, value] : counters) out << counter << " " << value << "\n";
    }
    return;
  }
  test::TempFolder folder;
  const std::string file = folder.host() + "/counters.txt";
  std::vector<std::string> arguments = {"/proc/self/exe", "--benchmark_filter=^" + name + "(/|$)"};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = {std::string(counters_file_variable) + "=" + file};
  for (char** v = environ; *v != nullptr; ++v) variables.emplace_back(*v);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  // The fresh process's own report is not part of this one.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    std::filesystem::remove(file);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the fresh process did not run");
      break;
    }
    std::ifstream in(file);
    std::string counter;
    double value = 0;
    bool measured = false;
    while (in >> counter) {
      if (counter == "error") {
        std::string text;
        std::getline(in, text);
        state.SkipWithError(text.c_str());
        break;
      }
      if (!(in >> value)) break;
      state.counters[counter] = value;
      measured = true;
    }
    if (!measured) {
      if (!state.error_occurred()) state.SkipWithError("the fresh process wrote no counters");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

std::string shown_game_memory(COUNTERS& counters) {
  const int turns = bench::smoke_run() ? 1 : 10;
  test::SCENARIO s(1280, 1024);
  if (s.start() != -1) return "the game did not start";
  s.to_main_menu();
  std::filesystem::remove(s.folder().host() + "/Campaigns/Training 1939.cgn");
  // The resident size at the main menu before the game, in the game after
  // its turns, and back at the main menu after the quit.
  counters["first_main_menu_mb"] = status_mb("VmRSS");
  test::RECORDING_WINDOW& w = s.window();
  const int started = test::drive(
      s,
      [&] {
        const plat::Point p = test::mid(w.main_menu_button_1_rect());
        s.host().move_mouse(p.x, p.y);
        s.host().click(p.x, p.y);
      },
      {
          test::when(*w.select_campaign_dialog(),
                     [&](plat::HeadlessHost& h) { test::click(h, w.select_campaign_dialog()->okay_button_rect()); }),
          test::when(*w.choose_side_dialog(),
                     [&](plat::HeadlessHost& h) { test::click(h, w.choose_side_dialog()->allied_button_rect()); }),
          test::when(*w.options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
      });
  if (started != -1 || !w.show_game()) return "no game screen";
  counters["started_mb"] = high_water_mb();
  for (int turn = 1; turn <= turns; ++turn) {
    const int ended = test::drive(s, [&] { w.post_command(15); },
                                  {test::when(*w.question_message_main_dialog(),
                                              [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); })});
    if (ended != -1 || !w.show_game()) return "a turn did not end on the game screen";
  }
  counters["turns"] = turns;
  counters["peak_mb"] = high_water_mb();
  counters["game_mb"] = status_mb("VmRSS");
  // Quit (Ctrl+Q, answered yes) back to the main menu: what the game held
  // goes with it.
  const int quit = test::drive(s, [&] { w.post_command(29); },
                               {test::when(*w.question_message_main_dialog(),
                                           [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); })});
  if (quit != -1 || w.show_game()) return "the quit did not go back to the main menu";
  // The recording window's own hold on the last replayed campaign is the
  // test's, not the game's.
  w.replayed_campaign = nullptr;
  plat::return_free_memory();
  counters["main_menu_mb"] = status_mb("VmRSS");
  return "";
}

void BM_ShownGameEurope1939Memory(benchmark::State& state) {
  measure_in_fresh_process(state, "BM_ShownGameEurope1939Memory", shown_game_memory);
}
BENCHMARK(BM_ShownGameEurope1939Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string editor_memory(COUNTERS& counters) {
  bench::HEADLESS_EDITOR e(1280, 1024, {{"#ORIGINAL_SCREEN_WIDTH=", 1280}, {"#ORIGINAL_SCREEN_HEIGHT=", 1024}});
  if (e.window == nullptr) return "the editor did not start";
  e.window->show_frame();
  e.host->run_script();
  counters["started_mb"] = high_water_mb();
  const std::string path = e.window->execution_path() + "Campaigns\\Europe 1939.cgn";
  plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
  e.window->on_menu_command(40002);
  plat::set_file_dialog_presenter(nullptr);
  e.host->run_script();
  if (e.window->file_name() != path) return "Europe 1939 did not open";
  counters["peak_mb"] = high_water_mb();
  return "";
}

void BM_EditorOpensEurope1939Memory(benchmark::State& state) {
  measure_in_fresh_process(state, "BM_EditorOpensEurope1939Memory", editor_memory);
}
BENCHMARK(BM_EditorOpensEurope1939Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
