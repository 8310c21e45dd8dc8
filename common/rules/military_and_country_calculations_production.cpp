// Production points: each major power's income from the resources it
// controls, scaled by the economy, and its collection into the treasuries.

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

// Scans the map once and adds up the shares in float, then scales the sum. owner_id is read only
// when owner_share is set. Float addition depends on its order, so swapping the loops could change
// the last digits of an income.
float MILITARY_AND_COUNTRY_CALCULATIONS::production_of_controlled_resources(std::int32_t controller_id,
                                                                            std::int32_t owner_id,
                                                                            bool owner_share) {
  const CAMPAIGN& c = *campaign();
  const auto& values = must(c.resource_mpp_list());
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  float sum = 0.0f;
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const RESOURCE* resource = resource_at(x, y);
      // Fortifications and fortresses produce nothing.
      if (resource == nullptr || resource->id() < RESOURCE::port_id || resource->id() > RESOURCE::capital_id)
        continue;
      const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
      // The holder of the tile draws the income. The owner test narrows the sum to the land of one
      // country.
      if (tile.control_id() != controller_id || (owner_share && tile.country_id() != owner_id)) continue;
      // The list entry of a resource lies one place past its id: id 2 reads i_th(3).
      const std::int32_t v = decode_integer(values.i_th(resource->id() + 1));
      const std::int32_t s = resource->strength();
      const std::int32_t owner = tile.country_id();
      // The zeros are placeholders: for a minor owner the share is v x s, and activation, modifier
      // and technology are not read.
      if (!is_major_country_id(owner)) {
        sum += resource_production_share(false, v, s, 0, 0, 0, 0);
        continue;
      }
      // Activation, modifier and research are those of the tile's owner, not of the country that
      // holds it, so a captured resource goes on producing at its owner's rates.
      const COUNTRY& country = c.country(owner);
      // This share leaves out technology, so for a major owner with a positive technology bonus it
      // is smaller than the share in the full income. For a minor owner both formulas give the
      // same.
      if (owner_share) {
        sum += owner_resource_production_share(true, v, s, country.activation(), country.industrial_modifier());
      } else {
        const RESEARCH& research = must(country.research());
        sum += resource_production_share(true, v, s, country.activation(), country.industrial_modifier(),
                                         must(research.level_array()).item(RESEARCH::industrial_technology),
                                         research.it_increment_percentage());
      }
    }
  const ECONOMY& economy = must(c.economy());
  const DATE& date = must(c.date());
  // Both the full income and the share by owner pass through this scaling, so
  // calculate_military_production_points can subtract one from the other directly.
  return economy_adjusted_production(sum, economy.seasonal(), economy.normalized(), economy.turn_length(),
                                     economy.normalization_period(), date.month(), date.day());
}

// Takes the full income by control first, then removes what convoys carry away. For example, an
// income of 120, of which 30 comes from a minor with a convoy, leaves 90.
float MILITARY_AND_COUNTRY_CALCULATIONS::calculate_military_production_points(std::int32_t country_id) try {
  float income = production_of_controlled_resources(country_id, 0, false);
  // A convoy carries a fully active minor's production to the receiving
  // side, so it is not income of its controller here; a surrendered power
  // keeps it unless it still has an active minor.
  std::vector<ref<CONVOY_EVENT>> convoys = must(active_convoy_event_list()).items();
  const auto& inactive = must(inactive_convoy_event_list()).items();
  convoys.insert(convoys.end(), inactive.begin(), inactive.end());
  const std::int32_t side = alignment_of(country_id);
  for (const auto& convoy : convoys) {
    const CONVOY_EVENT& e = must(convoy);
    // The flag decides whether a convoy counts, not which of the two lists holds it; that is why
    // both lists are walked.
    if (!e.flag()) continue;
    if (!is_minor_country_id(e.country_id()) || activation_of(e.country_id()) != ALIGN::full_activation) continue;
    // The convoy must deliver to this country or to another one on its side.
    if (e.transfer_id() != country_id && alignment_of(e.transfer_id()) != side) continue;
    // Skipping the convoy here means that nothing is subtracted, so the surrendered power keeps
    // the production.
    if (campaign()->country(country_id).surrendered() && !has_active_minor(country_id)) continue;
    // Only the minor's resources under this country's control are taken off, since those held by
    // others were not in the income to begin with.
    income -= calculate_military_production_points_from_country(e.country_id(), country_id);
  }
  return income;
} catch (...) {
  rescue("calculate_military_production_points");
}

float MILITARY_AND_COUNTRY_CALCULATIONS::calculate_military_production_points_from_country(
    std::int32_t owner_id, std::int32_t controller_id) try {
  // The arguments change places: the helper takes the controller first.
  return production_of_controlled_resources(controller_id, owner_id, true);
} catch (...) {
  rescue("calculate_military_production_points_from_country");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::collect_military_production_points(std::int32_t alignment,
                                                                           bool computer_plays) {
  for (std::int32_t id = 1; id <= 6; ++id) {
    // The alignment is read anew for each power, so a power that is on neither side collects
    // nothing.
    if (alignment_of(id) != alignment) continue;
    float income = calculate_military_production_points(id);
    // The bonus is applied before rounding. An income of 92.4 at difficulty 2 becomes 110.88 and
    // is credited as 111; rounding first would give 110.4 and credit 110.
    if (computer_plays) income = difficulty_adjusted_production(income, options()->difficulty());
    COUNTRY& country = must(campaign()->country_array()->item(id));
    // The income is added to the treasury, so this must run once per side and turn: a second call
    // credits it again.
    country.set_mpp(round_half_away(income) + country.mpp());
  }
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_allied_military_production_points() try {
  // The computer plays the Allies when it is on and not set to the Axis. Without ai the axis_ai
  // setting has no effect.
  collect_military_production_points(2, options()->ai() && !options()->axis_ai());
} catch (...) {
  rescue("calculate_allied_military_production_points");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_axis_military_production_points() try {
  collect_military_production_points(1, options()->ai() && options()->axis_ai());
} catch (...) {
  rescue("calculate_axis_military_production_points");
}

float MILITARY_AND_COUNTRY_CALCULATIONS::resource_production_share(
    bool major_owner, std::int32_t v, std::int32_t s, std::int32_t a, std::int32_t im,
    std::int32_t it_level, std::int32_t it_percentage) {
  // The products in 64 bits: each is exact, and the same as in 32 bits for
  // the values the editor gives.
  if (!major_owner) return static_cast<float>(std::int64_t{v} * s);
  // The technology bonus is added to the modifier, not multiplied with it. With im 100, level 2
  // and 5 percent per level the factor is 1.1; with im 50 it is 0.6.
  const double factor = static_cast<double>(im) * 0.01 +
                        static_cast<double>(it_percentage) * 0.01 * static_cast<double>(it_level);
  // The last 0.01 turns activation into a fraction. With v 10, s 8, a 100 and the factor 1.1, 8000
  // x 1.1 x 0.01 gives 88.
  return static_cast<float>(factor * static_cast<double>(std::int64_t{v} * a * s) * 0.01);
}

float MILITARY_AND_COUNTRY_CALCULATIONS::owner_resource_production_share(
    bool major_owner, std::int32_t v, std::int32_t s, std::int32_t a, std::int32_t im) {
  if (!major_owner) return static_cast<float>(std::int64_t{v} * s);
  // With v 10, s 8, a 100 and im 100 this gives 80. The steps run in another order than in
  // resource_production_share, so even without technology the two can differ in the last digit.
  return static_cast<float>(static_cast<double>(std::int64_t{v} * a * s) * 0.01 * static_cast<double>(im) /
                            100.0);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::seasonal_production_days(std::int32_t month,
                                                                         std::int32_t day) {
  // Seasons turn on the 21st of March, June, September and December.
  const std::int32_t season_month = day >= 21 ? month : month - 1;
  // Before the 21st a date belongs to the month before: 20 March gives 2 and 28 days, 21 March
  // gives 3 and 14 days. Early January gives 0, which this first test also takes as winter.
  if (season_month < 3) return 28;
  if (season_month < 6) return 14;
  if (season_month < 9) return 7;
  if (season_month < 12) return 14;
  return 28;
}

float MILITARY_AND_COUNTRY_CALCULATIONS::economy_adjusted_production(
    float e, bool seasonal, bool normalized, std::int32_t turn_length,
    std::int32_t normalization_period, std::int32_t month, std::int32_t day) {
  // Without normalization the seasonal setting has no effect either.
  if (!normalized || normalization_period == 0) return e;
  const float period = static_cast<float>(normalization_period);
  // An income of 100 in winter with a period of 14 becomes 28 x 100 / 14 = 200. Without seasons, a
  // turn length of 7 would give 50.
  if (seasonal) return static_cast<float>(seasonal_production_days(month, day)) * e / period;
  return static_cast<float>(turn_length) * e / period;
}

float MILITARY_AND_COUNTRY_CALCULATIONS::difficulty_adjusted_production(float p,
                                                                        std::int32_t difficulty) {
  // Difficulty 0 leaves the income unchanged; 100 at difficulty 3 becomes 130.
  return static_cast<float>(static_cast<double>(difficulty) * static_cast<double>(p) * 0.1 +
                            static_cast<double>(p));
}

}  // namespace qv7
