// The rename dialog over a running game: the hidden edit's limits, which
// names are taken or refused with the warning, partisans, the build list
// that follows a new name, and Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/units/rename_dialog.hpp"
#include "platform/ui/edit.hpp"
#include "tests/game/unit_dialog_fixture.hpp"

namespace qv7::test {
namespace {

// Type id of the units that may take a name already in use; the corps in the other tests may not.
constexpr std::int32_t partisans = 13;

// Every test follows one path: put units on row 2, build a list of steps, and let run() open the
// dialog and play them. The dialog renames the unit on the tile selected in SetUp, (3, 2), so a
// test places its subject at x = 3 and a rival for the name at x = 4.
class RenameDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    g.builder().land(1, 1, 6, 4, 5);
    g.start_game();
    g.campaign().set_axis_turn(true);
    auto p = std::make_shared<MAP_POSITION>();
    p->make(3, 2);
    g.window().last_unit_position_selected = p;
  }

  UNIT& unit(std::int32_t x, std::int32_t type, const std::string& name) {
    UNIT& u = g.builder().unit(x, 2, type, 5);
    u.set_name(name);
    return u;
  }
  // The list holds encoded names. They are decoded before sorting, so expected lists must be
  // written in alphabetical order of the plain names, whatever order the dialog left them in.
  std::vector<std::string> build_list(std::int32_t type) {
    std::vector<std::string> plain;
    for (const std::string& n : g.builder().country(5).unit_build_info()->name_array()->item(type)->items())
      plain.push_back(E::decode_string(n));
    std::sort(plain.begin(), plain.end());
    return plain;
  }
  void list_name(std::int32_t type, const std::string& name) {
    g.builder().country(5).unit_build_info()->name_array()->item(type)->extend(E::encode_string(name));
  }
  game::RENAME_DIALOG& dialog() { return *g.window().rename_dialog(); }
  // run_modal() holds control until the dialog closes, so whatever a test does or reads while it
  // is open must be a step. The result is the warnings shown, each as title, bar and text.
  std::vector<std::string> run(const std::vector<STEP>& steps) {
    return run_dialog(g, dialog(), dialog().warning_dialog().get(), steps, [&] { dialog().run_modal(); });
  }
  // Replaces the whole text at once, where typing through the host adds to what is there. The step
  // keeps its own copy of the name, as it runs later.
  STEP type_name(const std::string& name) {
    return [this, name] { dialog().edit()->set_text(name); };
  }
  STEP ok() {
    return click_at(g, [this] { return dialog().rename_button_rect(); });
  }

  GAME_SCREEN g{8, 6};
};

// The underscore is the cursor and does not count towards the twenty. A star is dropped while it
// is last, so "c*d" adds "cd". With "Abcd" in place, 16 of the 21 digits typed next still fit, up
// to the second 5.
TEST_F(RenameDialog, TheEditTakesTwentyCharactersAndDropsATrailingStar) {
  unit(3, corps, "");
  std::vector<std::string> shown;
  const STEP note = [&] { shown.push_back(dialog().name()); };
  run({[&] { g.scenario().host().type("Ab*"); }, note, [&] { g.scenario().host().type("c*d"); }, note,
       [&] { g.scenario().host().type("012345678901234567890"); }, note,
       [&] { g.scenario().screenshot("rename_dialog"); }});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Ab_");
  EXPECT_EQ(shown[1], "Abcd_");
  EXPECT_EQ(shown[2], "Abcd0123456789012345_");
}

TEST_F(RenameDialog, NamesInUseAreRefusedAndTheBuildListFollows) {
  const std::string warning = g.text("#WARNING=") + "|" + g.text("#RENAME_WARNING=");
  struct CASE {
    const char* name;
    std::string old_name, typed;
    std::vector<std::string> listed;
    bool accepted;
    std::vector<std::string> list_after;
  };
  for (const CASE& c : std::vector<CASE>{
           {"unchanged, though another has it", "Twin", "Twin", {}, true, {"Twin"}},
           {"another unit's name", "Alpha", "Twin", {}, false, {}},
           {"a name of the build list", "Alpha", "Gamma", {"Gamma"}, false, {"Gamma"}},
           {"a new name joins the list", "Alpha", "Delta", {}, true, {"Delta"}},
           {"a new name replaces the old one", "Alpha", "Delta", {"Alpha", "Gamma"}, true, {"Delta", "Gamma"}},
           {"an unnamed unit leaves the list", "", "Delta", {}, true, {}},
       }) {
    SCOPED_TRACE(c.name);
    // The campaign is shared by all cases: without this, the "Delta" listed by the fourth case
    // would get the fifth refused.
    g.builder().country(5).unit_build_info()->name_array()->item(corps)->wipe_out();
    for (const std::string& n : c.listed) list_name(corps, n);
    unit(4, corps, "Twin");
    UNIT& u = unit(3, corps, c.old_name);
    std::string shown_after;
    const std::vector<std::string> messages =
        run({type_name(c.typed), ok(), [&] { shown_after = dialog().name(); }});
    EXPECT_EQ(u.name(), c.accepted ? c.typed : c.old_name);
    EXPECT_EQ(messages, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{warning});
    // The result is 1 for a refused name too, so the unit's name and the warnings have to tell the
    // two apart.
    EXPECT_EQ(dialog().result_id(), 1);
    if (!c.accepted) {
      EXPECT_EQ(shown_after, c.old_name + "_");
    }
    EXPECT_EQ(build_list(corps), c.list_after);
  }
}

TEST_F(RenameDialog, PartisansTakeAnyNameAndCancelChangesNothing) {
  unit(4, partisans, "Twin");
  UNIT& u = unit(3, partisans, "Maquis");
  const std::vector<std::string> messages = run({type_name("Twin"), ok()});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(u.name(), "Twin");
  // The same dialog is opened again, and the unit must keep "Twin" from the first run.
  run({type_name("Other"), click_at(g, [this] { return dialog().cancel_button_rect(); })});
  EXPECT_EQ(u.name(), "Twin");
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

// A transport shows the name of the unit it carries, and the carried unit
// already has that name: unchanged, it is refused. A new name goes to the
// transport.
TEST_F(RenameDialog, ATransportIsNamedAfterItsCargo) {
  UNIT& transport = unit(3, 14, "Ark");
  std::string shown;
  const std::vector<std::string> refused = run({[&] { shown = dialog().name(); }, ok()});
  // A bare cursor: the cargo has no name, and the transport's own "Ark" is not shown.
  EXPECT_EQ(shown, "_");
  EXPECT_EQ(refused.size(), 1u);
  run({type_name("Noah"), ok()});
  EXPECT_EQ(transport.name(), "Noah");
  // The new name is listed under corps, though the renamed unit is of type 14.
  EXPECT_EQ(build_list(corps), (std::vector<std::string>{"Noah"}));
}

}  // namespace
}  // namespace qv7::test
