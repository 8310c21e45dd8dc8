#pragma once
// GUESS_DELAYS: how long the host makes an address wait before it checks
// that address's next answer to the password challenge. Anyone who reaches
// the port may read the game and answer, on one new connection after
// another; each wrong answer doubles its address's wait, from 1 s up to
// 60 s, so that one address gets a handful of guesses a minute, and after
// 10 quiet minutes past its wait the address is forgotten. An answer from
// an address with no wait running is checked at once: a joiner is never
// held back by another address's guesses. The table keeps at most
// most_addresses addresses; a new one beyond them pushes out the one whose
// wait ended first. It also counts the wrong answers of the current wait
// for the host's player.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace qv7::game {

class GUESS_DELAYS {
 public:
  using CLOCK = std::chrono::steady_clock;

  static constexpr CLOCK::duration first_wait = std::chrono::seconds(1);
  static constexpr CLOCK::duration longest_wait = std::chrono::seconds(60);
  static constexpr CLOCK::duration quiet_time = std::chrono::minutes(10);
  static constexpr std::size_t most_addresses = 1024;

  // Whether an answer from the address may be checked now.
  bool may_check(const std::string& address, CLOCK::time_point now) const;
  // How long from now until an answer from the address may be checked.
  CLOCK::duration wait_left(const std::string& address, CLOCK::time_point now) const;
  // An answer from the address was checked now and was wrong.
  void note_wrong(const std::string& address, CLOCK::time_point now);

  // A new wait for the joining player: the count starts again; the
  // addresses keep their waits.
  void begin_wait() { wrong_answers_ = 0; }
  // The wrong answers checked since the wait began.
  std::size_t wrong_answers() const { return wrong_answers_; }
  // The addresses remembered.
  std::size_t addresses() const { return records_.size(); }

 private:
  struct RECORD {
    std::uint32_t wrong = 0;
    // Its next answer is checked from then on.
    CLOCK::time_point waits_until;
  };

  void forget_quiet(CLOCK::time_point now);

  std::map<std::string, RECORD> records_;
  std::size_t wrong_answers_ = 0;
};

}  // namespace qv7::game
