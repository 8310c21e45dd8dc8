// Pictures of the country data dialog and the dialogs it opens, written as
// PNGs into the build folder, over the showcase campaign.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/combat_target_dialog.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/delay_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/country/diplomacy_dialog.hpp"
#include "editor/dialogs/country/unit_build_dialog.hpp"
#include "tests/editor/country_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using editor::COUNTRY_DATA_DIALOG;

class CountryScreens : public CountryDialogFixture {};

TEST_F(CountryScreens, CountryDataAndItsDialogs) {
  open_campaign(showcase());
  for (std::int32_t id = 1; id <= 45; ++id) {
    // Each country gets its own deep copy of the default targets for its id, so the combat target
    // dialog has data to show.
    country(id).set_combat_target_info(deep_twin(editor::default_combat_targets(*window, id)));
  }
  const bool ended = ends([&] {
    with_country_data([&](COUNTRY_DATA_DIALOG& d) {
      select_country(d, 5);
      screenshot("country_data_major");
      const std::pair<int, std::string> buttons[] = {
          {1222, "cost"}, {1221, "unit_build"}, {1223, "delay"}, {1224, "combat_target"}, {1226, "diplomacy"}};
      for (const auto& [button, name] : buttons) {
        editor::EDITOR_DIALOG* sub = nullptr;
        // with_sub_dialog() closes the dialog it is handed, so each button must be paired with the
        // dialog it opens. With the wrong one, nothing here would end the modal loop. A new entry
        // in the table also needs its line here, or sub stays null when it is dereferenced.
        if (button == 1222) sub = &d.cost_dialog();
        if (button == 1221) sub = &d.unit_build_dialog();
        if (button == 1223) sub = &d.delay_dialog();
        if (button == 1224) sub = &d.combat_target_dialog();
        if (button == 1226) sub = &d.diplomacy_dialog();
        // The name is copied into a capture of its own, since a structured binding cannot be
        // captured directly before C++20.
        with_sub_dialog(d, button, *sub, [&, name = name] { screenshot(name); });
      }
      select_country(d, 33);
      // Setting the check only changes the box; the notification after it makes the dialog act on
      // the change, as a click would.
      d.check(5).set_check(true);
      d.notify(d.check(5), plat::BN_CLICKED);
      screenshot("country_data_minor");
    });
  });
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace qv7::test
