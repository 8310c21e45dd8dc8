#pragma once
// The editor with a campaign open and saved as "Campaigns\<name>.cgn" in a
// copy of the program folder, its campaign folder laid out from the
// templates: for the checks of a campaign's folder, scripts and exports.

#include <cstdint>
#include <string>

#include "tests/editor/map_display_fixture.hpp"

namespace qv7::test {

class CampaignFilesFixture : public MapDisplayFixture {
 public:
  // Starts the editor and gives it the campaign with its rules object, the
  // full menu bar and the tile layer checked; no sprite sheets are loaded.
  editor::MAIN_WINDOW& open(const ref<CAMPAIGN>& campaign);
  // Opens the campaign, names it and builds its folder from the templates.
  editor::MAIN_WINDOW& open_saved(const ref<CAMPAIGN>& campaign, const std::string& name = "Fall");
  // The campaign file's path in the program's form.
  std::string campaign_path(const std::string& name) const;
  // A script of the campaign's folder, relative to the temporary folder.
  static std::string ai_script(const std::string& file, const std::string& name = "Fall");
  static std::string event_script(const std::string& file, const std::string& name = "Fall");
  // Sets a file's modification time (seconds since 1970).
  void set_time(const std::string& relative, std::int64_t seconds) const;
  // Every file below the temporary folder, as relative paths, sorted.
  std::string listing() const;
  // A 10 x 10 campaign whose scripts can name real places: land in columns
  // 0..4 for country 2, a capital at (0, 0), a city at (2, 2), a port at
  // (4, 2), countries 1 and 2 on opposite sides.
  static ref<CAMPAIGN> scripted_campaign();
  // A script the checks refuse: a block closed that was never opened.
  static constexpr const char* unbalanced_script = "}\n";
};

}  // namespace qv7::test
