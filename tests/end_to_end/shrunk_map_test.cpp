// The shipped campaigns made smaller in the editor as an author does it:
// Map > Edit Map Size, a bar's down arrow twice (four rows or four columns
// fewer), OK, Yes to the warning, File > Save As a new name. A campaign
// saved without a word is one the game plays: what the shrink cut away
// left no country's list naming a place off the map. One that cannot be
// played is refused in words that name the country.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/end_to_end/editor_then_game.hpp"

namespace qv7::test {
namespace {

class ShrunkMap : public EditorThenGame {
 protected:
  // Every box recorded: Yes to the warning that the map becomes smaller,
  // No to saving the campaign a refused save left changed, OK to the rest.
  void answer_boxes() {
    const std::string smaller = window->localized_text("#MAP_SIZE_WARNING=");
    const std::string save_first = window->localized_text("#SAVE_FILE_BEFORE_CONTINUING=");
    plat::set_message_box_presenter([this, smaller, save_first](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      if (r.text.find(smaller) != std::string::npos) return plat::IDYES;
      if (r.text.find(save_first) != std::string::npos) return plat::IDNO;
      return plat::IDOK;
    });
  }
  // The map size dialog's bar (1 columns, 2 rows) two steps down, and OK.
  void shrink(int bar) {
    on_idle = [this, bar] {
      editor::MAP_SIZE_DIALOG& d = window->map_size_dialog();
      if (!d.is_running()) return;
      d.on_vertical_scroll(d.scroll_bar(bar), plat::SB_LINEDOWN);
      d.on_vertical_scroll(d.scroll_bar(bar), plat::SB_LINEDOWN);
      d.on_menu_command(1);
    };
    window->on_menu_command(40058);
    on_idle = nullptr;
  }
  // The game's own self-play with its checks, two sides' turns, in the
  // editor's program folder: its exit code and what it printed.
  std::pair<int, std::string> play_two_turns(const std::string& campaign) {
    const std::string command = "cd '" + temp.host() + "' && '" QV7_GAME_PROGRAM "' --self-play '" + campaign +
                                "' --turns 2 --check 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "not started"};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }
};

TEST_F(ShrunkMap, AShippedCampaignShrunkByRowsOrColumnsIsSavedAsOneTheGamePlaysOrRefusedNamingTheCountry) {
  const struct {
    const char* campaign;
    int bar;
    const char* saved;
    const char* refused_for;  // the country without a capital, or none
  } cases[] = {{"Training 1939", 2, "Training Rows", nullptr},
               {"Training 1939", 1, "Training Columns", nullptr},
               // Amman lies on the new last row, an edge, which holds no
               // resource.
               {"Europe 1939", 2, "Europe Rows", "Jordan"},
               {"Europe 1939", 1, "Europe Columns", nullptr}};
  start_editor();
  answer_boxes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    choose(temp.program() + "Campaigns\\" + c.campaign + ".cgn");
    window->on_menu_command(40002);
    ASSERT_EQ(window->file_name(), temp.program() + "Campaigns\\" + c.campaign + ".cgn");
    const std::int32_t width = window->map_width();
    const std::int32_t height = window->map_height();
    boxes.clear();
    shrink(c.bar);
    EXPECT_EQ(window->map_width(), c.bar == 1 ? width - 4 : width);
    EXPECT_EQ(window->map_height(), c.bar == 2 ? height - 4 : height);
    ASSERT_EQ(boxes.size(), 1u);

    // The save observer holds every file written to the game's check of
    // a campaign, as the game's list and self-play judge it.
    boxes.clear();
    choose(temp.program() + "Campaigns\\" + c.saved + ".cgn");
    window->on_menu_command(40004);
    const std::string path = temp.host() + "/Campaigns/" + c.saved + ".cgn";
    if (c.refused_for) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, window->localized_text("#WARNING=") + ":  " + c.refused_for + " " +
                                   window->localized_text("#COUNTRY_CAPITAL_WARNING=") + "\t");
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    for (const auto& box : boxes) ADD_FAILURE() << box.text;
    const auto file = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(path));
    ASSERT_TRUE(file);
    EXPECT_EQ(game::campaign_fault(*file), "");
    const auto [code, output] = play_two_turns(c.saved);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("turns: 2"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace qv7::test
