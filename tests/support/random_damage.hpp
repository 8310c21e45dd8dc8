#pragma once
// Seeded random damage for the fuzz tests of readers of outside input
// (stored files, pictures, sounds): one to four changes, each a flipped
// bit, an overwritten, inserted or removed byte, a cut, or a 32-bit field
// forged to a value that sizes and counts trip over (0, 1, the extremes).

#include <random>
#include <string>

namespace qv7::test {

std::string randomly_damaged(std::string bytes, std::mt19937& random);

}  // namespace qv7::test
