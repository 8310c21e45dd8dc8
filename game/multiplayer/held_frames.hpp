#pragma once
// HELD_FRAMES: what the other side sends while one of its lists plays, but
// its chat and control lines, kept as the frames came until the list has
// played. An honest peer sends meanwhile at most the rest of its turn: its
// next lists (no more records than one turn makes), its two control lines,
// the snapshot of the finished turn and its chat, a few megabytes on the
// largest shipped campaign. A next frame is read only while those held
// take less than `room`, so that no more than `room` and one frame
// (max_network_frame) is ever held; beyond it nothing is read until the
// list has played, and the peer's sending waits as TCP makes it wait.

#include <cstddef>
#include <deque>
#include <string>

namespace qv7::game {

class HELD_FRAMES {
 public:
  static constexpr std::size_t room = 16u * 1024u * 1024u;
  // What a frame costs beyond its bytes: its place in the queue.
  static constexpr std::size_t cost_of_a_frame = 64;

  bool empty() const { return frames_.empty(); }
  // No next frame is to be read.
  bool full() const { return bytes_ >= room; }
  // The bytes held, with each frame's cost.
  std::size_t bytes() const { return bytes_; }
  void hold(std::string frame);
  // The first frame held, no longer held.
  std::string take();
  // Lets every frame go, and the memory they took.
  void clear();

 private:
  std::deque<std::string> frames_;
  std::size_t bytes_ = 0;
};

}  // namespace qv7::game
