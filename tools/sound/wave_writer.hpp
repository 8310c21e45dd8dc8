#pragma once
// Writes 16-bit PCM wave files.
#include <string>
#include <vector>

namespace qv7::sound {

inline constexpr int sample_rate = 22050;

class WaveWriter {
 public:
  // Samples in [-1, 1], clipped; interleaved when channels is 2.
  static void write(const std::string& path, const std::vector<float>& samples, int channels = 1);
};

}  // namespace qv7::sound
