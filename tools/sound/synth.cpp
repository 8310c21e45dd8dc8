/*
 * Turns lengths, pitches and envelopes into float sample buffers at sample_rate. Generators fill a
 * new buffer, then shape it with the same in-place filters and envelopes that callers can apply
 * themselves. Only white() changes state_, and noise() and engine() draw from it once per sample,
 * so reordering those calls on one Synth changes the sounds that follow.
 */
#include "tools/sound/synth.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sound/wave_writer.hpp"

namespace qv7::sound {

namespace {
constexpr float two_pi = 6.28318530718f;
// Negative lengths count as zero and fractions are cut off: 0.02 s gives 441 frames.
std::size_t frames(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * sample_rate); }
float osc(Wave w, float phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::sine: return std::sin(two_pi * phase);
    case Wave::saw: return 2.0f * phase - 1.0f;
    case Wave::square: return phase < 0.5f ? 0.8f : -0.8f;
    default: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
  }
}
}  // namespace

// Xorshift step; the low 24 bits divided by 2^23, minus 1, give the sample, so 0x800000 maps to 0.
float Synth::white() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ & 0xffffff) / 8388608.0f - 1.0f;
}

Buffer Synth::silence(float seconds) { return Buffer(frames(seconds), 0.0f); }

// A zero lp, hp or decay_tc skips that stage. Decay runs last so the filters cannot smear the
// envelope.
Buffer Synth::noise(float seconds, float decay_tc, float lp, float hp) {
  Buffer b(frames(seconds));
  for (auto& s : b) s = white();
  if (lp > 0) lowpass(b, lp);
  if (hp > 0) highpass(b, hp);
  if (decay_tc > 0) decay(b, decay_tc);
  return b;
}

Buffer Synth::tone(float seconds, float f0, float f1, Wave wave, float attack, float release) {
  Buffer b(frames(seconds));
  float phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    float t = b.size() > 1 ? float(i) / float(b.size() - 1) : 0.0f;
    // Geometric glide, equal ratios in equal times: 200 to 800 Hz passes 400 halfway. Both
    // frequencies must be nonzero and of the same sign.
    float f = f0 * std::pow(f1 / f0, t);
    b[i] = osc(wave, phase);
    // Accumulating phase, rather than computing it from time, keeps the wave continuous while f
    // changes.
    phase += f / sample_rate;
    phase -= std::floor(phase);
  }
  fade(b, attack, release);
  return b;
}

Buffer Synth::engine(float seconds, float freq, float rough, float wobble_hz) {
  Buffer b(frames(seconds));
  float phase = 0, lp = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    float t = float(i) / sample_rate;
    float f = freq * (1.0f + 0.04f * std::sin(two_pi * wobble_hz * t));
    phase += f / sample_rate;
    phase -= std::floor(phase);
    float pulse = osc(Wave::saw, phase) * (0.6f + 0.4f * osc(Wave::square, std::fmod(phase * 0.5f, 1.0f)));
    // One-pole smoothing dulls the noise before rough blends it against the pulse.
    lp += 0.2f * (white() - lp);
    b[i] = pulse * (1.0f - rough) + lp * rough * 2.0f;
  }
  lowpass(b, freq * 8);
  return b;
}

void Synth::lowpass(Buffer& b, float hz) {
  float a = 1.0f - std::exp(-two_pi * hz / sample_rate), y = 0;
  for (auto& s : b) s = y += a * (s - y);
}

// Subtracts a running low-pass from the signal, leaving what changes faster than hz.
void Synth::highpass(Buffer& b, float hz) {
  float a = 1.0f - std::exp(-two_pi * hz / sample_rate), y = 0;
  for (auto& s : b) {
    y += a * (s - y);
    s -= y;
  }
}

void Synth::fade(Buffer& b, float in_s, float out_s) {
  // Ramps are capped at the buffer length; on short buffers they overlap and multiply.
  std::size_t in = std::min(frames(in_s), b.size()), out = std::min(frames(out_s), b.size());
  for (std::size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
  for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
}

void Synth::decay(Buffer& b, float tc) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= std::exp(-float(i) / sample_rate / tc);
}

void Synth::gain(Buffer& b, float g) {
  for (auto& s : b) s *= g;
}

void Synth::normalise(Buffer& b, float peak) {
  float m = 0;
  for (float s : b) m = std::max(m, std::fabs(s));
  // Near-silent buffers stay as they are, avoiding a division by zero or a huge gain.
  if (m > 1e-6f) gain(b, peak / m);
}

// src must not be dst itself, because growing dst would also lengthen the loop over src.
void Synth::mix(Buffer& dst, const Buffer& src, float at, float g) {
  std::size_t start = frames(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * g;
}

Buffer Synth::reverb(const Buffer& b, float amount, float room) {
  static constexpr float delays[4] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
  Buffer out = b;
  // Extra room for the echoes to ring on after the input ends.
  out.resize(b.size() + frames(0.4f * room), 0.0f);
  for (float d : delays) {
    std::size_t n = frames(d * room);
    Buffer line(out.size(), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
      float in = i < b.size() ? b[i] : 0.0f;
      // Feedback comb: each pass returns n frames later at 0.7 strength, so an impulse of 1
      // repeats as 0.7, 0.49 and so on.
      line[i] = in + (i >= n ? 0.7f * line[i - n] : 0.0f);
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += amount * 0.25f * line[i];
  }
  return out;
}

float Synth::seconds(const Buffer& b) { return float(b.size()) / sample_rate; }

void Synth::limit(Buffer& b, float s) {
  std::size_t n = frames(s);
  if (b.size() > n) {
    b.resize(n);
    // Only a buffer that was cut gets this fade, which brings its last sample to zero and avoids a
    // click.
    std::size_t tail = std::min<std::size_t>(frames(0.02f), n);
    for (std::size_t i = 0; i < tail; ++i) b[n - 1 - i] *= float(i) / float(tail);
  }
}

}  // namespace qv7::sound
