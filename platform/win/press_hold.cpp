#include "platform/win/press_hold.hpp"

#include <algorithm>

namespace plat {

void PressHold::pop_up_went(std::uint64_t now, std::uint32_t time) {
  time_ = time;
  went_ = now;
  until_ = std::max(until_, now + time);
  armed_ = true;
}

void PressHold::box_begins(const Window* box, std::uint64_t now) {
  if (!armed_) return;
  armed_ = false;
  box_ = box;
  unpainted_ = true;
  // A press that comes as a box shows seconds after the pop-up went was
  // not aimed at the pop-up; one a moment after could be.
  timed_ = now <= went_ + 2 * std::uint64_t{time_};
}

void PressHold::box_painted(const Window* box, std::uint64_t now) {
  if (box != box_ || !unpainted_) return;
  unpainted_ = false;
  if (timed_) until_ = std::max(until_, now + time_);
}

void PressHold::box_ends(const Window* box) {
  if (box != box_) return;
  box_ = nullptr;
  unpainted_ = false;
}

bool PressHold::holds(std::uint64_t made) {
  const bool held = unpainted_ || made < until_;
  if (!held) {
    armed_ = false;
    box_ = nullptr;
  } else if (box_) {
    until_ = std::max(until_, made + time_);
  }
  return held;
}

}  // namespace plat
