// The campaign file commands end to end in a copy of the program folder:
// New, painting by mouse, Save As with its folder, Open again; and the save
// question, the failed store and the map index files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "platform/core/clock.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

class CampaignCommands : public EditorFixture {
 protected:
  void TearDown() override {
    plat::set_file_dialog_presenter(nullptr);
    EditorFixture::TearDown();
  }
  editor::MAIN_WINDOW& started() {
    skip_video_mode_dialog();
    editor::MAIN_WINDOW& w = start();
    window = &w;
    return w;
  }
  // New, the map size dialog answered with two more columns.
  void new_campaign() {
    on_idle = [this] {
      editor::MAP_SIZE_DIALOG& d = window->map_size_dialog();
      if (!d.is_running()) return;
      d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
      d.on_menu_command(1);
    };
    window->on_menu_command(40001);
    on_idle = nullptr;
  }
  // The file dialogs answer with the path (program form), or cancel.
  void choose(const std::optional<std::string>& path) {
    plat::set_file_dialog_presenter([this, path](const plat::FileDialogRequest& r) {
      requests.push_back(r);
      return path;
    });
  }
  void answer(std::int32_t id) {
    plat::set_message_box_presenter([this, id](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return id;
    });
  }
  plat::Point client_point(std::int32_t x, std::int32_t y) {
    const plat::Point p = window->map_surface_pixel(x, y);
    const plat::Rect r = window->map_rect();
    return {r.left + p.x + 4, r.top + p.y + 4};
  }
  // One click of the left button: press and release.
  void click(std::int32_t x, std::int32_t y) {
    const plat::Point p = client_point(x, y);
    window->reset_last_map_position();
    window->on_left_button_down(0, p.x, p.y);
    window->on_left_button_up(0, p.x, p.y);
  }
  CAMPAIGN& campaign() { return *window->game()->campaign(); }
  COUNTRY& editable(std::int32_t id) { return *campaign().country_array()->item(id); }
  template <class T>
  ref<T> prototype(const ref<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>& list,
                   const std::function<bool(const T&)>& fits) {
    for (const auto& item : list->items()) {
      if (auto t = std::dynamic_pointer_cast<T>(item); t && fits(*t)) return deep_twin(t);
    }
    ADD_FAILURE() << "no fitting prototype";
    return nullptr;
  }
  // Germany's land at columns 2..6, rows 2..5, a capital at (3, 3) and a
  // corps at (4, 3), each drawn with the mouse.
  void paint_germany() {
    auto land = prototype<TILE>(window->tile_sprite_data_list(), [](const TILE& t) { return t.type_id() == 1; });
    land->set_country_id(5);
    land->set_control_id(5);
    window->set_last_sprite_selected(land);
    for (std::int32_t x = 2; x <= 6; ++x)
      for (std::int32_t y = 2; y <= 5; ++y) click(x, y);
    window->on_menu_command(40029);
    window->set_last_sprite_selected(
        prototype<RESOURCE>(window->resource_sprite_data_list(), [](const RESOURCE& r) { return r.id() == 4; }));
    click(3, 3);
    window->on_menu_command(40030);
    auto corps = prototype<UNIT>(window->unit_sprite_data_list(),
                                 [](const UNIT& u) { return u.country_id() == 5 && u.id() == 1; });
    window->set_last_sprite_selected(corps);
    click(4, 3);
  }
  std::string path(const std::string& name) { return temp.program() + "Campaigns\\" + name; }
  // Open through the layer's own dialog, the file's name typed; answers the
  // dialog's rows.
  std::vector<std::string> open_in_own_dialog(const std::string& file) {
    plat::set_file_dialog_presenter(nullptr);
    std::vector<std::string> rows;
    on_idle = [&] {
      plat::FileDialogWindow* d = plat::running_file_dialog();
      if (!d) return;
      for (std::int32_t row = 0; row < d->entries().count(); ++row) rows.push_back(d->entries().text(row));
      d->name_field().set_box_text(file);
      d->on_menu_command(1);
    };
    window->on_menu_command(40002);
    on_idle = nullptr;
    return rows;
  }

  editor::MAIN_WINDOW* window = nullptr;
  std::vector<plat::FileDialogRequest> requests;
};

TEST_F(CampaignCommands, NewPaintSaveAsAndOpenAgainLoseNothing) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  ASSERT_TRUE(w.initialized());
  EXPECT_EQ(w.map_width(), 12);
  EXPECT_EQ(w.map_height(), 10);
  EXPECT_EQ(campaign().unit_map()->width(), 12);
  EXPECT_EQ(campaign().tile_map()->item_at(11, 9)->index(), w.tile_sprite_data_list()->first()->index());
  EXPECT_TRUE(w.file_name().empty());
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), w.last_saved_campaign()));
  EXPECT_TRUE(w.menu_checked(40026) && w.menu_checked(40023) && w.menu_checked(40022));
  EXPECT_TRUE(boxes.empty());

  paint_germany();
  ASSERT_EQ(campaign().tile_map()->item_at(4, 4)->country_id(), 5);
  ASSERT_TRUE(campaign().resource_map()->item_at(3, 3));
  ASSERT_EQ(campaign().country(5).capitals_list()->count(), 1);
  ASSERT_TRUE(campaign().unit_map()->item_at(4, 3));
  // Each click is one undo pair.
  EXPECT_EQ(w.undo_list()->count(), 22);
  EXPECT_EQ(w.redo_list()->count(), 22);

  // Save of a new campaign is Save As; the name gets its ".cgn".
  choose(path("Fall"));
  w.on_menu_command(40003);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, plat::FileDialogRequest::Kind::SAVE);
  EXPECT_EQ(requests[0].default_extension, "cgn");
  EXPECT_EQ(w.file_name(), path("Fall.cgn"));
  for (const char* file : {"Campaigns/Fall.cgn", "Campaigns/_Fall/campaign.ini", "Campaigns/_Fall/Scripts/AI/fleet.txt",
                           "Campaigns/_Fall/Scripts/Events/convoy.txt", "Campaigns/_Fall/MapData/map_data.txt"})
    EXPECT_TRUE(temp.exists(file)) << file;
  EXPECT_EQ(campaign().name(), "Fall");
  EXPECT_TRUE(campaign().c());
  EXPECT_TRUE(w.undo_list()->is_empty());
  EXPECT_TRUE(boxes.empty());
  const ref<ANY> saved = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));

  // Open right after the save asks nothing and reads the same campaign.
  choose(path("Fall.cgn"));
  w.on_menu_command(40002);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(requests.back().kind, plat::FileDialogRequest::Kind::OPEN);
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), saved));
  EXPECT_EQ(w.map_width(), 12);

  // The game's rules load it as the game would.
  const auto read = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(temp.host() + "/Campaigns/Fall.cgn"));
  ASSERT_TRUE(read);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  GAME rules;
  rules.make(read, options, w.execution_path());
  EXPECT_EQ(read->unit_map()->item_at(4, 3)->country_id(), 5);
}

// The longest name the file dialog lets through for Save As (its file is
// 255 bytes long with the extension, and the folder "_<name>" one byte
// shorter) saves the campaign and its folder whole; the campaign is listed,
// opened and saved back under that name.
TEST_F(CampaignCommands, SaveAsTakesTheLongestNameTheDialogLetsThroughAndSavesItBack) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  const std::string name(251, 'n');
  choose(path(name));
  w.on_menu_command(40003);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].name_prefix_size, 1u);
  EXPECT_EQ(w.file_name(), path(name + ".cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/" + name + ".cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/_" + name + "/campaign.ini"));
  EXPECT_TRUE(boxes.empty());

  new_campaign();
  const std::vector<std::string> rows = open_in_own_dialog(name + ".cgn");
  EXPECT_NE(std::find(rows.begin(), rows.end(), name + ".cgn"), rows.end());
  ASSERT_EQ(w.file_name(), path(name + ".cgn"));
  const std::string before = temp.read("Campaigns/" + name + ".cgn");
  w.game()->campaign()->set_name("Summer 1940");
  w.on_menu_command(40003);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_NE(temp.read("Campaigns/" + name + ".cgn"), before);
}

// A name in Windows-1252 letters: the files get its UTF-8 form on the host,
// and Open's own dialog lists the name as typed and opens it.
TEST_F(CampaignCommands, SaveAsAndOpenTakeANameOfWindows1252Letters) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  const std::string name = "Fran\xe7" "e \x80";
  choose(path(name));
  w.on_menu_command(40004);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(w.file_name(), path(name + ".cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/Fran\xc3\xa7" "e \xe2\x82\xac.cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/_Fran\xc3\xa7" "e \xe2\x82\xac/campaign.ini"));
  EXPECT_EQ(campaign().name(), name);
  const ref<ANY> saved = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));

  const std::vector<std::string> rows = open_in_own_dialog(name + ".cgn");
  EXPECT_NE(std::find(rows.begin(), rows.end(), name + ".cgn"), rows.end());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(w.file_name(), path(name + ".cgn"));
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), saved));
}

// A campaign an earlier build wrote under the program's own bytes (its
// file and its folder) is listed by Open's own dialog, opens, and is saved
// back under the same host names.
TEST_F(CampaignCommands, ACampaignNamedInWindows1252BytesOnTheHostOpensAndIsSavedUnderThoseNames) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  const std::string name = "\xc9t\xe9 1940";
  choose(path(name));
  w.on_menu_command(40004);
  ASSERT_TRUE(boxes.empty());
  const std::string utf8 = "\xc3\x89t\xc3\xa9 1940", campaigns = temp.host() + "/Campaigns/";
  std::filesystem::rename(campaigns + utf8 + ".cgn", campaigns + name + ".cgn");
  std::filesystem::rename(campaigns + "_" + utf8, campaigns + "_" + name);
  const ref<ANY> saved = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));
  new_campaign();

  const std::vector<std::string> rows = open_in_own_dialog(name + ".cgn");
  EXPECT_NE(std::find(rows.begin(), rows.end(), name + ".cgn"), rows.end());
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(w.file_name(), path(name + ".cgn"));
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), saved));

  const std::string before = temp.read("Campaigns/" + name + ".cgn");
  w.game()->campaign()->set_name("Summer 1940");
  w.on_menu_command(40003);
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(temp.read("Campaigns/" + name + ".cgn"), before);
  EXPECT_TRUE(temp.exists("Campaigns/_" + name + "/campaign.ini"));
  EXPECT_FALSE(temp.exists("Campaigns/" + utf8 + ".cgn"));
  EXPECT_FALSE(temp.exists("Campaigns/_" + utf8));
}

// The game lists only the campaigns folder's own files: the campaign
// dialogs never lead above it, and Save As into one of its sub-folders is
// refused with a box, nothing written.
TEST_F(CampaignCommands, SaveAsKeepsTheCampaignWhereTheGameListsIt) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  std::filesystem::create_directories(temp.host() + "/Campaigns/Drafts");
  choose(path("Drafts\\Fall.cgn"));
  w.on_menu_command(40004);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].root_folder, w.campaigns_folder());
  EXPECT_NE(requests[0].flags & plat::OFN_OVERWRITEPROMPT, 0u);
  EXPECT_EQ(requests[0].overwrite_question, w.localized_text("#REPLACE_CAMPAIGN_QUESTION="));
  // The refusal says, in the localized words, that nothing was saved.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, w.localized_text("#WARNING=") + ":  'Fall.cgn' " +
                               w.localized_text("#CAMPAIGNS_FOLDER_ONLY_WARNING=") + "\t");
  EXPECT_NE(w.localized_text("#CAMPAIGNS_FOLDER_ONLY_WARNING=").find("not saved"), std::string::npos);
  EXPECT_TRUE(w.file_name().empty());
  EXPECT_FALSE(temp.exists("Campaigns/Drafts/Fall.cgn"));
  EXPECT_FALSE(temp.exists("Campaigns/_Fall"));
  choose(std::nullopt);
  w.on_menu_command(40002);
  EXPECT_EQ(requests.back().root_folder, w.campaigns_folder());
}

// A painted tile is a copy of its brush: the land and coast brushes belong
// to the neutral country, so painted land can be selected and given its
// owner; the campaign saved then is one the game starts (every save is
// checked so).
TEST_F(CampaignCommands, PaintedLandIsACopyOfItsNeutralBrushAndTheSavedCampaignCanBeStarted) {
  editor::MAIN_WINDOW& w = started();
  for (const auto& item : window->tile_sprite_data_list()->items()) {
    const auto& brush = dynamic_cast<const TILE&>(*item);
    const std::int32_t owner = brush.type_id() == 2 ? 0 : 7;
    EXPECT_EQ(brush.country_id(), owner) << "picture " << brush.index();
    EXPECT_EQ(brush.control_id(), owner) << "picture " << brush.index();
  }
  new_campaign();
  paint_germany();
  window->on_menu_command(40026);
  const ref<TILE> brush =
      prototype<TILE>(window->tile_sprite_data_list(), [](const TILE& t) { return t.type_id() == 3; });
  window->set_last_sprite_selected(brush);
  for (const auto& [x, y] : {std::pair{4, 4}, std::pair{10, 8}}) {
    click(x, y);
    EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(campaign().tile_map()->item_at(x, y)),
                           std::static_pointer_cast<ANY>(brush)))
        << x << "," << y;
  }
  choose(path("Coast"));
  w.on_menu_command(40004);
  EXPECT_EQ(w.file_name(), path("Coast.cgn"));
}

TEST_F(CampaignCommands, TheSaveQuestionLetsACampaignGoOnlyOnNoOrAStoredSave) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  choose(path("Fall"));
  w.on_menu_command(40004);
  ASSERT_EQ(w.file_name(), path("Fall.cgn"));
  struct CASE {
    std::int32_t answer;
    bool writable;
    bool replaced;
  };
  // Cancel keeps; No replaces; Yes replaces only after the save stored.
  for (const CASE c : {CASE{plat::IDCANCEL, true, false}, CASE{plat::IDNO, true, true}, CASE{plat::IDYES, true, true},
                       CASE{plat::IDYES, false, false}}) {
    choose(path("Fall.cgn"));
    w.on_menu_command(40002);
    campaign().set_description("changed " + std::to_string(c.answer) + std::to_string(c.writable));
    const ref<ANY> changed = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));
    if (!c.writable) ::chmod((temp.host() + "/Campaigns/Fall.cgn").c_str(), 0444);
    boxes.clear();
    answer(c.answer);
    new_campaign();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].text, w.localized_text("#SAVE_FILE_BEFORE_CONTINUING=") + "\t");
    const bool kept = deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), changed);
    EXPECT_EQ(!kept, c.replaced) << c.answer << " " << c.writable;
    if (!c.writable) {
      // The failed store keeps the name and does not claim a save.
      EXPECT_EQ(w.file_name(), path("Fall.cgn"));
      EXPECT_FALSE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), w.last_saved_campaign()));
    }
  }
}

TEST_F(CampaignCommands, ExitWithYesClosesOnlyAfterTheSaveStored) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  choose(path("Fall"));
  w.on_menu_command(40004);
  ASSERT_EQ(w.file_name(), path("Fall.cgn"));
  for (const bool writable : {false, true}) {
    campaign().set_description(writable ? "stored" : "refused");
    w.set_focus();
    w.on_timer(1);
    ASSERT_TRUE(w.main_menu().is_enabled(40003));
    ::chmod((temp.host() + "/Campaigns/Fall.cgn").c_str(), writable ? 0644 : 0444);
    boxes.clear();
    answer(plat::IDYES);
    EXPECT_EQ(w.closeable(), writable);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].text, w.localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t");
  }
  const auto read = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(temp.host() + "/Campaigns/Fall.cgn"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->description(), "stored");
}

// Through the loop, as a user works: a tile drawn with a click offers Save,
// Ctrl+Z back to the saved state withdraws it, Ctrl+Y offers it again and
// Save As withdraws it. The states are recomputed at every tick, but the
// campaign is compared with its saved state only after something was
// handled, not about 28 times a second.
TEST_F(CampaignCommands, SaveFollowsEditsUndoAndSaveWithAComparisonOnlyAfterEachAction) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  w.set_focus();
  auto land = prototype<TILE>(w.tile_sprite_data_list(), [](const TILE& t) { return t.type_id() == 1; });
  land->set_country_id(7);
  land->set_control_id(7);
  w.set_last_sprite_selected(land);
  auto idle_second = [&] {
    const std::uint64_t end = plat::clock().milliseconds() + 1000;
    host->desktop().run_until([&] { return plat::clock().milliseconds() >= end; });
  };
  auto ctrl = [&](int key) {
    host->key_down(plat::VK_CONTROL);
    host->key(key);
    host->key_up(plat::VK_CONTROL);
  };
  idle_second();
  EXPECT_FALSE(w.main_menu().is_enabled(40003));
  std::uint64_t comparisons = w.save_state_comparisons();
  struct STEP {
    const char* action;
    std::function<void()> act;
    bool offered;
  };
  const STEP steps[] = {
      {"draw", [&] { const plat::Point p = client_point(4, 4); host->click(p.x, p.y); }, true},
      {"undo", [&] { ctrl('Z'); }, false},
      {"redo", [&] { ctrl('Y'); }, true},
      {"save as", [&] { choose(path("Drawn")); host->desktop().post_command(&w, 40004); }, false},
  };
  for (const STEP& step : steps) {
    step.act();
    host->run_script();
    idle_second();
    EXPECT_EQ(w.main_menu().is_enabled(40003), step.offered) << step.action;
    EXPECT_GE(w.save_state_comparisons(), comparisons + 1) << step.action;
    EXPECT_LE(w.save_state_comparisons(), comparisons + 3) << step.action;
    comparisons = w.save_state_comparisons();
  }
  EXPECT_EQ(w.file_name(), path("Drawn.cgn"));
  EXPECT_TRUE(temp.exists("Campaigns/Drawn.cgn"));
}

TEST_F(CampaignCommands, OpenRefusesAFolderWithoutItsFilesAndAFileThatIsNoCampaign) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  choose(path("Fall"));
  w.on_menu_command(40004);
  const ref<ANY> before = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));
  // A script missing from the folder.
  std::filesystem::remove(temp.host() + "/Campaigns/_Fall/Scripts/Events/convoy.txt");
  boxes.clear();
  choose(path("Fall.cgn"));
  w.on_menu_command(40002);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("Could not find _Fall\\"), std::string::npos);
  EXPECT_NE(boxes[0].text.find(w.localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED=")), std::string::npos);
  // Another kind of stored object beside a complete folder.
  w.set_campaign_file_directory_structure("Other.cgn", "Templates");
  ASSERT_EQ(store(std::make_shared<OPTIONS>(), temp.host() + "/Campaigns/Other.cgn"), store_outcome::stored);
  boxes.clear();
  choose(path("Other.cgn"));
  w.on_menu_command(40002);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_NE(temp.read("ERROR/errorlog.txt").find("FAILED(retrieve):  " + w.localized_text("#FILE_READ_ERROR=")),
            std::string::npos);
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), before));
  EXPECT_EQ(w.file_name(), path("Fall.cgn"));
}

TEST_F(CampaignCommands, MapIndexFilesAreCheckedWholeBeforeTheMapChanges) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  const std::int32_t count = w.tile_sprite_data_list()->count();
  auto file = [&](std::int32_t width, std::int32_t height, std::int32_t number, std::int32_t lines) {
    std::string text = std::to_string(width) + "\n" + std::to_string(height) + "\n";
    for (std::int32_t n = 0; n < lines; ++n) text += std::to_string(n == 0 ? number : 1) + "\n";
    return text;
  };
  struct CASE {
    std::string text;
    bool accepted;
  };
  const CASE cases[] = {{file(10, 12, 2, 120), true},          {file(9, 12, 1, 108), false},
                        {file(10, 129, 1, 1290), false},       {file(10, 10, 1, 99), false},
                        {file(10, 10, 0, 100), false},         {file(10, 10, count + 1, 100), false},
                        {"10\n10\nx\n" + file(0, 0, 1, 99), false}};
  for (const CASE& c : cases) {
    temp.write("indexes.txt", c.text);
    w.set_undo_point();
    const ref<ANY> before = deep_twin(std::static_pointer_cast<ANY>(w.game()->campaign()));
    boxes.clear();
    choose(temp.program() + "indexes.txt");
    w.on_menu_command(40080);
    if (c.accepted) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(w.map_width(), 10);
      EXPECT_EQ(w.map_height(), 12);
      EXPECT_EQ(campaign().tile_map()->item_at(0, 0)->index(), w.tile_sprite_data_list()->i_th(2)->index());
      EXPECT_TRUE(w.undo_list()->is_empty());
    } else {
      EXPECT_EQ(boxes.size(), 1u) << c.text.substr(0, 12);
      EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(w.game()->campaign()), before));
      EXPECT_FALSE(w.undo_list()->is_empty());
    }
  }
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

TEST_F(CampaignCommands, ModesFollowTheirMachineAndTheWeatherLayerForcesSelect) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  auto mode = [&] {
    for (std::int32_t item = 40023; item <= 40025; ++item)
      if (w.menu_checked(item)) return item;
    return 0;
  };
  // (command, mode after it, Draw and Remove enabled)
  struct STEP {
    std::int32_t command, mode;
    bool draw_enabled;
  };
  const STEP steps[] = {{40024, 40024, true}, {40024, 40023, true}, {40025, 40025, true}, {40024, 40024, true},
                        {40025, 40025, true}, {40025, 40023, true}, {40031, 40024, false},
                        {40027, 40023, true}, {40030, 40023, true}, {40026, 40023, true}};
  for (const STEP& s : steps) {
    w.on_menu_command(s.command);
    EXPECT_EQ(mode(), s.mode) << s.command;
    EXPECT_EQ(w.tool_bar().is_checked(s.mode), true) << s.command;
    EXPECT_EQ(w.main_menu().is_enabled(40023), s.draw_enabled) << s.command;
    EXPECT_EQ(w.tool_bar().is_enabled(40025), s.draw_enabled) << s.command;
    EXPECT_TRUE(w.selection_list()->is_empty());
  }
  // The layer commands point the mouse at their layer with its first
  // prototype as the brush; on the unit layer the add unit dialog prepares
  // the unit.
  w.on_menu_command(40028);
  EXPECT_EQ(w.current_map(), std::static_pointer_cast<ANY>(campaign().terrain_map()));
  EXPECT_TRUE(deep_equal(w.last_sprite_selected(), std::static_pointer_cast<ANY>(w.terrain_sprite_data_list()->first())));
  w.on_menu_command(40030);
  EXPECT_EQ(w.current_map(), std::static_pointer_cast<ANY>(campaign().unit_map()));
  EXPECT_TRUE(std::dynamic_pointer_cast<UNIT>(w.last_sprite_selected()));
  w.on_menu_command(40031);
  EXPECT_EQ(w.current_map(), std::static_pointer_cast<ANY>(campaign().tile_map()));
  EXPECT_FALSE(w.last_sprite_selected());
  // A style is written to the settings file at once.
  w.on_menu_command(40048);
  EXPECT_EQ(w.border_style(), 2);
  EXPECT_NE(temp.read("editor.ini").find("#BORDER_STYLE= 2"), std::string::npos);
}

TEST_F(CampaignCommands, CapitalsAreDrawnOnlyWhereACountryMayHaveOne) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  paint_germany();
  // Neutral land at column 8.
  auto neutral = prototype<TILE>(w.tile_sprite_data_list(), [](const TILE& t) { return t.type_id() == 1; });
  neutral->set_country_id(7);
  neutral->set_control_id(7);
  w.on_menu_command(40026);
  w.set_last_sprite_selected(neutral);
  for (std::int32_t y = 2; y <= 5; ++y) click(8, y);
  w.on_menu_command(40029);
  const auto capital =
      prototype<RESOURCE>(w.resource_sprite_data_list(), [](const RESOURCE& r) { return r.id() == 4; });
  // (x, y, annexed, warning key or "" when placed)
  struct CASE {
    std::int32_t x, y;
    bool annexed;
    std::string warning;
  };
  const CASE cases[] = {{8, 3, false, "#CAPITALS_NEUTRAL_COUNTRIES_WARNING="},
                        {5, 4, false, "#CAPITALS_EXISTS_WARNING="},
                        {5, 4, true, "#CAPITALS_ANNEXED_COUNTRIES_WARNING="},
                        {3, 3, false, ""}};
  for (const CASE& c : cases) {
    editable(5).set_annexed(c.annexed);
    boxes.clear();
    w.set_last_sprite_selected(deep_twin(capital));
    const std::int32_t undo_points = w.undo_list()->count();
    click(c.x, c.y);
    if (c.warning.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(w.undo_list()->count(), undo_points + 1);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, w.localized_text("#WARNING=") + ":  " + w.localized_text(c.warning) + "\t");
      EXPECT_EQ(w.undo_list()->count(), undo_points);
    }
  }
  // Redrawing the capital where it stands adds no second entry.
  EXPECT_EQ(campaign().country(5).capitals_list()->count(), 1);
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

TEST_F(CampaignCommands, TheEntryPopUpOffersWhatTheSelectionAllows) {
  editor::MAIN_WINDOW& w = started();
  new_campaign();
  paint_germany();
  auto hq = prototype<UNIT>(w.unit_sprite_data_list(), [](const UNIT& u) { return u.country_id() == 5 && u.id() == 0; });
  w.set_last_sprite_selected(hq);
  click(5, 4);
  ASSERT_TRUE(campaign().unit_map()->item_at(5, 4));
  w.on_menu_command(40024);
  // Each right click opens the pop-up; the idle loop shoots it and closes it.
  std::string shot;
  auto right_click = [&](std::int32_t x, std::int32_t y, const std::string& name) {
    bool closed = false;
    on_idle = [&] {
      if (closed) return;
      closed = true;
      screenshot(name);
      host->key(plat::VK_ESCAPE);
    };
    const plat::Point p = client_point(x, y);
    w.on_right_button_down(0, p.x, p.y);
    on_idle = nullptr;
    return plat::describe_menu(w.unit_popup_menu());
  };
  const std::string cancel = "-----\n40062 " + w.localized_text("#CANCEL=") + "\n";
  // Nothing selected, an empty position: all four grayed, nothing selected.
  std::string menu = right_click(8, 8, "popup_entry_empty");
  EXPECT_EQ(std::count(menu.begin(), menu.end(), '\n'), 6);
  EXPECT_EQ(menu.substr(menu.size() - cancel.size()), cancel);
  for (std::int32_t id = 40063; id <= 40066; ++id) EXPECT_FALSE(w.unit_popup_menu().is_enabled(id)) << id;
  EXPECT_TRUE(w.selection_list()->is_empty());
  // The headquarters under the pointer is selected first; its modes follow.
  menu = right_click(5, 4, "popup_entry_hq_modes");
  for (std::int32_t id = 40063; id <= 40066; ++id) EXPECT_TRUE(w.unit_popup_menu().is_enabled(id)) << id;
  EXPECT_EQ(w.selection_list()->count(), 1);
  EXPECT_NE(menu.find(w.localized_text("#CMD_SET_MODE=")), std::string::npos);
  EXPECT_TRUE(w.hq_mode_popup_menu().is_checked(40073));
  // Two selected units: only Delete; the appended items never pile up.
  const plat::Point corps = client_point(4, 3);
  w.on_left_button_down(0, corps.x, corps.y);
  menu = right_click(4, 3, "popup_entry_two_units");
  EXPECT_EQ(std::count(menu.begin(), menu.end(), '\n'), 6);
  EXPECT_FALSE(w.unit_popup_menu().is_enabled(40063));
  EXPECT_TRUE(w.unit_popup_menu().is_enabled(40064));
  EXPECT_FALSE(w.unit_popup_menu().is_enabled(40065));
  // A mode command changes the one selected unit.
  w.on_menu_command(40024);
  w.on_menu_command(40024);
  right_click(5, 4, "popup_entry_hq_again");
  w.on_menu_command(40078);
  EXPECT_EQ(std::dynamic_pointer_cast<HQ>(campaign().unit_map()->item_at(5, 4))->mode(), 2);
}

}  // namespace
}  // namespace qv7::test
