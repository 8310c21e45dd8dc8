/*
 * Opens the editor's main window on a given campaign and helps tests with paths, file times and a
 * listing of the temporary tree. open_saved runs open first, then names the campaign's file.
 * campaign_path gives a full path with backslashes, while the script paths are relative with
 * forward slashes, the form set_time joins to the host directory.
 */
#include "tests/editor/campaign_files_fixture.hpp"

#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/country.hpp"
#include "common/core/linked_list.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

editor::MAIN_WINDOW& CampaignFilesFixture::open(const ref<CAMPAIGN>& campaign) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  // Kept in the fixture, so tests can reach the window after this returns.
  window = &w;
  w.set_support_file_paths();
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, w.execution_path());
  w.set_game(game);
  w.set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
  w.set_menu(&w.main_menu());
  edit_layer(40026);
  return w;
}

editor::MAIN_WINDOW& CampaignFilesFixture::open_saved(const ref<CAMPAIGN>& campaign, const std::string& name) {
  editor::MAIN_WINDOW& w = open(campaign);
  w.set_campaign_file_directory_structure(name + ".cgn", "Templates");
  w.set_file_name(campaign_path(name));
  return w;
}

std::string CampaignFilesFixture::campaign_path(const std::string& name) const {
  // No separator is added, so program() must end in one.
  return temp.program() + "Campaigns\\" + name + ".cgn";
}

std::string CampaignFilesFixture::ai_script(const std::string& file, const std::string& name) {
  // For file "a.txt" and name "X" this gives "Campaigns/_X/Scripts/AI/a.txt".
  return "Campaigns/_" + name + "/Scripts/AI/" + file;
}

std::string CampaignFilesFixture::event_script(const std::string& file, const std::string& name) {
  return "Campaigns/_" + name + "/Scripts/Events/" + file;
}

void CampaignFilesFixture::set_time(const std::string& relative, std::int64_t seconds) const {
  const utimbuf times{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_EQ(::utime((temp.host() + "/" + relative).c_str(), &times), 0) << relative;
}

std::string CampaignFilesFixture::listing() const {
  std::vector<std::string> files;
  // Directories are listed too, so an empty one still shows.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.host()))
    files.push_back(std::filesystem::relative(entry.path(), temp.host()).string());
  // The iteration order is unspecified; sorting lets two listings be compared as text.
  std::sort(files.begin(), files.end());
  std::string text;
  for (const std::string& file : files) text += file + "\n";
  return text;
}

ref<CAMPAIGN> CampaignFilesFixture::scripted_campaign() {
  CampaignBuilder b(10, 10);
  b.land(0, 0, 4, 9, 2);
  b.side(1, 2);
  b.side(2, 1);
  b.resource(0, 0, 4);
  b.resource(2, 2, 3);
  b.resource(4, 2, 0);
  auto capital = std::make_shared<MAP_POSITION>();
  // The capital shares position 0, 0 with the first resource.
  capital->make(0, 0);
  b.country(2).capitals_list()->extend(capital);
  return b.campaign();
}

}  // namespace qv7::test
