/*
 * Exercises the sound player on generated wave files: loading and releasing buffers, flags, fades,
 * failures, sound choice and the wave device that reads a file's format. A test calls make_player,
 * or make with its own paths, then loads a set of buffers before playing from it. Results are read
 * back from the buffers, the virtual clock, the host's play log, the error log and the exit codes
 * the fixture records. A failure shows up in one of three ways, and the tests keep them apart: a
 * program exit, a FAILURE passed to the caller, or a log line with a silent buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "common/core/array.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/model/resource.hpp"
#include "game/sound/glim_mci_wave_audio.hpp"
#include "platform/audio/sound_buffer.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/audio/wave_file.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/sound_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

using game::SOUND;
using Names = std::vector<std::string>;

std::int32_t loaded_count(const SOUND& sound) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < SOUND::buffer_count; ++i) n += sound.buffer(static_cast<SOUND::BUFFER_ID>(i)) != nullptr;
  return n;
}

// Dereferences the list, which is null until a set of buffers has been initialized, so call it
// only after that.
std::int32_t void_entries(const SOUND& sound) {
  return static_cast<std::int32_t>(std::count(sound.buffer_list()->begin(), sound.buffer_list()->end(), nullptr));
}

// Follows one player through its loading stages. The list has a slot for each of the 90 ids from
// the first set on, so a missing buffer is a null entry and an id can index the list directly.
TEST_F(SoundFixture, BuffersLoadInTheirSetsAndTheListKeepsVoidEntries) {
  make_player();
  EXPECT_TRUE(sound.enabled());
  EXPECT_TRUE(sound.is_intro_released());
  EXPECT_EQ(sound.buffer_list(), nullptr);
  sound.stop_all_sounds();  // nothing loaded, nothing to stop

  sound.initialize_interface_buffers();
  EXPECT_EQ(loaded_count(sound), 6);
  for (auto id : {SOUND::button_click_buffer, SOUND::click_buffer, SOUND::hover_click_buffer, SOUND::intro_buffer,
                  SOUND::menu_selection_buffer, SOUND::theme_buffer})
    EXPECT_NE(sound.buffer(id), nullptr) << SOUND::sound_name(id);
  ASSERT_EQ(sound.buffer_list()->size(), 90u);
  // Six interface buffers are loaded, which leaves 90 - 6 = 84 slots null.
  EXPECT_EQ(void_entries(sound), 84);
  sound.play_theme_sound();
  sound.stop_all_sounds();
  EXPECT_FALSE(sound.is_theme_playing());

  sound.release_intro_buffer();
  sound.release_intro_buffer();  // a second release does nothing
  EXPECT_TRUE(sound.is_intro_released());
  EXPECT_EQ((*sound.buffer_list())[SOUND::intro_buffer], nullptr);

  // Kept for comparison, because loading all buffers must replace the theme that the interface set
  // already loaded.
  const SOUND::BUFFER old_theme = sound.buffer(SOUND::theme_buffer);
  sound.initialize_all_buffers();
  // All 90 but the intro and the credits, which have loaders of their own; the intro released
  // above is not brought back.
  EXPECT_EQ(loaded_count(sound), 88);
  EXPECT_EQ(sound.buffer(SOUND::intro_buffer), nullptr);
  EXPECT_EQ(sound.buffer(SOUND::credits_buffer), nullptr);
  EXPECT_NE(sound.buffer(SOUND::theme_buffer), old_theme);  // loaded anew
  EXPECT_EQ(void_entries(sound), 2);

  // The comma operator runs the loader first, so the handle read is the one that this first load
  // made.
  const SOUND::BUFFER old_credits = (sound.initialize_credits_buffer(), sound.buffer(SOUND::credits_buffer));
  sound.initialize_credits_buffer();
  EXPECT_NE(sound.buffer(SOUND::credits_buffer), old_credits);
  // The loader alone leaves the list as it was.
  EXPECT_EQ((*sound.buffer_list())[SOUND::credits_buffer], nullptr);
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(error_log(), "");
}

TEST_F(SoundFixture, BufferFlagsGiveVolumeControlAndGlobalFocusToTheirBuffers) {
  make_player();
  sound.initialize_all_buffers();
  // Loading all buffers skips the intro and the credits. Both are loaded here because the loop
  // below dereferences the buffer of every id.
  sound.initialize_buffer(SOUND::intro_buffer);
  sound.initialize_credits_buffer();
  for (std::int32_t i = 0; i < SOUND::buffer_count; ++i) {
    const auto id = static_cast<SOUND::BUFFER_ID>(i);
    const std::string name = SOUND::sound_name(id);
    std::uint32_t expected = plat::SoundBuffer::static_buffer;
    if (name == "intro" || name == "theme" || name == "timer") expected |= plat::SoundBuffer::control_volume;
    if (name == "chat" || name == "notify") expected |= plat::SoundBuffer::global_focus;
    EXPECT_EQ(sound.buffer(id)->flags(), expected) << name;
    EXPECT_EQ(sound.buffer(id)->name(), name);
  }
}

TEST_F(SoundFixture, TheGeneratedProgramFolderGivesNinetyBuffersFromItsSounds) {
  const std::string folder = QV7_PROGRAM_DIR;
  // The generated folder may be absent from a build, in which case the test is skipped, not
  // failed.
  if (!plat::is_folder(plat::program_path(folder) + "\\Sound")) GTEST_SKIP() << "no program folder";
  std::vector<std::string> list;
  APPLICATION_SUPPORT_FILE_INFO info;
  const ARRAY<std::string>& files = *info.support_files();
  // The upper bound is inclusive. Searching backwards from position 0 can match only at the start,
  // so the condition is a prefix test.
  for (std::int32_t i = files.lower(); i <= files.upper(); ++i)
    if (files.item(i).rfind("Sound\\", 0) == 0) list.push_back(files.item(i));
  // One file fewer than there are buffers, since both explosion buffers are loaded from
  // explosion.wav.
  EXPECT_EQ(list.size(), 89u);
  window.set_sound_paths(list);
  sound.make(&window, host.sound(), plat::program_path(folder) + "\\");
  sound.initialize_all_buffers();
  sound.initialize_buffer(SOUND::intro_buffer);
  sound.initialize_credits_buffer();
  for (std::int32_t i = 0; i < SOUND::buffer_count; ++i) {
    const auto id = static_cast<SOUND::BUFFER_ID>(i);
    ASSERT_NE(sound.buffer(id), nullptr);
    EXPECT_GT(sound.buffer(id)->size_bytes(), 0u) << SOUND::sound_name(id);
  }
  const auto average = plat::read_wave_format(folder + "/Sound/explosion.wav").average_bytes_per_second;
  // An explosion buffer is sized as two seconds at the file's byte rate, whatever the sound's own
  // length: 16000 bytes per second would give 32000 bytes.
  EXPECT_EQ(sound.buffer(SOUND::explosion1_buffer)->size_bytes(), 2 * average);
  EXPECT_NE(sound.buffer(SOUND::explosion1_buffer), sound.buffer(SOUND::explosion2_buffer));
  EXPECT_EQ(error_log(), "");
}

TEST_F(SoundFixture, FadesStepDownToSilenceOnlyWhenPlaying) {
  make_player();
  sound.initialize_interface_buffers();
  struct Case {
    void (SOUND::*play)();
    void (SOUND::*fade)();
    SOUND::BUFFER_ID id;
  };
  const Case cases[] = {{&SOUND::play_intro_sound, &SOUND::fade_out_intro, SOUND::intro_buffer},
                        {&SOUND::play_theme_sound, &SOUND::fade_out_theme, SOUND::theme_buffer}};
  // The intro and the theme must fade alike, so both go through the same steps by way of member
  // pointers.
  for (const Case& c : cases) {
    // Loaded but silent: nothing changes, no time passes.
    std::uint64_t start = now();
    (sound.*c.fade)();
    EXPECT_EQ(now(), start);
    EXPECT_EQ(buffer(c.id).volume(), 0);

    (sound.*c.play)();
    // Taken again after the play call so that the difference measures the fade alone. The clock is
    // virtual, which is why an exact 110 ms can be expected.
    start = now();
    (sound.*c.fade)();
    // 100 steps of -50 and 10 of -500, 1 ms apart.
    EXPECT_EQ(now() - start, 110u);
    // 100 steps of 50 and 10 steps of 500 each take off 5000, so the volume goes from 0 to -10000.
    // The buffer is stopped but stays loaded.
    EXPECT_EQ(buffer(c.id).volume(), -10000);
    EXPECT_EQ(buffer(c.id).status(), 0);
    EXPECT_NE(sound.buffer(c.id), nullptr);
  }
}

TEST_F(SoundFixture, ReleasingAPlayingBufferStopsItAndVoidsItsListEntry) {
  make_player();
  sound.initialize_interface_buffers();
  sound.play_theme_sound();
  EXPECT_TRUE(sound.is_theme_playing());
  // Taken before the release, as the player gives up its own handle there and the stopped status
  // could not be read through it afterwards.
  const SOUND::BUFFER theme = sound.buffer(SOUND::theme_buffer);
  sound.release_theme_buffer();
  EXPECT_EQ(theme->status(), 0);
  EXPECT_TRUE(sound.is_theme_released());
  EXPECT_FALSE(sound.is_theme_playing());
  EXPECT_EQ((*sound.buffer_list())[SOUND::theme_buffer], nullptr);
  EXPECT_FALSE(sound.is_timer_playing());  // never loaded
}

TEST_F(SoundFixture, PlayingAReleasedBufferIsReportedAsPlaySound) {
  make_player();
  sound.initialize_interface_buffers();
  sound.release_theme_buffer();
  EXPECT_THROW(sound.play_theme_sound(), game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT);
  // The exit function records the code before it throws, so exactly one entry also shows that the
  // exit was requested once.
  EXPECT_EQ(exits, std::vector<std::int32_t>{1});
  EXPECT_NE(error_log().find("FAILED(play_sound)"), std::string::npos);
}

TEST_F(SoundFixture, AButtonClickHandsItsFailureToTheCaller) {
  make_player();
  // No buffers have been loaded yet, so the click has nothing to play. Unlike the theme in the
  // test above, this failure reaches the caller as FAILURE and requests no exit.
  EXPECT_THROW(sound.play_button_click_sound(), FAILURE);
  EXPECT_TRUE(exits.empty());
}

TEST_F(SoundFixture, ASoundMissingFromThePathListIsFatalUnderTheLoadersLabel) {
  make_player();
  // The path is removed after the player was made and the load still fails, so the window's list
  // is consulted at loading time and not copied by make.
  window.sound_paths().erase(window.sound_paths().begin());  // "Sound\air_fleet_attack1.wav"
  EXPECT_THROW(sound.initialize_all_buffers(), game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT);
  EXPECT_NE(error_log().find("FAILED(sound: initialize_air_fleet_attack1_buffer)"), std::string::npos);
}

TEST_F(SoundFixture, ABadOrMissingWaveFileGivesASilentBufferAndALogLine) {
  make_player();
  temp.write("Sound/click.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
  ASSERT_EQ(std::remove((temp.host() + "/Sound/war1.wav").c_str()), 0);
  // A format claiming a huge byte rate would make the two-second explosion
  // buffers enormous.
  std::string explosion = wave_file_bytes(100);
  // Bytes 28 to 31 are the byte rate: 12 bytes of RIFF header, 8 of chunk name and size, 4 of
  // format and channels and 4 of sample rate come before it.
  explosion[28] = explosion[29] = explosion[30] = explosion[31] = '\xff';
  temp.write("Sound/explosion.wav", explosion);
  sound.initialize_all_buffers();
  EXPECT_TRUE(exits.empty());
  for (auto id : {SOUND::click_buffer, SOUND::war1_buffer, SOUND::explosion1_buffer, SOUND::explosion2_buffer}) {
    // The buffer must exist although it is empty; a null one would make playing it a failure
    // instead of silence.
    ASSERT_NE(sound.buffer(id), nullptr);
    EXPECT_EQ(sound.buffer(id)->size_bytes(), 0u);
  }
  const std::string log = error_log();
  for (const char* label : {"initialize_click_buffer", "initialize_war1_buffer", "initialize_explosion1_buffer",
                            "initialize_explosion2_buffer"})
    EXPECT_NE(log.find(std::string("FAILED(sound: ") + label + ")"), std::string::npos) << label << "\n" << log;
  // A silent buffer plays (the request is logged) and never sounds.
  played();
  sound.play_click_sound();
  // The call to played() above discards whatever was logged earlier, so this comparison sees the
  // click alone.
  EXPECT_EQ(played(), Names{"click"});
  EXPECT_EQ(buffer(SOUND::click_buffer).status(), 0);
}

TEST_F(SoundFixture, ChoosersNeverDrawFromTheGamesRandomSequence) {
  make_player();
  sound.initialize_all_buffers();
  RULES_FIXTURE with_sound(4, 4);
  RULES_FIXTURE without_sound(4, 4);
  // Equal seeds and equal draws keep the two games in step, so the second serves as the reference
  // for the first.
  with_sound.game().seed_random(4711);
  without_sound.game().seed_random(4711);
  // Both games are some way into their sequence when the sounds play.
  for (int i = 0; i < 3; ++i) {
    with_sound.game().random_integer(1, 100);
    without_sound.game().random_integer(1, 100);
  }

  // The choosers draw from the clock's millisecond, so these values cover both ends of its range
  // and the two sides of its middle.
  for (std::uint32_t m : {0u, 499u, 500u, 999u}) {
    set_millisecond(m);
    for (std::int32_t type = 0; type < 16; ++type) {
      auto unit = std::make_shared<UNIT>();
      unit->make(1, type, 1, 1, 0, 1);
      for (std::int32_t defender : {1, 6, 12}) sound.play_combat_sound(type, defender, *unit);
      sound.play_movement_sound(*unit, false);
      sound.play_movement_sound(*unit, true);
      sound.play_air_fleet_attack_sound(*unit);
      sound.play_air_fleet_movement_sound(*unit);
      sound.play_bomber_attack_sound(*unit);
      sound.play_bomber_movement_sound(*unit);
      sound.play_escorts_sound(*unit);
      sound.play_interceptors_sound(*unit);
    }
    for (std::int32_t kind = 0; kind < 7; ++kind) {
      RESOURCE r;
      r.set_id(kind);
      r.set_index(17);
      sound.play_resource_sound(r, false);
    }
    sound.play_explosion_sound();
    sound.play_fortification_destroyed_sound();
    sound.play_landing_casualty_sound();
    sound.play_storm_sound();
    sound.play_war_sound();
  }
  // Guards against a test that passes because nothing played. Each round makes 16 * 11 + 7 + 5 =
  // 188 calls, 752 in all, and the lower bound leaves room for calls that play no sound.
  EXPECT_GT(played().size(), 300u);
  // A single extra draw from the first game would shift its sequence, and the wide range makes it
  // very unlikely that shifted values agree 20 times.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(with_sound.game().random_integer(0, 1000000), without_sound.game().random_integer(0, 1000000));
}

// Without an audio device the host's device has no output and mixes into
// nothing; with SDL's dummy driver it has one. The player works the same.
TEST_F(SoundFixture, ThePlayerRunsOnADeviceWithOrWithoutOutput) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  make_player();
  for (bool output : {false, true}) {
    plat::SoundDevice device;
    if (output) device.open_output();
    std::vector<std::string> log;
    device.set_play_log([&](const std::string& name) { log.push_back(name); });
    // Declared after the device it plays on, so it is destroyed before that device at the end of
    // each pass.
    SOUND player;
    player.make(&window, device, window.execution_path());
    EXPECT_TRUE(player.enabled());
    player.initialize_interface_buffers();
    player.play_intro_sound();
    player.play_button_click_sound();
    EXPECT_EQ(log, (Names{"intro", "button_click"}));
    EXPECT_EQ(device.has_output(), output);
  }
  EXPECT_TRUE(exits.empty());
}

TEST_F(SoundFixture, WaveDeviceReadsTheFormatOrAnswersZerosUnopened) {
  make_player();
  game::GLIM_MCI_WAVE_AUDIO device;
  device.make(&window);
  device.open_file(window.execution_path() + "Sound\\click.wav");
  EXPECT_TRUE(device.opened());
  EXPECT_NE(device.item(), 0u);
  EXPECT_EQ(device.command_flags(), 0u);
  // Set before the format is read, to show that the queries leave a caller's flag in place.
  device.set_notify_flag();
  EXPECT_EQ((std::vector<std::int32_t>{device.channels(), device.samples_per_second(), device.bits_per_sample(),
                                       device.block_align(), device.average_bytes_per_second()}),
            (std::vector<std::int32_t>{1, 8000, 16, 2, 16000}));
  EXPECT_EQ(device.command_flags(), game::GLIM_MCI_DEVICE::mci_notify);  // status restores what it found
  // Cleared by hand, so the zero expected after closing does not show that close resets the flags.
  device.clear_notify_flag();
  device.close();
  EXPECT_FALSE(device.opened());
  EXPECT_EQ(device.item(), 0u);
  EXPECT_EQ(device.command_flags(), 0u);

  temp.write("Sound/bad.wav", "not a wave");
  // Three ways to fail: no such file, a folder in place of a file, and a file whose content is not
  // a wave.
  for (const char* name : {"Sound\\missing.wav", "Sound", "Sound\\bad.wav"}) {
    game::GLIM_MCI_WAVE_AUDIO unopened;
    unopened.make(&window);
    unopened.open_file(window.execution_path() + name);
    EXPECT_FALSE(unopened.opened()) << name;
    EXPECT_FALSE(unopened.no_error()) << name;
    EXPECT_EQ(unopened.channels() + unopened.samples_per_second() + unopened.bits_per_sample() +
                  unopened.block_align() + unopened.average_bytes_per_second(),
              0)
        << name;
    unopened.close();  // refused; nothing changes
    EXPECT_EQ(unopened.item(), 0u);
  }
}

}  // namespace
}  // namespace qv7::test
