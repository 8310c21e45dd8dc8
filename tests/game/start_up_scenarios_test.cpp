// The game's start-up run for real on the headless host: the checks and
// their boxes, the window and timers it leaves, the screens up to the main
// menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/data/application_text.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/core/screen_info.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

struct FailedCheck {
  const char* name;
  std::function<void(SCENARIO&)> arrange;
  std::string text;
  std::string caption;
};

// Each failed check shows its box, never shows the window and ends the
// program normally.
TEST(StartUpScenario, EachFailedCheckShowsItsBoxAndNeverTheWindow) {
  const std::string title = "QV7 Tarnwick";
  const std::string part_1 = "This display offers no mode of";
  const std::string part_2 = "that the program needs. Please choose another display setting.";
  const std::vector<FailedCheck> checks = {
      {"support file", [](SCENARIO& s) { fs::remove(s.folder().host() + "/Sound/war2.wav"); },
       "Could not find Sound\\war2.wav\t", "QV7 Tarnwick"},
      {"localization", [](SCENARIO& s) { s.remove_lines("localization.txt", "#MAIN_MENU="); },
       "localization.txt:  Could not find #MAIN_MENU=\t", "QV7 Tarnwick"},
      {"settings", [](SCENARIO& s) { s.set_setting("#TIMER=", "five"); },
       "qv7.ini:  #TIMER is not a valid number\t", "QV7 Tarnwick"},
      {"first display check", [](SCENARIO&) { plat::screen_info().bits_per_pixel = 24; },
       "Error:  " + part_1 + " 1024x768x24 (default) " + part_2 + "\t", title},
      {"colour depth",
       [](SCENARIO& s) {
         plat::screen_info().bits_per_pixel = 8;
         plat::DirectDraw::configure_display(s.host().desktop().framebuffer(),
                                             {{1024, 768, 8, 0}, {1024, 768, 32, 0}}, {1024, 768, 32, 0});
       },
       "Error:  The display must run with at least 16 bits per pixel.\t", title},
      {"second display check",
       [](SCENARIO& s) {
         s.set_setting("#WINDOW_WIDTH=", "1000");
         s.set_setting("#WINDOW_HEIGHT=", "700");
       },
       part_1 + " 1000x700x32 " + part_2 + "\t", title},
  };
  for (const FailedCheck& check : checks) {
    SCOPED_TRACE(check.name);
    SCENARIO scenario;
    check.arrange(scenario);
    EXPECT_EQ(scenario.start(), -1);
    EXPECT_FALSE(scenario.window().runable());
    EXPECT_FALSE(scenario.window().is_shown());
    ASSERT_EQ(scenario.host().message_boxes().size(), 1u);
    const plat::MessageBoxRequest& box = scenario.host().message_boxes().front();
    EXPECT_EQ(box.text, check.text);
    EXPECT_EQ(box.caption, check.caption);
    EXPECT_EQ(box.style, plat::MB_OK | plat::MB_ICONERROR);
  }
}

// A translation written from the game's first 584 keys, as every earlier
// program folder holds: the game starts, the keys added since showing their
// built-in texts; a file missing one of the 584 is refused, naming it.
TEST(StartUpScenario, AFileOfTheTranslatedKeysStartsTheGameAndOneShortIsRefused) {
  constexpr std::size_t translated_keys = 584;
  const std::vector<std::string>& keys = APPLICATION_TEXT().localization_keys();
  const auto translation_only = [&](SCENARIO& scenario) {
    for (std::size_t i = translated_keys; i < keys.size(); ++i) scenario.remove_lines("localization.txt", keys[i]);
  };
  {
    SCENARIO scenario;
    translation_only(scenario);
    ASSERT_EQ(scenario.start(), -1);
    EXPECT_TRUE(scenario.host().message_boxes().empty());
    EXPECT_TRUE(scenario.window().runable());
    EXPECT_TRUE(scenario.window().is_shown());
    for (const LOCALIZATION_TEXT::BUILT_IN_TEXT& entry : APPLICATION_TEXT().built_in_texts())
      EXPECT_EQ(scenario.window().localized_text(entry.key), entry.text);
  }
  for (const char* missing : {"#QV7_TITLE=", "#SCRIPT_POPUP="}) {
    SCOPED_TRACE(missing);
    SCENARIO scenario;
    translation_only(scenario);
    scenario.remove_lines("localization.txt", missing);
    EXPECT_EQ(scenario.start(), -1);
    EXPECT_FALSE(scenario.window().runable());
    ASSERT_EQ(scenario.host().message_boxes().size(), 1u);
    EXPECT_EQ(scenario.host().message_boxes().front().text, std::string("localization.txt:  Could not find ") + missing + "\t");
  }
}

TEST(StartUpScenario, TheTimersAfterMakeRunAt100And55And55) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  EXPECT_TRUE(window.runable());
  EXPECT_TRUE(window.show_splash_1());
  for (int id = 1; id <= 7; ++id) EXPECT_EQ(window.has_timer(id), id == 1 || id == 5 || id == 6) << id;
  // On the virtual clock: timer 1 ticks every 100 ms, 5 and 6 every 55 ms,
  // and no other timer runs.
  window.tick_times.clear();
  const std::uint64_t until = scenario.host().clock().milliseconds() + 1100;
  scenario.run_until([&] { return scenario.host().clock().milliseconds() >= until; });
  EXPECT_EQ(window.tick_times.size(), 3u);
  for (const auto& [id, period] : {std::pair{1, 100u}, std::pair{5, 55u}, std::pair{6, 55u}}) {
    const std::vector<std::uint64_t>& times = window.tick_times[id];
    ASSERT_GE(times.size(), 10u) << id;
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], period) << id;
  }
}

TEST(StartUpScenario, ClicksLeadFromTheSplashesToTheMainMenu) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  // Splash 1 is centred on a black screen.
  EXPECT_EQ(scenario.pixel(512, 384), scenario.picture_pixel("splash_1.bmp", 512, 384));
  scenario.screenshot("start_up_splash_1");
  scenario.host().click(10, 10);
  scenario.run_script();
  EXPECT_TRUE(window.show_splash_2());
  EXPECT_EQ(scenario.pixel(512, 384), scenario.picture_pixel("splash_2.bmp", 512, 384));
  // A typed character acts like a click.
  scenario.host().type("x");
  scenario.run_script();
  EXPECT_TRUE(window.show_main_screen());
  scenario.screenshot("start_up_main_menu");
  // The picture at the centred origin, and button 1 at rest (cell 1).
  EXPECT_EQ(scenario.pixel(600, 100), scenario.picture_pixel("main_screen.bmp", 600, 100));
  EXPECT_EQ(scenario.pixel(47 + 100, 210 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 20));
  EXPECT_TRUE(window.commands.empty());
}

TEST(StartUpScenario, HoveringAButtonHighlightsItAndShowsItsHelpLine) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  scenario.to_main_menu();
  scenario.host().move_mouse(150, 230);
  scenario.run_script();
  EXPECT_EQ(scenario.window().last_button_highlighted(), 1);
  // Cell 2 of the sheet, whose cells lie one below the other.
  EXPECT_EQ(scenario.pixel(47 + 100, 210 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 40 + 20));
  scenario.screenshot("start_up_hover_button_1");
  scenario.host().move_mouse(150, 270);  // between buttons 1 and 2
  scenario.run_script();
  EXPECT_EQ(scenario.window().last_button_highlighted(), -1);
  EXPECT_EQ(scenario.pixel(47 + 100, 210 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 20));
}

TEST(StartUpScenario, APressReleasedOverAnotherButtonRunsNothing) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  scenario.to_main_menu();
  scenario.host().move_mouse(150, 410);
  scenario.host().press_left(150, 410);  // button 3
  scenario.run_script();
  EXPECT_EQ(scenario.window().last_button_down(), 3);
  EXPECT_EQ(scenario.pixel(47 + 100, 390 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 2 * 40 + 20));
  scenario.host().move_mouse(150, 505);
  scenario.host().release_left(150, 505);  // over button 4
  EXPECT_EQ(scenario.run_script(), -1);
  EXPECT_TRUE(scenario.window().commands.empty());
  EXPECT_EQ(scenario.window().last_button_down(), -1);
  EXPECT_TRUE(scenario.window().show_main_screen());
  EXPECT_EQ(scenario.pixel(47 + 100, 390 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 20));
}

TEST(StartUpScenario, TheCreditsRollToTheEndAndAClickEndsTheProgram) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  scenario.to_main_menu();
  scenario.host().click(150, 680);  // button 6
  scenario.run_script();
  RECORDING_WINDOW& window = scenario.window();
  EXPECT_EQ(window.commands, std::vector<int>{13});
  EXPECT_TRUE(window.show_credits());
  EXPECT_FALSE(window.has_timer(6));
  EXPECT_TRUE(window.has_timer(7));
  EXPECT_EQ(scenario.run_until([&] { return !window.has_timer(7); }), -1);
  EXPECT_EQ(window.credits_y(), 0);
  EXPECT_EQ(window.ticks[7], 58);
  scenario.screenshot("start_up_credits");
  // The page fills the centred credits rectangle: its logo is in place.
  const auto logo = plat::Bitmap::load_bmp(scenario.folder().host() + "/Interface/velmar.bmp");
  ASSERT_TRUE(logo);
  const std::int32_t logo_x = (512 - 275) + (275 - logo->width() / 2) + logo->width() / 2;
  const std::int32_t logo_y = (384 - 290) + 484 + logo->height() / 2;
  EXPECT_EQ(scenario.pixel(logo_x, logo_y), scenario.picture_pixel("velmar.bmp", logo->width() / 2, logo->height() / 2));
  scenario.host().click(500, 400);
  EXPECT_EQ(scenario.run_script(), -1);
  EXPECT_FALSE(scenario.window_exists());
  EXPECT_TRUE(scenario.host().message_boxes().empty());
}

// Command 12's display change: the settings hold a new size, and only the
// display mode, the window and the client buffer follow it.
TEST(StartUpScenario, ANewWindowSizeChangesTheDisplayModeAndTheClientBufferOnly) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  scenario.to_main_menu();
  RECORDING_WINDOW& window = scenario.window();
  const auto splash = window.splash_1_bitmap();
  const auto buttons = window.main_menu_buttons_dc();
  const auto credits = window.credits_buffer_dc();
  const auto old_buffer = window.client_buffer_dc();
  scenario.set_setting("#WINDOW_WIDTH=", "1280");
  scenario.set_setting("#WINDOW_HEIGHT=", "1024");
  window.change_cooperative_level(false);
  EXPECT_EQ(window.dd()->current_mode(), (plat::DisplayMode{1280, 1024, 32, 0}));
  EXPECT_EQ(scenario.host().desktop().width(), 1280);
  EXPECT_EQ(window.rect(), (plat::Rect{0, 0, 1280, 1024}));
  EXPECT_NE(window.client_buffer_dc(), old_buffer);
  EXPECT_EQ(window.client_buffer_bitmap()->width(), 1280);
  EXPECT_EQ(window.client_buffer_bitmap()->height(), 1024);
  EXPECT_EQ(window.game_rect(), (plat::Rect{7, 21, 1223, 917}));
  EXPECT_EQ(window.splash_1_bitmap(), splash);
  EXPECT_EQ(window.main_menu_buttons_dc(), buttons);
  EXPECT_EQ(window.credits_buffer_dc(), credits);
  EXPECT_FALSE(window.buffer_surface());
  EXPECT_FALSE(window.primary_surface());
  EXPECT_TRUE(window.show_main_screen());
  // The main menu is drawn centred on the larger screen.
  scenario.run_script();
  EXPECT_EQ(scenario.pixel(128 + 47 + 100, 128 + 210 + 20), scenario.picture_pixel("menu_buttons.bmp", 100, 20));
  // Unchanged settings change nothing.
  const auto buffer = window.client_buffer_dc();
  window.change_cooperative_level(false);
  EXPECT_EQ(window.client_buffer_dc(), buffer);
}

// The same change during a game: every surface is made again at the new
// size and the tile at the middle of the view stays there.
TEST(StartUpScenario, ANewWindowSizeDuringAGameRemakesTheSurfacesAroundTheSameMiddle) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  const ref<CAMPAIGN> campaign = CampaignBuilder::large();
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  RECORDING_WINDOW& window = scenario.window();
  game->make(campaign, options, window.execution_path());
  window.set_game(game);
  make_game_screen(window, *campaign);
  window.set_initialized();
  MAP_POSITION middle;
  middle.make(60, 30);
  window.center_map_on_map_position(middle, true);
  const std::int32_t middle_x = window.map_offset_x() + window.max_visible_horizontal_tiles() / 2;
  const std::int32_t middle_y = window.map_offset_y() + window.max_visible_vertical_tiles() / 2;
  const auto old_primary = window.primary_surface();
  scenario.set_setting("#WINDOW_WIDTH=", "1280");
  scenario.set_setting("#WINDOW_HEIGHT=", "1024");
  window.change_cooperative_level(false);
  ASSERT_TRUE(window.primary_surface());
  EXPECT_NE(window.primary_surface(), old_primary);
  EXPECT_TRUE(window.buffer_surface());
  EXPECT_TRUE(window.map_surface());
  EXPECT_EQ(window.client_buffer_bitmap()->width(), 1280);
  EXPECT_EQ(window.map_offset_x() + window.max_visible_horizontal_tiles() / 2, middle_x);
  EXPECT_EQ(window.map_offset_y() + window.max_visible_vertical_tiles() / 2, middle_y);
  scenario.run_script();
}

TEST(StartUpScenario, TheScreenSizeLinesAreReplacedByKey) {
  SCENARIO scenario;
  // A value written in another form than the settings list would print it.
  scenario.set_setting("#ORIGINAL_SCREEN_WIDTH=", "0.0");
  scenario.set_setting("#ORIGINAL_SCREEN_HEIGHT=", "00");
  // The video mode dialog shows: Enter keeps the stored mode.
  scenario.host().key(plat::VK_RETURN);
  ASSERT_EQ(scenario.start(), -1);
  const std::string settings = scenario.folder().read("qv7.ini");
  EXPECT_NE(settings.find("#ORIGINAL_SCREEN_WIDTH= 1024\n"), std::string::npos);
  EXPECT_NE(settings.find("#ORIGINAL_SCREEN_HEIGHT= 768\n"), std::string::npos);
  EXPECT_EQ(settings.find("0.0"), std::string::npos);
}

TEST(StartUpScenario, AMissingPictureIsAFatalFailureWithExitCode1) {
  SCENARIO scenario;
  scenario.folder().write("Interface/velmar.bmp", "not a picture");
  EXPECT_EQ(scenario.start(), 1);
  ASSERT_FALSE(scenario.host().message_boxes().empty());
  const plat::MessageBoxRequest& box = scenario.host().message_boxes().front();
  EXPECT_EQ(box.caption, "Error");
  EXPECT_EQ(box.text.rfind("FAILED(initialize_velmar_bitmap):  ", 0), 0u) << box.text;
  EXPECT_NE(scenario.folder().read("ERROR/errorlog.txt").find("initialize_velmar_bitmap"), std::string::npos);
  EXPECT_FALSE(scenario.window().is_shown());
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// Escape minimises the program on the start screens; the window paints only
// while it has the focus, and shows the same screen when the player is back.
TEST(StartUpScenario, EscapeMinimisesAndTheScreenComesBackWithTheFocus) {
  SCENARIO scenario;
  ASSERT_EQ(scenario.start(), -1);
  RECORDING_WINDOW& window = scenario.window();
  scenario.host().type("\x1b");
  scenario.run_script();
  EXPECT_TRUE(scenario.host().minimized());
  EXPECT_TRUE(window.show_splash_1());
  EXPECT_FALSE(window.has_focus());
  scenario.host().come_back();
  scenario.run_script();
  EXPECT_TRUE(window.has_focus());
  EXPECT_TRUE(window.show_splash_1());
  EXPECT_EQ(scenario.pixel(512, 384), scenario.picture_pixel("splash_1.bmp", 512, 384));
}

// The system's request to end the program (SIGTERM, a logout) in the states
// where the start-up or a modal dialog is under way: the dialog closes as
// its Escape does, the start-up finishes, then the window closes; no
// failure, no box.
TEST(StartUpScenario, TheSystemsCloseRequestEndsTheProgramFromAnyDialog) {
  struct CASE {
    const char* state;
    bool first_start;  // the Setup dialog opens during the start-up
    int command;       // a command that opens a modal dialog, or 0
  } cases[] = {
      {"Setup dialog of a first start", true, 0},
      {"first splash", false, 0},
      {"campaign list open", false, 8},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.state);
    SCENARIO s;
    if (c.first_start) {
      s.set_setting("#ORIGINAL_SCREEN_WIDTH=", "0");
      s.set_setting("#ORIGINAL_SCREEN_HEIGHT=", "0");
      s.host().close_program();
    }
    ASSERT_EQ(s.start(), -1);
    bool sent = c.first_start;
    if (c.command != 0) {
      s.to_main_menu();
      s.host().set_idle_hook([&](plat::HeadlessHost& host) {
        if (!sent && s.window().select_campaign_dialog()->is_running()) {
          sent = true;
          host.close_program();
        }
      });
      s.host().desktop().post_command(&s.window(), c.command);
    } else if (!sent) {
      sent = true;
      s.host().close_program();
    }
    int exit_code = -1;
    try {
      s.host().desktop().run();
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
      exit_code = end.code;
    }
    EXPECT_TRUE(sent);
    EXPECT_EQ(exit_code, -1);
    EXPECT_FALSE(s.window_exists());
    EXPECT_TRUE(s.host().message_boxes().empty());
    if (c.command != 0) {
      EXPECT_EQ(s.window().select_campaign_dialog()->result_id(), 2);
    }
  }
}

}  // namespace
}  // namespace qv7::test
