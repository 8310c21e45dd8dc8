#pragma once
// A busy wait on the window's thread: no message is handled while it runs,
// unless a wait that answers the window's messages has been handed over.

#include <cstdint>
#include <functional>

namespace qv7 {

struct GLIM_DELAY {
  // Returns after that many milliseconds (at once for 0 or less).
  static void delay(std::int32_t milliseconds);

  // A wait that answers the window's messages until the deadline (a value
  // of the program's millisecond clock); it may throw to end what waits.
  using ANSWERING_WAIT = std::function<void(std::uint64_t deadline)>;
  // While one is handed over, every delay waits through it; a delay made
  // by what it answers waits busily, so that no answer runs inside another.
  // Answers the one handed over before (an empty one for none).
  static ANSWERING_WAIT hand_over_waits(ANSWERING_WAIT wait);
};

}  // namespace qv7
