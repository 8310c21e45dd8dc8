#pragma once
// Reading RIFF wave files: the format record alone (what the program asks
// of a file before it makes a sound buffer) and the whole sound.

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct WaveFormat {
  std::uint16_t format_tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samples_per_second = 0;
  std::uint32_t average_bytes_per_second = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits_per_sample = 0;
  bool operator==(const WaveFormat&) const = default;
};

struct WaveSound {
  WaveFormat format;
  std::vector<std::uint8_t> data;  // the data chunk, in the file's format
};

// The format of a wave file; all members 0 when the file cannot be opened or
// is not a wave file (callers go on with the zeros, as the program expects).
WaveFormat read_wave_format(const std::string& host_path);

// The whole sound; throws SoundError for a missing, damaged or unsupported
// file (PCM of 8, 16, 24 or 32 bits and 32-bit float are supported).
WaveSound read_wave_sound(const std::string& host_path);

}  // namespace plat
