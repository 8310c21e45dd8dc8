// The prototype files as the rules read them: stored lists of map objects
// become lists of units and resources in file order; a file holding an
// object of another kind gives no list.
#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/model/hq.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

TEST(PrototypeLists, StoredMapObjectListsBecomeUnitAndResourceLists) {
  TempFolder folder;
  auto hq = std::make_shared<HQ>();
  hq->make(1, 0, 5, 5, 0, 0);
  auto corps = std::make_shared<UNIT>();
  corps->make(1, 1, 5, 5, 0, 0);
  auto units = std::make_shared<GAME_LIST<ref<GAME_OBJECT>>>();
  units->extend(hq);
  units->extend(corps);
  folder.write("Snf/unit.snf", store_bytes(units));
  // A unit where resources belong: no resource list.
  folder.write("Snf/resource.snf", store_bytes(units));
  CampaignBuilder b(4, 4);
  GAME game;
  game.make(b.campaign(), std::make_shared<OPTIONS>(), folder.program());
  ASSERT_TRUE(game.unit_sprite_data_list());
  ASSERT_EQ(game.unit_sprite_data_list()->count(), 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<HQ>(game.unit_sprite_data_list()->first()));
  EXPECT_FALSE(game.resource_sprite_data_list());
}

}  // namespace
}  // namespace qv7::test
