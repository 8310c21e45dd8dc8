/*
 * Gives each sound test a temporary working folder and turns a program exit into a recorded code
 * plus an exception. The player stays unusable until make_player has written the wave files,
 * filled the window's path list and joined both to the host's sound device. Played names are read
 * through a moving cursor.
 */
#include "tests/game/sound_fixture.hpp"

#include <unistd.h>

#include "common/core/once.hpp"
#include "platform/audio/sound_buffer.hpp"

namespace qv7::test {

std::string wave_file_bytes(std::uint32_t milliseconds) {
  const std::uint32_t frames = milliseconds * 8;
  std::string s = "RIFF";
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  };
  // The RIFF size leaves out the first 8 bytes: 1000 ms gives 8000 frames, 16000 data bytes and
  // 16036 here.
  put32(36 + frames * 2);
  s += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(8000);
  put32(16000);
  put16(2);
  put16(16);
  s += "data";
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) put16(0x1000);
  return s;
}

std::vector<std::string> sound_file_names() {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < game::SOUND::buffer_count; ++i) {
    const std::string name = game::SOUND::wave_file_name(static_cast<game::SOUND::BUFFER_ID>(i));
    // Compares with the last name only, so ids sharing a file must be neighbours to be merged.
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  return names;
}

void SoundFixture::SetUp() {
  ASSERT_EQ(::chdir(temp.host().c_str()), 0);
  reset_all_onces();
  game::STRATEGY_GAME_WINDOW::set_exit_function([this](int code) {
    exits.push_back(code);
    // Throwing keeps control from returning to the code that asked to exit.
    throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code};
  });
  window.set_main_window_size(1024, 768);
}

void SoundFixture::TearDown() {
  // The installed function captures this, so it must go before the fixture does.
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  ASSERT_EQ(::chdir("/"), 0);
  reset_all_onces();
}

void SoundFixture::make_player(const std::map<std::string, std::uint32_t>& lengths) {
  std::vector<std::string> list;
  for (const std::string& name : sound_file_names()) {
    const auto found = lengths.find(name);
    temp.write("Sound/" + name, wave_file_bytes(found == lengths.end() ? 1000 : found->second));
    list.push_back("Sound\\" + name);
  }
  window.set_sound_paths(list);
  sound.make(&window, host.sound(), window.execution_path());
}

game::SOUND::BUFFER_ID SoundFixture::id_of(const std::string& sound_name) const {
  for (std::int32_t i = 0; i < game::SOUND::buffer_count; ++i) {
    const auto id = static_cast<game::SOUND::BUFFER_ID>(i);
    if (game::SOUND::sound_name(id) == sound_name) return id;
  }
  ADD_FAILURE() << "no buffer " << sound_name;
  return game::SOUND::buffer_count;
}

void SoundFixture::set_millisecond(std::uint32_t m) {
  const std::uint64_t t = now();
  // Targets the next whole second, so time never runs backwards: t = 2345 with m = 499 gives 3499.
  host.clock().busy_wait_step(t - t % 1000 + 1000 + m);
}

std::vector<std::string> SoundFixture::played() {
  const auto& all = host.sounds_played();
  std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(played_seen), all.end());
  played_seen = all.size();
  return fresh;
}

std::string SoundFixture::error_log() const {
  return temp.exists("ERROR/errorlog.txt") ? temp.read("ERROR/errorlog.txt") : "";
}

}  // namespace qv7::test
