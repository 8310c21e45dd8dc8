#pragma once
// TIME: a time of day as the play clock uses it: hour, minute, second and a
// fraction of a second. The minute is held in eight bits, so a negative
// minute reads as that number plus 256; the clock's callers read a minute
// above 60 as an overrun.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class TIME : public ANY {
 public:
  TIME() = default;
  void make(std::int32_t hour, std::int32_t minute, std::int32_t second);
  // The local wall-clock time now, with the fraction of its second.
  void make_now();

  std::int32_t hour() const { return hour_; }
  std::int32_t minute() const { return minute_; }
  std::int32_t second() const { return second_; }
  double fractional_second() const { return fractional_second_; }

  void set_hour(std::int32_t value) { hour_ = value; }
  // Keeps the low eight bits: -1 becomes 255.
  void set_minute(std::int32_t value) { minute_ = static_cast<std::uint8_t>(value); }
  void set_second(std::int32_t value) { second_ = value; }

  // A stretch of time split into whole hours (any sign), minutes 0..59 and
  // seconds 0..59; a negative stretch borrows from the hours, so -10 s is
  // -1 h 59 min 50 s.
  struct DURATION {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
  };
  // This time minus earlier, in whole seconds (fractions rounded down).
  DURATION duration_since(const TIME& earlier) const;

  bool operator==(const TIME&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  double seconds_of_day() const { return hour_ * 3600.0 + minute_ * 60.0 + second_ + fractional_second_; }

  std::int32_t hour_ = 0;
  std::uint8_t minute_ = 0;
  std::int32_t second_ = 0;
  double fractional_second_ = 0.0;
};

}  // namespace qv7
