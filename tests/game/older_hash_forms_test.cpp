// The forms an older password hash may be stored in: only the one the game
// wrote (plain numbers in its head, a 16-byte salt, a 32-byte hash) is
// taken, and the saved game's checks, the right password typed at one
// machine and a network join's proof agree on every form.
#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/older_hash.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

using game::JOIN_PROOF;

struct OLDER_FORM {
  const char* name;
  std::string stored;
  // Whether the game takes it.
  bool taken;
  // Whether its text before the last "$" is a salt part in the form the
  // game writes (what is wrong, if anything, is the hash).
  bool sound_salt_part;
};

std::string in_older_base64(const unsigned char* bytes, std::size_t size) {
  std::vector<char> text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL_NO_PADDING));
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
  return text.data();
}

// The forms, each of the password "beta" where the library can make one:
// Argon2id at 8 KiB and one pass with the first 16 bytes of a fixed salt
// (the library hashes with no other salt length), the hash of the length
// named.
std::vector<OLDER_FORM> older_forms() {
  EXPECT_GE(sodium_init(), 0);
  std::array<unsigned char, 24> salt{};
  std::iota(salt.begin(), salt.end(), static_cast<unsigned char>(1));
  const auto salt_of = [&](std::size_t size) { return in_older_base64(salt.data(), size); };
  const auto hash_of = [&](std::size_t size) {
    std::vector<unsigned char> hash(size);
    EXPECT_EQ(crypto_pwhash(hash.data(), size, "beta", 4, salt.data(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                            crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13),
              0);
    return in_older_base64(hash.data(), size);
  };
  const std::string head = "$argon2id$v=19$m=8,t=1,p=1$";
  const std::string salt16 = salt_of(16);
  const std::string hash32 = hash_of(32);
  const auto with_head = [&](const std::string& other) { return other + salt16 + "$" + hash32; };
  const auto with_salt = [&](const std::string& other) { return head + other + "$" + hash32; };
  const auto with_hash = [&](const std::string& other) { return head + salt16 + "$" + other; };
  return {
      {"as the game wrote it", older_hash("beta"), true, true},
      {"the least memory and passes", with_head(head), true, true},
      {"an empty salt", with_salt(""), false, false},
      {"a 4-byte salt", with_salt(salt_of(4)), false, false},
      {"a 7-byte salt", with_salt(salt_of(7)), false, false},
      {"a 15-byte salt", with_salt(salt_of(15)), false, false},
      {"a 17-byte salt", with_salt(salt_of(17)), false, false},
      {"a salt with a character outside base64", with_salt(salt16.substr(1) + "*"), false, false},
      {"a padded salt", with_salt(salt16 + "=="), false, false},
      {"a salt of 23 characters", with_salt(salt16 + "A"), false, false},
      {"a 16-byte hash", with_hash(hash_of(16)), false, true},
      {"a 24-byte hash", with_hash(hash_of(24)), false, true},
      {"a 33-byte hash", with_hash(hash_of(33)), false, true},
      {"an empty hash", with_hash(""), false, true},
      {"no hash", head + salt16, false, false},
      {"a field after the hash", with_hash(hash32 + "$"), false, false},
      {"m=0008,t=01", with_head("$argon2id$v=19$m=0008,t=01,p=1$"), false, false},
      {"m=08", with_head("$argon2id$v=19$m=08,t=1,p=1$"), false, false},
      {"t=+1", with_head("$argon2id$v=19$m=8,t=+1,p=1$"), false, false},
      {"p=01", with_head("$argon2id$v=19$m=8,t=1,p=01$"), false, false},
      {"a space before a number", with_head("$argon2id$v=19$m= 8,t=1,p=1$"), false, false},
      {"a space after a number", with_head("$argon2id$v=19$m=8,t=1 ,p=1$"), false, false},
      {"no version", with_head("$argon2id$m=8,t=1,p=1$"), false, false},
      {"no passes", with_head("$argon2id$v=19$m=8,p=1$"), false, false},
      {"no lanes", with_head("$argon2id$v=19$m=8,t=1$"), false, false},
      {"v=16", with_head("$argon2id$v=16$m=8,t=1,p=1$"), false, false},
      {"v=019", with_head("$argon2id$v=019$m=8,t=1,p=1$"), false, false},
      {"under 8 KiB", with_head("$argon2id$v=19$m=7,t=1,p=1$"), false, false},
      {"no pass", with_head("$argon2id$v=19$m=8,t=0,p=1$"), false, false},
  };
}

// A hot-seat game of the duel campaign whose side to move holds the form
// and whose other side holds the verifier given.
ref<SAVED_GAME> hot_seat_game_holding(const std::string& form, const std::string& other_side) {
  ref<CAMPAIGN> campaign = duel_campaign();
  campaign->set_name("duel");
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(false);
  options->set_hotseat(true);
  const bool axis = campaign->axis_turn();
  options->set_stored_side_pwd(axis, form);
  options->set_stored_side_pwd(!axis, other_side);
  return saved_game_of(campaign, options);
}

// The saved game's checks name the side that holds a form not taken; the
// right password verifies only a form that is; a join's proof of the right
// password is accepted only for it, and a joining side refuses a host that
// asks it for a salt part in another form.
TEST(OlderHashForms, TheSavedGamesChecksThePasswordAndTheJoinTakeOnlyTheFormTheGameWrites) {
  const std::string binding(128, 'f');
  for (const OLDER_FORM& form : older_forms()) {
    SCOPED_TRACE(form.name + std::string(": ") + form.stored);
    for (const bool axis : {true, false}) {
      const ref<SAVED_GAME> game = hot_seat_game_holding("", "");
      game->options()->set_stored_side_pwd(axis, form.stored);
      EXPECT_EQ(game::saved_game_fault(*game),
                form.taken ? "" : std::string("the ") + (axis ? "Axis" : "Allied") + " password is not one the game keeps");
      EXPECT_EQ(axis ? game->options()->verify_axis_pwd("beta") : game->options()->verify_allied_pwd("beta"),
                form.taken);
    }
    EXPECT_EQ(PASSWORD_KEY::is_older_hash(form.stored), form.taken);

    const std::string cut = form.stored.substr(0, form.stored.rfind('$'));
    const auto asked = JOIN_PROOF::asked_of(JOIN_PROOF::asked_text(JOIN_PROOF::asked_for(form.stored, 15000)));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->salt_part == cut, form.taken);
    const JOIN_PROOF::PROOF proof = JOIN_PROOF::proof(*asked, true, "beta", binding);
    const auto kept = JOIN_PROOF::accepted(form.stored, proof.answer, asked->challenge, true, binding);
    EXPECT_EQ(kept.has_value(), form.taken);
    if (kept) {
      EXPECT_TRUE(PASSWORD_KEY::is_verifier(*kept));
      EXPECT_TRUE(PASSWORD_KEY::matches(*kept, "beta"));
    }
    EXPECT_EQ(JOIN_PROOF::asked_of(JOIN_PROOF::new_challenge() + " 15000 " + cut).has_value(), form.sound_salt_part);
  }
}

// Each form on the side to move of a hot-seat game loaded from the Load
// dialog, with the right password typed: the form the game wrote loads and
// the side becomes the verifier of the password; any other is refused with
// the load's box, the error log names the file and the side, and the file
// is left as it is.
TEST(OlderHashForms, AHotSeatGameLoadsWithTheRightPasswordOnlyInTheFormTheGameWrote) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  put_campaign(s, "duel.cgn", duel_campaign());
  put_campaign_ini(s, "duel", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  RECORDING_WINDOW& w = s.window();
  const std::string file = "Multiplayer/" + w.localized_text("#SAVED_GAME_TEXT_2=") + "/Form.sav";
  const std::string log = s.folder().host() + "/ERROR/errorlog.txt";
  const std::string other_side = PASSWORD_KEY::new_verifier("gamma");
  for (const OLDER_FORM& form : older_forms()) {
    SCOPED_TRACE(form.name + std::string(": ") + form.stored);
    const ref<SAVED_GAME> game = hot_seat_game_holding(form.stored, other_side);
    const bool axis = game->campaign()->axis_turn();
    const std::string bytes = store_bytes(game);
    s.folder().write(file, bytes);
    const std::string log_before = std::filesystem::exists(log) ? s.folder().read("ERROR/errorlog.txt") : "";
    std::vector<std::string> boxes;
    bool chosen = false;
    std::int32_t typed = 0;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      auto& listed = *w.saved_game_dialog();
      if (listed.information_message_dialog()->is_running()) {
        if (boxes.empty()) s.screenshot("older_hash_form_refused");
        boxes.push_back(listed.information_message_dialog()->message_3());
        listed.information_message_dialog()->on_menu_command(40001);
      } else if (listed.question_message_dialog()->is_running()) {
        listed.question_message_dialog()->on_menu_command(40001);
      } else if (listed.is_running()) {
        if (chosen) {
          listed.close_dialog();
        } else {
          chosen = true;
          click(h, listed.save_load_button_rect());
        }
      } else if (w.password_dialog()->is_running()) {
        // Typed once; a dialog that asks again is given up.
        if (typed++ > 0) {
          w.password_dialog()->on_menu_command(40002);
        } else {
          h.type("beta");
          h.key(plat::VK_RETURN);
        }
      } else if (w.question_message_main_dialog()->is_running() ||
                 w.information_message_main_dialog()->is_running()) {
        h.key(plat::VK_RETURN);
      } else if (w.dialog_popped_up()) {
        w.close_open_dialogs();
      }
    });
    w.post_command(11);
    ASSERT_EQ(s.run_script(), -1);
    if (form.taken) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(typed, 1);
      ASSERT_TRUE(w.show_game());
      const OPTIONS& options = *w.game()->options();
      const std::string& kept = *(axis ? options.axis_pwd() : options.allied_pwd());
      EXPECT_TRUE(PASSWORD_KEY::is_verifier(kept)) << kept;
      EXPECT_TRUE(PASSWORD_KEY::matches(kept, "beta"));
    } else {
      EXPECT_FALSE(w.show_game());
      EXPECT_EQ(boxes, std::vector<std::string>{w.localized_text("#SAVED_GAME_TEXT_11=")});
      EXPECT_EQ(typed, 0);
      const std::string logged = s.folder().read("ERROR/errorlog.txt").substr(log_before.size());
      EXPECT_NE(logged.find(std::string("\"Form.sav\": the ") + (axis ? "Axis" : "Allied") +
                            " password is not one the game keeps"),
                std::string::npos)
          << logged;
    }
    if (w.show_game()) {
      w.post_command(29);
      ASSERT_EQ(s.run_script(), -1);
    }
    s.host().set_idle_hook(nullptr);
    EXPECT_EQ(s.folder().read(file), bytes);
  }
}

}  // namespace
}  // namespace qv7::test
