#pragma once
// The editor with a small campaign open whose tables are copies of the
// editor's default tables, and a way to drive a modal dialog: each step runs
// at one idle turn of the dialog's loop, with the screen painted between
// steps; the dialog ends with OK when the steps leave it open.

#include <functional>
#include <string>
#include <vector>

#include "common/model/campaign.hpp"
#include "platform/ui/dialog.hpp"
#include "tests/editor/map_display_fixture.hpp"

namespace qv7::test {

// Runs the dialog modally with the steps, one at each idle turn of its
// loop; the dialog ends with OK when the steps leave it open.
std::int32_t run_dialog(EditorFixture& fixture, plat::Dialog& dialog, const std::vector<std::function<void()>>& steps);

class DataDialogFixture : public MapDisplayFixture {
 public:
  // A 20 x 12 campaign of land and sea.
  editor::MAIN_WINDOW& open_campaign();
  std::int32_t run(plat::Dialog& dialog, const std::vector<std::function<void()>>& steps);
  // A PNG of the screen into the build folder (inside a step).
  void shot(const std::string& name);

  CAMPAIGN& campaign() { return *campaign_; }

 private:
  ref<CAMPAIGN> campaign_;
};

}  // namespace qv7::test
