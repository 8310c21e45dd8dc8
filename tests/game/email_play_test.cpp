// An e-mail game of a shipped campaign played as two people play it: every
// turn is a program of its own. It loads the other side's file with Load
// Multiplayer Game and watches that side's moves, moves a unit, ends the
// turn, saves the turn file and goes back to the main menu; the file goes
// to the other player. After every turn the campaign the sender saved and
// the one the receiver's turn starts on are the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

constexpr int email_turns = 3;

// A unit's move, from where the sender clicked it to where it stood after.
struct MOVE {
  std::int32_t from_x, from_y, to_x, to_y;
  std::int32_t unit_id, country_id;
};

struct GAME_KIND {
  const char* campaign;
  bool fog_of_war;
};

void PrintTo(const GAME_KIND& kind, std::ostream* out) {
  *out << kind.campaign << (kind.fog_of_war ? "" : " without fog of war");
}

// One player's program for one turn, in its own copy of the program folder
// with only the played campaign installed.
class PLAYER {
 public:
  PLAYER(const GAME_KIND& kind, const std::string& password) : password_(password) {
    EXPECT_EQ(s.start(), -1);
    s.to_main_menu();
    s.set_setting("#FOG_OF_WAR=", kind.fog_of_war ? "1" : "0");
    for (const auto& entry : std::filesystem::directory_iterator(s.folder().host() + "/Campaigns"))
      if (entry.path().extension() == ".cgn" && entry.path().stem() != kind.campaign) std::filesystem::remove(entry);
  }

  RECORDING_WINDOW& w() { return s.window(); }

  // Posts the command and runs the loop with every dialog answered as a
  // player who only ends turns: e-mail play, the campaign and options as
  // offered, the side's password, yes to questions, the turn file saved
  // under the name proposed, every other game dialog closed. The lines of
  // refusals are kept.
  void play(int command) {
    bool typed = false;
    int clicks = 0;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      auto& listed = *w().saved_game_dialog();
      const auto box = w().information_message_main_dialog();
      if (listed.information_message_dialog()->is_running()) {
        refusals.push_back(listed.information_message_dialog()->message_3());
        listed.information_message_dialog()->on_menu_command(40001);
      } else if (listed.question_message_dialog()->is_running()) {
        listed.question_message_dialog()->on_menu_command(40001);
      } else if (listed.is_running() && clicks < 3) {
        ++clicks;
        if (listed.email_save()) saved = deep_twin(w().game()->campaign());
        click(h, listed.save_load_button_rect());
      } else if (w().multiplayer_dialog()->is_running()) {
        click(h, w().multiplayer_dialog()->button_rectangle_array()->item(1));
      } else if (w().select_campaign_dialog()->is_running()) {
        click(h, w().select_campaign_dialog()->okay_button_rect());
      } else if (w().options_dialog()->is_running()) {
        h.key(plat::VK_RETURN);
      } else if (!typed && w().password_dialog()->is_running()) {
        typed = true;
        h.type(password_);
        h.key(plat::VK_RETURN);
      } else if (w().question_message_main_dialog()->is_running()) {
        h.key(plat::VK_RETURN);
      } else if (box->is_running()) {
        // The closing notice of an e-mail turn has no last line.
        if (!box->message_3().empty()) refusals.push_back(box->message_3());
        else closing_notice = {box->title(), box->message_1(), box->message_2()};
        h.key(plat::VK_RETURN);
      } else if (w().dialog_popped_up()) {
        w().close_open_dialogs();
      }
    });
    try {
      w().post_command(command);
      EXPECT_EQ(s.run_script(), -1);
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      ADD_FAILURE() << "the program ended: "
                    << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
    }
    s.host().set_idle_hook(nullptr);
  }

  // Clicks the first unit of the side to move that has somewhere to go,
  // then a free tile of its range, then the unit where it stopped, which
  // settles the move.
  std::optional<MOVE> move_a_unit() {
    // The map takes clicks once a timer tick has seen the last dialog go.
    EXPECT_EQ(s.run_until([&] { return !w().dialog_popped_up(); }), -1);
    GAME& rules = *w().game();
    const auto& units = *rules.campaign()->unit_map();
    for (std::int32_t y = 0; y < units.height(); ++y)
      for (std::int32_t x = 0; x < units.width(); ++x) {
        const ref<UNIT> unit = units.item_at(x, y);
        if (!unit || unit->action_points() <= 0 || !rules.friendly_unit(unit)) continue;
        w().center_map_on_map_position(*new_map_position(x, y), true);
        if (!click_tile(x, y) || !w().selected_unit_is_moveable) continue;
        for (const ref<MAP_EDGE>& edge : *w().unit_movement_list) {
          const MAP_POSITION& to = *edge->node2();
          if (units.item_at(to.x(), to.y()) || !click_tile(to.x(), to.y())) continue;
          for (std::int32_t sy = 0; sy < units.height(); ++sy)
            for (std::int32_t sx = 0; sx < units.width(); ++sx)
              if (units.item_at(sx, sy) == unit && (sx != x || sy != y)) {
                click_tile(sx, sy);
                return MOVE{x, y, sx, sy, unit->id(), unit->country_id()};
              }
        }
        w().reset_lists_and_flags();
      }
    return std::nullopt;
  }

  bool click_tile(std::int32_t x, std::int32_t y, std::uint32_t keys = 0) {
    const auto p = w().mouse_map_position(*new_map_position(x, y));
    if (!p) return false;
    w().on_left_button_down(keys, p->x, p->y);
    EXPECT_EQ(s.run_script(), -1);
    return true;
  }

  // The e-mail turn file this program saved, by name and bytes.
  std::pair<std::string, std::string> turn_file() {
    for (const auto& entry : std::filesystem::directory_iterator(s.folder().host() + "/Multiplayer/E-mail"))
      if (entry.path().extension() == ".sav") {
        const std::string name = entry.path().filename().string();
        return {name, s.folder().read("Multiplayer/E-mail/" + name)};
      }
    return {};
  }

  std::string error_log() { return s.folder().read("ERROR/errorlog.txt"); }

  SCENARIO s;
  std::vector<std::string> refusals;
  // The title and lines of the notice that closes a saved turn.
  std::vector<std::string> closing_notice;
  // The campaign as the turn file's save dialog showed.
  ref<CAMPAIGN> saved;

 private:
  std::string password_;
};

class ShippedEmailGame : public ::testing::TestWithParam<GAME_KIND> {};

// Without fog of war the whole campaign is compared, facing included; with
// it each side faces its counters by what that side sees, and the facing is
// left out.
TEST_P(ShippedEmailGame, ThreeTurnsEachWayReplayAndKeepBothCampaignsEqual) {
  const GAME_KIND kind = GetParam();
  const bool with_facing = !kind.fog_of_war;
  std::pair<std::string, std::string> file;
  std::optional<MOVE> sent_move;
  std::size_t sent = 0;
  for (int turn = 0; turn <= 2 * email_turns; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    // The first side's password, then the second's.
    PLAYER player(kind, turn % 2 == 0 ? "alpha" : "beta");
    RECORDING_WINDOW& w = player.w();
    if (turn > 0) player.s.folder().write("Multiplayer/E-mail/" + file.first, file.second);
    player.play(turn == 0 ? 9 : 11);
    ASSERT_TRUE(w.initialized()) << (player.refusals.empty() ? "" : player.refusals.back());
    EXPECT_TRUE(player.refusals.empty()) << player.refusals.front();
    const ref<CAMPAIGN>& held = w.game()->campaign();
    EXPECT_EQ(held->name(), kind.campaign);
    EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(*held), "");
    if (turn > 0) {
      EXPECT_EQ(campaign_digest(held, with_facing), sent) << "the turn starts on the campaign the other side saved";
      // The other side's move played on the campaign its turn began on.
      ASSERT_TRUE(w.replayed_campaign) << "no replay";
      const ref<UNIT> moved = w.replayed_campaign->unit_map()->item_at(sent_move->to_x, sent_move->to_y);
      ASSERT_TRUE(moved) << "the move was not replayed";
      EXPECT_EQ(moved->id(), sent_move->unit_id);
      EXPECT_EQ(moved->country_id(), sent_move->country_id);
    }
    if (turn < 2 * email_turns) {
      sent_move = player.move_a_unit();
      ASSERT_TRUE(sent_move) << "no unit could move";
      player.play(15);
      EXPECT_FALSE(w.initialized());
      EXPECT_TRUE(w.show_main_screen());
      // The player is told that the turn has been saved for e-mail play.
      EXPECT_EQ(player.closing_notice,
                (std::vector<std::string>{w.localized_text("#SAVED_GAME_TEXT_21="),
                                          w.localized_text("#SAVED_GAME_TEXT_22="),
                                          w.localized_text("#SAVED_GAME_TEXT_23=")}));
      ASSERT_EQ(player.closing_notice.size(), 3u);
      EXPECT_NE(player.closing_notice[1].find("saved for e-mail play"), std::string::npos) << player.closing_notice[1];
      file = player.turn_file();
      ASSERT_FALSE(file.first.empty());
      ASSERT_TRUE(player.saved);
      sent = campaign_digest(player.saved, with_facing);
    }
    EXPECT_EQ(player.error_log(), "");
  }
}

// The Axis player selects the corps at (25, 21), lays a waypoint on
// (24, 21) with Ctrl+click and clicks the waypoint again: the corps moves
// there, walking from the waypoint to itself. The Allies' Load Multiplayer
// Game takes the turn file and plays the move.
TEST(EmailWaypoint, AMoveOntoTheLastWaypointLaidIsTakenByTheOtherSide) {
  const GAME_KIND kind{"Training 1939", false};
  std::pair<std::string, std::string> file;
  ref<UNIT> corps;
  {
    PLAYER axis(kind, "alpha");
    axis.play(9);
    ASSERT_TRUE(axis.w().initialized()) << (axis.refusals.empty() ? "" : axis.refusals.back());
    ASSERT_EQ(axis.s.run_until([&] { return !axis.w().dialog_popped_up(); }), -1);
    const auto& units = *axis.w().game()->campaign()->unit_map();
    corps = units.item_at(25, 21);
    ASSERT_TRUE(corps);
    axis.w().center_map_on_map_position(*new_map_position(25, 21), true);
    ASSERT_TRUE(axis.click_tile(25, 21));
    ASSERT_TRUE(axis.w().selected_unit_is_moveable);
    ASSERT_TRUE(axis.click_tile(24, 21, plat::MK_CONTROL));
    ASSERT_EQ(units.item_at(25, 21), corps) << "a waypoint moves nothing";
    ASSERT_TRUE(axis.click_tile(24, 21));
    ASSERT_EQ(units.item_at(24, 21), corps);
    // The laid tiles end on the waypoint twice.
    const auto& laid = axis.w().replay_list()->last()->controlled_movement_list()->items();
    ASSERT_GE(laid.size(), 2u);
    EXPECT_EQ(*laid[laid.size() - 1], *laid[laid.size() - 2]);
    axis.play(15);
    file = axis.turn_file();
    ASSERT_FALSE(file.first.empty());
    EXPECT_EQ(axis.error_log(), "");
  }
  PLAYER allies(kind, "beta");
  allies.s.folder().write("Multiplayer/E-mail/" + file.first, file.second);
  allies.play(11);
  ASSERT_TRUE(allies.w().initialized()) << (allies.refusals.empty() ? "" : allies.refusals.back());
  EXPECT_TRUE(allies.refusals.empty()) << allies.refusals.front();
  ASSERT_TRUE(allies.w().replayed_campaign) << "no replay";
  const ref<UNIT> moved = allies.w().replayed_campaign->unit_map()->item_at(24, 21);
  ASSERT_TRUE(moved) << "the move was not replayed";
  EXPECT_EQ(moved->id(), corps->id());
  EXPECT_EQ(moved->country_id(), corps->country_id());
  EXPECT_EQ(allies.error_log(), "");
}

INSTANTIATE_TEST_SUITE_P(Email, ShippedEmailGame,
                         ::testing::Values(GAME_KIND{"Training 1939", false}, GAME_KIND{"Europe 1939", true}),
                         [](const ::testing::TestParamInfo<GAME_KIND>& info) {
                           const std::string name = info.param.campaign;
                           return name.substr(0, name.find(' ')) + (info.param.fog_of_war ? "" : "WithoutFog");
                         });

}  // namespace
}  // namespace qv7::test
