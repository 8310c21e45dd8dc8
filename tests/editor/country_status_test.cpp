// The country data dialog's political status: the dependency rules between
// countries, the update list, and the alignment, activation, surrender and
// annexation branches with their warnings and script stamps.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/country_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using editor::COUNTRY_DATA_DIALOG;
using IDS = std::vector<std::int32_t>;

class CountryStatus : public CountryDialogFixture {
 public:
  // Germany occupies Poland (surrendered) and Denmark (16, annexed);
  // Romania (36) and Poland name Germany as axis parent, Romania at war.
  CampaignBuilder occupied() {
    CampaignBuilder b = europe();
    b.country(33).set_surrendered(true);
    b.country(33).set_occupier_id(5);
    b.country(33).set_axis_parent_id(5);
    b.country(16).set_annexed(true);
    b.country(16).set_occupier_id(5);
    // The arguments are country, alignment, activation and parent: Romania is Axis, at 100, under
    // Germany. The axis parent on the next line is a separate field, which Poland has too although
    // it is not at war.
    b.side(36, 1, 100, 5);
    b.country(36).set_axis_parent_id(5);
    return b;
  }
  // Builds the whole text of a question box: the warning, one "- name" line for each id, then the
  // question. The comparison is exact, so the ids must come in the order in which the dialog lists
  // them.
  std::string warning(const std::string& key, const IDS& names) const {
    std::string body = text("#WARNING=") + ":  " + text(key) + "\t\n\n";
    for (std::int32_t id : names) body += "- " + window->country_names()->item(id) + "\n";
    return body + "\n" + text("#COUNTRY_DATA_PROCEED=");
  }
  // Fills all 16 event stamps and 11 AI stamps. The value must not be 0, since 0 is how a cleared
  // stamp is recognised.
  void stamp_all(std::int32_t value) {
    for (std::int32_t i = 0; i <= 15; ++i) campaign->event_script_stamp_array()->put(value, i);
    for (std::int32_t i = 0; i <= 10; ++i) campaign->ai_script_stamp_array()->put(value, i);
  }
  // Goes through the indexes upwards, so the result can be compared with an ascending list.
  IDS zero_event_stamps() const {
    IDS ids;
    for (std::int32_t i = 0; i <= 15; ++i) {
      if (campaign->event_script_stamp_array()->item(i) == 0) ids.push_back(i);
    }
    return ids;
  }
};

TEST_F(CountryStatus, DependencyListsAndTheirResets) {
  CampaignBuilder b = occupied();
  b.side(6, 1);                         // Italy, the next Axis major
  b.country(34).set_axis_parent_id(5);  // Portugal, neutral
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    // Being at war does not matter for this list: neutral Portugal is in it because it names
    // Germany as axis parent. Denmark is occupied but names no parent, so it is missing.
    EXPECT_EQ(d.parent_dependancy_list(5), (IDS{33, 34, 36}));
    EXPECT_EQ(d.parent_dependancy_list(2), IDS{});
    // With true only the surrendered country is listed; with false the annexed one comes too.
    EXPECT_EQ(d.occupier_dependancy_list(5, true), (IDS{33}));
    EXPECT_EQ(d.occupier_dependancy_list(5, false), (IDS{16, 33}));
    EXPECT_EQ(d.number_of_axis_majors(), 2);
    EXPECT_EQ(d.number_of_allied_majors(), 1);
    d.reset_parent_dependancy_list(5);
    // Romania was at war: neutral, no parent; all three now under Italy.
    EXPECT_EQ(country(36).alignment(), 0);
    EXPECT_EQ(country(36).parent_id(), 7);
    EXPECT_EQ(country(36).activation(), 0);
    for (std::int32_t id : {33, 34, 36}) EXPECT_EQ(country(id).axis_parent_id(), 6) << id;
    EXPECT_EQ(country(34).alignment(), 0);
    // The narrower reset runs first, so that Denmark can be seen to keep its annexation before the
    // second call releases it as well.
    d.reset_occupier_dependancy_list(5, true);
    EXPECT_EQ(country(33).occupier_id(), 0);
    EXPECT_FALSE(country(33).surrendered());
    EXPECT_TRUE(country(16).annexed());
    d.reset_occupier_dependancy_list(5, false);
    EXPECT_FALSE(country(16).annexed());
    EXPECT_EQ(country(16).occupier_id(), 0);
  });
}

TEST_F(CountryStatus, WithoutAnotherMajorOfTheSideTheParentStays) {
  // Italy is not made a major here. The UK is the only other one and is Allied, so there is no
  // Axis major to hand the dependants to.
  open_campaign(occupied().campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) { d.reset_parent_dependancy_list(5); });
  EXPECT_EQ(country(33).axis_parent_id(), 5);
  EXPECT_EQ(country(36).axis_parent_id(), 5);
}

TEST_F(CountryStatus, UpdateListHoldsOnlyPoliticalChanges) {
  CampaignBuilder b = europe();
  b.side(36, 1, 100, 5);
  b.country(36).set_axis_parent_id(5);
  b.side(13, 1, 50, 7);  // Bulgaria, not at war
  open_campaign(b.campaign());
  // Fetched outside the body because the update list is made after the dialog has closed.
  COUNTRY_DATA_DIALOG& d = window->country_data_dialog();
  with_country_data([&](COUNTRY_DATA_DIALOG&) {
    country(5).set_activation(99);
    country(5).set_activation(100);  // 100 -> 99 -> 100
    country(13).set_parent_id(6);    // parent change below 100
    country(13).set_axis_parent_id(6);
    country(36).set_parent_id(6);    // parent change at war
    country(33).set_occupier_id(5);  // occupier change
    country(16).set_annexed(true);
    country(17).set_occupier_id(5);
    country(17).set_occupier_id(0);  // changed back
  });
  // The end states are compared with the countries as they were when the dialog opened. Germany
  // and country 17 are back at their old values, and Bulgaria's new parent does not count at
  // activation 50. That leaves the annexed 16, the occupied 33, and 36, whose parent changed at
  // 100.
  d.set_update_list();
  EXPECT_EQ(d.update_list(), (IDS{16, 33, 36}));
  d.reset_original_country_array();
  EXPECT_FALSE(d.original_country_array());
}

TEST_F(CountryStatus, AlignmentChangeOfAnOccupyingMajorAsksAndMayBeRefused) {
  struct CASE {
    std::vector<std::int32_t> answers;
    bool changed;
  };
  // A No to either question must stop the change, so the row with two answers checks that the
  // first Yes has not already altered anything.
  const CASE cases[] = {{{plat::IDNO}, false}, {{plat::IDYES, plat::IDNO}, false}, {{plat::IDYES, plat::IDYES}, true}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.answers.size());
    CampaignBuilder b = occupied();
    // Italy as a second active Axis major has two uses: the alignment box is disabled for the only
    // major of a side, and the dependants need a new parent.
    b.side(6, 1);
    open_campaign(b.campaign());
    stamp_all(7);
    answers.assign(c.answers.begin(), c.answers.end());
    boxes.clear();
    with_country_data([&](COUNTRY_DATA_DIALOG& d) {
      select_country(d, 5);
      d.combo(1).set_cur_sel(2);
      d.notify(d.combo(1), plat::CBN_SELCHANGE);
      // After a refusal the box must return to the stored alignment and not keep the row that was
      // picked.
      EXPECT_EQ(d.combo(1).cur_sel(), country(5).alignment());
      EXPECT_EQ(d.combo(6).cur_sel(), 0);
    });
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, warning("#COUNTRY_DATA_WARNING_1=", {33}));
    EXPECT_EQ(boxes[0].caption, text("#EDITOR_TITLE="));
    EXPECT_EQ(boxes[0].buttons(), plat::MB_YESNO);
    if (c.answers.size() > 1) {
      // The first question names the countries that would be freed, here only Poland. The second
      // names those that would get a new parent. Annexed Denmark is in neither.
      EXPECT_EQ(boxes[1].text, warning("#COUNTRY_DATA_WARNING_2=", {33, 36}));
    }
    EXPECT_EQ(country(5).alignment(), c.changed ? 2 : 1);
    EXPECT_EQ(country(33).occupier_id(), c.changed ? 0 : 5);
    EXPECT_EQ(country(36).axis_parent_id(), c.changed ? 6 : 5);
    // The stamps of events 1, 5, 6 and 8 go in every case.
    EXPECT_EQ(zero_event_stamps(), (IDS{1, 5, 6, 8}));
    // Each case needs a fresh editor. The loop must end on SetUp(), because the test framework
    // calls TearDown() once more after the test body.
    TearDown();
    SetUp();
  }
}

TEST_F(CountryStatus, MinorTurnedNeutralLosesItsParentActivationAndProduction) {
  CampaignBuilder b = europe();
  b.side(36, 2, 100, 1);
  b.country(36).set_allied_parent_id(1);
  auto capital = std::make_shared<MAP_POSITION>();
  capital->make(3, 1);
  b.country(36).capitals_list()->extend(capital);
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 36);
    EXPECT_EQ(d.label(13).text(), text("#COUNTRY_DATA_TEXT_13=") + " -> " + text("#UK="));
    // The row numbers of this box are the alignment values: 0 neutral, 1 Axis, 2 Allied.
    d.combo(1).set_cur_sel(0);
    d.notify(d.combo(1), plat::CBN_SELCHANGE);
    EXPECT_FALSE(d.check(2).is_enabled());
    EXPECT_FALSE(d.edit(7).is_enabled());
  });
  EXPECT_EQ(country(36).alignment(), 0);
  EXPECT_EQ(country(36).parent_id(), 7);
  EXPECT_EQ(country(36).activation(), 0);
}

TEST_F(CountryStatus, ActivationRules) {
  CampaignBuilder b = occupied();
  b.side(6, 1);
  // Replaces the values from occupied(): Romania now stands at 99 without a parent, so a single
  // step up would put it at war.
  b.side(36, 1, 99, 7);
  b.country(36).set_axis_parent_id(6);
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    // A minor without capitals cannot be activated.
    select_country(d, 36);
    boxes.clear();
    d.check(1).set_check(true);
    d.notify(d.check(1), plat::BN_CLICKED);
    EXPECT_FALSE(d.check(1).is_checked());
    EXPECT_EQ(country(36).activation(), 99);
    // The arrow is a second way to reach 100 and must be refused like the check box. One box for
    // each attempt makes two.
    d.on_vertical_scroll(d.scrollbar(7), plat::SB_LINEUP);
    EXPECT_EQ(d.edit(7).text(), "99");
    EXPECT_EQ(boxes.size(), 2u);
    // Typed 100 after a capital exists: the axis parent takes over.
    auto p = std::make_shared<MAP_POSITION>();
    p->make(3, 1);
    // The capital goes straight into the campaign while the dialog is open, so the next attempt
    // has to look at the list afresh.
    country(36).capitals_list()->extend(p);
    d.edit(7).set_text("100");
    EXPECT_EQ(country(36).parent_id(), 6);
    EXPECT_TRUE(country(36).prepared_for_war());
    EXPECT_EQ(d.label(13).text(), text("#COUNTRY_DATA_TEXT_13=") + " -> " + text("#ITALY="));
    // Leaving 100 takes the parent away again: at 99 the country is back to 7.
    d.edit(7).set_text("99");
    EXPECT_EQ(country(36).parent_id(), 7);
    // Germany, sharing the Axis with Italy, occupies Poland: clearing
    // "Activated?" asks once; No keeps it at war.
    select_country(d, 5);
    boxes.clear();
    answers = {plat::IDNO};
    d.check(1).set_check(false);
    d.notify(d.check(1), plat::BN_CLICKED);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(country(5).activation(), 100);
    // The refused change must also leave the number on screen at the stored value.
    EXPECT_EQ(d.edit(7).text(), "100");
    // Yes frees Poland and Germany drops to 0.
    boxes.clear();
    answers = {plat::IDYES};
    d.check(1).set_check(false);
    d.notify(d.check(1), plat::BN_CLICKED);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(country(5).activation(), 0);
    EXPECT_EQ(country(33).occupier_id(), 0);
    // Only surrendered countries are released on this path; annexed Denmark stays with Germany.
    EXPECT_EQ(country(16).occupier_id(), 5);
  });
}

TEST_F(CountryStatus, SurrenderNeedsAnOccupier) {
  CampaignBuilder b = europe();
  b.side(33, 2, 100, 1);
  b.country(33).set_allied_parent_id(1);
  b.side(36, 1, 100, 7);
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    // Poland (Allied) can surrender to Germany.
    select_country(d, 33);
    d.check(2).set_check(true);
    d.notify(d.check(2), plat::BN_CLICKED);
    EXPECT_TRUE(country(33).surrendered());
    EXPECT_TRUE(country(33).surrendered_once());
    // Germany is the only active major on the other side, so it becomes the occupier without being
    // chosen.
    EXPECT_EQ(country(33).occupier_id(), 5);
    EXPECT_TRUE(d.combo(6).is_enabled());
    // Alignment and activation are locked while the country is surrendered; only the occupier can
    // be picked.
    EXPECT_FALSE(d.combo(1).is_enabled());
    EXPECT_FALSE(d.check(1).is_enabled());
    // Romania (Axis): no active Allied major but the UK... which is at war,
    // so Romania may surrender too; with the UK inactive it may not.
    country(1).set_activation(50);
    select_country(d, 36);
    boxes.clear();
    d.check(2).set_check(true);
    d.notify(d.check(2), plat::BN_CLICKED);
    // The refused check must be taken back on screen as well as kept out of the campaign.
    EXPECT_FALSE(d.check(2).is_checked());
    EXPECT_FALSE(country(36).surrendered());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("#WARNING=") + ":  " + text("#COUNTRY_DATA_WARNING_3=") + "\t");
  });
}

TEST_F(CountryStatus, AnnexationAsksForACountryWithCapitalsAndClearsStamps) {
  for (std::int32_t answer : {plat::IDNO, plat::IDYES}) {
    SCOPED_TRACE(answer);
    CampaignBuilder b = europe();
    b.side(33, 2, 100, 1);
    b.country(33).set_allied_parent_id(1);
    open_campaign(b.campaign());
    stamp_all(7);
    answers = {answer};
    with_country_data([&](COUNTRY_DATA_DIALOG& d) {
      // Poland has a capital, so annexing it brings up the question that the queued answer replies
      // to.
      select_country(d, 33);
      d.check(3).set_check(true);
      d.notify(d.check(3), plat::BN_CLICKED);
      if (answer == plat::IDYES) {
        EXPECT_FALSE(d.check(1).is_enabled());
        EXPECT_FALSE(d.combo(1).is_enabled());
        EXPECT_TRUE(d.combo(6).is_enabled());
        EXPECT_FALSE(d.edit(7).is_enabled());
      }
    });
    EXPECT_EQ(country(33).annexed(), answer == plat::IDYES);
    // Yes turns the country neutral and drops it from 100 to 0; No leaves it Allied and at war.
    EXPECT_EQ(country(33).alignment(), answer == plat::IDYES ? 0 : 2);
    EXPECT_EQ(country(33).activation(), answer == plat::IDYES ? 0 : 100);
    // Expected after No as well as after Yes: these ten event stamps and all the AI stamps are
    // cleared even if the annexation is refused.
    EXPECT_EQ(zero_event_stamps(), (IDS{0, 1, 2, 3, 5, 6, 8, 11, 13, 14}));
    for (std::int32_t i = 0; i <= 10; ++i) EXPECT_EQ(campaign->ai_script_stamp_array()->item(i), 0);
    TearDown();
    SetUp();
  }
}

TEST_F(CountryStatus, AnnexedCountryWithoutOccupiersShowsAnEmptyDisabledOccupierBox) {
  CampaignBuilder b = europe();
  // With both majors neutral at 0, nobody can be offered as occupier.
  b.side(5, 0, 0, 7);  // no major power on any side
  b.side(1, 0, 0, 7);
  b.country(33).set_annexed(true);
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 33);
    EXPECT_EQ(d.combo(6).count(), 0);
    EXPECT_FALSE(d.combo(6).is_enabled());
    // The first check covers the display of a country already annexed. Clearing and setting the
    // box takes the other way there, through the click, which must end with the same empty list.
    d.check(3).set_check(false);
    d.notify(d.check(3), plat::BN_CLICKED);
    answers = {plat::IDYES};
    d.check(3).set_check(true);
    d.notify(d.check(3), plat::BN_CLICKED);
    EXPECT_EQ(d.combo(6).count(), 0);
    EXPECT_FALSE(d.combo(6).is_enabled());
  });
  EXPECT_TRUE(country(33).annexed());
  // An annexed country may thus have no occupier at all.
  EXPECT_EQ(country(33).occupier_id(), 0);
}

TEST_F(CountryStatus, EditsSurviveAStoreRoundTrip) {
  open_campaign(europe().campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    // Both values are on their row's step and differ from the 80 and 100 set by europe(), so an
    // edit that was lost would show.
    d.edit(2).set_text("60");
    d.edit(8).set_text("150");
    d.combo(5).set_cur_sel(3);
    d.notify(d.combo(5), plat::CBN_SELCHANGE);
    d.check(5).set_check(true);
    d.notify(d.check(5), plat::BN_CLICKED);
  });
  const ref<ANY> stored = retrieve_bytes(store_bytes(campaign));
  EXPECT_TRUE(deep_equal(stored, campaign));
  // Equality alone would also hold if no edit had reached the campaign, so the edited fields are
  // checked one by one in the retrieved copy.
  const auto& germany = *std::static_pointer_cast<CAMPAIGN>(stored)->country_array()->item(5);
  EXPECT_EQ(germany.max_occupational_efficiency(), 60);
  EXPECT_EQ(germany.industrial_modifier(), 150);
  EXPECT_EQ(germany.scorched_earth_flag(), 3);
  EXPECT_TRUE(germany.mirrored_units());
}

}  // namespace
}  // namespace qv7::test
