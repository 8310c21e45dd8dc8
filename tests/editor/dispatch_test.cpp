// The command dispatcher, the accelerators and keys, failure reports, and
// the window services: support paths, name tables, title, help, dialogs.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "editor/dialogs/files/about_dialog.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/dialogs/campaign/advanced_dialog.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "editor/dialogs/country/combat_target_dialog.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/delay_dialog.hpp"
#include "editor/dialogs/country/diplomacy_dialog.hpp"
#include "editor/dialogs/campaign/economy_dialog.hpp"
#include "editor/dialogs/scripts/event_script_dialog.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "editor/dialogs/campaign/movement_cost_dialog.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/dialogs/country/research_dialog.hpp"
#include "editor/dialogs/campaign/resource_dialog.hpp"
#include "editor/dialogs/map/select_map_position_dialog.hpp"
#include "editor/dialogs/map/select_weather_zone_dialog.hpp"
#include "editor/dialogs/map/shift_map_dialog.hpp"
#include "editor/dialogs/campaign/terrain_dialog.hpp"
#include "editor/dialogs/country/unit_build_dialog.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/dialogs/campaign/weather_zone_dialog.hpp"
#include "platform/dd/surface.hpp"
#include "platform/shell/spawn.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

class Dispatch : public EditorFixture {
 public:
  editor::MAIN_WINDOW& started() {
    skip_video_mode_dialog();
    return start();
  }
  std::string log() { return temp.exists("ERROR/errorlog.txt") ? temp.read("ERROR/errorlog.txt") : ""; }
};

TEST_F(Dispatch, IdsWithoutACommandDoNothing) {
  editor::MAIN_WINDOW& w = started();
  for (int id : {0, 39999, 40007, 40012, 40017, 40082, 45000, 50000, 50004, 60000}) {
    EXPECT_FALSE(ends([&] { w.on_menu_command(id); })) << id;
  }
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(log(), "");
  // Refresh bitmaps before a campaign: the wait cursor and back.
  EXPECT_FALSE(ends([&] { w.on_menu_command(50001); }));
  EXPECT_EQ(w.cursor()->system_identifier(), plat::IDC_ARROW);
}

TEST_F(Dispatch, AFailingCommandIsReportedAsTheDispatchersAndEndsTheProgram) {
  editor::MAIN_WINDOW& w = started();
  // A layer command before any campaign finds no campaign to edit.
  EXPECT_TRUE(ends([&] { w.on_menu_command(40026); }));
  EXPECT_EQ(exits, std::vector<int>{1});
  EXPECT_TRUE(w.die_error_raised());
  const std::string line = log();
  EXPECT_NE(line.find("; 1024x768x32(0); v1.07]\tFAILED(on_menu_command):  Void target\n"),
            std::string::npos);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "FAILED(on_menu_command):  Void target");
  EXPECT_EQ(boxes[0].caption, "Error");
  // The window's clean-up ran: the loop is asked to end.
  EXPECT_TRUE(host->desktop().quit_requested());
}

TEST_F(Dispatch, AFailureOfTheCleanUpDoesNotCleanUpAgain) {
  editor::MAIN_WINDOW& w = started();
  EXPECT_TRUE(ends([&] { w.log_routine_failure("on_destroy", "Release failed"); }));
  EXPECT_FALSE(host->desktop().quit_requested());
  EXPECT_NE(log().find("FAILED(on_destroy):  Release failed"), std::string::npos);
  // A later run appends to the same log.
  w.log_error("store", "File was not writable");
  const std::string lines = log();
  EXPECT_NE(lines.find("FAILED(store):  File was not writable"), std::string::npos);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
  // Destroying the window runs the clean-up once.
  w.destroy();
  EXPECT_TRUE(host->desktop().quit_requested());
}

// The editor handles no mouse wheel, and + and - change the picture under
// the pointer, not the palette's; the help page tells the scripts, the data
// dialogs and the protected campaigns too.
TEST_F(Dispatch, TheHelpPageAndHintsTellOnlyWhatExists) {
  editor::MAIN_WINDOW& w = started();
  const std::string hint = w.localized_text("#CYCLE_THROUGH_SPRITES=");
  EXPECT_EQ(hint.find("wheel"), std::string::npos) << hint;
  EXPECT_NE(hint.find("+ and -"), std::string::npos) << hint;
  std::ifstream file(temp.host() + "/QV7 Editor Help.html");
  std::stringstream page;
  page << file.rdbuf();
  const std::string help = page.str();
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.find("wheel"), std::string::npos);
  EXPECT_EQ(help.find("through the\npalette"), std::string::npos);
  for (const char* told : {"<h2>Scripts</h2>", "Open/Edit", "Update All", "<h2>The data dialogs</h2>",
                           "Country Data", "<h2>Protected campaigns</h2>", "#PROTECTED="})
    EXPECT_NE(help.find(told), std::string::npos) << told;
}

// An opener that cannot start, or fails at once to open the file, is told
// with the file as this machine names it and how to open it without the
// editor; a program of the settings is
// named as it is written there.
TEST_F(Dispatch, AnOpenerThatCannotStartIsToldWithTheFilesOwnPath) {
  editor::MAIN_WINDOW& w = started();
  auto previous = plat::set_spawn_hook([](const std::vector<std::string>&) { return false; });
  boxes.clear();
  host->key(plat::VK_F1);
  host->run_script();
  std::ofstream(temp.host() + "/events.txt") << "script";
  w.open_with({"gedit", "--new-window"}, w.execution_path() + "events.txt");
  w.open_with({}, w.execution_path() + "gone.txt");
  plat::set_spawn_hook(previous);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "The default opener could not open \"" + temp.host() +
                               "/QV7 Editor Help.html\". Open the file in a web browser.\t");
  EXPECT_EQ(boxes[1].text, "The program \"gedit\" could not open \"" + temp.host() +
                               "/events.txt\". Open the file in a text editor.\t");
  EXPECT_EQ(boxes[2].text, "There is no file \"" + temp.host() + "/gone.txt\".\t");
}

TEST_F(Dispatch, AcceleratorsAndKeys) {
  editor::MAIN_WINDOW& w = started();
  std::vector<std::vector<std::string>> started_programs;
  auto previous = plat::set_spawn_hook([&](const std::vector<std::string>& argv) {
    started_programs.push_back(argv);
    return true;
  });
  boxes.clear();
  // F1 anytime: the help viewer with the help page the settings name, which
  // the program folder ships.
  host->key(plat::VK_F1);
  host->run_script();
  ASSERT_EQ(started_programs.size(), 1u);
  EXPECT_EQ(started_programs[0][0], "xdg-open");
  EXPECT_EQ(started_programs[0][1], temp.host() + "/QV7 Editor Help.html");
  EXPECT_TRUE(boxes.empty());
  // A help name that is not one file of the folder is not taken: the
  // default name, which is not there, is named in a box and nothing starts.
  set_ini_line("#EDITOR_HELP_FILE=", "#EDITOR_HELP_FILE= ..\\secret.chm");
  w.on_menu_command(50003);
  EXPECT_EQ(started_programs.size(), 1u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, w.localized_text("#WARNING=") + ":  " + w.localized_text("#FILE_READ_ERROR=") +
                          ": QV7 Editor Help.chm\t");
  set_ini_line("#EDITOR_HELP_FILE=", "#EDITOR_HELP_FILE=  Manual.chm ");
  std::ofstream(temp.host() + "/Manual.chm") << "help";
  w.on_menu_command(50003);
  EXPECT_EQ(started_programs.back()[1], temp.host() + "/Manual.chm");
  EXPECT_EQ(boxes.size(), 1u);
  plat::set_spawn_hook(previous);
  // F3 is an accelerator: it refreshes (nothing before a campaign); F5 is
  // a key the window ignores before a campaign.
  host->key(plat::VK_F1 + 2);
  host->key(plat::VK_F1 + 4);
  host->run_script();
  EXPECT_TRUE(exits.empty());
  // F4 opens the video mode dialog; cancelled, nothing changes.
  bool opened = false;
  answer_video_mode_dialog = false;
  on_idle = [&] {
    if (w.video_mode_dialog().is_running()) {
      opened = true;
      w.video_mode_dialog().end_dialog(2);
    }
  };
  host->key(plat::VK_F1 + 3);
  host->run_script();
  EXPECT_TRUE(opened);
  EXPECT_EQ(w.frame_rect(), plat::Rect::xywh(128, 128, 1024, 768));
  // Ctrl+Z and Ctrl+Y reach Undo and Redo: nothing to undo before a
  // campaign.
  w.on_char(26);
  w.on_char(25);
  EXPECT_TRUE(exits.empty());
}

TEST_F(Dispatch, VideoModeChosenWithOkAppliesTheSize) {
  editor::MAIN_WINDOW& w = started();
  on_idle = [&] {
    auto& dialog = w.video_mode_dialog();
    if (!dialog.is_running()) return;
    for (std::int32_t row = 0; row < dialog.video_mode_list().count(); ++row) {
      if (dialog.video_mode_list().text(row) == "1280x960") dialog.video_mode_list().set_cur_sel(row);
    }
    dialog.notify(dialog.video_mode_list(), plat::LBN_SELCHANGE);
  };
  w.on_menu_command(50002);
  EXPECT_EQ(w.main_window_width(), 1280);
  EXPECT_EQ(w.frame_rect(), plat::Rect::xywh(0, 32, 1280, 960));
  EXPECT_EQ(w.buffer_surface()->width(), 1280);
  EXPECT_EQ(w.status_bar().parts()[0], 610);
  EXPECT_EQ(w.tool_bar().rect().width(), w.client_rect().width());
}

TEST_F(Dispatch, SupportPathsNamesAndTitle) {
  editor::MAIN_WINDOW& w = started();
  w.set_support_file_paths();
  w.set_support_file_paths();
  ASSERT_EQ(w.bitmap_path_list().size(), 36u);
  EXPECT_EQ(w.bitmap_path_list().front(), "Bitmaps\\activation_sprites.bmp");
  EXPECT_EQ(w.bitmap_path_list().back(), "Bitmaps\\yellow_tile_outline.bmp");
  auto countries = w.country_names();
  EXPECT_EQ(countries->lower(), 0);
  EXPECT_EQ(countries->upper(), 45);
  EXPECT_EQ(countries->item(28), w.localized_text("#LITHUANIA="));
  EXPECT_EQ(w.movement_type_names()->lower(), 1);
  EXPECT_EQ(w.direction_names()->item(5), w.localized_text("#SOUTH=") + " " + w.localized_text("#WEST="));
  w.set_window_title();
  EXPECT_EQ(w.title(), "QV7 Tarnwick Editor v1.07 - " + w.localized_text("#UNTITLED="));
  w.set_file_name("Europe.cgn");
  w.set_window_title();
  EXPECT_EQ(w.title(), "QV7 Tarnwick Editor v1.07 - Europe.cgn");
}

TEST_F(Dispatch, WindowClassSettings) {
  editor::MAIN_WINDOW& w = started();
  EXPECT_EQ(w.default_style(), 0xA0000u);
  EXPECT_EQ(w.style(), 0xA0000u);
  EXPECT_EQ(w.class_icon(), 103);
  // Grey behind the start window; the dialogs' face once a campaign is up.
  w.set_initialized(false);
  EXPECT_EQ(w.background_color()->to_pixel(), 0x808080u);
  w.set_initialized(true);
  EXPECT_EQ(w.background_color()->to_pixel(), 0xD4D0C8u);
}

TEST_F(Dispatch, DialogHoldersMakeEachDialogOnce) {
  editor::MAIN_WINDOW& w = started();
  EXPECT_EQ(&w.about_dialog(), &w.about_dialog());
  EXPECT_EQ(w.about_dialog().resource(), 107);
  EXPECT_EQ(&w.video_mode_dialog(), &w.video_mode_dialog());
  EXPECT_EQ(w.video_mode_dialog().resource(), 108);
  EXPECT_EQ(&w.add_unit_dialog(), &w.add_unit_dialog());
  EXPECT_EQ(w.add_unit_dialog().resource(), 122);
  EXPECT_FALSE(w.add_unit_dialog().exists());
  using WINDOW_HOLDER = std::function<editor::EDITOR_DIALOG&()>;
  const std::pair<WINDOW_HOLDER, int> holders[] = {
      {[&]() -> editor::EDITOR_DIALOG& { return w.ai_script_dialog(); }, 131},
      {[&]() -> editor::EDITOR_DIALOG& { return w.event_script_dialog(); }, 131}};
  for (const auto& [holder, resource] : holders) {
    EXPECT_EQ(&holder(), &holder());
    EXPECT_EQ(holder().resource(), resource);
    EXPECT_FALSE(holder().exists());  // made, never shown
  }
  // Import and export: two objects on one resource.
  EXPECT_NE(static_cast<editor::EDITOR_DIALOG*>(&w.import_data_dialog()),
            static_cast<editor::EDITOR_DIALOG*>(&w.export_data_dialog()));
  for (editor::EDITOR_DIALOG* dialog : {static_cast<editor::EDITOR_DIALOG*>(&w.import_data_dialog()),
                                        static_cast<editor::EDITOR_DIALOG*>(&w.export_data_dialog())}) {
    EXPECT_EQ(dialog->resource(), 132);
    EXPECT_FALSE(dialog->exists());
  }
  // The dialogs opened from the country data and campaign data dialogs.
  editor::COUNTRY_DATA_DIALOG& country = w.country_data_dialog();
  EXPECT_EQ(&country, &w.country_data_dialog());
  EXPECT_EQ(country.resource(), 117);
  using HOLDER = std::function<editor::EDITOR_DIALOG&()>;
  const std::pair<HOLDER, int> country_holders[] = {
      {[&]() -> editor::EDITOR_DIALOG& { return country.cost_dialog(); }, 123},
      {[&]() -> editor::EDITOR_DIALOG& { return country.delay_dialog(); }, 124},
      {[&]() -> editor::EDITOR_DIALOG& { return country.diplomacy_dialog(); }, 128},
      {[&]() -> editor::EDITOR_DIALOG& { return country.research_dialog(); }, 125},
      {[&]() -> editor::EDITOR_DIALOG& { return country.combat_target_dialog(); }, 120},
      {[&]() -> editor::EDITOR_DIALOG& { return country.unit_build_dialog(); }, 112},
      {[&]() -> editor::EDITOR_DIALOG& { return country.production_queue_dialog(); }, 133}};
  for (const auto& [holder, resource] : country_holders) {
    EXPECT_EQ(&holder(), &holder());
    EXPECT_EQ(holder().resource(), resource);
  }
  editor::CAMPAIGN_DATA_DIALOG& campaign = w.campaign_data_dialog();
  EXPECT_EQ(campaign.resource(), 113);
  EXPECT_EQ(&campaign.advanced_dialog(), &campaign.advanced_dialog());
  const std::pair<editor::EDITOR_DIALOG*, int> data_dialogs[] = {
      {&w.terrain_dialog(), 115},      {&w.economy_dialog(), 127},
      {&w.movement_cost_dialog(), 136}, {&w.resource_dialog(), 116},
      {&w.map_size_dialog(), 109},     {&w.shift_map_dialog(), 110},
      {&w.select_map_position_dialog(), 135}, {&w.weather_zone_dialog(), 129},
      {&w.select_weather_zone_dialog(), 130}};
  for (const auto& [dialog, resource] : data_dialogs) EXPECT_EQ(dialog->resource(), resource);
  EXPECT_EQ(&w.terrain_dialog(), &w.terrain_dialog());
  EXPECT_EQ(campaign.advanced_dialog().resource(), 134);
  // The about command shows the about box in the middle of the screen with
  // the editor's title and version; its OK closes it and the editor goes on
  // with the normal cursor.
  editor::ABOUT_DIALOG& about = w.about_dialog();
  bool shown = false;
  on_idle = [&] {
    if (shown || !about.is_running()) return;
    shown = true;
    EXPECT_EQ(about.caption(), w.localized_text("#ABOUT="));
    EXPECT_EQ(about.about_static(1).text(), w.localized_text("#EDITOR_TITLE=") + " " + w.version());
    EXPECT_EQ(about.about_static(3).text(), w.localized_text("#COPYRIGHT="));
    const plat::Rect r = about.rect();
    EXPECT_NEAR(r.left + r.width() / 2, 640, 1);
    EXPECT_NEAR(r.top + r.height() / 2, 512, 1);
    EXPECT_EQ(w.cursor()->system_identifier(), plat::IDC_WAIT);
    about.on_menu_command(1);
  };
  EXPECT_FALSE(ends([&] { w.on_menu_command(40067); }));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(about.is_running());
  EXPECT_EQ(about.result_id(), 1);
  EXPECT_EQ(w.cursor()->system_identifier(), plat::IDC_ARROW);
}

}  // namespace
}  // namespace qv7::test
