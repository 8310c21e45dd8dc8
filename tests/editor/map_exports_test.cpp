// The map data and map position exports, which only ever append, and a
// campaign's own bitmaps and texts.

#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "platform/ui/file_dialog.hpp"
#include "tests/editor/campaign_files_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// Drives the editor window on a campaign in a temporary program folder and checks what reaches the
// disk and the window's path and text lists. The export tests run each export twice and compare
// the whole file, so a truncating write or a changed order shows. The customization tests write
// the campaign's settings file and run set_customizations, with set_support_file_paths as the way
// back to the program's own paths and texts. The collected message boxes tell a silent fallback
// from a warned one.
class MapExports : public CampaignFilesFixture {
 protected:
  // The presenter a test sets captures that test's locals by reference, and those are gone once
  // its body returns, so it is cleared before the fixture's own teardown runs.
  void TearDown() override {
    plat::set_file_dialog_presenter(nullptr);
    CampaignFilesFixture::TearDown();
  }
  void select(std::int32_t x, std::int32_t y) {
    auto p = std::make_shared<MAP_POSITION>();
    p->make(x, y);
    window->selection_list()->extend(p);
  }
  // Passing an empty sound leaves out that whole line, which gives a settings file with a missing
  // key instead of a zero value.
  std::string custom(const std::string& bitmaps, const std::string& sound = "#CUSTOM_SOUND= 0\n") {
    return "#CUSTOM_BITMAPS= " + bitmaps + "\n#CUSTOM_INTERFACE= 0\n" + sound + "#CUSTOM_LOCALIZATION= 1\n";
  }
  // Matches the end of a path, case included, and returns the first hit or an empty string.
  // Callers pass a leading backslash so that the whole file name has to match, not just its tail.
  std::string entry(const std::string& name) {
    for (const std::string& path : window->bitmap_path_list())
      if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return path;
    return "";
  }
};

TEST_F(MapExports, MapDataGrowsByOneBlockPerExport) {
  CampaignBuilder b(3, 2);
  b.land(0, 0, 2, 1, 5);
  b.tile(1, 0).set_index(17);
  b.resource(1, 0, 4);
  b.resource(0, 1, 0);
  b.sea(2, 1);
  open_saved(b.campaign());
  window->export_map_data();
  const std::string first = temp.read("Campaigns/_Fall/MapData/map_data.txt");
  const std::string i00 = std::to_string(b.tile(0, 0).index());
  const std::string i21 = std::to_string(b.tile(2, 1).index());
  // Width and height come first, then the cells row by row as tile index, resource and country.
  // The resource is written as its id plus one: id 4 gives 5, and id 0 at (0,1) gives 1, which
  // keeps it apart from the 0 of a cell without one.
  EXPECT_EQ(first, "3\n2\n" + i00 + "-0-5\n17-5-5\n" + i00 + "-0-5\n" + i00 + "-1-5\n" + i00 + "-0-5\n" + i21 +
                       "-0-0\n");
  window->export_map_data();
  EXPECT_EQ(temp.read("Campaigns/_Fall/MapData/map_data.txt"), first + first);
}

TEST_F(MapExports, SelectedPositionsAreAppendedToTheChosenFile) {
  open(CampaignBuilder(20, 10).campaign());
  std::vector<plat::FileDialogRequest> requests;
  std::optional<std::string> answer = temp.program() + "out\\positions.txt";
  plat::set_file_dialog_presenter([&](const plat::FileDialogRequest& r) {
    requests.push_back(r);
    return answer;
  });
  temp.write("out/keep", "");
  select(12, 7);
  select(0, 0);
  select(3, 9);
  window->store_map_positions();
  const std::string lines = "#MAP_POSITION= 12,7\n#MAP_POSITION= 0,0\n#MAP_POSITION= 3,9\n";
  EXPECT_EQ(temp.read("out/positions.txt"), lines);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].initial_name, "map_positions.txt");
  EXPECT_EQ(requests[0].kind, plat::FileDialogRequest::Kind::SAVE);
  // The export appends: its dialog asks nothing about replacing a file.
  EXPECT_EQ(requests[0].flags & plat::OFN_OVERWRITEPROMPT, 0u);
  window->store_map_positions();
  EXPECT_EQ(temp.read("out/positions.txt"), lines + lines);
  EXPECT_EQ(window->selection_list()->count(), 3);
  // An empty answer stands for a cancelled dialog: the question is asked, but nothing is written.
  answer.reset();
  window->store_map_positions();
  EXPECT_EQ(temp.read("out/positions.txt"), lines + lines);
  // Only the tile layer exports, and only a selection.
  edit_layer(40027);
  window->store_map_positions();
  // Two saves and one cancel make three, so the call on the other layer opened no dialog.
  EXPECT_EQ(requests.size(), 3u);
}

TEST_F(MapExports, BitmapsReplaceEntriesOfExactlyTheirNameWhenTheSwitchIsOn) {
  open(CampaignBuilder(8, 6).campaign());
  // Two of these names differ from the program's entries only in case, and extra.bmp has no entry
  // to replace.
  for (const std::string name : {"tile_sprites.bmp", "River_sprites.bmp", "unit_sprites_3d.BMP", "extra.bmp"})
    temp.write("Campaigns/_Fall/Bitmaps/" + name, "");
  const std::vector<std::string> own = window->bitmap_path_list();
  ASSERT_EQ(entry("\\tile_sprites.bmp"), "Bitmaps\\tile_sprites.bmp");
  const std::string folder = temp.program() + "Campaigns\\_Fall\\";
  for (const auto& [value, on] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"1.7", true}, {"2", false}, {"0.5", false}, {"0", false}}) {
    // Each value has to start from the program's own paths, or the entry replaced for 1.7 would
    // still be there for 2.
    window->set_support_file_paths();
    temp.write("Campaigns/_Fall/campaign.ini", custom(value));
    window->set_customizations(folder);
    // 1.7 counts as 1 and 0.5 as 0, as if the fraction were cut off, and of these values only
    // those that give 1 switch the bitmaps on.
    EXPECT_EQ(entry("\\tile_sprites.bmp"),
              on ? "Campaigns\\_Fall\\Bitmaps\\tile_sprites.bmp" : "Bitmaps\\tile_sprites.bmp")
        << value;
    EXPECT_EQ(entry("\\river_sprites.bmp"), "Bitmaps\\river_sprites.bmp");
    EXPECT_EQ(entry("\\unit_sprites_3d.bmp"), "Bitmaps\\unit_sprites_3d.bmp");
    EXPECT_EQ(window->bitmap_path_list().size(), own.size());
  }
  // Twice gives what once gives; the callers' reset brings the own ones back.
  window->set_customizations(folder);
  window->set_support_file_paths();
  EXPECT_EQ(window->bitmap_path_list(), own);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MapExports, CampaignTextsReplaceOnlyTheirKeysAndABadSettingsFileOnlyWarns) {
  open(CampaignBuilder(8, 6).campaign());
  const std::string folder = temp.program() + "Campaigns\\_Fall\\";
  const std::string error = window->localized_text("#ERROR=");
  temp.write("Campaigns/_Fall/localization.txt", "#WARNING=Achtung\n");
  temp.write("Campaigns/_Fall/Bitmaps/tile_sprites.bmp", "");
  temp.write("Campaigns/_Fall/campaign.ini", custom("1", ""));
  window->set_customizations(folder);
  // One missing key rejects the file as a whole: neither the bitmap switch above it nor the text
  // switch below it takes effect.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("campaign.ini:  Could not find #CUSTOM_SOUND="), std::string::npos);
  EXPECT_EQ(entry("\\tile_sprites.bmp"), "Bitmaps\\tile_sprites.bmp");
  EXPECT_NE(window->localized_text("#WARNING="), "Achtung");

  temp.write("Campaigns/_Fall/campaign.ini", custom("0"));
  window->set_customizations(folder);
  EXPECT_EQ(window->localized_text("#WARNING="), "Achtung");
  EXPECT_EQ(window->localized_text("#ERROR="), error);
  // A switch whose file is missing changes nothing and says nothing.
  std::remove((temp.host() + "/Campaigns/_Fall/localization.txt").c_str());
  // The reset drops the campaign's texts too, so an Achtung found below could only come from a new
  // load.
  window->set_support_file_paths();
  window->set_customizations(folder);
  EXPECT_NE(window->localized_text("#WARNING="), "Achtung");
  EXPECT_EQ(boxes.size(), 1u);
}

}  // namespace
}  // namespace qv7::test
