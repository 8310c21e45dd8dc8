/*
 * Plays one network game by starting the given program twice and polling both processes every 50
 * ms until they are gone or a time limit strikes. What the sides did comes back through their exit
 * statuses, logs and digest files, which the match reads while they play and again afterwards. The
 * seed fixes the sides' seeds, the side to kill and the moment, all drawn before either process
 * starts. A kill by the match is marked on its side, so that its status is not taken for a
 * finding.
 */
#include "tests/random/network_match.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "tests/game/test_port.hpp"

extern char** environ;

namespace qv7::test {

namespace {

using namespace std::chrono_literals;
using CLOCK = std::chrono::steady_clock;

// A side still running this long after the other's program ended is frozen.
constexpr auto survive_limit = 30s;
// Beyond this a game has not ended by itself.
constexpr auto game_limit = 300s;

// While pid is positive the process has not been reaped; once it is, pid goes back to -1 and
// status holds the result.
struct SIDE {
  const char* name;
  std::string log{}, digests{};
  pid_t pid = -1;
  int status = -1;  // exit code, 128 + signal; -1 while running
  bool ended_by_match = false;

  // Polls without blocking and reaps the process at the first call after its exit, so status is
  // stored once and later calls just answer false. A death by signal 11 is stored as 139.
  bool running() {
    if (pid <= 0) return false;
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid) return true;
    pid = -1;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return false;
  }
  // Asking running() first lets a side that has just exited keep its real status instead of 137.
  // It also keeps kill() away from pid -1, which would address every process the user may signal.
  // The blocking waitpid() then leaves no zombie behind.
  void end() {
    if (!running()) return;
    kill(pid, SIGKILL);
    int raw = 0;
    waitpid(pid, &raw, 0);
    pid = -1;
    status = 128 + SIGKILL;
  }
  std::vector<std::string> lines(const std::string& file) const {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Reads the digest file afresh at each call, since the side is still writing it; a file not
  // there yet gives no lines and so false.
  bool playing() const {
    for (const std::string& line : lines(digests))
      if (line == "P") return true;
    return false;
  }
  // The digests this side wrote of one kind ('S' sent, 'R' taken over).
  std::vector<std::string> digests_of(char kind) const {
    std::vector<std::string> out;
    // A line needs its kind, one separating character and some text: "S 1f" yields "1f", while a
    // bare "S" is passed over.
    for (const std::string& line : lines(digests))
      if (line.size() > 2 && line[0] == kind) out.push_back(line.substr(2));
    return out;
  }
  std::string finding() const {
    for (const std::string& line : lines(log))
      if (line.rfind("FINDING: ", 0) == 0) return line.substr(9);
    return "exit status " + std::to_string(status);
  }
};

// The file actions run in the order they are added: stdout must be opened on the log before stderr
// is duplicated from it. O_TRUNC drops the log of an earlier run with the same seed. Answers -1
// when the process cannot be started.
pid_t spawn_side(const std::vector<std::string>& argv, const std::string& log) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

NETWORK_MATCH::NETWORK_MATCH(std::string program, std::uint32_t seed, std::uint64_t steps, int hang,
                             std::string known, std::string out)
    : program_(std::move(program)), seed_(seed), steps_(steps), hang_(hang), known_(std::move(known)),
      out_(std::move(out)) {}

std::string NETWORK_MATCH::run() {
  std::filesystem::create_directories(out_);
  std::mt19937 random(seed_);
  // The order of the draws is part of what a seed means: one more draw in between would change
  // every later value.
  const std::uint32_t host_seed = random(), join_seed = random();
  // One game in three plays to its end; in the others a side's program is
  // ended at a moment between 0.1 and 4 s into play (a game of a few
  // hundred steps a side takes some seconds).
  const std::uint32_t ended = random() % 3;
  // From 100 to 3999 ms, counted from the moment both sides are seen playing.
  const auto end_after = std::chrono::milliseconds(100 + random() % 3900);
  const std::uint16_t port = claimed_free_port();
  if (port == 0) return "no free port for the host";
  SIDE sides[2] = {{"host"}, {"joining side"}};
  for (int i = 0; i < 2; ++i) {
    const std::string base = out_ + "/" + (i == 0 ? "host" : "join") + "-" + std::to_string(seed_);
    sides[i].log = base + ".log";
    sides[i].digests = base + ".digests";
    // A digest file left by an earlier run with this seed could already hold a "P" line and make
    // playing() true too soon.
    std::filesystem::remove(sides[i].digests);
    std::vector<std::string> argv = {program_,       "network-side", i == 0 ? "host" : "join",
                                     "--port",       std::to_string(port),
                                     "--seed",       std::to_string(i == 0 ? host_seed : join_seed),
                                     "--steps",      std::to_string(steps_),
                                     "--hang",       std::to_string(hang_),
                                     "--digests",    sides[i].digests,
                                     "--out",        base + ".steps"};
    if (!known_.empty()) argv.insert(argv.end(), {"--known", known_});
    sides[i].pid = spawn_side(argv, sides[i].log);
    if (sides[i].pid < 0) return "the " + std::string(sides[i].name) + " does not start";
  }
  const auto start = CLOCK::now();
  std::optional<CLOCK::time_point> playing, first_end;
  std::string finding, stall;
  while (sides[0].running() || sides[1].running()) {
    const auto now = CLOCK::now();
    if (!playing && sides[0].playing() && sides[1].playing()) playing = now;
    // The drawn value doubles as the index of the side to end: 0 the host, 1 the joining side, 2
    // neither.
    if (playing && ended != 2 && !first_end && now - *playing >= end_after) {
      SIDE& side = sides[ended];
      side.ended_by_match = true;
      side.end();
      ending_ = std::string(side.name) + " ended at " +
                std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(end_after).count()) + " ms";
    }
    // Also true in the pass that has just killed a side, so the survivor's time starts at once.
    if (!first_end && (!sides[0].running() || !sides[1].running())) first_end = now;
    if (first_end && now - *first_end > survive_limit) {
      for (SIDE& side : sides)
        if (side.running()) stall = "the " + std::string(side.name) + " froze after the other side's end";
      break;
    }
    if (now - start > game_limit) {
      stall = "the game did not end in " + std::to_string(game_limit.count()) + " s";
      break;
    }
    std::this_thread::sleep_for(50ms);
  }
  for (SIDE& side : sides) {
    // A side still running here is stopped because of a limit. Marking it before end() keeps its
    // 137 out of the findings, so the stall is reported instead.
    side.ended_by_match = side.ended_by_match || side.running();
    side.end();
  }
  if (ending_.empty()) ending_ = "both played their steps";
  // A side's own finding first: the other side's freeze may follow from it.
  for (const SIDE& side : sides)
    if (finding.empty() && !side.ended_by_match && side.status != 0) finding = side.name + std::string(": ") + side.finding();
  if (finding.empty()) finding = stall;
  // What each side sent is what the other's next turn started on.
  for (int i = 0; i < 2; ++i) {
    const std::vector<std::string> sent = sides[i].digests_of('S'), taken = sides[1 - i].digests_of('R');
    // The last campaign sent may never have been taken over when a side was killed: three sent and
    // two taken count as two.
    hand_overs_ += std::min(sent.size(), taken.size());
    for (std::size_t k = 0; k < sent.size() && k < taken.size() && finding.empty(); ++k)
      if (sent[k] != taken[k])
        finding = "the campaign the " + std::string(sides[i].name) + " sent differs from the one taken over (hand-over " +
                  std::to_string(k + 1) + ")";
  }
  return finding;
}

}  // namespace qv7::test
