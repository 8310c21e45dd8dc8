#include "common/core/numeric.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::resource_surrender_worth(std::int32_t v) {
  return round_half_away(static_cast<double>(v) * 10.0 * 0.75);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::unit_surrender_worth(std::int32_t cost,
                                                                     std::int32_t strength) {
  return round_half_away(static_cast<double>(cost) * 0.1 * static_cast<double>(strength) * 0.05);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::plunder_amount(std::int32_t r,
                                                               std::int32_t maximum_surrender_mpp,
                                                               bool ai, bool computer_on_move,
                                                               std::int32_t difficulty) {
  const std::int32_t amount = (r * maximum_surrender_mpp) / 100;
  if (!ai) return amount;
  const std::int32_t change =
      round_half_away(static_cast<double>(amount) * 0.25 * static_cast<double>(difficulty));
  return computer_on_move ? amount + change : amount - change;
}

}  // namespace qv7
