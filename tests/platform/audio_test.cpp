#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/decoded_sounds.hpp"
#include "platform/audio/sound_device.hpp"
#include "platform/audio/sound_error.hpp"
#include "platform/audio/wave_file.hpp"
#include "tests/support/little_endian.hpp"
#include "tests/support/random_damage.hpp"

namespace {

namespace fs = std::filesystem;
using plat::SoundBuffer;
using plat::SoundDevice;

using qv7::test::put16;
using qv7::test::put32;

// A mono 8-bit wave of `frames` frames at `rate`, every sample at `level`.
std::string wave_bytes(std::uint32_t rate, std::uint32_t frames, std::uint8_t level = 200) {
  std::string s = "RIFF";
  put32(s, 36 + frames);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, rate);
  put32(s, rate);
  put16(s, 1);
  put16(s, 8);
  s += "data";
  put32(s, frames);
  s.append(frames, static_cast<char>(level));
  return s;
}

// A 16-bit wave at the output rate holding these interleaved samples.
std::string wave16_bytes(std::uint16_t channels, const std::vector<std::int16_t>& samples) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string s = "RIFF";
  put32(s, 36 + data_bytes);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, channels);
  put32(s, SoundDevice::output_rate);
  put32(s, SoundDevice::output_rate * 2u * channels);
  put16(s, static_cast<std::uint16_t>(2 * channels));
  put16(s, 16);
  s += "data";
  put32(s, data_bytes);
  for (std::int16_t sample : samples) put16(s, static_cast<std::uint16_t>(sample));
  return s;
}

struct AudioFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qv7_audio_" + std::to_string(::getpid()));
  SoundDevice device;
  std::vector<std::string> played;

  void SetUp() override {
    fs::create_directories(dir);
    device.set_play_log([this](const std::string& n) { played.push_back(n); });
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string write(const std::string& name, const std::string& bytes) {
    auto path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Mixes as many output frames as `source_frames` frames of an 8000 Hz sound.
  void run_source_frames(int source_frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(source_frames) * 44100 / 8000 * 2 + 2);
    device.mix(out.data(), source_frames * 44100 / 8000);
  }
};

TEST_F(AudioFixture, FormatReaderGivesTheFileFormatOrZeros) {
  auto good = write("good.wav", wave_bytes(8000, 10));
  plat::WaveFormat f = plat::read_wave_format(good);
  EXPECT_EQ(f, (plat::WaveFormat{1, 1, 8000, 8000, 1, 8}));

  auto garbage = write("garbage.wav", "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff");
  auto truncated = write("short.wav", wave_bytes(8000, 10).substr(0, 30));
  const auto missing = (dir / "missing.wav").string();
  for (const auto& path : {garbage, truncated, missing}) {
    EXPECT_EQ(plat::read_wave_format(path), plat::WaveFormat{}) << path;
  }
  EXPECT_THROW(plat::read_wave_sound(garbage), plat::SoundError);
  EXPECT_THROW(device.create_buffer_from_file(missing, SoundBuffer::static_buffer, 0, "x"), plat::SoundError);
}

// 16-bit sounds, mono and stereo, play back their own samples: a mono
// sample goes to both sides.
TEST_F(AudioFixture, SixteenBitSoundsPlayTheirSamples) {
  struct Case {
    std::uint16_t channels;
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> heard;
  };
  const Case cases[] = {
      {2, {8192, -16384, -1, 300, 12000, -12000}, {8192, -16384, -1, 300, 12000, -12000}},
      {1, {12000, -12000, 5}, {12000, 12000, -12000, -12000, 5, 5}},
  };
  for (const Case& c : cases) {
    auto path = write("pcm16.wav", wave16_bytes(c.channels, c.samples));
    auto buffer = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "pcm16");
    buffer->play();
    std::vector<std::int16_t> out(c.heard.size());
    device.mix(out.data(), static_cast<int>(out.size() / 2));
    EXPECT_EQ(out, c.heard) << c.channels << " channels";
  }
}

// A file left alone for a while is decoded once for all its buffers of one
// size: they play its samples alike, a buffer of another size gets its own
// length, and a rewritten file plays its new samples.
TEST_F(AudioFixture, ASettledSoundIsDecodedOnceUntilRewritten) {
  const std::vector<std::int16_t> samples = {8192, -16384, -1, 300, 12000, -12000};
  auto path = write("settled.wav", wave16_bytes(2, samples));
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const auto heard = [&](const std::shared_ptr<SoundBuffer>& buffer) {
    buffer->play();
    std::vector<std::int16_t> out(samples.size());
    device.mix(out.data(), static_cast<int>(out.size() / 2));
    buffer->stop();
    return out;
  };
  auto first = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "first");
  auto second = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "second");
  auto sized = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 400, "sized");
  EXPECT_EQ(heard(first), samples);
  EXPECT_EQ(heard(second), samples);
  EXPECT_EQ(sized->size_bytes(), 400u);
  EXPECT_EQ(first->size_bytes(), 12u);

  const std::vector<std::int16_t> other = {-5, 5, 100, -100, 7, 7};
  write("settled.wav", wave16_bytes(2, other));
  EXPECT_EQ(heard(device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "new")), other);
}

// Dropping the unused samples lets go of those no buffer shares and keeps
// the others, as a quit to the main menu does with the game's sounds.
TEST(DecodedSounds, DropLetsGoOfTheSamplesNoBufferShares) {
  plat::DecodedSounds sounds;
  const auto samples = [](float value) { return std::make_shared<const std::vector<float>>(4, value); };
  const plat::FileIdentity shared_file{1, 10, 16, 5, 5}, alone_file{1, 11, 16, 5, 5};
  const auto held = samples(0.5f);
  sounds.keep(shared_file, 0, {8000, 4, 2, held});
  sounds.keep(alone_file, 0, {8000, 4, 2, samples(0.25f)});
  sounds.drop_unused();
  const auto kept = sounds.find(shared_file, 0);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->samples, held);
  EXPECT_FALSE(sounds.find(alone_file, 0));
}

// A damaged sound gives silence of the asked size and one log line.
TEST_F(AudioFixture, DamagedSoundGivesASilentBufferAndALogLine) {
  std::vector<std::string> failures;
  device.set_failure_log([&](const std::string& line) { failures.push_back(line); });
  auto path = write("short.wav", wave_bytes(8000, 10).substr(0, 30));
  auto plain = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "war1");
  auto sized = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 800, "explosion1");
  EXPECT_EQ(plain->size_bytes(), 0u);
  EXPECT_EQ(sized->size_bytes(), 800u);
  plain->play();
  sized->play();
  std::vector<std::int16_t> out(200, 1);
  device.mix(out.data(), 100);
  EXPECT_EQ(out, std::vector<std::int16_t>(200, 0));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find(path), std::string::npos);
  EXPECT_NE(failures[1].find("explosion1"), std::string::npos);
}

// 21 bytes: a last chunk of odd size without its pad byte. The chunk walk
// stepped past the end and read outside the file; it stops there now, and
// the same chunk with its pad byte before a sound is stepped over.
TEST_F(AudioFixture, OddLastChunkWithoutPadEndsTheChunkWalk) {
  std::string odd_chunk = "LIST";
  put32(odd_chunk, 1);
  odd_chunk += 'x';
  std::string unpadded = "RIFF";
  put32(unpadded, 13);
  unpadded += "WAVE" + odd_chunk;
  ASSERT_EQ(unpadded.size(), 21u);
  EXPECT_EQ(plat::read_wave_format(write("odd.wav", unpadded)), plat::WaveFormat{});
  EXPECT_THROW(plat::read_wave_sound(write("odd.wav", unpadded)), plat::SoundError);

  std::string padded = wave_bytes(8000, 10);
  padded.insert(12, odd_chunk + '\0');
  EXPECT_EQ(plat::read_wave_sound(write("padded.wav", padded)).data.size(), 10u);
}

// Seeded random damage of a sound with a padded odd chunk, read as the game
// reads it: the format, then a buffer sized from that format. Every file
// gives a buffer, silent when the sound is damaged beyond reading.
TEST_F(AudioFixture, RandomDamageGivesASoundOrSilence) {
  device.set_failure_log([](const std::string&) {});
  std::string good = wave_bytes(8000, 64);
  good.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
  const auto path = (dir / "fuzz.wav").string();
  std::mt19937 random(1941);
  for (int round = 0; round < 2000; ++round) {
    fs::remove(path);  // a new file each time: rewriting one in place waits for the disk
    write("fuzz.wav", qv7::test::randomly_damaged(good, random));
    const std::uint32_t average = plat::read_wave_format(path).average_bytes_per_second;
    auto buffer = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 2 * average, "explosion1");
    buffer->play();
    run_source_frames(16);
  }
}

TEST_F(AudioFixture, PlayNeverRestartsStopKeepsPositionEndRewinds) {
  auto buffer = device.create_buffer_from_file(write("a.wav", wave_bytes(8000, 8000)),
                                               SoundBuffer::static_buffer, 0, "battle1");
  EXPECT_EQ(buffer->size_bytes(), 8000u);
  EXPECT_EQ(buffer->status(), 0);
  buffer->play();
  EXPECT_EQ(buffer->status(), SoundBuffer::status_playing);
  run_source_frames(800);
  std::uint32_t at = buffer->current_position();
  EXPECT_NEAR(at, 800, 2);

  buffer->play();  // still playing: goes on, no restart
  EXPECT_EQ(buffer->current_position(), at);
  buffer->stop();
  EXPECT_EQ(buffer->status(), 0);
  EXPECT_EQ(buffer->current_position(), at);
  run_source_frames(800);  // stopped buffers do not move
  EXPECT_EQ(buffer->current_position(), at);

  buffer->play();  // resumes where it stopped
  run_source_frames(400);
  EXPECT_NEAR(buffer->current_position(), at + 400, 2);
  run_source_frames(8000);  // past the end: stopped and rewound
  EXPECT_EQ(buffer->status(), 0);
  EXPECT_EQ(buffer->current_position(), 0u);
  EXPECT_EQ(played, (std::vector<std::string>{"battle1", "battle1", "battle1"}));
}

TEST_F(AudioFixture, AdvanceMovesPlayingBuffersByTime) {
  auto buffer = device.create_buffer_from_file(write("a.wav", wave_bytes(8000, 8000)),
                                               SoundBuffer::static_buffer, 0, "a");
  buffer->play();
  for (int i = 0; i < 25; ++i) device.advance(10);
  EXPECT_NEAR(buffer->current_position(), 2000, 4);
  device.advance(2000);
  EXPECT_EQ(buffer->status(), 0);
}

TEST_F(AudioFixture, VolumeOnlyWithControlAndWithinRange) {
  auto path = write("a.wav", wave_bytes(8000, 100));
  auto plain = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "plain");
  auto theme = device.create_buffer_from_file(
      path, SoundBuffer::static_buffer | SoundBuffer::control_volume, 0, "theme");
  try {
    plain->set_volume(-50);
    FAIL();
  } catch (const plat::SoundError& e) {
    EXPECT_EQ(e.code(), plat::sound_result::control_unavailable);
  }
  EXPECT_EQ(theme->volume(), 0);
  for (int step = 0; step < 100; ++step) theme->set_volume(theme->volume() - 50);
  EXPECT_EQ(theme->volume(), -5000);
  for (int step = 0; step < 10; ++step) theme->set_volume(theme->volume() - 500);
  EXPECT_EQ(theme->volume(), -10000);
  EXPECT_THROW(theme->set_volume(-10001), plat::SoundError);
  EXPECT_THROW(theme->set_volume(1), plat::SoundError);
}

TEST_F(AudioFixture, InactiveProgramHearsOnlyGlobalFocusBuffers) {
  auto path = write("a.wav", wave_bytes(8000, 8000, 255));
  auto plain = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 0, "click");
  auto chat = device.create_buffer_from_file(
      path, SoundBuffer::static_buffer | SoundBuffer::global_focus, 0, "chat");
  std::vector<std::int16_t> out(200);
  device.set_application_active(false);
  plain->play();
  device.mix(out.data(), 100);
  EXPECT_EQ(out[0], 0);
  EXPECT_GT(plain->current_position(), 0u);  // muted, but time passes
  chat->play();
  device.mix(out.data(), 100);
  EXPECT_GT(out[0], 0);
  device.set_application_active(true);
  chat->stop();
  device.mix(out.data(), 100);
  EXPECT_GT(out[0], 0);
}

TEST_F(AudioFixture, SizedBuffersFromOneFileOverlap) {
  auto path = write("explosion.wav", wave_bytes(8000, 4000));
  auto average = plat::read_wave_format(path).average_bytes_per_second;
  auto first = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 2 * average, "explosion1");
  auto second = device.create_buffer_from_file(path, SoundBuffer::static_buffer, 2 * average, "explosion2");
  EXPECT_EQ(first->size_bytes(), 16000u);  // two seconds, padded with silence
  first->play();
  run_source_frames(6000);
  EXPECT_EQ(first->status(), SoundBuffer::status_playing);
  second->play();
  run_source_frames(100);
  EXPECT_EQ(first->status(), SoundBuffer::status_playing);
  EXPECT_EQ(second->status(), SoundBuffer::status_playing);
}

TEST_F(AudioFixture, LostBufferReportsTwoAndRefusesToPlay) {
  auto buffer = device.create_buffer_from_file(write("a.wav", wave_bytes(8000, 100)),
                                               SoundBuffer::static_buffer, 0, "a");
  buffer->play();
  buffer->set_lost(true);
  EXPECT_EQ(buffer->status(), SoundBuffer::status_lost);
  EXPECT_THROW(buffer->play(), plat::SoundError);
}

TEST_F(AudioFixture, SdlOutputRunsWithTheDummyDriver) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  device.open_output();
  EXPECT_TRUE(device.has_output());
  auto buffer = device.create_buffer_from_file(write("a.wav", wave_bytes(8000, 80)),
                                               SoundBuffer::static_buffer, 0, "a");
  buffer->play();
  buffer.reset();  // releasing a playing buffer while the callback runs
  device.close_output();
  EXPECT_FALSE(device.has_output());
}

}  // namespace

#include "platform/core/clock.hpp"
#include "platform/host/headless_host.hpp"

namespace {

// Busy waits of the headless host move the sounds on by the time waited,
// so a sound played before a wait has moved exactly that far.
TEST_F(AudioFixture, HeadlessBusyWaitsMoveTheSoundsOn) {
  plat::HeadlessHost host;
  auto buffer = host.sound().create_buffer_from_file(write("a.wav", wave_bytes(8000, 8000)),
                                                     SoundBuffer::static_buffer, 0, "war1");
  buffer->play();
  plat::busy_wait(250);
  EXPECT_EQ(host.clock().milliseconds(), 250u);
  EXPECT_NEAR(buffer->current_position(), 2000, 4);
  buffer->stop();
  plat::busy_wait(250);
  EXPECT_NEAR(buffer->current_position(), 2000, 4);
  buffer->play();
  plat::busy_wait(1000);
  EXPECT_EQ(buffer->status(), 0);
  EXPECT_EQ(buffer->current_position(), 0u);
  EXPECT_EQ(host.sounds_played(), (std::vector<std::string>{"war1", "war1"}));
}

}  // namespace
