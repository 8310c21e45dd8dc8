#include "platform/win/press_hold.hpp"

#include <algorithm>

namespace plat {

void PressHold::pop_up_went(std::uint64_t now, std::uint32_t time) {
  time_ = time;
  went_ = now;
  until_ = std::max(until_, now + time);
  armed_ = true;
  // A box guarded still (the pop-up itself) hands its guard to the next;
  // a word or a burst begun goes on into it.
  box_ = nullptr;
  unpainted_ = false;
}

void PressHold::box_begins(const Window* box, std::uint64_t now) {
  if (!armed_) return;
  armed_ = false;
  box_ = box;
  unpainted_ = true;
  typed_ = false;
  word_in_box_ = false;
  // A press that comes as a box shows seconds after the pop-up went was
  // not aimed at the pop-up; one a moment after could be.
  timed_ = now <= went_ + 2 * std::uint64_t{time_};
}

void PressHold::box_painted(const Window* box, std::uint64_t now) {
  if (box != box_ || !unpainted_) return;
  unpainted_ = false;
  painted_ = now;
  if (timed_) answers_until_ = std::max(answers_until_, now + time_);
}

void PressHold::box_ends(const Window* box) {
  if (box != box_) return;
  box_ = nullptr;
  unpainted_ = false;
  word_until_ = 0;
  answers_until_ = 0;
}

bool PressHold::holds(Press press, std::uint64_t made, bool to_field) {
  const bool guarded = box_ != nullptr;
  const bool unseen = guarded && (unpainted_ || made < painted_);
  bool held = made < until_ || unseen || (guarded && made < word_until_);
  if (!held && guarded && press == Press::answer) {
    held = (word_in_box_ && to_field) || (timed_ && !typed_ && made < answers_until_);
  }
  if (armed_ || guarded) count(press, made, held);
  return held;
}

void PressHold::count(Press press, std::uint64_t made, bool held) {
  const bool guarded = box_ != nullptr;
  if (!held && !guarded) {
    // Taken before a box began: the user went on, the next box is not
    // guarded.
    armed_ = false;
    word_until_ = 0;
    answers_until_ = 0;
    return;
  }
  if (press == Press::typing && held) {
    word_until_ = std::max(word_until_, made + time_);
    if (guarded && !unpainted_ && made >= painted_) word_in_box_ = true;
  } else if (press == Press::typing && guarded) {
    typed_ = true;
    word_in_box_ = false;
  } else if (press == Press::answer && held && !typed_) {
    answers_until_ = std::max(answers_until_, made + time_);
  }
}

std::uint64_t PressHold::until(Press press) const {
  std::uint64_t until = until_;
  if (!box_) return until;
  until = std::max(until, word_until_);
  if (press == Press::answer && timed_ && !typed_ && !unpainted_) until = std::max(until, answers_until_);
  return until;
}

}  // namespace plat
