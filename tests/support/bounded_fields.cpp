/*
 * Holds a table of fields whose setters write a test value straight into a campaign. The helpers
 * reach through the campaign to a country, its build arrays or the first unit on the map, and the
 * setters in the table call them. Setting all rows needs countries 1, 2, 5 and 6 and at least one
 * unit on the map.
 */
#include "tests/support/bounded_fields.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"

namespace qv7::test {

namespace {

// The result is dereferenced without a check, so the id must name a country the campaign holds.
COUNTRY& country(CAMPAIGN& c, std::int32_t id) { return *c.country_array()->item(id); }

ARRAY<std::int32_t>& costs(CAMPAIGN& c, std::int32_t id) { return *country(c, id).unit_build_info()->cost_array(); }

ARRAY<std::int32_t>& limits(CAMPAIGN& c, std::int32_t id) {
  return *country(c, id).unit_build_info()->limit_array();
}

// The first unit on the map, row by row, as the checks find it.
UNIT& first_unit(const CAMPAIGN& c) {
  // Rows are the outer loop, so a unit at 9,0 is found before one at 0,1.
  for (std::int32_t y = 0; y < c.unit_map()->height(); ++y)
    for (std::int32_t x = 0; x < c.unit_map()->width(); ++x)
      if (const ref<UNIT>& unit = c.unit_map()->item_at(x, y)) return *unit;
  // Throwing makes a test with no unit stop here with a clear reason.
  throw FAILURE("no unit on the map");
}

// The most a scrambled price keeps unchanged, and a build limit above what
// the unit build dialog's arrows reach.
constexpr std::int32_t high_price = E::most_kept_integer;
constexpr std::int32_t high_limit = 1000;

}  // namespace

// The table is built on the first call and kept, so the reference stays valid for the whole run.
const std::vector<BOUNDED_FIELD>& bounded_fields() {
  // Costs and limits go into their arrays encoded, while a unit's cost is passed to its setter
  // plain. The cost rows of cost.dat and build.dat share the cost arrays but name different
  // countries and types, so setting all rows overwrites none of them.
  static const std::vector<BOUNDED_FIELD> fields = {
      {"modifiers.dat", "the maximum occupational efficiency of country 5", 0, 100, true,
       [](CAMPAIGN& c, std::int32_t v) { country(c, 5).set_max_occupational_efficiency(v); }},
      {"modifiers.dat", "the most headquarters attachments of country 5", 0, 25, true,
       [](CAMPAIGN& c, std::int32_t v) { country(c, 5).set_max_hq_attachments(v); }},
      {"modifiers.dat", "the headquarters attachment range of country 1", 0, 25, true,
       [](CAMPAIGN& c, std::int32_t v) { country(c, 1).set_max_hq_attachment_range(v); }},
      {"flags.dat", "the build restriction of country 2", 0, 1, true,
       [](CAMPAIGN& c, std::int32_t v) { country(c, 2).set_build_flag(v); }},
      {"flags.dat", "the scorched-earth policy of country 6", 0, 3, true,
       [](CAMPAIGN& c, std::int32_t v) { country(c, 6).set_scorched_earth_flag(v); }},
      {"cost.dat", "the cost of unit type 3 of country 5", 0, high_price, false,
       [](CAMPAIGN& c, std::int32_t v) { costs(c, 5).put(E::encode_integer(v), 3); }},
      {"build.dat", "the cost of unit type 0 of country 1", 0, high_price, false,
       [](CAMPAIGN& c, std::int32_t v) { costs(c, 1).put(E::encode_integer(v), 0); }},
      {"build.dat", "the build limit of unit type 6 of country 5", 0, high_limit, false,
       [](CAMPAIGN& c, std::int32_t v) { limits(c, 5).put(E::encode_integer(v), 6); }},
      {"unit_map.dat", "the cost of the unit at", 0, high_price, false,
       [](CAMPAIGN& c, std::int32_t v) { first_unit(c).set_cost(v); }},
  };
  return fields;
}

// Pass true for the top values and false for the first ones.
void set_every_bounded_field(CAMPAIGN& campaign, bool top) {
  for (const BOUNDED_FIELD& row : bounded_fields()) row.set(campaign, top ? row.top : row.first);
}

}  // namespace qv7::test
