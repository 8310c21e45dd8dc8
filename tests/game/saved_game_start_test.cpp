// Command 10 from the main menu: the saved game chosen in the dialog goes on
// with its own options written into "qv7.ini" and the turn of the side that
// was to move; a game that is over only shows, and its options, the fog of
// war lifted at its end too, are written all the same; a file named in
// Windows-1252 letters, on the host in UTF-8 or in those bytes, is listed
// and loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

// A game against the computer playing the Allies, the Axis to move, with
// the fog of war on while it goes on and off once it is over.
ref<SAVED_GAME> allied_computer_game(bool over) {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  campaign->set_name("Fall");
  campaign->set_game_over(over);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(true);
  options->set_axis_ai(false);
  options->set_fog_of_war(!over);
  return saved_game_of(campaign, options);
}

TEST(SavedGameStart, TheChosenGameGoesOnWithItsOptionsAndItsSideToMove) {
  for (const bool over : {false, true}) {
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    s.set_setting("#FOG_OF_WAR=", over ? "1" : "0");
    s.set_setting("#WEATHER=", "1");
    s.to_main_menu();
    put_campaign_ini(s, "Fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
    s.folder().write("Save/Monday.sav", "");
    store(allied_computer_game(over), s.folder().program() + "Save\\Monday.sav");
    auto& dialog = *s.window().saved_game_dialog();
    try {
      run_steps(s, [&] { s.window().on_menu_command(10); },
                {[&](plat::HeadlessHost& h) { click(h, dialog.save_load_button_rect()); }});
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      for (const auto& box : s.host().message_boxes()) ADD_FAILURE() << box.text;
      return;
    }
    ASSERT_TRUE(s.window().game()) << over;
    const GAME& game = *s.window().game();
    EXPECT_EQ(game.campaign()->name(), "Fall");
    EXPECT_EQ(game.options()->fog_of_war(), !over);
    const std::string settings = plat::read_file(s.folder().host() + "/qv7.ini");
    EXPECT_NE(settings.find(over ? "#FOG_OF_WAR= 0" : "#FOG_OF_WAR= 1"), std::string::npos) << over;
    EXPECT_NE(settings.find("#WEATHER= 0"), std::string::npos) << over;
    EXPECT_FALSE(s.window().ai_turn) << over;
    EXPECT_FALSE(s.window().splash_summary_dialog_popup());
    // Button 1 (end turn) rests when the game is over.
    EXPECT_EQ(s.window().game_menu_button_states()->item(1), over ? 4 : 0) << over;
  }
}

// The host name is UTF-8, or the program's own bytes as an earlier build
// wrote it.
TEST(SavedGameStart, AGameSavedUnderANameOfWindows1252LettersIsListedAndLoads) {
  const std::string name = "Save\\\x80 1939 - 10 - 20\xe9t\xe9.sav";
  const std::string utf8 = "Save/\xe2\x82\xac 1939 - 10 - 20\xc3\xa9t\xc3\xa9.sav";
  for (const bool own_bytes : {false, true}) {
    SCOPED_TRACE(own_bytes ? "in the program's bytes" : "in UTF-8");
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    put_campaign_ini(s, "Fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
    plat::create_folders(s.folder().program() + "Save");
    store(allied_computer_game(false), s.folder().program() + name);
    ASSERT_TRUE(s.folder().exists(utf8));
    if (own_bytes)
      std::filesystem::rename(s.folder().host() + "/" + utf8, s.folder().host() + "/Save/\x80 1939 - 10 - 20\xe9t\xe9.sav");
    auto& dialog = *s.window().saved_game_dialog();
    try {
      run_steps(s, [&] { s.window().on_menu_command(10); },
                {[&](plat::HeadlessHost& h) {
                  EXPECT_EQ(dialog.name_list(), std::vector<std::string>{name});
                  click(h, dialog.save_load_button_rect());
                }});
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      for (const auto& box : s.host().message_boxes()) ADD_FAILURE() << box.text;
      continue;
    }
    ASSERT_TRUE(s.window().game());
    EXPECT_EQ(s.window().game()->campaign()->name(), "Fall");
  }
}

}  // namespace
}  // namespace qv7::test
