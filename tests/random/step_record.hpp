#pragma once
// The steps of a random player's run, one a line: drawn from a seed and
// written to a file as they are taken (flushed, so a run that dies leaves
// every step it took), or read back from such a file to replay the run.

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qv7::test {

class STEP_RECORD {
 public:
  // Drawing: steps from the seed, written to the path (none when empty).
  STEP_RECORD(std::uint32_t seed, const std::string& path);
  // Replaying: the lines of a step file.
  explicit STEP_RECORD(std::vector<std::string> lines);

  bool replaying() const { return replaying_; }
  // A number from 0 to n - 1 (0 when n is 0).
  std::uint32_t draw(std::uint32_t n);
  // True with the chance of percent in a hundred.
  bool chance(std::uint32_t percent) { return draw(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[draw(static_cast<std::uint32_t>(items.size()))];
  }
  // The line that opens the next game or session (it starts with word):
  // replayed (lines before it passed over) or drawn unless spent; taken.
  // Void when there is none.
  std::optional<std::string> opening(const std::string& word, bool spent, const std::function<std::string()>& draw);
  // The next step of the game or session under way: replayed (Void at the
  // next opening line or the end) or drawn unless spent; taken.
  std::optional<std::string> step(const std::string& word, bool spent, const std::function<std::string()>& draw);
  // A step taken in the middle of another (the answer to a box the step
  // brought up): drawn, or replayed when the next line starts with word;
  // taken. Void when a replay has no such line there.
  std::optional<std::string> inner_step(const std::string& word, const std::function<std::string()>& draw);
  std::uint64_t steps() const { return steps_; }
  const std::string& last() const { return last_; }

  static std::vector<std::string> read_lines(const std::string& path);
  // A map position as a step writes it: "X,Y".
  static std::string position(std::int32_t x, std::int32_t y);
  // A name of several words as one word of a step, and back.
  static std::string one_word(std::string name);
  static std::string words(std::string word);
  // The exit code with which a player ends a game or an editing session
  // (no exit of the program's own).
  static constexpr int stop_code = 0x5107;

 private:
  // Notes a step taken (written when drawing).
  void take(const std::string& line);

  bool replaying_;
  std::mt19937 random_;
  std::ofstream out_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::uint64_t steps_ = 0;
  std::string last_;
};

}  // namespace qv7::test
