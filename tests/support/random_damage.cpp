/*
 * Edits its own copy of the bytes, drawing each choice from the caller's generator, so equal input
 * and generator state give equal output.
 */
#include "tests/support/random_damage.hpp"

#include <cstdint>
#include <iterator>

namespace qv7::test {

std::string randomly_damaged(std::string bytes, std::mt19937& random) {
  static constexpr std::uint32_t forged[] = {0u, 1u, 2u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00FFFFFFu};
  const int changes = 1 + static_cast<int>(random() % 4);
  // A cut or removal can empty the string, and a remainder by size 0 is undefined, so the loop
  // then ends early.
  for (int c = 0; c < changes && !bytes.empty(); ++c) {
    const std::size_t at = random() % bytes.size();
    switch (random() % 6) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
      case 1: bytes[at] = static_cast<char>(random()); break;
      case 2: bytes.insert(at, 1, static_cast<char>(random())); break;
      case 3: bytes.erase(at, 1 + random() % 4); break;
      case 4: bytes.resize(at); break;
      case 5: {
        const std::uint32_t value = forged[random() % std::size(forged)];
        // The value goes in low byte first and is clipped at the end: at 2 bytes before the end,
        // only its low two bytes are written.
        for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
          bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        break;
      }
    }
  }
  return bytes;
}

}  // namespace qv7::test
