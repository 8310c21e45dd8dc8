#include <gtest/gtest.h>

#include <random>

#include "platform/audio/sound_buffer.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/audio/wave_file.hpp"
#include "tests/game/sound_fixture.hpp"

namespace qv7::test {
namespace {

using game::SOUND;

// Damaged variants of a good file: the reader and the loader never crash;
// whatever is not a readable sound becomes a silent buffer.
TEST_F(SoundFixture, FuzzedWaveFilesNeverCrashTheLoader) {
  make_player();
  const std::string good = wave_file_bytes(20);
  std::mt19937 random(18);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  std::vector<std::string> cases = {
      // An odd-sized last chunk without its pad byte.
      std::string("RIFF\x1d\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0junk\x01\0\0\0\x07",
                  45),
      "", "RIFF", good.substr(0, 44), good.substr(0, 43)};
  for (int i = 0; i < 300; ++i) {
    std::string s = good;
    switch (i % 4) {
      case 0:
        s.resize(pick(s.size()));
        break;
      case 1:
        for (int k = 0; k < 4; ++k) s[pick(44)] = static_cast<char>(pick(256));
        break;
      case 2:
        // A chunk size anywhere from 0 to 0xffffffff.
        for (std::size_t at : {std::size_t{4}, std::size_t{16}, std::size_t{40}})
          if (pick(2)) s[at + pick(4)] = static_cast<char>(pick(256));
        break;
      default:
        s.insert(36, "LIST" + std::string(1, static_cast<char>(pick(16))) + std::string(3, '\0') + "abc");
        s.resize(36 + pick(s.size() - 36));
        break;
    }
    cases.push_back(s);
  }
  for (const std::string& bytes : cases) {
    temp.write("Sound/explosion.wav", bytes);
    const std::string path = temp.host() + "/Sound/explosion.wav";
    plat::read_wave_format(path);
    try {
      plat::read_wave_sound(path);
    } catch (const plat::SoundError&) {
    }
    sound.initialize_buffer(SOUND::explosion1_buffer);
    ASSERT_NE(sound.buffer(SOUND::explosion1_buffer), nullptr);
    sound.play_explosion1_sound();
    sound.stop_all_sounds();
  }
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
