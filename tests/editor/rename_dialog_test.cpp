// The rename dialog: cleaned names for map features, free unit names only,
// build lists kept in step, transports left alone.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/dialogs/files/about_dialog.hpp"
#include "editor/dialogs/map/rename_dialog.hpp"
#include "editor/main_window.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class RenameDialog : public UnitDialogsFixture {
 public:
  UNIT_BUILD_STRUCT& build(std::int32_t id) {
    return *window->game()->campaign()->country_array()->item(id)->unit_build_info();
  }
  std::vector<std::string> names(std::int32_t id, std::int32_t type) {
    std::vector<std::string> plain;
    for (const std::string& name : *build(id).name_array()->item(type)) plain.push_back(E::decode_string(name));
    std::sort(plain.begin(), plain.end());
    return plain;
  }
  // Runs the dialog, types the text and presses OK; answers the result.
  std::int32_t rename(const std::string& text, const std::function<void(editor::RENAME_DIALOG&)>& check = {}) {
    auto& d = window->rename_dialog();
    run(d, [&] {
      if (check) check(d);
      d.rename_edit1().set_box_text(text);
      d.on_menu_command(1);
      // A refused name leaves the dialog open: it is cancelled.
      if (d.result_id() == 0) d.end_dialog(2);
    });
    return d.result_id();
  }
};

TEST_F(RenameDialog, FeaturesTakeTheCleanedTextAtEverySelectedPosition) {
  builder.terrain(1, 1, 1).set_name("Old wood");
  builder.terrain(2, 1, 2);
  open_campaign();
  edit_layer(40028);
  select({{1, 1}});
  std::string shown;
  EXPECT_EQ(rename("Black Forest", [&](editor::RENAME_DIALOG& d) { shown = d.rename_edit1().text(); }), 1);
  EXPECT_EQ(shown, "Old wood");
  select({{1, 1}, {2, 1}, {3, 1}});
  EXPECT_EQ(rename("  *Ardennes* ", [&](editor::RENAME_DIALOG& d) { shown = d.rename_edit1().text(); }), 1);
  EXPECT_EQ(shown, "");  // several positions: the field starts empty
  const auto& terrain = *window->game()->campaign()->terrain_map();
  EXPECT_EQ(terrain.item_at(1, 1)->name(), "Ardennes");
  EXPECT_EQ(terrain.item_at(2, 1)->name(), "Ardennes");
  // No selection: nothing to rename, the dialog ends as cancelled.
  select({});
  EXPECT_EQ(window->rename_dialog().run_modal(), 2);
}

TEST_F(RenameDialog, UnitNamesMustBeFreeAndTheBuildListFollows) {
  build_table(5, 9, 100);
  build_table(1, 9, 100);
  UNIT& first = builder.unit(1, 1, 1, 5);
  first.set_name("1-1");
  UNIT& second = builder.unit(2, 1, 1, 5);
  second.set_name("Stray");
  builder.unit(7, 1, 1, 1).set_name("Tommies");
  open_campaign();
  edit_layer(40030);
  // Two German corps: the first takes the name, the second is refused.
  select({{1, 1}, {2, 1}});
  boxes.clear();
  std::string after_refusal;
  auto& d = window->rename_dialog();
  run(d, [&] {
    d.rename_edit1().set_box_text("Alpha");
    d.on_menu_command(1);
    EXPECT_TRUE(d.is_running());
    after_refusal = d.rename_edit1().text();
  });
  EXPECT_EQ(first.name(), "Alpha");
  EXPECT_EQ(second.name(), "Stray");
  EXPECT_EQ(after_refusal, "Stray");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            window->localized_text("#WARNING=") + ":  " + window->localized_text("#PROPERTIES_WARNING=") + "\t");
  EXPECT_EQ(names(5, 1), (std::vector<std::string>{"1-2", "1-3", "Alpha"}));
  // A name of the build list is refused; one of another country is not;
  // its own name is accepted and, not being listed, joins the list.
  select({{2, 1}});
  boxes.clear();
  EXPECT_EQ(rename("1-2"), 2);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(second.name(), "Stray");
  EXPECT_EQ(rename("Tommies"), 1);
  EXPECT_EQ(second.name(), "Tommies");
  EXPECT_EQ(rename("Tommies"), 1);
  EXPECT_EQ(names(5, 1), (std::vector<std::string>{"1-2", "1-3", "Alpha", "Tommies"}));
  // Renaming to the empty text leaves an empty entry in its place.
  EXPECT_EQ(rename(""), 1);
  EXPECT_EQ(names(5, 1), (std::vector<std::string>{"", "1-2", "1-3", "Alpha"}));
}

TEST_F(RenameDialog, HeadquartersAndTransports) {
  build_table(5, 9, 100);
  UNIT& hq = builder.unit(1, 1, 0, 5);
  hq.set_name("Nobody");
  dynamic_cast<LAND_UNIT&>(hq).set_hq_rating(4);
  builder.sea(3, 3);
  UNIT& transport = builder.unit(3, 3, 14, 5);
  transport.set_name("Ferry");
  open_campaign();
  edit_layer(40030);
  select({{1, 1}});
  EXPECT_EQ(rename("Rommel"), 1);
  const auto& hqs = *build(5).hq_list();
  ASSERT_EQ(hqs.count(), 4);
  bool listed = false;
  for (const auto& entry : hqs) {
    listed |= E::decode_string(entry->name().value_or("")) == "Rommel" && E::decode_integer(entry->rating()) == 4;
  }
  EXPECT_TRUE(listed);
  select({{3, 3}});
  EXPECT_EQ(rename("Barge", [&](editor::RENAME_DIALOG& d) { EXPECT_FALSE(d.rename_edit1().is_enabled()); }), 1);
  EXPECT_EQ(transport.name(), "Ferry");
}

TEST_F(RenameDialog, RenameAndAboutPictures) {
  builder.terrain(1, 1, 1).set_name("Black Forest");
  open_campaign();
  edit_layer(40028);
  select({{1, 1}});
  auto& d = window->rename_dialog();
  run(d, [&] { shoot("rename"); });
  auto& about = window->about_dialog();
  run(about, [&] {
    EXPECT_EQ(about.about_static(1).text(), window->localized_text("#EDITOR_TITLE=") + " v1.07");
    EXPECT_EQ(about.about_static(2).text(), "");
    EXPECT_EQ(about.about_static(5).text(), window->localized_text("#RIGHTS="));
    shoot("about");
  });
}

}  // namespace
}  // namespace qv7::test
