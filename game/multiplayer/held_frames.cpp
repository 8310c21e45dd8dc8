/*
 * Queues whole frames in order and keeps the byte count in step, so that full() needs no walk.
 */
#include "game/multiplayer/held_frames.hpp"

#include <utility>

namespace qv7::game {

void HELD_FRAMES::hold(std::string frame) {
  bytes_ += frame.size() + cost_of_a_frame;
  frames_.push_back(std::move(frame));
}

std::string HELD_FRAMES::take() {
  // The queue must not be empty here: front() has no check.
  std::string frame = std::move(frames_.front());
  frames_.pop_front();
  bytes_ -= frame.size() + cost_of_a_frame;
  return frame;
}

void HELD_FRAMES::clear() {
  std::deque<std::string>().swap(frames_);
  bytes_ = 0;
}

}  // namespace qv7::game
