/*
 * Keeps decoded sounds in one cache for the whole process, matched by file identity and buffer
 * size together.
 */
#include "platform/audio/decoded_sounds.hpp"

#include <utility>

namespace plat {

DecodedSounds& DecodedSounds::shared() {
  static DecodedSounds sounds;
  return sounds;
}

std::optional<DecodedSound> DecodedSounds::find(const FileIdentity& file, std::uint32_t buffer_bytes) {
  const auto found =
      kept_.find_first([&](const ENTRY& e) { return e.file == file && e.buffer_bytes == buffer_bytes; });
  if (!found) return std::nullopt;
  return found->sound;
}

void DecodedSounds::keep(const FileIdentity& file, std::uint32_t buffer_bytes, DecodedSound sound) {
  kept_.keep(ENTRY{file, buffer_bytes, std::move(sound)});
}

void DecodedSounds::drop_unused() {
  // A count of 1 means only the cache still holds the samples; each voice using them adds one.
  kept_.drop([](const ENTRY& e) { return e.sound.samples.use_count() == 1; });
}

}  // namespace plat
