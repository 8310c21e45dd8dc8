#pragma once
// Internal state shared by SoundDevice, its buffers and the audio callback.
// The callback runs on SDL's audio thread, so every access takes the lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::detail {

struct Voice {
  std::string name;
  std::uint32_t flags = 0;
  std::uint32_t rate = 0;
  std::uint32_t block_align = 1;
  std::uint32_t frames = 0;
  // frames x 2, left and right; shared by the buffers of one sound file.
  std::shared_ptr<const std::vector<float>> samples;
  double position = 0;         // in frames of the buffer's own rate
  bool playing = false;
  bool lost = false;
  std::int32_t volume = 0;
};

struct Mixer {
  std::mutex lock;
  std::vector<Voice*> voices;
  bool active = true;
  std::function<void(const std::string&)> play_log;
  std::vector<float> accumulator;  // reused between calls

  // Mixes the next frames of the playing buffers into out.
  void mix(std::int16_t* out, int frames);
  // Plays the next frames where nobody listens (a virtual clock's wait):
  // the buffers move on and finish as mix would move them.
  void advance(int frames);

 private:
  // Moves each playing buffer on by frames, adding its samples to acc when
  // there is one.
  void play(int frames, float* acc);
};

}  // namespace plat::detail
