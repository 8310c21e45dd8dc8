// The campaign commands on a real display (run by CTest under Xvfb; skipped
// elsewhere): New with its map size, a tile drawn by a click, Save As,
// Exit; a picture of each edit mode goes into the build folder. Export's
// folder chooser takes a new folder's name typed with real X keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/tile.hpp"
#include "platform/core/clock.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/editor_fixture.hpp"
#include "tests/editor/shown_editor.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

class OnScreenCommands : public EditorFixture {
 protected:
  void TearDown() override {
    shown_editor.reset();
    EditorFixture::TearDown();
  }
  // The editor shown on the display with a new campaign; false when it
  // could not get that far.
  bool start_with_new_campaign() {
    skip_video_mode_dialog();
    shown_editor = std::make_unique<ShownEditor>();
    return shown_editor->show() && shown_editor->new_campaign();
  }
  std::unique_ptr<ShownEditor> shown_editor;
};

TEST_F(OnScreenCommands, NewDrawSaveAsAndExit) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  ASSERT_TRUE(start_with_new_campaign());
  ShownEditor& editor_shown = *shown_editor;
  plat::SdlHost& screen = editor_shown.screen;
  editor::MAIN_WINDOW& window = editor_shown.window;
  // A neutral land tile (no capital needed) drawn with a click.
  auto land = std::dynamic_pointer_cast<TILE>(deep_twin(window.tile_sprite_data_list()->i_th(2)));
  land->set_country_id(7);
  land->set_control_id(7);
  window.set_last_sprite_selected(land);
  const plat::Point p = window.map_surface_pixel(4, 4);
  const plat::Point at{window.map_rect().left + p.x + 4, window.map_rect().top + p.y + 4};
  window.on_left_button_down(0, at.x, at.y);
  window.on_left_button_up(0, at.x, at.y);
  EXPECT_EQ(window.game()->campaign()->tile_map()->item_at(4, 4)->country_id(), 7);
  const std::string folder = QV7_BUILD_FOLDER;
  for (auto [command, name] : {std::pair{40024, "select"}, std::pair{40025, "remove"}, std::pair{40031, "weather"},
                               std::pair{40030, "unit"}, std::pair{40023, "draw"}}) {
    window.on_menu_command(command);
    window.on_paint();
    screen.present(screen.desktop());
    EXPECT_TRUE(screen.save_screenshot(folder + "/editor_on_screen_mode_" + name + ".png")) << name;
  }
  editor_shown.save_as(temp.program() + "Campaigns\\Screen");
  EXPECT_TRUE(temp.exists("Campaigns/Screen.cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/_Screen/MapData/map_data.txt"));
  // Exit with a campaign open asks whether to save first; Yes saves and
  // leaves.
  std::vector<std::string> asked;
  plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    asked.push_back(r.text);
    return plat::IDYES;
  });
  window.on_menu_command(40018);
  plat::set_message_box_presenter({});
  EXPECT_FALSE(window.exists());
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], window.localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t");
  EXPECT_TRUE(exits.empty());
}

// A new folder's name of 128 letters "\xe9", typed into Export's folder
// chooser: it fits the name field but not the file system (256 bytes on
// the host). Return gives a box and the dialog stays with the name; Escape
// leaves it, and the editor goes on with nothing made.
TEST_F(OnScreenCommands, ExportRefusesANewFolderNameTooLongForTheHostAndGoesOn) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  ASSERT_TRUE(start_with_new_campaign());
  ShownEditor& editor_shown = *shown_editor;
  plat::SdlHost& screen = editor_shown.screen;
  editor::MAIN_WINDOW& window = editor_shown.window;
  editor_shown.save_as(temp.program() + "Campaigns\\Screen");
  ASSERT_TRUE(temp.exists("Campaigns/Screen.cgn"));

  // The real box, shown on the display, and noted.
  std::vector<std::string> shown;
  plat::MessageBoxPresenter real = plat::set_message_box_presenter(nullptr);
  plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    shown.push_back(r.text);
    return real(r);
  });
  const std::string name(128, '\xe9');
  // xdotool types a letter the keyboard map lacks by remapping a spare key,
  // and on a busy machine the program may read a remapped key late and drop
  // the letter: the letters still missing are typed again.
  const auto letters = [](std::size_t count) {
    std::string utf8;
    for (std::size_t i = 0; i < count; ++i) utf8 += "\xc3\xa9";
    return utf8;
  };
  int retypes = 0;
  const plat::Point origin = screen.window_position();
  const plat::Point centre{origin.x + window.shown_rect().width() / 2, origin.y + window.shown_rect().height() / 2};
  XInput keys;
  int step = 0;
  std::string typed, left_in_field;
  const std::uint64_t give_up = plat::clock().milliseconds() + 60000;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    plat::FileDialogWindow* d = plat::running_file_dialog();
    const std::uint64_t now = plat::clock().milliseconds();
    if (!d || keys.running()) return now + 100;
    if (now > give_up) {
      d->on_menu_command(2);
    } else if (step == 0) {
      // Typed as an author types (the text is the last argument of "type").
      keys.start({"mousemove", std::to_string(centre.x), std::to_string(centre.y), "type", "--delay", "40",
                  letters(name.size())});
      step = 1;
    } else if (step == 1) {
      typed = d->name_field().text();
      if (typed.size() < name.size() && name.starts_with(typed) && retypes < 5) {
        ++retypes;
        keys.start({"type", "--delay", "40", letters(name.size() - typed.size())});
        return now + 100;
      }
      // Return for OK, and Return again for the box once it is up.
      if (typed == name) keys.start({"key", "Return", "sleep", "2", "key", "Return"});
      else d->on_menu_command(2);
      step = 2;
    } else if (step == 2) {
      left_in_field = d->name_field().text();
      screen.present(screen.desktop());
      screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_export_long_name.png");
      keys.start({"key", "Escape"});
      step = 3;
    }
    return now + 100;
  });
  window.on_menu_command(40006);
  screen.desktop().remove_idle_task(task);
  plat::set_message_box_presenter(real);
  EXPECT_TRUE(exits.empty());
  EXPECT_TRUE(window.exists());
  ASSERT_EQ(typed, name) << "the keys typed did not reach the name field";
  ASSERT_EQ(shown.size(), 1u);
  // Counted in the letters typed: each takes two bytes of the host's name.
  EXPECT_NE(shown[0].find("The name is too long: only its first 127 characters fit."), std::string::npos) << shown[0];
  EXPECT_EQ(left_in_field, name);
  EXPECT_FALSE(std::filesystem::exists(temp.host() + "/Data/Screen"));

  editor_shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
