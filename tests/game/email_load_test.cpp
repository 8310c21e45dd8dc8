// Command 11 on an e-mail game of a campaign whose sides share land:
// the other side's moves play on the campaign they started from, then the
// player's turn starts on the saved campaign. Moves that do not fit that
// campaign refuse the file with a message and bring back the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

ref<CAMPAIGN> shipped(const std::string& name) {
  return std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/" + name + ".cgn"));
}

// The first tile, row by row, that holds a unit (holds) or none.
ref<MAP_POSITION> first_tile(const CAMPAIGN& campaign, bool holds) {
  const auto& units = *campaign.unit_map();
  for (std::int32_t y = 0; y < units.height(); ++y)
    for (std::int32_t x = 0; x < units.width(); ++x)
      if ((units.item_at(x, y) != nullptr) == holds) return new_map_position(x, y);
  return nullptr;
}

// The first tile, row by row, with a unit of the side to move (moving),
// or of the other side.
ref<MAP_POSITION> first_unit_of(const CAMPAIGN& campaign, bool moving) {
  const std::int32_t side = campaign.axis_turn() == moving ? POLITICAL_ALIGNMENT_CONSTANTS::axis_alignment
                                                           : POLITICAL_ALIGNMENT_CONSTANTS::allied_alignment;
  const auto& units = *campaign.unit_map();
  for (std::int32_t y = 0; y < units.height(); ++y)
    for (std::int32_t x = 0; x < units.width(); ++x)
      if (const ref<UNIT>& unit = units.item_at(x, y); unit && campaign.country(unit->control_id()).alignment() == side)
        return new_map_position(x, y);
  return nullptr;
}

// An e-mail game as the other side saved it: its moves recorded on a copy
// of the campaign it started from.
ref<SAVED_GAME> email_game(const ref<CAMPAIGN>& campaign, const ref<REPLAY_STRUCT>& move) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(false);
  options->set_email(true);
  auto stamp = std::make_shared<DATE>();
  stamp->make(2026, 3, 7);
  auto replays = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  replays->extend(move);
  const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
  auto game = std::make_shared<SAVED_GAME>();
  game->make(campaign, nullptr, deep_twin(campaign), options, stamp, "v1.07", list(), list(), list(), list(), 0, false,
             replays, nullptr, nullptr);
  return game;
}

ref<REPLAY_STRUCT> record(std::int32_t type, const ref<MAP_POSITION>& at) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(at, at, 0, 0, type, 1, nullptr, nullptr);
  return r;
}

// The colours the screen shows inside the rectangle, less inset pixels on
// each side: an empty box shows black, a drawn one its picture or text.
std::set<std::uint32_t> colours(SCENARIO& s, const plat::Rect& area, std::int32_t inset = 0) {
  std::set<std::uint32_t> seen;
  for (std::int32_t y = area.top + inset; y < area.bottom - inset; ++y)
    for (std::int32_t x = area.left + inset; x < area.right - inset; ++x) seen.insert(s.pixel(x, y));
  return seen;
}

struct LOAD {
  bool exited = false;
  // The three lines of each box shown.
  std::vector<std::vector<std::string>> boxes;
};

// Command 11 through the dialogs: the only listed game, a new password, and
// every box and game dialog answered as a player who only looks.
LOAD load_email_game(SCENARIO& s, const ref<SAVED_GAME>& game) {
  RECORDING_WINDOW& w = s.window();
  const std::string folder = "Multiplayer/" + w.localized_text("#SAVED_GAME_TEXT_3=");
  s.folder().write(folder + "/Turn.sav", "");
  const std::string path = s.folder().program() + "Multiplayer\\" + w.localized_text("#SAVED_GAME_TEXT_3=") + "\\Turn.sav";
  EXPECT_EQ(store(game, path), store_outcome::stored);
  EXPECT_TRUE(std::dynamic_pointer_cast<SAVED_GAME>(retrieve(path))) << path;
  LOAD load;
  bool chosen = false;
  bool typed = false;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    const auto box = w.information_message_main_dialog();
    auto& listed = *w.saved_game_dialog();
    if (listed.information_message_dialog()->is_running()) {
      const auto& box = *listed.information_message_dialog();
      load.boxes.push_back({box.message_1(), box.message_2(), box.message_3()});
      listed.information_message_dialog()->on_menu_command(40001);
    } else if (listed.question_message_dialog()->is_running()) {
      listed.question_message_dialog()->on_menu_command(40001);
    } else if (!chosen && listed.is_running()) {
      chosen = true;
      click(h, w.saved_game_dialog()->save_load_button_rect());
    } else if (!typed && w.password_dialog()->is_running()) {
      typed = true;
      h.type("alpha");
      h.key(plat::VK_RETURN);
    } else if (box->is_running()) {
      if (load.boxes.empty()) s.screenshot("email_refusal");
      load.boxes.push_back({box->message_1(), box->message_2(), box->message_3()});
      h.key(plat::VK_RETURN);
    } else if (w.dialog_popped_up()) {
      w.close_open_dialogs();
    } else if (listed.is_running()) {
      listed.close_dialog();  // the file was refused in the listing
    }
  });
  w.post_command(11);
  try {
    EXPECT_EQ(s.run_script(), -1) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    load.exited = true;
  }
  s.host().set_idle_hook(nullptr);
  return load;
}

TEST(EmailLoad, TheOtherSidesMovesPlayAndTheTurnStartsOnAShippedCampaign) {
  for (const char* name : {"Training 1939", "Europe 1939", "duel"}) {
    SCOPED_TRACE(name);
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    // The last: a campaign whose sides' units stand a few tiles apart on
    // one landmass, as a turn of play leaves them.
    ref<CAMPAIGN> campaign = std::string(name) == "duel" ? touching_duel_campaign() : shipped(name);
    ASSERT_TRUE(campaign);
    if (std::string(name) == "duel") {
      campaign->set_name(name);
      put_campaign(s, "duel.cgn", campaign);
      put_campaign_ini(s, "duel", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
    }
    // A unit's strength gain: a record that acts on a unit of the side
    // whose moves replay.
    const ref<SAVED_GAME> game = email_game(campaign, record(8, first_unit_of(*campaign, true)));
    ASSERT_EQ(game::saved_game_fault(*game), "");
    // No paint comes (as when the window lacks the focus as the dialogs
    // close): the screen shows what the load draws itself.
    s.window().skip_game_screen_paint = true;
    const LOAD load = load_email_game(s, game);
    ASSERT_FALSE(load.exited) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    EXPECT_TRUE(load.boxes.empty()) << load.boxes.front()[1];
    ASSERT_TRUE(s.window().initialized());
    EXPECT_EQ(s.window().game()->campaign()->name(), name);
    EXPECT_FALSE(s.window().playing_replay);
    // The turn's screen is whole after the new password and the replay:
    // the date strip, the mini map and the flag and production column.
    std::string shot = std::string("email_load_") + name;
    std::replace(shot.begin(), shot.end(), ' ', '_');
    s.screenshot(shot);
    RECORDING_WINDOW& w = s.window();
    // So is the buffer that later steps (placing a bought unit) copy back.
    for (const bool from_buffer : {false, true}) {
      SCOPED_TRACE(from_buffer ? "the buffer copied back" : "the screen");
      if (from_buffer) w.draw_client_buffer_to_screen();
      EXPECT_EQ(colours(s, w.date_text_rect()).count(0xFFFFFFu), 1u) << "date strip: the date in white";
      EXPECT_GT(colours(s, w.mini_map_rect(), 8).size(), 1u) << "mini map";
      EXPECT_GT(colours(s, w.mpp_flag_rects()->item(1)).size(), 1u) << "flag column";
    }
  }
}

// The first tile, row by row, holding neither a unit nor a resource.
ref<MAP_POSITION> bare_tile(const CAMPAIGN& campaign) {
  for (std::int32_t y = 0; y < campaign.unit_map()->height(); ++y)
    for (std::int32_t x = 0; x < campaign.unit_map()->width(); ++x)
      if (!campaign.unit_map()->item_at(x, y) && !campaign.resource_map()->item_at(x, y)) return new_map_position(x, y);
  return nullptr;
}

// The first land unit of the side to move with no port within two tiles.
ref<MAP_POSITION> land_unit_far_from_ports(const CAMPAIGN& campaign) {
  const std::int32_t side = campaign.axis_turn() ? POLITICAL_ALIGNMENT_CONSTANTS::axis_alignment
                                                 : POLITICAL_ALIGNMENT_CONSTANTS::allied_alignment;
  const auto& units = *campaign.unit_map();
  const auto port_near = [&](std::int32_t x, std::int32_t y) {
    for (std::int32_t ny = y - 2; ny <= y + 2; ++ny)
      for (std::int32_t nx = x - 2; nx <= x + 2; ++nx)
        if (units.valid_position(nx, ny))
          if (const auto& r = campaign.resource_map()->item_at(nx, ny); r && r->id() == RESOURCE::port_id) return true;
    return false;
  };
  for (std::int32_t y = 0; y < units.height(); ++y)
    for (std::int32_t x = 0; x < units.width(); ++x)
      if (const auto& u = units.item_at(x, y); u && u->type_id() == UNIT::land_type_id && u->id() != UNIT::hq_id &&
                                              campaign.country(u->control_id()).alignment() == side && !port_near(x, y))
        return new_map_position(x, y);
  return nullptr;
}

// The first tile, row by row, of the domain (land or water) with no unit.
ref<MAP_POSITION> free_tile(const CAMPAIGN& campaign, std::int32_t domain) {
  for (std::int32_t y = 0; y < campaign.unit_map()->height(); ++y)
    for (std::int32_t x = 0; x < campaign.unit_map()->width(); ++x)
      if (!campaign.unit_map()->item_at(x, y) && campaign.tile_map()->item_at(x, y)->type_id() == domain)
        return new_map_position(x, y);
  return nullptr;
}

// The first unit of the type of the side to move.
ref<MAP_POSITION> moving_unit_of_type(const CAMPAIGN& campaign, std::int32_t unit_id) {
  const std::int32_t side = campaign.axis_turn() ? POLITICAL_ALIGNMENT_CONSTANTS::axis_alignment
                                                 : POLITICAL_ALIGNMENT_CONSTANTS::allied_alignment;
  const auto& units = *campaign.unit_map();
  for (std::int32_t y = 0; y < units.height(); ++y)
    for (std::int32_t x = 0; x < units.width(); ++x)
      if (const auto& u = units.item_at(x, y);
          u && u->id() == unit_id && campaign.country(u->control_id()).alignment() == side)
        return new_map_position(x, y);
  return nullptr;
}

// A placement on the tile of a copy of the unit at from, changed as given.
ref<REPLAY_STRUCT> placement(const CAMPAIGN& campaign, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
                             const std::function<void(UNIT&)>& change = {}) {
  ref<REPLAY_STRUCT> r = record(13, to);
  r->set_unit(deep_twin(campaign.unit_map()->item_at(from->x(), from->y())));
  if (change) change(*r->unit());
  return r;
}

// Each record the list check lets through but the campaign does not hold,
// or that its playback cannot carry out: the box says only that the game
// cannot be loaded; the file's name and the fault go to the error log.
TEST(EmailLoad, MovesThatDoNotFitRefuseTheFileAndTheMainMenuComesBack) {
  const ref<CAMPAIGN> campaign = shipped("Training 1939");
  ASSERT_TRUE(campaign);
  const ref<MAP_POSITION> unit_tile = first_unit_of(*campaign, true);
  ref<REPLAY_STRUCT> war = record(11, unit_tile);
  war->set_country_id(0);
  ref<REPLAY_STRUCT> void_attack = record(0, unit_tile);
  void_attack->set_end_position(bare_tile(*campaign));
  ref<REPLAY_STRUCT> escort = record(3, unit_tile);
  ref<REPLAY_STRUCT> embarkation = record(9, land_unit_far_from_ports(*campaign));
  ASSERT_TRUE(void_attack->end_position() && embarkation->start_position());
  // Country 37 has an entry in the campaign but no side, tile or unit.
  ref<REPLAY_STRUCT> outsider_war = deep_twin(war);
  outsider_war->set_country_id(37);
  // Placements that would leave a campaign its check refuses, and an air
  // fleet's flight onto its own tile, which lifted it off the map.
  const ref<MAP_POSITION> land = free_tile(*campaign, TILE::land_type_id);
  const ref<MAP_POSITION> sea = free_tile(*campaign, TILE::water_type_id);
  const ref<MAP_POSITION> corps = moving_unit_of_type(*campaign, UNIT::corps_id);
  const ref<MAP_POSITION> submarine = moving_unit_of_type(*campaign, UNIT::sub_id);
  const ref<MAP_POSITION> fleet = moving_unit_of_type(*campaign, UNIT::air_fleet_id);
  ASSERT_TRUE(land && sea && corps && submarine && fleet);
  // The embarkation ends on a free sea tile: only the port is missing.
  embarkation->set_end_position(sea);
  // A move record starts and ends on the one tile.
  const ref<REPLAY_STRUCT> own_tile_flight = record(4, fleet);
  const std::vector<std::pair<ref<REPLAY_STRUCT>, const char*>> cases{
      {record(4, first_tile(*campaign, false)), "empty tile"},
      {record(13, first_tile(*campaign, false)), "places no unit"},
      {war, "no country"},
      {void_attack, "no unit and no resource"},
      {escort, "without the attack it met"},
      {embarkation, "no port beside it"},
      {outsider_war, "takes no part"},
      {record(4, first_unit_of(*campaign, false)), "not moving"},
      {placement(*campaign, corps, sea), "a land unit at sea"},
      {placement(*campaign, submarine, land), "a naval unit on land"},
      {placement(*campaign, corps, land, [](UNIT& u) { u.set_strength(16); }), "strength 16"},
      {placement(*campaign, corps, land, [](UNIT& u) { u.set_supply(11); }), "supply 11"},
      {placement(*campaign, corps, land, [](UNIT& u) { u.set_experience(7.0f); }), "experience 7"},
      {placement(*campaign, corps, land, [](UNIT& u) { u.set_index(900); }), "is 900, 1 to 816 expected"},
      {placement(*campaign, corps, land, [](UNIT& u) { u.set_id(UNIT::sub_id); }), "not stored as a unit"},
      {placement(*campaign, corps, corps), "tile that holds one"},
      {own_tile_flight, "lands on the tile it starts from"},
      // An attack and an embarkation onto their own tile failed in the
      // playback with an internal text.
      {record(0, corps), "strikes the tile it starts from"},
      {record(9, corps), "ends on the tile it starts from"},
  };
  for (const auto& [move, fault] : cases) {
    SCOPED_TRACE(fault);
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    const LOAD load = load_email_game(s, email_game(deep_twin(campaign), move));
    ASSERT_FALSE(load.exited) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    EXPECT_EQ(load.boxes, (std::vector<std::vector<std::string>>{
                              {"", "", s.window().localized_text("#SAVED_GAME_TEXT_11=")}}));
    const std::string log = s.folder().read("ERROR/errorlog.txt");
    const std::size_t named = log.find("\"Turn.sav\": ");
    ASSERT_NE(named, std::string::npos) << log;
    EXPECT_NE(log.find(fault, named), std::string::npos) << log;
    EXPECT_FALSE(s.window().initialized());
    EXPECT_TRUE(s.window().show_main_screen());
  }
}

// A paratroop drop onto a unit of the other side that fails: the strength
// the paratroops are left with, their own less the losses estimated, is
// below 1 (down to -1 when the estimate equals their strength). The file
// loads and the drop plays: the paratroops are shattered.
TEST(EmailLoad, AFailedParatroopDropPlays) {
  const ref<CAMPAIGN> campaign = shipped("Training 1939");
  ASSERT_TRUE(campaign);
  const ref<MAP_POSITION> corps = moving_unit_of_type(*campaign, UNIT::corps_id);
  ASSERT_TRUE(corps);
  // Paratroops of the side to move in place of one of its corps, prepared.
  put_prepared_paratroops(*campaign, corps->x(), corps->y());
  const ref<MAP_POSITION> target = first_unit_of(*campaign, false);
  ASSERT_TRUE(target);
  ASSERT_EQ(campaign->tile_map()->item_at(target->x(), target->y())->type_id(), TILE::land_type_id);
  for (const std::int32_t strength : {0, -1, -2}) {
    SCOPED_TRACE(strength);
    ref<REPLAY_STRUCT> drop = record(4, corps);
    drop->set_end_position(deep_twin(target));
    const ref<SAVED_GAME> game = email_game(deep_twin(campaign), drop);
    auto landing = std::make_shared<REPLAY_STRUCT>();
    landing->make(nullptr, nullptr, strength, 0, 4, 0, nullptr, nullptr);
    game->replay_list()->extend(landing);
    ASSERT_EQ(game::saved_game_fault(*game), "");
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    const LOAD load = load_email_game(s, game);
    ASSERT_FALSE(load.exited) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    EXPECT_TRUE(load.boxes.empty()) << load.boxes.front()[1] << " " << s.folder().read("ERROR/errorlog.txt");
    EXPECT_TRUE(s.window().initialized());
  }
}

}  // namespace
}  // namespace qv7::test
