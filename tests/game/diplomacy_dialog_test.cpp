// The diplomacy dialog over a running game: which powers and countries it
// lists, the price of a chit, buying with its question or warning,
// withdrawing, the arrows after the game and at the maximum, presses
// checked again at the release, the layout, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/map_position.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

class DiplomacyDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Germany and Italy (Axis, fully active) move; Bulgaria leans Axis,
    // Austria is neutral, the United States are Allied but not at war.
    g.builder().side(13, 1, 40, 5).side(3, 2, 30);
    g.builder().country(13).set_axis_parent_id(5);
    for (std::int32_t id : {3, 4, 10, 13}) capital(id, id % 8, id % 6);
    g.start_game();
    g.campaign().set_axis_turn(true);
  }

  void capital(std::int32_t id, std::int32_t x, std::int32_t y) {
    auto list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
    list->extend(new_map_position(x, y));
    g.builder().country(id).set_capitals_list(list);
  }
  DIPLOMACY& diplomacy(std::int32_t id) { return *g.builder().country(id).diplomacy(); }

  game::DIPLOMACY_DIALOG& dialog() { return *g.window().diplomacy_dialog(); }
  game::QUESTION_MESSAGE_DIALOG& question() { return *dialog().question_message_dialog(); }
  game::INFORMATION_MESSAGE_DIALOG& information() { return *dialog().information_message_dialog(); }

  // Runs the dialog from the main window's command 20; each idle moment
  // runs the next step, a box that opens is handled by `answer`, and the
  // dialog is closed from outside when the steps are done.
  void run(const std::vector<STEP>& steps, const std::function<void()>& answer = nullptr) {
    std::size_t next = 0;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (!dialog().is_running()) return;
      if (question().is_running() || information().is_running()) {
        if (answer) answer();
        else dialog().close_dialog();
        return;
      }
      if (next < steps.size()) steps[next++]();
      else dialog().close_dialog();
    });
    g.window().on_menu_command(20);
    g.scenario().host().set_idle_hook(nullptr);
  }
  STEP click_on(std::function<plat::Rect()> rect) {
    return [this, rect] {
      const plat::Point p = middle(rect());
      g.scenario().host().click(p.x, p.y);
    };
  }
  // Selects the country by clicking its row.
  STEP select(std::int32_t id) {
    return [this, id] {
      const auto& list = dialog().country_list();
      const auto row = static_cast<std::int32_t>(std::find(list.begin(), list.end(), id) - list.begin()) + 1;
      const plat::Point p = middle(dialog().country_row_rect(row));
      g.scenario().host().click(p.x, p.y);
    };
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(DiplomacyDialog, ListsTheMovingSidesActivePowersAndTheCountriesOpenToChits) {
  g.builder().country(6).set_surrendered(true);
  g.builder().side(2, 0, 50);  // a neutral major power is never a target
  capital(2, 1, 1);
  capital(12, 2, 2);
  g.builder().side(12, 1, 100);  // fully active: no target
  run({});
  EXPECT_EQ(dialog().major_country_list(), (std::vector<std::int32_t>{5}));
  // The Soviet Union is fully active: no target.
  EXPECT_EQ(dialog().country_list(), (std::vector<std::int32_t>{3, 10, 13}));
  EXPECT_EQ(dialog().last_major_selected(), 5);
  EXPECT_EQ(dialog().last_country_selected(), 3);
}

TEST_F(DiplomacyDialog, AfterTheGameBothSidesAreListedAlliesFirst) {
  g.campaign().set_game_over(true);
  g.builder().country(6).set_surrendered(true);
  run({});
  EXPECT_EQ(dialog().major_country_list(), (std::vector<std::int32_t>{1, 2, 4, 5, 6}));
}

TEST_F(DiplomacyDialog, PriceFollowsFriendOrEnemyAndMajorOrMinor) {
  DIPLOMACY& german = diplomacy(5);
  german.set_major_friendly_cost(11);
  german.set_major_enemy_cost(22);
  german.set_minor_friendly_cost(33);
  german.set_minor_enemy_cost(44);
  struct CASE {
    const char* name;
    std::int32_t target;
    std::int32_t cost;
  };
  const std::vector<CASE> cases = {
      {"Allied major", 3, 22}, {"Allied major, Soviet Union", 4, 22}, {"neutral minor", 10, 44},
      {"Axis minor", 13, 33}};
  std::vector<std::int32_t> costs;
  std::vector<STEP> steps;
  for (const CASE& c : cases) {
    steps.push_back(select(c.target));
    steps.push_back([&] { costs.push_back(dialog().cost()); });
  }
  g.builder().side(4, 2, 60);
  run(steps);
  ASSERT_EQ(costs.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(costs[i], cases[i].cost) << cases[i].name;
  // The Allies price a friendly major power at their own friendly price.
  g.campaign().set_axis_turn(false);
  diplomacy(1).set_major_friendly_cost(77);
  std::int32_t allied_cost = 0;
  run({select(3), [&] { allied_cost = dialog().cost(); }});
  EXPECT_EQ(allied_cost, 77);
}

struct BuyCase {
  const char* name;
  std::int32_t mpp;
  char answer;  // 'y' yes, 'n' no, 'c' closed from outside
  const char* box;  // the title of the box shown
  std::int32_t chits_after;
  std::int32_t mpp_after;
};

TEST_F(DiplomacyDialog, BuyingAsksThePriceAndWarnsWhenShort) {
  diplomacy(5).set_minor_enemy_cost(100);
  diplomacy(5).set_max_chits(5);
  const std::vector<BuyCase> cases = {
      {"yes", 250, 'y', "#GAME_DIPLOMACY_TEXT_1=", 1, 150},
      {"exactly enough", 100, 'y', "#GAME_DIPLOMACY_TEXT_1=", 1, 0},
      {"one short", 99, 'y', "#WARNING=", 0, 99},
      {"no", 250, 'n', "#GAME_DIPLOMACY_TEXT_1=", 0, 250},
      {"closed during the question", 250, 'c', "#GAME_DIPLOMACY_TEXT_1=", 0, 250},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    diplomacy(5).chit_array()->put(0, 10);
    g.builder().country(5).set_mpp(c.mpp);
    std::vector<std::string> shown;
    run({select(10), click_on([&] { return dialog().up_arrow_rect(); })}, [&] {
      if (question().is_running()) {
        shown.push_back(question().title() + "|" + question().message_3());
        if (c.answer == 'y') question().on_menu_command(40001);
        else if (c.answer == 'n') question().on_menu_command(40002);
        else dialog().close_dialog();
      } else {
        shown.push_back(information().title() + "|" + information().message_3());
        information().on_menu_command(40001);
      }
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, shown[0].find('|')), g.text(c.box));
    if (std::string(c.box) == "#WARNING=") {
      EXPECT_EQ(shown[0], g.text("#WARNING=") + "|" + g.text("#GAME_RESEARCH_WARNING_1="));
    } else {
      EXPECT_EQ(shown[0], g.text("#GAME_DIPLOMACY_TEXT_1=") + "|" + g.text("#GAME_RESEARCH_TEXT_5=") + " 100 " +
                              g.text("#GAME_RESEARCH_TEXT_6="));
    }
    EXPECT_EQ(diplomacy(5).chit_array()->item(10), c.chits_after);
    EXPECT_EQ(g.builder().country(5).mpp(), c.mpp_after);
    EXPECT_FALSE(dialog().holds_drawing_resources());
  }
}

TEST_F(DiplomacyDialog, WithdrawingAsksNothingAndRefundsNothing) {
  diplomacy(5).set_max_chits(5);
  diplomacy(5).chit_array()->put(2, 10);
  g.builder().country(5).set_mpp(40);
  bool box = false;
  run({select(10), click_on([&] { return dialog().down_arrow_rect(); }),
       click_on([&] { return dialog().down_arrow_rect(); }),
       // The last chit is gone: the arrow no longer reacts.
       click_on([&] { return dialog().down_arrow_rect(); })},
      [&] {
        box = true;
        dialog().close_dialog();
      });
  EXPECT_FALSE(box);
  EXPECT_EQ(diplomacy(5).chit_array()->item(10), 0);
  EXPECT_EQ(g.builder().country(5).mpp(), 40);
}

TEST_F(DiplomacyDialog, ArrowsRestAfterTheGameAndTheBuyArrowAtTheMaximum) {
  struct CASE {
    const char* name;
    bool game_over;
    std::int32_t chits_elsewhere;  // on Bulgaria, of a maximum of 3
    bool up_pressed;
    bool down_pressed;
  };
  const std::vector<CASE> cases = {
      {"running, chits left", false, 1, true, true},
      {"all chits placed", false, 2, false, true},
      {"game over", true, 0, false, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    g.campaign().set_game_over(c.game_over);
    diplomacy(5).set_max_chits(3);
    diplomacy(5).chit_array()->put(c.chits_elsewhere, 13);
    diplomacy(5).chit_array()->put(1, 10);
    g.builder().country(5).set_mpp(1000);
    bool up = false, down = false;
    run({select(10),
         [&] {
           const plat::Point p = middle(dialog().up_arrow_rect());
           g.scenario().host().press_left(p.x, p.y);
         },
         [&] {
           up = dialog().up_arrow_down();
           const plat::Point p = middle(dialog().down_arrow_rect());
           g.scenario().host().release_left(p.x + 500, p.y);
           g.scenario().host().press_left(p.x, p.y);
         },
         [&] {
           down = dialog().down_arrow_down();
           g.scenario().host().release_left(0, 0);
         }},
        [&] { dialog().close_dialog(); });
    EXPECT_EQ(up, c.up_pressed);
    EXPECT_EQ(down, c.down_pressed);
    // Releases off the arrows bought and withdrew nothing.
    EXPECT_EQ(diplomacy(5).chit_array()->item(10), 1);
  }
}

TEST_F(DiplomacyDialog, APressIsCheckedAgainAtTheRelease) {
  diplomacy(5).set_max_chits(5);
  diplomacy(5).chit_array()->put(1, 10);
  g.builder().country(5).set_mpp(1000);
  bool box = false;
  run({select(10),
       [&] {
         const plat::Point p = middle(dialog().up_arrow_rect());
         g.scenario().host().press_left(p.x, p.y);
       },
       [&] {
         // The game ends between the press and the release.
         g.campaign().set_game_over(true);
         const plat::Point p = middle(dialog().up_arrow_rect());
         g.scenario().host().release_left(p.x, p.y);
       },
       [&] {
         g.campaign().set_game_over(false);
         const plat::Point p = middle(dialog().down_arrow_rect());
         g.scenario().host().press_left(p.x, p.y);
       },
       [&] {
         // The chit went elsewhere meanwhile: nothing below zero.
         diplomacy(5).chit_array()->put(0, 10);
         const plat::Point p = middle(dialog().down_arrow_rect());
         g.scenario().host().release_left(p.x, p.y);
       },
       [&] { EXPECT_FALSE(dialog().up_arrow_down() || dialog().down_arrow_down()); }},
      [&] {
        box = true;
        dialog().close_dialog();
      });
  EXPECT_FALSE(box);
  EXPECT_EQ(diplomacy(5).chit_array()->item(10), 0);
  EXPECT_EQ(g.builder().country(5).mpp(), 1000);
}

TEST_F(DiplomacyDialog, LayoutAndCommands) {
  run({[&] {
    game::DIPLOMACY_DIALOG& d = dialog();
    const plat::Rect client = d.client_rect();
    const std::int32_t x0 = client.width() / 2 - d.dialog_bitmap()->width() / 2;
    const std::int32_t y0 = client.height() / 2 - d.dialog_bitmap()->height() / 2;
    EXPECT_EQ(d.country_list_box_rect(), (plat::Rect{x0 + 27, y0 + 141, x0 + 202, y0 + 651}));
    EXPECT_EQ(d.flag_rect(1), (plat::Rect{x0 + 26, y0 + 72, x0 + 61, y0 + 94}));
    EXPECT_EQ(d.country_row_rect(3).top, y0 + 141 + 34);
    EXPECT_EQ(d.up_arrow_rect().bottom, d.down_arrow_rect().top);
    EXPECT_EQ(d.return_button_menu_constant(0), 40001);
    EXPECT_EQ(d.return_button_menu_constant(1), 0);
  }});
  // The button closes with result 1; command 2 does nothing.
  run({[&] { dialog().on_menu_command(2); }, click_on([&] { return dialog().ok_button_rect(); })});
  EXPECT_EQ(dialog().result_id(), 1);
}

TEST_F(DiplomacyDialog, Screenshot) {
  diplomacy(5).chit_array()->put(2, 13);
  diplomacy(6).chit_array()->put(1, 13);
  g.builder().country(5).set_mpp(345);
  run({select(13), [&] {
    g.scenario().screenshot("diplomacy_dialog");
    game::DIPLOMACY_DIALOG& d = dialog();
    EXPECT_TRUE(g.picture_centred("diplomacy_dialog.bmp", {600, 760}));
    // Three countries are listed: Bulgaria, where Germany holds chits, in
    // white and framed in yellow as the selection, the others in grey.
    constexpr std::uint32_t gold = 0xEBC300, white = 0xFFFFFF, grey = 0xBCBCBC, yellow = 0xFFFF32;
    for (std::int32_t row = 1; row <= 4; ++row) {
      SCOPED_TRACE(row);
      const plat::Rect r = d.country_row_rect(row);
      EXPECT_EQ(g.screen_pixels(r, white) > 40, row == 3);
      EXPECT_EQ(g.screen_pixels(r, grey) > 40, row < 3);
      // The frame's left side, below the line shared with the row above.
      EXPECT_EQ(g.screen_pixels(plat::Rect{r.left, r.top + 1, r.left + 1, r.bottom}, yellow),
                row == 3 ? r.height() - 1 : 0);
    }
    for (const plat::Rect& r : {d.alignment_text_rect(), d.cost_text_rect(), d.influence_text_rect(),
                                d.available_mpp_value_rect(), d.chits_left_value_rect()})
      EXPECT_GT(g.screen_pixels(r, gold), 40);
    EXPECT_GT(g.screen_pixels(d.chit_count_rect(), white), 10);
  }});
}

}  // namespace
}  // namespace qv7::test
