#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "common/model/e.hpp"

namespace qv7 {
namespace {

TEST(Scrambler, EveryGameIntegerRoundTripsWithinNineDigits) {
  for (std::int32_t a = -99999; a <= 99999; ++a) {
    const std::int32_t e = E::encode_integer(a);
    ASSERT_EQ(E::decode_integer(e), a) << a;
    if (a > 0) {
      ASSERT_GT(e, 0) << a;
      ASSERT_EQ(e % 2, 1) << a;
      ASSERT_LT(e, 1000000000) << a;  // nine digits: the reversal cannot overflow
    }
    if (a < 0) {
      ASSERT_LT(e, 0) << a;  // negatives skip the digit reversal
    }
  }
  EXPECT_EQ(E::encode_integer(0), 0);
  EXPECT_EQ(E::decode_integer(0), 0);
}

// Every value up to the most the scrambled form keeps comes back, and the
// next one does not: a unit's price is held at that most.
TEST(Scrambler, EveryValueUpToTheMostKeptRoundTripsAndTheNextDoesNot) {
  for (std::int32_t a = 100000; a <= E::most_kept_integer; a += 7)
    ASSERT_EQ(E::decode_integer(E::encode_integer(a)), a) << a;
  EXPECT_EQ(E::decode_integer(E::encode_integer(E::most_kept_integer)), E::most_kept_integer);
  EXPECT_NE(E::decode_integer(E::encode_integer(E::most_kept_integer + 1)), E::most_kept_integer + 1);
}

// The stored form is the masked value with its decimal digits reversed, as
// the text of the number reversed gives it: stored files depend on it.
TEST(Scrambler, StoredFormReversesTheDecimalDigits) {
  for (std::int32_t a = -99999; a <= 99999; ++a) {
    const std::int32_t masked = static_cast<std::int32_t>(a << 3) ^ 0x0A5A93B5;
    std::string digits = std::to_string(masked);
    if (masked > 0) std::reverse(digits.begin(), digits.end());
    ASSERT_EQ(E::encode_integer(a), a == 0 ? 0 : std::stoi(digits)) << a;
  }
}

// Decoding reverses the digits of any positive value, of any length, the
// nine-digit values the encoder makes and those it never makes alike.
TEST(Scrambler, DecodingReversesTheDecimalDigits) {
  for (std::int32_t stored : {1, 7, 10, 120, 98765, 12345678, 99999999, 100000000, 100000001, 123456789, 500000010,
                              173015041, 999999999}) {
    std::string digits = std::to_string(stored);
    std::reverse(digits.begin(), digits.end());
    ASSERT_EQ(E::decode_integer(stored), (std::stoi(digits) ^ 0x0A5A93B5) >> 3) << stored;
  }
}

TEST(Scrambler, ForeignIntegersDecodeWithoutOverflow) {
  // Values no encoder makes (ten digits, extremes) come from damaged files;
  // they decode to some value without undefined behaviour.
  for (std::int32_t a : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                         1999999999, 1000000000, 2000000001, -1})
    (void)E::decode_integer(a);
  for (std::int32_t a : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                         100000, 268435455})
    (void)E::encode_integer(a);
}

TEST(Scrambler, RealsRoundTrip) {
  EXPECT_EQ(E::encode_real(0.0f), 0.0f);
  EXPECT_EQ(E::decode_real(0.0f), 0.0f);
  EXPECT_EQ(E::decode_real(E::encode_real(55.5f)), 55.5f);
  EXPECT_NE(E::encode_real(55.5f), 55.5f);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
  for (int i = 0; i < 100000; ++i) {
    const float x = value(random);
    ASSERT_EQ(E::decode_real(E::encode_real(x)), x) << x;
  }
  for (float x : {1e-30f, 0.1f, 100.0f, -0.3f, 3.4e30f}) EXPECT_EQ(E::decode_real(E::encode_real(x)), x) << x;
}

TEST(Scrambler, Strings) {
  EXPECT_EQ(E::encode_string("abc"), "ddd");
  EXPECT_EQ(E::decode_string("ddd"), "abc");
  EXPECT_EQ(E::encode_string(""), "");
  EXPECT_EQ(E::encode_string("A"), "B");
  // Every byte code, wrapping past 255, and texts longer than 256 bytes.
  std::string all;
  for (int i = 0; i < 600; ++i) all.push_back(static_cast<char>(255 - i % 256));
  const std::string scrambled = E::encode_string(all);
  EXPECT_NE(scrambled, all);
  EXPECT_EQ(E::decode_string(scrambled), all);
  const std::string original = "Panzer";
  (void)E::encode_string(original);
  EXPECT_EQ(original, "Panzer");  // the argument is left as it was
}

}  // namespace
}  // namespace qv7
