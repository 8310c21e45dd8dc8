// The campaign selection over the main menu: the rows grouped by the stored
// switches, their texts, paging by arrows and page arrows, the start with
// the campaign folder's customizations and its warnings, and the cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/initialization/fonts.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/font.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

using game::SELECT_CAMPAIGN_DIALOG;

// All four keys are there and off, so Start raises no customization warning and a refusal is the
// first box a test meets.
const std::string plain_ini =
    "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n";

// Leaves each test at the main menu with an empty campaign folder. A test writes its campaigns
// first and then calls show(), because the dialog reads the folder when it is shown, not when the
// window is made.
class SelectCampaign : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests list only the campaigns they write, not the shipped ones.
    std::filesystem::remove_all(s.folder().host() + "/Campaigns");
    std::filesystem::create_directories(s.folder().host() + "/Campaigns");
    // A fatal failure here keeps the test body from running, so the tests can use the window
    // without checking it.
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  SELECT_CAMPAIGN_DIALOG& dialog() { return *s.window().select_campaign_dialog(); }
  // Shows the selection; the steps run in turn while it waits.
  std::int32_t show(std::vector<HOST_STEP> steps) {
    // The dialog answers 1 when a campaign was started and 2 when it was cancelled.
    std::int32_t result = 0;
    run_steps(s, [&] { result = dialog().run_modal(); }, std::move(steps));
    return result;
  }
  HOST_STEP cancel() {
    return [this](plat::HeadlessHost& h) { click(h, dialog().cancel_button_rect()); };
  }
  // Start on the first row after first runs; answers the refusal's third
  // line once the dialog, still open, was cancelled.
  std::string refused_start(const std::function<void()>& first) {
    // Filled by the second step, while the box is still up; run_steps returns after the dialog has
    // closed, so the value is complete when it is handed back.
    std::string third_line;
    EXPECT_EQ(show({[&](plat::HeadlessHost& h) {
                      // Runs after the list was read and before Start is clicked, so a test can
                      // spoil a listed file here or read the texts of the rows.
                      first();
                      click(h, dialog().okay_button_rect());
                    },
                    [&](plat::HeadlessHost& h) {
                      // The box must be read before Return closes it. The refusal stands on its
                      // third line, while a customization warning uses the first two.
                      third_line = dialog().information_message_dialog()->message_3();
                      h.key(plat::VK_RETURN);
                    },
                    [&](plat::HeadlessHost& h) {
                      EXPECT_TRUE(dialog().is_running());
                      click(h, dialog().cancel_button_rect());
                    }}),
              2);
    return third_line;
  }
  // The only row is the campaign of this name; started, it takes the
  // interface picture of its own folder.
  void expect_listed_and_started_with_its_own_files(const std::string& name) {
    // The caller must have written a campaign.ini that turns the interface pictures on and a
    // switch_on.bmp in the folder named "_" and the campaign's name. The list is compared whole,
    // so a second campaign would fail here.
    EXPECT_EQ(show({[&](plat::HeadlessHost& h) {
                EXPECT_EQ(dialog().campaign_name_list(), std::vector<std::string>{name});
                click(h, dialog().okay_button_rect());
              }}),
              1);
    // ASSERT_TRUE returns from the function it stands in, which is why this helper answers
    // nothing.
    ASSERT_TRUE(dialog().campaign());
    EXPECT_EQ(s.window().interface_file_path("switch_on.bmp"), "Campaigns\\_" + name + "\\Interface\\switch_on.bmp");
    EXPECT_TRUE(dialog().customized());
  }
  SCENARIO s;
};

// A campaign the list lets a player start: tables and pictures complete.
ref<CAMPAIGN> listed_campaign() {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  complete_tables(*campaign);
  return campaign;
}

ref<CAMPAIGN> flagged(bool scenario, bool c, bool d) {
  ref<CAMPAIGN> campaign = listed_campaign();
  campaign->set_scenario(scenario);
  campaign->set_c(c);
  campaign->set_d(d);
  // One fixed text for all rows, so a test can tell the description itself from a mark the dialog
  // puts before it.
  campaign->set_description("About the war");
  return campaign;
}

// The program folder ships its campaigns: the list shows them and Start
// reads the first, its own folder and scripts included.
TEST(ShippedCampaign, BothAreListedAndTheFirstStarts) {
  // Makes its own scenario instead of using the fixture, whose SetUp deletes the shipped campaigns
  // this test needs.
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  auto& dialog = *s.window().select_campaign_dialog();
  std::int32_t result = 0;
  run_steps(s, [&] { result = dialog.run_modal(); },
            {[&](plat::HeadlessHost& h) {
              EXPECT_EQ(dialog.campaign_name_list(), (std::vector<std::string>{"Europe 1939", "Training 1939"}));
              click(h, dialog.okay_button_rect());
            }});
  EXPECT_EQ(result, 1);
  ASSERT_TRUE(dialog.campaign());
  EXPECT_EQ(dialog.campaign()->name(), "Europe 1939");
  EXPECT_GT(dialog.campaign()->master_offensive_event_list()->count(), 1);
}

// Ten files are written and five are listed. The extension has to be ".cgn" at the very end and in
// small letters, and the file has to hold a campaign: stored options and plain text give no row,
// not even one with a fault.
TEST_F(SelectCampaign, RowsAreGroupedByScenarioAndCustomAndHiddenOnesLeftOut) {
  // Names sorted against the groups, so the order shows the grouping.
  put_campaign(s, "a_both.cgn", flagged(true, true, false));
  put_campaign(s, "b_custom.cgn", flagged(false, true, false));
  put_campaign(s, "c_scenario.cgn", flagged(true, false, false));
  put_campaign(s, "d_plain.cgn", flagged(false, false, false));
  put_campaign(s, "e_hidden.cgn", flagged(false, false, true));
  put_campaign(s, "f_capitals.CGN", flagged(false, false, false));
  put_campaign(s, "g_more.cgn.bak", flagged(false, false, false));
  store(std::make_shared<OPTIONS>(), s.folder().program() + "Campaigns\\h_options.cgn");
  s.folder().write("Campaigns/i_garbage.cgn", "not a stored campaign");
  put_campaign(s, ".cgn", flagged(false, false, false));
  s.set_setting("#INTERNATIONAL_DATE_FORMAT=", "0");
  EXPECT_EQ(show({[&](plat::HeadlessHost& h) {
              // Plain campaigns come first, then scenarios, then custom ones, then those that are
              // both, which reverses the order of the file names. A file named just ".cgn" has an
              // empty name and sorts first in its group.
              EXPECT_EQ(dialog().campaign_name_list(),
                        (std::vector<std::string>{"", "d_plain", "c_scenario", "b_custom", "a_both"}));
              // The lists run in parallel: index 2 is c_scenario and index 4 is a_both, the two
              // scenarios; below, index 1 is d_plain and index 3 is b_custom.
              EXPECT_EQ(dialog().campaign_scenario_list(), (std::vector<bool>{false, false, true, false, true}));
              EXPECT_EQ(dialog().campaign_description_list()[1], "About the war");
              EXPECT_EQ(dialog().campaign_description_list()[3], "[Custom] - About the war");
              EXPECT_EQ(dialog().campaign_date_list()[1], "September 1, 1939");
              EXPECT_EQ(dialog().campaign_info_list(4)[1], "Axis to move");
              // Five rows fit on one page, so there is no page text and neither page arrow is lit.
              EXPECT_EQ(dialog().page_info_text(), "");
              EXPECT_EQ(dialog().page_arrows_picture(), "small_arrows.bmp");
              s.screenshot("select_campaign_dialog");
              click(h, dialog().cancel_button_rect());
            }}),
            2);
}

TEST_F(SelectCampaign, TheInternationalDateFormatPutsTheDayFirst) {
  put_campaign(s, "fall.cgn", listed_campaign());
  s.set_setting("#INTERNATIONAL_DATE_FORMAT=", "1");
  // SetUp has already started the window, which read its settings then; the changed file has to be
  // read again before the dialog forms its dates.
  s.window().set_settings_list(s.window().execution_path() + "qv7.ini");
  show({[&](plat::HeadlessHost& h) {
    EXPECT_EQ(dialog().campaign_date_list().at(0), "1. September 1939");
    click(h, dialog().cancel_button_rect());
  }});
}

TEST_F(SelectCampaign, ArrowsAndPageArrowsTurnFourteenRowPages) {
  // The leading zero makes the order by name the order by number, c01 to c15. Fifteen rows are one
  // more than a page holds, so the second page has a single row.
  for (int i = 1; i <= 15; ++i) put_campaign(s, "c" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".cgn",
                                             listed_campaign());
  show({
      [&](plat::HeadlessHost& h) {
        EXPECT_EQ(dialog().row_count(), 15);
        EXPECT_EQ(dialog().page_info_text(), "Page 1 of 2");
        EXPECT_EQ(dialog().page_arrows_picture(), "small_arrowsa.bmp");
        // Row 14 is the last of the first page, so the next step down has to turn the page.
        click(h, dialog().highlight_box_rect(14));
      },
      [&](plat::HeadlessHost& h) {
        EXPECT_EQ(dialog().last_item_selected(), 14);
        click(h, dialog().down_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        // The offset counts the rows before the page, while the selection counts from 1 through
        // the whole list: offset 14 and row 15 are the first line of the second page.
        EXPECT_EQ(dialog().list_offset(), 14);
        EXPECT_EQ(dialog().last_item_selected(), 15);
        EXPECT_EQ(dialog().page_info_text(), "Page 2 of 2");
        EXPECT_EQ(dialog().page_arrows_picture(), "small_arrowsb.bmp");
        // The last row: the down arrow and page down change nothing.
        click(h, dialog().down_arrow_rect());
        click(h, dialog().page_down_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        EXPECT_EQ(dialog().last_item_selected(), 15);
        EXPECT_EQ(dialog().list_offset(), 14);
        click(h, dialog().up_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        // A single step up from row 15 selects row 14 and brings back the page that holds it.
        EXPECT_EQ(dialog().list_offset(), 0);
        EXPECT_EQ(dialog().last_item_selected(), 14);
        click(h, dialog().page_down_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        // Page down selects the first row of the new page, here row 15, wherever the selection
        // stood before.
        EXPECT_EQ(dialog().list_offset(), 14);
        EXPECT_EQ(dialog().last_item_selected(), 15);
        click(h, dialog().page_up_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        // Page up also goes to the first row of its page, so the selection is 1 here, where the up
        // arrow gave 14.
        EXPECT_EQ(dialog().list_offset(), 0);
        EXPECT_EQ(dialog().last_item_selected(), 1);
        // A click below the last row of the list box, after the up arrow
        // left pressed elsewhere, changes nothing.
        click(h, dialog().up_arrow_rect());
      },
      [&](plat::HeadlessHost& h) {
        // The up arrow on the first row has nowhere to go and does not wrap round to the last.
        EXPECT_EQ(dialog().last_item_selected(), 1);
        click(h, dialog().cancel_button_rect());
      },
  });
}

TEST_F(SelectCampaign, AnEmptyListKeepsTheDialogOpenOnStart) {
  // With no row to start, the click neither closes the dialog nor gives a result; Escape then ends
  // it with 2, as the cancel button does.
  EXPECT_EQ(show({[&](plat::HeadlessHost& h) { click(h, dialog().okay_button_rect()); },
                  [&](plat::HeadlessHost& h) {
                    EXPECT_TRUE(dialog().is_running());
                    EXPECT_EQ(dialog().row_count(), 0);
                    h.key(plat::VK_ESCAPE);
                  }}),
            2);
}

TEST_F(SelectCampaign, StartReadsTheCampaignAndTakesItsOwnFiles) {
  put_campaign(s, "fall.cgn", listed_campaign());
  // Each switch works for itself: interface and localization are on, while bitmaps at 0 and sound
  // at 2 are off.
  put_campaign_ini(s, "fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 2\n#CUSTOM_LOCALIZATION= 1\n");
  s.folder().write("Campaigns/_fall/Interface/switch_on.bmp", s.folder().read("Interface/switch_on.bmp"));
  // Differs from the program's switch_off.bmp in its capital letter alone, to show that the names
  // are compared exactly.
  s.folder().write("Campaigns/_fall/Interface/Switch_off.bmp", s.folder().read("Interface/switch_off.bmp"));
  // A sound file is there to be taken, so the unchanged sound list below is due to the switch and
  // not to an empty folder.
  s.folder().write("Campaigns/_fall/Sound/click.wav", "");
  // Three texts are offered, but just the one for #OK= is taken over; the other two keep the
  // program's own words.
  s.folder().write("Campaigns/_fall/localization.txt", "#OK= Okay then\n#CAMPAIGNS= Elsewhere\n#SAVE= Gone\n");
  // Copied before Start, as the window's list is what a customization would change.
  const std::vector<std::string> sounds = s.window().sound_path_list();
  EXPECT_EQ(show({[&](plat::HeadlessHost& h) { click(h, dialog().okay_button_rect()); }}), 1);
  ASSERT_TRUE(dialog().campaign());
  EXPECT_EQ(s.window().interface_file_path("switch_on.bmp"), "Campaigns\\_fall\\Interface\\switch_on.bmp");
  // Names differing in letter case replace nothing; a value of 2 is off.
  EXPECT_EQ(s.window().interface_file_path("switch_off.bmp"), "Interface\\switch_off.bmp");
  EXPECT_EQ(s.window().sound_path_list(), sounds);
  EXPECT_EQ(s.window().localized_text("#OK="), "Okay then");
  EXPECT_EQ(s.window().localized_text("#CAMPAIGNS="), "Campaigns");
  EXPECT_EQ(s.window().localized_text("#SAVE="), "Save");
  EXPECT_TRUE(dialog().customized());
}

// The ini that expect_listed_and_started_with_its_own_files() relies on: the interface is the one
// switch that is on.
const std::string custom_interface_ini =
    "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n";

TEST_F(SelectCampaign, ACampaignNamedInWindows1252LettersIsListedAndStartsWithItsOwnFiles) {
  // The literal is split because a hex escape takes in all the hex digits that follow: "\xe7e"
  // would be read as one number, the letter e included.
  const std::string name = "Fran\xe7" "e \x80";
  put_campaign(s, name + ".cgn", listed_campaign());
  // The path is in the program's form and goes through the plat functions, which turn the
  // Windows-1252 name into the host's UTF-8 name.
  const std::string own = s.folder().program() + "Campaigns\\_" + name + "\\";
  plat::create_folders(own + "Interface");
  plat::write_file_atomic(own + "campaign.ini", custom_interface_ini);
  plat::write_file_atomic(own + "Interface\\switch_on.bmp", s.folder().read("Interface/switch_on.bmp"));
  // The host's names are UTF-8.
  ASSERT_TRUE(s.folder().exists("Campaigns/Fran\xc3\xa7" "e \xe2\x82\xac.cgn"));
  ASSERT_TRUE(s.folder().exists("Campaigns/_Fran\xc3\xa7" "e \xe2\x82\xac/Interface/switch_on.bmp"));
  expect_listed_and_started_with_its_own_files(name);
}

// An earlier build named the files with the program's own bytes.
TEST_F(SelectCampaign, ACampaignNamedInWindows1252BytesOnTheHostIsListedAndStartsWithItsOwnFiles) {
  const std::string name = "\xc9t\xe9 1940";
  put_campaign(s, "plain.cgn", listed_campaign());
  // put_campaign() would store the name in UTF-8, as the test above shows. The file is therefore
  // written under a plain name and renamed through the host, which keeps the bytes as they are
  // given.
  std::filesystem::rename(s.folder().host() + "/Campaigns/plain.cgn", s.folder().host() + "/Campaigns/" + name + ".cgn");
  s.folder().write("Campaigns/_" + name + "/campaign.ini", custom_interface_ini);
  s.folder().write("Campaigns/_" + name + "/Interface/switch_on.bmp", s.folder().read("Interface/switch_on.bmp"));
  expect_listed_and_started_with_its_own_files(name);
  // Start read the folder under its old name and made no second one beside it under the UTF-8
  // name.
  EXPECT_FALSE(s.folder().exists("Campaigns/_\xc3\x89t\xc3\xa9 1940"));
}

// One faulty campaign.ini and the first line of the warning it brings. With folder false no
// campaign.ini is written; the other files in the campaign's folder stay in place.
struct WarningCase {
  const char* name;
  bool folder;
  std::string ini;
  std::string first_line;
};

TEST_F(SelectCampaign, AFaultyCampaignFolderIsReportedAndCustomizesNothing) {
  // The three inis that are written turn the interface and the localization on, or try to. If the
  // valid keys of a faulty ini were applied, the picture or the #OK= text would change and the
  // checks at the end of the loop would catch it.
  const std::vector<WarningCase> cases = {
      {"no campaign folder", false, "", "Could not find _fall\\campaign.ini"},
      {"a missing key", true, "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 1\n#CUSTOM_LOCALIZATION= 1\n",
       "campaign.ini:  Could not find #CUSTOM_SOUND="},
      {"not a number", true, "#CUSTOM_BITMAPS= yes\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 1\n",
       "campaign.ini:  #CUSTOM_BITMAPS is not a valid number"},
      {"not a whole number", true,
       "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 1.5\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 1\n",
       "campaign.ini:  #CUSTOM_INTERFACE is not a valid number"},
  };
  put_campaign(s, "fall.cgn", listed_campaign());
  s.folder().write("Campaigns/_fall/Interface/switch_on.bmp", s.folder().read("Interface/switch_on.bmp"));
  s.folder().write("Campaigns/_fall/localization.txt", "#OK= Okay then\n");
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the ini of the round before. In the first round there is none, which remove()
    // does not treat as an error.
    std::filesystem::remove(s.folder().host() + "/Campaigns/_fall/campaign.ini");
    if (c.folder) put_campaign_ini(s, "fall", c.ini);
    std::string shown;
    // The warning does not stop the start: after Return the dialog ends with 1, unlike a campaign
    // that is refused, where it stays open.
    EXPECT_EQ(show({[&](plat::HeadlessHost& h) { click(h, dialog().okay_button_rect()); },
                    [&](plat::HeadlessHost& h) {
                      shown = dialog().information_message_dialog()->message_1();
                      EXPECT_EQ(dialog().information_message_dialog()->message_2(),
                                s.window().localized_text("#NO_CUSTOMIZATION="));
                      s.screenshot("select_campaign_warning");
                      h.key(plat::VK_RETURN);
                    }}),
              1);
    EXPECT_EQ(shown, c.first_line);
    // The picture and the text both lie ready in the campaign's folder, yet the program's own are
    // still in use.
    EXPECT_EQ(s.window().interface_file_path("switch_on.bmp"), "Interface\\switch_on.bmp");
    EXPECT_EQ(s.window().localized_text("#OK="), "OK");
    EXPECT_FALSE(dialog().customized());
  }
}

TEST_F(SelectCampaign, AnUnreadableRowIsRefusedAndTheDialogStaysOpen) {
  put_campaign(s, "fall.cgn", listed_campaign());
  // A complete ini, so the broken campaign is the one thing that can bring up a box.
  put_campaign_ini(s, "fall", plain_ini);
  // The file goes bad after the list was read.
  const std::string third_line = refused_start([&] { s.folder().write("Campaigns/fall.cgn", "broken"); });
  EXPECT_EQ(third_line, s.window().localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED="));
  // The box says only that; the file and its fault are the error log's.
  EXPECT_NE(s.folder().read("ERROR/errorlog.txt").find("\"fall.cgn\": the file is damaged or not a campaign"),
            std::string::npos);
}

// Land owned by nobody (the sea's owner) breaks what the map drawing relies
// on: the row says so and Start is refused, the program goes on.
TEST_F(SelectCampaign, ACampaignThatBreaksTheGamesInvariantsIsListedWithItsFaultAndRefused) {
  ref<CAMPAIGN> broken = listed_campaign();
  for (std::int32_t y = 0; y < broken->tile_map()->height(); ++y)
    for (std::int32_t x = 0; x < broken->tile_map()->width(); ++x) {
      // Looks for a tile that has an owner, is not of type 2 and does not lie in the first column,
      // and takes its owner away.
      TILE& tile = *broken->tile_map()->item_at(x, y);
      if (tile.type_id() != 2 && tile.country_id() != 0 && x > 0) {
        tile.set_country_id(0);
        // The break below leaves the inner loop only; setting y to the height ends the outer one
        // too, so a single tile is changed.
        y = broken->tile_map()->height();
        break;
      }
    }
  put_campaign(s, "coast.cgn", broken);
  put_campaign_ini(s, "coast", plain_ini);
  std::string description;
  const std::string third_line = refused_start([&] { description = dialog().campaign_description_list().at(0); });
  // Comparing from position 0 makes this a test of the beginning: the read error text comes first,
  // then the fault in brackets. The rest of the fault is left open.
  EXPECT_EQ(description.rfind(s.window().localized_text("#FILE_READ_ERROR=") + " (tile owner 0: ", 0), 0u)
      << description;
  EXPECT_EQ(third_line, s.window().localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED="));
  EXPECT_NE(s.folder().read("ERROR/errorlog.txt").find("\"coast.cgn\": tile owner 0: "), std::string::npos);
}

// A rule table shorter than the rules index passes the invariants above but
// ended the game start, and a plan of a per-kind list, which the new game
// merges into the computer's plans, stopped the game after its first turn:
// the list checks a campaign file as the Load checks a saved game, and the
// refused start names the fault in the error log.
TEST_F(SelectCampaign, ACampaignWithARuleTheGameCannotReadIsListedWithItsFaultAndRefused) {
  // Read from the generated program folder itself, since SetUp has emptied the campaign folder of
  // the scenario's copy.
  const auto training = [] {
    return std::dynamic_pointer_cast<CAMPAIGN>(
        retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
  };
  // Each campaign is made by a function, so it is built and spoiled when its round comes.
  const struct {
    const char* name;
    std::function<ref<CAMPAIGN>()> campaign;
    const char* fault;
  } cases[] = {
      {"costs",
       [] {
         ref<CAMPAIGN> short_table = listed_campaign();
         // Cut to 5 entries where 7 are needed; both numbers return in the expected fault text.
         shorten(*short_table->movement_cost_list(), 5);
         return short_table;
       },
       "the movement-cost table has 5 entries, 7 expected"},
      {"paris",
       [&] {
         ref<CAMPAIGN> campaign = training();
         // Spoils the first cancel position of the plans named for holding Paris: side 99 lies
         // outside the range 0 to 2 that the fault text gives.
         for (const ref<PLAN_EVENT>& plan : campaign->master_garrison_event_list()->items())
           if (plan->name().find("Hold Paris") != std::string::npos) plan->cancel_list()->first()->set_alignment(99);
         return campaign;
       },
       "the side of a condition position of a garrison plan event is 99, 0 to 2 expected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // refused_start() starts the first row, so the campaign of the round before must be gone for
    // this one to be that row.
    std::filesystem::remove_all(s.folder().host() + "/Campaigns");
    std::filesystem::create_directories(s.folder().host() + "/Campaigns");
    put_campaign(s, std::string(c.name) + ".cgn", c.campaign());
    put_campaign_ini(s, c.name, plain_ini);
    std::string description;
    const std::string third_line = refused_start([&] { description = dialog().campaign_description_list().at(0); });
    EXPECT_NE(description.find(c.fault), std::string::npos) << description;
    EXPECT_EQ(third_line, s.window().localized_text("#CAMPAIGN_COULD_NOT_BE_LOADED="));
    // The log is searched for the file name together with the fault, so an entry from the other
    // round cannot pass for this one. The box shown to the player names neither.
    EXPECT_NE(s.folder().read("ERROR/errorlog.txt").find("\"" + std::string(c.name) + ".cgn\": " + c.fault),
              std::string::npos);
  }
}

// Lines break between words; only a word wider than a line is broken.
TEST(TextFitting, LinesBreakAtBlanksAndCutLinesEndAtAWord) {
  const plat::Font& font = *game::FONTS::arial_font();
  // Measured from the text itself, so the expected breaks hold whatever the font's exact widths
  // are. A line of exactly this width still fits.
  const std::int32_t width = font.extent("The Second World War").x;
  struct CASE {
    std::string text;
    std::vector<std::string> lines;
  };
  // Blanks only separate words: runs of them count as one, those at the ends are dropped, and a
  // text of nothing but blanks gives no line.
  const std::vector<CASE> cases = {
      {"", {}},
      {"   ", {}},
      {"The Second World War", {"The Second World War"}},
      {"The Second World War in Europe", {"The Second World War", "in Europe"}},
      {"  The  Second World War  in Europe ", {"The Second World War", "in Europe"}},
      {"in " + std::string(40, 'x'), {"in"}},  // the long word follows below
  };
  for (const CASE& c : cases) {
    const std::vector<std::string> lines = game::wrapped_lines(font, c.text, width);
    for (const std::string& line : lines) EXPECT_LE(font.extent(line).x, width) << line;
    // The long word is the one case with an x in it. Where it breaks depends on the font, so its
    // pieces are checked instead of compared with a fixed list.
    if (c.text.find('x') == std::string::npos) {
      EXPECT_EQ(lines, c.lines) << c.text;
    } else {
      // "in" keeps a line to itself and the long word needs at least two more. Joined, its pieces
      // must give all 40 letters again, with no hyphen or blank put in.
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[0], "in");
      std::string joined;
      for (std::size_t k = 1; k < lines.size(); ++k) joined += lines[k];
      EXPECT_EQ(joined, std::string(40, 'x'));
    }
  }
  EXPECT_EQ(game::fitted_line(font, "The Second World War", width), "The Second World War");
  const std::string cut = game::fitted_line(font, "The Second World War in Europe", width);
  EXPECT_LE(font.extent(cut).x, width);
  // The dots have to fit in the width as well. "The Second World War" fills it alone, so "War"
  // gives way to them.
  EXPECT_EQ(cut, "The Second World...");
  // A single word wider than the line has no blank to be cut at, so it is cut inside instead of
  // vanishing; the leading blank is kept.
  EXPECT_EQ(game::fitted_line(font, " " + std::string(60, 'x'), width).substr(0, 2), " x");
}

// A description longer than its row ends at a whole word there, and the info
// box shows the selected row's description whole, three lines at a time: a
// click on it shows the next lines, after the last the first again; another
// row starts at its first line.
TEST_F(SelectCampaign, ALongDescriptionIsReadWholeInTheInfoBox) {
  std::string long_text;
  for (std::int32_t k = 1; k <= 12; ++k)
    long_text += "Sentence number " + std::to_string(k) + " of a description that goes on and on. ";
  // Takes off the blank after the last sentence; the lines joined again at the end have none there
  // and could not equal the text.
  long_text.pop_back();
  ref<CAMPAIGN> first = flagged(false, false, false);
  first->set_description(long_text);
  put_campaign(s, "a_long.cgn", first);
  put_campaign(s, "b_short.cgn", flagged(false, false, false));
  // Counts the white pixels of the description box, to show that text was really drawn there. The
  // right and bottom edges lie outside the rectangle.
  const auto info_ink = [&] {
    const plat::Rect r = dialog().info_description_rect();
    std::int32_t white = 0;
    for (std::int32_t y = r.top; y < r.bottom; ++y)
      for (std::int32_t x = r.left; x < r.right; ++x) white += s.pixel(x, y) == 0xFFFFFF;
    return white;
  };
  std::vector<std::string> lines;
  std::vector<std::int32_t> offsets;
  show({[&](plat::HeadlessHost& h) {
          // Kept beyond this step: the later steps work out their clicks from the number of lines,
          // and the checks after the dialog compare them.
          lines = dialog().description_lines(1);
          EXPECT_GT(info_ink(), 0);
          s.screenshot("select_campaign_long_description");
          click(h, dialog().info_description_rect());
        },
        [&](plat::HeadlessHost& h) {
          offsets.push_back(dialog().description_line_offset());
          s.screenshot("select_campaign_long_description_next");
          // Goes on to the last page, one click having been made already. With 8 lines, (8 - 1) /
          // 3 = 2 clicks are needed in all, so one more is made here and the offset ends at 6.
          for (std::size_t k = 1; k < (lines.size() - 1) / 3; ++k) click(h, dialog().info_description_rect());
        },
        [&](plat::HeadlessHost& h) {
          offsets.push_back(dialog().description_line_offset());
          // One click past the last page has to lead back to the first line.
          click(h, dialog().info_description_rect());
        },
        [&](plat::HeadlessHost& h) {
          offsets.push_back(dialog().description_line_offset());
          click(h, dialog().highlight_box_rect(2));
        },
        [&](plat::HeadlessHost& h) {
          offsets.push_back(dialog().description_line_offset());
          // The short description fits: a click changes nothing.
          EXPECT_EQ(dialog().description_lines(2), std::vector<std::string>{"About the war"});
          click(h, dialog().info_description_rect());
        },
        [&](plat::HeadlessHost& h) {
          offsets.push_back(dialog().description_line_offset());
          click(h, dialog().cancel_button_rect());
        }});
  // More than six lines make at least three pages, so the last page differs from the second and
  // the offsets can tell them apart.
  ASSERT_GT(lines.size(), 6u);
  // Every word of the description is on some line, in order, none cut.
  std::string joined;
  // Wrapping uses up the blank at each break, so one blank is put back between two lines.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, long_text);
  // The first line of the last page. The minus one matters when the last page is full: 9 lines
  // give 8 / 3 * 3 = 6, where 9 / 3 * 3 would point past the end.
  const std::int32_t last_page = static_cast<std::int32_t>((lines.size() - 1) / 3 * 3);
  // In order: after the first click, on the last page, back at the start, after the change of row,
  // and after the click on the description that fits.
  EXPECT_EQ(offsets, (std::vector<std::int32_t>{3, last_page, 0, 0, 0}));
}

}  // namespace
}  // namespace qv7::test
