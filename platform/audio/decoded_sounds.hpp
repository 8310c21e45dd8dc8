#pragma once
// The samples of the sound files decoded so far, by the identity of their
// file and the buffer size asked, most recently used first: every game start
// makes a buffer of each of its ninety interface sounds, and a sound's
// samples never change once decoded, so its buffers share them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/recent_first_cache.hpp"
#include "platform/fs/file_identity.hpp"

namespace plat {

struct DecodedSound {
  std::uint32_t rate = 0;
  std::uint32_t block_align = 1;
  std::uint32_t frames = 0;
  std::shared_ptr<const std::vector<float>> samples;  // frames x 2, left and right
};

class DecodedSounds {
 public:
  // The one cache of the process.
  static DecodedSounds& shared();

  std::optional<DecodedSound> find(const FileIdentity& file, std::uint32_t buffer_bytes);
  void keep(const FileIdentity& file, std::uint32_t buffer_bytes, DecodedSound sound);
  // Lets go of the samples no buffer shares any more, as when a game's
  // sounds go with the game.
  void drop_unused();

 private:
  struct ENTRY {
    FileIdentity file;
    std::uint32_t buffer_bytes = 0;
    DecodedSound sound;
  };
  // 128 MB, well above the sounds of the game (about 40 MB decoded).
  RecentFirstCache<ENTRY> kept_{std::size_t{128} << 20,
                                [](const ENTRY& e) { return e.sound.samples->size() * sizeof(float); }};
};

}  // namespace plat
