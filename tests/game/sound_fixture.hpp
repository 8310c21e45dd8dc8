#pragma once
// A sound player on the headless host: a temporary program folder holding
// the 89 wave files (short 8 kHz mono sounds, lengths chosen per test), the
// main window with its sound path list, and the player made on the host's
// virtual-clock sound device.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

// A mono 16-bit wave of `milliseconds` at 8000 Hz with a constant level.
std::string wave_file_bytes(std::uint32_t milliseconds);

// The 89 bare file names the player reads.
std::vector<std::string> sound_file_names();

// The main window with its sound path list set by hand.
class SoundWindow : public game::MAIN_WINDOW {
 public:
  void set_sound_paths(std::vector<std::string> list) { sound_path_list_ = std::move(list); }
  std::vector<std::string>& sound_paths() { return sound_path_list_; }
};

class SoundFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes every wave file (1 s each unless given) and makes the player.
  void make_player(const std::map<std::string, std::uint32_t>& lengths = {});
  game::SOUND::BUFFER_ID id_of(const std::string& sound_name) const;
  plat::SoundBuffer& buffer(game::SOUND::BUFFER_ID id) { return *sound.buffer(id); }
  std::uint64_t now() { return host.clock().milliseconds(); }
  // Puts the clock's millisecond (what the choosers draw from) at m.
  void set_millisecond(std::uint32_t m);
  // The names of the buffers played since the last call.
  std::vector<std::string> played();
  std::string error_log() const;

  TempFolder temp;
  plat::HeadlessHost host;
  SoundWindow window;
  game::SOUND sound;
  std::vector<std::int32_t> exits;
  std::size_t played_seen = 0;
};

}  // namespace qv7::test
