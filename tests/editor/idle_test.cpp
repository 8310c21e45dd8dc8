// The editor with "Europe 1939" open and untouched at 1280 x 1024: ten
// seconds without input neither draw (nothing is presented after the first
// frame) nor compare the campaign with its saved state again.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "editor/main_window.hpp"
#include "platform/core/clock.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

class IdleEditor : public EditorFixture {
 protected:
  void TearDown() override {
    plat::set_file_dialog_presenter(nullptr);
    EditorFixture::TearDown();
  }
  void idle(std::uint64_t milliseconds) {
    const std::uint64_t end = plat::clock().milliseconds() + milliseconds;
    host->desktop().run_until([&] { return plat::clock().milliseconds() >= end; });
  }
};

TEST_F(IdleEditor, EuropeOpenAndUntouchedPresentsAndComparesNothing) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  const std::string path = temp.program() + "Campaigns\\Europe 1939.cgn";
  plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
  host->desktop().post_command(&w, 40002);
  host->run_script();
  ASSERT_EQ(w.file_name(), path);
  w.set_focus();
  idle(1000);
  const std::uint64_t comparisons = w.save_state_comparisons();
  // The ticks of that second recomputed the states (one comparison).
  EXPECT_GE(comparisons, 1u);
  const int presents = host->presents();

  idle(10000);
  EXPECT_EQ(w.save_state_comparisons(), comparisons);
  EXPECT_EQ(host->presents(), presents);
  EXPECT_FALSE(w.main_menu().is_enabled(40003));
}

}  // namespace
}  // namespace qv7::test
