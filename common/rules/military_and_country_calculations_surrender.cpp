// Surrender and liberation: each country's maximum surrender worth, the
// countries whose capital has changed sides, and the plunder of a country
// that surrenders.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
}  // namespace

void MILITARY_AND_COUNTRY_CALCULATIONS::reset_maximum_surrender_mpp() try {
  // calculate_maximum_surrender_mpp only raises the stored figure, so an old maximum would outlast
  // every later count if it were not cleared here.
  for (std::int32_t id = 1; id <= 45; ++id) must(campaign()->country_array()->item(id)).set_maximum_surrender_mpp(0);
} catch (...) {
  rescue("reset_maximum_surrender_mpp");
}

// A country is worth its resources at three quarters of ten turns of their
// production, whatever their strength, and a share of its units' cost by
// their strength. One scan sums the worth of every country.
void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_maximum_surrender_mpp() try {
  const CAMPAIGN& c = *campaign();
  const auto& values = must(c.resource_mpp_list());
  // The sums live in a member and must be cleared on each call, or the last count would be added
  // again. There are 46 entries so that ids 1 to 45 index directly; entry 0 stays unused.
  surrender_worth_.assign(46, 0);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      if (const RESOURCE* resource = resource_at(x, y)) {
        // The owner of the land is credited, not the holder, so a country keeps the worth of
        // resources that others occupy.
        const std::int32_t owner = must(campaign()->tile_map()->item_at(x, y)).country_id();
        // The range test also guards the index into the sums. No kind of resource is left out
        // here, unlike in the production scan, so resource_mpp_list needs an entry for
        // fortifications and fortresses too.
        if (owner >= first_country_id && owner <= last_country_id)
          surrender_worth_[static_cast<std::size_t>(owner)] += resource_surrender_worth(decode_integer(values.i_th(resource->id() + 1)));
      }
      if (const UNIT* unit = unit_at(x, y)) {
        // A unit counts for its own country wherever it stands and whoever controls it.
        const std::int32_t owner = unit->country_id();
        if (owner >= first_country_id && owner <= last_country_id &&
            (unit->type_id() == TYPE::land_type_id || unit->type_id() == TYPE::water_type_id))
          // A price has no upper bound: the sum is held within the INTEGER range.
          surrender_worth_[static_cast<std::size_t>(owner)] = add_rounded(
              surrender_worth_[static_cast<std::size_t>(owner)], unit_surrender_worth(unit->cost(), unit->strength()));
      }
    }
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = must(c.country_array()->item(id));
    // Keeps the highest worth seen so far: with 400 stored, a count of 350 changes nothing and one
    // of 420 replaces it. Losses before a surrender therefore do not reduce the plunder.
    if (country.maximum_surrender_mpp() < surrender_worth_[static_cast<std::size_t>(id)])
      country.set_maximum_surrender_mpp(surrender_worth_[static_cast<std::size_t>(id)]);
  }
} catch (...) {
  rescue("calculate_maximum_surrender_mpp");
}

// The countries whose first capital lies on their own land and is held by
// another side (surrender, not yet surrendered) or by their own side again
// (liberation, surrendered); a capital held neutral counts for neither.
ref<LINKED_LIST<std::int32_t>> MILITARY_AND_COUNTRY_CALCULATIONS::capital_holder_list(bool liberation) {
  auto list = std::make_shared<LINKED_LIST<std::int32_t>>();
  const CAMPAIGN& c = *campaign();
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY& country = c.country(id);
    const auto& capitals = must(country.capitals_list());
    // A country without a capital appears in neither list.
    if (capitals.is_empty()) continue;
    const MAP_POSITION& capital = must(capitals.first());
    const TILE& tile = must(c.tile_map()->item_at(capital.x(), capital.y()));
    // Land that no longer belongs to the country does not count, even if its first capital is
    // still listed there.
    if (tile.country_id() != id || tile.control_id() == neutral_id) continue;
    // The surrender list passes countries that have not surrendered, the liberation list those
    // that have, so no country can be in both.
    if (country.surrendered() != liberation) continue;
    // Sides are compared, not countries: a capital held by an ally counts as held by its own side.
    const bool held_by_own_side = alignment_of(tile.control_id()) == country.alignment();
    // One comparison serves both lists: surrender needs a capital not held by its own side (false
    // equals false), liberation one that is (true equals true).
    if (held_by_own_side == liberation) list->extend(id);
  }
  return list;
}

ref<LINKED_LIST<std::int32_t>> MILITARY_AND_COUNTRY_CALCULATIONS::calculate_country_surrender_list() try {
  return capital_holder_list(false);
} catch (...) {
  rescue("calculate_country_surrender_list");
}

ref<LINKED_LIST<std::int32_t>> MILITARY_AND_COUNTRY_CALCULATIONS::calculate_country_liberation_list() try {
  return capital_holder_list(true);
} catch (...) {
  rescue("calculate_country_liberation_list");
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_land_units(std::int32_t country_id,
                                                                              bool home_only) try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  std::int32_t count = 0;
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      // The unit's own country is compared, not its controller. Units of the water type are left
      // out, including any that carry troops.
      if (unit == nullptr || unit->country_id() != country_id || unit->type_id() != TYPE::land_type_id) continue;
      // Home ground is judged by who owns the tile, so a unit on its own land still counts while
      // an enemy holds that tile.
      if (home_only && must(campaign()->tile_map()->item_at(x, y)).country_id() != unit->country_id()) continue;
      ++count;
    }
  return count;
} catch (...) {
  rescue("calculate_number_of_land_units");
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::calculate_random_plundering_amount(std::int32_t country_id) try {
  // Every call draws anew, so two calls for the same surrender can give different amounts; a
  // caller that both shows and credits the plunder must keep the first result.
  const std::int32_t r = random_integer(150, 200);
  const OPTIONS& o = *options();
  // The computer is on move when the side whose turn it is matches the side it plays.
  const bool computer_on_move = o.ai() && (campaign()->axis_turn() ? o.axis_ai() : !o.axis_ai());
  return plunder_amount(r, campaign()->country(country_id).maximum_surrender_mpp(), o.ai(), computer_on_move, o.difficulty());
} catch (...) {
  rescue("calculate_random_plundering_amount");
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::resource_surrender_worth(std::int32_t v) {
  // A production value of 12 is worth 90; a value of 5 gives 37.5, which rounds to 38.
  return round_half_away(static_cast<double>(v) * 10.0 * 0.75);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::unit_surrender_worth(std::int32_t cost,
                                                                     std::int32_t strength) {
  // Each point of strength is worth half a percent of the cost: a unit of cost 200 at strength 10
  // adds 10, at strength 5 it adds 5.
  return round_half_away(static_cast<double>(cost) * 0.1 * static_cast<double>(strength) * 0.05);
}

std::int32_t MILITARY_AND_COUNTRY_CALCULATIONS::plunder_amount(std::int32_t r,
                                                               std::int32_t maximum_surrender_mpp,
                                                               bool ai, bool computer_on_move,
                                                               std::int32_t difficulty) {
  // The product is formed in 64 bits, since a large worth times 200 could overflow 32. The
  // division drops the fraction: a draw of 175 on a worth of 333 gives 58275 / 100 = 582.
  const std::int32_t amount = clamp_to_int(std::int64_t{r} * maximum_surrender_mpp / 100);
  if (!ai) return amount;
  // The change is worked out from the amount already cut to a whole number. For 600 at difficulty
  // 2 it is 300, so the computer on move takes 900 and a human takes 300.
  const std::int32_t change =
      round_half_away(static_cast<double>(amount) * 0.25 * static_cast<double>(difficulty));
  return computer_on_move ? amount + change : amount - change;
}

}  // namespace qv7
