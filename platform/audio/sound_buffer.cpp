/*
 * Controls one voice that the mixer plays. The buffer owns the voice and lists a plain pointer to
 * it in the shared mixer, whose audio thread reads and moves the same voice, so its changing state
 * is touched only under the mixer's lock.
 */
#include "platform/audio/sound_buffer.hpp"

#include <algorithm>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sound_error.hpp"

namespace plat {

SoundBuffer::SoundBuffer(std::shared_ptr<detail::Mixer> mixer, std::unique_ptr<detail::Voice> voice)
    : mixer_(std::move(mixer)), voice_(std::move(voice)) {
  std::lock_guard guard(mixer_->lock);
  mixer_->voices.push_back(voice_.get());
}

// The pointer leaves the mixer's list before the voice is freed, so the audio thread cannot meet a
// dead voice.
SoundBuffer::~SoundBuffer() {
  std::lock_guard guard(mixer_->lock);
  std::erase(mixer_->voices, voice_.get());
}

const std::string& SoundBuffer::name() const { return voice_->name; }
std::uint32_t SoundBuffer::flags() const { return voice_->flags; }
// Takes no lock: set_current_position calls it with the lock held, and a std::mutex cannot be
// taken twice by one thread.
std::uint32_t SoundBuffer::size_bytes() const { return voice_->frames * voice_->block_align; }

std::int32_t SoundBuffer::status() const {
  std::lock_guard guard(mixer_->lock);
  if (voice_->lost) return status_lost;
  return voice_->playing ? status_playing : 0;
}

void SoundBuffer::play(std::uint32_t) {
  std::function<void(const std::string&)> log;
  {
    std::lock_guard guard(mixer_->lock);
    if (voice_->lost) throw SoundError("Sound buffer lost: " + voice_->name, sound_result::buffer_lost);
    voice_->playing = voice_->frames > 0;
    log = mixer_->play_log;
  }
  // Called on a copy after the lock is released, so the log may itself use a buffer.
  if (log) log(voice_->name);
}

void SoundBuffer::stop() {
  std::lock_guard guard(mixer_->lock);
  voice_->playing = false;
}

std::uint32_t SoundBuffer::current_position() const {
  std::lock_guard guard(mixer_->lock);
  // Drops the fraction before multiplying: position 10.7 with 4-byte frames gives 40.
  return static_cast<std::uint32_t>(voice_->position) * voice_->block_align;
}

void SoundBuffer::set_current_position(std::uint32_t bytes) {
  std::lock_guard guard(mixer_->lock);
  if (bytes > size_bytes()) throw SoundError("Position beyond the buffer", sound_result::invalid_param);
  // Rounds down to a whole frame: byte 43 with 4-byte frames becomes frame 10.
  voice_->position = bytes / voice_->block_align;
}

std::int32_t SoundBuffer::volume() const {
  std::lock_guard guard(mixer_->lock);
  if (!(voice_->flags & control_volume)) {
    throw SoundError("Volume control unavailable: " + voice_->name, sound_result::control_unavailable);
  }
  return voice_->volume;
}

void SoundBuffer::set_volume(std::int32_t hundredths_of_db) {
  std::lock_guard guard(mixer_->lock);
  if (!(voice_->flags & control_volume)) {
    throw SoundError("Volume control unavailable: " + voice_->name, sound_result::control_unavailable);
  }
  if (hundredths_of_db > 0 || hundredths_of_db < -10000) {
    throw SoundError("Volume out of range", sound_result::invalid_param);
  }
  voice_->volume = hundredths_of_db;
}

void SoundBuffer::set_lost(bool lost) {
  std::lock_guard guard(mixer_->lock);
  voice_->lost = lost;
  if (lost) voice_->playing = false;
}

}  // namespace plat
