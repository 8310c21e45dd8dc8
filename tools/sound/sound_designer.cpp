/*
 * Synthesises the game's effects and three pieces of music and returns them in memory as named
 * mono clips. Each effect goes through one helper that creates a Synth, runs the recipe, limits
 * the length and then normalises the peak. Recipes layer small builders: shot feeds volley, and
 * both are mixed with blast, engines, water or horns. The same Synth is handed through a whole
 * recipe, so one more random draw changes the noise that follows it in that clip. Music and
 * fanfares are written as note text for Composer.
 */
#include "tools/sound/sound_designer.hpp"

#include <cmath>
#include <functional>

#include "tools/sound/composer.hpp"
#include "tools/sound/wave_writer.hpp"

namespace qv7::sound {

namespace {

// ---- effects -------------------------------------------------------------

Buffer shot(Synth& s, float size) {  // one gun shot: crack and body
  // The size must be above zero because it divides. A larger size gives a longer and duller shot:
  // 0.6 lasts 0.18 s with a thump starting at 190 Hz, while 3.0 lasts 0.42 s and starts at 70 Hz.
  Buffer b = s.noise(0.12f + 0.1f * size, 0.015f + 0.03f * size, 3000 + 3000 / size, 80);
  Buffer thump = Synth::tone(0.15f, 90 / size + 40, 35, Wave::sine, 0.001f, 0.05f);
  Synth::decay(thump, 0.04f * size);
  Synth::mix(b, thump, 0, 0.8f);
  return b;
}

// Scatters shots over the clip, each with its own size and loudness so that they do not sound like
// copies. The last 0.15 s is kept free of starting points to leave room for the final shot.
Buffer volley(Synth& s, float seconds, int shots, float size, float spread) {
  Buffer out = Synth::silence(seconds);
  for (int i = 0; i < shots; ++i) {
    // Each shot gets an equal slot and starts a quarter of the way in, moved by the spread. With
    // white noise from -1 to 1, a spread of 1 puts it between 0 and half of the slot, which sounds
    // ragged; 0.2 keeps it between 0.2 and 0.3, an even machine-gun rate.
    float at = (seconds - 0.15f) * (float(i) + 0.5f * (s.white() * spread + 1.0f) * 0.5f) / float(shots);
    Synth::mix(out, shot(s, size * (0.8f + 0.3f * std::fabs(s.white()))), std::max(0.0f, at), 0.6f + 0.3f * std::fabs(s.white()));
  }
  return out;
}

// The size must be above zero. A larger size darkens the roar, from 1100 at size 1 to 650 at size
// 2 in the third noise value, and lets the thump ring longer.
Buffer blast(Synth& s, float seconds, float size) {  // explosion: thump, roar and debris
  Buffer b = s.noise(seconds, seconds * 0.28f, 900 / size + 200, 30);
  Buffer thump = Synth::tone(std::min(seconds, 0.6f), 70, 28, Wave::sine, 0.002f, 0.1f);
  Synth::decay(thump, 0.15f * size);
  Synth::mix(b, thump, 0, 1.2f);
  Buffer crack = s.noise(0.08f, 0.02f, 7000, 500);
  Synth::mix(b, crack, 0, 0.6f);
  // Debris falls at random from 0.1 s to 0.1 s plus half the length. Each piece lasts 0.04 s, so
  // for random values up to 1 a blast of 0.28 s or more holds all of it.
  for (int i = 0; i < 6; ++i) {
    Buffer debris = s.noise(0.04f, 0.01f, 4000, 800);
    Synth::mix(b, debris, 0.1f + (seconds * 0.5f) * std::fabs(s.white()), 0.15f);
  }
  return b;
}

Buffer prop_plane(Synth& s, float seconds, float pitch, bool pass) {
  Buffer b = s.engine(seconds, pitch, 0.25f, 3.0f);
  if (pass) {  // rises then falls as it flies past
    for (std::size_t i = 0; i < b.size(); ++i) {
      float t = float(i) / float(b.size());
      // Half a sine wave over the clip: the volume starts at a quarter, is full in the middle and
      // returns to a quarter at the end.
      b[i] *= 0.25f + 0.75f * std::sin(3.14159f * t);
    }
  }
  Synth::fade(b, 0.1f, 0.2f);
  return b;
}

// Noise makes the roar and a quiet tone sliding from 2200 to 1400 Hz the whine. They are mixed
// before the volume curve, so both swell and fade together as the jet passes.
Buffer jet(Synth& s, float seconds) {
  Buffer roar = s.noise(seconds, 0, 5000, 600);
  Buffer whine = Synth::tone(seconds, 2200, 1400, Wave::sine, 0.2f, 0.3f);
  Synth::mix(roar, whine, 0, 0.12f);
  for (std::size_t i = 0; i < roar.size(); ++i) {
    float t = float(i) / float(roar.size());
    roar[i] *= 0.2f + 0.8f * std::sin(3.14159f * t);
  }
  Synth::fade(roar, 0.05f, 0.1f);
  return roar;
}

Buffer tracks(Synth& s, float seconds, float pitch) {  // tank: engine plus squealing track links
  Buffer b = s.engine(seconds, pitch, 0.35f, 1.5f);
  // A clank every 0.11 s, stopping 0.1 s before the end so that the last one is complete. A clip
  // of 1.5 s gets 13 of them.
  for (float t = 0.05f; t < seconds - 0.1f; t += 0.11f) {
    Buffer clank = s.noise(0.05f, 0.012f, 5000, 1500);
    Synth::mix(b, clank, t, 0.25f);
  }
  Synth::fade(b, 0.15f, 0.25f);
  return b;
}

Buffer march(Synth& s, float seconds, float pace) {  // boots on a road
  Buffer b = Synth::silence(seconds);
  // The pace is the time between steps in seconds, so a smaller value marches faster: in 1.5 s a
  // pace of 0.28 gives 5 steps and 0.24 gives 6. It must be above zero or the loop never ends.
  for (float t = 0.02f; t < seconds - 0.1f; t += pace) {
    for (int k = 0; k < 3; ++k) {
      Buffer step = s.noise(0.07f, 0.02f, 1500, 150);
      // Three boots land about 0.03 s apart with a small random shift, so a step sounds like a
      // group and not one man. Starting at 0.02 s leaves room for a shift of -0.01 s on the first
      // boot.
      Synth::mix(b, step, t + 0.03f * k + 0.01f * s.white(), 0.5f);
    }
  }
  Buffer wind = s.noise(seconds, 0, 400, 50);
  Synth::mix(b, wind, 0, 0.08f);
  Synth::fade(b, 0.05f, 0.2f);
  return b;
}

Buffer water(Synth& s, float seconds, float level) {
  Buffer b = s.noise(seconds, 0, 700, 60);
  // A slow swell of about 3 s per wave moves the volume between 0.2 and 1.0 of the level. It
  // starts at 0.6 and first peaks after 0.75 s, so short clips hear only the rising part.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] *= level * (0.6f + 0.4f * std::sin(float(i) / sample_rate * 2.1f));
  return b;
}

Buffer horn(float seconds, float f) {
  Buffer a = Synth::tone(seconds, f, f, Wave::saw, 0.08f, 0.2f);
  // The second tone is 1.26 times higher, about a major third, which makes the two-note chord of a
  // ship's horn: 110 Hz is joined by 139 Hz. The filter comes after the mix so that it softens
  // both.
  Buffer b = Synth::tone(seconds, f * 1.26f, f * 1.26f, Wave::saw, 0.08f, 0.2f);
  Synth::mix(a, b, 0, 0.8f);
  Synth::lowpass(a, 900);
  return a;
}

Buffer bubbles(Synth& s, float seconds, int count) {
  Buffer b = Synth::silence(seconds);
  // Each bubble starts between 300 and 800 Hz and rises to 1.8 times that. Starts end 0.08 s
  // before the clip does, which holds the 0.06 s bubble, so the clip must be longer than 0.08 s.
  for (int i = 0; i < count; ++i) {
    float f = 300 + 500 * std::fabs(s.white());
    Buffer bub = Synth::tone(0.06f, f, f * 1.8f, Wave::sine, 0.003f, 0.02f);
    Synth::mix(b, bub, (seconds - 0.08f) * std::fabs(s.white()), 0.3f);
  }
  return b;
}

Buffer blip(float seconds, float f0, float f1, Wave w = Wave::sine) {
  Buffer b = Synth::tone(seconds, f0, f1, w, 0.002f, seconds * 0.6f);
  return b;
}

// ---- music ------------------------------------------------------------------

// Main-menu theme: a march in D minor, 16 bars, loops cleanly (ends on the
// dominant, starts on the tonic).
Buffer theme() {
  // Tempo 100 makes a beat 0.6 s. Melody, chords, bass and drums each add up to 64 beats, 16 bars
  // of four; a change to one part must keep that sum or the loop falls out of step.
  Composer c(100);
  Buffer out;
  const std::string melody =
      "D4:1.5 E4:.5 F4:1 A4:1 G4:1.5 F4:.5 E4:2 "
      "C4:1.5 D4:.5 E4:1 G4:1 F4:1.5 E4:.5 D4:2 "
      "D4:1.5 E4:.5 F4:1 A4:1 D5:2 C5:1 A4:1 "
      "Bb4:1.5 A4:.5 G4:1 E4:1 A4:4 "
      "F4:1 A4:1 D5:1.5 C5:.5 Bb4:1 A4:1 G4:2 "
      "E4:1 G4:1 C5:1.5 Bb4:.5 A4:1 G4:1 F4:2 "
      "D4:1 F4:1 A4:1 D5:1 C5:1.5 Bb4:.5 A4:2 "
      "G4:1 E4:1 C#4:1 E4:1 A4:4";
  c.voice(out, melody, Instrument::brass, 0, 0.32f);
  c.chords(out,
           "D3+F3+A3:4 A2+C#3+E3:4 C3+E3+G3:4 D3+F3+A3:4 D3+F3+A3:4 F3+A3+C4:4 G3+Bb3+D4:4 A2+C#3+E3:4 "
           "F3+A3+C4:4 C3+E3+G3:4 C3+E3+G3:4 F3+A3+C4:4 D3+F3+A3:4 F3+A3+C4:4 G3+Bb3+E4:4 A2+C#3+E3:4",
           Instrument::strings, 0, 0.09f);
  c.voice(out,
          "D2:2 A2:2 A2:2 E2:2 C2:2 G2:2 D2:2 A2:2 D2:2 A2:2 F2:2 C3:2 G2:2 D2:2 A2:2 E2:2 "
          "F2:2 C3:2 C2:2 G2:2 C2:2 G2:2 F2:2 C3:2 D2:2 A2:2 F2:2 C3:2 G2:2 E2:2 A2:2 E2:2",
          Instrument::bass, 0, 0.25f);
  std::string bar = "o.x.o.x.";
  std::string drums;
  // Every fourth bar replaces its second half with a roll, which marks the end of the phrase. Each
  // bar string has eight half-beat steps, four beats.
  for (int i = 0; i < 16; ++i) drums += (i % 4 == 3) ? "o.x.orrr" : bar;
  c.drums(out, drums, 0, 0.35f, 7);
  // Instruments ring on after their last beat, so the buffer is longer than the music. Limiting it
  // to 64 beats, 38.4 s, lets the next pass begin exactly on the beat.
  Synth::limit(out, 64 * c.beat());
  Synth::normalise(out, 0.85f);
  return out;
}

// Intro: a slow swell of strings and timpani into the march motif.
Buffer intro() {
  Composer c(72);
  Buffer out;
  // Eight chords of four beats make 32 beats, about 26.7 s at tempo 72, and the other parts are
  // laid out on the same length.
  c.chords(out, "D2+A2+D3:4 Bb1+F2+D3:4 G1+D2+Bb2:4 A1+E2+C#3:4 D2+A2+F3:4 Bb1+F2+D3:4 C2+G2+E3:4 A1+E2+C#3:4",
           Instrument::strings, 0, 0.16f);
  // The 64 half-beat steps cover the same 32 beats: rolls in bars 1, 3 and 5, single bass drums in
  // bar 7 and a last roll under the final chord.
  c.drums(out, "rrrrrrrr........rrrrrrrr........rrrrrrrr........o.o.o.o.rrrrrrrr", 0, 0.4f, 3);
  // The rest of 16 beats holds brass and bass back until the second half, after the first four
  // chords.
  c.voice(out, "r:16 D4:1.5 E4:.5 F4:1 A4:1 G4:1.5 F4:.5 E4:2 D5:3 C5:1 A4:4", Instrument::brass, 0, 0.3f);
  c.voice(out, "r:16 D3:4 C3:4 Bb2:4 A2:4", Instrument::bass, 0, 0.25f);
  // The order matters: the fade has to come after the reverb so that it also takes down the echo,
  // and normalising comes last so that the peak is measured on the finished sound.
  Buffer wet = Synth::reverb(out, 0.5f, 1.5f);
  Synth::fade(wet, 1.0f, 1.5f);
  Synth::normalise(wet, 0.85f);
  return wet;
}

// Credits: the theme's tune in F major, gentle, about 17 seconds.
Buffer credits() {
  Composer c(84);
  Buffer out;
  c.voice(out, "F4:1.5 G4:.5 A4:1 C5:1 Bb4:1.5 A4:.5 G4:2 E4:1.5 F4:.5 G4:1 Bb4:1 A4:1.5 G4:.5 F4:2 "
               "F4:1 A4:1 C5:1.5 Bb4:.5 A4:1 G4:1 F4:4",
          Instrument::flute, 0, 0.3f);
  c.chords(out, "F3+A3+C4:4 C3+E3+G3:4 C3+E3+Bb3:4 F3+A3+C4:4 F3+A3+C4:4 F3+A3+C4:4", Instrument::strings, 0, 0.1f);
  c.voice(out, "F2:4 C2:4 C2:4 F2:4 F2:4 F2:4", Instrument::bass, 0, 0.2f);
  Buffer wet = Synth::reverb(out, 0.4f);
  Synth::fade(wet, 0.3f, 1.0f);
  Synth::normalise(wet, 0.8f);
  return wet;
}

// Plays a short tune over optional string chords; an empty chord text leaves the lead alone. Beats
// are counted from the tempo, so a part added later by another Composer must use the same tempo to
// stay together with it.
Buffer fanfare(const std::string& melody, const std::string& chords, float tempo, Instrument lead = Instrument::brass) {
  Composer c(tempo);
  Buffer out;
  c.voice(out, melody, lead, 0, 0.35f);
  if (!chords.empty()) c.chords(out, chords, Instrument::strings, 0, 0.1f);
  Buffer wet = Synth::reverb(out, 0.35f);
  Synth::fade(wet, 0.01f, 0.4f);
  Synth::normalise(wet, 0.8f);
  return wet;
}

}  // namespace

// The clips come back in the order of the calls below, effects first and music last.
std::vector<SoundFile> SoundDesigner::design_all() {
  std::vector<SoundFile> out;
  std::uint32_t seed = 1;
  // Each effect gets its own seed, so one sound's change leaves the others alone.
  auto add = [&](const std::string& name, const std::function<Buffer(Synth&)>& make, float max_seconds, float peak = 0.8f) {
    // The seed is the place in the sequence, and it advances even for recipes that ignore the
    // generator. A new effect put in the middle therefore changes the noise of all later ones;
    // added after the last effect, it leaves them as they are.
    Synth s(seed++);
    Buffer b = make(s);
    // The length is limited before the peak is set, so a loud moment beyond the limit cannot make
    // the part that is kept too quiet.
    Synth::limit(b, max_seconds);
    Synth::normalise(b, peak);
    out.push_back({name, std::move(b), 1});
  };

  // Land combat; the lengths stay inside the waits the game makes after them.
  add("battle1.wav", [](Synth& s) { return volley(s, 0.27f, 5, 0.6f, 1); }, 0.27f);
  add("battle2.wav", [](Synth& s) { return volley(s, 0.36f, 7, 0.7f, 1); }, 0.36f);
  add("battle3.wav", [](Synth& s) { return volley(s, 0.27f, 4, 0.8f, 1); }, 0.27f);
  // Rifle fire with one heavy gun on top. The gun at size 2.0 lasts 0.32 s, more than the 0.27 s
  // allowed, so its end is given up to the limit.
  add("battle4.wav", [](Synth& s) { Buffer b = volley(s, 0.27f, 4, 0.7f, 1); Synth::mix(b, shot(s, 2.0f), 0.02f, 0.9f); return b; }, 0.27f);
  add("battle5.wav", [](Synth& s) { Buffer b = volley(s, 0.27f, 3, 0.7f, 1); Synth::mix(b, shot(s, 2.2f), 0.08f, 0.9f); return b; }, 0.27f);
  add("battle6.wav", [](Synth& s) { Buffer b = volley(s, 0.18f, 3, 0.6f, 1); Synth::mix(b, shot(s, 2.0f), 0.0f, 0.8f); return b; }, 0.18f);
  // From here the heavy gun is the base and smaller sounds are mixed into it. At size 2.4 it runs
  // for 0.36 s, twice the limit, so only the crack and the first part of the body are heard.
  add("battle7.wav", [](Synth& s) { Buffer b = shot(s, 2.4f); Synth::mix(b, volley(s, 0.18f, 3, 0.5f, 1), 0, 0.5f); return b; }, 0.18f);
  add("battle8.wav", [](Synth& s) { Buffer b = shot(s, 2.6f); Synth::mix(b, shot(s, 1.4f), 0.08f, 0.6f); return b; }, 0.18f);
  add("battle9.wav", [](Synth& s) { Buffer b = shot(s, 2.8f); Synth::mix(b, shot(s, 2.5f), 0.09f, 0.8f); return b; }, 0.18f);
  add("battle10.wav", [](Synth& s) { Buffer b = shot(s, 3.0f); Synth::mix(b, blast(s, 0.12f, 1.0f), 0.05f, 0.5f); return b; }, 0.18f);
  add("rocket_attack1.wav", [](Synth& s) {
    Buffer b = Synth::silence(0.72f);
    // Four launches overlap, 0.08 s apart, and the last ends at 0.59 s. The impact starts at 0.4 s
    // and ends at 0.7 s, just inside the limit of 0.72 s.
    for (int i = 0; i < 4; ++i) {
      Buffer whoosh = s.noise(0.35f, 0.15f, 2500, 300);
      Synth::fade(whoosh, 0.05f, 0.1f);
      Synth::mix(b, whoosh, 0.08f * i, 0.5f);
    }
    Synth::mix(b, blast(s, 0.3f, 1.0f), 0.4f, 0.8f);
    return b; }, 0.72f);
  add("rocket_attack2.wav", [](Synth& s) {
    Buffer b = Synth::silence(0.72f);
    // Six falling screams start only 0.05 s apart, so they pile up into one howl; hence the low
    // volume of 0.12 for each.
    for (int i = 0; i < 6; ++i) {
      Buffer scream = Synth::tone(0.3f, 1800, 700, Wave::saw, 0.02f, 0.1f);
      Synth::lowpass(scream, 2500);
      Synth::mix(b, scream, 0.05f * i, 0.12f);
    }
    Synth::mix(b, blast(s, 0.3f, 1.2f), 0.38f, 0.9f);
    return b; }, 0.72f);
  add("landing_casualty1.wav", [](Synth& s) { Buffer b = water(s, 1.2f, 0.5f); Synth::mix(b, volley(s, 0.8f, 6, 0.7f, 1), 0.2f, 0.8f); return b; }, 1.5f);
  add("landing_casualty2.wav", [](Synth& s) { Buffer b = water(s, 1.2f, 0.5f); Synth::mix(b, blast(s, 0.8f, 1.0f), 0.3f, 0.8f); return b; }, 1.5f);
  add("fortification_destroyed1.wav", [](Synth& s) { Buffer b = blast(s, 1.2f, 1.5f); Synth::mix(b, blast(s, 0.6f, 1.0f), 0.4f, 0.6f); return b; }, 1.3f);
  add("fortification_destroyed2.wav", [](Synth& s) { return blast(s, 1.15f, 1.8f); }, 1.15f);
  add("explosion.wav", [](Synth& s) { return blast(s, 1.8f, 1.4f); }, 1.8f);

  // Air.
  add("air_fleet_attack1.wav", [](Synth& s) { Buffer b = prop_plane(s, 0.72f, 95, true); Synth::mix(b, volley(s, 0.5f, 10, 0.4f, 0.2f), 0.15f, 0.6f); return b; }, 0.72f);
  // The low spread gives an even burst: 8 shots share 0.25 s, about one every 0.03 s. It ends at
  // 0.6 s, while the plane is still fading.
  add("air_fleet_attack2.wav", [](Synth& s) { Buffer b = prop_plane(s, 0.72f, 110, true); Synth::mix(b, volley(s, 0.4f, 8, 0.45f, 0.2f), 0.2f, 0.6f); return b; }, 0.72f);
  add("carrier_attack.wav", [](Synth& s) { Buffer b = prop_plane(s, 0.72f, 100, true); Synth::mix(b, blast(s, 0.35f, 1.0f), 0.35f, 0.7f); return b; }, 0.72f);
  add("bomber_attack1.wav", [](Synth& s) { Buffer b = prop_plane(s, 0.54f, 70, true); Synth::mix(b, blast(s, 0.3f, 1.3f), 0.2f, 0.9f); return b; }, 0.54f);
  add("bomber_attack2.wav", [](Synth& s) {
    Buffer b = Synth::tone(0.25f, 1600, 500, Wave::sine, 0.01f, 0.02f);  // falling bomb whistle
    // Only the whistle is made quieter, because the blast is not mixed in yet. The blast starts as
    // the whistle ends at 0.25 s and lasts 0.29 s, which fills the limit of 0.54 s exactly.
    Synth::gain(b, 0.2f);
    Synth::mix(b, blast(s, 0.29f, 1.4f), 0.25f, 1.0f);
    return b; }, 0.54f);
  add("jet_attack.wav", [](Synth& s) { Buffer b = jet(s, 0.9f); Synth::mix(b, volley(s, 0.4f, 12, 0.35f, 0.1f), 0.3f, 0.6f); return b; }, 0.9f);
  add("jet_bomber.wav", [](Synth& s) { Buffer b = jet(s, 0.9f); Synth::mix(b, blast(s, 0.45f, 1.3f), 0.45f, 0.9f); return b; }, 0.9f);
  add("escorts1.wav", [](Synth& s) { return prop_plane(s, 1.4f, 105, true); }, 1.6f);
  add("escorts2.wav", [](Synth& s) { return prop_plane(s, 1.4f, 120, true); }, 1.6f);
  add("interceptors1.wav", [](Synth& s) { Buffer b = prop_plane(s, 1.3f, 125, true); Synth::mix(b, volley(s, 0.5f, 10, 0.35f, 0.2f), 0.5f, 0.5f); return b; }, 1.6f);
  add("interceptors2.wav", [](Synth& s) { Buffer b = prop_plane(s, 1.3f, 135, true); Synth::mix(b, volley(s, 0.4f, 8, 0.35f, 0.2f), 0.6f, 0.5f); return b; }, 1.6f);
  add("jet_escorts.wav", [](Synth& s) { return jet(s, 1.3f); }, 1.6f);
  add("jet_interceptors.wav", [](Synth& s) { Buffer b = jet(s, 1.2f); Synth::mix(b, volley(s, 0.4f, 12, 0.3f, 0.1f), 0.5f, 0.5f); return b; }, 1.6f);
  add("air_fleet_movement1.wav", [](Synth& s) { return prop_plane(s, 1.8f, 100, true); }, 2.0f);
  add("air_fleet_movement2.wav", [](Synth& s) { return prop_plane(s, 1.8f, 118, true); }, 2.0f);
  add("bomber_movement1.wav", [](Synth& s) { return prop_plane(s, 2.0f, 68, true); }, 2.2f);
  add("bomber_movement2.wav", [](Synth& s) { return prop_plane(s, 2.0f, 76, true); }, 2.2f);
  add("jet_movement.wav", [](Synth& s) { return jet(s, 1.6f); }, 2.0f);

  // Naval.
  add("naval_attack.wav", [](Synth& s) { Buffer b = shot(s, 3.5f); Synth::mix(b, shot(s, 3.2f), 0.12f, 0.9f); Synth::mix(b, water(s, 0.4f, 0.4f), 0.3f); return b; }, 0.72f);
  // The blast is filtered and given its echo first, so it sounds muffled by the water. The bubbles
  // are mixed in after that and stay clear.
  add("depth_charge_attack.wav", [](Synth& s) {
    Buffer b = blast(s, 0.6f, 2.0f);
    Synth::lowpass(b, 400);
    Buffer wet = Synth::reverb(b, 0.6f);
    Synth::mix(wet, bubbles(s, 0.5f, 14), 0.35f, 0.6f);
    return wet; }, 0.9f);
  add("torpedo_attack.wav", [](Synth& s) {
    Buffer b = s.noise(0.5f, 0, 1500, 200);
    // The run of the torpedo swells slowly and is turned down before the hit is added, which
    // leaves the blast at full strength. The hit starts at 0.45 s, just before the run ends at 0.5
    // s.
    Synth::fade(b, 0.2f, 0.05f);
    Synth::gain(b, 0.3f);
    Synth::mix(b, blast(s, 0.45f, 1.6f), 0.45f, 1.0f);
    return b; }, 0.9f);
  add("sub_dives.wav", [](Synth& s) { Buffer b = bubbles(s, 1.4f, 30); Synth::mix(b, water(s, 1.4f, 0.4f), 0); Synth::mix(b, horn(0.25f, 440), 0, 0.15f); return b; }, 1.6f);
  add("naval_movement.wav", [](Synth& s) { Buffer b = water(s, 2.0f, 0.6f); Synth::mix(b, s.engine(2.0f, 45, 0.3f, 0.5f), 0, 0.4f); Synth::mix(b, horn(0.8f, 110), 0.3f, 0.5f); Synth::fade(b, 0.2f, 0.4f); return b; }, 2.2f);
  // The filter touches only the water, since bubbles and sonar ping are added later. Only the ping
  // goes through the reverb, which makes it sound distant.
  add("sub_movement.wav", [](Synth& s) { Buffer b = water(s, 1.8f, 0.4f); Synth::lowpass(b, 300); Synth::mix(b, bubbles(s, 1.8f, 12), 0); Buffer ping = blip(0.6f, 1200, 1200); Synth::mix(b, Synth::reverb(ping, 0.5f), 0.3f, 0.3f); Synth::fade(b, 0.2f, 0.3f); return b; }, 2.0f);
  add("transport_movement.wav", [](Synth& s) { Buffer b = water(s, 2.0f, 0.6f); Synth::mix(b, s.engine(2.0f, 38, 0.4f, 0.4f), 0, 0.5f); Synth::mix(b, horn(1.0f, 92), 0.2f, 0.5f); Synth::fade(b, 0.2f, 0.4f); return b; }, 2.2f);
  // The boots start at 1.0 s and last 0.8 s, so the troops are heard ashore as the trip ends at
  // 1.8 s.
  add("amphibious_transport.wav", [](Synth& s) { Buffer b = water(s, 1.8f, 0.7f); Synth::mix(b, s.engine(1.8f, 60, 0.3f, 1.0f), 0, 0.4f); Synth::mix(b, march(s, 0.8f, 0.2f), 1.0f, 0.5f); Synth::fade(b, 0.1f, 0.3f); return b; }, 2.0f);
  add("storm1.wav", [](Synth& s) { Buffer b = s.noise(0.54f, 0, 800, 60); Synth::mix(b, blast(s, 0.4f, 2.5f), 0.1f, 0.6f); Synth::fade(b, 0.05f, 0.15f); return b; }, 0.54f);
  add("storm2.wav", [](Synth& s) { Buffer b = s.noise(0.54f, 0, 1200, 100); Synth::mix(b, water(s, 0.5f, 1.0f), 0, 0.6f); Synth::fade(b, 0.1f, 0.2f); return b; }, 0.54f);
  add("surface_raiders.wav", [](Synth& s) { Buffer b = shot(s, 3.2f); Synth::mix(b, shot(s, 3.0f), 0.3f); Synth::mix(b, blast(s, 0.9f, 1.3f), 0.6f, 0.8f); return b; }, 1.8f);

  // Land movement.
  add("hq_movement1.wav", [](Synth& s) { Buffer b = s.engine(1.4f, 55, 0.3f, 2.0f); Synth::fade(b, 0.2f, 0.3f); return b; }, 1.6f);
  add("hq_movement2.wav", [](Synth& s) { Buffer b = s.engine(1.4f, 62, 0.3f, 2.5f); Synth::mix(b, horn(0.2f, 330), 0.5f, 0.2f); Synth::fade(b, 0.2f, 0.3f); return b; }, 1.6f);
  add("corps_army_movement1.wav", [](Synth& s) { return march(s, 1.5f, 0.28f); }, 1.6f);
  add("corps_army_movement2.wav", [](Synth& s) { return march(s, 1.5f, 0.24f); }, 1.6f);
  add("motorized_movement.wav", [](Synth& s) { Buffer b = s.engine(1.5f, 48, 0.35f, 1.2f); Synth::fade(b, 0.2f, 0.3f); return b; }, 1.6f);
  add("tank_movement1.wav", [](Synth& s) { return tracks(s, 1.5f, 40); }, 1.6f);
  add("tank_movement2.wav", [](Synth& s) { return tracks(s, 1.5f, 46); }, 1.6f);
  // Six metallic rattles, one every 0.2 s from 0.1 s on, tell this vehicle from the plain engine
  // clips.
  add("rocket_movement.wav", [](Synth& s) { Buffer b = s.engine(1.4f, 52, 0.3f, 1.5f); for (int i = 0; i < 6; ++i) Synth::mix(b, s.noise(0.05f, 0.01f, 6000, 2000), 0.2f * i + 0.1f, 0.2f); Synth::fade(b, 0.2f, 0.3f); return b; }, 1.6f);
  // The filter covers the whole march, which dulls the boots compared with the regular troops.
  add("partisans_movement.wav", [](Synth& s) { Buffer b = march(s, 1.3f, 0.35f); Synth::lowpass(b, 900); return b; }, 1.6f);
  add("paratroops_transport.wav", [](Synth& s) { return prop_plane(s, 0.18f, 80, false); }, 0.18f);
  add("paratroops_deployment.wav", [](Synth& s) {
    Buffer b = prop_plane(s, 1.5f, 80, true);
    // Canopies open at 0.4, 0.58, 0.76, 0.94 and 1.12 s, around and after the middle of the
    // flight, where the engine is loudest.
    for (int i = 0; i < 5; ++i) {
      Buffer pop = s.noise(0.12f, 0.04f, 1200, 200);  // canopies opening
      Synth::mix(b, pop, 0.4f + 0.18f * i, 0.6f);
    }
    return b; }, 1.6f);
  add("operational_movement.wav", [](Synth& s) {
    Buffer b = Synth::silence(1.8f);
    // Nine knocks, the last at 1.52 s, give the rhythm of a train. The fade comes after all layers
    // so that they end together.
    for (float t = 0; t < 1.7f; t += 0.19f) Synth::mix(b, s.noise(0.05f, 0.015f, 2500, 300), t, 0.4f);  // rail joints
    Synth::mix(b, s.engine(1.8f, 36, 0.5f, 0.8f), 0, 0.3f);
    Synth::mix(b, horn(0.5f, 520), 0.1f, 0.25f);  // whistle
    Synth::fade(b, 0.1f, 0.4f);
    return b; }, 2.0f);

  // Resources.
  add("port.wav", [](Synth& s) { Buffer b = water(s, 1.2f, 0.6f); Synth::mix(b, horn(0.7f, 98), 0.2f, 0.6f); Synth::mix(b, Synth::tone(0.15f, 1800, 2400, Wave::sine, 0.01f, 0.05f), 0.05f, 0.1f); Synth::fade(b, 0.1f, 0.3f); return b; }, 1.5f);
  // Four pump strokes 0.28 s apart, each followed after 0.1 s by bubbles. The last bubbles end at
  // 1.14 s, inside the 1.2 s buffer.
  add("oil.wav", [](Synth& s) { Buffer b = Synth::silence(1.2f); for (int i = 0; i < 4; ++i) { Buffer pump = s.engine(0.22f, 30, 0.2f, 0); Synth::fade(pump, 0.05f, 0.1f); Synth::mix(b, pump, 0.28f * i, 0.7f); Synth::mix(b, bubbles(s, 0.2f, 3), 0.28f * i + 0.1f, 0.5f); } return b; }, 1.5f);
  // Each blow starts 200 Hz higher than the one before, from 2400 to 3000 Hz, and all slide to
  // 2300, so the four are not identical.
  add("mine.wav", [](Synth& s) { Buffer b = Synth::silence(1.2f); for (int i = 0; i < 4; ++i) { Buffer clink = Synth::tone(0.2f, 2400 + 200 * i, 2300, Wave::triangle, 0.001f, 0.15f); Synth::decay(clink, 0.05f); Synth::mix(b, clink, 0.25f * i, 0.5f); Synth::mix(b, s.noise(0.1f, 0.03f, 2000, 200), 0.25f * i, 0.3f); } return b; }, 1.5f);
  // The city tunes pass no chords, unlike the capitals, and none of them draws on the generator.
  add("city_western.wav", [](Synth&) { return fanfare("C5:.5 E5:.5 G5:1", "", 120, Instrument::bell); }, 2.5f);
  add("city_eastern.wav", [](Synth&) { return fanfare("A4:.5 C5:.5 E5:1", "", 120, Instrument::bell); }, 2.5f);
  add("city_middle_eastern.wav", [](Synth&) { return fanfare("D5:.5 Eb5:.5 F#5:.5 G5:1", "", 130, Instrument::flute); }, 2.5f);
  add("capital_western.wav", [](Synth&) { return fanfare("C4:.5 G4:.5 C5:1 E5:1", "C3+E3+G3:3", 110); }, 3.0f);
  add("capital_eastern.wav", [](Synth&) { return fanfare("A3:.5 E4:.5 A4:1 C5:1", "A2+C3+E3:3", 110); }, 3.0f);
  add("capital_middle_eastern.wav", [](Synth&) { return fanfare("D4:.5 Eb4:.5 F#4:.5 A4:1.5", "D3+A3:3", 110, Instrument::flute); }, 3.0f);
  add("capital1.wav", [](Synth&) { return fanfare("G4:.5 G4:.5 D5:1 B4:.5 G4:.5 D5:1", "G3+B3+D4:4", 112); }, 3.5f);
  add("capital2.wav", [](Synth&) { return fanfare("C5:.75 B4:.25 A4:.5 C5:.5 E5:2", "A3+C4+E4:4", 108); }, 3.5f);
  add("capital3.wav", [](Synth&) { return fanfare("F4:.5 A4:.5 C5:.5 F5:1.5 C5:1", "F3+A3+C4:4", 116); }, 3.5f);
  add("capital4.wav", [](Synth&) { return fanfare("E4:1 G4:.5 B4:.5 E5:2", "E3+G3+B3:4", 96); }, 3.5f);
  add("capital5.wav", [](Synth&) { return fanfare("D4:.5 D4:.5 A4:1 F4:.5 D4:.5 A4:1", "D3+F3+A3:4", 112); }, 3.5f);
  add("capital6.wav", [](Synth&) { return fanfare("Bb4:.5 D5:.5 F5:1 D5:.5 Bb4:.5 F5:1", "Bb2+D3+F3:4", 118); }, 3.5f);

  // Turn events.
  add("mpp_collection.wav", [](Synth& s) { Buffer b = Synth::silence(1.2f); for (int i = 0; i < 8; ++i) { Buffer coin = Synth::tone(0.25f, 3000 + 400 * std::fabs(s.white()), 2900, Wave::sine, 0.001f, 0.2f); Synth::decay(coin, 0.06f); Synth::mix(b, coin, 0.1f * i, 0.4f); } return b; }, 1.5f);
  add("liberation.wav", [](Synth&) { return fanfare("C4:.5 E4:.5 G4:.5 C5:1 G4:.5 C5:2", "C3+E3+G3:2 F3+A3+C4:1 C3+E3+G3:2", 120); }, 4.0f);
  // The drums are added to the finished fanfare, so they get no reverb, and they use the same
  // tempo of 104 to stay on its beat. Their seed is fixed here, so moving this clip in the
  // sequence does not change them; the cast only marks the generator as unused on purpose.
  add("war1.wav", [](Synth& s) { Buffer b = fanfare("D4:.5 D4:.5 D4:.5 Bb3:1.5 C4:.5 A3:2", "D3+F3+A3:2 Bb2+D3+F3:1.5 A2+C#3+E3:2.5", 104); Composer c(104); c.drums(b, "rrrrrrrro.o.o...", 0, 0.5f, 11); (void)s; return b; }, 4.0f);
  add("war2.wav", [](Synth& s) { Buffer b = fanfare("A3:1 C4:.5 E4:.5 D#4:2 E4:1", "A2+C3+E3:2 B2+D#3+F#3:2 A2+C3+E3:1", 100); Composer c(100); c.drums(b, "o...o...rrrrrrrr", 0, 0.5f, 13); (void)s; return b; }, 4.0f);
  add("game_over.wav", [](Synth&) { return fanfare("A4:1 G4:1 F4:1 E4:1 D4:3", "D3+F3+A3:2 C3+E3+G3:2 D3+F3+A3:3", 80); }, 6.0f);
  add("coup.wav", [](Synth& s) { Buffer b = Synth::silence(1.6f); Composer c(120); c.drums(b, "rrrrrrrro", 0, 0.6f, 17); Synth::mix(b, fanfare("E4+G#4:1", "", 120), 1.05f, 0.5f); (void)s; return b; }, 2.5f);

  // Interface.
  add("button_click.wav", [](Synth& s) { Buffer b = blip(0.05f, 1400, 900, Wave::square); Synth::mix(b, s.noise(0.02f, 0.005f, 6000, 1000), 0, 0.3f); return b; }, 0.18f, 0.6f);
  add("click.wav", [](Synth& s) { Buffer b = s.noise(0.03f, 0.006f, 5000, 800); Synth::mix(b, blip(0.03f, 900, 700), 0, 0.5f); return b; }, 0.1f, 0.6f);
  // Interface sounds pass a lower peak than the default of 0.8, and this one is the quietest at
  // 0.35.
  add("hover_click.wav", [](Synth&) { return blip(0.03f, 2200, 2000); }, 0.1f, 0.35f);
  add("menu_selection.wav", [](Synth&) { Buffer b = blip(0.06f, 700, 700, Wave::triangle); Synth::mix(b, blip(0.08f, 1050, 1050, Wave::triangle), 0.05f); return b; }, 0.2f, 0.6f);
  add("chat.wav", [](Synth&) { Buffer b = blip(0.1f, 880, 880); Synth::mix(b, blip(0.14f, 1320, 1320), 0.1f); return b; }, 0.4f, 0.6f);
  // Three rising notes overlap slightly: each of the first two lasts 0.15 s and the next begins
  // after 0.12 s. The last is twice as long and ends at 0.54 s.
  add("notify.wav", [](Synth&) { Buffer b = blip(0.15f, 660, 660, Wave::triangle); Synth::mix(b, blip(0.15f, 880, 880, Wave::triangle), 0.12f); Synth::mix(b, blip(0.3f, 1320, 1320, Wave::triangle), 0.24f); return b; }, 0.8f, 0.6f);
  add("timer.wav", [](Synth&) { Buffer b = Synth::silence(1.2f); for (int i = 0; i < 4; ++i) Synth::mix(b, blip(0.05f, 1500, 1500, Wave::square), 0.3f * i, 0.5f); return b; }, 1.3f, 0.6f);

  // Music.
  out.push_back({"intro.wav", intro(), 1});
  // Music bypasses the helper: it takes no seed, has no length limit here, and keeps the peak set
  // by its own function.
  out.push_back({"theme.wav", theme(), 1});
  out.push_back({"credits.wav", credits(), 1});
  return out;
}

}  // namespace qv7::sound
