// Two people at one machine: main menu, the multiplayer dialog's hot seat,
// a campaign, the options and the first side's new password; the game
// screen; an end of turn with the hand-over and the other side's password;
// the autosave; quitting to the main menu and a second game after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "common/game_rules/game.hpp"
#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/older_hash.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

class HotSeat : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    put_campaign(s, "duel.cgn", duel_campaign());
    put_campaign_ini(s, "duel", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  }

  RECORDING_WINDOW& w() { return s.window(); }

  int drive(const std::function<void()>& action, std::vector<WAITING_STEP> steps) {
    return test::drive(s, action, std::move(steps));
  }

  WAITING_STEP type_password(const std::string& text) {
    return when(*w().password_dialog(), [text](plat::HeadlessHost& h) {
      h.type(text);
      h.key(plat::VK_RETURN);
    });
  }

  WAITING_STEP answer_yes() {
    return when(*w().question_message_main_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); });
  }

  // Command 9 to the game screen with the first side's new password.
  int start_hot_seat(const std::string& password) {
    return drive(
        [&] {
          const plat::Point p = mid(w().main_menu_button_2_rect());
          s.host().move_mouse(p.x, p.y);
          s.host().click(p.x, p.y);
        },
        {
            when(*w().multiplayer_dialog(),
                 [&](plat::HeadlessHost& h) {
                   s.screenshot("multiplayer_dialog");
                   click(h, w().multiplayer_dialog()->button_rectangle_array()->item(0));
                 }),
            when(*w().select_campaign_dialog(),
                 [&](plat::HeadlessHost& h) {
                   s.screenshot("select_campaign_for_hot_seat");
                   click(h, w().select_campaign_dialog()->okay_button_rect());
                 }),
            when(*w().options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
            type_password(password),
        });
  }

  // Command 15 answered yes; the steps run the hand-over's dialogs.
  int end_turn(std::vector<WAITING_STEP> hand_over) {
    std::vector<WAITING_STEP> steps{answer_yes()};
    steps.insert(steps.end(), hand_over.begin(), hand_over.end());
    return drive([&] { w().post_command(15); }, steps);
  }

  int quit() {
    return drive([&] { w().post_command(29); }, {answer_yes()});
  }

  // Ten turns handed over, each side giving its password, the date moving
  // on and nothing failing.
  void ten_turns() {
    const GAME& game = *w().game();
    const std::int32_t first_month = game.campaign()->date()->month();
    const bool axis_first = game.campaign()->axis_turn();
    for (int turn = 1; turn <= 10; ++turn) {
      // The side that moves next gives (or first sets) its password.
      const bool axis_next = !game.campaign()->axis_turn();
      const std::string password = axis_next == axis_first ? "alpha" : "beta";
      ASSERT_EQ(end_turn({type_password(password)}), -1)
          << "turn " << turn << ": " << s.host().message_boxes().back().text;
      ASSERT_TRUE(w().show_game()) << "turn " << turn;
      EXPECT_EQ(game.campaign()->axis_turn(), axis_next) << "turn " << turn;
    }
    EXPECT_NE(game.campaign()->date()->month(), first_month);
    EXPECT_FALSE(game.campaign()->game_over());
  }

  std::string autosave_path() {
    return plat::host_path(w().execution_path() + w().localized_text("#MULTIPLAYER=") + "\\" +
                           w().localized_text("#SAVED_GAME_TEXT_2=") + "\\" + w().localized_text("#AUTOSAVE=") +
                           ".sav");
  }

  SCENARIO s;
};

TEST_F(HotSeat, TwoPlayersStartATurnHandsOverAndTheAutosaveReadsBack) {
  ASSERT_EQ(start_hot_seat("alpha"), -1) << s.host().message_boxes().back().text;
  ASSERT_TRUE(w().show_game());
  ASSERT_TRUE(w().initialized());
  const GAME& game = *w().game();
  OPTIONS& options = *game.options();
  EXPECT_TRUE(options.hotseat());
  const bool axis_first = game.campaign()->axis_turn();
  // The side to move set its password; the other has none yet. Only a hash
  // is kept.
  const std::optional<std::string>& first = axis_first ? options.axis_pwd() : options.allied_pwd();
  const std::optional<std::string>& second = axis_first ? options.allied_pwd() : options.axis_pwd();
  ASSERT_TRUE(first);
  EXPECT_NE(*first, "alpha");
  EXPECT_TRUE(axis_first ? options.verify_axis_pwd("alpha") : options.verify_allied_pwd("alpha"));
  EXPECT_FALSE(second);

  // The game menu: page 0, no units waiting, no chat button
  // without a network, the save button active at one machine.
  const ARRAY<std::int32_t>& states = *w().game_menu_button_states();
  EXPECT_EQ(w().game_menu_buttons_offset(), 0);
  EXPECT_EQ(states.item(2), game.campaign()->purchases() ? 0 : 4);
  for (const auto& [item, state] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {1, 0}, {3, 4}, {4, 0}, {7, 0}, {8, 0}, {12, 4}, {14, 0}, {15, 0}, {18, 4}, {40, 4}, {41, 0}})
    EXPECT_EQ(states.item(item), state) << "item " << item;
  // Scrolling and flashing every 50 ms, the notification entry every 500 ms;
  // the main-screen music has stopped.
  w().tick_times.clear();
  s.run_until([&] { return w().tick_times[4].size() >= 3; });
  const auto& flash = w().tick_times[1];
  const auto& icon = w().tick_times[4];
  ASSERT_GE(flash.size(), 2u);
  EXPECT_EQ(flash[1] - flash[0], 50u);
  EXPECT_EQ(icon[2] - icon[1], 500u);
  EXPECT_TRUE(w().tick_times[6].empty());
  s.screenshot("hot_seat_game_screen_1024x768");

  // The hand-over asks the other side for its new password, in an entry
  // field as dark as the checking box's; the autosave written before it
  // reads back equal to the game.
  bool saved_equal = false;
  bool field_shown = false;
  const WAITING_STEP check_autosave = when(*w().password_dialog(), [&](plat::HeadlessHost&) {
    EXPECT_TRUE(w().password_dialog()->new_password());
    const plat::Rect line = w().password_dialog()->password_text_rect();
    field_shown = s.pixel(line.right - 4, line.top + 10) == 0x181A16 && s.pixel(line.left - 4, line.top) == 0x24261E;
    s.screenshot("hot_seat_password_choose");
    const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path()));
    saved_equal = saved && deep_equal(saved->campaign(), game.campaign()) &&
                  deep_equal(saved->options(), game.options());
  });
  ASSERT_EQ(end_turn({[&](plat::HeadlessHost& h) { return check_autosave(h) && type_password("beta")(h); }}), -1)
      << s.host().message_boxes().back().text;
  EXPECT_TRUE(saved_equal);
  EXPECT_TRUE(field_shown);
  EXPECT_EQ(game.campaign()->axis_turn(), !axis_first);
  EXPECT_TRUE(axis_first ? options.verify_allied_pwd("beta") : options.verify_axis_pwd("beta"));
  EXPECT_TRUE(w().show_game());
}

// A game whose sides still hold older password hashes: the right password
// typed for a side makes it a verifier of that password, and only that
// side's; once both players have typed theirs, the autosave holds no older
// hash.
TEST_F(HotSeat, TheRightPasswordOfASideKeptAsAnOlderHashMakesItAVerifier) {
  ASSERT_EQ(start_hot_seat("alpha"), -1) << s.host().message_boxes().back().text;
  OPTIONS& options = *w().game()->options();
  const bool axis_first = w().game()->campaign()->axis_turn();
  options.set_stored_side_pwd(axis_first, older_hash("alpha"));
  options.set_stored_side_pwd(!axis_first, older_hash("beta"));
  const auto form = [&](bool first) { return *(first == axis_first ? options.axis_pwd() : options.allied_pwd()); };
  const auto verifies = [&](bool first, const char* password) {
    return first == axis_first ? options.verify_axis_pwd(password) : options.verify_allied_pwd(password);
  };

  // The second side's player types his: only his side changes.
  ASSERT_EQ(end_turn({type_password("beta")}), -1) << s.host().message_boxes().back().text;
  ASSERT_TRUE(w().show_game());
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(form(false))) << form(false);
  EXPECT_TRUE(verifies(false, "beta"));
  EXPECT_FALSE(verifies(false, "alpha"));
  EXPECT_TRUE(PASSWORD_KEY::is_older_hash(form(true)));

  // Then the first side's; the hand-over after it saves neither as a hash.
  ASSERT_EQ(end_turn({type_password("alpha")}), -1) << s.host().message_boxes().back().text;
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(form(true))) << form(true);
  EXPECT_TRUE(verifies(true, "alpha"));
  ASSERT_EQ(end_turn({type_password("beta")}), -1) << s.host().message_boxes().back().text;
  std::ifstream file(autosave_path(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find("$argon2id$"), std::string::npos);
  const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(autosave_path()));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(axis_first ? saved->options()->verify_axis_pwd("alpha") : saved->options()->verify_allied_pwd("alpha"));
  EXPECT_TRUE(axis_first ? saved->options()->verify_allied_pwd("beta") : saved->options()->verify_axis_pwd("beta"));
}

// Without the focus the hand-over waits; the next paint asks for the
// password. A wrong password is cleared and asked again; the right one
// goes on.
TEST_F(HotSeat, WithoutFocusTheNextPaintAsksForThePassword) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  ASSERT_EQ(end_turn({type_password("beta")}), -1);
  // The player answers yes and turns to another program at once.
  ASSERT_EQ(drive([&] { w().post_command(15); },
                  {when(*w().question_message_main_dialog(), [](plat::HeadlessHost& h) { h.switch_away(); }),
                   when(*w().question_message_main_dialog(),
                        [&](plat::HeadlessHost&) { w().question_message_main_dialog()->on_menu_command(1); })}),
            -1)
      << s.host().message_boxes().back().text;
  EXPECT_TRUE(w().hotseat_password_dialog_skipped());
  std::int32_t tries = 0;
  ASSERT_EQ(drive([&] { s.host().come_back(); },
                  {when(*w().password_dialog(),
                        [&](plat::HeadlessHost& h) {
                          ++tries;
                          EXPECT_FALSE(w().password_dialog()->new_password());
                          h.type("wrong");
                          h.key(plat::VK_RETURN);
                        }),
                   when(*w().password_dialog(),
                        [&](plat::HeadlessHost& h) {
                          ++tries;
                          EXPECT_EQ(w().password_dialog()->password(), "_");
                          h.type("alpha");
                          h.key(plat::VK_RETURN);
                        })}),
            -1);
  EXPECT_EQ(tries, 2);
  EXPECT_FALSE(w().hotseat_password_dialog_skipped());
  EXPECT_FALSE(w().password_dialog()->is_running());
  EXPECT_TRUE(w().show_game());
}

// The password box over the hand-over: the map area behind it stays black
// until the side due gives its password, the field and the buttons sit in
// the face's slots, and a wrong password is cleared without a word: the
// title stays white.
TEST_F(HotSeat, ThePasswordBoxHidesTheNextSidesMapAndClearsAWrongPassword) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  ASSERT_EQ(end_turn({type_password("beta")}), -1);
  std::int32_t lit_map_pixels = -1;
  bool slots_fit = false;
  std::string after_refusal;
  std::int32_t white_title = 0, other_title = 0;
  const auto look = [&](plat::HeadlessHost&) {
    game::PASSWORD_DIALOG& dialog = *w().password_dialog();
    EXPECT_FALSE(dialog.new_password());
    // Sample the map area round the box; the box itself lies in its middle.
    const plat::Rect map = w().game_rect();
    const plat::Rect box{dialog.title_text_rect().left - 20, dialog.title_text_rect().top - 40,
                         dialog.title_text_rect().right + 20, dialog.cancel_button_rect().bottom + 30};
    lit_map_pixels = 0;
    for (std::int32_t y = map.top + 2; y < map.bottom - 2; y += 7)
      for (std::int32_t x = map.left + 2; x < map.right - 2; x += 7)
        if (!box.contains(x, y) && s.pixel(x, y) != 0) ++lit_map_pixels;
    // The end of the password line shows the face's dark field; just left of
    // each button lies the dark socket the face keeps for it.
    const plat::Rect line = dialog.password_text_rect();
    slots_fit = s.pixel(line.right - 4, line.top + 10) == 0x181A16 &&
                s.pixel(dialog.ok_button_rect().left - 2, dialog.ok_button_rect().top + 10) == 0x12120E &&
                s.pixel(dialog.cancel_button_rect().left - 2, dialog.cancel_button_rect().top + 10) == 0x12120E;
  };
  ASSERT_EQ(end_turn({when(*w().password_dialog(),
                           [&](plat::HeadlessHost& h) {
                             look(h);
                             s.screenshot("hot_seat_password_check");
                             h.type("wrong");
                             h.key(plat::VK_RETURN);
                           }),
                      when(*w().password_dialog(),
                           [&](plat::HeadlessHost& h) {
                             game::PASSWORD_DIALOG& dialog = *w().password_dialog();
                             after_refusal = dialog.password();
                             // Only white letters on their black shadow.
                             const plat::Rect title = dialog.title_text_rect();
                             for (std::int32_t y = title.top; y < title.bottom; ++y)
                               for (std::int32_t x = title.left; x < title.right; ++x) {
                                 const std::uint32_t p = s.pixel(x, y);
                                 if (p == 0xFFFFFF) ++white_title;
                                 else if (p == 0xFFAFAF) ++other_title;
                               }
                             s.screenshot("hot_seat_password_refused");
                             h.type("alpha");
                             h.key(plat::VK_RETURN);
                           })}),
            -1);
  EXPECT_EQ(lit_map_pixels, 0);
  EXPECT_TRUE(slots_fit);
  EXPECT_EQ(after_refusal, "_");
  EXPECT_GT(white_title, 0);
  EXPECT_EQ(other_title, 0);
  EXPECT_FALSE(w().password_dialog()->is_running());
  EXPECT_TRUE(w().show_game());
}

// A summary of the turn closes by itself and the other side's box comes;
// a letter pressed just after the summary went, which the game reads only
// once the box is up (it was busy or stopped meanwhile), types nothing:
// the field stays empty and the password typed then is the one stored.
// The box shows once letters are no longer held; only a box after a pop-up
// gone by itself still holds a click or Return as it shows.
TEST_F(HotSeat, ALetterPressedAsTheSummaryWentByItselfAndReadLateTypesNothing) {
  ref<CAMPAIGN> campaign = duel_campaign();
  campaign->economy()->set_collect(true);
  put_campaign(s, "duel.cgn", campaign);
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  std::uint64_t held_until = 0, read_at = 0, answers_held_until = 0;
  std::optional<std::string> field;
  ASSERT_EQ(end_turn({when(*w().password_dialog(),
                           [&](plat::HeadlessHost& h) {
                             held_until = h.desktop().presses_held_until();
                             const plat::InputEvent enter{plat::InputEvent::Kind::key_down, 0, 0, plat::VK_RETURN,
                                                          false};
                             answers_held_until = h.desktop().held_until(enter);
                             read_at = h.clock().milliseconds();
                             h.late_key('Q', held_until - 400, "q");
                           }),
                      when(*w().password_dialog(),
                           [&](plat::HeadlessHost& h) {
                             field = w().password_dialog()->edit()->text();
                             h.type("beta");
                             h.key(plat::VK_RETURN);
                           })}),
            -1);
  ASSERT_GT(held_until, 0u) << "no summary closed by itself";
  EXPECT_GE(read_at, held_until);
  ASSERT_GT(answers_held_until, read_at) << "no summary closed by itself";
  EXPECT_EQ(field, std::string());
  const OPTIONS& options = *w().game()->options();
  const bool allies_chose = w().game()->campaign()->axis_turn() == false;
  EXPECT_TRUE(allies_chose ? options.verify_allied_pwd("beta") : options.verify_axis_pwd("beta"));
}

// A letter the field took before the box's first paint (the box still
// 1 x 1 when the game read it) shows its asterisk from that paint on, and
// is part of the password.
TEST_F(HotSeat, ALetterTheFieldTookBeforeItsFirstPaintShowsItsAsterisk) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  constexpr int open_box = 9101;
  std::string shown;
  std::int32_t ink_above_caret = -1;
  w().command_hook = [&](int id) {
    if (id != open_box) return false;
    EXPECT_LE(s.host().desktop().presses_held_until(), s.host().clock().milliseconds());
    using K = plat::InputEvent::Kind;
    s.host().desktop().queue_input({K::key_down, 0, 0, 0, false});
    s.host().desktop().queue_input({K::character, 0, 0, 'x', false});
    s.host().desktop().queue_input({K::key_up, 0, 0, 0, false});
    w().password_dialog()->activate_dialog("Allies: choose a password", true);
    return true;
  };
  ASSERT_EQ(drive([&] { w().post_command(open_box); },
                  {when(*w().password_dialog(),
                        [&](plat::HeadlessHost& h) {
                          shown = w().password_dialog()->password();
                          // The asterisk stands above the caret mark's line.
                          const plat::Rect line = w().password_dialog()->password_text_rect();
                          ink_above_caret = 0;
                          for (std::int32_t y = line.top; y < line.top + 9; ++y)
                            for (std::int32_t x = line.left; x < line.left + 20; ++x)
                              ink_above_caret += s.pixel(x, y) == 0xFFFFFF;
                          s.screenshot("hot_seat_password_letter_before_paint");
                          h.key(plat::VK_RETURN);
                        })}),
            -1);
  w().command_hook = nullptr;
  EXPECT_EQ(shown, "x_");
  EXPECT_GT(ink_above_caret, 0);
  EXPECT_EQ(w().password_dialog()->entry(), "x");
}

// Return typed ahead with the letters, before the box's first paint, takes
// the letters the field holds: a side's password is never stored short.
TEST_F(HotSeat, ReturnTypedAheadBeforeTheFirstPaintTakesTheWholeField) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  constexpr int open_box = 9101;
  std::string entry = "unset";
  w().command_hook = [&](int id) {
    if (id != open_box) return false;
    using K = plat::InputEvent::Kind;
    s.host().desktop().queue_input({K::key_down, 0, 0, 0, false});
    s.host().desktop().queue_input({K::character, 0, 0, 'x', false});
    s.host().desktop().queue_input({K::key_up, 0, 0, 0, false});
    s.host().desktop().queue_input({K::key_down, 0, 0, plat::VK_RETURN, false});
    s.host().desktop().queue_input({K::key_up, 0, 0, plat::VK_RETURN, false});
    w().password_dialog()->activate_dialog("Allies: choose a password", true);
    entry = w().password_dialog()->entry();
    return true;
  };
  ASSERT_EQ(drive([&] { w().post_command(open_box); }, {}), -1);
  w().command_hook = nullptr;
  EXPECT_EQ(entry, "x");
}

// While the next side is prepared (and the autosave written) the game area
// is black but for the white message with its black outline.
TEST_F(HotSeat, TheGameAreaIsBlackWithTheMessageWhileTheNextSideIsPrepared) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  std::int32_t white_pixels = -1, other_pixels = -1;
  w().saved_game_hook = [&](const std::string&) {
    if (white_pixels >= 0) return;
    const plat::Rect map = w().game_rect();
    white_pixels = other_pixels = 0;
    for (std::int32_t y = map.top; y < map.bottom; ++y)
      for (std::int32_t x = map.left; x < map.right; ++x) {
        const std::uint32_t p = s.pixel(x, y);
        if (p == 0xFFFFFF) ++white_pixels;
        else if (p != 0) ++other_pixels;
      }
    s.screenshot("hot_seat_calculating_supply");
  };
  ASSERT_EQ(end_turn({type_password("beta")}), -1);
  w().saved_game_hook = nullptr;
  EXPECT_GT(white_pixels, 50);
  EXPECT_EQ(other_pixels, 0);
}

// Quitting gives everything back; a second game, and a third, start
// cleanly after it.
TEST_F(HotSeat, QuitTwiceAndStartAgain) {
  for (int round = 1; round <= 2; ++round) {
    ASSERT_EQ(start_hot_seat("alpha"), -1) << "round " << round;
    ASSERT_TRUE(w().show_game());
    ASSERT_EQ(quit(), -1) << "round " << round;
    EXPECT_TRUE(w().show_main_screen());
    EXPECT_FALSE(w().show_game());
    EXPECT_FALSE(w().initialized());
    EXPECT_FALSE(w().game_menu_buttons_dc());
    EXPECT_FALSE(w().buffer_surface());
    EXPECT_FALSE(w().master_play_time());
    EXPECT_TRUE(w().chat_list()->is_empty());
    // The game and its campaign go with the game screen.
    EXPECT_FALSE(w().game());
    EXPECT_FALSE(w().select_campaign_dialog()->campaign());
  }
  ASSERT_EQ(start_hot_seat("gamma"), -1);
  EXPECT_TRUE(w().show_game());
  EXPECT_TRUE(w().game()->options()->hotseat());
}

// Closing the open dialogs (as when a network turn's clock runs out)
// closes the end-of-turn question without a yes: the turn goes on.
TEST_F(HotSeat, ClosingTheOpenDialogsClosesTheQuestionWithoutAYes) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  const bool axis_turn = w().game()->campaign()->axis_turn();
  // With no dialog open nothing changes.
  w().close_open_dialogs();
  ASSERT_EQ(drive([&] { w().post_command(15); },
                  {when(*w().question_message_main_dialog(), [&](plat::HeadlessHost&) { w().close_open_dialogs(); })}),
            -1);
  EXPECT_EQ(w().question_message_main_dialog()->result_id(), 2);
  EXPECT_EQ(w().game()->campaign()->axis_turn(), axis_turn);
  EXPECT_TRUE(w().show_game());
}

// The options switch the unit style both ways during a game: the unit
// sheets and the 3-D flags are loaded again, and the map is drawn with them.
TEST_F(HotSeat, TheUnitStyleSwitchesBothWaysDuringAGame) {
  ASSERT_EQ(start_hot_seat("alpha"), -1);
  for (const bool three_d : {!w().three_d_units, w().three_d_units}) {
    s.set_setting("#3D_UNITS=", three_d ? "1" : "0");
    const auto old_units = w().unit_surface();
    ASSERT_EQ(drive([&] { w().post_command(27); },
                    {when(*w().options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); })}),
              -1)
        << s.host().message_boxes().back().text;
    EXPECT_EQ(w().three_d_units, three_d);
    EXPECT_NE(w().unit_surface(), old_units);
    EXPECT_TRUE(w().three_d_flag_surface());
    EXPECT_TRUE(w().show_game());
  }
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// The shipped campaigns played at one machine for ten turns.
TEST_F(HotSeat, TrainingNineteenThirtyNineGoesTenTurns) {
  std::filesystem::remove(s.folder().host() + "/Campaigns/duel.cgn");
  std::filesystem::remove(s.folder().host() + "/Campaigns/Europe 1939.cgn");
  ASSERT_EQ(start_hot_seat("alpha"), -1) << s.host().message_boxes().back().text;
  ASSERT_EQ(w().game()->campaign()->name(), "Training 1939");
  ten_turns();
}

// The grand campaign the same way: its events (the war's first popups, the
// weather of five zones, convoys waiting for their countries) run through
// ten ends of turn without a failure.
TEST_F(HotSeat, EuropeNineteenThirtyNineGoesTenTurns) {
  std::filesystem::remove(s.folder().host() + "/Campaigns/duel.cgn");
  std::filesystem::remove(s.folder().host() + "/Campaigns/Training 1939.cgn");
  ASSERT_EQ(start_hot_seat("alpha"), -1) << s.host().message_boxes().back().text;
  ASSERT_EQ(w().game()->campaign()->name(), "Europe 1939");
  ten_turns();
}

}  // namespace
}  // namespace qv7::test
