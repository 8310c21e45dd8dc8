#pragma once
// A record of the copies between surfaces, for tests that check which cell
// of which sheet went where. While a recorder lives, every copy that a
// surface carries out is appended to it (refused copies are not).

#include <cstdint>
#include <vector>

#include "platform/gfx/rect.hpp"

namespace plat {

class Surface;

struct DrawCall {
  const Surface* dest = nullptr;
  const Surface* src = nullptr;
  Rect src_rect{};
  Rect dest_rect{};
  std::uint32_t flags = 0;
  bool fast = false;  // blt_fast rather than blt
};

class DrawRecorder {
 public:
  // Becomes the active recorder; the one it replaces comes back at its end.
  DrawRecorder();
  ~DrawRecorder();
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;

  const std::vector<DrawCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  // Called by the surfaces for each copy made.
  static void note(const DrawCall& call);

 private:
  std::vector<DrawCall> calls_;
  DrawRecorder* previous_ = nullptr;
};

}  // namespace plat
