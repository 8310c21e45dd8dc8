/*
 * Turns sound files into buffers and mixes the playing ones into 16-bit stereo.
 * create_buffer_from_file takes the samples from the shared cache, or reads, decodes and caches
 * them, and gives them to a voice listed in the device's mixer. Frames are then drawn by SDL's
 * audio thread through audio_callback, or by the program through mix or advance; all three end in
 * Mixer::play, which counts on its caller to hold the mixer's lock. Buffers can be made and
 * advanced without an open output.
 */
#include "platform/audio/sound_device.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/audio/decoded_sounds.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/audio/wave_file.hpp"
#include "platform/core/error_output.hpp"

namespace plat {

namespace detail {

// Nearest-frame resampling from each buffer's rate to the output rate; the
// output is the clamped sum of the playing buffers.
void Mixer::mix(std::int16_t* out, int frames) {
  if (frames <= 0) return;
  accumulator.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  play(frames, accumulator.data());
  for (int i = 0; i < frames * 2; ++i) {
    // Several loud sounds can add up beyond full scale. Two samples of 0.8 make 1.6, which is cut
    // to 1.0 and written as 32767 instead of overflowing.
    float s = std::clamp(accumulator[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
}

void Mixer::advance(int frames) {
  if (frames > 0) play(frames, nullptr);
}

// With a null acc the positions move exactly as in a real mix but nothing is added.
void Mixer::play(int frames, float* acc) {
  for (Voice* v : voices) {
    if (!v->playing || v->lost) continue;
    float gain = 0.0f;
    // A muted voice keeps a gain of 0 but still moves on, so it is at the right place when the
    // program becomes active again.
    if (acc && (active || (v->flags & SoundBuffer::global_focus))) {
      // Hundredths of a decibel become an amplitude factor: -2000 is -20 dB and gives 0.1. The
      // lowest volume is made exactly 0, where the formula would leave 0.00001.
      gain = v->volume <= -10000 ? 0.0f : static_cast<float>(std::pow(10.0, v->volume / 2000.0));
    }
    // A buffer at half the output rate has a step of 0.5, so each of its frames is heard twice.
    const double step = static_cast<double>(v->rate) / SoundDevice::output_rate;
    const float* samples = v->samples ? v->samples->data() : nullptr;
    for (int i = 0; i < frames; ++i) {
      auto frame = static_cast<std::uint32_t>(v->position);
      // Tested before the samples are read, so a voice with no frames and no samples is never
      // dereferenced.
      if (frame >= v->frames) break;
      if (acc) {
        acc[2 * i] += samples[2 * frame] * gain;
        acc[2 * i + 1] += samples[2 * frame + 1] * gain;
      }
      v->position += step;
    }
    // Tested after the loop as well, so a sound whose last frame fills the end of this call stops
    // now and not one call later.
    if (static_cast<std::uint32_t>(v->position) >= v->frames) {
      // A finished play stops and rewinds, so the next play starts over.
      v->playing = false;
      v->position = 0;
    }
  }
}

}  // namespace detail

namespace {

// A sized buffer takes its size from the file's own header (two seconds at
// its average rate), so the silence it adds beyond the sound is capped: past
// this many frames (over a minute and a half at 44.1 kHz) a buffer holds
// only the sound.
constexpr std::uint32_t max_padded_frames = 1u << 22;

// The cap limits only added silence. For a sound of 1000 frames, asking 10000000 gives 4194304 and
// asking 500 gives 500, which shortens the sound; a sound of 5000000 frames asked at 6000000 keeps
// its 5000000.
std::uint32_t sized_frames(std::uint32_t asked, std::uint32_t sound_frames) {
  return std::min(asked, std::max(sound_frames, max_padded_frames));
}

void audio_callback(void* user, Uint8* stream, int length) {
  auto* mixer = static_cast<detail::Mixer*>(user);
  std::lock_guard guard(mixer->lock);
  // The length is in bytes, and a stereo frame of two 16-bit samples takes 4: 4096 bytes are 1024
  // frames.
  mixer->mix(reinterpret_cast<std::int16_t*>(stream), length / 4);
}

// One sample of the data as a value in -1..1.
float sample_at(const std::uint8_t* p, const WaveFormat& f) {
  switch (f.bits_per_sample) {
    case 8:
      // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.99.
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case 24: {
      // The three bytes go to the top of the 32-bit value so that the sample's sign bit becomes
      // the integer's own.
      std::int32_t v = (p[0] << 8) | (p[1] << 16) | (p[2] << 24);
      return static_cast<float>(v / 2147483648.0);
    }
    default: {
      std::uint32_t bits = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                           (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
      // Tag 3 marks floating-point samples in a wave file. A NaN or infinity becomes silence,
      // since it would otherwise spoil the sum of every sound mixed with it.
      if (f.format_tag == 3) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
      }
      return static_cast<float>(static_cast<std::int32_t>(bits) / 2147483648.0);
    }
  }
}

// The sound's samples as stereo frames, in a buffer of the asked size (the
// sound's own size for 0); frames past the sound are silence.
DecodedSound decoded_sound(const WaveSound& sound, std::uint32_t buffer_bytes) {
  const WaveFormat& f = sound.format;
  DecodedSound decoded;
  decoded.rate = f.samples_per_second;
  decoded.block_align = f.block_align;
  // An incomplete frame at the end is dropped: 10 bytes of 4-byte frames give 2.
  const auto data_frames = static_cast<std::uint32_t>(sound.data.size() / f.block_align);
  decoded.frames = buffer_bytes == 0 ? data_frames : sized_frames(buffer_bytes / f.block_align, data_frames);
  std::vector<float> samples(static_cast<std::size_t>(decoded.frames) * 2, 0.0f);
  const std::uint32_t bytes_per_sample = f.bits_per_sample / 8u;
  // The smaller count keeps the loops within both the data and the output; the frames beyond it
  // stay at the zeros they were made with.
  const std::uint32_t filled = std::min(decoded.frames, data_frames);
  // With more than two channels only the first two are used; stepping by block_align skips the
  // others.
  const bool stereo = f.channels > 1;
  const std::uint8_t* frame = sound.data.data();
  float* out = samples.data();
  if (f.bits_per_sample == 16) {
    // The common case, decoded in line.
    auto pcm16 = [](const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f; };
    for (std::uint32_t i = 0; i < filled; ++i, frame += f.block_align, out += 2) {
      out[0] = pcm16(frame);
      out[1] = stereo ? pcm16(frame + 2) : out[0];
    }
  } else {
    for (std::uint32_t i = 0; i < filled; ++i, frame += f.block_align, out += 2) {
      out[0] = sample_at(frame, f);
      out[1] = stereo ? sample_at(frame + bytes_per_sample, f) : out[0];
    }
  }
  decoded.samples = std::make_shared<const std::vector<float>>(std::move(samples));
  return decoded;
}

}  // namespace

SoundDevice::SoundDevice() : mixer_(std::make_shared<detail::Mixer>()) {}

// The output must close before the mixer goes, because SDL holds a plain pointer to it.
SoundDevice::~SoundDevice() { close_output(); }

void SoundDevice::open_output() {
  if (device_ != 0) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw SoundError(std::string("No sound output: ") + SDL_GetError(), sound_result::no_driver);
  }
  SDL_AudioSpec want{};
  want.freq = output_rate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = audio_callback;
  want.userdata = mixer_.get();
  SDL_AudioSpec have{};
  // No changes to the wanted format are allowed, so SDL converts where the hardware differs and
  // the callback can count on 16-bit stereo at output_rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // Copied before the subsystem is shut down, which could change SDL's error text.
    std::string text = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SoundError("No sound output: " + text, sound_result::no_driver);
  }
  // SDL opens a device paused; the callback runs only from here on.
  SDL_PauseAudioDevice(device_, 0);
}

void SoundDevice::close_output() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundBuffer> SoundDevice::create_buffer_from_file(const std::string& host_path,
                                                                  std::uint32_t flags,
                                                                  std::uint32_t buffer_bytes,
                                                                  const std::string& name) {
  auto voice = std::make_unique<detail::Voice>();
  voice->name = name;
  voice->flags = flags;
  const std::optional<FileIdentity> file = FileIdentity::of(host_path);
  // A file with no identity is decoded on every request and never cached.
  std::optional<DecodedSound> decoded = file ? DecodedSounds::shared().find(*file, buffer_bytes) : std::nullopt;
  if (!decoded) {
    WaveSound sound;
    try {
      sound = read_wave_sound(host_path);
    } catch (const SoundError& e) {
      if (e.code() != sound_result::bad_format) throw;
      // A damaged or foreign sound (campaigns bring their own) costs only its
      // noise: the buffer holds the asked bytes of silence.
      log_failure(std::string(e.what()) + "; playing silence for " + name);
      voice->rate = output_rate;
      // The block size stays at its default of 1, so frames equal bytes: 88200 asked bytes give
      // 88200 silent frames, up to the cap. This silence is not cached, so the next request reads
      // the file again.
      voice->frames = sized_frames(buffer_bytes, 0);
      voice->samples = std::make_shared<const std::vector<float>>(static_cast<std::size_t>(voice->frames) * 2, 0.0f);
      return std::make_shared<SoundBuffer>(mixer_, std::move(voice));
    }
    decoded = decoded_sound(sound, buffer_bytes);
    // The copy shares the sample vector by pointer, so the cache and the voice hold one set of
    // samples.
    if (file) DecodedSounds::shared().keep(*file, buffer_bytes, *decoded);
  }
  voice->rate = decoded->rate;
  voice->block_align = decoded->block_align;
  voice->frames = decoded->frames;
  voice->samples = std::move(decoded->samples);
  return std::make_shared<SoundBuffer>(mixer_, std::move(voice));
}

// The voice has no frames, so play logs its name but never marks it as playing.
std::shared_ptr<SoundBuffer> SoundDevice::create_silent_buffer(std::uint32_t flags, const std::string& name) {
  auto voice = std::make_unique<detail::Voice>();
  voice->name = name;
  voice->flags = flags;
  return std::make_shared<SoundBuffer>(mixer_, std::move(voice));
}

void SoundDevice::set_failure_log(std::function<void(const std::string&)> log) { failure_log_ = std::move(log); }

void SoundDevice::log_failure(const std::string& line) {
  if (failure_log_) {
    failure_log_(line);
  } else {
    write_error_line(line);
  }
}

void SoundDevice::mix(std::int16_t* out, int frames) {
  std::lock_guard guard(mixer_->lock);
  mixer_->mix(out, frames);
}

void SoundDevice::advance(std::uint32_t milliseconds) {
  // The fraction of a frame left over is carried to the next call: an exact 22.05 plays 22 frames
  // and keeps 0.05, so many short waits do not lose time.
  double exact = milliseconds * (output_rate / 1000.0) + advance_remainder_;
  auto frames = static_cast<int>(exact);
  advance_remainder_ = exact - frames;
  std::lock_guard guard(mixer_->lock);
  // In slices, and only while something plays: a long jump of a virtual
  // clock costs neither memory nor time.
  constexpr int slice = 4096;
  while (frames > 0) {
    bool playing = false;
    // Asked again for each slice, since the last sound may have ended in the one before; the
    // frames left then are skipped.
    for (const detail::Voice* v : mixer_->voices) playing |= v->playing && !v->lost;
    if (!playing) break;
    const int n = std::min(frames, slice);
    mixer_->advance(n);
    frames -= n;
  }
}

void SoundDevice::set_application_active(bool active) {
  std::lock_guard guard(mixer_->lock);
  mixer_->active = active;
}

void SoundDevice::set_play_log(std::function<void(const std::string&)> log) {
  std::lock_guard guard(mixer_->lock);
  mixer_->play_log = std::move(log);
}

}  // namespace plat
