#pragma once
// A network game of the random player between two real programs: this
// program started twice, as the host and as the joining side
// (NETWORK_GAME_PLAYER, "random_player network-side"), on a loopback port
// of its own. Drawn from the seed: the sides' seeds, and whether one side's
// program is ended (SIGKILL) and when, counted from the moment both play.
// Findings: a side's own finding; a side still running some seconds after
// the other's program ended (a freeze: it never got back to the main
// menu); a game that does not end in its time; and campaigns that differ
// after a hand-over (what one side sent against what the other's turn
// started on).

#include <cstdint>
#include <string>

namespace qv7::test {

class NETWORK_MATCH {
 public:
  // program: this random player; out: the folder of the sides' logs, step
  // and digest files.
  NETWORK_MATCH(std::string program, std::uint32_t seed, std::uint64_t steps, int hang, std::string known,
                std::string out);
  // Plays the game; the finding's signature, empty when none.
  std::string run();
  std::uint64_t hand_overs() const { return hand_overs_; }
  // What the match did: "host ended at 3400 ms", "joining side ended ..."
  // or "both played their steps".
  const std::string& ending() const { return ending_; }

 private:
  std::string program_;
  std::uint32_t seed_;
  std::uint64_t steps_;
  int hang_;
  std::string known_;
  std::string out_;
  std::uint64_t hand_overs_ = 0;
  std::string ending_;
};

}  // namespace qv7::test
