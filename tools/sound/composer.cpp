/*
 * Turns note text into samples added to a shared buffer. voice and chords split the text into
 * tokens, convert beats to seconds with beat_ and call note for each pitch, while drums places
 * short Synth sounds on a half-beat grid. Everything is summed, so parts may be written in any
 * order over the same beats, and the caller has to bring the final level down.
 */
#include "tools/sound/composer.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/sound/wave_writer.hpp"

namespace qv7::sound {

namespace {

// Counts semitones from C and converts them to a MIDI number, where A4 is 69 and 440 Hz. Bb4 is 11
// - 1 = 10, then 12 * 5 + 10 = 70, about 466 Hz. Rests must be filtered out by the caller, since
// "r" throws here.
float frequency(const std::string& name) {
  static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + name);
  int semis = offsets[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++semis, ++i;
  else if (name[i] == 'b') --semis, ++i;
  int octave = std::stoi(name.substr(i));
  int midi = 12 * (octave + 1) + semis;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

}  // namespace

void Composer::note(Buffer& out, float f, float at, float len, Instrument ins, float vol) {
  const float two_pi = 6.28318530718f;
  // Extra time for the sound to die away after the note: strings fall to exp(-0.3 * 12), about 3
  // percent, before the samples stop, which avoids a click.
  float tail = ins == Instrument::bell ? 1.2f : ins == Instrument::strings ? 0.3f : 0.08f;
  std::size_t n = static_cast<std::size_t>((len + tail) * sample_rate);
  std::size_t start = static_cast<std::size_t>(at * sample_rate);
  if (out.size() < start + n) out.resize(start + n, 0.0f);
  // State of the low-pass filter for brass and strings; it carries over from sample to sample and
  // starts at zero for each note.
  float lp = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float t = float(i) / sample_rate;
    float env;
    switch (ins) {
      case Instrument::bell: env = std::exp(-t * 3.0f); break;
      case Instrument::strings: env = std::min(1.0f, t / 0.12f) * (t < len ? 1.0f : std::exp(-(t - len) * 12)); break;
      default: env = std::min(1.0f, t / 0.02f) * (t < len ? 1.0f - 0.25f * (t / len) : std::exp(-(t - len) * 40)); break;
    }
    float s;
    float vib = 1.0f + 0.004f * std::sin(two_pi * 5.5f * t) * std::min(1.0f, t / 0.3f);
    float p = f * t * vib;
    switch (ins) {
      case Instrument::brass: {
        float saw = 2.0f * (p - std::floor(p)) - 1.0f;
        // Brighter while the note opens, like a horn.
        float a = 0.08f + 0.25f * std::min(1.0f, t / 0.06f);
        lp += a * (saw - lp);
        s = lp;
        break;
      }
      case Instrument::strings: {
        // Two copies detuned by 0.4 percent beat against the main tone and make one note sound
        // like a section.
        float p2 = p * 1.004f, p3 = p * 0.996f;
        float saw = (2.0f * (p - std::floor(p)) - 1.0f) + (2.0f * (p2 - std::floor(p2)) - 1.0f) + (2.0f * (p3 - std::floor(p3)) - 1.0f);
        lp += 0.06f * (saw / 3.0f - lp);
        s = lp * 1.6f;
        break;
      }
      case Instrument::bell:
        // The upper partials are not whole multiples of the pitch, which gives the metallic ring.
        s = std::sin(two_pi * p) + 0.5f * std::sin(two_pi * p * 2.76f) + 0.25f * std::sin(two_pi * p * 5.4f);
        s *= 0.6f;
        break;
      case Instrument::bass:
        s = std::sin(two_pi * p) + 0.3f * std::sin(two_pi * 2 * p);
        break;
      default:  // flute
        s = std::sin(two_pi * p) + 0.15f * std::sin(two_pi * 3 * p);
        break;
    }
    out[start + i] += s * env * vol;
  }
}

float Composer::voice(Buffer& out, const std::string& notes, Instrument ins, float start, float vol) {
  std::istringstream in(notes);
  std::string tok;
  float pos = start;
  while (in >> tok) {
    auto colon = tok.find(':');
    std::string name = tok.substr(0, colon);
    float beats = colon == std::string::npos ? 1.0f : std::stof(tok.substr(colon + 1));
    // A note sounds for 92 percent of its beats while the position moves on by all of them, so
    // repeated notes stay separate. At tempo 100, "D4:1.5" takes 0.9 s and is held for 0.83 s.
    if (name != "r") note(out, frequency(name), pos * beat_, beats * beat_ * 0.92f, ins, vol);
    pos += beats;
  }
  return pos - start;
}

float Composer::chords(Buffer& out, const std::string& chords, Instrument ins, float start, float vol) {
  std::istringstream in(chords);
  std::string tok;
  float pos = start;
  while (in >> tok) {
    auto colon = tok.find(':');
    std::string names = tok.substr(0, colon);
    float beats = colon == std::string::npos ? 1.0f : std::stof(tok.substr(colon + 1));
    std::size_t from = 0;
    // Splits at each plus sign and starts all the notes at the same position: "D3+F3+A3:4" gives
    // three notes of four beats, and the position moves on once.
    while (from < names.size()) {
      std::size_t plus = names.find('+', from);
      std::string n = names.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
      if (n != "r") note(out, frequency(n), pos * beat_, beats * beat_ * 0.98f, ins, vol);
      if (plus == std::string::npos) break;
      from = plus + 1;
    }
    pos += beats;
  }
  return pos - start;
}

void Composer::drums(Buffer& out, const std::string& pattern, float start, float vol, std::uint32_t seed) {
  // One generator serves the whole pattern, so successive hits draw different noise, yet the same
  // seed repeats the part exactly.
  Synth synth(seed);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    float at = (start + 0.5f * static_cast<float>(i)) * beat_;
    char c = pattern[i];
    if (c == 'x') {
      Buffer snare = synth.noise(0.18f, 0.05f, 6000, 400);
      Synth::mix(out, snare, at, vol * 0.7f);
    } else if (c == 'o') {
      Buffer kick = Synth::tone(0.25f, 110, 45, Wave::sine, 0.002f, 0.05f);
      Synth::decay(kick, 0.08f);
      Synth::mix(out, kick, at, vol);
    } else if (c == 'r') {
      // Four taps an eighth of a beat apart fill the half-beat step, so neighbouring r steps join
      // into one steady roll.
      for (int k = 0; k < 4; ++k) {
        Buffer tap = synth.noise(0.06f, 0.02f, 5000, 300);
        Synth::mix(out, tap, at + k * beat_ / 8, vol * 0.45f);
      }
    }
  }
}

}  // namespace qv7::sound
