/*
 * Calendar arithmetic on a year, month and day, done by converting to a std::chrono day count and
 * back. Every setter ends in make, which validates before it writes, so a rejected date throws and
 * leaves the old one in place. Loading repeats the same test, which lets the conversions rely on a
 * real calendar day.
 */
#include "common/core/date.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/core/failure.hpp"

namespace qv7 {

namespace {
std::chrono::sys_days to_days(std::int32_t y, std::int32_t m, std::int32_t d) {
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                     std::chrono::day{static_cast<unsigned>(d)}};
}
}  // namespace

bool DATE::is_valid(std::int32_t year, std::int32_t month, std::int32_t day) {
  // The month must be tested first, because days_in_month throws on a bad one instead of answering
  // false. The year limits are those of std::chrono::year.
  if (month < 1 || month > 12 || day < 1 || year < -32767 || year > 32767) return false;
  return day <= days_in_month(month, year);
}

std::int32_t DATE::days_in_month(std::int32_t month, std::int32_t year) {
  static constexpr std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw FAILURE("Month " + std::to_string(month) + " outside 1..12");
  // Century years need the 400 test: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : lengths[month - 1];
}

void DATE::make(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (!is_valid(year, month, day))
    throw FAILURE("Invalid date " + std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day));
  year_ = year;
  month_ = month;
  day_ = day;
}

void DATE::make_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void DATE::day_add(std::int32_t days) {
  // The day count carries over month and year ends: 2023/12/31 plus 1 gives 2024/01/01.
  const std::chrono::year_month_day moved{to_days(year_, month_, day_) + std::chrono::days{days}};
  make(static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
       static_cast<int>(static_cast<unsigned>(moved.day())));
}

std::int32_t DATE::days_to(const DATE& other) const {
  return static_cast<std::int32_t>((to_days(other.year_, other.month_, other.day_) - to_days(year_, month_, day_)).count());
}

std::int32_t DATE::day_of_week() const {
  return static_cast<std::int32_t>(std::chrono::weekday{to_days(year_, month_, day_)}.c_encoding());
}

std::string DATE::text() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", year_, month_, day_);
  return buffer;
}

}  // namespace qv7

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void DATE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), year_, month_, day_);
  if constexpr (Archive::is_loading::value) {
    // The archive fills the fields directly, bypassing make.
    if (!is_valid(year_, month_, day_)) throw FAILURE("Stored date is not a calendar day");
  }
}
QV7_STORABLE(DATE)

}  // namespace qv7
