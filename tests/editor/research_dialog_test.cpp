// The research dialog: which country it shows, the arrows' steps and the
// refusal of raises past the maximum research MPP.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/research_dialog.hpp"
#include "editor/main_window.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

// Works the research dialog's arrows and fields and compares them with the research data of the
// open campaign. The argument of country_data() counts from zero, so 4 leads to country 5, whose
// data research_of(5) returns. Fields and bars share one numbering: area 0 starts at item 1 and
// area 1 at item 6, while 86 is the increment, 87 the maximum MPP and 88 the total chit cost.
// Arrow clicks write to the campaign at once, so the tests read it while the dialog is still
// running.
class ResearchDialog : public UnitDialogsFixture {
 public:
  RESEARCH& research_of(std::int32_t id) { return *window->game()->campaign()->country_array()->item(id)->research(); }
};

TEST_F(ResearchDialog, ShowsTheMajorPowerOfTheCountryDialogElseTheFirst) {
  open_campaign();
  // put() takes the value first and the index second: this is level 3 in area 1.
  research_of(5).level_array()->put(3, 1);
  research_of(5).max_level_array()->put(7, 1);  // above the arrows' range, still shown
  auto& germany = country_data(4).research_dialog();
  run(germany, [&] {
    EXPECT_EQ(germany.current_country(), 5);
    EXPECT_EQ(germany.research_list1().count(), 6);
    EXPECT_EQ(germany.edit(6).text(), "3");
    EXPECT_EQ(germany.edit(7).text(), "7");
    // The field shows the stored 7 but the bar stops at its limit 5, so a step down gives 4, not
    // 6.
    EXPECT_EQ(germany.scrollbar(7).position(), 5);
    EXPECT_EQ(germany.edit(87).text(), "1000");
    // The next click brings the level into range and stores it.
    germany.on_vertical_scroll_control(plat::SB_LINEDOWN, germany.scrollbar(7));
    EXPECT_EQ(research_of(5).max_level_array()->item(1), 4);
    shoot("research");
  });
  // This entry is country 7, which is not among the six listed powers, so the dialog falls back to
  // country 1.
  auto& albania = country_data(6).research_dialog();
  run(albania, [&] { EXPECT_EQ(albania.current_country(), 1); });
}

TEST_F(ResearchDialog, ArrowStepsAndTheMaximumResearchMpp) {
  open_campaign();
  auto& d = country_data(0).research_dialog();
  RESEARCH& r = research_of(1);
  // One click per case. A raise is judged by the total it would give, and reaching the maximum
  // exactly is allowed: 750 + 2 x 125 = 1000 passes, 760 + 2 x 125 = 1010 is refused. Costs move
  // by 25 between 0 and 1000, and 110, which is no multiple of 25, stays as it is.
  struct CASE {
    const char* what;
    std::int32_t item;  // list item of the arrows
    int code;
    std::int32_t start;  // value put into the campaign first
    std::int32_t other_cost;  // total chit cost of the other areas (area 16)
    std::int32_t chits;       // chits of area 0
    std::int32_t stored;      // value in the campaign after the click
    bool warned;
  } cases[] = {
      {"chits refused at 950 + 100", 3, plat::SB_LINEUP, 0, 950, 0, 0, true},
      {"chits raised at 900 + 100", 3, plat::SB_LINEUP, 0, 900, 0, 1, false},
      {"cost refused at 960 + 50", 5, plat::SB_LINEUP, 100, 760, 2, 100, true},
      {"cost raised at 950 + 50", 5, plat::SB_LINEUP, 100, 750, 2, 125, false},
      {"cost 975 up", 5, plat::SB_LINEUP, 975, 0, 0, 1000, false},
      {"cost 1000 up", 5, plat::SB_LINEUP, 1000, 0, 0, 1000, false},
      {"cost 25 down", 5, plat::SB_LINEDOWN, 25, 0, 0, 0, false},
      {"cost 0 down", 5, plat::SB_LINEDOWN, 0, 0, 0, 0, false},
      {"cost 110 kept", 5, plat::SB_LINEUP, 110, 0, 0, 110, false},
      {"level up", 1, plat::SB_LINEUP, 2, 0, 0, 3, false},
      {"increment 5 down", 86, plat::SB_LINEDOWN, 5, 0, 0, 5, false},
      {"increment 25 up", 86, plat::SB_LINEUP, 25, 0, 0, 30, false},
      {"maximum 1000 down", 87, plat::SB_LINEDOWN, 1000, 0, 0, 950, false},
      {"thumb changes nothing", 1, plat::SB_THUMBPOSITION, 2, 0, 0, 2, false},
  };
  run(d, [&] {
    for (const CASE& c : cases) {
      // All cases share one research object, so each first resets what an earlier click may have
      // changed. The start value must come after these defaults, or they would overwrite it.
      r.set_max_mpp(1000);
      r.cost_array()->put(c.other_cost, 16);
      // A single chit in area 16 carries the whole cost of the other areas, so the total there
      // equals other_cost.
      r.chit_array()->put(c.other_cost ? 1 : 0, 16);
      r.chit_array()->put(c.chits, 0);
      r.cost_array()->put(100, 0);
      r.level_array()->put(0, 0);
      r.set_it_increment_percentage(25);
      if (c.item == 5) r.cost_array()->put(c.start, 0);
      if (c.item == 1) r.level_array()->put(c.start, 0);
      if (c.item == 86) r.set_it_increment_percentage(c.start);
      if (c.item == 87) r.set_max_mpp(c.start);
      // Without this reload the bars would keep their positions from the previous case, and the
      // click would start from the wrong value.
      d.notify(d.research_list1(), 0);  // shows the values, sets the bars
      boxes.clear();
      d.on_vertical_scroll_control(c.code, d.scrollbar(c.item));
      // Items not named here are read as the maximum MPP, so a case for another item needs its own
      // branch.
      const std::int32_t stored = c.item == 3    ? r.chit_array()->item(0)
                                  : c.item == 5  ? r.cost_array()->item(0)
                                  : c.item == 1  ? r.level_array()->item(0)
                                  : c.item == 86 ? r.it_increment_percentage()
                                                 : r.max_mpp();
      EXPECT_EQ(stored, c.stored) << c.what;
      EXPECT_EQ(boxes.size(), c.warned ? 1u : 0u) << c.what;
      // The shown total must match the campaign after a refusal as well.
      EXPECT_EQ(d.edit(88).text(), std::to_string(r.total_chit_cost())) << c.what;
      if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].text, window->localized_text("#WARNING=") + ":  " +
                                     window->localized_text("#RESEARCH_WARNING=") + "\t");
        EXPECT_EQ(boxes[0].caption, window->localized_text("#EDITOR_TITLE="));
      }
    }
  });
}

TEST_F(ResearchDialog, TypedTextChangesNoFieldAndNoValue) {
  open_campaign();
  research_of(5).level_array()->put(2, 3);
  // A deep copy is needed, since comparing the live object with itself would prove nothing.
  const ref<RESEARCH> before = deep_twin(window->game()->campaign()->country_array()->item(5)->research());
  auto& d = country_data(4).research_dialog();
  run(d, [&] {
    for (std::int32_t n = 1; n <= 88; ++n) {
      const std::string shown = d.edit(n).text();
      for (const std::string& typed : wrong_texts()) {
        type_into(d.edit(n), typed);
        // ASSERT leaves only the lambda, so the first mismatch ends both loops while the checks
        // after run() still take place.
        ASSERT_EQ(d.edit(n).text(), shown) << "field " << n << " typed '" << typed << "'";
      }
    }
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(deep_equal(before, window->game()->campaign()->country_array()->item(5)->research()));
}

}  // namespace
}  // namespace qv7::test
