// The saved game dialog over the main screen: which files become rows, in
// which order and with which texts; loading (the folder's play mode, the
// e-mail check, unreadable and vanished files, a missing campaign folder);
// deleting; and random bytes in the save folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

using game::SAVED_GAME_DIALOG;

// Who sits on each side of a stored game. The two computer modes differ in the side the computer
// has; saved_game turns each value into flags of OPTIONS.
enum class MODE { axis_ai, allied_ai, hotseat, email, network };

// Builds a game in memory on the small campaign. Of the flags ai, hotseat, email and network
// exactly one ends up true, since each is set after make(), whatever make() left there. axis_ai
// merely tells the two computer modes apart: allied_ai gives ai true and axis_ai false.
ref<SAVED_GAME> saved_game(MODE mode, const std::string& campaign_name = "Fall") {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  campaign->set_name(campaign_name);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(mode == MODE::axis_ai || mode == MODE::allied_ai);
  options->set_axis_ai(mode == MODE::axis_ai);
  options->set_hotseat(mode == MODE::hotseat);
  options->set_email(mode == MODE::email);
  options->set_network(mode == MODE::network);
  return saved_game_of(campaign, options);
}

// Tests put files in the program folder with put or put_bytes, then call show with the steps a
// player would take. The test framework makes a new fixture for each test, so messages starts
// empty and no file of another test is listed.
class SavedGameRows : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the bodies may rely on the main
  // menu being up.
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  SAVED_GAME_DIALOG& dialog() { return *s.window().saved_game_dialog(); }
  // Stores the game as a file of the program folder, changed `age` seconds
  // before a fixed moment (older files have larger ages).
  void put(const std::string& relative, const ref<ANY>& game, double age) {
    // age_file must come last: both writes give the file the current time, which would spoil the
    // order of the rows.
    s.folder().write(relative, "");
    store(game, s.folder().program() + relative);
    age_file(relative, age);
  }
  void put_bytes(const std::string& relative, const std::string& bytes, double age) {
    s.folder().write(relative, bytes);
    age_file(relative, age);
  }
  // Ages are counted from one moment shared by the whole fixture, so two files of equal age get
  // exactly equal times. Seconds are taken as a double before the cast, which keeps the fraction
  // of an age such as 40.7.
  void age_file(const std::string& relative, double age) {
    std::filesystem::last_write_time(
        s.folder().host() + "/" + relative,
        moment - std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                     std::chrono::duration<double>(age)));
  }
  // Shows the dialog; the steps run in turn while it waits. Messages of the
  // dialog are answered with `answer` and their titles noted.
  std::int32_t show(std::vector<std::function<void()>> steps, int answer = 40001) {
    // The modal loop holds this thread until the dialog ends, so the steps run from the idle hook,
    // one thing for each call. An open message is answered before the next step, so a check that
    // follows a click on Load finds the message already noted. When no step is left the dialog is
    // closed, which lets run_modal return.
    std::size_t next = 0;
    std::int32_t result = 0;
    s.host().set_idle_hook([&](plat::HeadlessHost&) {
      auto& information = *dialog().information_message_dialog();
      auto& question = *dialog().question_message_dialog();
      if (information.is_running()) {
        // Empty texts keep their separators, so "Error|||This saved game cannot be loaded." means
        // that the first two texts were empty and the third was set.
        messages.push_back(information.title() + "|" + information.message_1() + "|" + information.message_2() + "|" +
                           information.message_3());
        information.on_menu_command(40001);
      } else if (question.is_running()) {
        messages.push_back(question.title() + "|" + question.message_1());
        // Only questions get the caller's answer: 40001 accepts and 40002 declines. Information
        // boxes are closed with 40001 in either case.
        question.on_menu_command(answer);
      } else if (next < steps.size()) {
        // The index moves on before the step's body runs, so an idle call made from inside a step
        // could not start the same step again.
        steps[next++]();
      } else if (dialog().is_running()) {
        dialog().close_dialog();
      }
    });
    result = dialog().run_modal();
    // The hook refers to locals of this call, so it has to be gone before they are.
    s.host().set_idle_hook(nullptr);
    return result;
  }
  // Takes a function rather than a rectangle, because the steps are listed before the dialog is
  // shown; the place is worked out at the moment of the click.
  std::function<void()> click_on(std::function<plat::Rect()> rect) {
    return [this, rect] { click(s.host(), rect()); };
  }
  // Returns the body as it is; it marks the steps that look at the dialog rather than act on it.
  std::function<void()> check(std::function<void()> body) { return body; }

  SCENARIO s;
  std::vector<std::string> messages;
  const std::filesystem::file_time_type moment = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
};

TEST_F(SavedGameRows, RowsAreOldestFirstWithTheAutosaveLeadingAndOtherFilesMarkedUnreadable) {
  ref<SAVED_GAME> computer = saved_game(MODE::axis_ai, "Barbarossa");
  // The difficulty of -1 is expected in the row as -50% and the bonus of 0.5 as +0.5. The other
  // computer games keep what make() gives, shown as 0% and +0.
  computer->options()->set_difficulty(-1);
  computer->options()->set_computer_experience_bonus(0.5f);
  put("Save/older.sav", computer, 100);
  // Equal times keep the listing order; a fraction of a second still counts.
  put("Save/tie_b.sav", saved_game(MODE::allied_ai), 50);
  // Stored after tie_b yet expected before it, so rows of equal time do not follow the order in
  // which the files were written.
  put("Save/tie_a.sav", saved_game(MODE::allied_ai), 50);
  put("Save/sub_2.sav", saved_game(MODE::allied_ai), 40.7);
  // Half a second newer than sub_2 and so expected after it; compared in whole seconds the two
  // could tie.
  put("Save/sub_1.sav", saved_game(MODE::allied_ai), 40.2);
  // This file is expected in no row, while the next one, a bare ".sav" of the same age, is: the
  // ending has to be in lower case, and a name of nothing but the ending is enough.
  put("Save/CAPS.SAV", saved_game(MODE::allied_ai), 30);
  put("Save/.sav", saved_game(MODE::allied_ai), 30);
  // A sound hot-seat game, but in the folder for games against the computer, so its row is
  // expected to be unreadable like the damaged ones after it.
  put("Save/hotseat.sav", saved_game(MODE::hotseat), 20);
  put_bytes("Save/garbage.sav", "not a stored game", 19);
  // This game and the two after it are stored whole, but one lacks its options, one its economy,
  // and one has a map of a single column. Being readable as a stored object is not enough for a
  // row to be usable.
  ref<SAVED_GAME> no_options = saved_game(MODE::allied_ai);
  no_options->set_options(nullptr);
  put("Save/no_options.sav", no_options, 18);
  ref<SAVED_GAME> no_economy = saved_game(MODE::allied_ai);
  no_economy->campaign()->set_economy(nullptr);
  put("Save/no_economy.sav", no_economy, 17);
  ref<SAVED_GAME> narrow = saved_game(MODE::allied_ai);
  CampaignBuilder one_column(1, 3);
  one_column.side(1, 1).side(2, 2);
  narrow->set_campaign(one_column.campaign());
  put("Save/narrow.sav", narrow, 16);
  // The newest of the listed files. By age it would be the last row; its name puts it first.
  put("Save/Autosave.sav", saved_game(MODE::allied_ai), 1);
  put_bytes("Save/\xe4\xb8\xad.sav", "", 1);  // a name with no form in the program's characters

  show({[&] {
    EXPECT_EQ(dialog().name_list(),
              (std::vector<std::string>{"Save\\Autosave.sav", "Save\\older.sav", "Save\\tie_a.sav", "Save\\tie_b.sav",
                                        "Save\\sub_2.sav", "Save\\sub_1.sav", "Save\\.sav", "Save\\hotseat.sav",
                                        "Save\\garbage.sav", "Save\\no_options.sav", "Save\\no_economy.sav",
                                        "Save\\narrow.sav"}));
    // A fixed text, so it cannot come from the file's time, which moves with the clock of the
    // machine.
    EXPECT_EQ(dialog().date_list()[1], "03/07/2026");
    EXPECT_EQ(dialog().description_list()[1], "Computer plays the Axis - Barbarossa");
    EXPECT_EQ(dialog().extra_list()[1], "Difficulty = -50%   Experience Bonus = +0.5");
    EXPECT_EQ(dialog().description_list()[2], "Computer plays the Allies - Fall");
    EXPECT_EQ(dialog().extra_list()[2], "Difficulty = 0%   Experience Bonus = +0");
    for (int row = 7; row <= 11; ++row) {
      EXPECT_EQ(dialog().description_list()[row], "File could not be read") << row;
      EXPECT_EQ(dialog().date_list()[row], "") << row;
    }
    // The last row is unreadable: no game is kept.
    EXPECT_EQ(dialog().saved_game(), nullptr);
    // Loading: the name box shows the first row's name.
    EXPECT_EQ(dialog().file_name(), "Autosave");
    // Twelve rows fit on one page, and then no page text is shown; the fifteen rows of the
    // deletion test give "Page 1 of 2".
    EXPECT_EQ(dialog().page_info_text(), "");
    s.screenshot("saved_game_dialog_load");
  }});
}

// A name of 30 accented letters is wider than its column: the row shows
// the whole letters that fit and "...", none cut where the column ends.
TEST_F(SavedGameRows, ANameWiderThanItsColumnShowsOnlyWholeLettersBeforeTheDate) {
  put("Save/short.sav", saved_game(MODE::allied_ai), 20);
  put("Save/long.sav", saved_game(MODE::allied_ai), 10);
  std::string accented;
  // Each letter is two bytes in the name on disk but a single byte, E9, in the program's
  // characters, so the list is expected to hold 30 bytes for these 60. Renaming keeps the file's
  // time, so the file stays in the second row.
  for (int i = 0; i < 30; ++i) accented += "\xc3\xa9";
  std::filesystem::rename(s.folder().host() + "/Save/long.sav", s.folder().host() + "/Save/" + accented + ".sav");
  show({[&] {
    ASSERT_EQ(dialog().name_list().size(), 2u);
    EXPECT_EQ(dialog().name_list()[1], "Save\\" + std::string(30, '\xe9') + ".sav");
    s.screenshot("saved_game_dialog_long_name");
    // Counts the pure white pixels in the rightmost from_right columns of a row's name, with rows
    // counted from 1. The rectangle is in the dialog's coordinates, while pixels are read from the
    // screen.
    const auto ink = [&](std::int32_t row, std::int32_t from_right) {
      const plat::Rect r = dialog().name_text_rect(row);
      std::int32_t white = 0;
      for (std::int32_t y = r.top; y < r.bottom; ++y)
        for (std::int32_t x = r.right - from_right; x < r.right; ++x) {
          const plat::Point at = dialog().client_to_screen({x, y});
          white += s.pixel(at.x, at.y) == 0xFFFFFFu;
        }
      return white;
    };
    // Without this check the next one would also pass for a row where nothing was drawn.
    EXPECT_GT(ink(2, dialog().name_text_rect(2).width()), 100) << "the long name is not drawn";
    EXPECT_EQ(ink(2, 1), 0) << "a letter is cut at the column's end";
  }});
}

TEST_F(SavedGameRows, LoadRefusesUnreadableAndVanishedRowsAndWarnsOfAMissingCampaignFolder) {
  // The ages 30, 20, 10 and 5 fix the rows: kept is row 1, vanishing row 2, garbage row 3 and
  // climbing row 4. highlight_box_rect counts from 1, the lists of texts from 0.
  put("Save/kept.sav", saved_game(MODE::allied_ai, "Kept"), 30);
  put("Save/vanishing.sav", saved_game(MODE::allied_ai), 20);
  put_bytes("Save/garbage.sav", "garbage", 10);
  // A campaign name that would climb out of the campaigns folder.
  put("Save/climbing.sav", saved_game(MODE::allied_ai, "..\\..\\x"), 5);
  const std::int32_t result = show({
      click_on([&] { return dialog().highlight_box_rect(3); }),
      click_on([&] { return dialog().save_load_button_rect(); }),
      check([&] {
        EXPECT_TRUE(dialog().is_running());
        // The box says only that; the file and why it is refused are the
        // error log's.
        EXPECT_EQ(messages, (std::vector<std::string>{"Error|||This saved game cannot be loaded."}));
        EXPECT_NE(s.folder().read("ERROR/errorlog.txt")
                      .find("\"garbage.sav\": the file is damaged or not a saved game"),
                  std::string::npos);
        // Removed after its row was listed as readable, so Load must cope with a file that went
        // away while the dialog was open.
        std::filesystem::remove(s.folder().host() + "/Save/vanishing.sav");
      }),
      click_on([&] { return dialog().highlight_box_rect(2); }),
      click_on([&] { return dialog().save_load_button_rect(); }),
      check([&] {
        EXPECT_TRUE(dialog().is_running());
        EXPECT_EQ(messages.size(), 2u);
        // A refused load leaves no game behind for a caller to pick up by mistake.
        EXPECT_EQ(dialog().saved_game(), nullptr);
        EXPECT_NE(s.folder().read("ERROR/errorlog.txt").find("\"vanishing.sav\": the file is damaged"),
                  std::string::npos);
      }),
      click_on([&] { return dialog().highlight_box_rect(4); }),
      click_on([&] { return dialog().save_load_button_rect(); }),
      check([&] {
        // The climbing name is never a folder: only the warning is shown.
        EXPECT_EQ(messages.back(),
                  "Warning|Could not find the campaign folder _..\\..\\x|The game continues without the campaign's "
                  "customizations.|");
        EXPECT_FALSE(dialog().is_running());
      }),
  });
  // The result is 1 when a game was loaded; the warning about the folder does not stop that.
  EXPECT_EQ(result, 1);
  ASSERT_NE(dialog().saved_game(), nullptr);
  EXPECT_EQ(dialog().saved_game()->campaign()->name(), "..\\..\\x");
  // A game against the computer leaves the file name empty after loading, unlike the e-mail game
  // further down, which keeps "turn 3".
  EXPECT_EQ(dialog().file_name(), "");
}

TEST_F(SavedGameRows, DeleteRemovesTheSelectedFileWithoutAQuestionAndKeepsTheSelectionOnAPage) {
  for (int i = 1; i <= 15; ++i) {
    // The ages fall from 99 to 85, so g01 is the oldest and row 1, and g15 is row 15. The leading
    // zero keeps all names the same length.
    put("Save/g" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".sav", saved_game(MODE::allied_ai), 100 - i);
  }
  show({
      check([&] {
        EXPECT_EQ(dialog().page_info_text(), "Page 1 of 2");
        EXPECT_EQ(dialog().page_arrows_picture(), "small_arrowsa.bmp");
      }),
      click_on([&] { return dialog().page_down_arrow_rect(); }),
      check([&] {
        // A page holds 14 rows. The offset counts the rows before the page, while the selection
        // counts from 1 over the whole list, so the first row of page two has offset 14 and
        // selection 15.
        EXPECT_EQ(dialog().list_offset(), 14);
        EXPECT_EQ(dialog().last_item_selected(), 15);
        EXPECT_EQ(dialog().file_name(), "g15");
      }),
      click_on([&] { return dialog().delete_button_rect(); }),
      check([&] {
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(s.folder().exists("Save/g15.sav"));
        EXPECT_EQ(dialog().row_count(), 14);
        // With row 15 gone the second page is empty, so the list goes back to offset 0 and the
        // selection to the new last row, 14.
        EXPECT_EQ(dialog().list_offset(), 0);
        EXPECT_EQ(dialog().last_item_selected(), 14);
        EXPECT_EQ(dialog().file_name(), "g14");
      }),
      click_on([&] { return dialog().highlight_box_rect(1); }),
      click_on([&] { return dialog().delete_button_rect(); }),
      check([&] {
        EXPECT_FALSE(s.folder().exists("Save/g01.sav"));
        // The selection stays at 1 and the rows move up, so the name box has to change to g02.
        EXPECT_EQ(dialog().last_item_selected(), 1);
        EXPECT_EQ(dialog().file_name(), "g02");
      }),
      click_on([&] { return dialog().cancel_button_rect(); }),
  });
}

TEST_F(SavedGameRows, MultiplayerFoldersDecideThePlayModeAndAnUnknownEmailCampaignIsAskedAbout) {
  s.window().set_loading_multiplayer(true);
  put("Multiplayer/Hotseat/Autosave.sav", saved_game(MODE::hotseat), 10);
  put("Multiplayer/E-mail/Autosave.sav", saved_game(MODE::email), 20);
  put("Multiplayer/Network/Autosave.sav", saved_game(MODE::network), 30);
  // Stored with the hot-seat flag but lying in the network folder: the row reads "Network -
  // Moved", and loading it must turn the flags round.
  put("Multiplayer/Network/moved.sav", saved_game(MODE::hotseat, "Moved"), 40);
  put("Multiplayer/Hotseat/computer.sav", saved_game(MODE::allied_ai), 50);
  ref<SAVED_GAME> email = saved_game(MODE::email, "Mail");
  // No campaign of this test is installed, so the original that the e-mail game carries finds no
  // match and Load asks a question.
  ref<CAMPAIGN> original = with_pictures(small_campaign());
  original->set_name("Not installed");
  email->set_original_campaign(original);
  email->set_reset_reloads_count(true);
  email->set_reloads_count(3);
  put("Multiplayer/E-mail/mail.sav", email, 60);
  const std::int32_t result = show(
      {check([&] {
         // Ages are not compared across folders: computer.sav, aged 50, stands before mail.sav,
         // aged 60. After the autosaves the rows go hot-seat, e-mail, network, while the autosaves
         // themselves stand in the reverse order.
         EXPECT_EQ(dialog().name_list(),
                   (std::vector<std::string>{"Multiplayer\\Network\\Autosave.sav", "Multiplayer\\E-mail\\Autosave.sav",
                                             "Multiplayer\\Hotseat\\Autosave.sav", "Multiplayer\\Hotseat\\computer.sav",
                                             "Multiplayer\\E-mail\\mail.sav", "Multiplayer\\Network\\moved.sav"}));
         EXPECT_EQ(dialog().description_list()[3], "File could not be read");
         EXPECT_EQ(dialog().description_list()[5], "Network - Moved");
         EXPECT_EQ(dialog().extra_list()[4], "(Moves=3)  Axis turn");
       }),
       click_on([&] { return dialog().highlight_box_rect(5); }),
       click_on([&] { return dialog().save_load_button_rect(); }),
       check([&] {
         // Answered no: the dialog stays open with the game read.
         EXPECT_EQ(messages, (std::vector<std::string>{"Warning|This game matches no installed campaign."}));
         EXPECT_TRUE(dialog().is_running());
         // Unlike a refused file, a declined question leaves the game in the dialog, so a caller
         // has to go by the result of run_modal and not by this pointer alone.
         ASSERT_NE(dialog().saved_game(), nullptr);
         EXPECT_EQ(dialog().saved_game()->campaign()->name(), "Mail");
       }),
       click_on([&] { return dialog().highlight_box_rect(6); }),
       click_on([&] { return dialog().save_load_button_rect(); })},
      40002);
  EXPECT_EQ(result, 1);
  const OPTIONS& options = *dialog().saved_game()->options();
  // The folder has overruled the stored mode: the file was saved with hotseat true and network
  // false.
  EXPECT_TRUE(options.network());
  EXPECT_FALSE(options.hotseat());
  EXPECT_FALSE(options.email());
  for (const char* folder : {"Multiplayer/Hotseat", "Multiplayer/E-mail", "Multiplayer/Network"})
    EXPECT_TRUE(std::filesystem::is_directory(s.folder().host() + "/" + folder)) << folder;
}

TEST_F(SavedGameRows, AnEmailGameOfAnInstalledCampaignLoadsWithoutAQuestionAndKeepsItsName) {
  s.window().set_loading_multiplayer(true);
  ref<CAMPAIGN> installed = with_pictures(small_campaign());
  installed->set_name("Fall");
  put_campaign(s, "Fall.cgn", installed);
  ref<SAVED_GAME> email = saved_game(MODE::email, "Fall");
  // The game carries its own copy of the installed campaign, so the match has to come from what
  // the campaign holds, not from it being the same object.
  email->set_original_campaign(deep_twin(installed));
  put("Multiplayer/E-mail/turn 3.sav", email, 10);
  // No row is clicked first: Load acts on the first row, which is selected when the dialog opens.
  EXPECT_EQ(show({click_on([&] { return dialog().save_load_button_rect(); })}), 1);
  // The one message is the warning about the campaign's folder, which proves that the question
  // about an unknown campaign was not asked.
  EXPECT_TRUE(messages.size() == 1 && messages[0].rfind("Warning|Could not find", 0) == 0);
  EXPECT_EQ(dialog().file_name(), "turn 3");
  EXPECT_TRUE(dialog().saved_game()->options()->email());
}

TEST_F(SavedGameRows, RandomBytesInTheSaveFolderGiveUnreadableRowsNeverACrash) {
  put("Save/valid.sav", saved_game(MODE::allied_ai), 100);
  const std::string valid = s.folder().read("Save/valid.sav");
  // The fixed seed gives the same damage on every run, so a failing row can be reproduced.
  std::mt19937 random(28);
  for (int i = 0; i < 40; ++i) {
    std::string bytes = valid;
    if (i % 4 == 0) {
      // Every fourth file is cut short. The remainder is below the old size, so at least one byte
      // goes and the file may even be empty.
      bytes.resize(random() % bytes.size());
    } else {
      // One to eight bytes are overwritten. A new byte may equal the old one or land where nothing
      // checks it, so such a file may still be readable, and the test does not demand otherwise.
      for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips)
        bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    put_bytes("Save/fuzz" + std::to_string(i) + ".sav", bytes, 50 - i);
  }
  show({check([&] {
    EXPECT_EQ(dialog().row_count(), 41);
    for (std::int32_t row = 1; row <= dialog().row_count(); ++row) {
      const bool unreadable = dialog().description_list()[row - 1] == "File could not be read";
      // Whichever way a file falls, its row must be consistent: an unreadable row has no date and
      // a readable one has.
      EXPECT_EQ(unreadable, dialog().date_list()[row - 1].empty()) << row;
    }
  })});
}

}  // namespace
}  // namespace qv7::test
