// Validates the generated sounds of the program folder: every file of the
// game's list exists and is a well-formed 16-bit PCM wave file, and every
// sound after which the game waits ends within that wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/built_program_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Filled by parse_wave and meaningful only when that returns an empty string, since a failed parse
// can leave some fields set.
struct WaveInfo {
  int channels = 0, rate = 0, bits = 0;
  double seconds = 0;
  int peak = 0;  // largest sample magnitude (16-bit data only)
};

// Walks the RIFF chunks; returns an error text, or "" with info filled in.
// The whole file, read at once.
std::vector<std::uint8_t> file_bytes(const fs::path& path) {
  // Opening at the end makes tellg give the file size; the position must go back to 0 before
  // reading.
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  // An unreadable file becomes an empty vector, which parse_wave then reports as not being a
  // RIFF/WAVE file.
  if (!f) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(f.tellg()));
  f.seekg(0);
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Goes chunk by chunk from offset 12 up to the first data chunk, and stops at the first fault with
// its text.
std::string parse_wave(const std::vector<std::uint8_t>& d, WaveInfo& info) {
  // Little-endian readers: the bytes 0x44 0xAC give 0xAC44, or 44100. They don't check bounds, so
  // each use must come after a size check that covers its offset.
  auto u16 = [&](std::size_t a) { return static_cast<std::uint32_t>(d[a] | d[a + 1] << 8); };
  auto u32 = [&](std::size_t a) { return u16(a) | u16(a + 2) << 16; };
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" || std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
    return "not a RIFF/WAVE file";
  // The stored size leaves out the first 8 bytes, the tag and the size field itself: a file of 444
  // bytes stores 436.
  if (u32(4) + 8 != d.size()) return "RIFF size does not match the file";
  bool fmt = false;
  std::size_t at = 12;
  while (at + 8 <= d.size()) {
    std::string id(d.begin() + static_cast<std::ptrdiff_t>(at), d.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    std::uint32_t size = u32(at + 4);
    // Must come before the chunk's body is read; with the minimum of 16 bytes for fmt it keeps the
    // field reads below inside the buffer.
    if (at + 8 + size > d.size()) return "chunk " + id + " runs past the end";
    if (id == "fmt ") {
      if (size < 16) return "short fmt chunk";
      if (u16(at + 8) != 1) return "not PCM";
      info.channels = static_cast<int>(u16(at + 10));
      info.rate = static_cast<int>(u32(at + 12));
      info.bits = static_cast<int>(u16(at + 22));
      // Bytes in one frame across all channels: 16-bit mono gives 1 * 16 / 8 = 2.
      if (u16(at + 20) != static_cast<std::uint32_t>(info.channels * info.bits / 8)) return "block align wrong";
      if (u32(at + 16) != static_cast<std::uint32_t>(info.rate * info.channels * info.bits / 8)) return "byte rate wrong";
      fmt = true;
    } else if (id == "data") {
      // Frame size and duration are worked out from the fmt fields, so fmt has to come first.
      if (!fmt) return "data before fmt";
      if (size % (info.channels * info.bits / 8)) return "partial sample frame";
      // Data bytes over bytes per second: 4410 bytes of 16-bit mono at 22050 Hz give 4410 / 44100
      // = 0.1 s.
      info.seconds = double(size) / (info.rate * info.channels * info.bits / 8);
      info.peak = 0;
      if (info.bits == 16) {
        // Through a pointer: this file is compiled unoptimised, and a call
        // per sample made the check slow.
        const std::uint8_t* samples = d.data() + at + 8;
        // The cast to 16 bits restores the sign, and widening to int before abs lets the lowest
        // sample, -32768, count as 32768.
        for (std::size_t i = 0; i + 1 < size; i += 2)
          info.peak = std::max(info.peak, std::abs(static_cast<int>(static_cast<std::int16_t>(samples[i] | samples[i + 1] << 8))));
      }
      return "";
    }
    // Chunks start on even offsets, so an odd size is followed by a pad byte: a 5-byte chunk moves
    // on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return "no data chunk";
}

struct Expected {
  const char* file;
  int wait_ms;  // the game waits this long after starting it; 0: no wait
};

// The 89 sounds of the game's list, with the waits after them.
const Expected sounds[] = {
    {"air_fleet_attack1.wav", 800}, {"air_fleet_attack2.wav", 800}, {"air_fleet_movement1.wav", 0},
    {"air_fleet_movement2.wav", 0}, {"amphibious_transport.wav", 0}, {"battle1.wav", 300}, {"battle2.wav", 400},
    {"battle3.wav", 300}, {"battle4.wav", 300}, {"battle5.wav", 300}, {"battle6.wav", 200}, {"battle7.wav", 200},
    {"battle8.wav", 200}, {"battle9.wav", 200}, {"battle10.wav", 200}, {"bomber_attack1.wav", 600},
    {"bomber_attack2.wav", 600}, {"bomber_movement1.wav", 0}, {"bomber_movement2.wav", 0}, {"button_click.wav", 200},
    {"capital1.wav", 0}, {"capital2.wav", 0}, {"capital3.wav", 0}, {"capital4.wav", 0}, {"capital5.wav", 0},
    {"capital6.wav", 0}, {"capital_western.wav", 0}, {"capital_middle_eastern.wav", 0}, {"capital_eastern.wav", 0},
    {"carrier_attack.wav", 800}, {"chat.wav", 0}, {"city_western.wav", 0}, {"city_middle_eastern.wav", 0},
    {"city_eastern.wav", 0}, {"click.wav", 0}, {"corps_army_movement1.wav", 0}, {"corps_army_movement2.wav", 0},
    {"coup.wav", 0}, {"credits.wav", 0}, {"depth_charge_attack.wav", 1000}, {"escorts1.wav", 0}, {"escorts2.wav", 0},
    {"fortification_destroyed1.wav", 1400}, {"fortification_destroyed2.wav", 1250}, {"explosion.wav", 2000},
    {"game_over.wav", 0}, {"hover_click.wav", 0}, {"hq_movement1.wav", 0}, {"hq_movement2.wav", 0},
    {"interceptors1.wav", 0}, {"interceptors2.wav", 0}, {"intro.wav", 0}, {"jet_attack.wav", 1000},
    {"jet_bomber.wav", 1000}, {"jet_escorts.wav", 0}, {"jet_interceptors.wav", 0}, {"jet_movement.wav", 0},
    {"landing_casualty1.wav", 0}, {"landing_casualty2.wav", 0}, {"liberation.wav", 0}, {"menu_selection.wav", 0},
    {"mine.wav", 0}, {"motorized_movement.wav", 0}, {"mpp_collection.wav", 0}, {"naval_attack.wav", 800},
    {"naval_movement.wav", 0}, {"notify.wav", 0}, {"oil.wav", 0}, {"operational_movement.wav", 0},
    {"paratroops_deployment.wav", 0}, {"paratroops_transport.wav", 200}, {"partisans_movement.wav", 0},
    {"port.wav", 0}, {"rocket_attack1.wav", 800}, {"rocket_attack2.wav", 800}, {"rocket_movement.wav", 0},
    {"storm1.wav", 600}, {"storm2.wav", 600}, {"sub_dives.wav", 0}, {"sub_movement.wav", 0},
    {"surface_raiders.wav", 0}, {"tank_movement1.wav", 0}, {"tank_movement2.wav", 0}, {"theme.wav", 0},
    {"timer.wav", 0}, {"torpedo_attack.wav", 1000}, {"transport_movement.wav", 0}, {"war1.wav", 0}, {"war2.wav", 0},
};

// Guards the table against a dropped or doubled line.
TEST(SoundValidator, ListHasEightyNineSounds) { EXPECT_EQ(std::size(sounds), 89u); }

// A missing or malformed file is recorded and the loop goes on, so one run names every bad sound.
TEST(SoundValidator, EverySoundIsPcm16AndEndsWithinItsWait) {
  for (const Expected& e : sounds) {
    const fs::path path = qv7::test::built_program_folder() / "Sound" / e.file;
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << e.file << " missing";
      continue;
    }
    const std::vector<std::uint8_t> d = file_bytes(path);
    WaveInfo info;
    std::string error = parse_wave(d, info);
    EXPECT_EQ(error, "") << e.file;
    // Without a full parse the values in info can't be judged.
    if (!error.empty()) continue;
    EXPECT_EQ(info.bits, 16) << e.file;
    EXPECT_TRUE(info.channels == 1 || info.channels == 2) << e.file;
    EXPECT_TRUE(info.rate >= 11025 && info.rate <= 48000) << e.file;
    EXPECT_GT(info.seconds, 0.01) << e.file;
    EXPECT_GT(info.peak, 3000) << e.file << " is nearly silent";
    // Fails on a single sample at either end of the 16-bit range, as both 32767 and 32768 miss the
    // bound.
    EXPECT_LT(info.peak, 32767) << e.file << " clips";
    // A wait of 0 sets no limit and must be skipped, or any sound with a length would fail.
    if (e.wait_ms) { EXPECT_LE(info.seconds * 1000, e.wait_ms) << e.file; }
    // Music and effects alike stay short enough to load at start-up quickly.
    EXPECT_LE(info.seconds, 60.0) << e.file;
  }
}

// A missing file also ends here, since its empty contents don't parse.
TEST(SoundValidator, CreditsMusicLastsThroughTheCredits) {
  const std::vector<std::uint8_t> d = file_bytes(qv7::test::built_program_folder() / "Sound" / "credits.wav");
  WaveInfo info;
  ASSERT_EQ(parse_wave(d, info), "");
  EXPECT_GE(info.seconds, 15.0);
}

TEST(SoundValidator, ParserRejectsDamagedHeaders) {
  // Builds a mono 22050 Hz file with a 44-byte header and silent samples. The RIFF size is 36 +
  // data, the whole length less 8, so each case fails only for the fault it is given.
  auto make = [](std::uint16_t format, std::uint16_t bits, std::uint32_t data) {
    std::vector<std::uint8_t> d;
    auto tag = [&](const char* t) { d.insert(d.end(), t, t + 4); };
    auto u16 = [&](std::uint32_t v) { d.push_back(v & 0xff), d.push_back((v >> 8) & 0xff); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xffff), u16(v >> 16); };
    tag("RIFF"), u32(36 + data), tag("WAVE"), tag("fmt "), u32(16), u16(format), u16(1), u32(22050),
        u32(22050u * bits / 8), u16(bits / 8), u16(bits), tag("data"), u32(data);
    d.resize(44 + data, 0);
    return d;
  };
  WaveInfo info;
  EXPECT_EQ(parse_wave(make(1, 16, 4410), info), "");
  EXPECT_NEAR(info.seconds, 0.1, 1e-9);
  EXPECT_NE(parse_wave(make(3, 16, 400), info), "");  // not PCM
  auto d = make(1, 16, 400);
  // The header still claims 436 + 8 = 444 bytes against 200 present, so the size check rejects it
  // before any chunk is read.
  d.resize(200);  // truncated: sizes no longer match
  EXPECT_NE(parse_wave(d, info), "");
  // The RIFF size agrees here (437 + 8 = 445), so parsing reaches the frame check, where 401 % 2
  // leaves 1.
  EXPECT_NE(parse_wave(make(1, 16, 401), info), "");  // half a sample
}

}  // namespace
