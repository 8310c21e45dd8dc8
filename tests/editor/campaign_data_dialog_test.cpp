// The campaign data dialog and its advanced switches on a small campaign:
// dates held within their months, the typed centre, the first side, and
// OK and Cancel refusing a start after the end.

#include "common/core/date.hpp"
#include "common/model/map_position.hpp"
#include "editor/dialogs/campaign/advanced_dialog.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/radio_button.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/standard_dialog_frame.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/data_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using editor::CAMPAIGN_DATA_DIALOG;

class CampaignDataDialog : public DataDialogFixture {
 public:
  CAMPAIGN_DATA_DIALOG& dialog() { return window->campaign_data_dialog(); }
  void set_start(std::int32_t year, std::int32_t month, std::int32_t day) {
    campaign().date()->set_date(year, month, day);
  }
  void arrow(int n, int code) { dialog().on_vertical_scroll(dialog().scroll_bar(n), code); }
  void choose_month(plat::ComboBox& combo, std::int32_t month) {
    combo.set_cur_sel(month - 1);
    dialog().notify(combo, plat::CBN_SELCHANGE);
  }
  const DATE& start() { return *campaign().date(); }
};

TEST_F(CampaignDataDialog, OpensWithTheCampaignsValues) {
  open_campaign();
  campaign().set_description("Poland, 1939");
  campaign().set_scenario(true);
  run(dialog(), {[&] {
        CAMPAIGN_DATA_DIALOG& d = dialog();
        const std::string shown[6] = {"1", "1939", "8", "1945", std::to_string(campaign().center_position()->x()),
                                      std::to_string(campaign().center_position()->y())};
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(d.edit(n).text(), shown[n - 1]) << n;
        EXPECT_EQ(d.start_month().cur_sel(), 8);
        EXPECT_EQ(d.end_month().cur_sel(), 4);
        // The months in calendar order, whatever the template's sort style.
        ASSERT_EQ(d.start_month().count(), 12);
        EXPECT_EQ(d.start_month().text(0), window->localized_text("#JANUARY="));
        EXPECT_EQ(d.start_month().text(11), window->localized_text("#DECEMBER="));
        EXPECT_EQ(d.scroll_bar(1).max(), 30);
        EXPECT_EQ(d.scroll_bar(5).max(), 19);
        EXPECT_EQ(d.scroll_bar(6).max(), 11);
        EXPECT_TRUE(d.axis().is_checked());
        EXPECT_FALSE(d.allies().is_checked());
        EXPECT_TRUE(d.scenario().is_checked());
        EXPECT_EQ(d.description().text(), "Poland, 1939");
        EXPECT_EQ(d.caption(), window->localized_text("#CAMPAIGN_DATA="));
        shot("campaign_data_dialog");
        // A click opens the month list below the field.
        const plat::Rect field = d.start_month().screen_rect();
        host->click(field.left + 5, field.top + 5);
      },
      [&] {
        CAMPAIGN_DATA_DIALOG& d = dialog();
        EXPECT_TRUE(d.start_month().dropped());
        shot("campaign_data_dialog_months");
        // The third row is March: chosen, the list closes, the date follows.
        const plat::Rect field = d.start_month().screen_rect();
        host->click(field.left + 5, field.top + plat::ComboBox::field_height + 1 + 2 * plat::ComboBox::row_height + 4);
      },
      [&] {
        EXPECT_FALSE(dialog().start_month().dropped());
        shot("campaign_data_dialog_march");
        EXPECT_EQ(campaign().date()->month(), 3);
        EXPECT_EQ(dialog().scroll_bar(1).max(), 31);
      }});
}

TEST_F(CampaignDataDialog, DaysFollowMonthAndYear) {
  open_campaign();
  run(dialog(), {[&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    // 31 January 1940, then February: 29 in the leap year, the range too.
    choose_month(d.start_month(), 1);
    d.edit(1).set_text("31");
    d.edit(2).set_text("1940");
    choose_month(d.start_month(), 2);
    EXPECT_EQ(start().month(), 2);
    EXPECT_EQ(start().day(), 29);
    EXPECT_EQ(d.edit(1).text(), "29");
    EXPECT_EQ(d.scroll_bar(1).max(), 29);
    // The year arrows hold 29 February within 1941, and widen the range
    // again in 1944 without moving the day.
    arrow(2, plat::SB_LINEUP);
    EXPECT_EQ(start().year(), 1941);
    EXPECT_EQ(start().day(), 28);
    EXPECT_EQ(d.scroll_bar(1).max(), 28);
    for (int k = 0; k < 3; ++k) arrow(2, plat::SB_LINEUP);
    EXPECT_EQ(start().year(), 1944);
    EXPECT_EQ(start().day(), 28);
    EXPECT_EQ(d.scroll_bar(1).max(), 29);
    // Back to January: the range widens, the day stays.
    choose_month(d.start_month(), 1);
    EXPECT_EQ(d.scroll_bar(1).max(), 31);
    EXPECT_EQ(start().month(), 1);
    EXPECT_EQ(start().day(), 28);
    // A typed year holds 29 February as the arrows do.
    choose_month(d.start_month(), 2);
    arrow(1, plat::SB_LINEUP);
    EXPECT_EQ(start().day(), 29);
    d.edit(2).set_text("1943");
    EXPECT_EQ(start().year(), 1943);
    EXPECT_EQ(start().day(), 28);
    EXPECT_EQ(d.edit(1).text(), "28");
    EXPECT_EQ(d.scroll_bar(1).max(), 28);
  }});
}

// A number above its range shows the stored value again at once; one
// below it stays, as more digits may make it fit.
TEST_F(CampaignDataDialog, TypedValuesOutsideTheirRangeChangeNothing) {
  open_campaign();
  run(dialog(), {[&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    const ref<MAP_POSITION> centre = campaign().center_position();
    const std::string x = std::to_string(centre->x());
    const std::string y = std::to_string(centre->y());
    const struct {
      int n;
      std::string typed;
      std::string shown;
    } refused[] = {{1, "32", "1"},  {1, "0", "0"},       {2, "10000", "1939"}, {2, "", ""},   {2, "19a", "19a"},
                   {3, "9x", "9x"}, {3, "99", "8"},      {5, "20", x},         {5, "9999", x}, {6, "12", y},
                   {6, "-1", "-1"}, {5, " ", " "},       {4, "99999999999", std::to_string(campaign().end_date()->year())}};
    for (const auto& [n, typed, shown] : refused) {
      d.edit(n).set_text(typed);
      EXPECT_EQ(start().day(), 1) << typed;
      EXPECT_EQ(start().year(), 1939) << typed;
      EXPECT_EQ(campaign().end_date()->day(), 8) << typed;
      EXPECT_EQ(campaign().center_position(), centre) << typed;
      EXPECT_EQ(d.edit(n).text(), shown) << typed;
    }
    // Years run from 0 to 9999; the arrows stop there.
    d.edit(2).set_text(" 9999 ");
    arrow(2, plat::SB_LINEUP);
    EXPECT_EQ(start().year(), 9999);
    d.edit(2).set_text("0");
    arrow(2, plat::SB_LINEDOWN);
    EXPECT_EQ(start().year(), 0);
    // Page and thumb codes move nothing.
    arrow(2, plat::SB_PAGEUP);
    arrow(2, plat::SB_THUMBPOSITION);
    EXPECT_EQ(start().year(), 0);
  }});
}

// A centre stored off the map (the map made smaller after it was set) is
// shown as it is stored, before and after a number typed above the map.
TEST_F(CampaignDataDialog, ACentreStoredOffTheMapIsShownAsStored) {
  open_campaign();
  auto off_map = std::make_shared<MAP_POSITION>();
  off_map->make(50, 3);
  campaign().set_center_position(off_map);
  run(dialog(), {[&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    EXPECT_EQ(d.edit(5).text(), "50");
    d.edit(5).set_text("9999");
    EXPECT_EQ(d.edit(5).text(), "50");
    EXPECT_EQ(campaign().center_position()->x(), 50);
    EXPECT_EQ(campaign().center_position()->y(), 3);
  }});
}

TEST_F(CampaignDataDialog, ATypedCentreIsANewPosition) {
  open_campaign();
  const ref<MAP_POSITION> before = campaign().center_position();
  const std::int32_t x = before->x();
  run(dialog(), {[&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    d.edit(5).set_text("19");
    EXPECT_EQ(campaign().center_position()->x(), 19);
    EXPECT_EQ(d.old_center_position(), before);
    EXPECT_EQ(before->x(), x);
    arrow(6, plat::SB_LINEUP);
    EXPECT_EQ(campaign().center_position()->y(), before->y() + 1);
    EXPECT_EQ(campaign().center_position()->x(), 19);
    // Back to the old coordinates: a new object equal to the old one.
    d.edit(5).set_text(std::to_string(x));
    d.edit(6).set_text(std::to_string(before->y()));
    EXPECT_NE(campaign().center_position(), before);
    EXPECT_TRUE(campaign().center_position()->is_equal(*before));
  }});
}

TEST_F(CampaignDataDialog, SideDescriptionAndScenarioAreWrittenAtOnce) {
  open_campaign();
  run(dialog(), {[&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    d.allies().on_left_button_down(0, 1, 1);
    EXPECT_FALSE(campaign().axis_turn());
    EXPECT_FALSE(campaign().axis_started());
    EXPECT_FALSE(d.axis().is_checked());
    d.axis().on_left_button_down(0, 1, 1);
    EXPECT_TRUE(campaign().axis_turn());
    EXPECT_TRUE(campaign().axis_started());
    d.scenario().on_left_button_down(0, 1, 1);
    EXPECT_TRUE(campaign().scenario());
    d.description().set_text(std::string(100, 'w'));
    EXPECT_EQ(campaign().description(), std::string(90, 'w'));
  }});
}

TEST_F(CampaignDataDialog, OkAndCancelRefuseAStartAfterTheEnd) {
  open_campaign();
  // Equal dates pass.
  campaign().end_date()->set_date(1939, 9, 1);
  EXPECT_EQ(run(dialog(), {[&] { dialog().on_menu_command(1); }}), 1);
  EXPECT_TRUE(boxes.empty());
  // One day later: the warning, the dialog stays and the end day has the
  // focus, for OK, Cancel and Escape alike; with the end moved on, Cancel
  // ends with 2 and keeps every change.
  set_start(1939, 9, 2);
  const std::int32_t result = run(dialog(), {[&] { dialog().on_menu_command(1); },
                                             [&] {
                                               EXPECT_TRUE(dialog().is_running());
                                               EXPECT_TRUE(dialog().edit(3).has_focus());
                                               dialog().on_menu_command(2);
                                             },
                                             [&] { host->key(plat::VK_ESCAPE); },
                                             [&] {
                                               EXPECT_TRUE(dialog().is_running());
                                               dialog().edit(3).set_text("2");
                                               dialog().description().set_text("kept");
                                               host->key(plat::VK_ESCAPE);
                                             }});
  EXPECT_EQ(result, 2);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, window->localized_text("#WARNING=") + ":  " +
                               window->localized_text("#CAMPAIGN_DATA_WARNING=") + "\t");
  EXPECT_EQ(boxes[0].caption, window->localized_text("#EDITOR_TITLE="));
  EXPECT_EQ(boxes[0].style, plat::MB_OK | plat::MB_ICONWARNING);
  EXPECT_EQ(campaign().end_date()->day(), 2);
  EXPECT_EQ(campaign().description(), "kept");
}

// The close box of the caption is the dialog's Cancel: it refuses a start
// after the end as Escape does, and ends with 2 once the dates agree.
TEST_F(CampaignDataDialog, TheCloseBoxIsCancel) {
  open_campaign();
  set_start(1946, 1, 1);
  auto close_box = [&] {
    const plat::Rect box = plat::StandardDialogFrame::close_box(dialog());
    const plat::Point at = dialog().client_to_screen({box.left + box.width() / 2, box.top + box.height() / 2});
    host->click(at.x, at.y);
  };
  const std::int32_t result = run(dialog(), {[&] {
                                               shot("campaign_data_dialog_close_box");
                                               close_box();
                                             },
                                             [&] {
                                               EXPECT_TRUE(dialog().is_running());
                                               dialog().edit(2).set_text("1939");
                                               close_box();
                                             }});
  EXPECT_EQ(result, 2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, window->localized_text("#WARNING=") + ":  " +
                               window->localized_text("#CAMPAIGN_DATA_WARNING=") + "\t");
  EXPECT_EQ(start().year(), 1939);
}

// A description longer than its field: without the focus the field marks
// the cut; with it the text scrolls to keep the caret in view, and nothing
// of the description is lost.
TEST_F(CampaignDataDialog, ALongDescriptionIsMarkedWhereTheFieldCutsIt) {
  open_campaign();
  std::string text;
  for (int k = 1; text.size() < 200; ++k) text += "Sentence " + std::to_string(k) + " of a long description. ";
  campaign().set_description(text);
  run(dialog(), {[&] {
                   plat::EditBox& field = dialog().description();
                   EXPECT_EQ(field.text(), text);
                   const std::string shown = field.shown_text();
                   ASSERT_LT(shown.size(), text.size());
                   EXPECT_EQ(shown.substr(shown.size() - 3), "...");
                   EXPECT_EQ(text.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
                   shot("campaign_data_dialog_description_cut");
                   const plat::Rect r = field.screen_rect();
                   host->click(r.left + 5, r.top + 5);
                 },
                 [&] {
                   plat::EditBox& field = dialog().description();
                   EXPECT_TRUE(field.has_focus());
                   host->key(plat::VK_END);
                 },
                 [&] {
                   plat::EditBox& field = dialog().description();
                   EXPECT_GT(field.first_shown(), 0);
                   shot("campaign_data_dialog_description_end");
                   host->key(plat::VK_BACK);
                   host->key(plat::VK_HOME);
                 },
                 [&] { EXPECT_EQ(dialog().description().first_shown(), 0); }});
  EXPECT_EQ(campaign().description(), text.substr(0, text.size() - 1));
}

TEST_F(CampaignDataDialog, AdvancedSwitchesAreWrittenAtOnce) {
  open_campaign();
  campaign().set_objectives(true);
  campaign().set_home_builds(true);
  campaign().set_railheads(false);
  using CHECK = bool (CAMPAIGN::*)() const;
  // Box n and the switch it sets, in binding order.
  const CHECK switches[16] = {&CAMPAIGN::borders,
                              &CAMPAIGN::research,
                              &CAMPAIGN::diplomacy,
                              &CAMPAIGN::purchases,
                              &CAMPAIGN::unit_placement_variation,
                              &CAMPAIGN::reinforcement,
                              &CAMPAIGN::elite_reinforcement,
                              &CAMPAIGN::upgrades,
                              &CAMPAIGN::operational_movement,
                              &CAMPAIGN::transports,
                              &CAMPAIGN::amphibious_transports,
                              &CAMPAIGN::disbanding,
                              &CAMPAIGN::rebasing,
                              &CAMPAIGN::railheads,
                              &CAMPAIGN::consumable_diplomacy_chits,
                              &CAMPAIGN::consumable_research_chits};
  // The advanced dialog runs inside the campaign data dialog's notify.
  int stage = 0;
  on_idle = [&] {
    CAMPAIGN_DATA_DIALOG& d = dialog();
    editor::ADVANCED_DIALOG& advanced = d.advanced_dialog();
    if (advanced.is_running() && stage == 1) {
      stage = 2;
      EXPECT_TRUE(advanced.objectives().is_checked());
      EXPECT_FALSE(advanced.capitals().is_checked());
      advanced.capitals().on_left_button_down(0, 1, 1);
      EXPECT_FALSE(campaign().objectives());
      for (int n = 1; n <= 16; ++n) {
        const bool before = (campaign().*switches[n - 1])();
        EXPECT_EQ(advanced.check(n).is_checked(), before) << n;
        advanced.check(n).on_left_button_down(0, 1, 1);
        EXPECT_NE((campaign().*switches[n - 1])(), before) << n;
      }
      EXPECT_TRUE(campaign().railheads());
    } else if (advanced.is_running() && stage == 2) {
      stage = 3;
      shot("advanced_dialog");
      // Escape keeps every change.
      host->key(plat::VK_ESCAPE);
    } else if (!advanced.is_running() && d.is_running()) {
      if (stage == 0) {
        stage = 1;
        d.notify(d.advanced_button(), plat::BN_CLICKED);
      } else {
        d.end_dialog(1);
      }
    }
  };
  dialog().run_modal();
  on_idle = nullptr;
  EXPECT_EQ(stage, 3);
  EXPECT_FALSE(campaign().objectives());
  EXPECT_TRUE(campaign().home_builds());
}

}  // namespace
}  // namespace qv7::test
