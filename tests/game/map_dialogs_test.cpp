// The map dialog and its war map over a running game: a click on the map
// chooses the centre, the markers under fog of war, the flashing of the
// units that can still act, the war map's declaration table with its replay
// record, closing from outside, and screenshots of both.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/dialogs/strategy/war_map_dialog.hpp"
#include "game/initialization/summary_entry.hpp"
#include "platform/core/clock.hpp"
#include "platform/gfx/dc.hpp"
#include "tests/game/dialog_steps.hpp"
#include "tests/game/game_screen_fixture.hpp"

namespace qv7::test {
namespace {

class MapDialogs : public ::testing::Test {
 protected:
  game::MAP_DIALOG& map() { return *g.window().map_dialog(); }
  game::WAR_MAP_DIALOG& war_map() { return *map().war_map_dialog(); }
  game::QUESTION_MESSAGE_DIALOG& question() { return *war_map().question_message_dialog(); }
  game::INFORMATION_MESSAGE_DIALOG& information() { return *war_map().information_message_dialog(); }

  void capital(std::int32_t id, std::int32_t x, std::int32_t y) {
    auto list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
    list->extend(new_map_position(x, y));
    g.builder().country(id).set_capitals_list(list);
  }

  // The game's start also makes the land connection map, which the unit
  // facing after the map dialog measures by.
  void start() {
    g.start_game();
    g.game().calculate_land_connection_map(false);
  }

  // Runs command 18. Each idle moment of the topmost dialog runs the next
  // step (map steps while the map is on top, war map steps while the war
  // map is); a box is handled by `answer`; when the steps run out the map
  // is closed from outside.
  void run(const std::vector<STEP>& steps, const std::function<void()>& answer = nullptr) {
    std::size_t next = 0;
    g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
      if (!map().is_running() || g.window().splash_message_dialog()->is_running()) return;
      if (question().is_running() || information().is_running()) {
        if (answer) answer();
        else map().close_dialog();
        return;
      }
      if (next < steps.size()) steps[next++]();
      else map().close_dialog();
    });
    g.window().on_menu_command(18);
    g.scenario().host().set_idle_hook(nullptr);
  }
  STEP click(std::function<plat::Rect()> rect) {
    return [this, rect] {
      const plat::Point p = middle(rect());
      g.scenario().host().click(p.x, p.y);
    };
  }
  STEP open_war_map() {
    return click([&] { return map().war_map_button_rect(); });
  }
  STEP select_flag(std::int32_t id) {
    return click([this, id] { return war_map().flag_rect_array()->item(id); });
  }
  STEP declare() {
    return click([&] { return war_map().declare_war_button_rect(); });
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(MapDialogs, AClickOnTheMapChoosesTheCentreAndClosesWithResult2) {
  start();
  ref<MAP_POSITION> expected;
  run({[&] {
    const plat::Rect r = map().map_rect();
    const plat::Point p{r.left + 3 * r.width() / 4, r.top + r.height() / 2};
    expected = g.window().scaled_map_mouse_position(r, p.x, p.y);
    g.scenario().host().click(p.x, p.y);
  }});
  ASSERT_TRUE(map().center_position());
  EXPECT_EQ(map().center_position()->x(), expected->x());
  EXPECT_EQ(map().center_position()->y(), expected->y());
  EXPECT_EQ(map().result_id(), 2);
  EXPECT_FALSE(map().flashing());
  // Closing with the close button leaves no centre.
  run({click([&] { return map().close_button_rect(); })});
  EXPECT_FALSE(map().center_position());
  EXPECT_EQ(map().result_id(), 2);
}

TEST_F(MapDialogs, MarkersFollowFogOfWarAndSpreadOverTheMap) {
  g.builder().unit(3, 2, 1, 1);
  start();
  g.campaign().set_axis_turn(true);
  const ref<UNIT> corps = g.campaign().unit_map()->item_at(3, 2);
  struct CASE {
    const char* name;
    bool fog_of_war;
    std::int32_t fog;
    bool unit;
  };
  const std::vector<CASE> cases = {{"no unit", false, 0, false},
                                   {"fog of war off", false, 1, true},
                                   {"hidden under fog 1", true, 1, true},
                                   {"seen under fog 0", true, 0, true}};
  std::vector<std::uint32_t> pixels;
  for (const CASE& c : cases) {
    g.options().set_fog_of_war(c.fog_of_war);
    g.campaign().fog_of_war_map()->put_at(c.fog, 3, 2);
    g.campaign().unit_map()->put_at(c.unit ? corps : nullptr, 3, 2);
    run({[&] {
      const plat::Point p = map().marker_position(3, 2);
      pixels.push_back(map().client_buffer_dc()->get_pixel(p.x + 9, p.y + 10).to_pixel());
    }});
  }
  ASSERT_EQ(pixels.size(), 4u);
  EXPECT_EQ(pixels[0], pixels[2]);
  EXPECT_NE(pixels[0], pixels[1]);
  EXPECT_EQ(pixels[1], pixels[3]);
  // Column 0 and row 0 lie on the map's edges, the last ones on the far
  // edges; an odd column lies half a row lower.
  run({[&] {
    const plat::Rect r = map().map_rect();
    // The corners are the centres less half a marker (18 x 21), rounded
    // half away from zero.
    const auto round = [](float v) { return static_cast<std::int32_t>(std::round(v)); };
    EXPECT_EQ(map().marker_position(0, 0), (plat::Point{r.left - 9, round(r.top - 10.5f)}));
    EXPECT_EQ(map().marker_position(7, 0).x, r.right - 9);
    EXPECT_EQ(map().marker_position(0, 5).y, round(r.bottom - 10.5f));
    // Half of a row of 584 / 5 pixels lower.
    EXPECT_EQ(map().marker_position(1, 0).y, round(r.top + 58.4f - 10.5f));
  }});
}

TEST_F(MapDialogs, UnitsThatCanActFlashEvery500Milliseconds) {
  g.builder().unit(2, 2, 1, 5).set_action_points(2);
  g.builder().unit(5, 3, 1, 5).set_action_points(0);
  g.builder().unit(4, 1, 1, 1).set_action_points(2);  // the side not to move
  start();
  g.campaign().set_axis_turn(true);
  std::vector<std::uint64_t> toggles;
  std::set<std::uint32_t> active, spent, waiting;
  bool last = false;
  std::vector<STEP> steps;
  // A loop idles three times before the clock moves to its next timer.
  for (int i = 0; i < 400; ++i) {
    steps.push_back([&] {
      const auto at = [&](std::int32_t c, std::int32_t r) {
        const plat::Point p = map().marker_position(c, r);
        return g.scenario().pixel(p.x + 9, p.y + 10);
      };
      active.insert(at(2, 2));
      spent.insert(at(5, 3));
      waiting.insert(at(4, 1));
      if (map().active_units_flashing() != last) {
        last = map().active_units_flashing();
        toggles.push_back(plat::tick_count());
      }
    });
  }
  run(steps);
  EXPECT_EQ(active.size(), 2u);
  EXPECT_EQ(spent.size(), 1u);
  EXPECT_EQ(waiting.size(), 1u);
  ASSERT_GE(toggles.size(), 3u);
  for (std::size_t i = 1; i < toggles.size(); ++i) {
    EXPECT_GE(toggles[i] - toggles[i - 1], 500u);
    EXPECT_LT(toggles[i] - toggles[i - 1], 600u);
  }
}

TEST_F(MapDialogs, OpeningTheWarMapStopsTheFlashingAndRestartsIt) {
  start();
  bool during = true, after = false;
  run({open_war_map(), [&] { during = map().flashing(); }, click([&] { return war_map().close_button_rect(); }),
       [&] { after = map().flashing(); }});
  EXPECT_FALSE(during);
  EXPECT_TRUE(after);
}

struct DeclarationCase {
  const char* name;
  std::int32_t country;
  const char* box;  // the key of the box's message
  std::int32_t alignment_after;
};

TEST_F(MapDialogs, TheWarMapDeclaresWarByTheTable) {
  // The Axis moves. Italy is below 100 but a major power of the side;
  // Romania is a full Axis member, Bulgaria a leaning one; Austria is
  // neutral and undecided, Sweden neutral at 100.
  g.builder().side(6, 1, 50).side(36, 1, 100).side(13, 1, 40).side(10, 0, 20).side(39, 0, 100);
  const std::vector<std::pair<std::int32_t, plat::Point>> capitals = {
      {6, {1, 1}}, {36, {3, 1}}, {13, {5, 1}}, {10, {1, 4}}, {39, {3, 4}}, {1, {5, 4}}};
  for (auto [id, p] : capitals) capital(id, p.x, p.y);
  start();
  g.campaign().set_axis_turn(true);
  const std::vector<DeclarationCase> cases = {
      {"major power of the side", 6, "#WAR_MAP_DIALOG_TEXT_1=", 1},
      {"full minor member of the side", 36, "#WAR_MAP_DIALOG_TEXT_1=", 1},
      {"minor of the side below 100", 13, "#WAR_MAP_DIALOG_TEXT_4=", 2},
      {"neutral below 100", 10, "#WAR_MAP_DIALOG_TEXT_4=", 2},
      {"other side at 100", 1, "#WAR_MAP_DIALOG_TEXT_2=", 2},
      {"neutral at 100", 39, "#WAR_MAP_DIALOG_TEXT_2=", 0},
  };
  for (const DeclarationCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string shown;
    std::int32_t selected_after = 0;
    run({open_war_map(), select_flag(c.country), declare(), [&] { selected_after = war_map().last_flag_highlighted(); }},
        [&] {
          if (question().is_running()) {
            shown = question().title() + "|" + question().message_3();
            question().on_menu_command(40001);
          } else {
            shown = information().title() + "|" + information().message_3();
            information().on_menu_command(40001);
          }
        });
    const bool asked = std::string(c.box) == "#WAR_MAP_DIALOG_TEXT_4=";
    const std::string expected =
        asked ? g.text("#WAR_MAP_DIALOG_TEXT_3=") + "|" + g.text("#WAR_MAP_DIALOG_TEXT_4=") + " " +
                    g.window().country_names()->item(c.country) + g.text("#WAR_MAP_DIALOG_TEXT_5=")
              : g.text("#WARNING=") + "|" + g.text(c.box);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(g.builder().country(c.country).alignment(), c.alignment_after);
    // A question clears the selection; a warning keeps it.
    EXPECT_EQ(selected_after, asked ? -1 : c.country);
  }
  // Nothing was recorded in a game against the computer.
  EXPECT_TRUE(g.window().replay_list()->is_empty());
}

TEST_F(MapDialogs, AnEmailDeclarationIsRecordedOnceAndClosingDuringTheQuestionDeclaresNothing) {
  g.builder().side(10, 0, 20).side(14, 0, 20);
  capital(10, 2, 2);
  capital(14, 5, 3);
  g.options().set_email(true);
  start();
  g.campaign().set_axis_turn(true);
  const auto declarations = [&] {
    std::vector<std::int32_t> ids;
    for (const ref<REPLAY_STRUCT>& r : g.window().replay_list()->items())
      if (r->type() == 11) ids.push_back(r->country_id());
    return ids;
  };
  ASSERT_TRUE(g.window().replay_list()->is_empty());
  run({open_war_map(), select_flag(10), declare()}, [&] { question().on_menu_command(40001); });
  // The declaration comes first; the turn engine's join records follow it.
  ASSERT_FALSE(g.window().replay_list()->is_empty());
  EXPECT_EQ(g.window().replay_list()->first()->type(), 11);
  EXPECT_EQ(declarations(), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(g.builder().country(10).alignment(), 2);
  // Closed from outside while the question is open: no record, no war.
  run({open_war_map(), select_flag(14), declare()}, [&] { map().close_dialog(); });
  EXPECT_EQ(declarations(), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(g.builder().country(14).alignment(), 0);
  EXPECT_FALSE(war_map().is_running());
  EXPECT_FALSE(map().is_running());
}

TEST_F(MapDialogs, AfterTheGameTheDeclareButtonIsDisabledAndNoSelectionAsksNothing) {
  start();
  g.campaign().set_game_over(true);
  std::int32_t state = 0;
  bool box = false;
  run({open_war_map(), [&] { state = war_map().button_state(0); }, declare(),
       [&] { EXPECT_EQ(war_map().last_button_down(), -1); }},
      [&] {
        box = true;
        map().close_dialog();
      });
  EXPECT_EQ(state, 4);
  EXPECT_FALSE(box);
  g.campaign().set_game_over(false);
  // No flag selected: the button asks nothing.
  run({open_war_map(), declare()}, [&] {
    box = true;
    map().close_dialog();
  });
  EXPECT_FALSE(box);
}

TEST_F(MapDialogs, MissedMessagesFollowTheMapAsTheirOwnTextAndFlag) {
  start();
  // The entries are (text, id) pairs: a text that ends in digits keeps
  // them, and a two-digit id is whole.
  const std::vector<game::SUMMARY_ENTRY> missed = {
      {"Convoy lost off hex 12", 3}, {"Bulgaria joins the Axis", 12}, {"Quiet front", 0}};
  g.window().missed_splash_list() = missed;
  game::SPLASH_MESSAGE_DIALOG& splash = *g.window().splash_message_dialog();
  std::vector<game::SUMMARY_ENTRY> shown;
  g.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (map().is_running()) map().close_dialog();
    const game::SUMMARY_ENTRY showing{splash.message(), splash.country_id()};
    if (splash.is_running() && (shown.empty() || shown.back() != showing)) shown.push_back(showing);
  });
  g.window().on_menu_command(18);
  g.scenario().host().set_idle_hook(nullptr);
  EXPECT_EQ(shown, missed);
  EXPECT_TRUE(g.window().missed_splash_list().empty());
}

TEST_F(MapDialogs, Screenshots) {
  g.builder().side(13, 1, 40, 5).side(10, 0, 20);
  g.builder().unit(2, 2, 1, 5).set_action_points(2);
  g.builder().unit(6, 3, 1, 1);
  for (auto [id, x, y] : {std::tuple{5, 2, 2}, std::tuple{1, 6, 1}, std::tuple{13, 4, 4}, std::tuple{10, 1, 4}})
    capital(id, x, y);
  g.builder().land(0, 0, 3, 5, 5).land(4, 0, 7, 5, 1);
  start();
  // The whole map at war-map scale, as a game start draws it.
  g.window().reset_war_map_surface();
  constexpr std::uint32_t marker_edge = 0x101010, label = 0xF0DCA0, white = 0xFFFFFF;
  // A unit's marker box on the map: 18 x 21 at its place.
  const auto marker = [&](std::int32_t c, std::int32_t r) {
    const plat::Point p = map().marker_position(c, r);
    return plat::Rect{p.x, p.y, p.x + 18, p.y + 21};
  };
  const auto map_seen = [&] {
    g.scenario().screenshot("map_dialog");
    EXPECT_TRUE(g.picture_centred("map_dialog.bmp", {1024, 768}));
    // Both units' markers stand on their tiles, and none on an empty one.
    EXPECT_GT(g.screen_pixels(marker(2, 2), marker_edge), 20);
    EXPECT_GT(g.screen_pixels(marker(6, 3), marker_edge), 20);
    EXPECT_EQ(g.screen_pixels(marker(4, 2), marker_edge), 0);
    // Each button has its label above it.
    for (const plat::Rect& b : {map().war_map_button_rect(), map().convoy_map_button_rect(), map().close_button_rect()})
      EXPECT_GT(g.screen_pixels(plat::Rect{b.left, b.top - 20, b.right, b.top}, label), 20);
  };
  // With flags: each capital shows its country's flag (not the plain frame
  // of the activations page); with activations: each flag shows its number
  // in its side's colour, blue for the Axis, red for the Allies, black for
  // a neutral.
  struct FLAG {
    std::int32_t id;
    std::uint32_t colour;
  };
  const FLAG flags[] = {{5, 0x0000FF}, {1, 0xFF3232}, {13, 0x0000FF}, {10, 0x000000}};
  const auto number_pixels = [&](const FLAG& f) {
    const plat::Rect r = war_map().flag_rect_array()->item(f.id);
    return g.screen_pixels(plat::Rect{r.left, r.top + 4, r.right, r.bottom + 4}, f.colour);
  };
  std::vector<std::int32_t> numbers_before;
  const auto war_map_seen = [&] {
    g.scenario().screenshot("war_map_dialog");
    EXPECT_TRUE(g.picture_centred("war_map_dialog.bmp", {1024, 768}));
    // The selected country's name and standing, white for the side to move.
    EXPECT_GT(g.screen_pixels(war_map().name_text_rect(), white), 40);
    for (const FLAG& f : flags) numbers_before.push_back(number_pixels(f));
  };
  std::vector<std::int32_t> numbers_after;
  const auto activations_seen = [&] {
    g.scenario().screenshot("war_map_dialog_activations");
    for (const FLAG& f : flags) numbers_after.push_back(number_pixels(f));
  };
  run({map_seen, open_war_map(), select_flag(13), war_map_seen,
       click([&] { return war_map().activations_button_rect(); }), activations_seen});
  ASSERT_EQ(numbers_after.size(), std::size(flags));
  for (std::size_t i = 0; i < std::size(flags); ++i) {
    SCOPED_TRACE(flags[i].id);
    EXPECT_GT(numbers_after[i], numbers_before[i] + 10);
  }
}

TEST(MapDialogRecentring, TheMainWindowCentresItsViewOnTheClickedTile) {
  GAME_SCREEN wide{60, 8};
  wide.start_game();
  wide.game().calculate_land_connection_map(false);
  game::MAP_DIALOG& map = *wide.window().map_dialog();
  ASSERT_EQ(wide.window().map_offset_x(), 0);
  wide.scenario().host().set_idle_hook([&](plat::HeadlessHost&) {
    if (!map.is_running()) return;
    // Three quarters across: far beyond the first screen of columns.
    const plat::Rect r = map.map_rect();
    wide.scenario().host().click(r.left + 3 * r.width() / 4, r.top + r.height() / 2);
  });
  wide.window().on_menu_command(18);
  wide.scenario().host().set_idle_hook(nullptr);
  ASSERT_TRUE(map.center_position());
  const std::int32_t visible = wide.window().max_visible_horizontal_tiles();
  const std::int32_t middle_column = wide.window().map_offset_x() + visible / 2;
  EXPECT_GT(wide.window().map_offset_x(), 0);
  EXPECT_NEAR(middle_column, map.center_position()->x(), 1);
}

}  // namespace
}  // namespace qv7::test
