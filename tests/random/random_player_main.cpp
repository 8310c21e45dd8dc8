// The random player of both programs, headless.
//   random_player game|editor [--seed S] [--steps N] [--out FILE]
//       plays from the seed, writing each step to FILE as it is taken
//   random_player game|editor --replay FILE
//       plays the steps of FILE again, exactly
//   random_player game|editor --shrink FILE --out FILE [--seconds T]
//       writes the fewest steps of FILE found in T seconds that still find
//       what FILE finds
//   random_player network [--seed S] [--steps N] [--out FOLDER]
//       a network game between two programs of its own (NETWORK_MATCH),
//       each side's log, steps and digests in FOLDER; no replay
// Every run takes --hang SECONDS (default 120): the wall time one step may
// take before the run counts as hung; and --known FILE, the findings
// already reported (one text a line). A known finding is printed as
// "KNOWN: <signature>" and play goes on past it. A run prints "games G
// steps N", then "boxes no: B, loads: L, e-mail records judged: R, known
// findings passed: K" (boxes of the editor answered No or Cancel, saved
// games of its own the game loaded, the records of its e-mail turn files
// among them), the game also the orders it gave in several steps and the
// e-mail turn files it loaded back as they were saved, and exits 0 when it
// found nothing new; otherwise it prints "FINDING: <signature>" and exits 1.
// For the short pass, which must take those branches:
//   --expect boxes-no,loads,email-records,known,turn-files,waypoints,sea
//                                   (sea: embarkations, sails and unloads)
//                                   exit 1 unless each named count is above 0
//   --force-known STEP              that step of the run raises a known finding
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/random/editor_player.hpp"
#include "tests/random/finding_watch.hpp"
#include "tests/random/game_player.hpp"
#include "tests/random/network_game_player.hpp"
#include "tests/random/network_match.hpp"
#include "tests/random/shrinker.hpp"
#include "tests/random/step_record.hpp"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: random_player game|editor|network [--seed S] [--steps N] [--out FILE] [--replay FILE]\n"
               "       [--shrink FILE --out FILE [--seconds T]] [--hang SECONDS] [--known FILE]\n"
               "       [--expect boxes-no,loads,email-records,known,turn-files,waypoints,sea]\n"
               "       [--force-known STEP]\n");
  return 2;
}

std::string this_program() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "random_player";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qv7::test;
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  if (mode != "game" && mode != "editor" && mode != "network" && mode != "network-side") return usage();
  // One side of a network game: its role comes before the options.
  const bool hosting = mode == "network-side" && argc > 2 && std::string(argv[2]) == "host";
  const int first_option = mode == "network-side" ? 3 : 2;
  std::uint32_t seed = 1;
  std::uint64_t steps = 1000;
  int hang = 120, seconds = 600;
  std::string out, replay, shrink, known, expect;
  std::uint64_t force_known = 0;
  std::string digests;
  std::uint16_t port = 0;
  for (int i = first_option; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--seed") seed = static_cast<std::uint32_t>(std::stoul(value));
    else if (option == "--steps") steps = std::stoull(value);
    else if (option == "--out") out = value;
    else if (option == "--replay") replay = value;
    else if (option == "--shrink") shrink = value;
    else if (option == "--hang") hang = std::stoi(value);
    else if (option == "--seconds") seconds = std::stoi(value);
    else if (option == "--known") known = value;
    else if (option == "--expect") expect = value;
    else if (option == "--force-known") force_known = std::stoull(value);
    else if (option == "--port") port = static_cast<std::uint16_t>(std::stoul(value));
    else if (option == "--digests") digests = value;
    else return usage();
  }
  if ((argc - first_option) % 2 != 0) return usage();
  if (mode == "network") {
    NETWORK_MATCH match(this_program(), seed, steps, hang, known, out.empty() ? "network" : out);
    const std::string finding = match.run();
    std::printf("network game: %s, hand-overs compared %llu\n", match.ending().c_str(),
                static_cast<unsigned long long>(match.hand_overs()));
    if (finding.empty()) return 0;
    FINDING_WATCH::print(finding);
    return 1;
  }

  if (!shrink.empty()) {
    if (out.empty()) return usage();
    std::vector<std::string> options = {"--hang", std::to_string(hang)};
    if (!known.empty()) options.insert(options.end(), {"--known", "'" + known + "'"});
    SHRINKER shrinker(this_program(), mode, options);
    const std::vector<std::string> lines = STEP_RECORD::read_lines(shrink);
    const std::string signature = shrinker.replay(lines);
    if (signature.empty()) {
      std::printf("the steps of %s find nothing\n", shrink.c_str());
      return 1;
    }
    const std::vector<std::string> few = shrinker.shrink(lines, signature, seconds);
    std::ofstream file(out, std::ios::trunc);
    file << "# " << signature << "\n";
    for (const std::string& line : few) file << line << '\n';
    std::printf("%zu of %zu steps find: %s\n", few.size(), lines.size(), signature.c_str());
    return 0;
  }

  STEP_RECORD record = replay.empty() ? STEP_RECORD(seed, out) : STEP_RECORD(STEP_RECORD::read_lines(replay));
  FINDING_WATCH watch(hang);
  if (!known.empty()) watch.read_known(known);
  if (force_known > 0) watch.force_known_at(force_known);
  std::string finding;
  std::uint64_t games = 0, boxes_no = 0, loads = 0, email_records = 0, turn_files = 0, waypoint_moves = 0,
                sea_orders = 0;
  if (mode == "network-side") {
    NETWORK_GAME_PLAYER player(hosting, port, record, watch, steps, digests);
    finding = player.run();
    games = player.played() ? 1 : 0;
    std::printf("hand-overs %llu, back at the main menu: %s\n", static_cast<unsigned long long>(player.hand_overs()),
                player.back_at_menu() ? "yes" : "no");
  } else if (mode == "game") {
    GAME_PLAYER player(record, watch, steps);
    finding = player.run();
    games = player.games();
    loads = player.loads();
    email_records = player.email_records();
    turn_files = player.email_turn_loads();
    const ORDER_PLAYER::COUNTS& orders = player.orders().counts();
    waypoint_moves = orders.waypoint_moves;
    sea_orders = orders.embarkations + orders.sails + orders.unloads;
    std::printf("%s, e-mail turn files loaded back: %llu\n", player.orders().text().c_str(),
                static_cast<unsigned long long>(turn_files));
    std::printf("turns %llu digest %zx\n", static_cast<unsigned long long>(player.hand_overs()), player.digest());
  } else {
    EDITOR_PLAYER player(record, watch, steps);
    finding = player.run();
    games = player.games();
    boxes_no = player.boxes_declined();
    std::printf("saves %llu turns %llu\n", static_cast<unsigned long long>(player.saves()),
                static_cast<unsigned long long>(player.turns()));
  }
  std::printf("games %llu steps %llu\n", static_cast<unsigned long long>(games),
              static_cast<unsigned long long>(record.steps()));
  std::printf("boxes no: %llu, loads: %llu, e-mail records judged: %llu, known findings passed: %llu\n",
              static_cast<unsigned long long>(boxes_no), static_cast<unsigned long long>(loads),
              static_cast<unsigned long long>(email_records), static_cast<unsigned long long>(watch.known_passed()));
  if (!finding.empty()) {
    FINDING_WATCH::print(finding);
    std::printf("at step %llu: %s\n", static_cast<unsigned long long>(record.steps()), record.last().c_str());
    return 1;
  }
  const std::map<std::string, std::uint64_t> counts = {
      {"boxes-no", boxes_no}, {"loads", loads}, {"email-records", email_records}, {"known", watch.known_passed()},
      {"turn-files", turn_files}, {"waypoints", waypoint_moves}, {"sea", sea_orders}};
  std::istringstream expected(expect);
  for (std::string name; std::getline(expected, name, ',');) {
    const auto count = counts.find(name);
    if (count == counts.end()) return usage();
    if (count->second == 0) {
      std::printf("EXPECTED: %s above 0\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
