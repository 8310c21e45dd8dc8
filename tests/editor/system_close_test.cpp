// The system's request to end the editor (SIGTERM, a logout): a modal
// dialog closes as its Escape does; then the editor ends at once, unless
// the campaign has unsaved changes, which the save question offers to keep
// (Cancel keeps the editor and its work); a second request while the
// question is open ends the editor without writing, and so does a request
// that meets any other question. The window's close box closes the
// dialogs the same way and then asks what File > Exit asks.

#include <gtest/gtest.h>

#include <deque>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/select_map_position_dialog.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/desktop_message_box.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class SystemClose : public UnitDialogsFixture {
 public:
  // Every box is recorded; the questions get these answers in turn.
  void answer(std::deque<std::int32_t> answers) {
    answers_ = std::move(answers);
    plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      return host->desktop().run_box([&] {
        boxes.push_back(r);
        if (r.buttons() == plat::MB_OK || answers_.empty()) return plat::IDOK;
        const std::int32_t a = answers_.front();
        answers_.pop_front();
        return a;
      });
    });
  }
  bool any_failure_box() const {
    for (const auto& b : boxes) {
      if (b.text.find("FAILED") != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::deque<std::int32_t> answers_;
};

TEST_F(SystemClose, ADialogClosesFirstThenTheSaveQuestionDecides) {
  open_campaign();
  window->set_last_saved_campaign(deep_twin(std::static_pointer_cast<ANY>(window->game()->campaign())));
  window->game()->campaign()->set_description("changed, not saved");
  answer({plat::IDCANCEL, plat::IDNO});
  auto& go_to = window->select_map_position_dialog();
  int requests = 0;
  bool kept_after_cancel = false;
  on_idle = [&] {
    // The Save state follows the campaign at the next timer tick.
    if (requests == 0 && go_to.is_running() && window->main_menu().is_enabled(40003)) {
      ++requests;
      host->close_program();
    } else if (requests == 1 && !go_to.is_running() && boxes.size() == 1) {
      // Cancel on the save question: the editor stays with its changes.
      kept_after_cancel = window->exists() && window->game()->campaign()->description() == "changed, not saved";
      ++requests;
      host->close_program();
    }
  };
  host->desktop().post_command(window, 40070);
  host->desktop().run();
  EXPECT_EQ(go_to.result_id(), 2);
  EXPECT_TRUE(kept_after_cancel);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, window->localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t");
  EXPECT_FALSE(any_failure_box());
  EXPECT_FALSE(window->exists());
  EXPECT_TRUE(exits.empty());
}

TEST_F(SystemClose, AtTheFirstStartsVideoModeDialogTheEditorEndsOnceStarted) {
  answer_video_mode_dialog = false;
  bool sent = false;
  on_idle = [&] {
    if (!sent && application->main_window().video_mode_dialog().is_running()) {
      sent = true;
      host->close_window();
    }
  };
  editor::MAIN_WINDOW& w = start();
  answer({plat::IDYES});
  EXPECT_TRUE(sent);
  EXPECT_EQ(w.video_mode_dialog().result_id(), 2);
  EXPECT_EQ(application->run(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, w.localized_text("#DO_YOU_WANT_TO_EXIT=") + "\t");
  EXPECT_FALSE(w.exists());
  EXPECT_TRUE(exits.empty());
}

// The close box asks; No keeps the editor. A close box while the question
// is open is not taken (the window waits for the answer).
TEST_F(SystemClose, TheCloseBoxAsksAndNoKeepsTheEditor) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  bool in_box = false;
  bool kept = false;
  plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    return host->desktop().run_box([&] {
      boxes.push_back(r);
      if (boxes.size() > 1) return plat::IDYES;
      in_box = true;
      host->close_window();
      host->run_script();
      in_box = false;
      return plat::IDNO;
    });
  });
  int sent = 0;
  on_idle = [&] {
    if (in_box) return;
    if (sent == 1 && boxes.size() == 1) kept = w.exists();
    if (sent == 0 || (sent == 1 && boxes.size() == 1)) {
      ++sent;
      host->close_window();
    }
  };
  EXPECT_EQ(application->run(), 0);
  EXPECT_TRUE(kept);
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) EXPECT_EQ(box.text, w.localized_text("#DO_YOU_WANT_TO_EXIT=") + "\t");
  EXPECT_FALSE(w.exists());
  EXPECT_TRUE(exits.empty());
}

// File > Exit's question is open when the system asks the editor to end:
// the editor ends without the answer.
TEST_F(SystemClose, TheSystemsRequestEndsTheEditorWhileAQuestionIsOpen) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    return host->desktop().run_box([&] {
      boxes.push_back(r);
      host->close_program();
      return plat::run_message_box(host->desktop(), r);
    });
  });
  host->desktop().post_command(&w, 40018);
  EXPECT_EQ(application->run(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, w.localized_text("#DO_YOU_WANT_TO_EXIT=") + "\t");
  EXPECT_TRUE(host->desktop().quit_requested());
  EXPECT_TRUE(exits.empty());
}

TEST_F(SystemClose, WithNothingUnsavedTheEditorEndsWithoutAQuestion) {
  open_campaign();
  answer({plat::IDNO});
  host->close_program();
  host->desktop().run();
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(window->exists());
  EXPECT_TRUE(exits.empty());
}

TEST_F(SystemClose, ASecondRequestDuringTheSaveQuestionEndsWithoutWriting) {
  open_campaign();
  window->set_last_saved_campaign(deep_twin(std::static_pointer_cast<ANY>(window->game()->campaign())));
  window->game()->campaign()->set_description("changed, not saved");
  std::vector<std::string> saved;
  editor::MAIN_WINDOW::set_save_observer([&](const std::string& path) { saved.push_back(path); });
  // The question is the layer's own box, open until the second request.
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    return host->desktop().run_box([&] {
      boxes.push_back(r);
      host->close_program();
      return plat::run_message_box(host->desktop(), r);
    });
  });
  host->close_program();
  host->desktop().run();
  editor::MAIN_WINDOW::set_save_observer(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, window->localized_text("#SAVE_FILE_BEFORE_EXITING=") + "\t");
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(window->exists());
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
