// The script dialogs: the activation check, Update and Update All against
// the campaign's stamps, the marks and the notice, the messages, the guard
// that keeps a box of Update from starting a check, and the text editor's
// command.

#include <gtest/gtest.h>

#include <cstdio>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/scripts/script_text.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"
#include "editor/dialogs/scripts/event_script_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/ui/status_bar.hpp"
#include "tests/editor/campaign_files_fixture.hpp"
#include "tests/editor/data_dialog_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// Builds a script of one event in which just the country number varies. With "2" the text passes
// the check and compiles; with "99" it fails the check but still compiles, so a test can tell the
// two steps apart.
std::string garrison(const std::string& country) {
  return "{\n#NAME= Hold\n#POPUP= p\n#FLAG= 0\n#TYPE= 0\n#COUNTRY_ID= " + country +
         "\n#TRIGGER= 100\n#LEVEL= 0\n#LENGTH= 5\n"
         "#GOAL_POSITION= 2,2\n#DATE= 1939/9/1\n#FRIENDLY_POSITION= 2,3\n#VARIABLE_CONDITION= 5 [1] [50] [0]\n"
         "#TACTICAL_CONDITION= 4,2 [2]\n#ACTIVATE_POSITION= 4,3 [0, 3] [1, 5] [1]\n"
         "#CANCEL_POSITION= 4,3 [0, 3] [1, 5] [2]\n}\n";
}
// The blank after "#NAME=" belongs to the name, so the event list shows " The war begins" with
// that blank in front.
const std::string kPopup =
    "{\n#NAME= The war begins\n#POPUP= War.\n#FLAG= 1\n#TYPE= 1\n#AI= 0\n#COUNTRY_ID= 1\n#TRIGGER= 100\n"
    "#DATE= 1939/09/03\n}\n";

// Shared ground for the tests: each calls open_fall first, since the stamp and file helpers need
// both the campaign and its name. One index serves throughout for a script: its row in the list,
// its place in kAiKeys and its slot in the stamp array, so the fleet script is 7 in all three.
class ScriptDialogs : public CampaignFilesFixture {
 protected:
  void open_fall(const std::string& name = "Fall") {
    campaign = scripted_campaign();
    open_saved(campaign, name);
    // The path helpers build the campaign's folder from this name, so files can be written,
    // stamped or removed through them only after it is set.
    name_ = name;
  }
  // Stamps by script index. A 0 stands for a script that is missing, failed its check or has not
  // been checked; otherwise the slot holds the file time that was last accepted. put takes the
  // value first and the index second: put(6000, 0) stores 6000 for script 0.
  ARRAY<std::int32_t>& ai() { return *campaign->ai_script_stamp_array(); }
  std::int32_t stamp_of(const std::string& file) {
    // A file without a stamp gives -1, which cannot be confused with the 0 kept for a failed
    // script.
    return SCRIPT_TEXT::file_stamp(temp.program() + ai_script(file, name_)).value_or(-1);
  }
  void write_ai(const std::string& file, const std::string& text, std::int64_t time) {
    temp.write(ai_script(file, name_), text);
    // The time is set after the text because writing the file would move its time again. Fixed
    // times make the stamps plain numbers, independent of the clock and of how fast the test runs.
    set_time(ai_script(file, name_), time);
  }
  void remove_ai(const std::string& file) { std::remove((temp.host() + "/" + ai_script(file, name_)).c_str()); }
  editor::AI_SCRIPT_DIALOG& dialog() { return window->ai_script_dialog(); }
  // A PNG of the screen as it stands (inside a step: no loop is run).
  void shot(const std::string& name) {
    // ASSERT in a helper returns from the helper alone; a failed picture marks the test as failed,
    // but the calling step goes on.
    ASSERT_TRUE(host->save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_" + name + ".png"));
  }
  // Hands the dialog a button's click notification (code 0) directly, so its handling has finished
  // when this returns. An id that no child carries does nothing.
  void click(int id) {
    for (plat::Window* child : dialog().children()) {
      if (child->control_id() == id) dialog().notify(*child, 0);
    }
  }
  // Sets the row without passing on LBN_SELCHANGE. The event list therefore follows the row only
  // through what the button does; tests that need it to follow the selection itself send the
  // notification.
  void select_and_click(std::int32_t row, int id) {
    dialog().script_list().set_cur_sel(row);
    click(id);
  }
  // Row texts as displayed, including the "*" that marks a problem script.
  std::vector<std::string> rows() {
    std::vector<std::string> texts;
    for (std::int32_t r = 0; r < dialog().script_list().count(); ++r) texts.push_back(dialog().script_list().text(r));
    return texts;
  }
  // The row text without a mark; the index must lie within 0 to 10, as kAiKeys has eleven entries.
  std::string name(std::int32_t index) { return window->localized_text(kAiKeys[index]); }
  std::string text(const std::string& key) { return window->localized_text(key); }
  // The complete text of the missing file box, tabs and line breaks included, because the tests
  // compare it for equality.
  std::string missing_text(const std::string& file) {
    return text("#ERROR=") + ":  " + temp.program() + "Campaigns\\_" + name_ + "\\Scripts\\AI\\" + file + "\t\n\n" +
           text("#SCRIPT_ERROR=") + "\t";
  }

  // The order is part of the test: entry i must name the script whose stamp is item i. Moving an
  // entry would make the row checks look at the wrong script.
  static constexpr const char* kAiKeys[11] = {
      "#SCRIPT_GARRISON=",         "#SCRIPT_FORTIFICATION=",   "#SCRIPT_OFFENSIVE=", "#SCRIPT_AMPHIBIOUS=",
      "#SCRIPT_TRANSPORT=",        "#SCRIPT_AMPHIBIOUS_MINOR=", "#SCRIPT_TRANSPORT_MINOR=", "#SCRIPT_FLEET=",
      "#SCRIPT_PURCHASE=",         "#SCRIPT_DIPLOMACY=",        "#SCRIPT_RESEARCH="};

  ref<CAMPAIGN> campaign;
  std::string name_;
};

TEST_F(ScriptDialogs, TheActivationCheckFollowsTheStampTable) {
  open_fall();
  write_ai("garrison.txt", garrison("2"), 5000);
  ASSERT_TRUE(window->ai_script_integrity_verified());
  ASSERT_EQ(campaign->master_garrison_event_list()->count(), 1);
  // 0 unchanged (its file is now invalid, but equal stamps pass unread);
  // 1 stored 0; 3 changed and failing; 4 changed and passing; 7 missing;
  // 10 present only under another letter case.
  temp.write(ai_script("garrison.txt"), CampaignFilesFixture::unbalanced_script);
  // The same 5000 as the stored stamp. With any other time the check would read the broken text
  // and mark row 0.
  set_time(ai_script("garrison.txt"), 5000);
  ai().put(0, 1);
  write_ai("amphibious.txt", CampaignFilesFixture::unbalanced_script, 7000);
  set_time(ai_script("transport.txt"), 8000);
  remove_ai("fleet.txt");
  const std::int32_t research_stamp = ai().item(10);
  std::rename((temp.host() + "/" + ai_script("research.txt")).c_str(),
              (temp.host() + "/" + ai_script("Research.txt")).c_str());
  // Puts an event into the fleet list so that finding it empty afterwards proves the check cleared
  // it.
  campaign->master_fleet_event_list()->extend(campaign->master_garrison_event_list()->first());
  // A text to be cleared: without it, the empty status bar expected below would prove nothing.
  window->status_bar().set_text(0, "progress");

  run_dialog(*this, dialog(), {[&] {
               std::vector<std::string> expected;
               for (std::int32_t i = 0; i < 11; ++i) {
                 // Script 4 is absent here: its time moved to 8000, but its text passes, so it is
                 // compiled and its stamp becomes 8000.
                 const bool marked = i == 1 || i == 3 || i == 7 || i == 10;
                 expected.push_back(name(i) + (marked ? "*" : ""));
               }
               EXPECT_EQ(rows(), expected);
               EXPECT_TRUE(dialog().notice().is_shown());
               EXPECT_EQ(dialog().script_list().cur_sel(), 0);
               ASSERT_EQ(dialog().event_list().count(), 1);
               EXPECT_EQ(dialog().event_list().text(0), " Hold");  // the name as the script gives it
               EXPECT_EQ(window->status_bar().text(0), "");
               shot("ai_script_dialog");
             }});
  EXPECT_EQ(ai().item(0), 5000);
  EXPECT_EQ(campaign->master_garrison_event_list()->count(), 1);
  for (std::int32_t i : {1, 3, 7, 10}) EXPECT_EQ(ai().item(i), 0) << i;
  EXPECT_EQ(ai().item(4), 8000);
  // Shows that script 10 had a real stamp before the rename, so its 0 comes from this check.
  EXPECT_NE(research_stamp, 0);
  // A marked script's events leave the campaign.
  EXPECT_TRUE(campaign->master_fleet_event_list()->is_empty());
  // The activation check reports through marks and the notice, without a message box.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ScriptDialogs, UpdateComparesStampsAndItsBoxesStartNoCheck) {
  open_fall();
  ASSERT_TRUE(window->ai_script_integrity_verified());
  // A garrison that fails its check (no such country) but compiles; its
  // stamp is the stored one, so Update compiles it without checking.
  write_ai("garrison.txt", garrison("99"), 6000);
  // Must be stored before the dialog opens. Otherwise the activation check would see a changed
  // file, fail it for its country and leave 0 and a mark.
  ai().put(6000, 0);
  run_dialog(*this, dialog(),
             {[&] {
                select_and_click(0, editor::SCRIPT_DIALOG::update_id);
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(campaign->master_garrison_event_list()->count(), 1);
                EXPECT_EQ(dialog().event_list().count(), 1);
                EXPECT_EQ(rows()[0], name(0));
                // The guard is released once Update is done; if it stayed set, later activations
                // would skip their check.
                EXPECT_FALSE(dialog().verifying());
              },
              [&] {
                // The transport file changes meanwhile: only an activation
                // check would compile it.
                set_time(ai_script("transport.txt"), 9000);
                // 6500 differs from the stored 6000, so this time Update does check the file, and
                // the check fails.
                write_ai("garrison.txt", CampaignFilesFixture::unbalanced_script, 6500);
                select_and_click(0, editor::SCRIPT_DIALOG::update_id);
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].caption, text("#EDITOR_TITLE="));
                // rfind with position 0 is a test for a prefix. The wording of the error is left
                // open; the next line just requires that some follows.
                EXPECT_EQ(boxes[0].text.rfind(text("#ERROR=") + ":  ", 0), 0u);
                EXPECT_GT(boxes[0].text.size(), (text("#ERROR=") + ":  ").size());
                EXPECT_EQ(ai().item(0), 0);
                EXPECT_EQ(rows()[0], name(0) + "*");
                EXPECT_TRUE(dialog().notice().is_shown());
                EXPECT_EQ(dialog().event_list().count(), 0);
                EXPECT_TRUE(campaign->master_garrison_event_list()->is_empty());
                // Closing the box activates the dialog again. A check started by that would have
                // stored 9000 here, so the old stamp shows that the guard held.
                EXPECT_NE(ai().item(4), 9000);
                EXPECT_EQ(dialog().script_list().cur_sel(), 0);
              },
              [&] {
                // Open/Edit of a missing file: its box ends, the dialog is
                // active again and the check runs.
                remove_ai("fleet.txt");
                select_and_click(7, editor::SCRIPT_DIALOG::open_edit_id);
                ASSERT_EQ(boxes.size(), 2u);
                EXPECT_EQ(boxes[1].text, missing_text("fleet.txt"));
                EXPECT_TRUE(host->programs_started().empty());
                EXPECT_EQ(ai().item(4), 9000);
                // Row 7 was selected for the click; the check that ran after the box chose the
                // first script again.
                EXPECT_EQ(dialog().script_list().cur_sel(), 0);
                // Update of the missing file: the same box, nothing compiled.
                select_and_click(7, editor::SCRIPT_DIALOG::update_id);
                ASSERT_EQ(boxes.size(), 3u);
                EXPECT_EQ(boxes[2].text, missing_text("fleet.txt"));
                // Update's guard keeps the check from running after this box, so the selection
                // stays on row 7, unlike after Open/Edit.
                EXPECT_EQ(dialog().script_list().cur_sel(), 7);
              },
              [&] {
                // Without a selection the buttons do nothing.
                dialog().script_list().set_cur_sel(-1);
                // With -1 selected there is no script index to use, so both buttons must return
                // before touching a stamp or file; the box count stays at 3.
                click(editor::SCRIPT_DIALOG::update_id);
                click(editor::SCRIPT_DIALOG::open_edit_id);
                EXPECT_EQ(boxes.size(), 3u);
              }});
}

TEST_F(ScriptDialogs, UpdateAllChecksEveryFileAndOneRowRefreshSpeaksForItsRow) {
  open_fall();
  ASSERT_TRUE(window->ai_script_integrity_verified());
  write_ai("fortification.txt", CampaignFilesFixture::unbalanced_script, 4000);
  remove_ai("fleet.txt");
  write_ai("garrison.txt", garrison("2"), 4100);
  ai().put(4100, 0);  // unchanged, yet Update All checks and compiles it
  run_dialog(*this, dialog(),
             {[&] {
                // Any row but the first would do: it makes the return to row 0 after Update All
                // visible.
                dialog().script_list().set_cur_sel(5);
                click(editor::SCRIPT_DIALOG::update_all_id);
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(ai().item(1), 0);
                EXPECT_EQ(ai().item(7), 0);
                EXPECT_EQ(ai().item(0), 4100);
                EXPECT_EQ(ai().item(2), stamp_of("offensive.txt"));
                EXPECT_EQ(rows()[1], name(1) + "*");
                EXPECT_EQ(rows()[7], name(7) + "*");
                EXPECT_EQ(dialog().script_list().cur_sel(), 0);
                // On opening, the equal stamps let the garrison file pass unread, so this event
                // can only come from Update All compiling it.
                EXPECT_EQ(dialog().event_list().count(), 1);
              },
              [&] {
                // An empty file is a valid script without events, so Update accepts it and stores
                // 4200.
                write_ai("fortification.txt", "", 4200);
                select_and_click(1, editor::SCRIPT_DIALOG::update_id);
                EXPECT_EQ(rows()[1], name(1));
                EXPECT_EQ(rows()[7], name(7) + "*");
                // Row 7 is still marked, but refreshing a single row sets the notice from that row
                // alone. The notice comes back with the next check of the whole list.
                EXPECT_FALSE(dialog().notice().is_shown());
                EXPECT_EQ(ai().item(1), 4200);
                // Coming back to the program: the whole list again.
                host->desktop().set_app_active(false);
                host->desktop().set_app_active(true);
                EXPECT_TRUE(dialog().notice().is_shown());
                EXPECT_EQ(dialog().script_list().cur_sel(), 0);
              }});
}

// A script broken and then fixed in the text editor while the dialog waits:
// each return to the program rechecks the changed file and chooses the first
// script again; a failed script stays marked until Update.
TEST_F(ScriptDialogs, ComingBackRechecksChangedFilesAndChoosesTheFirstScript) {
  open_fall();
  ASSERT_TRUE(window->ai_script_integrity_verified());
  // Both calls are needed: the check runs on the change from inactive to active, so the program
  // has to leave first.
  auto come_back = [&] {
    host->desktop().set_app_active(false);
    host->desktop().set_app_active(true);
  };
  run_dialog(*this, dialog(), {[&] {
               EXPECT_EQ(dialog().script_list().cur_sel(), 0);
               dialog().script_list().set_cur_sel(4);
               // Makes the event list show script 4, so that the return to the first script has to
               // refill the list as well as move the selection.
               dialog().notify(dialog().script_list(), plat::LBN_SELCHANGE);
               write_ai("transport.txt", CampaignFilesFixture::unbalanced_script, 9100);
               come_back();
               EXPECT_EQ(dialog().script_list().cur_sel(), 0);
               EXPECT_EQ(dialog().event_list().count(), campaign->master_garrison_event_list()->count());
               EXPECT_EQ(rows()[4], name(4) + "*");
               EXPECT_TRUE(dialog().notice().is_shown());
               write_ai("transport.txt", "", 9200);
               come_back();
               // The failure left stamp 0, and an activation check does not retry a script with 0
               // even though its text is now valid. Update does: 0 differs from 9200, so it
               // checks, compiles and stores the new time.
               EXPECT_EQ(rows()[4], name(4) + "*");
               select_and_click(4, editor::SCRIPT_DIALOG::update_id);
               EXPECT_EQ(rows()[4], name(4));
               EXPECT_FALSE(dialog().notice().is_shown());
               EXPECT_EQ(ai().item(4), 9200);
               EXPECT_EQ(dialog().script_list().cur_sel(), 4);
             }});
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ScriptDialogs, OpenEditStartsTheSettingsEditorWithThePathAsOneArgument) {
  // Blanks, quotes, ";" and "$(x)" in the name reach the program untouched.
  const std::string name = "Fall \"39\"; $(x)";
  open_fall(name);
  // The path as the host system sees it, since a program outside the editor has to open it.
  const std::string path = temp.host() + "/" + ai_script("garrison.txt", name);
  struct CASE {
    std::string line;
    std::vector<std::string> program;
  };
  // The cases cover a quoted program path with a blank, which stays one argument while its option
  // becomes another, and three settings that fall back to xdg-open: notepad.exe, a blank value and
  // no setting line at all.
  const CASE cases[] = {
      {"#SHELL=  \"/opt/my editor/ed\" --wait  ", {"/opt/my editor/ed", "--wait"}},
      {"#SHELL= notepad.exe", {"xdg-open"}},
      {"#SHELL=   ", {"xdg-open"}},
      {"", {"xdg-open"}},
  };
  for (const CASE& c : cases) {
    set_ini_line("#SHELL=", c.line);
    run_dialog(*this, dialog(), {[&] { select_and_click(0, editor::SCRIPT_DIALOG::open_edit_id); }});
    std::vector<std::string> expected = c.program;
    expected.push_back(path);
    // Guards back() below, which must not be called on an empty list.
    ASSERT_FALSE(host->programs_started().empty()) << c.line;
    // Compares the argument list as a whole: the path has to arrive as one last element, neither
    // split at its blanks nor changed at its quotes or "$(x)".
    EXPECT_EQ(host->programs_started().back(), expected) << c.line;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ScriptDialogs, TheEventDialogListsItsSixteenScriptsAndCompilesThem) {
  open_fall();
  temp.write(event_script("popup.txt"), kPopup);
  editor::EVENT_SCRIPT_DIALOG& events = window->event_script_dialog();
  run_dialog(*this, events,
             {[&] {
                // Every stamp was 0: all sixteen marked, nothing compiled.
                ASSERT_EQ(events.script_list().count(), 16);
                EXPECT_EQ(events.script_list().text(0), text("#SCRIPT_CONVOY=") + "*");
                EXPECT_EQ(events.script_list().text(15), text("#SCRIPT_POPUP=") + "*");
                EXPECT_EQ(events.caption(), text("#SCRIPT="));
                EXPECT_TRUE(events.notice().is_shown());
                // The click helper drives the AI dialog, so the event dialog's button is found and
                // notified here.
                for (plat::Window* child : events.children()) {
                  if (child->control_id() == editor::SCRIPT_DIALOG::update_all_id) events.notify(*child, 0);
                }
                EXPECT_FALSE(events.notice().is_shown());
                EXPECT_EQ(campaign->popup_event_list()->count(), 1);
                events.script_list().set_cur_sel(15);
                // set_cur_sel alone does not fill the event list; the notification makes the
                // dialog show the events of row 15.
                events.notify(events.script_list(), plat::LBN_SELCHANGE);
                ASSERT_EQ(events.event_list().count(), 1);
                EXPECT_EQ(events.event_list().text(0), " The war begins");
              },
              [&] {
                // A broken victory script, shown as a person sees it.
                temp.write(event_script("victory.txt"), CampaignFilesFixture::unbalanced_script);
                for (plat::Window* child : events.children()) {
                  if (child->control_id() == editor::SCRIPT_DIALOG::update_all_id) events.notify(*child, 0);
                }
                EXPECT_EQ(events.script_list().text(14), text("#SCRIPT_VICTORY=") + "*");
                // Chooses the intact popup script so that the picture shows its event beside the
                // marked victory row.
                events.script_list().set_cur_sel(15);
                events.notify(events.script_list(), plat::LBN_SELCHANGE);
              },
              [&] { shot("event_script_dialog"); }});
  // Update All keeps the results apart: the broken victory script is left with 0, while the popup
  // script after it is still visited and keeps its stamp.
  EXPECT_EQ(campaign->event_script_stamp_array()->item(14), 0);
  EXPECT_NE(campaign->event_script_stamp_array()->item(15), 0);
}

}  // namespace
}  // namespace qv7::test
