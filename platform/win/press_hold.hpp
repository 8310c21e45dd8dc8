#pragma once
// Which presses, of a key or of a mouse button, reach no window because
// they were aimed at a pop-up that went by itself (a timed summary): the
// user pressed to close it as it went, or just after, before he could see
// what came in its place.
//
// Presses made within the hold's time after the pop-up went are held. The
// box that shows next, unless a press was taken before it began, is
// guarded: it takes no press until its first paint; when it began as the
// hold ended, or within the hold's time after (it came in the pop-up's
// place), none made within the hold's time after that paint either; and
// none made within that time after a press it held. So a burst begun as
// the box came (a click and Return, a word typed) is held whole, never
// taken in part; the guard ends with the first press taken. A box that
// comes later, after the program worked on, still takes no press made
// before it showed. Presses are judged by when they were made, not by
// when the program reads them.

#include <cstdint>

namespace plat {

class Window;

class PressHold {
 public:
  // A pop-up went by itself at `now`; `time` is the hold's length.
  void pop_up_went(std::uint64_t now, std::uint32_t time);
  // A box begins to show (before its window is shown), is painted, ends.
  void box_begins(const Window* box, std::uint64_t now);
  void box_painted(const Window* box, std::uint64_t now);
  void box_ends(const Window* box);
  // Whether a press made at `made` is held.
  bool holds(std::uint64_t made);
  // Presses made before this clock value are held.
  std::uint64_t until() const { return until_; }

 private:
  std::uint32_t time_ = 0;
  std::uint64_t went_ = 0;  // when the last pop-up went
  std::uint64_t until_ = 0;
  // A pop-up went by itself, and since then no box began and no press was
  // taken: the next box is guarded.
  bool armed_ = false;
  const Window* box_ = nullptr;  // the box guarded, until a press is taken
  bool unpainted_ = false;       // it has not been painted yet
  bool timed_ = false;           // it came in the pop-up's place
};

}  // namespace plat
