// A campaign made end to end in the editor with its dialogs alone: New at
// 40 x 24, tiles, capitals and cities drawn with the mouse, the sides set in
// the country data dialog, units placed from the add unit window, Save As
// with the name typed, a victory and a purchase script compiled by Save,
// Open again; its data exported through the export dialog, and imported
// through the import dialog into a second new campaign saved under its own
// typed name; then the game, in another copy of the program folder holding
// both, lists them, starts a hot-seat game on the imported copy and ends a
// turn, and reads the first with the victory event the editor compiled.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/victory_event.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/data_file_set.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/end_to_end/editor_then_game.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

const char* const victory_script =
    "{\n#NAME= Axis victory\n#POPUP= London has fallen.\n#FLAG= 1\n#TYPE= 2\n#AI= 0\n#TRIGGER= 100\n"
    "#ALIGNMENT= 1\n#DATE= 1939/09/01\n#MAP_POSITION= 8,10\n}\n";
const char* const purchase_script =
    "{\n#NAME= German build-up\n#POPUP=\n#FLAG= 1\n#TYPE= 2\n#COUNTRY_ID= 5\n#TRIGGER= 100\n#LEVEL= 0\n"
    "#HQ= 0 [0]\n#CORPS= 100 [4]\n#ARMY= 0 [0]\n#ENGINEERS= 0 [0]\n#PARATROOPS= 0 [0]\n#ROCKETS= 0 [0]\n"
    "#TANK_GROUP= 0 [0]\n#AIR_FLEET= 0 [0]\n#BOMBERS= 0 [0]\n#BATTLESHIP= 0 [0]\n#CRUISER= 0 [0]\n#CARRIER= 0 [0]\n"
    "#SUB= 0 [0]\n#DATE= 1939/09/01\n#FRIENDLY_POSITION= 25,10\n#VARIABLE_CONDITION= 5 [1] [100] [0]\n"
    "#TACTICAL_CONDITION= 25,10 [2]\n#ACTIVATE_POSITION= 25,10 [0, 40] [0, 99] [2]\n"
    "#CANCEL_POSITION= 25,10 [0, 1] [99, 99] [2]\n}\n";

class EndToEnd : public EditorThenGame {
 protected:
  CAMPAIGN& edited() { return *window->game()->campaign(); }
  void click(std::int32_t x, std::int32_t y) {
    const plat::Point p = window->map_surface_pixel(x, y);
    const plat::Rect r = window->map_rect();
    window->reset_last_map_position();
    window->on_left_button_down(0, r.left + p.x + 4, r.top + p.y + 4);
    window->on_left_button_up(0, r.left + p.x + 4, r.top + p.y + 4);
  }
  // The view shows the column or row before the map surface is drawn at it.
  void show(std::int32_t x, std::int32_t y) { window->center_map_on_map_position(position(x, y), true); }
  static MAP_POSITION position(std::int32_t x, std::int32_t y) {
    MAP_POSITION p;
    p.make(x, y);
    return p;
  }
  template <class T>
  ref<T> prototype(const ref<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST>& list,
                   const std::function<bool(const T&)>& fits) {
    for (const auto& item : list->items())
      if (auto t = std::dynamic_pointer_cast<T>(item); t && fits(*t)) return deep_twin(t);
    ADD_FAILURE() << "no fitting prototype";
    return nullptr;
  }
  void paint_land(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, std::int32_t country) {
    auto land = prototype<TILE>(window->tile_sprite_data_list(), [](const TILE& t) { return t.type_id() == 1; });
    land->set_country_id(country);
    land->set_control_id(country);
    window->set_last_sprite_selected(land);
    show((x0 + x1) / 2, (y0 + y1) / 2);
    for (std::int32_t x = x0; x <= x1; ++x)
      for (std::int32_t y = y0; y <= y1; ++y) click(x, y);
  }
  void place_resource(std::int32_t x, std::int32_t y, std::int32_t kind) {
    window->set_last_sprite_selected(
        prototype<RESOURCE>(window->resource_sprite_data_list(), [kind](const RESOURCE& r) { return r.id() == kind; }));
    show(x, y);
    click(x, y);
  }
  void set_side(editor::COUNTRY_DATA_DIALOG& d, std::int32_t id, std::int32_t alignment) {
    select_country(d, id);
    d.combo(1).set_cur_sel(alignment);
    d.notify(d.combo(1), plat::CBN_SELCHANGE);
  }
  // New, sized 40 x 24 in the map size dialog that follows it.
  void new_campaign() {
    on_idle = [this] {
      editor::MAP_SIZE_DIALOG& d = window->map_size_dialog();
      if (!d.is_running()) return;
      for (int k = 0; k < 15; ++k) d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
      for (int k = 0; k < 7; ++k) d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEUP);
      d.on_menu_command(1);
    };
    window->on_menu_command(40001);
    on_idle = nullptr;
  }
  // Save As with the name typed into the file dialog's name field.
  void save_as(const std::string& name) {
    plat::set_file_dialog_presenter(nullptr);
    on_idle = [name] {
      if (plat::FileDialogWindow* d = plat::running_file_dialog()) {
        for (char c : name) d->name_field().on_char(c);
        d->on_menu_command(1);
      }
    };
    window->on_menu_command(40004);
    on_idle = nullptr;
  }
  // Runs a command whose dialogs the steps drive, one step per idle turn
  // of whichever dialog is on top; each step answers whether it acted.
  void drive_command(int id, const std::vector<std::function<bool()>>& steps) {
    std::size_t next = 0;
    on_idle = [&] {
      if (next < steps.size() && steps[next]()) ++next;
    };
    window->on_menu_command(id);
    on_idle = nullptr;
    EXPECT_EQ(next, steps.size()) << "command " << id << " ended before its last step";
  }
  static std::function<bool()> in_file_dialog(std::function<void(plat::FileDialogWindow&)> act) {
    return [act] {
      plat::FileDialogWindow* d = plat::running_file_dialog();
      if (!d) return false;
      act(*d);
      return true;
    };
  }
  static std::function<bool()> in_data_dialog(plat::Dialog& dialog, std::function<void()> act) {
    return [&dialog, act] {
      if (!dialog.is_running() || plat::running_file_dialog()) return false;
      act();
      return true;
    };
  }
  // Stamps count whole seconds: the file is dated two seconds on, as when
  // the author edits it after Save As, not within the same second.
  void write_script(const std::string& relative, const char* text) {
    const std::string path = plat::host_path(window->execution_path() + relative);
    std::ofstream(path) << text;
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  }
};

TEST_F(EndToEnd, TheEditorMakesExportsAndImportsACampaignAndTheGamePlaysAHotSeatTurnOnTheCopy) {
  start_editor();
  new_campaign();
  ASSERT_EQ(window->map_width(), 40);
  ASSERT_EQ(window->map_height(), 24);
  campaign = window->game()->campaign();

  // The UK in the west, Germany in the east, each with a capital and a city;
  // small lands, as every click is an undo step with two copies of the
  // campaign.
  paint_land(6, 8, 8, 10, 1);
  paint_land(24, 27, 8, 10, 5);
  window->on_menu_command(40029);
  place_resource(8, 10, 4);
  place_resource(6, 8, 3);
  place_resource(25, 10, 4);
  place_resource(27, 8, 3);
  ASSERT_EQ(edited().country(5).capitals_list()->count(), 1);
  ASSERT_EQ(edited().country(1).capitals_list()->count(), 1);

  // The sides, in the country data dialog.
  with_country_data([&](editor::COUNTRY_DATA_DIALOG& d) {
    set_side(d, 1, 2);
    set_side(d, 5, 1);
  });
  EXPECT_EQ(edited().country(1).alignment(), 2);
  EXPECT_EQ(edited().country(5).alignment(), 1);

  // A corps of each side from the add unit window.
  window->on_menu_command(40030);
  editor::ADD_UNIT_DIALOG& add = window->add_unit_dialog();
  add.show_dialog();
  for (const auto& [row, x, y] : {std::tuple{0, 7, 10}, std::tuple{4, 24, 10}}) {
    add.add_unit_list1().set_cur_sel(row);
    add.notify(add.add_unit_list1(), plat::LBN_SELCHANGE);
    add.add_unit_combo1().set_cur_sel(1);
    add.notify(add.add_unit_combo1(), plat::CBN_SELCHANGE);
    show(x, y);
    click(x, y);
  }
  ASSERT_TRUE(edited().unit_map()->item_at(7, 10));
  ASSERT_TRUE(edited().unit_map()->item_at(24, 10));
  EXPECT_EQ(edited().unit_map()->item_at(24, 10)->country_id(), 5);

  // Save As makes the folder from the templates; the scripts written into
  // it are checked and compiled by the next Save.
  // The name is typed into the file dialog's name field.
  const std::string file = window->execution_path() + "Campaigns\\E2E.cgn";
  save_as("E2E");
  ASSERT_EQ(window->file_name(), file);
  write_script("Campaigns\\_E2E\\Scripts\\Events\\victory.txt", victory_script);
  write_script("Campaigns\\_E2E\\Scripts\\AI\\purchase.txt", purchase_script);
  boxes.clear();
  window->on_menu_command(40003);
  for (const auto& box : boxes) ADD_FAILURE() << box.text;
  ASSERT_EQ(edited().victory_event_list()->count(), 1);
  ASSERT_EQ(edited().master_purchase_event_list()->count(), 1);
  const ref<ANY> saved = deep_twin(std::static_pointer_cast<ANY>(window->game()->campaign()));

  // Open again: the same campaign.
  choose(file);
  window->on_menu_command(40002);
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(window->game()->campaign()), saved));

  // The file loads into the rules as the game's start of a game loads it.
  const auto read = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(file));
  ASSERT_TRUE(read);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_hotseat(true);
  GAME rules;
  rules.make(read, options, window->execution_path());
  EXPECT_EQ(read->unit_map()->item_at(7, 10)->country_id(), 1);
  EXPECT_TRUE(exits.empty());

  // Export: the folder the export proposes for the campaign, every file.
  plat::set_file_dialog_presenter(nullptr);
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    boxes.push_back(r);
    return r.buttons() == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
  });
  editor::EXPORT_DATA_DIALOG& exporting = window->export_data_dialog();
  boxes.clear();
  drive_command(40006, {in_file_dialog([](plat::FileDialogWindow& d) { d.on_menu_command(1); }),
                        in_data_dialog(exporting, [&] { exporting.notify(exporting.select_all(), 0); }),
                        in_data_dialog(exporting, [&] { exporting.on_menu_command(1); })});
  const std::string set = window->execution_path() + "Data\\E2E";
  for (const auto& data_file : editor::DATA_FILE_SET::files())
    EXPECT_TRUE(plat::is_file(set + "\\" + data_file.name)) << data_file.name;
  EXPECT_TRUE(boxes.empty());

  // A second new campaign of the same size, named by Save As, takes the
  // exported set through the import dialog, opening its folder from the
  // list, and is saved.
  new_campaign();
  save_as("E2E Copy");
  const std::string copy_file = window->execution_path() + "Campaigns\\E2E Copy.cgn";
  ASSERT_EQ(window->file_name(), copy_file);
  editor::IMPORT_DATA_DIALOG& importing = window->import_data_dialog();
  boxes.clear();
  drive_command(40005, {in_file_dialog([](plat::FileDialogWindow& d) {
                          for (std::int32_t i = 0; i < d.entries().count(); ++i)
                            if (d.entries().text(i) == "[E2E]") d.entries().set_cur_sel(i);
                          d.notify(d.entries(), plat::LBN_DBLCLK);
                        }),
                        in_file_dialog([](plat::FileDialogWindow& d) { d.on_menu_command(1); }),
                        in_data_dialog(importing, [&] { importing.notify(importing.select_all(), 0); }),
                        in_data_dialog(importing, [&] { importing.on_menu_command(1); })});
  // Only the Import command's own question.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons(), plat::MB_YESNO);
  // The copy holds every exported file's data as the saved campaign does
  // (before Save, which draws the full tiles' pictures anew).
  const auto original = std::dynamic_pointer_cast<CAMPAIGN>(saved);
  const CAMPAIGN& copy = edited();
  for (int index = 0; index < editor::DATA_FILE_SET::file_count; ++index) {
    // The repairs walk the lists: their cursors are no data.
    for (const CAMPAIGN* each : {static_cast<const CAMPAIGN*>(original.get()), &copy})
      for (std::int32_t k = 1; k <= 45; ++k) each->country_array()->item(k)->production_list()->go_i_th(0);
    EXPECT_TRUE(deep_equal(editor::DATA_FILE_SET::root_of(*original, index), editor::DATA_FILE_SET::root_of(copy, index)))
        << editor::DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
  }
  boxes.clear();
  window->on_menu_command(40003);
  for (const auto& box : boxes) ADD_FAILURE() << box.text;
  ASSERT_TRUE(std::dynamic_pointer_cast<CAMPAIGN>(retrieve(copy_file)));
  EXPECT_TRUE(exits.empty());

  // The editor ends; the game starts in a fresh copy of the program folder
  // that also holds the saved campaign and its folder.
  const std::string made = end_editor();
  SCENARIO s;
  copy_campaigns(made, s, {"E2E", "E2E Copy"});
  // The large shipped campaign would only slow the listing, which reads
  // every file twice.
  std::filesystem::remove(s.folder().host() + "/Campaigns/Europe 1939.cgn");
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  RECORDING_WINDOW& w = s.window();
  const auto last_box = [&] {
    const auto& shown = s.host().message_boxes();
    return shown.empty() ? std::string("no box") : shown.back().text;
  };
  const auto type_password = [&](const std::string& text) {
    return when(*w.password_dialog(), [text](plat::HeadlessHost& h) {
      h.type(text);
      h.key(plat::VK_RETURN);
    });
  };

  // Hot seat from the multiplayer dialog; the campaign is listed, readable,
  // beside the shipped one, and its row starts the game.
  game::SELECT_CAMPAIGN_DIALOG& select = *w.select_campaign_dialog();
  std::vector<std::string> listed;
  std::string listed_date;
  const auto click_main_menu_button = [&] {
    const plat::Point p = mid(w.main_menu_button_2_rect());
    s.host().move_mouse(p.x, p.y);
    s.host().click(p.x, p.y);
  };
  ASSERT_EQ(drive(s, click_main_menu_button,
                  {
                      when(*w.multiplayer_dialog(),
                           [&](plat::HeadlessHost& h) {
                             test::click(h, w.multiplayer_dialog()->button_rectangle_array()->item(0));
                           }),
                      when(select,
                           [&](plat::HeadlessHost& h) {
                             listed = select.campaign_name_list();
                             const auto at = std::find(listed.begin(), listed.end(), "E2E Copy");
                             if (at == listed.end()) {
                               test::click(h, select.cancel_button_rect());
                               return;
                             }
                             const auto row = static_cast<std::int32_t>(at - listed.begin()) + 1;
                             listed_date = select.campaign_date_list()[row - 1];
                             test::click(h, select.highlight_box_rect(row - select.list_offset()));
                           }),
                      when(select, [&](plat::HeadlessHost& h) { test::click(h, select.okay_button_rect()); }),
                      when(*w.options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
                      type_password("alpha"),
                  }),
            -1)
      << last_box();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"E2E", "E2E Copy", "Training 1939"}));
  EXPECT_EQ(listed_date, "September 1, 1939");
  ASSERT_TRUE(w.show_game());
  const GAME& game = *w.game();
  EXPECT_TRUE(game.options()->hotseat());
  ASSERT_EQ(game.campaign()->unit_map()->width(), 40);
  ASSERT_TRUE(game.campaign()->unit_map()->item_at(24, 10));
  EXPECT_EQ(game.campaign()->unit_map()->item_at(24, 10)->country_id(), 5);
  EXPECT_EQ(game.campaign()->country_array()->item(5)->capitals_list()->count(), 1);
  // The campaign whose scripts the editor compiled reaches the game with
  // its victory event.
  const auto compiled =
      std::dynamic_pointer_cast<CAMPAIGN>(w.retrieve_stored_object(w.execution_path() + "Campaigns\\E2E.cgn"));
  ASSERT_TRUE(compiled);
  ASSERT_EQ(compiled->victory_event_list()->count(), 1);
  EXPECT_NE(compiled->victory_event_list()->first()->popup().find("London has fallen."), std::string::npos);
  EXPECT_TRUE(deep_equal(std::static_pointer_cast<ANY>(compiled->victory_event_list()),
                         std::static_pointer_cast<ANY>(original->victory_event_list())));

  // The end of turn runs its steps and hands over to the other side, which
  // sets its password.
  const bool axis_first = game.campaign()->axis_turn();
  ASSERT_EQ(drive(s, [&] { w.post_command(15); },
                  {when(*w.question_message_main_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
                   type_password("beta")}),
            -1)
      << last_box();
  EXPECT_EQ(game.campaign()->axis_turn(), !axis_first);
  EXPECT_TRUE(w.show_game());
  EXPECT_EQ(last_box(), "no box");
  s.screenshot("end_to_end_game_after_first_turn");
}

}  // namespace
}  // namespace qv7::test
