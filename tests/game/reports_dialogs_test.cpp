// The reports dialog and its losses dialog over a running game: the powers
// listed and the first selection, the bars and their overflow marks, the
// exact shades, the numbers shown under the pointer, the flag selection,
// the losses dialog opened and closed from outside, and screenshots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/resource_struct.hpp"
#include "game/dialogs/strategy/losses_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/strategy/strength_graphs.hpp"
#include "platform/gfx/dc.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

class ReportsDialogs : public ::testing::Test {
 protected:
  game::REPORTS_DIALOG& reports() { return *g.window().reports_dialog(); }
  game::LOSSES_DIALOG& losses() { return *reports().losses_dialog(); }

  // Runs command 21; each idle moment runs the next step; when the steps
  // run out the reports are closed from outside.
  void run(const std::vector<STEP>& steps) {
    std::size_t next = 0;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (!reports().is_running()) return;
      if (next < steps.size()) steps[next++]();
      else reports().close_dialog();
    });
    g.window().on_menu_command(21);
    g.scenario().host().set_idle_hook(nullptr);
  }
  // Land units of the country on its own land, in a row.
  void units(std::int32_t country, std::int32_t row, std::int32_t count, std::int32_t type = 1) {
    for (std::int32_t x = 0; x < count; ++x) g.builder().unit(x, row, type, country);
  }

  GAME_SCREEN g{60, 8};
};

TEST_F(ReportsDialogs, ListsTheAlliesThenTheAxisAndSelectsTheMovingSidesFirstPower) {
  struct CASE {
    const char* name;
    bool axis_turn;
    bool objectives;
    std::vector<std::int32_t> surrendered;
    std::vector<std::int32_t> list;
    std::int32_t selected;
  };
  const std::vector<CASE> cases = {
      {"Allied turn", false, false, {}, {1, 2, 4, 5}, 1},
      {"Axis turn", true, false, {}, {1, 2, 4, 5}, 5},
      {"objectives leave the surrendered out", true, true, {2, 5}, {1, 4}, -1},
      {"without objectives the surrendered stay", false, false, {2, 5}, {1, 2, 4, 5}, 1},
      // Nothing to compare: no graph and no frame, and no failure.
      {"every power at war surrendered", false, true, {1, 2, 4, 5}, {}, -1},
  };
  g.builder().side(3, 0, 0).side(6, 0, 0);  // neutral majors are never listed
  g.start_game();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int32_t id = 1; id <= 6; ++id) g.builder().country(id).set_surrendered(false);
    for (std::int32_t id : c.surrendered) g.builder().country(id).set_surrendered(true);
    g.campaign().set_axis_turn(c.axis_turn);
    g.campaign().set_objectives(c.objectives);
    run({});
    EXPECT_EQ(reports().major_country_list(), c.list);
    EXPECT_EQ(reports().last_major_selected(), c.selected);
  }
}

TEST_F(ReportsDialogs, ShadesAreExactPerSide) {
  g.builder().side(5, 1).side(6, 1).side(2, 1);
  g.start_game();
  const std::vector<plat::Color> colours = game::strength_colours(g.campaign(), {1, 3, 4, 2, 5, 6});
  const std::vector<plat::Color> expected = {plat::Color::rgb(230, 90, 90),   plat::Color::rgb(230, 123, 123),
                                             plat::Color::rgb(230, 156, 156), plat::Color::rgb(180, 216, 255),
                                             plat::Color::rgb(144, 198, 255), plat::Color::rgb(108, 180, 255)};
  EXPECT_EQ(colours, expected);
}

// Black pixels in the 10 x 12 place of a "+" at (x, y) on the screen.
std::int32_t dark_pixels(GAME_SCREEN& g, std::int32_t x, std::int32_t y) {
  std::int32_t dark = 0;
  for (std::int32_t dy = 0; dy < 12; ++dy)
    for (std::int32_t dx = 0; dx < 10; ++dx) dark += g.scenario().pixel(x + dx, y + dy) == 0 ? 1 : 0;
  return dark;
}

TEST_F(ReportsDialogs, BarsOverflowAt51ForResourcesAndAt50ForStrength) {
  units(1, 0, 50);  // 50 British land units: a full bar with a "+"
  units(2, 1, 49);  // 49 French: no "+"
  // 51 British cities (one over the scale) and 50 French ones (no "+").
  for (std::int32_t x = 0; x < 51; ++x) g.builder().land(x, 2, 1).resource(x, 2, 3);
  for (std::int32_t x = 0; x < 50; ++x) g.builder().land(x, 3, 2).resource(x, 3, 3);
  g.start_game();
  g.campaign().set_axis_turn(false);
  std::vector<std::int32_t> strength_plus, city_plus;
  const auto city_place = [&] {
    return dark_pixels(g, reports().city_icon_rect().left + 4, reports().resource_graph_y() - 251);
  };
  run({[&] {
         const std::int32_t gx = reports().land_graph_x(), base = reports().strength_graph_y();
         for (std::int32_t i = 1; i <= 2; ++i) strength_plus.push_back(dark_pixels(g, gx + 18 * i - 14, base - 151));
         city_plus.push_back(city_place());
         const plat::Point p = middle(reports().flag_rect(2));
         g.scenario().host().click(p.x, p.y);
       },
       [&] { city_plus.push_back(city_place()); }});
  // The grid line at 50 crosses both places; the "+" adds to it.
  ASSERT_EQ(strength_plus.size(), 2u);
  EXPECT_GT(strength_plus[0], strength_plus[1]);
  ASSERT_EQ(city_plus.size(), 2u);
  EXPECT_GT(city_plus[0], city_plus[1]);
}

TEST_F(ReportsDialogs, PointingAtABarOrSliceShowsItsNumberButNotOnTheLegend) {
  units(1, 0, 12);
  units(5, 1, 7);
  g.start_game();
  g.campaign().set_axis_turn(false);
  std::vector<bool> changed;
  run({[&] {
    game::REPORTS_DIALOG& r = reports();
    const auto differs_after_pointing = [&](plat::Point p) {
      const plat::Rect label{p.x - 50, p.y - 1, p.x - 2, p.y + 17};
      std::vector<std::uint32_t> before;
      for (std::int32_t y = label.top; y < label.bottom; ++y)
        for (std::int32_t x = label.left; x < label.right; ++x) before.push_back(g.scenario().pixel(x, y));
      r.on_mouse_move(0, p.x, p.y);
      std::size_t i = 0;
      bool differs = false;
      for (std::int32_t y = label.top; y < label.bottom; ++y)
        for (std::int32_t x = label.left; x < label.right; ++x) differs = differs || before[i++] != g.scenario().pixel(x, y);
      // Away again: the snapshot wipes the label.
      r.on_mouse_move(0, r.strength_graph_rect().left + 1, r.strength_graph_rect().top + 1);
      return differs;
    };
    const std::int32_t base = r.strength_graph_y();
    // The first land bar (12 units, 36 pixels high), the pie's centre slice
    // of the larger total, and the first legend box.
    changed.push_back(differs_after_pointing({r.land_graph_x() + 9, base - 10}));
    const plat::Rect pie = r.strength_pie_rect();
    changed.push_back(differs_after_pointing({pie.left + pie.width() / 2 + 30, pie.top + pie.height() / 2 - 5}));
    changed.push_back(differs_after_pointing(middle(r.strength_key_rect(1))));
  }});
  EXPECT_EQ(changed, (std::vector<bool>{true, true, false}));
}

TEST_F(ReportsDialogs, AFlagClickSelectsAnotherPowerAndTheLossesOpenAndCloseFromOutside) {
  g.start_game();
  g.campaign().set_axis_turn(false);
  std::int32_t selected = 0;
  bool losses_open = false;
  run({[&] {
         const plat::Point p = middle(reports().flag_rect(3));
         g.scenario().host().click(p.x, p.y);
       },
       [&] { selected = reports().last_major_selected(); },
       [&] {
         const plat::Point p = middle(reports().losses_button_rect());
         g.scenario().host().click(p.x, p.y);
       }});
  // The idle hook of the reports does not act while the losses run: close
  // both from outside at the losses' first idle moment.
  EXPECT_EQ(selected, 3);
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (losses().is_running()) {
      losses_open = true;
      reports().close_dialog();
    } else if (reports().is_running()) {
      const plat::Point p = middle(reports().losses_button_rect());
      g.scenario().host().click(p.x, p.y);
    }
  });
  g.window().on_menu_command(21);
  g.scenario().host().set_idle_hook(nullptr);
  EXPECT_TRUE(losses_open);
  EXPECT_FALSE(losses().is_running());
  EXPECT_FALSE(reports().is_running());
  EXPECT_EQ(reports().result_id(), 2);
}

TEST_F(ReportsDialogs, LossesListTheSidesAndShowTheirNumbers) {
  g.start_game();
  g.builder().country(1).losses()->unit_losses_array()->put(12, 1);
  g.builder().country(5).losses()->unit_losses_array()->put(50, 7);
  std::vector<std::int32_t> listed;
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (losses().is_running()) {
      listed = losses().major_country_list();
      g.scenario().screenshot("losses_dialog");
      losses().close_dialog();
    } else if (reports().is_running()) {
      if (!listed.empty()) {
        reports().close_dialog();
        return;
      }
      g.scenario().screenshot("reports_dialog");
      const plat::Point p = middle(reports().losses_button_rect());
      g.scenario().host().click(p.x, p.y);
    }
  });
  g.window().on_menu_command(21);
  g.scenario().host().set_idle_hook(nullptr);
  EXPECT_EQ(listed, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(losses().result_id(), 2);
}

}  // namespace
}  // namespace qv7::test
