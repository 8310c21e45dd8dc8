// Export and import of a campaign's data files: the round trip through the
// editor's commands, the refusal of hostile files, the import's order and
// mends, and a fuzz of the checks a file passes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/campaign_data_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/e.hpp"
#include "common/model/economy.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/data_file_set.hpp"
#include "editor/data/data_file_types.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/data_dialog_fixture.hpp"
#include "tests/support/bounded_fields.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {

namespace {

using editor::DATA_FILE_SET;
namespace files = editor::data_files;

// Drives the editor's export and import commands against folders below its execution path. The
// member w stays null until a test calls open_source() or sets it, and the helpers that open
// dialogs or make folders dereference it, so that has to happen first.
class DataFilesTest : public DataDialogFixture {
 public:
  editor::MAIN_WINDOW* w = nullptr;

  // The file dialog presenter is set through a free function and not held by the fixture, so it is
  // taken out here; otherwise a later test could be answered with this test's path.
  void TearDown() override {
    plat::set_file_dialog_presenter(nullptr);
    DataDialogFixture::TearDown();
  }

  // Every map object without a picture gets the first cell of its sheet,
  // as the editor's drawing gives them.
  static void give_pictures(const CAMPAIGN& c) {
    // An index of 0 means that no picture has been given. Empty positions are passed over, and an
    // index that is already set is kept.
    const auto give = [](const auto& map) {
      for (std::int32_t x = 0; x < map->width(); ++x)
        for (std::int32_t y = 0; y < map->height(); ++y)
          if (const auto& item = map->item_at(x, y); item && item->index() == 0) item->set_index(1);
    };
    give(c.tile_map());
    give(c.river_map());
    give(c.terrain_map());
    give(c.resource_map());
    give(c.unit_map());
  }

  // A source campaign with values in every kind of file.
  void open_source() {
    w = &open_campaign();
    CAMPAIGN& c = campaign();
    give_pictures(c);
    COUNTRY& germany = *c.country_array()->item(5);
    germany.set_alignment(1);
    germany.set_parent_id(5);
    // Above the 9999 that the tests expect after an export and import, so the round trip also
    // shows the cap at work.
    germany.set_mpp(12000);
    germany.set_activation(100);
    germany.set_mirrored_units(true);
    germany.set_occupier_id(6);
    // The value comes first and the index second: cost 77 for type 3.
    germany.unit_build_info()->cost_array()->put(77, 3);
    germany.research()->level_array()->put(2, 4);
    auto capital = std::make_shared<RESOURCE>();
    capital->set_type_id(1);
    capital->set_id(4);
    capital->set_index(4);
    c.resource_map()->put_at(capital, 3, 3);
    // Called after the capital has been put on the map at (3, 3), inside Germany's land. The tests
    // count on one capital in Germany's list and none in that of country 1.
    w->set_capitals_list();
    w->set_default_combat_target_info();
    c.set_description("source");
    c.set_scenario(true);
    c.set_railheads(true);
    c.economy()->set_turn_length(14);
  }

  // Gives the path without a separator at its end; callers add one before a file name. The folder
  // is created at once, so a test can write its own files there before the import opens.
  std::string folder(const std::string& name) {
    const std::string path = w->execution_path() + "Data\\" + name;
    plat::create_folders(path);
    return path;
  }

  // Runs a menu command whose modal dialog the steps drive; the dialog
  // ends with OK when the steps leave it open.
  void command(int id, plat::Dialog& dialog, const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    // Set before the command, because on_menu_command() does not return until the modal dialog has
    // ended. Idle turns before the dialog runs are passed over, so no step is used up early.
    on_idle = [&] {
      if (!dialog.is_running()) return;
      if (next < steps.size()) {
        steps[next++]();
      } else {
        dialog.end_dialog(1);
      }
    };
    w->on_menu_command(id);
    // The hook refers to the counter and the steps of this call, so it must be gone before they
    // are.
    on_idle = nullptr;
    // Also fails when the dialog did not open at all, since no step has then been taken.
    EXPECT_EQ(next, steps.size()) << "the dialog ended before its last step";
  }

  void choose(const std::string& path) {
    // The path is captured by value because the presenter stays in place after this function has
    // returned.
    plat::set_file_dialog_presenter(
        [path](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
    // The import's question is answered Yes, every other box OK.
    plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      // Each box is recorded before it is answered, so a test can count the boxes and read their
      // text.
      boxes.push_back(r);
      return r.buttons() == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
    });
  }

  void export_all(const std::string& path) {
    w->set_file_name("C:\\Campaigns\\Source.cgn");
    choose(path);
    editor::EXPORT_DATA_DIALOG& dialog = w->export_data_dialog();
    // 40006 is the Export command, and 40005 below is Import. The first step ticks every file and
    // the second presses OK, each at its own idle turn.
    command(40006, dialog, {[&] { dialog.notify(dialog.select_all(), 0); }, [&] { dialog.on_menu_command(1); }});
  }

  // Import through the command; step runs inside the open dialog before OK.
  void import(const std::string& path, const std::function<void(editor::IMPORT_DATA_DIALOG&)>& step,
              const std::string& screenshot = "") {
    choose(path);
    editor::IMPORT_DATA_DIALOG& dialog = w->import_data_dialog();
    command(40005, dialog,
            {[&] { step(dialog); },
             [&] {
               // Has a step of its own, so that the screen is painted with the changes of the step
               // before it.
               if (!screenshot.empty()) shot(screenshot);
             },
             [&] { dialog.on_menu_command(1); }});
  }

  static void tick(editor::IMPORT_DATA_DIALOG& dialog, int index) {
    // file_check() counts from 0, like the file indices, while check() counts from 1. Setting the
    // box in code is followed by the notification by hand, so that the dialog handles it like a
    // click.
    dialog.file_check(index).set_check(true);
    dialog.notify(dialog.file_check(index), 0);
  }

  // Asks the game each time. campaign() gives the object that the fixture opened, which is no
  // longer the current one once a test has called set_campaign().
  CAMPAIGN& open_campaign_now() { return *w->game()->campaign(); }

  // The index chooses nothing but the file name, so a test can store an object of the wrong kind
  // under any name of the set.
  void write(const std::string& path, int index, const ref<ANY>& object) {
    ASSERT_EQ(qv7::store(object, path + "\\" + DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name),
              store_outcome::stored);
  }
};

// The author's way: Export takes the folder it proposes with OK, Import's
// folder dialog opens that folder from the list, and each data dialog is
// left with OK after Select All (or with Escape, which writes nothing).
// Neither has a Cancel button, and neither reports a success.
TEST_F(DataFilesTest, ExportThenImportThroughTheDialogsAlone) {
  open_source();
  // The name of the campaign decides the proposed folder: Source.cgn leads to Data\Source, which
  // the test expects below.
  w->set_file_name(w->execution_path() + "Campaigns\\Source.cgn");
  // Without a presenter the real file dialog window runs, and the steps can work in it.
  plat::set_file_dialog_presenter(nullptr);
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    boxes.push_back(r);
    return r.buttons() == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
  });
  // Each idle turn does the next step in whichever dialog is on top.
  std::vector<std::function<bool()>> steps;
  std::size_t next = 0;
  // A step returns false while its dialog is not the one on top and is tried again at the next
  // idle turn; the counter moves once it returns true. That lets one list of steps go from the
  // file dialog to the data dialog.
  on_idle = [&] {
    if (next < steps.size() && steps[next]()) ++next;
  };
  auto in_file_dialog = [](std::function<void(plat::FileDialogWindow&)> act) {
    // The action is copied into the step, because the step is called long after this helper has
    // returned.
    return [act] {
      plat::FileDialogWindow* d = plat::running_file_dialog();
      if (!d) return false;
      act(*d);
      return true;
    };
  };
  auto in_data_dialog = [](plat::Dialog& dialog, std::function<void()> act) {
    return [&dialog, act] {
      // A data dialog does not count as on top while a file dialog is running, so its step waits.
      if (!dialog.is_running() || plat::running_file_dialog()) return false;
      act();
      return true;
    };
  };
  editor::EXPORT_DATA_DIALOG& exporting = w->export_data_dialog();
  editor::IMPORT_DATA_DIALOG& importing = w->import_data_dialog();
  const std::string set = w->execution_path() + "Data\\Source";

  // Select All and OK end the row of the third frame; Escape writes
  // nothing, and the proposed folder that was picked stays.
  steps = {in_file_dialog([](plat::FileDialogWindow& d) { d.on_menu_command(1); }),
           in_data_dialog(exporting, [&] {
             // Control 2 would be the Cancel button, going by its usual id, and there must be
             // none.
             EXPECT_EQ(exporting.control(2), nullptr);
             const plat::Window* general = exporting.control(1776);
             ASSERT_TRUE(general);
             EXPECT_EQ(exporting.select_all().rect().left, general->rect().left);
             EXPECT_GT(exporting.control(1)->rect().left, exporting.select_all().rect().right);
             // Leaves the dialog without OK, so the command ends with the folder made and no file
             // in it.
             exporting.handle_dialog_key(plat::VK_ESCAPE);
           })};
  w->on_menu_command(40006);
  EXPECT_EQ(next, steps.size());
  // The folder exists although nothing was exported: accepting the proposal in the file dialog is
  // enough to create it.
  EXPECT_TRUE(plat::is_folder(set));
  EXPECT_TRUE(std::filesystem::is_empty(plat::host_path(set)));
  EXPECT_TRUE(boxes.empty());

  // The hook reads the steps through the counter, so the counter goes back to 0 before each new
  // list is run.
  next = 0;
  boxes.clear();
  std::string proposed;
  steps = {in_file_dialog([&](plat::FileDialogWindow& d) {
             proposed = d.folder();
             d.on_menu_command(1);
           }),
           in_data_dialog(exporting, [&] { exporting.notify(exporting.select_all(), 0); }),
           in_data_dialog(exporting, [&] { exporting.on_menu_command(1); })};
  w->on_menu_command(40006);
  EXPECT_EQ(next, steps.size());
  EXPECT_EQ(proposed, set + "\\");  // the folder shown, where OK exports
  for (const auto& file : DATA_FILE_SET::files()) EXPECT_TRUE(plat::is_file(set + "\\" + file.name)) << file.name;
  EXPECT_TRUE(boxes.empty());
  // Copied after the export and before Germany's production points are spoiled, so it holds what
  // the files hold.
  const ref<CAMPAIGN> source = deep_twin(w->game()->campaign());

  // Into a copy whose Germany lost its money: the import puts it back.
  campaign().country_array()->item(5)->set_mpp(1);
  next = 0;
  boxes.clear();
  steps = {in_file_dialog([](plat::FileDialogWindow& d) {
             // Folders are listed in square brackets. The double click sent afterwards goes into
             // the chosen folder, and the next step accepts it with OK.
             for (std::int32_t i = 0; i < d.entries().count(); ++i)
               if (d.entries().text(i) == "[Source]") d.entries().set_cur_sel(i);
             d.notify(d.entries(), plat::LBN_DBLCLK);
           }),
           in_file_dialog([](plat::FileDialogWindow& d) { d.on_menu_command(1); }),
           in_data_dialog(importing, [&] { importing.notify(importing.select_all(), 0); }),
           in_data_dialog(importing, [&] { importing.on_menu_command(1); })};
  w->on_menu_command(40005);
  EXPECT_EQ(next, steps.size());
  const CAMPAIGN& imported = campaign();
  for (int index = 0; index < DATA_FILE_SET::file_count; ++index) {
    // The repairs walk the lists: their cursors are no data.
    for (const CAMPAIGN* each : {static_cast<const CAMPAIGN*>(source.get()), &imported})
      for (std::int32_t k = 1; k <= 45; ++k) each->country_array()->item(k)->production_list()->go_i_th(0);
    // Each file's data is compared separately, so a failure names the file that did not come back
    // the same.
    EXPECT_TRUE(deep_equal(DATA_FILE_SET::root_of(*source, index), DATA_FILE_SET::root_of(imported, index)))
        << DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
  }
  EXPECT_EQ(imported.country_array()->item(5)->mpp(), source->country_array()->item(5)->mpp());
  // Makes sure that the spoiled value of 1 is really gone; equality with the source would not show
  // that if the source had held 1 as well.
  EXPECT_NE(imported.country_array()->item(5)->mpp(), 1);
  // Only the Import command's question was asked.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons(), plat::MB_YESNO);
  EXPECT_TRUE(exits.empty());
}

template <class T>
ref<LINKED_LIST<ref<T>>> list_of(const ref<ANY>& root) {
  // The result is null when the object is a list of another element type or no list at all. The
  // callers use it for files whose type they know.
  return std::dynamic_pointer_cast<LINKED_LIST<ref<T>>>(root);
}

// A record's production points as a hand-made file holds them: the
// record's own setter keeps them at 9999 at most, so a higher number is
// written over the stored bytes of a marked one.
void set_hand_made_mpp(LINKED_LIST<ref<MODIFIERS_DATA_STRUCT>>& records, std::int32_t k, std::int32_t mpp) {
  // A number to search for: the record is stored with it, and its encoded bytes are found and
  // replaced. It must not turn up earlier in the stored bytes, since the first match is the one
  // replaced.
  constexpr std::int32_t mark = 4321;
  records.i_th(k)->set_mpp(mark);
  std::string bytes = store_bytes(records.i_th(k));
  // Gives the four bytes of the encoded number as they lie in memory, so the search relies on the
  // store writing integers in that same form.
  const auto as_bytes = [](std::int32_t value) {
    const std::int32_t encoded = E::encode_integer(value);
    return std::string(reinterpret_cast<const char*>(&encoded), sizeof encoded);
  };
  // Without this check a failed search would hand npos to replace(), which throws.
  const std::size_t at = bytes.find(as_bytes(mark));
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, sizeof(std::int32_t), as_bytes(mpp));
  const auto made = std::dynamic_pointer_cast<MODIFIERS_DATA_STRUCT>(retrieve_bytes(bytes));
  ASSERT_TRUE(made);
  // Proves that the bytes replaced were the production points, and that reading a record back does
  // not cap them.
  ASSERT_EQ(made->mpp(), mpp);
  // The patched record is a new object and has to take the old one's place in the list; until here
  // element k still holds the mark.
  records.put_i_th(made, k);
}

}  // namespace

TEST_F(DataFilesTest, SelectAllExportAndImportIntoANewCampaignGiveTheCoveredDataAndUndoGivesTheOldBack) {
  open_source();
  const std::string set = folder("set");
  export_all(set);
  for (const auto& file : DATA_FILE_SET::files()) EXPECT_TRUE(plat::is_file(set + "\\" + file.name)) << file.name;
  const ref<CAMPAIGN> source = deep_twin(w->game()->campaign());

  // A new campaign of the same size with the editor's default tables.
  CampaignBuilder blank(20, 12);
  // The three lists come from the source as deep twins, so the two campaigns share no table that
  // an import could change in both.
  blank.campaign()->set_terrain_defence_list(deep_twin(source->terrain_defence_list()));
  blank.campaign()->set_resource_mpp_list(deep_twin(source->resource_mpp_list()));
  blank.campaign()->set_movement_cost_list(deep_twin(source->movement_cost_list()));
  // Same size as the source: the rules object takes the new campaign.
  w->game()->set_campaign(blank.campaign());
  // The window still points at the tile map of the earlier campaign, so it is moved to the new one
  // as well.
  w->set_current_map(blank.campaign()->tile_map());
  // Taken once the new campaign is complete, because Undo is compared with it at the end.
  const ref<CAMPAIGN> before = deep_twin(blank.campaign());
  std::vector<bool> enabled;
  import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
    // Boxes are numbered from 1 to the number of files. With a full set in the folder, each must
    // be enabled and the note on unavailable files hidden.
    for (int box = 1;
  box <= DATA_FILE_SET::file_count; ++box) EXPECT_TRUE(dialog.check(box).is_enabled()) << box;
  EXPECT_FALSE(dialog.unavailable_note().is_visible());
  dialog.notify(dialog.select_all(), 0);
  for (int box = 1; box <= DATA_FILE_SET::file_count; ++box) EXPECT_TRUE(dialog.check(box).is_checked()) << box;
});
// campaign() would give the source here, because set_campaign() replaced the game's campaign
// without the fixture's knowledge.
const CAMPAIGN& imported = open_campaign_now();
// List cursors are no data: the repairs walk the lists.
for (const CAMPAIGN* each : {static_cast<const CAMPAIGN*>(source.get()), &imported}) {
  for (std::int32_t k = 1; k <= 45; ++k) {
    const COUNTRY& country = *each->country_array()->item(k);
    // The cursors of both campaigns are put in the same place, or deep_equal() would report lists
    // that hold the same elements as different.
    country.capitals_list()->go_i_th(0);
    country.industrial_centers_list()->go_i_th(0);
    country.production_list()->go_i_th(0);
  }
}
for (int index = 0; index < DATA_FILE_SET::file_count; ++index) {
  EXPECT_TRUE(deep_equal(DATA_FILE_SET::root_of(*source, index), DATA_FILE_SET::root_of(imported, index)))
      << DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
}
EXPECT_EQ(imported.country_array()->item(5)->mpp(), 9999);
// The campaign's name is in none of the files, so the target keeps its own.
EXPECT_EQ(imported.name(), before->name());
// The countries hold separate tables, as before the import.
EXPECT_NE(imported.country_array()->item(1)->research(), imported.country_array()->item(2)->research());

w->on_menu_command(40019);  // Undo
// A single Undo has to take back everything that the import of the whole set changed.
EXPECT_TRUE(deep_equal(w->game()->campaign(), before));
EXPECT_TRUE(exits.empty());
}  // namespace qv7::test

TEST_F(DataFilesTest, ExportWritesOnlyTheTickedFilesAndEveryOpeningStartsUnticked) {
  open_source();
  const std::string set = folder("some");
  w->set_file_name("C:\\Campaigns\\Source.cgn");
  choose(set);
  editor::EXPORT_DATA_DIALOG& dialog = w->export_data_dialog();
  // Nothing ticked: nothing written.
  command(40006, dialog, {[&] { dialog.on_menu_command(1); }});
  // OK with no box ticked is no error: the dialog closes and the folder stays empty.
  EXPECT_TRUE(std::filesystem::is_empty(plat::host_path(set)));
  command(40006, dialog, {[&] {
            // Box 19 is the file with index 18, production.dat. No notification is sent, so the
            // export has to read the state of the boxes when OK is pressed.
            dialog.check(19).set_check(true);
            dialog.on_menu_command(1);
          }});
  EXPECT_TRUE(plat::is_file(set + "\\production.dat"));
  EXPECT_FALSE(plat::is_file(set + "\\tile_map.dat"));
  command(40006, dialog,
          {[&] {
             // The previous opening left box 19 ticked, so this shows that the boxes are cleared
             // when the dialog opens and not just when it is first made.
             for (int box = 1; box <= DATA_FILE_SET::file_count; ++box) EXPECT_FALSE(dialog.check(box).is_checked());
             EXPECT_FALSE(dialog.unavailable_note().is_visible());
             EXPECT_EQ(dialog.caption(), w->localized_text("#EXPORT="));
             dialog.check(1).set_check(true);
             dialog.check(20).set_check(true);
           },
           [&] { shot("export_data_dialog"); }});
}

// A folder holding any one exported file opens the import, the last files
// of the set as well as the first.
TEST_F(DataFilesTest, AFolderHoldingOneFileOfTheSetOpensTheImport) {
  open_source();
  // The first index, one further down and the last. Each file gets a folder of its own, so no
  // other file can be the reason that the import opens.
  for (const int index : {0, 18, DATA_FILE_SET::file_count - 1}) {
    const std::string name = DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
    SCOPED_TRACE(name);
    const std::string set = folder("one_" + std::to_string(index));
    write(set, index, DATA_FILE_SET::root_of(campaign(), index));
    // Set by the step inside the dialog, so it stays false when the command refuses the folder.
    bool opened = false;
    import(set, [&](editor::IMPORT_DATA_DIALOG&) { opened = true; });
    EXPECT_TRUE(opened);
  }
}

TEST_F(DataFilesTest, AFileThatCannotBeWrittenStopsTheExportWithABoxAndTheEditorStays) {
  open_source();
  const std::string set = folder("locked");
  temp.write("Data/locked/tile_map.dat", "old");
  // The file exists with known contents and can be read but not written, so the export's attempt
  // to replace it must fail.
  std::filesystem::permissions(plat::host_path(set + "\\tile_map.dat"), std::filesystem::perms::owner_read);
  export_all(set);
  EXPECT_TRUE(exits.empty());
  ASSERT_FALSE(boxes.empty());
  // The last box is the one that matters, and it has to name the file that could not be written.
  EXPECT_NE(boxes.back().text.find("tile_map.dat"), std::string::npos);
  EXPECT_EQ(temp.read("Data/locked/tile_map.dat"), "old");
  // This file was ticked too. Its absence shows that the export stopped at the failure and did not
  // go on with the rest.
  EXPECT_FALSE(plat::is_file(set + "\\river_map.dat"));
}

TEST_F(DataFilesTest, ListsHoldOneElementPerCountryAndProductionPointsAreCapped) {
  open_source();
  const CAMPAIGN& c = campaign();
  const auto capitals = list_of<files::POSITION_LIST>(DATA_FILE_SET::root_of(c, files::capitals));
  ASSERT_EQ(capitals->count(), 45);
  // A country without a capital still has its element, an empty list, because the position in the
  // file is what tells which country an element belongs to.
  EXPECT_TRUE(capitals->i_th(1)->is_empty());
  EXPECT_EQ(capitals->i_th(5)->count(), 1);
  const auto modifiers = list_of<MODIFIERS_DATA_STRUCT>(DATA_FILE_SET::root_of(c, files::modifiers));
  EXPECT_EQ(modifiers->i_th(5)->mpp(), 9999);
  MODIFIERS_DATA_STRUCT record;
  // The setter caps at the top alone: 12000 becomes 9999, while -5 passes through as it is.
  for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{12000, 9999}, {9999, 9999}, {0, 0}, {-5, -5}}) {
    record.set_mpp(given);
    EXPECT_EQ(record.mpp(), kept) << given;
  }
  EXPECT_EQ(list_of<FLAGS_DATA_STRUCT>(DATA_FILE_SET::root_of(c, files::flags))->count(), 45);
  // Building the data for the files must not use up or move the country's own list.
  EXPECT_EQ(c.country_array()->item(5)->capitals_list()->count(), 1);
}

// Hostile files: each is unavailable in the dialog, and nothing changes.
TEST_F(DataFilesTest, HostileFilesAreUnavailableAndTheCampaignStaysAsItWas) {
  open_source();
  const CAMPAIGN& c = campaign();
  // A bad file: the name for messages, the file it is written under, and a function that builds
  // the object when the file is written.
  struct CASE {
    const char* what;
    int index;
    std::function<ref<ANY>()> make;
  };
  auto list_without_last = [&](int index) {
    // The index is captured by value, since the inner function is called after this one has
    // returned. The campaign is captured by reference and stays open for the whole test.
    return [&c, index] {
      auto root = DATA_FILE_SET::root_of(c, index);
      auto list = std::dynamic_pointer_cast<LINKED_LIST<ref<FLAGS_DATA_STRUCT>>>(root);
      // Moves the cursor to the last element and removes it, which leaves 44. The root and the
      // list are the same object, so returning the root returns the shortened list.
      list->finish();
      list->remove();
      return root;
    };
  };
  const std::vector<CASE> cases = {
      {"44 countries", files::flags, list_without_last(files::flags)},
      {"a missing element", files::capitals,
       [&] {
         auto root = list_of<files::POSITION_LIST>(DATA_FILE_SET::root_of(c, files::capitals));
         root->put_i_th(nullptr, 3);
         return std::static_pointer_cast<ANY>(root);
       }},
      {"an occupier id out of range", files::status,
       [&] {
         auto root = list_of<STATUS_DATA_STRUCT>(DATA_FILE_SET::root_of(c, files::status));
         // 100 is a valid activation, so the occupier 46, one past the last country id, is the
         // value at fault.
         root->i_th(2)->make(100, 46, false, false, false, false, false);
         return std::static_pointer_cast<ANY>(root);
       }},
      {"a list for a map", files::unit_map, [&] { return DATA_FILE_SET::root_of(c, files::flags); }},
      {"a position without a tile", files::tile_map,
       [&] {
         // Maps are twinned before they are damaged, so that the open campaign keeps its tile.
         auto tiles = deep_twin(c.tile_map());
         tiles->put_at(nullptr, 4, 4);
         return std::static_pointer_cast<ANY>(tiles);
       }},
      {"a short cost table", files::cost,
       [&] {
         auto root = list_of<files::INTEGER_ARRAY>(DATA_FILE_SET::root_of(c, files::cost));
         // An array from 0 to 12 is one short, since the costs reach up to item 13.
         root->put_i_th(std::make_shared<ARRAY<std::int32_t>>(0, 12), 7);
         return std::static_pointer_cast<ANY>(root);
       }},
      {"an economy outside its ranges", files::economy,
       [&] {
         auto economy = deep_twin(c.economy());
         economy->set_turn_length(0);
         return std::static_pointer_cast<ANY>(economy);
       }},
      {"a campaign record without a date", files::campaign_data,
       [&] {
         auto record = std::make_shared<CAMPAIGN_DATA_STRUCT>();
         record->make(nullptr, c.end_date(), "", c.center_position(), true, false);
         return std::static_pointer_cast<ANY>(record);
       }},
      {"a unit of a type out of range", files::unit_map,
       [&] {
         auto units = deep_twin(c.unit_map());
         auto unit = std::make_shared<UNIT>();
         unit->make(1, 16, 5, 5, 0, 0);
         units->put_at(unit, 3, 3);
         return std::static_pointer_cast<ANY>(units);
       }},
  };
  const std::string set = folder("hostile");
  for (const CASE& each : cases) write(set, each.index, each.make());
  // Sound files beside them stay available.
  const int sound[] = {files::orientation, files::diplomacy, files::advanced, files::weather_zones, files::weather_map};
  for (int index : sound) write(set, index, DATA_FILE_SET::root_of(c, index));
  // A truncated file.
  const std::string tiles = store_bytes(c.tile_map());
  // Half of a stored map breaks off in the middle of its data, so the file cannot be read back
  // whole.
  temp.write("Data/hostile/river_map.dat", tiles.substr(0, tiles.size() / 2));

  // Taken after all the files are written, so the comparison at the end covers the import and
  // nothing before it.
  const ref<CAMPAIGN> before = deep_twin(w->game()->campaign());
  import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
    for (const CASE& each : cases) {
      EXPECT_FALSE(dialog.file_check(each.index).is_enabled()) << each.what;
  // The star at the end of a label refers to the note, which must be visible as soon as a file is
  // unavailable.
  EXPECT_EQ(dialog.file_check(each.index).text().back(), '*') << each.what;
}
EXPECT_FALSE(dialog.file_check(files::river_map).is_enabled());
for (int index : sound) EXPECT_TRUE(dialog.file_check(index).is_enabled()) << index;
EXPECT_TRUE(dialog.unavailable_note().is_visible());
dialog.notify(dialog.select_all(), 0);
}, "import_data_dialog");
// Select All has ticked the sound files, and those are imported. They hold the campaign's own
// values, so the result must still equal the copy.
EXPECT_TRUE(deep_equal(w->game()->campaign(), before));
EXPECT_TRUE(exits.empty());
}

TEST_F(DataFilesTest, AMapOfAnotherSizeIsRefusedWithTheSizeMessageAndOnlyTheTileMapSpeaksUpOnSelectAll) {
  open_source();
  const std::string set = folder("wide");
  CampaignBuilder wide(100, 60);
  // The files below map_file_count are the maps, so each map in this folder has the wrong size.
  for (int index = 0; index < DATA_FILE_SET::map_file_count; ++index)
    write(set, index, DATA_FILE_SET::root_of(*wide.campaign(), index));
  write(set, files::flags, DATA_FILE_SET::root_of(campaign(), files::flags));
  boxes.clear();
  import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
    // Boxes are counted from here because the command's question has already been recorded. One
    // more may come, although all the maps are refused.
    const std::size_t before = boxes.size();
  dialog.notify(dialog.select_all(), 0);
  ASSERT_EQ(boxes.size(), before + 1);
  // The size in the file stands first, [100,60], and that of the open campaign second, [20,12].
  const std::string expected = w->localized_text("#ERROR=") + ":  " +
                               w->localized_text("#IMPORT_EXPORT_ERROR_PART_1=") + " [100,60] " +
                               w->localized_text("#IMPORT_EXPORT_ERROR_PART_2=") + " [20,12].  " +
                               w->localized_text("#IMPORT_EXPORT_ERROR_PART_3=") + "\t";
  EXPECT_EQ(boxes.back().text, expected);
  for (int index = 0; index < DATA_FILE_SET::map_file_count; ++index) {
    EXPECT_FALSE(dialog.file_check(index).is_checked()) << index;
    EXPECT_FALSE(dialog.file_check(index).is_enabled()) << index;
  }
  // One wrong size does not stop Select All: the flags file, which has no size, is ticked. The
  // status file is not in the folder, so its box stays empty.
  EXPECT_TRUE(dialog.file_check(files::flags).is_checked());
  EXPECT_FALSE(dialog.file_check(files::status).is_checked());
});
}

TEST_F(DataFilesTest, AFileSpoiledAfterTheDialogOpenedIsRefusedOnOkAndNothingIsApplied) {
  open_source();
  const std::string set = folder("spoiled");
  write(set, files::flags, DATA_FILE_SET::root_of(campaign(), files::flags));
  auto flags = list_of<FLAGS_DATA_STRUCT>(DATA_FILE_SET::root_of(campaign(), files::flags));
  flags->i_th(1)->make(2, 0, 0, 0, 0, 0);
  write(set, files::status, DATA_FILE_SET::root_of(campaign(), files::status));
  // An edit, undone: the refused import leaves its redo as well.
  w->set_undo_point();
  // The edit lies between the undo point and the redo point. Undoing it leaves a campaign without
  // the edit and a redo step that can bring it back.
  open_campaign_now().set_description("edited");
  w->set_redo_point();
  w->undo_edit();
  // The saved state is set to the present one, so that Save is grey before the import, and a
  // change made by the import would light it up.
  w->set_last_saved_campaign(deep_twin(std::static_pointer_cast<ANY>(w->game()->campaign())));
  const ref<CAMPAIGN> before = deep_twin(w->game()->campaign());
  import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
    tick(dialog, files::flags);
  tick(dialog, files::status);
  // Both files were sound when the dialog opened and were ticked. The damage comes just before OK,
  // so the import has to read the file again instead of relying on its first look.
  temp.write("Data/spoiled/status.dat", "QV7S garbage");
  // Drops the command's question from the record, so that the refusal is the one box left to
  // count.
  boxes.clear();
});
ASSERT_EQ(boxes.size(), 1u);
EXPECT_NE(boxes[0].text.find("status.dat"), std::string::npos);
// The flags file was sound and ticked as well. Both files have to pass before either is applied,
// or the campaign would be half imported.
EXPECT_TRUE(deep_equal(w->game()->campaign(), before));
// No undo step: Undo and Save stay grey, Redo still gives the edit.
EXPECT_EQ(w->undo_point(), 0);
// The single entry is the step of the undone edit; a refused import may neither add one nor remove
// it.
EXPECT_EQ(w->undo_list()->count(), 1);
w->set_focus();
// The menu items are read after a timer tick with the window in focus, so that their grey state
// reflects the present undo and saved state.
w->on_timer(1);
EXPECT_FALSE(w->main_menu().is_enabled(40019));
EXPECT_FALSE(w->main_menu().is_enabled(40003));
EXPECT_TRUE(w->main_menu().is_enabled(40020));
w->redo_edit();
EXPECT_EQ(open_campaign_now().description(), "edited");
EXPECT_TRUE(exits.empty());
}

TEST_F(DataFilesTest, ImportStepsKeepTheirRulesAndMends) {
  open_source();
  CAMPAIGN& c = campaign();
  const std::string set = folder("steps");
  // A centre on the map's edge and one at negative coordinates stay out.
  auto record = [&](std::int32_t x, std::int32_t y, const std::string& description) {
    // Makes a record that differs from call to call in its centre and description alone. The date,
    // 1 July 1940, is recognised later by its year.
    auto centre = std::make_shared<MAP_POSITION>();
    centre->make(x, y);
    auto date = std::make_shared<DATE>();
    date->make(1940, 7, 1);
    auto r = std::make_shared<CAMPAIGN_DATA_STRUCT>();
    r->make(date, c.end_date(), description, centre, false, false);
    return r;
  };
  // Costs overwrite the country's own array in place; one shared research
  // table in the file becomes separate tables.
  auto costs = list_of<files::INTEGER_ARRAY>(DATA_FILE_SET::root_of(c, files::cost));
  // Changed in a twin, so that the campaign's own array does not hold the 55 already and the value
  // can be seen to arrive through the import.
  auto cost_copy = deep_twin(costs);
  cost_copy->i_th(5)->put(55, 0);
  auto research = list_of<RESEARCH>(DATA_FILE_SET::root_of(c, files::research));
  // Puts the first country's table into all the other places, so that the file holds one object
  // referred to 45 times.
  for (std::int32_t k = 2; k <= 45; ++k) research->put_i_th(research->i_th(1), k);
  write(set, files::cost, cost_copy);
  write(set, files::research, research);
  // Kept for its address and compared at the end; it is not dereferenced. The same address after
  // four imports shows that the values went into the existing array.
  const ARRAY<std::int32_t>* own_costs = c.country_array()->item(5)->unit_build_info()->cost_array().get();

  struct CENTRE {
    std::int32_t x, y;
    bool replaced;
  };
  // On a map of 20 by 12 the last position is (19, 11). An x of 20 is the first column outside and
  // must be refused, as must the negative ones; the far corner must be taken.
  for (const CENTRE& each : {CENTRE{20, 3, false}, CENTRE{-1, 3, false}, CENTRE{3, -2, false}, CENTRE{19, 11, true}}) {
    // Holding the reference keeps the old object alive, so a different pointer afterwards can only
    // mean that the centre was replaced.
    const ref<MAP_POSITION> centre_before = open_campaign_now().center_position();
    write(set, files::campaign_data, record(each.x, each.y, "after"));
    import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
      tick(dialog, files::campaign_data);
    tick(dialog, files::cost);
    tick(dialog, files::research);
  });
  const CAMPAIGN& now = open_campaign_now();
  // Refusing the centre does not refuse the record: the description and the date are taken in each
  // of the four rounds.
  EXPECT_EQ(now.description(), "after");
  EXPECT_EQ(now.date()->year(), 1940);
  EXPECT_EQ(now.center_position() != centre_before, each.replaced) << each.x << "," << each.y;
}
const CAMPAIGN& now = open_campaign_now();
EXPECT_EQ(now.country_array()->item(5)->unit_build_info()->cost_array()->item(0), 55);
EXPECT_EQ(now.country_array()->item(5)->unit_build_info()->cost_array().get(), own_costs);
// The file held one shared table, yet two countries must end with separate ones, or a change for
// one would show in the other.
EXPECT_NE(now.country_array()->item(1)->research(), now.country_array()->item(2)->research());
EXPECT_TRUE(exits.empty());
}

TEST_F(DataFilesTest, ChangedLayersResetTheirScriptStampsAndAUnitMapWipesTheInitialUnits) {
  open_source();
  CAMPAIGN& c = campaign();
  // Each stamp gets a value of its own that is not 0, so that a reset stamp and a misplaced one
  // can both be seen.
  for (std::int32_t i = 0; i <= 15; ++i) c.event_script_stamp_array()->put(100 + i, i);
  for (std::int32_t i = 0; i <= 10; ++i) c.ai_script_stamp_array()->put(100 + i, i);
  const std::string set = folder("layers");
  // The same tile map leaves every stamp; another terrain map resets the
  // partisan script's stamp alone.
  write(set, files::tile_map, c.tile_map());
  CampaignBuilder other(20, 12);
  other.land(2, 2, 12, 8, 5);
  // The land is the same as in the open campaign, and this one terrain object at (4, 4) is what
  // makes the terrain map differ.
  other.terrain(4, 4, 1);
  write(set, files::terrain_map, other.campaign()->terrain_map());
  // The campaign's own unit map, unchanged. Unlike the stamps, the initial units are wiped even
  // though the map brings nothing new.
  write(set, files::unit_map, c.unit_map());
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  entry->make(nullptr, 1, 1);
  // Without this entry the list could be empty from the start, and the last check would prove
  // nothing.
  c.country_array()->item(3)->initial_units_list()->extend(entry);
  import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
    tick(dialog, files::tile_map);
  tick(dialog, files::terrain_map);
  tick(dialog, files::unit_map);
});
const CAMPAIGN& now = open_campaign_now();
// Index 5 is the stamp of the partisan script and the one that goes to 0; stamp 4, for instance,
// must still read 104.
for (std::int32_t i = 0; i <= 15; ++i) EXPECT_EQ(now.event_script_stamp_array()->item(i), i == 5 ? 0 : 100 + i) << i;
for (std::int32_t i = 0; i <= 10; ++i) EXPECT_EQ(now.ai_script_stamp_array()->item(i), 100 + i) << i;
EXPECT_TRUE(now.country_array()->item(3)->initial_units_list()->is_empty());
}

// Random damage to every kind of file: the checks answer, never crash. The
// full run takes QV7_FUZZ_SECONDS (60 in the acceptance run).
TEST_F(DataFilesTest, FuzzedFilesAreReadOrRefusedWithoutHarm) {
  open_source();
  const CAMPAIGN& c = campaign();
  std::vector<std::string> stored;
  // The sound bytes are made once, and each run damages a copy, so that damage does not build up
  // from run to run.
  for (int index = 0; index < DATA_FILE_SET::file_count; ++index)
    stored.push_back(store_bytes(DATA_FILE_SET::root_of(c, index)));
  const char* configured = std::getenv("QV7_FUZZ_SECONDS");
  // Text that is no number gives 0 seconds from atof(), which leaves no time for a run, and the
  // check on the number of runs then fails.
  const double seconds = configured ? std::atof(configured) : 2.0;
  // The seed is fixed, so the sequence of damage is the same each time; how far it gets depends on
  // the time allowed.
  std::mt19937 random(51);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::size_t runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    const int index = static_cast<int>(random() % DATA_FILE_SET::file_count);
    std::string bytes = stored[static_cast<std::size_t>(index)];
    const int changes = 1 + static_cast<int>(random() % 8);
    // The loop stops on an empty string, because the remainder by a size of 0 is undefined.
    // Cutting the string at position 0 can empty it part of the way through.
    for (int k = 0; k < changes && !bytes.empty(); ++k) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(random()); break;
        // Up to 16 bytes are removed. A count that reaches past the end is cut off by erase(), and
        // the position itself lies inside the string.
        case 1: bytes.erase(at, 1 + random() % 16); break;
        case 2: bytes.insert(at, 1 + random() % 4, static_cast<char>(random())); break;
        default: bytes.resize(at); break;
      }
    }
    // Any file may be offered under any name.
    const int as = random() % 4 == 0 ? static_cast<int>(random() % DATA_FILE_SET::file_count) : index;
    const ref<ANY> object = retrieve_bytes(bytes);
    // Bytes that cannot be read give null, which counts as an answer. For the rest the results are
    // dropped, since the test is that both calls return.
    if (object) {
      (void)DATA_FILE_SET::fault_of(object, as, c);
      (void)DATA_FILE_SET::map_size(object);
    }
    ++runs;
  }
  EXPECT_GT(runs, 0u);
  std::printf("fuzz runs: %zu in %.0f s\n", runs, seconds);
}


// A value that the editor's dialogs do not give and the game's check
// refuses: the file is refused on OK with a box that names the file and
// the field, and nothing of the campaign changes. The edge of each range
// is imported and the campaign passes the game's check.
TEST_F(DataFilesTest, ImportHoldsTheRangesOfTheDialogsAndOfTheGamesCheck) {
  open_source();
  // The open campaign has no unit, so the entrenchment case takes its map from this one. It does
  // not come from open_source(), so its pictures have to be given here.
  CampaignBuilder with_unit(20, 12);
  with_unit.land(2, 2, 12, 8, 5);
  with_unit.unit(3, 3, 1, 5);
  give_pictures(*with_unit.campaign());
  // One value of one file: the words that the refusal must use for it, the ends of its range, and
  // a function that writes a value into the file's object.
  struct CASE {
    int index;
    const char* field;
    std::int32_t first, last;
    std::function<void(const ref<ANY>&, std::int32_t)> set;
  };
  const std::vector<CASE> cases = {
      {files::modifiers, "the industrial modifier of country 5", 0, 1000,
       [](const ref<ANY>& r, std::int32_t v) {
         list_of<MODIFIERS_DATA_STRUCT>(r)->i_th(5)->set_industrial_modifier(v);
       }},
      {files::modifiers, "the build penalty of country 2", 0, 100,
       [](const ref<ANY>& r, std::int32_t v) { list_of<MODIFIERS_DATA_STRUCT>(r)->i_th(2)->set_build_penalty(v); }},
      {files::status, "the activation of country 9", 0, 100,
       [](const ref<ANY>& r, std::int32_t v) {
         auto& status = *list_of<STATUS_DATA_STRUCT>(r)->i_th(9);
         status.make(v, status.occupier_id(), false, false, false, false, false);
       }},
      {files::tile_map, "the movement cost of the tile at (4, 4)", 0, 1,
       [](const ref<ANY>& r, std::int32_t v) {
         std::dynamic_pointer_cast<MAP<ref<TILE>>>(r)->item_at(4, 4)->set_movement_cost(v);
       }},
      {files::resource_map, "the level of the resource at (3, 3)", 0, 5,
       [](const ref<ANY>& r, std::int32_t v) {
         // The resource at (3, 3) is the capital that open_source() placed there.
         std::dynamic_pointer_cast<MAP<ref<RESOURCE>>>(r)->item_at(3, 3)->set_level(v);
       }},
      {files::unit_map, "the entrenchment of the unit at (3, 3)", 0, 8,
       [](const ref<ANY>& r, std::int32_t v) {
         // The cast to a reference throws if the unit is no land unit, so a wrong unit type ends
         // the test instead of writing through a null pointer.
         dynamic_cast<LAND_UNIT&>(*std::dynamic_pointer_cast<MAP<ref<UNIT>>>(r)->item_at(3, 3)).set_entrenchment(v);
       }},
      {files::combat, "the soft attack of target 1 in the combat table of country 5", 0, 10,
       [](const ref<ANY>& r, std::int32_t v) { list_of<files::COMBAT_TABLE>(r)->i_th(5)->item(1)->set_sa(v); }},
      {files::combat, "the strike range of target 8 in the combat table of country 1", 0, 25,
       [](const ref<ANY>& r, std::int32_t v) { list_of<files::COMBAT_TABLE>(r)->i_th(1)->item(8)->set_sr(v); }},
      {files::research, "the chit cost 3 of country 2", 0, 1000,
       [](const ref<ANY>& r, std::int32_t v) { list_of<RESEARCH>(r)->i_th(2)->cost_array()->put(v, 3); }},
      {files::research, "the research chits 7 of country 4", 0, 5,
       [](const ref<ANY>& r, std::int32_t v) { list_of<RESEARCH>(r)->i_th(4)->chit_array()->put(v, 7); }},
      {files::diplomacy, "the influence of a chit of country 6", 0, 100,
       [](const ref<ANY>& r, std::int32_t v) { list_of<DIPLOMACY>(r)->i_th(6)->set_influence(v); }},
      {files::diplomacy, "the cost of influencing a friendly minor country of country 1", 0, 1000,
       [](const ref<ANY>& r, std::int32_t v) { list_of<DIPLOMACY>(r)->i_th(1)->set_minor_friendly_cost(v); }},
      {files::terrain_defence, "the maximum entrenchment of terrain-defence entry 4", 0, 8,
       [](const ref<ANY>& r, std::int32_t v) {
         std::dynamic_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(r)->i_th(4)->set_me(v);
       }},
      {files::terrain_defence, "the air defence bonus of terrain-defence entry 9", -1, 8,
       [](const ref<ANY>& r, std::int32_t v) {
         std::dynamic_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(r)->i_th(9)->set_adb(v);
       }},
      {files::resource_mpp, "the production value of resource kind 3", 0, 5,
       [](const ref<ANY>& r, std::int32_t v) {
         // Kinds count from 0 and list elements from 1, so kind 3 is element 4. This list holds
         // encoded numbers, unlike the list of movement costs below.
         std::dynamic_pointer_cast<GAME_LIST<std::int32_t>>(r)->put_i_th(E::encode_integer(v), 4);
       }},
      {files::delay, "the production delay of unit type 1 of country 5", 0, 60,
       [](const ref<ANY>& r, std::int32_t v) {
         // The array is written directly, so the value has to be encoded here; the cases that go
         // through a setter pass it plain.
         list_of<files::INTEGER_ARRAY>(r)->i_th(5)->put(E::encode_integer(v), 1);
       }},
      {files::build, "the production delay of unit type 12 of country 2", 0, 60,
       [](const ref<ANY>& r, std::int32_t v) {
         list_of<UNIT_BUILD_STRUCT>(r)->i_th(2)->delay_array()->put(E::encode_integer(v), 12);
       }},
      {files::weather_zones, "the snow chance of period 4 of weather zone 1", 0, 100,
       [](const ref<ANY>& r, std::int32_t v) {
         // A new campaign has no zones: the file brings one.
         auto& zones = *std::dynamic_pointer_cast<GAME_LIST<ref<WEATHER>>>(r);
         if (zones.is_empty()) {
           auto zone = std::make_shared<WEATHER>();
           zone->make();
           zones.extend(zone);
         }
         // The snow chance is item 2 of the array for the period.
         zones.i_th(1)->primary_seasonal_array()->item(4)->put(v, 2);
       }},
      {files::movement_cost, "the cost of passing an enemy zone of control", 0, 8,
       [](const ref<ANY>& r, std::int32_t v) { std::dynamic_pointer_cast<GAME_LIST<std::int32_t>>(r)->put_i_th(v, 6); }},
  };
  const std::string set = folder("ranges");
  for (const CASE& each : cases) {
    const CAMPAIGN& source = each.index == files::unit_map ? *with_unit.campaign() : campaign();
    // One below, both ends, one above, and a value far outside. For the tile's movement cost, with
    // a range of 0 to 1, these are -1, 0, 1, 2 and 2500000.
    for (const std::int32_t value : {each.first - 1, each.first, each.last, each.last + 1, 2500000}) {
      SCOPED_TRACE(std::string(each.field) + " = " + std::to_string(value));
      // The value is set in a twin, so that the campaign receives it through the import or not at
      // all.
      const ref<ANY> file = deep_twin(DATA_FILE_SET::root_of(source, each.index));
      each.set(file, value);
      write(set, each.index, file);
      const ref<CAMPAIGN> before = deep_twin(w->game()->campaign());
      import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
        tick(dialog, each.index);
        // Drops the question asked by the command. What is recorded after this comes from pressing
        // OK.
        boxes.clear();
      });
      const bool in_range = value >= each.first && value <= each.last;
      if (in_range) {
        // The text of the first box is read when the check has failed, and then there is one; with
        // no box front() would be undefined.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(game::campaign_fault(open_campaign_now()), "");
        // An accepted value stays in the campaign, so later cases start from it, and each refusal
        // is compared with a copy taken just before its import.
        continue;
      }
      ASSERT_EQ(boxes.size(), 1u);
      const std::string name = DATA_FILE_SET::files()[static_cast<std::size_t>(each.index)].name;
      // The file, the field and the value must stand together, as in: "status.dat" the activation
      // of country 9 is 101.
      EXPECT_NE(boxes[0].text.find("\"" + name + "\" " + each.field + " is " + std::to_string(value)),
                std::string::npos)
          << boxes[0].text;
      EXPECT_TRUE(deep_equal(w->game()->campaign(), before));
    }
  }
  EXPECT_TRUE(exits.empty());
}

// A hand-made "modifiers.dat" may hold more production points than the
// 9999 a country holds, which the record's own setter never gives: the
// import files them as 9999 without a box, and the campaign passes the
// game's check.
TEST_F(DataFilesTest, ProductionPointsAboveTheMostAreImportedAsTheMost) {
  open_source();
  const std::string set = folder("hand-made");
  // The order makes neighbouring results differ, 500, 9999, 0 and 9999, so an import that did
  // nothing would be noticed in these rounds. The last pair tests the limit itself.
  for (const auto& [given, kept] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {500, 500}, {12000, 9999}, {0, 0}, {10000, 9999}, {9999, 9999}}) {
    SCOPED_TRACE(given);
    const ref<ANY> file = deep_twin(DATA_FILE_SET::root_of(campaign(), files::modifiers));
    // Goes round the record's setter, which would have capped the number before it ever reached
    // the file.
    set_hand_made_mpp(*list_of<MODIFIERS_DATA_STRUCT>(file), 5, given);
    write(set, files::modifiers, file);
    import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
      tick(dialog, files::modifiers);
      boxes.clear();
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(open_campaign_now().country_array()->item(5)->mpp(), kept);
    // The points are capped before they are filed with the country, so the game's check finds
    // nothing to object to.
    EXPECT_EQ(game::campaign_fault(open_campaign_now()), "");
  }
  EXPECT_TRUE(exits.empty());
}

// The country and build values of the game's check, from the same table:
// each just past an end of its range, in the file that carries it, is
// refused with the file and the field named and changes nothing; each at
// either end is imported and the campaign passes the game's check.
TEST_F(DataFilesTest, ImportHoldsTheCountryAndBuildValuesToTheRangesOfTheGamesCheck) {
  const auto shipped = std::dynamic_pointer_cast<CAMPAIGN>(
      retrieve(std::string(QV7_PROGRAM_FOLDER) + "/Campaigns/Training 1939.cgn"));
  ASSERT_TRUE(shipped);
  // This test does not call open_source(), so it sets w itself, and it must do so before folder()
  // uses it.
  w = &open(deep_twin(shipped));
  // The starting campaign has to pass the check, or a fault found later could not be put down to
  // an import.
  ASSERT_EQ(game::campaign_fault(open_campaign_now()), "");
  const std::string set = folder("country ranges");
  for (const BOUNDED_FIELD& row : bounded_fields()) {
    // Finds the file's index by its name. The search ends at a match and nowhere else, so each row
    // of the table has to name a file of the set.
    int index = 0;
    while (DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name != std::string(row.file)) ++index;
    std::vector<std::int32_t> values{row.first - 1, row.first, row.top};
    // A field without an upper bound has no value that is too high. Its top is still tried and has
    // to be accepted.
    if (row.bounded_above) values.push_back(row.top + 1);
    for (const std::int32_t value : values) {
      SCOPED_TRACE(row.field + " = " + std::to_string(value));
      const ref<CAMPAIGN> spoiled = deep_twin(w->game()->campaign());
      // Set in a copy of the whole campaign, from which the one file is then built; the open
      // campaign keeps its sound value.
      row.set(*spoiled, value);
      write(set, index, DATA_FILE_SET::root_of(*spoiled, index));
      const ref<CAMPAIGN> before = deep_twin(w->game()->campaign());
      import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
        tick(dialog, index);
        boxes.clear();
      });
      if (value >= row.first && (value <= row.top || !row.bounded_above)) {
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(game::campaign_fault(open_campaign_now()), "");
        // Takes the accepted value back, so that each row is tried on the same campaign and not on
        // the sum of the rows before it.
        w->undo_edit();
        continue;
      }
      ASSERT_EQ(boxes.size(), 1u);
      const std::string& text = boxes[0].text;
      EXPECT_NE(text.find("\"" + std::string(row.file) + "\" " + row.field), std::string::npos) << text;
      // The comma closes the number, so that a message about 1000 is not accepted for a value of
      // 100.
      EXPECT_NE(text.find(" is " + std::to_string(value) + ", "), std::string::npos) << text;
      EXPECT_TRUE(deep_equal(w->game()->campaign(), before));
    }
  }
  EXPECT_TRUE(exits.empty());
}

// Random damage to every kind of file: whatever the import takes, the
// game's check of the campaign passes. QV7_FUZZ_SECONDS sets the length.
TEST_F(DataFilesTest, WhateverTheImportTakesPassesTheGamesCheck) {
  open_source();
  // The campaign has to be without fault at the start, so that a fault found after an import was
  // brought in by that import.
  ASSERT_EQ(game::campaign_fault(campaign()), "");
  std::vector<std::string> stored;
  for (int index = 0; index < DATA_FILE_SET::file_count; ++index)
    stored.push_back(store_bytes(DATA_FILE_SET::root_of(campaign(), index)));
  const char* configured = std::getenv("QV7_FUZZ_SECONDS");
  const double seconds = configured ? std::atof(configured) : 3.0;
  std::mt19937 random(77);
  const std::string set = folder("fuzzed");
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::size_t taken = 0, runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    const int index = static_cast<int>(random() % DATA_FILE_SET::file_count);
    std::string bytes = stored[static_cast<std::size_t>(index)];
    // The limit is drawn anew at each turn of the loop, so between one and three bytes are
    // changed. They are overwritten and not moved, which keeps the length and lets more files stay
    // readable than cutting would.
    for (int k = 0; k < 1 + static_cast<int>(random() % 3) && !bytes.empty(); ++k)
      bytes[random() % bytes.size()] = static_cast<char>(random());
    ++runs;
    const ref<ANY> object = retrieve_bytes(bytes);
    // A file that the dialog offers; the import decides.
    if (!object || DATA_FILE_SET::fault_of(object, index, campaign())) continue;
    // The object that was read is stored again, not the damaged bytes. The file is therefore well
    // formed, and what reaches the import is the odd values inside it.
    write(set, index, object);
    import(set, [&](editor::IMPORT_DATA_DIALOG& dialog) {
      tick(dialog, index);
      boxes.clear();
    });
    // A box after OK means that the import refused the file. Nothing was applied, so there is
    // nothing to check or undo.
    if (!boxes.empty()) continue;
    ++taken;
    EXPECT_EQ(game::campaign_fault(open_campaign_now()), "")
        << DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name;
    // The next file goes into the campaign as it was.
    w->undo_edit();
  }
  EXPECT_TRUE(exits.empty());
  // Shows how many runs reached the game's check; the test itself sets no least number.
  std::printf("imports taken: %zu of %zu\n", taken, runs);
}

}  // namespace qv7::test
