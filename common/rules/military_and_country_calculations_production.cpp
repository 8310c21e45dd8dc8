#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

float MILITARY_AND_COUNTRY_CALCULATIONS::resource_production_share(
    bool major_owner, std::int32_t v, std::int32_t s, std::int32_t a, std::int32_t im,
    std::int32_t it_level, std::int32_t it_percentage) {
  if (!major_owner) return static_cast<float>(v * s);
  const double factor = static_cast<double>(im) * 0.01 +
                        static_cast<double>(it_percentage) * 0.01 * static_cast<double>(it_level);
  return static_cast<float>(factor * static_cast<double>(v * a * s) * 0.01);
}

float MILITARY_AND_COUNTRY_CALCULATIONS::owner_resource_production_share(
    bool major_owner, std::int32_t v, std::int32_t s, std::int32_t a, std::int32_t im) {
  if (!major_owner) return static_cast<float>(v * s);
  return static_cast<float>(static_cast<double>(v * a * s) * 0.01 * static_cast<double>(im) /
                            100.0);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::seasonal_production_days(std::int32_t month,
                                                                         std::int32_t day) {
  // Seasons turn on the 21st of March, June, September and December.
  const std::int32_t season_month = day >= 21 ? month : month - 1;
  if (season_month < 3) return 28;
  if (season_month < 6) return 14;
  if (season_month < 9) return 7;
  if (season_month < 12) return 14;
  return 28;
}

float MILITARY_AND_COUNTRY_CALCULATIONS::economy_adjusted_production(
    float e, bool seasonal, bool normalized, std::int32_t turn_length,
    std::int32_t normalization_period, std::int32_t month, std::int32_t day) {
  if (!normalized || normalization_period == 0) return e;
  const float period = static_cast<float>(normalization_period);
  if (seasonal) return static_cast<float>(seasonal_production_days(month, day)) * e / period;
  return static_cast<float>(turn_length) * e / period;
}

float MILITARY_AND_COUNTRY_CALCULATIONS::difficulty_adjusted_production(float p,
                                                                        std::int32_t difficulty) {
  return static_cast<float>(static_cast<double>(difficulty) * static_cast<double>(p) * 0.1 +
                            static_cast<double>(p));
}

}  // namespace qv7
