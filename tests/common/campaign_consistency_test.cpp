// The campaign consistency check: a sound campaign passes, and each broken
// invariant is named with the object that breaks it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/rules/value_ranges.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Each row damages a fresh fixture and compares the whole text of the first fault. An empty text
// means the campaign must pass, so rows with real changes and an empty text pin down the allowed
// extremes: least_mpp passes and least_mpp - 1 does not.
TEST(CampaignConsistency, NamesTheFirstBrokenInvariant) {
  struct CASE {
    const char* fault;
    std::function<void(RULES_FIXTURE&)> damage;
  };
  const CASE cases[] = {
      {"", [](RULES_FIXTURE&) {}},
      {"country id 77: country 3", [](RULES_FIXTURE& f) { f.country(3).set_id(77); }},
      {"activation 101: country 9", [](RULES_FIXTURE& f) { f.country(9).set_activation(101); }},
      // A convoy's share above 100 per cent takes a treasury below 0.
      {"", [](RULES_FIXTURE& f) { f.country(5).set_mpp(-1); }},
      {"", [](RULES_FIXTURE& f) { f.country(5).set_mpp(VALUE_RANGES::least_mpp); }},
      {"the production points of country 5 is -100000001, -100000000 to 9999 expected",
       [](RULES_FIXTURE& f) { f.country(5).set_mpp(VALUE_RANGES::least_mpp - 1); }},
      {"tile owner 0: (2, 1)", [](RULES_FIXTURE& f) { f.set_tile(2, 1, 1, 0, 0, 1); }},
      {"tile controller 46: (0, 2)", [](RULES_FIXTURE& f) { f.set_tile(0, 2, 3, 0, 1, 46); }},
      {"", [](RULES_FIXTURE& f) { f.set_tile(3, 3, 2, 0, 0, 0); }},  // open sea belongs to nobody
      {"land unit on water: unit 1 of country 5 at (1, 1)",
       [](RULES_FIXTURE& f) {
         // Lays the same ownerless water as the open sea row, so the unit placed next is the fault
         // and not the tile.
         f.set_tile(1, 1, 2, 0, 0, 0);
         f.put_unit(1, 1, 1, 1, 5);
       }},
      {"strength 16: unit 2 of country 1 at (0, 0)", [](RULES_FIXTURE& f) { f.put_unit(0, 0, 1, 2, 1)->set_strength(16); }},
      {"supply -1: unit 1 of country 1 at (0, 0)", [](RULES_FIXTURE& f) { f.put_unit(0, 0, 1, 1, 1)->set_supply(-1); }},
      {"unit controller 0: unit 1 of country 1 at (0, 0)",
       [](RULES_FIXTURE& f) { f.put_unit(0, 0, 1, 1, 1)->set_control_id(0); }},
      {"unit in two places: unit 1 of country 1 at (1, 0)",
       [](RULES_FIXTURE& f) { f.campaign().unit_map()->put_at(f.put_unit(0, 0, 1, 1, 1), 1, 0); }},
      {"attached unit gone (0, 0): unit 0 of country 1 at (3, 3)",
       [](RULES_FIXTURE& f) {
         // Unit number 0 has to be an HQ here, because the cast result is used unchecked. Its list
         // names (0, 0), where this row puts no unit; the message gives that position first and
         // the HQ's own last.
         std::dynamic_pointer_cast<HQ>(f.put_unit(3, 3, 1, 0, 1))->attached_unit_list()->extend(at(0, 0));
       }},
      {"", [](RULES_FIXTURE& f) {
         std::dynamic_pointer_cast<HQ>(f.put_unit(3, 3, 1, 0, 1))->attached_unit_list()->extend(at(0, 0));
         // Fills the listed position, the one difference from the row before. Listing it first
         // does no harm, since the check runs after the whole lambda.
         f.put_unit(0, 0, 1, 1, 1);
       }},
  };
  for (const CASE& c : cases) {
    // Built anew for each row, so damage cannot carry over. Positions in the table run from 0 to 3
    // to fit this map.
    RULES_FIXTURE f(4, 4);
    c.damage(f);
    EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(f.campaign()), c.fault);
  }
}

}  // namespace
}  // namespace qv7::test
