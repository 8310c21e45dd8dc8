#include "platform/dd/draw_recorder.hpp"

namespace plat {

namespace {
// Drawing runs on one thread; the recorder belongs to it.
thread_local DrawRecorder* active = nullptr;
}  // namespace

DrawRecorder::DrawRecorder() : previous_(active) { active = this; }

DrawRecorder::~DrawRecorder() { active = previous_; }

void DrawRecorder::note(const DrawCall& call) {
  if (active) active->calls_.push_back(call);
}

}  // namespace plat
