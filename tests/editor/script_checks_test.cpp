// The campaign's compiled scripts kept in step with its script files: the
// checks in index order that stop at the first problem, the reloads, the
// wipe-outs that visit every file, and the stamps after Save As.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/country.hpp"
#include "common/scripts/script_text.hpp"
#include "platform/ui/status_bar.hpp"
#include "tests/editor/campaign_files_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

const std::string kGarrison =
    "{\n#NAME= Hold\n#POPUP= p\n#FLAG= 0\n#TYPE= 0\n#COUNTRY_ID= 2\n#TRIGGER= 100\n#LEVEL= 0\n#LENGTH= 5\n"
    "#GOAL_POSITION= 2,2\n#DATE= 1939/9/1\n#FRIENDLY_POSITION= 2,3\n#VARIABLE_CONDITION= 5 [1] [50] [0]\n"
    "#TACTICAL_CONDITION= 4,2 [2]\n#ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [1]\n"
    "#CANCEL_POSITION= 4,3 [0, 3] [1, 5] [2]\n}\n";

class ScriptChecks : public CampaignFilesFixture {
 protected:
  void SetUp() override {
    CampaignFilesFixture::SetUp();
    campaign = scripted_campaign();
    open_saved(campaign);
  }
  ARRAY<std::int32_t>& ai() { return *campaign->ai_script_stamp_array(); }
  ARRAY<std::int32_t>& events() { return *campaign->event_script_stamp_array(); }
  std::int32_t stamp_of(const std::string& relative) {
    return SCRIPT_TEXT::file_stamp(temp.program() + relative).value_or(-1);
  }
  std::string status() { return window->status_bar().text(0); }

  ref<CAMPAIGN> campaign;
};

TEST_F(ScriptChecks, TheAiCheckCompilesInIndexOrderAndStopsAtTheFirstInvalidFile) {
  temp.write(ai_script("garrison.txt"), kGarrison);
  temp.write(ai_script("amphibious.txt"), CampaignFilesFixture::unbalanced_script);
  for (std::int32_t i = 4; i <= 10; ++i) ai().put(5, i);
  EXPECT_FALSE(window->ai_script_integrity_verified());
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 1);
  for (std::int32_t i = 0; i <= 2; ++i) EXPECT_NE(ai().item(i), 0) << i;
  EXPECT_EQ(ai().item(3), 0);
  for (std::int32_t i = 4; i <= 10; ++i) EXPECT_EQ(ai().item(i), 5) << i;
  EXPECT_EQ(status(), "");
  // Asked again, the invalid file is checked again; the compiled ones are
  // unchanged and not compiled again.
  campaign->master_garrison_event_list()->wipe_out();
  EXPECT_FALSE(window->ai_script_integrity_verified());
  EXPECT_TRUE(campaign->master_garrison_event_list()->is_empty());
  EXPECT_EQ(ai().item(3), 0);

  temp.write(ai_script("amphibious.txt"), "");
  EXPECT_TRUE(window->ai_script_integrity_verified());
  for (std::int32_t i = 0; i <= 10; ++i)
    EXPECT_EQ(ai().item(i), stamp_of(ai_script(SCRIPT_FOLDER::file_name(SCRIPT_KIND::ai, i)))) << i;
}

TEST_F(ScriptChecks, NamesCompareExactlyExceptWhenReloading) {
  std::rename((temp.host() + "/" + ai_script("garrison.txt")).c_str(),
              (temp.host() + "/" + ai_script("Garrison.txt")).c_str());
  temp.write(ai_script("Garrison.txt"), kGarrison);
  EXPECT_FALSE(window->ai_script_integrity_verified());
  EXPECT_EQ(ai().item(0), 0);
  EXPECT_EQ(ai().item(1), 0);  // never reached
  window->reload_ai_scripts();
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 1);
  EXPECT_EQ(ai().item(0), stamp_of(ai_script("Garrison.txt")));
  // A script deleted since its check counts as missing.
  std::remove((temp.host() + "/" + ai_script("fleet.txt")).c_str());
  window->reload_ai_scripts();
  EXPECT_EQ(ai().item(7), 0);
  EXPECT_NE(ai().item(8), 0);
}

TEST_F(ScriptChecks, TheWipeOutsVisitEveryFile) {
  temp.write(ai_script("garrison.txt"), kGarrison);
  EXPECT_TRUE(window->ai_script_integrity_verified());
  std::remove((temp.host() + "/" + ai_script("fleet.txt")).c_str());
  temp.write(ai_script("research.txt"), "\n");
  ai().put(0, 8);
  campaign->master_fleet_event_list()->extend(campaign->master_garrison_event_list()->first());
  window->reload_and_wipe_out_problem_ai_scripts();
  EXPECT_TRUE(campaign->master_fleet_event_list()->is_empty());
  EXPECT_EQ(ai().item(7), 0);
  EXPECT_EQ(ai().item(8), stamp_of(ai_script("purchase.txt")));
  EXPECT_EQ(ai().item(10), stamp_of(ai_script("research.txt")));
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 1);

  temp.write(event_script("popup.txt"), CampaignFilesFixture::unbalanced_script);
  window->reload_and_wipe_out_problem_event_scripts();
  EXPECT_EQ(events().item(15), 0);
  EXPECT_NE(events().item(14), 0);
  EXPECT_TRUE(campaign->popup_event_list()->is_empty());
  // The problem stays until the file changes.
  EXPECT_FALSE(window->event_script_integrity_verified());
  EXPECT_EQ(status(), "");
}

TEST_F(ScriptChecks, StampsFollowTheCopiesOfSaveAs) {
  ASSERT_TRUE(window->ai_script_integrity_verified());
  ASSERT_TRUE(window->event_script_integrity_verified());
  // garrison edited after its check; fortification failed its check;
  // fleet vanished after its check (the copy takes the template).
  set_time(ai_script("garrison.txt"), 1000);
  ai().put(0, 1);
  std::remove((temp.host() + "/" + ai_script("fleet.txt")).c_str());
  window->set_campaign_file_directory_structure("Copy.cgn", campaign_path("Fall"));
  set_time(ai_script("offensive.txt", "Copy"), 2000);
  window->set_ai_date_stamps(campaign_path("Copy"));
  EXPECT_EQ(ai().item(0), 0);
  EXPECT_EQ(ai().item(1), 0);
  EXPECT_EQ(ai().item(2), 2000);
  EXPECT_EQ(ai().item(7), 0);
  EXPECT_EQ(ai().item(10), stamp_of(ai_script("research.txt", "Copy")));
  // Saved as itself: 0 stays 0, every other stamp moves to the new time,
  // even one that no longer matched.
  ai().put(3, 3);
  window->set_campaign_file_directory_structure("Fall.cgn", campaign_path("Fall"));
  set_time(ai_script("purchase.txt"), 4000);
  set_time(ai_script("amphibious.txt"), 5000);
  window->set_ai_date_stamps(campaign_path("Fall"));
  EXPECT_EQ(ai().item(1), 0);
  EXPECT_EQ(ai().item(3), 5000);
  EXPECT_EQ(ai().item(7), 0);
  EXPECT_EQ(ai().item(8), 4000);
  // Each reset keeps the other family.
  const std::int32_t convoy = events().item(0);
  window->reset_ai_date_stamps();
  for (std::int32_t i = 0; i <= 10; ++i) EXPECT_EQ(ai().item(i), 0);
  EXPECT_EQ(events().item(0), convoy);
  ai().put(7, 7);
  window->reset_event_date_stamps();
  for (std::int32_t i = 0; i <= 15; ++i) EXPECT_EQ(events().item(i), 0);
  EXPECT_EQ(ai().item(7), 7);
}

}  // namespace
}  // namespace qv7::test
