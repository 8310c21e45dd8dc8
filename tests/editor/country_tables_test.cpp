// The per-country table dialogs opened from the country data dialog: unit
// costs and production delays, marked against the editor's default tables.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/combat_target_dialog.hpp"
#include "editor/dialogs/country/cost_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/country/delay_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/country/diplomacy_dialog.hpp"
#include "editor/dialogs/country/unit_build_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "tests/editor/country_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using editor::COUNTRY_DATA_DIALOG;

// Reads costs and delays straight from the open campaign, so that a test can compare what a dialog
// stored with what it shows. The arrays hold encoded integers, which is why cost() and delay()
// decode and why a direct put has to encode first.
class CountryTables : public CountryDialogFixture {
 public:
  // Gives every country the default table's costs and delays.
  void use_default_tables() {
    // Ids run from 1 to 45, both ends included. Each country is given a deep_twin of its default
    // arrays, so that a test's edits stay out of the defaults that decide the mark. The campaign
    // has to be open before this, since country(id) reads it.
    for (std::int32_t id = 1; id <= 45; ++id) {
      const UNIT_BUILD_STRUCT& defaults = editor::default_unit_build(*window, id);
      country(id).unit_build_info()->set_cost_array(deep_twin(defaults.cost_array()));
      country(id).unit_build_info()->set_delay_array(deep_twin(defaults.delay_array()));
    }
  }
  // The type is an array index counted from 0, while the dialogs number their fields from 1:
  // cost(33, 1) is what edit(2) shows, and edit(14) writes item 13.
  std::int32_t cost(std::int32_t id, std::int32_t type) const {
    return E::decode_integer(country(id).unit_build_info()->cost_array()->item(type));
  }
  std::int32_t delay(std::int32_t id, std::int32_t type) const {
    return E::decode_integer(country(id).unit_build_info()->delay_array()->item(type));
  }
  // The test for empty text comes first because back() on an empty string is undefined.
  static bool marked(const plat::WrappedLabel& label) { return !label.text().empty() && label.text().back() == '*'; }
};

// The list has 44 rows for 45 ids, and country 33 sits at row 31 rather than 32, so a row must not
// be taken for an id less one.
TEST_F(CountryTables, CostDialogShowsTheChosenCountryAndStoresTypedCosts) {
  open_campaign(europe().campaign());
  use_default_tables();
  // Read after use_default_tables(), so this is the default itself, and the values 5 and 6 above
  // it are sure to earn the mark.
  const std::int32_t default_corps = cost(33, 1);
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 33);
    auto& cost_dialog = d.cost_dialog();
    with_sub_dialog(d, 1222, cost_dialog, [&] {
      EXPECT_EQ(cost_dialog.cost_list1().count(), 44);
      EXPECT_EQ(cost_dialog.cost_list1().text(6), text("#ALBANIA="));
      EXPECT_EQ(cost_dialog.current_country(), 33);
      EXPECT_EQ(cost_dialog.cost_list1().cur_sel(), 31);
      EXPECT_EQ(cost_dialog.edit(2).text(), std::to_string(default_corps));
      EXPECT_EQ(cost_dialog.label(2).text(), text("#CORPS="));
      // Typed: stored scrambled at once, marked once; back to the default,
      // unmarked; an empty field stores nothing.
      cost_dialog.edit(2).set_text(std::to_string(default_corps + 5));
      // A second change while the label is already marked: the whole label text is compared below,
      // so a star added again for this change would fail the test.
      cost_dialog.edit(2).set_text(std::to_string(default_corps + 6));
      EXPECT_EQ(cost(33, 1), default_corps + 6);
      EXPECT_EQ(cost_dialog.label(2).text(), text("#CORPS=") + "*");
      cost_dialog.edit(2).set_text("");
      EXPECT_EQ(cost(33, 1), default_corps + 6);
      cost_dialog.edit(2).set_text(std::to_string(default_corps));
      EXPECT_FALSE(marked(cost_dialog.label(2)));
      // The fifth digit is dropped, so 1234 is stored in item 13, one below the number of the
      // field.
      cost_dialog.edit(14).set_text("12345");  // typed fields hold 4 characters
      EXPECT_EQ(cost(33, 13), 1234);
    });
    // A stored value beyond four digits still shows in full.
    country(5).unit_build_info()->cost_array()->put(E::encode_integer(123456), 0);
    // The large cost was put into the array directly, past the limit on typed characters. The same
    // dialog object is opened a second time and has to load country 5 instead of keeping country
    // 33 from before.
    select_country(d, 5);
    with_sub_dialog(d, 1222, cost_dialog, [&] {
      EXPECT_EQ(cost_dialog.current_country(), 5);
      EXPECT_EQ(cost_dialog.edit(1).text(), "123456");
      EXPECT_TRUE(marked(cost_dialog.label(1)));
    });
  });
}

TEST_F(CountryTables, DelayArrowsStepByOneWithinZeroToSixty) {
  open_campaign(europe().campaign());
  use_default_tables();
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& delay_dialog = d.delay_dialog();
    // One press of an arrow: the delay in the campaign before the dialog opens, the scroll code
    // sent, and the delay expected in the field and in the campaign afterwards.
    struct CASE {
      std::int32_t stored;
      int code;
      std::int32_t shown;
    };
    // The ends hold: 60 up stays 60 and 0 down stays 0. A stored 75 lies above the range, and one
    // step down gives 59, as if it were first brought to 60 and then stepped. A page code is no
    // arrow and leaves 7 as it is.
    const CASE cases[] = {{60, plat::SB_LINEUP, 60}, {0, plat::SB_LINEDOWN, 0},   {7, plat::SB_LINEUP, 8},
                          {7, plat::SB_LINEDOWN, 6}, {75, plat::SB_LINEDOWN, 59}, {7, plat::SB_PAGEUP, 7}};
    for (const CASE& c : cases) {
      // The trace gives the starting value alone. The three cases that start at 7 can still be
      // told apart in a failure by the values they expect: 8, 6 and 7.
      SCOPED_TRACE(c.stored);
      country(5).unit_build_info()->delay_array()->put(E::encode_integer(c.stored), 2);
      with_sub_dialog(d, 1223, delay_dialog, [&] {
        EXPECT_EQ(delay_dialog.current_country(), 5);
        // Opening the dialog does not correct the value: 75 is shown as stored, although an arrow
        // could not reach it.
        EXPECT_EQ(delay_dialog.edit(3).text(), std::to_string(c.stored));
        delay_dialog.on_vertical_scroll(delay_dialog.scrollbar(3), c.code);
        EXPECT_EQ(delay_dialog.edit(3).text(), std::to_string(c.shown));
      });
      // Compared in encoded form and after the dialog has closed, so the step must have reached
      // the campaign in the form that delay() decodes.
      EXPECT_EQ(country(5).unit_build_info()->delay_array()->item(2), E::encode_integer(c.shown));
    }
    // One click away from the default marks the name; one back unmarks it.
    country(5).unit_build_info()->delay_array()->put(editor::default_unit_build(*window, 5).delay_array()->item(0), 0);
    // Item 0 belongs to the first field. It holds the default again here, so the label has to
    // start without a star.
    with_sub_dialog(d, 1223, delay_dialog, [&] {
      EXPECT_FALSE(marked(delay_dialog.label(1)));
      // The step up changes something provided that the default delay is below 60; at 60 the range
      // would hold it and no mark would appear.
      delay_dialog.on_vertical_scroll(delay_dialog.scrollbar(1), plat::SB_LINEUP);
      EXPECT_EQ(delay_dialog.label(1).text(), text("#HQ=") + "*");
      delay_dialog.on_vertical_scroll(delay_dialog.scrollbar(1), plat::SB_LINEDOWN);
      EXPECT_EQ(delay_dialog.label(1).text(), text("#HQ="));
    });
  });
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// Works on the diplomacy record of country 1, the first row of the dialog's major list. The tests
// prepare the record before the dialog opens and read it back while the dialog is still open.
class Diplomacy : public CountryTables {
 public:
  // Dereferenced without a check, so a campaign must be open and country 1 must have a diplomacy
  // record.
  DIPLOMACY& uk() const { return *country(1).diplomacy(); }
};

TEST_F(Diplomacy, ArrowsKeepCostsChitsAndRangesInStep) {
  open_campaign(europe().campaign());
  // Array puts take the value first and the index second. Two of three chits are placed in country
  // 5, which leaves exactly one to place.
  uk().set_max_chits(3);
  uk().chit_array()->put(2, 5);  // two in Germany
  // The starting costs lie less than one step of 25 from their ends, or beyond them: 990 up must
  // stop at 1000, 10 down must stop at 0, and 1500 is already too high when the dialog opens.
  uk().set_minor_friendly_cost(990);
  uk().set_minor_enemy_cost(10);
  uk().set_major_friendly_cost(1500);
  uk().set_influence(7);
  // With both ends of the range at 40, a step up of the minimum or a step down of the maximum
  // would each cross the other end.
  uk().set_effect_min(40);
  uk().set_effect_max(40);
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 33);  // a minor: the first major is chosen
    auto& dip = d.diplomacy_dialog();
    with_sub_dialog(d, 1226, dip, [&] {
      EXPECT_EQ(dip.diplomacy_list1().cur_sel(), 0);
      EXPECT_EQ(dip.diplomacy_list2().count(), 44);
      EXPECT_EQ(dip.current_minor(), 1);
      // No arrow has been pressed yet: opening the dialog alone brings the stored 1500 down to
      // 1000, unlike the delay dialog, which leaves a value outside its range until a step.
      EXPECT_EQ(uk().major_friendly_cost(), 1000);  // shown clamped, stored so
      dip.on_vertical_scroll(dip.scrollbar(3), plat::SB_LINEUP);
      dip.on_vertical_scroll(dip.scrollbar(4), plat::SB_LINEDOWN);
      dip.on_vertical_scroll(dip.scrollbar(5), plat::SB_LINEUP);
      EXPECT_EQ(uk().minor_friendly_cost(), 1000);
      EXPECT_EQ(uk().minor_enemy_cost(), 0);
      EXPECT_EQ(uk().major_friendly_cost(), 1000);
      // From 0 a full step fits, so this press shows its size, 25, which the two presses cut short
      // at 1000 and 0 could not.
      dip.on_vertical_scroll(dip.scrollbar(4), plat::SB_LINEUP);
      EXPECT_EQ(uk().minor_enemy_cost(), 25);
      // The effect range cannot cross itself.
      dip.on_vertical_scroll(dip.scrollbar(8), plat::SB_LINEUP);
      dip.on_vertical_scroll(dip.scrollbar(9), plat::SB_LINEDOWN);
      EXPECT_EQ(uk().effect_min(), 40);
      EXPECT_EQ(uk().effect_max(), 40);
      // Germany: two chits placed; one more fills the limit, then no more.
      dip.diplomacy_list2().set_cur_sel(4);
      // The row is set in code, so the test sends by hand the notification that makes the dialog
      // take up the new country.
      dip.notify(dip.diplomacy_list2(), plat::LBN_SELCHANGE);
      EXPECT_EQ(dip.static_text(3), text("#DIPLOMACY_TEXT_3=") + " (" + text("#GERMANY=") + ")");
      EXPECT_EQ(dip.static_text(4), text("#DIPLOMACY_TEXT_4=") + ":  " + text("#PA_AXIS="));
      EXPECT_EQ(dip.static_text(5), text("#DIPLOMACY_TEXT_5=") + ":  100%");
      // The 14 is the influence of 7 for each of the two chits placed.
      EXPECT_EQ(dip.static_text(6), text("#DIPLOMACY_TEXT_6=") + " (14" + text("#DIPLOMACY_TEXT_7=") + ")");
      // The first press takes Germany from 2 to 3 chits, which is the limit of 3; the second finds
      // none left and must change nothing. The line checked below then shows 3 - 3 = 0 chits left.
      dip.on_vertical_scroll(dip.scrollbar(1), plat::SB_LINEUP);
      dip.on_vertical_scroll(dip.scrollbar(1), plat::SB_LINEUP);
      EXPECT_EQ(uk().chit_array()->item(5), 3);
      EXPECT_EQ(dip.static_text(18), "0 " + text("#DIPLOMACY_TEXT_17="));
      // The limit cannot go below the chits placed.
      boxes.clear();
      // One step down would make the limit 2 with 3 chits placed, so it is refused with a single
      // box. The boxes were cleared just before, so that earlier ones are not counted.
      dip.on_vertical_scroll(dip.scrollbar(2), plat::SB_LINEDOWN);
      EXPECT_EQ(uk().max_chits(), 3);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, text("#WARNING=") + ":  " + text("#DIPLOMACY_WARNING="));
      // Any notification of the major list goes back to the first country.
      dip.notify(dip.diplomacy_list1(), plat::LBN_SETFOCUS);
      EXPECT_EQ(dip.current_minor(), 1);
    });
  });
}

// The two entries add up to 4294967294. In 32 bits that sum would wrap to -2, and a limit of 100
// would seem to leave 102 chits free, so the sum has to be made in a wider type.
TEST_F(Diplomacy, ChitSumsDoNotOverflow) {
  open_campaign(europe().campaign());
  uk().set_max_chits(100);
  uk().chit_array()->put(2147483647, 8);
  uk().chit_array()->put(2147483647, 9);
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    auto& dip = d.diplomacy_dialog();
    with_sub_dialog(d, 1226, dip, [&] {
      // More chits are placed than the limit allows, so none can be added to the chosen country 1
      // and its entry stays 0.
      dip.on_vertical_scroll(dip.scrollbar(1), plat::SB_LINEUP);
      EXPECT_EQ(uk().chit_array()->item(1), 0);
      // A limit of 99 would lie further below the chits placed, so this step is refused too.
      dip.on_vertical_scroll(dip.scrollbar(2), plat::SB_LINEDOWN);
      EXPECT_EQ(uk().max_chits(), 100);
      // 100 - 4294967294 = -4294967194: the number left is shown negative, neither wrapped nor cut
      // off at 0.
      EXPECT_EQ(dip.static_text(18), "-4294967194 " + text("#DIPLOMACY_TEXT_17="));
    });
  });
}

TEST_F(Diplomacy, AlignmentLineNamesTheSideParentOfAMinorOnly) {
  CampaignBuilder b = europe();
  // The second argument is the side: 1 shows as Axis and 2 as Allied in the cases below. Country
  // 36 also gets country 5 as its Axis parent, so its line goes on with an arrow and Germany.
  b.side(36, 1, 50, 7);
  b.country(36).set_axis_parent_id(5);
  b.side(13, 2, 50, 7);  // an Allied minor whose allied parent is 0: no one
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& dip = d.diplomacy_dialog();
    with_sub_dialog(d, 1226, dip, [&] {
      EXPECT_EQ(dip.diplomacy_list1().cur_sel(), 4);
      // Each case pairs a country with the end of its line: a minor with a parent, a minor whose
      // parent is 0, a major, which shows its side without a parent, and a neutral country.
      const std::pair<std::int32_t, std::string> cases[] = {{36, text("#PA_AXIS=") + " -> " + text("#GERMANY=")},
                                                            {13, text("#PA_ALLIED=")},
                                                            {5, text("#PA_AXIS=")},
                                                            {33, text("#PA_NEUTRAL=")}};
      for (const auto& [id, line] : cases) {
        // The row comes from row_of_country() because rows and ids differ for the higher ids.
        dip.diplomacy_list2().set_cur_sel(editor::row_of_country(id));
        dip.notify(dip.diplomacy_list2(), plat::LBN_SELCHANGE);
        EXPECT_EQ(dip.static_text(4), text("#DIPLOMACY_TEXT_4=") + ":  " + line) << id;
      }
    });
  });
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// Adds the combat tables, which use_default_tables() leaves out: it copies costs and delays alone.
class CombatTarget : public CountryTables {
 public:
  // Gives each country its own deep_twin of the default table, so that changes to one country's
  // targets stay out of the defaults and of the other countries.
  void use_default_combat_tables() {
    for (std::int32_t id = 1; id <= 45; ++id) {
      country(id).set_combat_target_info(deep_twin(editor::default_combat_targets(*window, id)));
    }
  }
};

TEST_F(CombatTarget, RowsApplyByTarget) {
  open_campaign(europe().campaign());
  use_default_combat_tables();
  // The editable rows of each target, as a string of 19 flags.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0000000011111101100"},  {1, "1111111011111101110"},  {4, "1111111011111101111"},
      {5, "1111111111111101110"},  {7, "1111111111111101110"},  {9, "1111111111111111110"},
      {12, "0000110011111101110"}, {13, "1111111011111111110"}, {14, "0000000000111111100"},
      {16, "0000000000111101000"}, {22, "0000000000111101000"},
  };
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 6);
    auto& dialog = d.combat_target_dialog();
    with_sub_dialog(d, 1224, dialog, [&] {
      EXPECT_EQ(dialog.current_country(), 6);
      EXPECT_EQ(dialog.combat_target_list2().cur_sel(), 5);
      EXPECT_EQ(dialog.combat_target_list1().count(), 23);
      EXPECT_EQ(dialog.combat_target_list1().text(16), text("#PORT="));
      EXPECT_EQ(dialog.combat_target_list1().cur_sel(), 0);
      // The position of a flag is the number of its row. Target 0 begins with eight zeros, so
      // fields 1 to 8 are greyed and field 9 is the first that can be edited.
      for (const auto& [t, flags] : cases) {
        dialog.combat_target_list1().set_cur_sel(t);
        dialog.notify(dialog.combat_target_list1(), plat::LBN_SELCHANGE);
        std::string shown;
        // A field and its arrows must be enabled together, or a greyed value could still be
        // stepped. The string is built from the fields and compared whole, so a failure shows the
        // entire pattern.
        for (std::int32_t n = 1; n <= 19; ++n) {
          EXPECT_EQ(dialog.edit(n).is_enabled(), dialog.scrollbar(n).is_enabled());
          shown += dialog.edit(n).is_enabled() ? '1' : '0';
        }
        EXPECT_EQ(shown, flags) << "target " << t;
      }
      // Choosing a country goes back to the headquarters target.
      dialog.combat_target_list2().set_cur_sel(0);
      // Row 0 is country 1. The loop above ended on target 22, so the return to row 0 of the
      // target list is a real change.
      dialog.notify(dialog.combat_target_list2(), plat::LBN_SELCHANGE);
      EXPECT_EQ(dialog.current_country(), 1);
      EXPECT_EQ(dialog.combat_target_list1().cur_sel(), 0);
    });
  });
}

TEST_F(CombatTarget, ArrowsStoreWithinRangeAndMarkCustomValues) {
  open_campaign(europe().campaign());
  use_default_combat_tables();
  // Refers to the record inside the campaign's table. The checks below see the dialog's edits
  // through it, which also requires the dialog to change the record in place.
  COMBAT_TARGET_STRUCT& corps = *country(5).combat_target_info()->item(1);
  // Taken from the default table just copied in. The test does not assume that it is above 0, and
  // the checks of field 2 allow for both cases.
  const std::int32_t default_ta = corps.ta();
  // 12 lies above the range of this value, and 25 is the upper end of the other, so that one arrow
  // has to correct and the other has to hold.
  corps.set_sa(12);
  corps.set_s(25);
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& dialog = d.combat_target_dialog();
    with_sub_dialog(d, 1224, dialog, [&] {
      dialog.combat_target_list1().set_cur_sel(1);
      dialog.notify(dialog.combat_target_list1(), plat::LBN_SELCHANGE);
      EXPECT_EQ(dialog.edit(1).text(), "12");
      EXPECT_TRUE(marked(dialog.label(1)));
      EXPECT_FALSE(marked(dialog.label(2)));
      // The press asks for more, but the value comes back from 12 to the upper end, 10.
      dialog.on_vertical_scroll(dialog.scrollbar(1), plat::SB_LINEUP);
      EXPECT_EQ(corps.sa(), 10);
      dialog.on_vertical_scroll(dialog.scrollbar(16), plat::SB_LINEUP);
      EXPECT_EQ(corps.s(), 25);
      dialog.on_vertical_scroll(dialog.scrollbar(2), plat::SB_LINEDOWN);
      // A default of 0 cannot go lower: the value stays 0, still equals the default, and the label
      // gets no star.
      EXPECT_EQ(corps.ta(), std::max(default_ta - 1, 0));
      EXPECT_EQ(dialog.label(2).text(), text("#COMBAT_TARGET_TEXT_5=") + (default_ta > 0 ? "*" : ""));
      dialog.on_vertical_scroll(dialog.scrollbar(2), plat::SB_LINEUP);
      // With a default of 0 the step down did nothing, so the step up has led to 1 and not back to
      // the default; the unmarked label is therefore expected for a higher default alone.
      if (default_ta > 0) {
        EXPECT_EQ(dialog.label(2).text(), text("#COMBAT_TARGET_TEXT_5="));
      }
    });
  });
  // The edited campaign has to survive being stored and read back: the object made from its bytes
  // must equal it in depth, the changed target record included.
  const ref<ANY> stored = retrieve_bytes(store_bytes(campaign));
  EXPECT_TRUE(deep_equal(stored, campaign));
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// Reads Germany's limits and names from the campaign in decoded form, so that the tests can state
// plain numbers and names. The type is the row of the unit list, counted from 0, with headquarters
// at 0 and corps at 1.
class UnitBuild : public CountryTables {
 public:
  UNIT_BUILD_STRUCT& germany() const { return *country(5).unit_build_info(); }
  std::int32_t limit(std::int32_t type) const { return E::decode_integer(germany().limit_array()->item(type)); }
  // Decodes the names but keeps the order in which the list stores them, since one of the tests
  // depends on positions.
  std::vector<std::string> names(std::int32_t type) const {
    std::vector<std::string> list;
    for (const std::string& n : *germany().name_array()->item(type)) list.push_back(E::decode_string(n));
    return list;
  }
  // Sends the button's control id as a command, which runs the dialog's handler without a mouse
  // click.
  static void click(editor::UNIT_BUILD_DIALOG& u, plat::PushButton& button) { u.on_menu_command(button.control_id()); }
};

TEST_F(UnitBuild, LimitsNeverGoBelowTheUnitsPresent) {
  CampaignBuilder b = europe();
  for (std::int32_t x : {0, 2, 4}) b.unit(x, 2, 2, 5);  // three German armies
  open_campaign(b.campaign());
  // Three limits, each close to a different stop: 4 for type 2, which has three units on the map,
  // 1 for type 1, which has none there, and 254 for type 3, just under the top.
  germany().limit_array()->put(E::encode_integer(4), 2);
  germany().limit_array()->put(E::encode_integer(1), 1);
  germany().limit_array()->put(E::encode_integer(254), 3);
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& u = d.unit_build_dialog();
    with_sub_dialog(d, 1221, u, [&] {
      EXPECT_EQ(u.country_list().count(), 44);
      EXPECT_EQ(u.unit_list().count(), 13);
      EXPECT_EQ(u.current_country(), 5);
      EXPECT_EQ(u.rating_edit().text(), "10");
      boxes.clear();
      // Scroll bar 3 belongs to type 2. The first press takes the limit from 4 to 3, the number of
      // armies present, and needs no warning; the next is refused, and that gives the one box
      // counted below.
      u.on_vertical_scroll(u.scrollbar(3), plat::SB_LINEDOWN);
      EXPECT_EQ(limit(2), 3);
      u.on_vertical_scroll(u.scrollbar(3), plat::SB_LINEDOWN);
      EXPECT_EQ(limit(2), 3);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, text("#WARNING=") + ":  " + text("#UNIT_BUILD_WARNING_2=") + "\t");
      // The limit fields are read-only: the arrows alone change a limit,
      // and typed digits change neither the field nor the campaign.
      EXPECT_TRUE(u.edit(3).read_only());
      u.edit(3).on_char('9');
      EXPECT_EQ(u.edit(3).text(), "3");
      EXPECT_EQ(limit(2), 3);
      // More presses than there is room for: the first takes 1 to 0 and the other two must leave
      // it at 0.
      for (int k = 0; k < 3; ++k) u.on_vertical_scroll(u.scrollbar(2), plat::SB_LINEDOWN);
      EXPECT_EQ(limit(1), 0);
      // The first press reaches 255 and the other two must not go past it.
      for (int k = 0; k < 3; ++k) u.on_vertical_scroll(u.scrollbar(4), plat::SB_LINEUP);
      EXPECT_EQ(limit(3), 255);
      // Ratings move within 1 to 10, and only for headquarters.
      for (int k = 0; k < 3; ++k) u.on_vertical_scroll(u.rating_scrollbar(), plat::SB_LINEUP);
      EXPECT_EQ(u.rating_edit().text(), "10");
      u.on_vertical_scroll(u.rating_scrollbar(), plat::SB_LINEDOWN);
      EXPECT_EQ(u.rating_edit().text(), "9");
      u.unit_list().set_cur_sel(1);
      u.notify(u.unit_list(), plat::LBN_SELCHANGE);
      // The field read 9 for headquarters. With corps chosen it reads 10, and the arrow does not
      // move it.
      u.on_vertical_scroll(u.rating_scrollbar(), plat::SB_LINEDOWN);
      EXPECT_EQ(u.rating_edit().text(), "10");
    });
  });
}

TEST_F(UnitBuild, NameListsAddReplaceAndRemove) {
  CampaignBuilder b = europe();
  // Two corps of the same name at (1, 2) and (3, 3), so that a replacement has to choose which
  // unit to rename. The third unit is a headquarters at (2, 0).
  b.unit(1, 2, 1, 5).set_name("Afrika");
  b.unit(3, 3, 1, 5).set_name("Afrika");
  b.unit(2, 0, 0, 5).set_name("OKW");
  open_campaign(b.campaign());
  // The list is emptied before the one name is added, so its contents do not depend on the default
  // names. Names are stored encoded, like the numbers.
  germany().name_array()->item(1)->wipe_out();
  germany().name_array()->item(1)->extend(E::encode_string("Afrika"));
  germany().hq_list()->wipe_out();
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& u = d.unit_build_dialog();
    with_sub_dialog(d, 1221, u, [&] {
      // Headquarters: added once, whatever the rating.
      u.name_edit().set_text("  *OKW* ");
      // One step takes the rating from 10 to 9 before the name is added. The stored name is
      // expected without the blanks and stars typed around it.
      u.on_vertical_scroll(u.rating_scrollbar(), plat::SB_LINEDOWN);
      click(u, u.add_button());
      u.name_edit().set_text("OKW");
      click(u, u.add_button());
      ASSERT_EQ(germany().hq_list()->count(), 1);
      EXPECT_EQ(E::decode_integer(germany().hq_list()->i_th(1)->rating()), 9);
      EXPECT_EQ(u.name_list().text(0), "OKW (9)*");
      // Empty and starred-only names do nothing.
      u.name_edit().set_text(" ** ");
      click(u, u.add_button());
      EXPECT_EQ(germany().hq_list()->count(), 1);
      // Corps: add two, replace the one units bear, remove two.
      u.unit_list().set_cur_sel(1);
      u.notify(u.unit_list(), plat::LBN_SELCHANGE);
      // The second name carries a blank and a star, which must be gone from the stored form.
      for (const char* name : {"Zeta", " Brandenburg*"}) {
        u.name_edit().set_text(name);
        click(u, u.add_button());
      }
      // Kept in the order of their scrambled forms.
      std::vector<std::string> added = names(1);
      // The size is asserted first because is_permutation with three iterators reads as many
      // elements from the second range as the first one holds.
      ASSERT_EQ(added.size(), 3u);
      EXPECT_TRUE(std::is_permutation(added.begin(), added.end(),
                                      std::vector<std::string>{"Afrika", "Brandenburg", "Zeta"}.begin()));
      // The order follows the encoded names and not the alphabet, so the row of the name to
      // replace has to be looked up.
      const auto afrika = std::find(added.begin(), added.end(), "Afrika") - added.begin();
      u.name_list().set_sel(static_cast<std::int32_t>(afrika), true);
      u.name_edit().set_text("Panzer");
      click(u, u.add_button());
      // The new name is expected at the old position, so the earlier list with this one entry
      // changed is the whole expected result.
      added[static_cast<std::size_t>(afrika)] = "Panzer";
      EXPECT_EQ(names(1), added);
      // Row order means y before x: the unit at (1, 2) lies in row 2 and comes before the one at
      // (3, 3), which keeps its name.
      EXPECT_EQ(campaign->unit_map()->item_at(1, 2)->name(), "Panzer");  // the first in row order
      EXPECT_EQ(campaign->unit_map()->item_at(3, 3)->name(), "Afrika");
      // Two selected names empty the name field.
      u.name_edit().set_text("x");
      u.name_list().set_focus();
      u.name_list().set_sel(0, true);
      u.name_list().set_sel(2, true);
      u.notify(u.name_list(), plat::LBN_SELCHANGE);
      EXPECT_EQ(u.name_edit().text(), "");
      // Removing two names removes exactly those, and the name of a unit
      // bearing one.
      const std::string middle = added[1];
      const std::string first = added[0];
      click(u, u.remove_button());
      EXPECT_EQ(names(1), std::vector<std::string>{middle});
      // Which names went depends on their encoded order. If the new name is the middle one it
      // stays in the list, and there is nothing to check on the unit.
      if (first == "Panzer" || added[2] == "Panzer") {
        EXPECT_EQ(campaign->unit_map()->item_at(1, 2)->name(), "");
      }
    });
  });
}

// A name list longer than its box scrolls to its last name, which a click
// then chooses for editing.
TEST_F(UnitBuild, ALongNameListScrollsToItsLastName) {
  open_campaign(europe().campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    auto& u = d.unit_build_dialog();
    with_sub_dialog(d, 1221, u, [&] {
      u.unit_list().set_cur_sel(2);
      u.notify(u.unit_list(), plat::LBN_SELCHANGE);
      // Twenty names with numbers of two digits, from 10 to 29, chosen to be more than the box
      // shows at once.
      for (int k = 10; k < 30; ++k) {
        u.name_edit().set_text("Army " + std::to_string(k));
        click(u, u.add_button());
      }
      plat::MultiListBox& list = u.name_list();
      // At least 20, since the list of this type may already hold names.
      ASSERT_GE(list.count(), 20);
      plat::ScrollBar* bar = list.scroll_bar();
      ASSERT_NE(bar, nullptr);
      const plat::Rect c = bar->client_rect();
      // Clicks in the middle of the bar's width, 3 pixels above a square at its foot whose side is
      // that width. Three clicks have to be enough to reach the end of the list.
      for (int k = 0; k < 3; ++k) bar->on_left_button_down(0, c.width() / 2, c.bottom - c.width() - 3);
      EXPECT_EQ(list.top_index(), list.count() - list.visible_rows());
      list.set_focus();
      // Aims at the last visible row: 2 pixels to the first row, then all rows but one, then 5
      // pixels into the row. Once the list is scrolled to its end, that row is the last name.
      list.on_left_button_down(0, 10, 2 + (list.visible_rows() - 1) * plat::MultiListBox::row_height + 5);
      EXPECT_EQ(list.selected_rows(), std::vector<std::int32_t>{list.count() - 1});
      std::string last = list.text(list.count() - 1);
      // The list may show a name with a star, while the name field holds it without.
      if (!last.empty() && last.back() == '*') last.pop_back();
      EXPECT_EQ(u.name_edit().text(), last);
    });
  });
}

}  // namespace
}  // namespace qv7::test
