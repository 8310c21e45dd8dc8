// The grand campaign's whole map as the game's war map draws it, with the
// program folder's own sheets, into the build folder's screenshots for a
// person to judge.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/map_drawing_fixture.hpp"

namespace qv7::test {
namespace {

TEST(EuropeWarMap, TheWholeMapShowsSeaAndTheNations) {
  auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Europe 1939.cgn"));
  ASSERT_TRUE(campaign);
  MAP_DRAWING drawing(campaign, 1024, 768, false);
  MAP_TEST_WINDOW& window = drawing.window();
  window.national_colors = true;
  window.borders = true;
  window.load_program_sheets();
  window.draw_war_map_to_buffer();
  drawing.save_png("war_map_buffer", "europe_1939_war_map");
  // The war map shrinks 7744 x 3840 map pixels onto 1002 x 584; a hex's
  // middle lands at its column's and row's share of that.
  auto probe = [&](std::int32_t x, std::int32_t y) {
    return drawing.pixel("war_map_buffer", (64 * x + 64) * 1002 / 7744, (64 * y + 32 * (x % 2) + 32) * 584 / 3840);
  };
  const MAP_POSITION& london = *campaign->country_array()->item(1)->capitals_list()->first();
  const MAP_POSITION& moscow = *campaign->country_array()->item(4)->capitals_list()->first();
  // Mid-Atlantic, Britain and Russia are three different colours.
  const std::set<std::uint32_t> colours{probe(12, 30), probe(london.x(), london.y()), probe(moscow.x(), moscow.y())};
  EXPECT_EQ(colours.size(), 3u);
}

}  // namespace
}  // namespace qv7::test
