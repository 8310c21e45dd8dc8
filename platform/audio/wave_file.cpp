#include "platform/audio/wave_file.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/audio/sound_error.hpp"

namespace plat {

namespace {

// Sounds are loaded whole into memory; a wave file larger than this is
// refused rather than read.
constexpr std::uintmax_t max_wave_file_size = 256u * 1024u * 1024u;

std::uint32_t wave_u32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
std::uint16_t wave_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  auto size = static_cast<std::uintmax_t>(in.tellg());
  if (size > max_wave_file_size) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

struct Parsed {
  WaveFormat format;
  const std::uint8_t* data = nullptr;
  std::size_t data_size = 0;
};

// Walks the RIFF chunks; every length is checked against the bytes left,
// and the walk never steps past the end.
std::optional<Parsed> parse(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  Parsed parsed;
  bool have_format = false;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::uint8_t* chunk = bytes.data() + at;
    std::size_t size = wave_u32(chunk + 4);
    std::size_t left = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > left) return std::nullopt;
      const std::uint8_t* f = chunk + 8;
      parsed.format = {wave_u16(f),     wave_u16(f + 2),  wave_u32(f + 4),
                       wave_u32(f + 8), wave_u16(f + 12), wave_u16(f + 14)};
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A truncated data chunk keeps what is there, as players do.
      parsed.data = chunk + 8;
      parsed.data_size = size < left ? size : left;
      if (have_format) return parsed;
    }
    if (size > left) break;
    // A chunk of odd size is followed by a pad byte, which the last chunk of
    // a careless writer lacks: the walk ends where no chunk header fits.
    const std::size_t next = at + 8 + size + (size & 1);
    if (next > bytes.size()) break;
    at = next;
  }
  if (have_format && parsed.data != nullptr) return parsed;
  return std::nullopt;
}

}  // namespace

WaveFormat read_wave_format(const std::string& host_path) {
  auto bytes = read_file(host_path);
  if (!bytes) return {};
  auto parsed = parse(*bytes);
  if (!parsed) return {};
  return parsed->format;
}

WaveSound read_wave_sound(const std::string& host_path) {
  auto bytes = read_file(host_path);
  if (!bytes) throw SoundError("Cannot read sound file " + host_path, sound_result::generic);
  auto parsed = parse(*bytes);
  if (!parsed) throw SoundError("Not a wave file: " + host_path, sound_result::bad_format);
  const WaveFormat& f = parsed->format;
  bool pcm = f.format_tag == 1 &&
             (f.bits_per_sample == 8 || f.bits_per_sample == 16 || f.bits_per_sample == 24 ||
              f.bits_per_sample == 32);
  bool floating = f.format_tag == 3 && f.bits_per_sample == 32;
  if (!(pcm || floating) || f.channels < 1 || f.channels > 8 || f.samples_per_second == 0 ||
      f.block_align != f.channels * (f.bits_per_sample / 8)) {
    throw SoundError("Unsupported wave format: " + host_path, sound_result::bad_format);
  }
  WaveSound sound;
  sound.format = f;
  sound.data.assign(parsed->data, parsed->data + parsed->data_size);
  return sound;
}

}  // namespace plat
