#pragma once
// The sound output: makes sound buffers from wave files and mixes the
// playing ones, either in the SDL audio callback (open_output) or, without
// an output, by hand (mix, advance) for tests and the headless host.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/sound_buffer.hpp"

namespace plat {

class SoundDevice {
 public:
  static constexpr int output_rate = 44100;

  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Opens the SDL audio output (16-bit stereo); throws SoundError with the
  // no-driver code when no output can be opened.
  void open_output();
  bool has_output() const { return device_ != 0; }
  void close_output();

  // A static buffer holding the file's sound. buffer_bytes 0 sizes it to the
  // sound; another value gives a buffer of that many bytes of the file's
  // format, cut or padded with silence. `name` labels it in the play log.
  // A file that cannot be read throws SoundError; a damaged or unsupported
  // one gives a buffer of buffer_bytes of silence and a failure log line.
  std::shared_ptr<SoundBuffer> create_buffer_from_file(const std::string& host_path,
                                                       std::uint32_t flags,
                                                       std::uint32_t buffer_bytes,
                                                       const std::string& name);

  // A buffer without sound (status 0 after every play), for a sound that
  // could not be loaded.
  std::shared_ptr<SoundBuffer> create_silent_buffer(std::uint32_t flags, const std::string& name);

  // Mixes `frames` stereo frames of 16-bit samples into out (overwriting it)
  // and moves every playing buffer on.
  void mix(std::int16_t* out, int frames);
  // Moves the playing buffers on by a span of time, as an output would.
  void advance(std::uint32_t milliseconds);

  // Buffers without the global-focus flag are silent while inactive.
  void set_application_active(bool active);
  // Called with a buffer's name on every play request that is carried out.
  void set_play_log(std::function<void(const std::string&)> log);
  // Called with one line for each sound file that gave silence; without
  // one the line goes to standard error.
  void set_failure_log(std::function<void(const std::string&)> log);

 private:
  void log_failure(const std::string& line);

  std::shared_ptr<detail::Mixer> mixer_;
  std::function<void(const std::string&)> failure_log_;
  std::uint32_t device_ = 0;
  double advance_remainder_ = 0;
};

}  // namespace plat
