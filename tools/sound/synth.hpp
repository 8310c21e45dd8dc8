#pragma once
// Building blocks for the synthesised sounds: noise, oscillators, filters,
// envelopes and mixing, all deterministic from a seed.
#include <cstdint>
#include <vector>

namespace qv7::sound {

using Buffer = std::vector<float>;

enum class Wave { sine, saw, square, triangle };

class Synth {
 public:
  explicit Synth(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}

  float white();  // uniform in [-1, 1)

  static Buffer silence(float seconds);
  // Noise with an exponential decay (time constant in seconds), band-limited.
  Buffer noise(float seconds, float decay, float lowpass_hz, float highpass_hz = 0.0f);
  // A tone gliding from f0 to f1 with attack and release ramps.
  static Buffer tone(float seconds, float f0, float f1, Wave wave, float attack = 0.005f, float release = 0.05f);
  // A running engine: pulsed saw with rough noise, wobbling around freq.
  Buffer engine(float seconds, float freq, float roughness, float wobble_hz);

  static void lowpass(Buffer& b, float hz);
  static void highpass(Buffer& b, float hz);
  static void fade(Buffer& b, float in_seconds, float out_seconds);
  static void decay(Buffer& b, float time_constant);
  static void gain(Buffer& b, float g);
  static void normalise(Buffer& b, float peak);
  // Adds src into dst starting at a time, growing dst as needed.
  static void mix(Buffer& dst, const Buffer& src, float at_seconds, float g = 1.0f);
  // Simple comb-filter echo for space.
  static Buffer reverb(const Buffer& b, float amount, float room = 1.0f);
  static float seconds(const Buffer& b);
  // Cuts the buffer to at most the given length, with a short fade at the end.
  static void limit(Buffer& b, float seconds);

 private:
  std::uint32_t state_;
};

}  // namespace qv7::sound
