#include "platform/audio/decoded_sounds.hpp"

namespace plat {

DecodedSounds& DecodedSounds::shared() {
  static DecodedSounds sounds;
  return sounds;
}

std::optional<DecodedSound> DecodedSounds::find(const FileIdentity& file, std::uint32_t buffer_bytes) {
  const std::lock_guard lock(mutex_);
  for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
    if (it->file != file || it->buffer_bytes != buffer_bytes) continue;
    sounds_.splice(sounds_.begin(), sounds_, it);
    return sounds_.front().sound;
  }
  return std::nullopt;
}

void DecodedSounds::keep(const FileIdentity& file, std::uint32_t buffer_bytes, DecodedSound sound) {
  const std::lock_guard lock(mutex_);
  sounds_.push_front(ENTRY{file, buffer_bytes, std::move(sound)});
  std::size_t bytes = 0;
  for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
    bytes += it->sound.samples->size() * sizeof(float);
    if (bytes > budget_bytes && it != sounds_.begin()) {
      sounds_.erase(it, sounds_.end());
      break;
    }
  }
}

}  // namespace plat
