/*
 * Builds a complete wave file in memory, a 44-byte header followed by the samples, and writes it
 * in one go, throwing std::runtime_error if the file cannot be opened or written.
 */
#include "tools/sound/wave_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace qv7::sound {

// channels affects only the header fields; samples are stored in the order given.
void WaveWriter::write(const std::string& path, const std::vector<float>& samples, int channels) {
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  // Low byte first, as RIFF requires: 22050 (0x5622) becomes 22 56.
  auto u16 = [&](std::uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  tag("RIFF");
  // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
  u32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(static_cast<std::uint32_t>(channels));
  u32(sample_rate);
  u32(static_cast<std::uint32_t>(sample_rate * channels * 2));
  u16(static_cast<std::uint32_t>(channels * 2));
  u16(16);
  tag("data");
  u32(data_bytes);
  for (float s : samples) {
    // Clamping before scaling keeps the value within 16 bits; 0.5 becomes 16384 and -1 becomes
    // -32767.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace qv7::sound
