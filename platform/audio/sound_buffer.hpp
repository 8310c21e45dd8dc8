#pragma once
// One static sound held whole in memory and mixed by its SoundDevice.
//
// The rules the game relies on: play never restarts a buffer that is
// playing and otherwise goes on from the play position; stop keeps the
// position; a buffer that plays to its end stops and rewinds to 0. Status
// is exactly 1 while playing, 2 when lost, else 0. The volume, in hundredths
// of a decibel from 0 (full) to -10000 (silence), can only be changed on a
// buffer made with control_volume. Buffers without global_focus are muted
// while the program is not the active application.

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

namespace detail {
struct Mixer;
struct Voice;
}  // namespace detail

class SoundBuffer {
 public:
  static constexpr std::uint32_t static_buffer = 0x2;
  static constexpr std::uint32_t control_volume = 0x80;
  static constexpr std::uint32_t global_focus = 0x8000;

  static constexpr std::int32_t status_playing = 1;
  static constexpr std::int32_t status_lost = 2;

  SoundBuffer(std::shared_ptr<detail::Mixer> mixer, std::unique_ptr<detail::Voice> voice);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  const std::string& name() const;
  std::uint32_t flags() const;
  std::uint32_t size_bytes() const;

  std::int32_t status() const;
  // Flags 0 plays once; no looping flag exists in this program.
  void play(std::uint32_t play_flags = 0);
  void stop();
  // The play position in bytes of the buffer's format.
  std::uint32_t current_position() const;
  void set_current_position(std::uint32_t bytes);

  std::int32_t volume() const;
  void set_volume(std::int32_t hundredths_of_db);

  // Test hook: a lost buffer reports status 2 and refuses to play, as after
  // the sound device was taken by another program.
  void set_lost(bool lost);

 private:
  std::shared_ptr<detail::Mixer> mixer_;
  std::unique_ptr<detail::Voice> voice_;
};

}  // namespace plat
