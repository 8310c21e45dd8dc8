#pragma once
// Renders this project's own music from note lists such as "D4:1 F4:.5 r:.5"
// (note name and octave, or r for a rest, then the length in beats).
#include <string>

#include "tools/sound/synth.hpp"

namespace qv7::sound {

enum class Instrument { brass, strings, bell, bass, flute };

class Composer {
 public:
  explicit Composer(float tempo_bpm) : beat_(60.0f / tempo_bpm) {}

  // Adds a voice playing the notes from a start beat; returns the beats used.
  float voice(Buffer& out, const std::string& notes, Instrument instrument, float start_beat, float volume);
  // Adds chords (notes joined by '+', as "D3+F3+A3:4") played together.
  float chords(Buffer& out, const std::string& chords, Instrument instrument, float start_beat, float volume);
  // Adds a drum pattern: 'x' snare, 'o' bass drum, 'r' roll, '.' rest, one step a half beat.
  void drums(Buffer& out, const std::string& pattern, float start_beat, float volume, std::uint32_t seed);

  float beat() const { return beat_; }

 private:
  void note(Buffer& out, float freq, float at, float length, Instrument instrument, float volume);
  float beat_;
};

}  // namespace qv7::sound
