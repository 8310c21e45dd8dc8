// The saved game dialog during a game: the proposed names, typing with its
// refused characters and length limit, saving with the overwrite question,
// a file that cannot be written, the last page after a save, the e-mail
// save that ends a turn, a saved game that reads back equal, and names of
// Windows-1252 letters, also on the host in those bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

using game::SAVED_GAME_DIALOG;

class SavedGameSave : public ::testing::Test {
 protected:
  void SetUp() override {
    g.start_game();
    g.window().set_show_game();
    g.campaign().date()->make(1939, 9, 1);
  }
  SAVED_GAME_DIALOG& dialog() { return *g.window().saved_game_dialog(); }
  plat::HeadlessHost& host() { return g.scenario().host(); }
  std::string program() { return g.scenario().folder().program(); }
  std::string host_path(const std::string& relative) { return g.scenario().folder().host() + "/" + relative; }

  // Shows the dialog (or runs `open`); the steps run in turn while it
  // waits, questions get `answer`, and the dialog is closed from outside
  // when the steps are done.
  std::int32_t show(std::vector<std::function<void()>> steps, const std::function<std::int32_t()>& open = nullptr) {
    std::size_t next = 0;
    std::int32_t result = 0;
    host().set_idle_hook([&](plat::HeadlessHost&) {
      auto& question = *dialog().question_message_dialog();
      if (question.is_running()) {
        questions.push_back(question.title() + "|" + question.message_3());
        question.on_menu_command(answer);
      } else if (next < steps.size()) {
        steps[next++]();
      } else if (dialog().is_running()) {
        dialog().close_dialog();
      }
    });
    result = open ? open() : dialog().run_modal();
    host().set_idle_hook(nullptr);
    return result;
  }
  std::function<void()> save() {
    return [this] { click(host(), dialog().save_load_button_rect()); };
  }
  // Replaces the proposed name by the text typed.
  std::function<void()> type_name(const std::string& name) {
    return [this, name] {
      for (std::size_t i = dialog().edit()->text().size(); i > 0; --i) host().key(plat::VK_BACK);
      host().type(name);
    };
  }

  GAME_SCREEN g{8, 6};
  std::vector<std::string> questions;
  int answer = 40001;
};

TEST_F(SavedGameSave, TypingRefusesCharactersAndTheLimitAndTheSaveReadsBackEqual) {
  g.options().set_difficulty(1);
  bool moved_back = false;
  const std::int32_t result = show({
      [&] {
        EXPECT_EQ(dialog().file_name(), "1939 - 09 - 01_");
        EXPECT_EQ(dialog().row_count(), 0);
        g.scenario().screenshot("saved_game_dialog_save");
      },
      type_name("a:b"),
      [&] {
        EXPECT_EQ(dialog().file_name(), "ab_");
        // Every refused character, one key at a time.
        host().type("\\/:*?\"<>|");
      },
      [&] {
        EXPECT_EQ(dialog().file_name(), "ab_");
        host().type(std::string(40, 'x'));
      },
      [&] {
        EXPECT_EQ(dialog().edit()->text(), "ab" + std::string(28, 'x'));
        // Typing "a", a slash and "?" pasted at once: the end goes first.
        type_name("round")();
        host().set_clipboard("tr/ip?");
        host().key_down(plat::VK_CONTROL);
        host().key('V');
        host().key_up(plat::VK_CONTROL);
      },
      [&] {
        EXPECT_EQ(dialog().file_name(), "roundtr_");
        // Holding the left arrow: the caret is back at the end within a
        // tick of the dialog's timer.
        host().key_down(plat::VK_LEFT);
      },
      [&] { moved_back = dialog().edit()->selection_end() < 7; },
      // Idle moments without input let the virtual clock reach the tick.
      [] {}, [] {}, [] {},
      [&] {
        EXPECT_TRUE(moved_back);
        EXPECT_EQ(dialog().edit()->selection_end(), 7);
        host().key_up(plat::VK_LEFT);
      },
      save(),
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog().file_name(), "");
  auto stored = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(program() + "Save\\roundtr.sav"));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(deep_equal(stored->campaign(), g.window().game()->campaign()));
  EXPECT_TRUE(deep_equal(stored->options(), g.window().game()->options()));
  EXPECT_EQ(stored->original_campaign(), nullptr);
  EXPECT_EQ(stored->version(), "v1.07");
  // The stored game shares nothing with the running one.
  EXPECT_NE(stored->campaign().get(), g.window().game()->campaign().get());
}

TEST_F(SavedGameSave, OverwriteIsAskedAndAFileThatCannotBeWrittenKeepsTheDialogOpen) {
  g.scenario().folder().write("Save/old.sav", "");
  store(std::make_shared<OPTIONS>(), program() + "Save\\old.sav");
  const std::string before = g.scenario().folder().read("Save/old.sav");
  answer = 40002;
  // After No the name takes the keys again.
  show({type_name("old"), save(),
        [&] {
          EXPECT_EQ(questions, (std::vector<std::string>{"Overwrite|A saved game of this name exists. Replace it?"}));
          EXPECT_TRUE(dialog().is_running());
          EXPECT_EQ(dialog().file_name(), "old_");
          EXPECT_EQ(g.scenario().folder().read("Save/old.sav"), before);
          host().key(plat::VK_BACK);
          host().type("d2");
        },
        [&] { EXPECT_EQ(dialog().file_name(), "old2_"); }});
  // A read-only file: the store reports it, the old file stays, the dialog
  // stays open and nothing says the game was saved.
  std::filesystem::permissions(host_path("Save/old.sav"), std::filesystem::perms::owner_read);
  answer = 40001;
  show({type_name("old"), save(), [&] {
          EXPECT_TRUE(dialog().is_running());
          EXPECT_EQ(g.scenario().folder().read("Save/old.sav"), before);
          ASSERT_FALSE(host().message_boxes().empty());
          EXPECT_NE(host().message_boxes().back().text.find("File was not writable"), std::string::npos);
        }});
  std::filesystem::permissions(host_path("Save/old.sav"), std::filesystem::perms::owner_all);
  EXPECT_EQ(show({type_name("old"), save()}), 1);
  EXPECT_NE(g.scenario().folder().read("Save/old.sav"), before);

  // A save folder that cannot be made or written: listed empty, the save
  // reported, the dialog open.
  std::filesystem::remove_all(host_path("Save"));
  g.scenario().folder().write("Save", "a file where the folder belongs");
  const std::size_t boxes = host().message_boxes().size();
  show({type_name("new"), save(), [&] {
          EXPECT_TRUE(dialog().is_running());
          EXPECT_EQ(dialog().row_count(), 0);
          EXPECT_EQ(host().message_boxes().size(), boxes + 1);
        }});
}

TEST_F(SavedGameSave, ANameOfWindows1252LettersIsSavedUnderItsHostNameAndListed) {
  // The file names on the host are UTF-8; the list shows the names typed.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"1939 - 10 - 20\xe9t\xe9", "1939 - 10 - 20\xc3\xa9t\xc3\xa9"},
      {"\x80 \x8a\x9f", "\xe2\x82\xac \xc5\xa0\xc5\xb8"},  // euro, S caron, Y diaeresis
  };
  std::vector<std::string> listed;
  for (const auto& [typed, host_name] : names) {
    EXPECT_EQ(show({type_name(typed), save()}), 1) << typed;
    EXPECT_TRUE(g.scenario().folder().exists("Save/" + host_name + ".sav")) << typed;
    listed.push_back("Save\\" + typed + ".sav");
  }
  show({[&] {
    EXPECT_EQ(dialog().name_list(), listed);
    for (const std::string& description : dialog().description_list()) EXPECT_NE(description, "File could not be read");
  }});
  auto stored = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(program() + listed[0]));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(deep_equal(stored->campaign(), g.window().game()->campaign()));
}

// An earlier build named its files with the program's own bytes: such a
// save is listed under its name and a save of that name replaces it.
TEST_F(SavedGameSave, ASaveNamedInWindows1252BytesOnTheHostIsListedAndReplacedUnderThatName) {
  g.scenario().folder().write("Save/\xe9t\xe9.sav", "");
  show({[&] { EXPECT_EQ(dialog().name_list(), std::vector<std::string>{"Save\\\xe9t\xe9.sav"}); },
        type_name("\xe9t\xe9"), save()});
  EXPECT_EQ(questions, (std::vector<std::string>{"Overwrite|A saved game of this name exists. Replace it?"}));
  EXPECT_NE(g.scenario().folder().read("Save/\xe9t\xe9.sav"), "");
  EXPECT_FALSE(g.scenario().folder().exists("Save/\xc3\xa9t\xc3\xa9.sav"));
  const auto stored = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(program() + "Save\\\xe9t\xe9.sav"));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(deep_equal(stored->campaign(), g.window().game()->campaign()));
}

TEST_F(SavedGameSave, TheFifteenthSaveShowsTheLastPageAndTheEmailSaveRepeatsUntilStored) {
  for (int i = 1; i <= 14; ++i) show({type_name("g" + std::to_string(100 + i)), save()});
  show({type_name("g115"), save()});
  // The save ends on the last page with the new row selected.
  EXPECT_EQ(dialog().row_count(), 15);
  EXPECT_EQ(dialog().list_offset(), 14);
  EXPECT_EQ(dialog().last_item_selected(), 15);
  EXPECT_EQ(dialog().name_list().back(), "Save\\g115.sav");

  // E-mail: no cancel; Escape shows the dialog again until a save is stored.
  g.options().set_ai(false);
  g.options().set_email(true);
  g.window().set_original_campaign(small_campaign());
  g.window().set_last_campaign(small_campaign());
  // The proposed e-mail name loses what typing would refuse.
  g.window().set_localized_text("#E-MAIL=", "Email: turn?");
  int showings = 0;
  const std::int32_t result = show(
      {[&] {
         ++showings;
         EXPECT_EQ(dialog().file_name(), "Email_");
         EXPECT_EQ(dialog().button_rectangle_array()->count(), 2);
         g.scenario().screenshot("saved_game_dialog_email");
         host().key(plat::VK_ESCAPE);
       },
       [&] {
         ++showings;
         EXPECT_TRUE(dialog().is_running());
         EXPECT_EQ(dialog().file_name(), "Email_");
         save()();
       }},
      [&] { return dialog().run_email_save(); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(showings, 2);
  auto stored = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(program() + "Multiplayer\\E-mail\\Email.sav"));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(deep_equal(stored->original_campaign(), g.window().original_campaign()));
  EXPECT_NE(stored->last_campaign(), nullptr);
}

}  // namespace
}  // namespace qv7::test
