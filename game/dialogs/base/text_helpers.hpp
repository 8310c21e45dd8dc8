#pragma once
// Small tests and formats on names and texts that several windows share.

#include <cstdint>
#include <string>

namespace qv7::game {

inline bool ends_with(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// A campaign file by its name: ".cgn" at the end, in that case.
inline bool is_campaign_file(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".cgn") == 0;
}

// The number with a leading zero below 10.
inline std::string two_digits(std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Minutes and seconds of a count of seconds, "4:05".
inline std::string minutes_and_seconds(std::uint64_t seconds) {
  return std::to_string(seconds / 60) + ":" + std::to_string(100 + seconds % 60).substr(1);
}

}  // namespace qv7::game
