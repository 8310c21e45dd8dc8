// File and folder dialogs through an answerer: the checks on the answer;
// and the layer's own dialog driven as an author drives it: typing a name,
// opening folders, the question before a save replaces a file, Cancel.

#include "platform/ui/file_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/support/temp_folder.hpp"

namespace plat {
namespace {

std::string program_form(std::string host) {
  std::replace(host.begin(), host.end(), '/', '\\');
  return host;
}

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = program_form(temp_.host()) + "\\";
    write_file_atomic(folder_ + "Europe.cgn", "x");
    create_folders(folder_ + "_Europe");
  }
  void TearDown() override { set_file_dialog_presenter(nullptr); }
  std::optional<std::string> answer(FileDialogRequest::Kind kind, std::optional<std::string> choice,
                                    std::uint32_t flags = 0) {
    FileDialogRequest request;
    request.kind = kind;
    request.initial_folder = folder_;
    request.filter_pattern = "*.cgn";
    request.default_extension = "cgn";
    request.flags = flags;
    set_file_dialog_presenter([&](const FileDialogRequest& asked) {
      seen_ = asked;
      return choice;
    });
    return show_file_dialog(request);
  }
  qv7::test::TempFolder temp_;
  std::string folder_;
  FileDialogRequest seen_;
};

TEST_F(FileDialogs, AnswersAreCheckedAsTheCallersExpect) {
  using K = FileDialogRequest::Kind;
  EXPECT_EQ(answer(K::OPEN, "Europe.cgn", OFN_FILEMUSTEXIST), folder_ + "Europe.cgn");
  EXPECT_EQ(seen_.filter_pattern, "*.cgn");
  EXPECT_EQ(answer(K::OPEN, "Asia.cgn", OFN_FILEMUSTEXIST), std::nullopt);
  EXPECT_EQ(answer(K::OPEN, std::nullopt), std::nullopt);
  EXPECT_EQ(answer(K::SAVE, "Asia", OFN_NOCHANGEDIR), folder_ + "Asia.cgn");
  EXPECT_EQ(answer(K::SAVE, folder_ + "Asia.cgn"), folder_ + "Asia.cgn");
  EXPECT_EQ(answer(K::SAVE, ""), std::nullopt);
  EXPECT_EQ(answer(K::FOLDER, folder_ + "_Europe"), folder_ + "_Europe");
  EXPECT_EQ(answer(K::FOLDER, folder_ + "_Asia"), std::nullopt);
  // A NUL would cut the path the file system is asked about at "_Europe".
  EXPECT_EQ(answer(K::FOLDER, folder_ + "_Europe" + std::string(1, '\0') + "x"), std::nullopt);
  EXPECT_EQ(answer(K::OPEN, folder_ + "Europe.cgn" + std::string(1, '\0') + "x", OFN_FILEMUSTEXIST), std::nullopt);
}

// The own dialog over a folder with "Europe.cgn", "notes.txt" and the
// folder "_Europe" holding "inner.cgn"; each step runs when the dialog's
// loop is idle, one per idle turn.
class OwnFileDialog : public FileDialogs {
 protected:
  void SetUp() override {
    FileDialogs::SetUp();
    write_file_atomic(folder_ + "notes.txt", "x");
    write_file_atomic(folder_ + "_Europe\\inner.cgn", "x");
    main_.create(host_.desktop(), nullptr, nullptr, Rect{0, 0, 800, 600}, WS_POPUP | WS_VISIBLE);
    main_.set_focus();
    set_message_box_presenter([this](const MessageBoxRequest& r) {
      questions_.push_back(r.text);
      return answers_.empty() ? IDOK : [this] {
        const std::int32_t a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
      }();
    });
  }
  void TearDown() override {
    set_message_box_presenter(nullptr);
    FileDialogs::TearDown();
  }
  using STEP = std::function<void(FileDialogWindow&)>;
  std::optional<std::string> run(FileDialogRequest::Kind kind, std::vector<STEP> steps, bool new_folder = false,
                                 std::size_t prefix = 0) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = "Pick";
    request.initial_folder = folder_;
    request.filter_pattern = kind == FileDialogRequest::Kind::FOLDER ? "" : "*.cgn";
    request.default_extension = "cgn";
    request.flags = kind == FileDialogRequest::Kind::OPEN ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT;
    request.new_folder_button = new_folder;
    request.name_prefix_size = prefix;
    request.owner = &main_;
    if (adjust_) adjust_(request);
    std::size_t next = 0;
    host_.set_idle_hook([&](HeadlessHost&) {
      FileDialogWindow* dialog = running_file_dialog();
      if (!dialog) return;
      if (next < steps.size()) {
        steps[next++](*dialog);
      } else {
        dialog->on_menu_command(2);  // a script that runs out cancels
      }
      host_.move_mouse(0, 0);  // the loop looks again: the next step
    });
    auto answer = show_file_dialog(request);
    host_.set_idle_hook(nullptr);
    return answer;
  }
  static STEP type(const std::string& text) {
    return [text](FileDialogWindow& d) {
      d.name_field().set_box_text("");
      for (char c : text) d.name_field().on_char(static_cast<unsigned char>(c));
    };
  }
  static STEP ok() {
    return [](FileDialogWindow& d) { d.on_menu_command(1); };
  }
  // A click (or a double click) on the row of that text.
  static STEP row(const std::string& text, bool twice = false) {
    return [text, twice](FileDialogWindow& d) {
      ListBox& list = d.entries();
      for (std::int32_t i = 0; i < list.count(); ++i) {
        if (list.text(i) != text) continue;
        list.set_cur_sel(i);
        d.notify(list, twice ? LBN_DBLCLK : LBN_SELCHANGE);
        return;
      }
      ADD_FAILURE() << "no row " << text << " in " << d.folder();
    };
  }
  HeadlessHost host_{1024, 768};
  Window main_;
  std::vector<std::string> questions_;
  std::vector<std::int32_t> answers_;
  std::function<void(FileDialogRequest&)> adjust_;  // changes each request of run
};

TEST_F(OwnFileDialog, SaveAsTakesATypedNameAndAsksBeforeReplacingAFile) {
  using K = FileDialogRequest::Kind;
  std::vector<std::string> rows;
  auto screenshot_and_list = [&](FileDialogWindow& d) {
    for (std::int32_t i = 0; i < d.entries().count(); ++i) rows.push_back(d.entries().text(i));
    host_.save_window_screenshot(d, "file_dialog_save_as.png");
  };
  EXPECT_EQ(run(K::SAVE, {type("Asia"), screenshot_and_list, ok()}), folder_ + "Asia.cgn");
  // Sub-folders first, then the files of the filter; at the top of the
  // dialog's folder there is no way up.
  EXPECT_EQ(rows, (std::vector<std::string>{"[_Europe]", "Europe.cgn"}));
  EXPECT_TRUE(questions_.empty());

  // Onto an existing file: No keeps the dialog open, Yes answers the file.
  answers_ = {IDNO, IDYES};
  EXPECT_EQ(run(K::SAVE, {type("Europe"), ok(), ok()}), folder_ + "Europe.cgn");
  ASSERT_EQ(questions_.size(), 2u);
  EXPECT_NE(questions_[0].find("Europe.cgn already exists"), std::string::npos) << questions_[0];
  // The caller's own words for the question.
  questions_.clear();
  answers_ = {IDYES};
  adjust_ = [](FileDialogRequest& r) { r.overwrite_question = "is there. Replace?"; };
  EXPECT_EQ(run(K::SAVE, {type("Europe"), ok()}), folder_ + "Europe.cgn");
  adjust_ = nullptr;
  EXPECT_EQ(questions_, std::vector<std::string>{"Europe.cgn is there. Replace?\t"});

  // A name that would lead elsewhere is refused with a box; Cancel answers
  // nothing.
  questions_.clear();
  EXPECT_EQ(run(K::SAVE, {type("..\\Asia"), ok(), [](FileDialogWindow& d) { d.on_menu_command(2); }}), std::nullopt);
  EXPECT_EQ(questions_.size(), 1u);
}

TEST_F(OwnFileDialog, ASaveThatAppendsAsksNothingAndARootFolderIsNeverLeft) {
  using K = FileDialogRequest::Kind;
  adjust_ = [](FileDialogRequest& r) { r.flags = OFN_NOCHANGEDIR; };
  EXPECT_EQ(run(K::SAVE, {type("Europe"), ok()}), folder_ + "Europe.cgn");
  EXPECT_TRUE(questions_.empty());
  // Rooted in "_Europe": neither "[..]" nor a typed ".." leads above it.
  adjust_ = [this](FileDialogRequest& r) {
    r.initial_folder = folder_ + "_Europe";
    r.root_folder = folder_ + "_Europe";
  };
  std::string shown;
  std::vector<std::string> rows;
  EXPECT_EQ(run(K::OPEN, {type(".."), ok(),
                          [&](FileDialogWindow& d) {
                            shown = d.folder();
                            for (std::int32_t i = 0; i < d.entries().count(); ++i) rows.push_back(d.entries().text(i));
                          }}),
            std::nullopt);
  EXPECT_EQ(shown, folder_ + "_Europe\\");
  EXPECT_EQ(rows, std::vector<std::string>{"inner.cgn"});
}

// A save's file gets the extension, and the editor makes the folder
// "_<name>": the longest name that fits both is taken and really written,
// and saved again over itself; a longer one is refused with a box that
// counts the characters typed, whatever bytes the host's name gives them.
// A pasted name loses its control bytes as a typed one does.
TEST_F(OwnFileDialog, SaveAsRefusesANameTooLongForTheFileSystemAndCleansAPastedOne) {
  using K = FileDialogRequest::Kind;
  const std::string longest(251, 'n');
  const std::optional<std::string> taken = run(K::SAVE, {type(longest), ok()}, false, 1);
  ASSERT_EQ(taken, folder_ + longest + ".cgn");
  EXPECT_NO_THROW(write_file_atomic(*taken, "x"));
  EXPECT_NO_THROW(create_folders(folder_ + "_" + longest));
  // Listed, picked and saved back.
  answers_ = {IDYES};
  EXPECT_EQ(run(K::SAVE, {row(longest + ".cgn"), ok()}, false, 1), taken);
  EXPECT_NO_THROW(write_file_atomic(*taken, "y"));
  EXPECT_EQ(read_file(*taken), "y");
  struct CASE {
    std::string name;
    const char* box;
  };
  // A letter outside ASCII takes two bytes of the host's name.
  for (const CASE& c : {CASE{std::string(252, 'n'), "only its first 251 characters fit"},
                        CASE{std::string(300, 'n'), "only its first 251 characters fit"},
                        CASE{std::string(126, '\xe9'), "only its first 125 characters fit"},
                        CASE{std::string(124, '\xe9') + "nnn\xe9", "only its first 127 characters fit"}}) {
    SCOPED_TRACE(c.name.size());
    questions_.clear();
    EXPECT_EQ(run(K::SAVE, {type(c.name), ok()}, false, 1), std::nullopt);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_NE(questions_[0].find(c.box), std::string::npos) << questions_[0];
  }
  const std::string accented = std::string(124, '\xe9') + "nnn";
  EXPECT_EQ(run(K::SAVE, {type(accented), ok()}, false, 1), folder_ + accented + ".cgn");
  EXPECT_NO_THROW(write_file_atomic(folder_ + accented + ".cgn", "x"));
  // Without a prefix or an added extension the file's own name sets the limit.
  EXPECT_EQ(run(K::SAVE, {type(std::string(252, 'n') + ".cg"), ok()}), folder_ + std::string(252, 'n') + ".cg");
  host_.set_clipboard("As\x01i\ta\x7F X\r\nsecond line");
  const STEP paste = [](FileDialogWindow& d) {
    d.name_field().set_box_text("");
    d.name_field().on_char(22);
  };
  EXPECT_EQ(run(K::SAVE, {paste, ok()}), folder_ + "Asia X.cgn");
}

// Every kind of dialog measures a typed name in the host's bytes, as a
// save does: a name or a path the file system cannot take is refused with a
// box and the dialog stays, so no caller gets a file it can neither open
// nor make; a folder that cannot be made is a box too.
TEST_F(OwnFileDialog, EveryKindRefusesANameTooLongForTheHostAndAFolderThatCannotBeMadeIsABox) {
  using K = FileDialogRequest::Kind;
  adjust_ = [](FileDialogRequest& r) { r.flags = 0; };  // an open whose caller checks the file itself
  // 128 letters "\xe9" fit the name field and are 256 bytes on the host.
  const std::string too_long(128, '\xe9');
  struct CASE {
    const char* what;
    K kind;
    bool new_folder;
  };
  for (const CASE& c : {CASE{"open", K::OPEN, false}, CASE{"choose a folder", K::FOLDER, false},
                        CASE{"make a folder", K::FOLDER, true}}) {
    SCOPED_TRACE(c.what);
    questions_.clear();
    std::optional<std::string> answer;
    EXPECT_NO_THROW(answer = run(c.kind, {type(too_long), ok()}, c.new_folder));
    EXPECT_EQ(answer, std::nullopt);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_NE(questions_[0].find("too long: only its first 127 characters fit"), std::string::npos) << questions_[0];
  }
  const std::string longest = std::string(127, '\xe9') + "n";
  EXPECT_EQ(run(K::FOLDER, {type(longest), ok()}, true), folder_ + longest);
  EXPECT_TRUE(is_folder(folder_ + longest));

  // The whole path counts too: deep below, the longest name the host's
  // path takes is made, one byte more is refused.
  std::string deep = folder_;
  while (host_path(deep).size() + 201 < 4050) deep += std::string(200, 'd') + "\\";
  create_folders(deep);
  const std::size_t room = longest_path - host_path(deep).size();
  ASSERT_LT(room, longest_file_name);
  adjust_ = [&](FileDialogRequest& r) { r.initial_folder = deep; };
  questions_.clear();
  std::optional<std::string> answer;
  EXPECT_NO_THROW(answer = run(K::FOLDER, {type(std::string(room + 1, 'n')), ok()}, true));
  EXPECT_EQ(answer, std::nullopt);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_NE(questions_[0].find("only its first " + std::to_string(room) + " characters fit"), std::string::npos)
      << questions_[0];
  EXPECT_EQ(run(K::FOLDER, {type(std::string(room, 'n')), ok()}, true), deep + std::string(room, 'n'));
  EXPECT_TRUE(is_folder(deep + std::string(room, 'n')));

  // A file holds the new folder's name: the box gives the reason.
  adjust_ = nullptr;
  questions_.clear();
  EXPECT_NO_THROW(answer = run(K::FOLDER, {type("notes.txt"), ok()}, true));
  EXPECT_EQ(answer, std::nullopt);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_NE(questions_[0].find("notes.txt"), std::string::npos) << questions_[0];
}

// A name holding NUL characters is no name: the file system would be asked
// about the name cut at the first, "_Europe", which exists.
TEST_F(OwnFileDialog, TheChooserRefusesANameHoldingANul) {
  using K = FileDialogRequest::Kind;
  const std::string name = "_Europe" + std::string(1, '\0') + std::string(247, '\xe9');
  const STEP put = [name](FileDialogWindow& d) { d.name_field().set_box_text(name); };
  for (const bool new_folder : {false, true}) {
    SCOPED_TRACE(new_folder);
    questions_.clear();
    EXPECT_EQ(run(K::FOLDER, {put, ok()}, new_folder), std::nullopt);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_NE(questions_[0].find("is not a file or folder name"), std::string::npos) << questions_[0];
  }
  EXPECT_EQ(list_folder(folder_), (std::vector<std::string>{"_Europe", "Europe.cgn", "notes.txt"}));
}

TEST_F(OwnFileDialog, FoldersOpenAndTheChooserTakesTheFolderShownOrANewOne) {
  using K = FileDialogRequest::Kind;
  std::string inside;
  EXPECT_EQ(run(K::OPEN, {row("[_Europe]", true), [&](FileDialogWindow& d) { inside = d.folder(); },
                          row("inner.cgn"), ok()}),
            folder_ + "_Europe\\inner.cgn");
  EXPECT_EQ(inside, folder_ + "_Europe\\");
  // Up again with "[..]" and a file picked there.
  EXPECT_EQ(run(K::OPEN, {row("[_Europe]", true), row("[..]", true), row("Europe.cgn"), ok()}),
            folder_ + "Europe.cgn");
  // A folder chooser: OK without a name takes the folder shown; a folder
  // row's name takes that folder; a new name makes it when allowed.
  EXPECT_EQ(run(K::FOLDER, {ok()}), folder_.substr(0, folder_.size() - 1));
  EXPECT_EQ(run(K::FOLDER, {row("[_Europe]"), ok()}), folder_ + "_Europe");
  EXPECT_EQ(run(K::FOLDER, {type("Fresh"), ok()}, true), folder_ + "Fresh");
  EXPECT_TRUE(is_folder(folder_ + "Fresh"));
  questions_.clear();
  EXPECT_EQ(run(K::FOLDER, {type("Other"), ok()}, false), std::nullopt);
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_FALSE(is_folder(folder_ + "Other"));
}

TEST(FilePattern, MatchesTheExtensionWithoutCase) {
  struct CASE {
    const char* name;
    const char* pattern;
    bool match;
  };
  for (const CASE& c : {CASE{"Europe.cgn", "*.cgn", true}, CASE{"EUROPE.CGN", "*.cgn", true},
                        CASE{".cgn", "*.cgn", false}, CASE{"Europe.cgn.bak", "*.cgn", false},
                        CASE{"map.txt", "*", true}, CASE{"map.txt", "", true}}) {
    EXPECT_EQ(matches_file_pattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  }
}

}  // namespace
}  // namespace plat
