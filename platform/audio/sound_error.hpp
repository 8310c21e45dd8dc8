#pragma once
// A failure of the sound layer, carrying the sound system's result code
// (the values the error-name tables of the program know).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace plat {

namespace sound_result {
constexpr std::int32_t generic = static_cast<std::int32_t>(0x80004005u);
constexpr std::int32_t control_unavailable = static_cast<std::int32_t>(0x8878001Eu);
constexpr std::int32_t invalid_param = static_cast<std::int32_t>(0x80070057u);
constexpr std::int32_t bad_format = static_cast<std::int32_t>(0x88780064u);
constexpr std::int32_t no_driver = static_cast<std::int32_t>(0x88780078u);
constexpr std::int32_t buffer_lost = static_cast<std::int32_t>(0x88780096u);
}  // namespace sound_result

class SoundError : public std::runtime_error {
 public:
  SoundError(const std::string& text, std::int32_t code) : std::runtime_error(text), code_(code) {}
  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

}  // namespace plat
