// The texts of the game screen's frame, as tables: the unit and defender
// boxes, the resource box, the info bar, the estimated losses, the date, the
// production points and the chat lines.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "game/sound/sound.hpp"
#include "platform/gfx/bitmap.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

using game::SCREEN_TEXT_LINE;

const plat::Color gold = plat::Color::rgb(235, 195, 0);
const plat::Color grey = plat::Color::rgb(188, 188, 188);

// Texts and colours of lines, with their line numbers in the given box.
using LINES = std::vector<std::tuple<int, std::string, plat::Color>>;

LINES read(const std::vector<SCREEN_TEXT_LINE>& lines, const std::function<plat::Rect(int)>& box, int count) {
  LINES out;
  for (const SCREEN_TEXT_LINE& line : lines) {
    int number = 0;
    for (int k = 1; k <= count; ++k) {
      if (box(k) == line.rectangle) number = k;
    }
    out.emplace_back(number, line.text, line.color);
  }
  return out;
}

// A German map: land of country 5 with a corps, the Axis to move.
class GameScreenTexts : public ::testing::Test {
 protected:
  GameScreenTexts() : screen(12, 8) {
    screen.builder().land(0, 0, 11, 7, 5);
    // The defence table: no feature, the five terrain kinds, the seven
    // resource kinds; and three production points per strength point.
    CAMPAIGN& c = screen.campaign();
    for (int entry = 1; entry <= 13; ++entry) {
      auto row = std::make_shared<TERRAIN_STRUCT>();
      row->set_me(entry == 10 ? 3 : 1);
      c.terrain_defence_list()->extend(row);
    }
    c.resource_mpp_list()->wipe_out();
    for (int kind = 0; kind <= 6; ++kind) c.resource_mpp_list()->extend(E::encode_integer(3));
    // Every country's combat table, resources included, with zero values.
    for (int id = 1; id <= 45; ++id) {
      const auto& table = screen.builder().country(id).combat_target_info();
      for (int entry = table->lower(); entry <= table->upper(); ++entry) {
        if (!table->item(entry)) table->put(std::make_shared<COMBAT_TARGET_STRUCT>(), entry);
      }
    }
  }

  UNIT& unit_at(int x, int y, int type, int country) {
    UNIT& u = screen.builder().unit(x, y, type, country, 7);
    u.set_supply(6);
    u.set_morale(7.5f);
    u.set_action_points(1);
    u.combat_target_info()->set_ap(1);
    return u;
  }
  LINES unit_lines(int x, int y, bool defender = false) {
    auto& w = screen.window();
    if (defender)
      return read(
          w.unit_text_lines(x, y, true), [&](int k) { return w.defender_text_rect(k); }, 8);
    return read(
        w.unit_text_lines(x, y, false), [&](int k) { return w.unit_text_rect(k); }, 8);
  }
  std::string t(const char* key) { return screen.text(key); }
  std::string unit_name(int type) { return screen.window().unit_names()->item(type); }
  std::string country_name(int id) { return screen.window().country_names()->item(id); }
  int full_entrenchment() { return screen.campaign().terrain_defence_list()->i_th(1)->me(); }
  int readiness(int x, int y) {
    auto p = new_map_position(x, y);
    return round_half_away(screen.game().calculate_unit_readiness(screen.campaign().unit_map()->item_at(x, y), p) *
                           10.0f);
  }
  void fog(bool on, int x, int y, int value) {
    screen.options().set_fog_of_war(on);
    screen.campaign().fog_of_war_map()->put_at(value, x, y);
  }

  GAME_SCREEN screen;
};

TEST_F(GameScreenTexts, AnOwnUnitInWhiteWithItsWeakFiguresInGrey) {
  UNIT& corps = unit_at(2, 2, 1, 5);
  corps.set_supply(5);
  corps.set_morale(5.0f);
  screen.start_game();
  const int r = readiness(2, 2);
  const std::string entrenchment = t("#FULL_ENTRENCHMENT=") + " 0" +
                                   (full_entrenchment() > 0 ? " (" + std::to_string(full_entrenchment()) + ")" : "");
  const LINES expected = {
      {1, " Unit 2,2 " + unit_name(1) + " (" + country_name(5) + ")", white},
      {2, " " + t("#STRENGTH=") + " 7 (10)", white},
      {6, " " + t("#SUPPLY=") + " 5", grey},
      {8, " " + t("#ACTION_POINTS=") + " 1", white},
      {3, " " + t("#READINESS=") + " " + std::to_string(r) + "%", r <= 50 ? grey : white},
      {4, " " + t("#MORALE=") + " 50%", grey},
      {7, " " + entrenchment, white},
  };
  EXPECT_EQ(unit_lines(2, 2), expected);
  // One step above the bounds: supply 6 and morale 51 % are no longer grey.
  corps.set_supply(6);
  corps.set_morale(5.1f);
  const LINES above = unit_lines(2, 2);
  EXPECT_EQ(std::get<2>(above[2]), white);
  EXPECT_EQ(above[5], (std::tuple<int, std::string, plat::Color>{4, " " + t("#MORALE=") + " 51%", white}));
}

TEST_F(GameScreenTexts, TheOtherSidesUnitInGoldAndDashesWhenOnlySpotted) {
  UNIT& corps = unit_at(2, 2, 1, 5);
  corps.set_strength(10);
  screen.start_game();
  screen.campaign().set_axis_turn(false);
  LINES lines = unit_lines(2, 2);
  for (const auto& [number, text, colour] : lines) EXPECT_TRUE(colour == gold || colour == grey) << text;
  EXPECT_EQ(std::get<1>(lines[1]), " " + t("#STRENGTH=") + " 10");  // at its maximum: no parenthesis
  // Spotted without details: type and country only, a dash for every figure.
  fog(true, 2, 2, 2);
  const LINES spotted = {
      {1, " " + unit_name(1) + " (" + country_name(5) + ")", gold},
      {2, " " + t("#STRENGTH=") + " -", gold},
      {6, " " + t("#SUPPLY=") + " -", gold},
      {8, " " + t("#ACTION_POINTS=") + " -", gold},
      {3, " " + t("#READINESS=") + " -", gold},
      {4, " " + t("#MORALE=") + " -", gold},
      {7, " " + t("#FULL_ENTRENCHMENT=") + " -", gold},
      {5, " " + t("#EXPERIENCE=") + " -", gold},
  };
  EXPECT_EQ(unit_lines(2, 2), spotted);
  // Fully seen: its name and figures, in gold.
  screen.campaign().fog_of_war_map()->put_at(3, 2, 2);
  lines = unit_lines(2, 2);
  EXPECT_EQ(std::get<1>(lines[0]), " Unit 2,2 " + unit_name(1) + " (" + country_name(5) + ")");
  EXPECT_EQ(std::get<2>(lines[0]), gold);
  // The defender box always shows the other side's form, in its own lines.
  screen.campaign().set_axis_turn(true);
  const LINES defender = unit_lines(2, 2, true);
  EXPECT_EQ(std::get<0>(defender[0]), 1);
  EXPECT_EQ(std::get<2>(defender[0]), gold);
  EXPECT_EQ(defender.size(), lines.size());
}

TEST_F(GameScreenTexts, HeadquartersTransportsAndEngineers) {
  auto& hq = dynamic_cast<LAND_UNIT&>(unit_at(1, 1, 0, 5));
  hq.set_hq_rating(8);
  unit_at(3, 1, 14, 5).set_name("Convoy");
  auto& sappers = dynamic_cast<ENGINEERS&>(unit_at(5, 1, 3, 5));
  sappers.set_action_points(3);
  screen.start_game();
  const LINES lines = unit_lines(1, 1);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], (std::tuple<int, std::string, plat::Color>{3, " " + t("#RATING=") + " 8", white}));
  EXPECT_EQ(std::get<0>(lines[5]), 4);  // entrenchment in line 4, no morale
  // Spotted, a headquarters shows readiness and morale dashes.
  screen.campaign().set_axis_turn(false);
  fog(true, 1, 1, 2);
  const LINES spotted = unit_lines(1, 1);
  EXPECT_EQ(spotted[4], (std::tuple<int, std::string, plat::Color>{3, " " + t("#READINESS=") + " -", gold}));
  EXPECT_EQ(spotted[5], (std::tuple<int, std::string, plat::Color>{4, " " + t("#MORALE=") + " -", gold}));
  EXPECT_EQ(std::get<0>(spotted[6]), 7);
  screen.options().set_fog_of_war(false);
  screen.campaign().set_axis_turn(true);
  // A named transport: its name and country without the type.
  EXPECT_EQ(std::get<1>(unit_lines(3, 1)[0]), " Convoy (" + country_name(5) + ")");
  // Engineers building a fortification show no action points.
  EXPECT_EQ(std::get<1>(unit_lines(5, 1)[3]), " " + t("#ACTION_POINTS=") + " 3 (1)");
  auto started = std::make_shared<DATE>();
  started->make(1939, 9, 1);
  sappers.set_fortification_start_date(started);
  EXPECT_EQ(std::get<1>(unit_lines(5, 1)[3]), " " + t("#ACTION_POINTS=") + " 0");
}

TEST(GameScreenMedals, TheMedalBoundsAndTheTextForm) {
  using W = game::GAME_DRAW_WINDOW;
  const std::vector<std::pair<float, std::array<std::int32_t, 5>>> table = {
      {0.0f, {1, 1, 1, 1, 1}}, {0.32f, {1, 1, 1, 1, 1}}, {0.33f, {2, 1, 1, 1, 1}}, {0.66f, {3, 1, 1, 1, 1}},
      {1.0f, {4, 1, 1, 1, 1}}, {1.33f, {4, 2, 1, 1, 1}}, {2.5f, {4, 4, 2, 1, 1}},  {4.99f, {4, 4, 4, 4, 3}},
      {5.0f, {4, 4, 4, 4, 4}}, {7.0f, {4, 4, 4, 4, 4}},
  };
  for (const auto& [experience, states] : table)
    EXPECT_EQ(W::experience_medal_states(experience), states) << experience;
  EXPECT_EQ(W::experience_value_text(0.0f), "=0");
  EXPECT_EQ(W::experience_value_text(1.0f), "=1.0");
  EXPECT_EQ(W::experience_value_text(0.5f), "=0.5");
  EXPECT_EQ(W::experience_value_text(1.33f), "=1.33");
}

TEST_F(GameScreenTexts, TheResourceBoxByOwnerControllerAndFog) {
  RESOURCE& city = screen.builder().resource(4, 4, 3, 8);
  city.set_name("");
  screen.builder().resource(6, 4, 5, 4).set_name("Line");
  screen.start_game();
  auto& w = screen.window();
  const int per_point = E::decode_integer(screen.campaign().resource_mpp_list()->i_th(4));
  const auto lines = [&](int x, int y) {
    return read(
        w.resource_text_lines(x, y), [&](int k) { return w.resource_text_rect(k); }, 4);
  };
  const std::string kind = w.resource_names()->item(3);
  const LINES own = {
      {1, " " + kind, white},
      {2, " " + t("#STATUS=") + " " + t("#PA_AXIS="), white},
      {3, " " + t("#VALUE=") + " " + std::to_string(per_point * 8) + " " + t("#MPP="), white},
      {4, " " + t("#EFFICIENCY=") + " 80%", white},
  };
  EXPECT_EQ(lines(4, 4), own);
  // A fortification: named, no efficiency line, a value of 0.
  const LINES fortification = lines(6, 4);
  ASSERT_EQ(fortification.size(), 3u);
  EXPECT_EQ(std::get<1>(fortification[0]), " Line (" + w.resource_names()->item(5) + ")");
  EXPECT_EQ(std::get<1>(fortification[2]), " " + t("#VALUE=") + " 0 " + t("#MPP="));
  // Held by the British: occupied.
  screen.builder().tile(4, 4).set_control_id(1);
  EXPECT_EQ(std::get<1>(lines(4, 4)[1]), " " + t("#STATUS=") + " " + t("#PA_ALLIED=") + " (" + t("#OCCUPIED=") + ")");
  screen.builder().tile(4, 4).set_control_id(5);
  // The Allies to move with fog: an enemy city not fully seen shows dashes.
  screen.campaign().set_axis_turn(false);
  fog(true, 4, 4, 2);
  const LINES enemy = lines(4, 4);
  EXPECT_EQ(enemy[2], (std::tuple<int, std::string, plat::Color>{3, " " + t("#VALUE=") + " -", gold}));
  EXPECT_EQ(enemy[3], (std::tuple<int, std::string, plat::Color>{4, " " + t("#EFFICIENCY=") + " -", gold}));
  screen.campaign().fog_of_war_map()->put_at(3, 4, 4);
  EXPECT_EQ(std::get<1>(lines(4, 4)[3]), " " + t("#EFFICIENCY=") + " 80%");
  // An owner at 60 %: its alignment's name and the activation.
  screen.builder().country(5).set_activation(60);
  EXPECT_EQ(std::get<1>(lines(4, 4)[1]), " " + t("#STATUS=") + " " + w.political_alignment_names()->item(1) + " (60%)");
  // A neutral owner: name and status only, in gold.
  screen.builder().side(5, 0);
  const LINES neutral = lines(4, 4);
  ASSERT_EQ(neutral.size(), 2u);
  EXPECT_EQ(neutral[1],
            (std::tuple<int, std::string, plat::Color>{2, " " + t("#STATUS=") + " " + t("#NEUTRAL="), gold}));
  // A minor not at war: white, never hidden.
  screen.builder().land(4, 4, 12);
  screen.builder().side(12, 2, 40, 1);
  screen.campaign().fog_of_war_map()->put_at(1, 4, 4);
  const LINES minor = lines(4, 4);
  ASSERT_EQ(minor.size(), 4u);
  EXPECT_EQ(std::get<2>(minor[3]), white);
  EXPECT_EQ(std::get<1>(minor[3]), " " + t("#EFFICIENCY=") + " 80%");
}

TEST_F(GameScreenTexts, TheDefenderBoxDescribesTheResourceUnderAHiddenUnit) {
  screen.builder().resource(4, 4, 3, 8).set_name("");
  unit_at(4, 4, 1, 1);
  unit_at(8, 4, 1, 1);
  screen.start_game();
  auto& w = screen.window();
  fog(true, 4, 4, 1);
  const LINES lines = read(
      w.defender_resource_text_lines(4, 4), [&](int k) { return w.resource_text_rect(k); }, 4);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(std::get<1>(lines[2]), " " + t("#VALUE=") + " -");
  for (const auto& line : lines) EXPECT_EQ(std::get<2>(line), gold);
  // Both draw without failing, the unit without a resource as an empty box.
  w.draw_defender_text_to_screen(4, 4);
  screen.campaign().fog_of_war_map()->put_at(1, 8, 4);
  w.draw_defender_text_to_screen(8, 4);
}

TEST_F(GameScreenTexts, TheInfoBarByTileAndObject) {
  screen.builder().sea(11, 7).sea(10, 7);
  UNIT& corps = unit_at(2, 2, 1, 5);
  UNIT& ship = unit_at(10, 7, 14, 1);
  screen.start_game();
  auto& w = screen.window();
  auto& germany = screen.builder().country(5);
  germany.set_industrial_modifier(90);
  germany.research()->set_it_increment_percentage(5);
  germany.research()->level_array()->put(2, 16);
  // A sea tile outside every zone: only the coordinates and the movement type.
  game::INFO_BAR_TEXTS sea = w.info_bar_texts(11, 7);
  EXPECT_EQ(sea.right, "");
  EXPECT_EQ(sea.middle, "(11, 7)");
  EXPECT_EQ(sea.left, w.movement_type_names()->item(2));
  // German land in the Axis turn: owner, activation and industry.
  game::INFO_BAR_TEXTS land = w.info_bar_texts(3, 3);
  EXPECT_EQ(land.right, country_name(5) + " (" + w.political_alignment_names()->item(1) + ":100%)");
  EXPECT_TRUE(land.industry_shown);
  EXPECT_EQ(land.industry, ":100%");
  screen.campaign().set_axis_turn(false);
  EXPECT_TRUE(w.info_bar_texts(3, 3).industry_shown);  // no fog: every power's
  screen.options().set_fog_of_war(true);
  screen.campaign().fog_of_war_map()->put_at(3, 3, 3);
  EXPECT_FALSE(w.info_bar_texts(3, 3).industry_shown);
  // A unit: its type, its side and its name; spotted, no name.
  fog(true, 2, 2, 3);
  game::INFO_BAR_TEXTS unit = w.info_bar_texts(2, 2);
  EXPECT_EQ(unit.left, unit_name(1));
  EXPECT_EQ(unit.right, t("#AXIS_UNIT="));
  EXPECT_EQ(unit.middle, corps.name() + " (2, 2)");
  EXPECT_FALSE(unit.industry_shown);
  screen.campaign().fog_of_war_map()->put_at(2, 2, 2);
  EXPECT_EQ(w.info_bar_texts(2, 2).middle, "(2, 2)");
  // A transport fully seen shows its cargo's type; without cargo, its own.
  screen.campaign().fog_of_war_map()->put_at(3, 10, 7);
  EXPECT_EQ(w.info_bar_texts(10, 7).left, unit_name(1));
  dynamic_cast<TRANSPORT&>(ship).set_unit(nullptr);
  EXPECT_EQ(w.info_bar_texts(10, 7).left, unit_name(14));
  EXPECT_EQ(w.info_bar_texts(10, 7).right, t("#ALLIED_UNIT="));
  // Hidden units leave the left text empty on a tile that holds something.
  screen.options().set_fog_of_war(false);
  w.temporarily_hiding_units = true;
  EXPECT_EQ(w.info_bar_texts(2, 2).left, "");
  w.temporarily_hiding_units = false;
}

// The industry icon beside the industry text lies inside the info bar, so
// every pixel of its picture but the key colour reaches the screen.
TEST_F(GameScreenTexts, TheIndustryIconIsDrawnWhole) {
  screen.start_game();
  auto& w = screen.window();
  ASSERT_TRUE(w.info_bar_texts(3, 3).industry_shown);
  w.draw_info_bar_text_to_screen(3, 3);
  screen.scenario().screenshot("info_bar_industry");
  const auto icon = plat::Bitmap::load_bmp(screen.scenario().folder().host() + "/Interface/industry.bmp");
  ASSERT_TRUE(icon);
  const std::uint32_t key = icon->pixel(0, 0) & 0xFFFFFFu;
  const plat::Rect bar = w.info_bar_place();
  const std::int32_t left = w.industry_icon_rect().left - 2 - icon->width();
  const std::int32_t top = w.info_bar_right_text_rect().top + 3;
  std::int32_t drawn = 0, outside = 0, wrong = 0;
  for (std::int32_t y = 0; y < icon->height(); ++y) {
    for (std::int32_t x = 0; x < icon->width(); ++x) {
      const std::uint32_t colour = icon->pixel(x, y) & 0xFFFFFFu;
      if (colour == key) continue;
      ++drawn;
      // The bar's last row is its frame.
      if (top + y >= bar.bottom - 1 || top + y < bar.top) ++outside;
      else if (screen.scenario().pixel(left + x, top + y) != colour) ++wrong;
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(wrong, 0);
}

TEST_F(GameScreenTexts, TheOwnersStateInTheRightText) {
  screen.builder().land(0, 0, 3, 7, 3);  // French land
  screen.start_game();
  auto& w = screen.window();
  auto& france = screen.builder().country(3);
  // Occupied by Germany.
  screen.builder().tile(1, 1).set_control_id(5);
  EXPECT_EQ(w.info_bar_texts(1, 1).right, country_name(3) + " (" + t("#OCCUPIED=") + " -> " + country_name(5) + ")");
  // Surrendered: the occupier's name, but only while not playing for objectives.
  france.set_surrendered(true);
  france.set_occupier_id(5);
  EXPECT_EQ(w.info_bar_texts(1, 1).right, country_name(3) + " (" + t("#SURRENDERED=") + " -> " + country_name(5) + ")");
  screen.campaign().set_objectives(true);
  EXPECT_EQ(w.info_bar_texts(1, 1).right, country_name(3) + " (" + t("#OCCUPIED=") + " -> " + country_name(5) + ")");
  // Held by its own side again: liberated, whatever the objectives.
  screen.builder().tile(1, 1).set_control_id(1);
  EXPECT_EQ(w.info_bar_texts(1, 1).right, country_name(3) + " (" + t("#LIBERATED=") + " -> " + country_name(1) + ")");
  // A neutral owner shows no activation.
  screen.builder().side(3, 0);
  france.set_surrendered(false);
  EXPECT_EQ(w.info_bar_texts(2, 2).right, country_name(3) + " (" + w.political_alignment_names()->item(0) + ")");
}

TEST_F(GameScreenTexts, TheMovementCostReplacesTheLeftText) {
  unit_at(2, 2, 1, 5);
  screen.start_game();
  auto& w = screen.window();
  auto edges = std::make_shared<LINKED_LIST<ref<MAP_EDGE>>>();
  auto edge = std::make_shared<MAP_EDGE>();
  edge->make(new_map_position(2, 2), new_map_position(3, 2), 2.5f);
  edges->extend(edge);
  w.unit_movement_list = edges;
  w.unit_position_selected = true;
  w.selected_unit_is_moveable = true;
  game::INFO_BAR_TEXTS cost = w.info_bar_texts(3, 2);
  EXPECT_EQ(cost.left, t("#MOVEMENT_COST=") + " = 2.5");
  EXPECT_TRUE(cost.movement_cost);
  // A controlled move under way: the rounded weight plus the plotted cost.
  auto plotted = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  plotted->extend(new_map_position(2, 2));
  w.unit_controlled_movement_list = plotted;
  w.unit_controlled_movement_weight = 3;
  EXPECT_EQ(w.info_bar_texts(3, 2).left, t("#MOVEMENT_COST=") + " = 6");
  // A position outside the range list shows no cost.
  const game::INFO_BAR_TEXTS outside = w.info_bar_texts(5, 5);
  EXPECT_FALSE(outside.movement_cost);
  EXPECT_EQ(outside.left, w.movement_type_names()->item(1));
}

TEST_F(GameScreenTexts, TheWeatherConditionInTheMiddleText) {
  screen.builder().sea(11, 7).land(10, 7, 5);
  screen.start_game();
  auto zone = std::make_shared<WEATHER>();
  zone->make();
  zone->set_name("North");
  zone->set_zone(1);
  zone->set_primary(2);
  zone->set_secondary(2);
  screen.campaign().weather_zone_list()->extend(zone);
  const int v = screen.campaign().weather_zone_list()->count();
  screen.campaign().weather_map()->put_at(v, 11, 7);
  screen.campaign().weather_map()->put_at(v, 10, 7);
  screen.options().set_weather(true);
  auto& w = screen.window();
  auto date = std::make_shared<DATE>();
  date->make(1940, 7, 1);
  screen.campaign().set_date(date);
  // A frozen sea tile outside winter: its sea condition; in winter the zone.
  EXPECT_EQ(w.info_bar_texts(11, 7).middle, w.sea_condition_names()->item(2) + " (11, 7)");
  EXPECT_EQ(w.info_bar_texts(11, 7).right, "North");
  auto winter = std::make_shared<DATE>();
  winter->make(1941, 1, 10);
  screen.campaign().set_date(winter);
  EXPECT_EQ(w.info_bar_texts(11, 7).middle, w.weather_zone_names()->item(1) + " (11, 7)");
  // Frozen land always shows the zone.
  screen.campaign().set_date(date);
  EXPECT_EQ(w.info_bar_texts(10, 7).middle, w.weather_zone_names()->item(1) + " (10, 7)");
  zone->set_zone(0);
  EXPECT_EQ(w.info_bar_texts(10, 7).middle, w.ground_condition_names()->item(2) + " (10, 7)");
}

TEST_F(GameScreenTexts, EstimatesAreCappedAndHiddenUnderFog) {
  unit_at(2, 2, 1, 5).set_strength(10);
  unit_at(3, 2, 1, 1).set_strength(1);
  screen.start_game();
  auto& w = screen.window();
  const game::COMBAT_ESTIMATE e = w.estimated_combat_losses(position(2, 2), position(3, 2));
  EXPECT_LE(e.defender_losses, 1);
  EXPECT_LE(e.attacker_losses, 10);
  EXPECT_FALSE(e.resource_strike);
  EXPECT_EQ(e.middle, t("#ATTACKER=") + "=" + std::to_string(e.attacker_losses) + "  :  " + t("#DEFENDER=") + "=" +
                          std::to_string(e.defender_losses));
  fog(true, 3, 2, 2);
  const game::COMBAT_ESTIMATE spotted = w.estimated_combat_losses(position(2, 2), position(3, 2));
  EXPECT_TRUE(spotted.hidden);
  EXPECT_EQ(spotted.middle, t("#ATTACKER=") + "= ?  :  " + t("#DEFENDER=") + "= ?");
  screen.campaign().fog_of_war_map()->put_at(3, 3, 2);
  EXPECT_FALSE(w.estimated_combat_losses(position(2, 2), position(3, 2)).hidden);
  w.draw_estimated_combat_losses_text_to_screen(position(2, 2), position(3, 2));
}

// Bombers against an air fleet ready to intercept expect interception even
// with no other enemy air unit in range: the target itself intercepts.
TEST_F(GameScreenTexts, BombersExpectTheDefendingAirFleetToIntercept) {
  unit_at(2, 2, 8, 5).set_strength(6);
  auto& fleet = dynamic_cast<AIR_FLEET&>(unit_at(3, 2, 7, 1));
  fleet.set_strength(5);
  fleet.set_mode(1);
  screen.start_game();
  auto& w = screen.window();
  const game::COMBAT_ESTIMATE e = w.estimated_combat_losses(position(2, 2), position(3, 2));
  EXPECT_TRUE(e.interception);
  EXPECT_TRUE(e.interceptor_shown);
  EXPECT_LE(e.attacker_losses, 6);
  fleet.set_mode(2);  // escorting: no interception
  EXPECT_FALSE(w.estimated_combat_losses(position(2, 2), position(3, 2)).interception);
  fleet.set_mode(0);
  fleet.set_strength(4);
  EXPECT_FALSE(w.estimated_combat_losses(position(2, 2), position(3, 2)).interception);
}

// Bombers striking a city under a corps: the city's loss, then the corps'
// in brackets; the corps is off the map during the estimate and back after.
TEST_F(GameScreenTexts, AResourceStrikeShowsTheUnitsLossesAndLeavesTheUnitMapAsItWas) {
  unit_at(2, 2, 8, 5).set_strength(10);
  screen.builder().resource(4, 2, 3, 5);
  UNIT& corps = unit_at(4, 2, 1, 1);
  corps.set_strength(3);
  screen.start_game();
  auto& w = screen.window();
  const ref<UNIT> defender = screen.campaign().unit_map()->item_at(4, 2);
  game::COMBAT_ESTIMATE e;
  try {
    e = w.estimated_combat_losses(position(2, 2), position(4, 2));
  } catch (const std::exception& failure) {
    FAIL() << failure.what();
  }
  EXPECT_TRUE(e.resource_strike);
  EXPECT_LE(e.unit_losses, 3);
  EXPECT_EQ(e.middle, t("#ATTACKER=") + "=" + std::to_string(e.attacker_losses) + "  :  " + t("#DEFENDER=") + "=" +
                          std::to_string(e.defender_losses) + "(" + std::to_string(e.unit_losses) + ")");
  EXPECT_EQ(screen.campaign().unit_map()->item_at(4, 2), defender);
  // A failure inside the estimate still puts the corps back.
  screen.campaign().unit_map()->item_at(2, 2)->set_combat_target_info(nullptr);
  int code = -1;
  try {
    w.draw_estimated_combat_losses_text_to_screen(position(2, 2), position(4, 2));
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 1);
  EXPECT_EQ(screen.campaign().unit_map()->item_at(4, 2), defender);
}

TEST(GameScreenDates, BothFormats) {
  for (const bool international : {false, true}) {
    GAME_SCREEN screen(12, 8);
    screen.scenario().set_setting("#INTERNATIONAL_DATE_FORMAT=", international ? "1" : "0");
    screen.start_game();
    auto& w = screen.window();
    const std::string september = w.month_names()->item(9);
    EXPECT_EQ(w.date_text(), international ? "1. " + september + " 1939" : september + " 1, 1939");
  }
}

TEST_F(GameScreenTexts, ProductionPointsBySideFogAndReplay) {
  for (int id = 1; id <= 6; ++id) screen.builder().country(id).set_mpp(10 * id);
  screen.start_game();
  auto& w = screen.window();
  const plat::Rect r{};
  const auto shown = [&](int id) {
    const SCREEN_TEXT_LINE line = w.mpp_text(id, r);
    return std::pair{line.text, line.color};
  };
  EXPECT_EQ(shown(1), (std::pair{std::string("10"), gold}));
  EXPECT_EQ(shown(5), (std::pair{std::string("50"), white}));
  screen.options().set_fog_of_war(true);
  EXPECT_EQ(shown(1), (std::pair{std::string("-"), gold}));
  EXPECT_EQ(shown(5), (std::pair{std::string("50"), white}));
  w.playing_replay = true;
  EXPECT_EQ(shown(1), (std::pair{std::string("10"), white}));
  EXPECT_EQ(shown(5), (std::pair{std::string("-"), gold}));
  w.playing_replay = false;
  screen.options().set_fog_of_war(false);
  // A surrendered power keeps its figure only while it has an active minor.
  screen.builder().country(1).set_surrendered(true);
  EXPECT_EQ(shown(1).first, "-");
  screen.builder().side(20, 2, 100, 1);
  EXPECT_EQ(shown(1).first, "10");
}

TEST_F(GameScreenTexts, TheChatListKeepsSixLinesAndSoundsOnlyInNetworkPlay) {
  screen.start_game();
  auto& w = screen.window();
  w.chat_list()->wipe_out();
  const auto chat_sounds = [&] {
    int n = 0;
    for (const std::string& s : screen.scenario().host().sounds_played()) n += s.find("chat") != std::string::npos;
    return n;
  };
  try {
    for (int i = 1; i <= 7; ++i) w.draw_chat_text_to_screen("line " + std::to_string(i), white);
  } catch (...) {
    FAIL() << screen.boxes();
  }
  ASSERT_EQ(w.chat_list()->count(), 6);
  EXPECT_EQ(w.chat_list()->first()->string, "line 2");
  EXPECT_EQ(w.chat_list()->last()->string, "line 7");
  EXPECT_EQ(chat_sounds(), 0);
  screen.options().set_network(true);
  // A game start loads the game's sounds.
  if (w.sound()) w.sound()->initialize_all_buffers();
  try {
    w.draw_chat_text_to_screen("line 8", white);
  } catch (...) {
    FAIL() << screen.boxes();
  }
  ASSERT_TRUE(w.sound_effects());
  EXPECT_EQ(chat_sounds(), 1);
}

}  // namespace
}  // namespace qv7::test
