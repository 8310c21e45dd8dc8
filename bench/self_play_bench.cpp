// Self-play of "Europe 1939" as the program runs it: the whole process,
// seeded, in a copy of the program folder, from launch through the given
// number of sides' turns (0: launch and game start only). The counters give
// the process's CPU seconds (user and system) and its peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_iterations.hpp"
#include "bench/game_program_copy.hpp"
#include "tests/support/temp_folder.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// VmHWM of a running process, in MB; 0 once it is gone.
double high_water_mb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

void BM_SelfPlayEurope1939(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const fs::path previous = fs::current_path();
  qv7::bench::set_up_game_program_copy(folder);
  const std::string turns = std::to_string(state.range(0));
  std::vector<std::string> arguments = {QV7_GAME_PROGRAM, "--self-play", "Europe 1939", "--turns", turns,
                                        "--seed", "1"};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The summary is not part of the benchmark's report.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  double cpu = 0;
  double peak_mb = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("the game program could not be started");
      break;
    }
    // The peak is the program's own high-water mark, read while it runs:
    // the usage that wait4 reports also counts this process's memory,
    // which the child shared until it started the game.
    int status = 0;
    rusage usage{};
    double child_peak_mb = 0;
    pid_t ended = 0;
    while ((ended = wait4(child, &status, WNOHANG, &usage)) == 0) {
      child_peak_mb = std::max(child_peak_mb, high_water_mb(child));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (ended != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the self-play did not end normally");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpu += seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    peak_mb = std::max(peak_mb, child_peak_mb);
  }
  posix_spawn_file_actions_destroy(&quiet);
  if (state.iterations() > 0) state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["peak_mb"] = peak_mb;
  fs::current_path(previous);
}
// The smoke run plays one side's turn instead of ten.
BENCHMARK(BM_SelfPlayEurope1939)->Arg(0)->Arg(qv7::bench::smoke_run() ? 1 : 10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
