// What travels between two network players, and the checks a received
// object passes before the game uses it: the message classes through the
// store, the play time text, shown texts, received games, weather lists and
// replay lists, and the host address typed by the joining player.
#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/core/array.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/rules/value_ranges.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/multiplayer/guess_delays.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using game::MESSAGE;
using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;

template <class KIND>
void expect_round_trip(const std::string& text) {
  const ref<ANY> back = retrieve_bytes(store_bytes(std::make_shared<KIND>(text)));
  const auto message = std::dynamic_pointer_cast<KIND>(back);
  ASSERT_TRUE(message) << typeid(KIND).name();
  EXPECT_EQ(typeid(*message), typeid(KIND));
  EXPECT_EQ(message->text(), text);
}

TEST(NetworkMessages, EachKindTravelsAsItsOwnClass) {
  expect_round_trip<game::TEXT_MESSAGE>("Ann:  hello");
  expect_round_trip<game::SYNCHRONIZATION_MESSAGE>("");
  expect_round_trip<game::PAUSE_MESSAGE>("Pause?{!PAUSE_REQUEST!}");
  expect_round_trip<game::PASSWORD_MESSAGE>("secret");
  // Another stored class keeps its class (the receiver leaves it alone);
  // bytes that are no stored object read as Void.
  EXPECT_TRUE(std::dynamic_pointer_cast<MAP_POSITION>(retrieve_bytes(store_bytes(new_map_position(1, 2)))));
  EXPECT_FALSE(retrieve_bytes("QV7S\x01\x02garbage"));
  EXPECT_FALSE(retrieve_bytes(""));
}

// The joining side proves its side's password to the host by a signed
// challenge: the host asks only the salt part of the side's verifier, the
// answer never holds the password, and only the right password, for this
// challenge, this side and this connection, passes.
TEST(NetworkMessages, AJoinAnswerProvesThePasswordWithoutHoldingIt) {
  OPTIONS joiner;
  joiner.set_allied_pwd("beta");
  const std::optional<std::string> stored = joiner.allied_pwd();
  const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(stored, 300000);
  EXPECT_TRUE(game::JOIN_PROOF::is_challenge(asked.challenge));
  EXPECT_NE(asked.challenge, game::JOIN_PROOF::new_challenge());
  // The salt part tests no password: it is the verifier without its key.
  ASSERT_TRUE(asked.salt_part);
  EXPECT_EQ(stored->rfind(*asked.salt_part + "$", 0), 0u);
  EXPECT_LT(asked.salt_part->size() + 20, stored->size());
  // Both ends' key-exchange keys on this connection, and on a relay's
  // connection to the host.
  const std::string binding(128, 'a');
  const std::string relays_binding = std::string(64, 'a') + std::string(64, 'b');
  const std::string right = game::JOIN_PROOF::proof(asked, false, "beta", binding).answer;
  EXPECT_EQ(right.find("beta"), std::string::npos) << right;
  EXPECT_LE(right.size(), game::JOIN_PROOF::max_answer);
  EXPECT_EQ(game::JOIN_PROOF::accepted(stored, right, asked.challenge, false, binding), stored);

  struct CASE {
    const char* name;
    std::string answer;
    std::string challenge;
    bool axis;
    std::string binding;
  };
  const std::string verifier = right.substr(0, right.find(' '));
  const std::string& challenge = asked.challenge;
  for (const CASE& c : std::vector<CASE>{
           {"wrong password", game::JOIN_PROOF::proof(asked, false, "evil", binding).answer, challenge, false, binding},
           {"the password itself", "beta", challenge, false, binding},
           {"another challenge", right, game::JOIN_PROOF::new_challenge(), false, binding},
           {"the other side", right, challenge, true, binding},
           {"forwarded to another connection", right, challenge, false, relays_binding},
           {"outside a session", right, challenge, false, ""},
           {"no signature", verifier, challenge, false, binding},
           {"no password", "", challenge, false, binding},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(game::JOIN_PROOF::accepted(stored, c.answer, c.challenge, c.axis, c.binding));
  }

  // A side without a password set takes the joiner's verifier, or none;
  // a side that has none takes no other.
  const game::JOIN_PROOF::ASKED unset = game::JOIN_PROOF::asked_for(std::nullopt, 300000);
  EXPECT_FALSE(unset.salt_part);
  const std::string first = game::JOIN_PROOF::proof(unset, false, "gamma", binding).answer;
  const std::optional<std::string> taken =
      game::JOIN_PROOF::accepted(std::nullopt, first, unset.challenge, false, binding);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(PASSWORD_KEY::matches(*taken, "gamma"));
  EXPECT_FALSE(game::JOIN_PROOF::accepted(std::nullopt, first, unset.challenge, false, relays_binding));
  EXPECT_EQ(game::JOIN_PROOF::proof(unset, false, "", binding).answer, "");
  EXPECT_EQ(game::JOIN_PROOF::accepted(std::nullopt, "", challenge, false, binding), std::string());
  EXPECT_FALSE(game::JOIN_PROOF::accepted(std::string(), first, challenge, false, binding));
  EXPECT_EQ(game::JOIN_PROOF::accepted(std::string(), "", challenge, false, binding), std::string());
  const game::JOIN_PROOF::ASKED none = game::JOIN_PROOF::asked_for(std::string(), 300000);
  EXPECT_EQ(none.salt_part, std::string());
  EXPECT_EQ(game::JOIN_PROOF::proof(none, false, "anything", binding).answer, "");
}

// A password kept as the Argon2id hash of a game saved before verifiers
// still verifies; the host asks only its salt part (the hash without its
// hash), from which the right password makes the hash again, and a join
// answers it with a new verifier that both programs then hold.
TEST(NetworkMessages, AnOlderPasswordHashStillVerifiesAndIsReplacedAtTheJoin) {
  ASSERT_GE(sodium_init(), 0);
  char hash[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(hash, "beta", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  OPTIONS joiner;
  joiner.set_stored_side_pwd(false, std::string(hash));
  EXPECT_TRUE(joiner.verify_allied_pwd("beta"));
  EXPECT_FALSE(joiner.verify_allied_pwd("evil"));
  const std::optional<std::string> part = PASSWORD_KEY::salt_part(hash);
  ASSERT_TRUE(part);
  EXPECT_TRUE(PASSWORD_KEY::is_salt_part(*part));
  EXPECT_EQ(std::string(hash).find(*part + "$"), 0u);
  EXPECT_EQ(PASSWORD_KEY::with_password(*part, "beta"), hash);
  EXPECT_NE(PASSWORD_KEY::with_password(*part, "evil"), hash);
  const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(std::string(hash), 300000);
  EXPECT_EQ(asked.salt_part, part);
  const std::string binding(128, 'c');
  const std::string answer = game::JOIN_PROOF::proof(asked, false, "beta", binding).answer;
  EXPECT_EQ(answer.find("beta"), std::string::npos);
  const std::optional<std::string> kept =
      game::JOIN_PROOF::accepted(std::string(hash), answer, asked.challenge, false, binding);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(PASSWORD_KEY::is_verifier(*kept));
  EXPECT_TRUE(PASSWORD_KEY::matches(*kept, "beta"));
  const std::string wrong = game::JOIN_PROOF::proof(asked, false, "evil", binding).answer;
  EXPECT_FALSE(game::JOIN_PROOF::accepted(std::string(hash), wrong, asked.challenge, false, binding));
  EXPECT_FALSE(
      game::JOIN_PROOF::accepted(std::string(hash), answer, game::JOIN_PROOF::new_challenge(), false, binding));
  EXPECT_FALSE(game::JOIN_PROOF::accepted(std::string(hash), answer, asked.challenge, false, std::string(128, 'd')));
}

// The stored form of his side that the joining side's answer proves is the
// one the host keeps when it is right: the verifier his password makes, the
// first one he sets, the one that replaces an older hash, or none. The
// joining program takes no other from a verdict.
TEST(NetworkMessages, AnAnswerProvesTheStoredFormTheHostKeeps) {
  ASSERT_GE(sodium_init(), 0);
  char older[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(older, "beta", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  struct CASE {
    const char* name;
    std::optional<std::string> stored;
    const char* typed;
  };
  const std::string binding(128, 'e');
  for (const CASE& c : std::vector<CASE>{{"a verifier", PASSWORD_KEY::new_verifier("beta"), "beta"},
                                         {"an older hash", std::string(older), "beta"},
                                         {"none set yet", std::nullopt, "beta"},
                                         {"none set yet, and none chosen", std::nullopt, ""},
                                         {"no password", std::string(), ""}}) {
    SCOPED_TRACE(c.name);
    const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(c.stored, 300000);
    const game::JOIN_PROOF::PROOF proof = game::JOIN_PROOF::proof(asked, true, c.typed, binding);
    EXPECT_EQ(game::JOIN_PROOF::accepted(c.stored, proof.answer, asked.challenge, true, binding), proof.proven);
    if (*c.typed) {
      EXPECT_TRUE(PASSWORD_KEY::matches(proof.proven, c.typed));
    }
  }
}

// What the host asks and its verdicts travel as texts that are read
// strictly: a text of another shape, a salt part that is not one, or a
// stored form the game does not keep is refused.
TEST(NetworkMessages, TheJoinsAskAndVerdictTextsAreReadStrictly) {
  OPTIONS options;
  options.set_axis_pwd("alpha");
  const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(options.axis_pwd(), 15000);
  for (const auto& salt_part : {std::optional<std::string>(), std::optional<std::string>(""), asked.salt_part}) {
    const game::JOIN_PROOF::ASKED sent{asked.challenge, 15000, salt_part};
    const auto read = game::JOIN_PROOF::asked_of(game::JOIN_PROOF::asked_text(sent));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->challenge, sent.challenge);
    EXPECT_EQ(read->time_to_type_ms, 15000);
    EXPECT_EQ(read->salt_part, salt_part);
  }
  // A stored form with no salt part is asked as a fresh salt's verifier.
  const game::JOIN_PROOF::ASKED broken = game::JOIN_PROOF::asked_for(std::string("$argon2id$v=19$m=1,t=1,p=1$"), 15000);
  ASSERT_TRUE(broken.salt_part);
  EXPECT_TRUE(PASSWORD_KEY::is_salt_part(*broken.salt_part));
  const std::string c = asked.challenge;
  for (const std::string& text : {c, c + " 15000", c + " 15000 none x", c.substr(1) + " 15000 none",
                                  c + " 0 none", c + " 015000 none", c + " 6000001 none", c + " -1 none",
                                  c + " 15000 alpha", c + " 15000 " + *options.axis_pwd(), c + " 15000 $qv7ed25519$",
                                  c + " 15000 $argon2id$v=19$m=999999999,t=1,p=1$AAAAAAAAAAAAAAAAAAAAAA"}) {
    EXPECT_FALSE(game::JOIN_PROOF::asked_of(text)) << text;
  }

  const game::JOIN_PROOF::VERDICT right{true, options.axis_pwd(), std::nullopt, 0};
  const auto read = game::JOIN_PROOF::verdict_of(game::JOIN_PROOF::verdict_text(right));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->right);
  EXPECT_EQ(read->axis_pwd, options.axis_pwd());
  EXPECT_EQ(read->allied_pwd, std::nullopt);
  const auto wrong = game::JOIN_PROOF::verdict_of(game::JOIN_PROOF::verdict_text({false, {}, {}, 4000}));
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->right);
  EXPECT_EQ(wrong->wait_ms, 4000);
  for (const std::string& text : {std::string("right"), std::string("right none"), std::string("right none none x"),
                                  std::string("right alpha none"), std::string("right $x none"),
                                  std::string("wrong"), std::string("wrong 60001"), std::string("wrong 1 2"),
                                  std::string("maybe none none")}) {
    EXPECT_FALSE(game::JOIN_PROOF::verdict_of(text)) << text;
  }
}

// Each wrong answer makes its address wait twice as long before its next is
// checked, from 1 s up to a minute; other addresses are checked at once; an
// address quiet for 10 minutes past its wait starts again from 1 s; and the
// table, full, forgets the address whose wait ended first.
TEST(NetworkMessages, WrongAnswersMakeTheirAddressWaitLongerEach) {
  using namespace std::chrono_literals;
  using game::GUESS_DELAYS;
  GUESS_DELAYS delays;
  GUESS_DELAYS::CLOCK::time_point now{};
  const std::string stranger = "127.0.0.2";
  EXPECT_TRUE(delays.may_check(stranger, now));
  for (const auto wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
    delays.note_wrong(stranger, now);
    EXPECT_FALSE(delays.may_check(stranger, now + wait - 1ms)) << wait.count();
    EXPECT_TRUE(delays.may_check("127.0.0.1", now));
    now += wait;
    EXPECT_TRUE(delays.may_check(stranger, now)) << wait.count();
  }
  EXPECT_EQ(delays.wrong_answers(), 8u);
  delays.begin_wait();
  EXPECT_EQ(delays.wrong_answers(), 0u);
  EXPECT_FALSE(delays.may_check(stranger, now - 1ms)) << "a new wait keeps the address's";
  // Quiet long enough: its next wrong answer waits 1 s again.
  now += GUESS_DELAYS::quiet_time;
  delays.note_wrong(stranger, now);
  EXPECT_TRUE(delays.may_check(stranger, now + 1s));
  // The table holds its bound: the first address, whose wait ended first, goes.
  for (std::size_t n = 1; n <= GUESS_DELAYS::most_addresses; ++n)
    delays.note_wrong("10.0." + std::to_string(n / 256) + "." + std::to_string(n % 256), now + 1ms * n);
  EXPECT_EQ(delays.addresses(), GUESS_DELAYS::most_addresses);
  EXPECT_TRUE(delays.may_check(stranger, now + 1ms)) << "the oldest was kept";
  EXPECT_FALSE(delays.may_check("10.0.0.1", now + 1ms));
}

TEST(NetworkMessages, PlayTimeTextIsWrittenAndReadStrictly) {
  TIME five;
  five.make(0, 5, 0);
  EXPECT_EQ(game::play_time_text(five), "12:05:00.000 AM");
  struct CASE {
    const char* text;
    std::int32_t minute;  // -1: refused
    std::int32_t second;
  };
  for (const CASE& c : std::vector<CASE>{{"12:05:00.000 AM", 5, 0},
                                         {"12:00:09.120 AM", 0, 9},
                                         {"3:07:09.120 PM", 7, 9},
                                         {"12:99:75.000 AM", 59, 59},
                                         {"", -1, 0},
                                         {"12:5:00.000 AM", -1, 0},
                                         {"13:00:00.000 AM", -1, 0},
                                         {"0:01:00.000 AM", -1, 0},
                                         {"12:05:00.000 XM", -1, 0},
                                         {"12:05:00.00 AM", -1, 0},
                                         {"12:05:00.000 AM ", -1, 0},
                                         {"12:0x:00.000 AM", -1, 0},
                                         {"123:05:00.000 AM", -1, 0}}) {
    if (c.minute < 0) {
      EXPECT_THROW(game::parse_play_time_text(c.text), FAILURE) << c.text;
      continue;
    }
    const ref<TIME> time = game::parse_play_time_text(c.text);
    EXPECT_EQ(time->hour(), 0) << c.text;
    EXPECT_EQ(time->minute(), c.minute) << c.text;
    EXPECT_EQ(time->second(), c.second) << c.text;
  }
}

TEST(NetworkMessages, ShownTextsAreCappedAndControlCharactersBlank) {
  EXPECT_EQ(game::printable_network_text("a\tb\nc\x1b[31m\x7f"), "a b c [31m ");
  EXPECT_EQ(game::printable_network_text(std::string(500, 'x')).size(), game::max_network_text);
  EXPECT_EQ(game::printable_network_text("caf\xc3\xa9"), "caf\xc3\xa9");
}

// A network game of the small campaign as a host sends it: no date stamp.
ref<SAVED_GAME> network_game(const ref<REPLAY_LIST>& replays = std::make_shared<REPLAY_LIST>()) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_network(true);
  auto time = std::make_shared<TIME>();
  time->make(0, 5, 0);
  const auto list = [] { return std::make_shared<GAME_LIST<std::string>>(); };
  auto game = std::make_shared<SAVED_GAME>();
  game->make(with_pictures(small_campaign()), nullptr, nullptr, options, nullptr, "v1.07", list(), list(), list(),
             list(), 0, false, replays, time, time);
  return game;
}

ref<REPLAY_STRUCT> record(std::int32_t type, std::int32_t x, std::int32_t y) {
  auto r = std::make_shared<REPLAY_STRUCT>();
  r->make(new_map_position(x, y), new_map_position(x, y), 0, 0, type, 1, nullptr, nullptr);
  return r;
}

TEST(NetworkMessages, AReceivedGameIsCheckedAndPlaysOverTheNetwork) {
  // The sender's switches do not count: this is a network game of two people.
  const ref<SAVED_GAME> sent = network_game();
  sent->options()->set_hotseat(true);
  sent->options()->set_email(true);
  sent->options()->set_ai(true);
  sent->options()->set_network(false);
  const ref<SAVED_GAME> received = game::checked_network_game(retrieve_bytes(store_bytes(sent)));
  const OPTIONS& options = *received->options();
  EXPECT_TRUE(options.network());
  EXPECT_FALSE(options.hotseat() || options.email() || options.ai());

  const auto refused = [](const ref<ANY>& object) {
    EXPECT_THROW(game::checked_network_game(object), FAILURE);
  };
  refused(nullptr);
  refused(std::make_shared<game::TEXT_MESSAGE>("not a game"));
  ref<SAVED_GAME> no_options = network_game();
  no_options->set_options(nullptr);
  refused(no_options);
  ref<SAVED_GAME> no_clock = network_game();
  no_clock->set_play_time(nullptr);
  refused(no_clock);
  ref<SAVED_GAME> no_replays = network_game();
  no_replays->set_replay_list(nullptr);
  refused(no_replays);
}

// An older hash names the passes and memory its verify spends: one that
// asks for more than the game gave its own, or for less than Argon2id can
// hash with (8 KiB, one pass), is not taken, and a saved game or a host's
// game that holds it is refused before any verify, as is a host that asks
// its salt part. One that is taken can be made again by the password.
TEST(NetworkMessages, AnOlderHashOutsideWhatTheGameHashesIsRefusedUnverified) {
  ASSERT_GE(sodium_init(), 0);
  char hash[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(hash, "beta", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  const std::string written = hash;
  const std::string head = "$argon2id$v=19$m=65536,t=2,p=1$";
  ASSERT_EQ(written.compare(0, head.size(), head), 0) << written;
  const std::string tail = written.substr(head.size());
  const std::vector<std::pair<std::string, bool>> cases{
      {written, true},
      {"$argon2id$v=19$m=65536,t=1,p=1$" + tail, true},
      {"$argon2id$v=19$m=4096,t=2,p=1$" + tail, true},
      {"$argon2id$v=19$m=8,t=1,p=1$" + tail, true},
      {"$argon2id$v=19$m=7,t=1,p=1$" + tail, false},
      {"$argon2id$v=19$m=1,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=0,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=8,t=4294967295,p=1$" + tail, false},
      {"$argon2id$v=19$m=65537,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=4294967296,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=65536,t=3,p=1$" + tail, false},
      {"$argon2id$v=19$m=65536,t=2,p=2$" + tail, false},
      {"$argon2id$v=19$m=65536,t=0,p=1$" + tail, false},
      {"$argon2id$v=19$m=065536000000000000000,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=65536,t=2$" + tail, false},
      {"$argon2id$v=19$m=,t=2,p=1$" + tail, false},
      {"$argon2id$v=19$m=65536,t=+2,p=1$" + tail, false},
      {"$argon2id$m=65536,t=2,p=1$" + tail, false},
  };
  for (const auto& [stored, taken] : cases) {
    SCOPED_TRACE(stored);
    EXPECT_EQ(PASSWORD_KEY::is_older_hash(stored), taken);
    const std::string salt_part = stored.substr(0, stored.rfind('$'));
    const std::string asked = game::JOIN_PROOF::new_challenge() + " 15000 " + salt_part;
    EXPECT_EQ(game::JOIN_PROOF::asked_of(asked).has_value(), taken);
    const ref<SAVED_GAME> game = network_game();
    OPTIONS* options = game->options().get();
    options->set_stored_side_pwd(true, stored);
    const std::string fault = game::saved_game_fault(*game, false);
    if (taken) {
      EXPECT_EQ(fault, "");
      EXPECT_NO_THROW(PASSWORD_KEY::with_password(salt_part, "beta"));
      continue;
    }
    EXPECT_EQ(fault, "the Axis password is not one the game keeps");
    EXPECT_FALSE(options->verify_axis_pwd("beta"));
    try {
      game::checked_network_game(retrieve_bytes(store_bytes(game)));
      ADD_FAILURE() << "taken over";
    } catch (const FAILURE& failure) {
      EXPECT_NE(std::string(failure.what()).find(fault), std::string::npos) << failure.what();
    }
  }
  // A hash made with the least that Argon2id takes verifies and answers a join.
  ASSERT_EQ(crypto_pwhash_str_alg(hash, "beta", 4, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                  crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13),
            0);
  EXPECT_EQ(std::string(hash).rfind("$argon2id$v=19$m=8,t=1,p=1$", 0), 0u) << hash;
  EXPECT_TRUE(PASSWORD_KEY::matches(hash, "beta"));
  const game::JOIN_PROOF::ASKED asked = game::JOIN_PROOF::asked_for(std::string(hash), 15000);
  const std::string binding(128, 'c');
  const std::string right = game::JOIN_PROOF::proof(asked, false, "beta", binding).answer;
  EXPECT_TRUE(game::JOIN_PROOF::accepted(std::string(hash), right, asked.challenge, false, binding));
}

TEST(NetworkMessages, ReplayListsMustFitTheCampaign) {
  const ref<CAMPAIGN> campaign = small_campaign();
  const std::int32_t width = campaign->tile_map()->width();
  const auto list_of = [](std::vector<ref<REPLAY_STRUCT>> records) {
    auto list = std::make_shared<REPLAY_LIST>();
    for (const auto& r : records) list->extend(r);
    return list;
  };
  EXPECT_NO_THROW(game::check_replay_list(*list_of({record(4, 0, 0), record(13, 1, 1)}), *campaign));
  ref<REPLAY_STRUCT> bad_country = record(4, 0, 0);
  bad_country->set_country_id(46);
  // A combat's result and a landing's follow-up set the strengths they carry.
  ref<REPLAY_STRUCT> strong_attacker = record(0, 0, 0);
  strong_attacker->set_value_1(16);
  auto strong_landing = std::make_shared<REPLAY_STRUCT>();
  strong_landing->make(nullptr, nullptr, 16, 0, 4, 0, nullptr, nullptr);
  ref<REPLAY_STRUCT> unknown_unit_kind = record(4, 0, 0);
  unknown_unit_kind->set_unit(std::make_shared<UNIT>());
  unknown_unit_kind->unit()->set_id(99);
  for (const auto& bad : std::vector<ref<REPLAY_LIST>>{list_of({record(15, 0, 0)}), list_of({record(-1, 0, 0)}),
                                                        list_of({nullptr}), list_of({record(4, width, 0)}),
                                                        list_of({record(4, 0, -1)}), list_of({bad_country}),
                                                        list_of({unknown_unit_kind}), list_of({strong_attacker}),
                                                        list_of({record(4, 0, 0), strong_landing})})
    EXPECT_THROW(game::check_replay_list(*bad, *campaign), FAILURE);
  auto many = std::make_shared<REPLAY_LIST>();
  for (std::size_t i = 0; i <= game::max_replay_records; ++i) many->extend(record(4, 0, 0));
  EXPECT_THROW(game::check_replay_list(*many, *campaign), FAILURE);
  // A received game's own records are checked the same way.
  EXPECT_THROW(game::checked_network_game(network_game(list_of({record(99, 0, 0)}))), FAILURE);
}

// The spoilt game is refused from a file and from a peer with its fault
// named; so is a sound e-mail game whose replay would play on the spoilt
// campaign.
void expect_refused(const ref<SAVED_GAME>& spoilt, const ref<SAVED_GAME>& email, const std::string& fault) {
  EXPECT_NE(game::saved_game_fault(*spoilt, false).find(fault), std::string::npos)
      << game::saved_game_fault(*spoilt, false);
  try {
    game::checked_network_game(spoilt);
    ADD_FAILURE() << "taken";
  } catch (const FAILURE& failure) {
    const std::string text = failure.what();
    EXPECT_TRUE(text.find("cannot be played") != std::string::npos && text.find(fault) != std::string::npos) << text;
  }
  email->set_last_campaign(spoilt->campaign());
  const std::string earlier = game::saved_game_fault(*email, false);
  EXPECT_TRUE(earlier.rfind("an earlier campaign: ", 0) == 0 && earlier.find(fault) != std::string::npos) << earlier;
}

// What the game start, the map drawing and the computer's turn read without
// a check of their own: each spoiled game is refused whether it comes from a
// file or from a peer, with the fault named.
TEST(NetworkMessages, AGameThatCannotStartOrDrawIsRefusedWithItsFault) {
  EXPECT_EQ(game::saved_game_fault(*network_game(), false), "");
  const std::vector<std::pair<const char*, std::function<void(CAMPAIGN&)>>> spoilers{
      {"map centre", [](CAMPAIGN& c) { c.set_center_position(nullptr); }},
      {"map centre", [](CAMPAIGN& c) { c.set_center_position(new_map_position(6, 0)); }},
      {"weather zone 1", [](CAMPAIGN& c) { c.weather_map()->put_at(c.weather_zone_list()->count() + 1, 2, 1); }},
      {"weather zone -1", [](CAMPAIGN& c) { c.weather_map()->put_at(-1, 0, 3); }},
      {"tile picture 0", [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(0); }},
      {"tile picture -1", [](CAMPAIGN& c) { c.tile_map()->item_at(1, 1)->set_index(-1); }},
      {"tile picture -5", [](CAMPAIGN& c) { c.tile_map()->item_at(5, 3)->set_index(-5); }},
      {"tile picture 401", [](CAMPAIGN& c) { c.tile_map()->item_at(0, 0)->set_index(401); }},
      {"no tile", [](CAMPAIGN& c) { c.tile_map()->put_at(nullptr, 4, 2); }},
      {"map layer",
       [](CAMPAIGN& c) {
         auto small = std::make_shared<MAP<std::int32_t>>();
         small->make(3, 3);
         c.set_weather_map(small);
       }},
      {"map layer", [](CAMPAIGN& c) { c.set_fog_of_war_map(nullptr); }},
  };
  for (const auto& [fault, spoil] : spoilers) {
    SCOPED_TRACE(fault);
    const ref<SAVED_GAME> game = network_game();
    spoil(*game->campaign());
    expect_refused(game, network_game(), fault);
  }
}

// A game whose campaign breaks a rule every turn keeps (the consistency
// check the turns run) is refused the same way, from a file or a peer, with
// the broken rule named; so is an e-mail game whose earlier campaign does.
TEST(NetworkMessages, AGameThatBreaksACampaignInvariantIsRefusedWithItsFault) {
  const auto game_with_units = [] {
    CampaignBuilder b(6, 4);
    b.land(0, 0, 2, 3, 1).land(3, 0, 4, 3, 2);  // column 5 is sea
    b.side(1, 1).side(2, 2);
    b.unit(1, 1, 1, 1, 10);
    const ref<SAVED_GAME> game = network_game();
    game->set_campaign(with_pictures(b.campaign()));
    return game;
  };
  EXPECT_EQ(game::saved_game_fault(*game_with_units(), false), "");
  const auto unit = [](CAMPAIGN& c) { return c.unit_map()->item_at(1, 1); };
  const std::vector<std::pair<const char*, std::function<void(CAMPAIGN&)>>> breakers{
      {"unit country 0", [&](CAMPAIGN& c) { unit(c)->set_country_id(0); }},
      {"strength 99", [&](CAMPAIGN& c) { unit(c)->set_strength(99); }},
      {"land unit on water",
       [&](CAMPAIGN& c) {
         c.unit_map()->put_at(unit(c), 5, 1);
         c.unit_map()->put_at(nullptr, 1, 1);
       }},
      {"unit in two places", [&](CAMPAIGN& c) { c.unit_map()->put_at(unit(c), 2, 2); }},
      {"tile owner 46", [](CAMPAIGN& c) { c.tile_map()->item_at(0, 2)->set_country_id(46); }},
      {"country missing", [](CAMPAIGN& c) { c.country_array()->put(nullptr, 7); }},
      {"the production points of country 2 is -100000001",
       [](CAMPAIGN& c) { c.country_array()->item(2)->set_mpp(VALUE_RANGES::least_mpp - 1); }},
  };
  for (const auto& [fault, spoil] : breakers) {
    SCOPED_TRACE(fault);
    const ref<SAVED_GAME> game = game_with_units();
    spoil(*game->campaign());
    expect_refused(game, game_with_units(), fault);
  }
}

// Records that pass the list's checks can still not fit the campaign as it
// stands when they play: each is checked just before it plays. They are
// the moves of the side to move, here the Allies (country 1); country 37
// has an entry but no side, tile or unit.
TEST(NetworkMessages, EachRecordIsCheckedAgainstTheCampaignItPlaysOn) {
  CampaignBuilder b(6, 4);
  b.land(0, 0, 2, 3, 1).land(3, 0, 5, 3, 5);
  b.side(1, 2).side(5, 1);
  b.unit(1, 1, 1, 1, 10);
  b.unit(4, 1, 1, 5, 10);
  // A second British corps, and a sea corner with a German submarine.
  b.unit(2, 1, 1, 1, 10);
  b.sea(0, 3).sea(1, 3);
  b.unit(1, 3, UNIT::sub_id, 5, 10);
  // British paratroops.
  b.unit(0, 1, 4, 1, 10);
  const ref<CAMPAIGN> campaign = b.campaign();
  campaign->set_axis_turn(false);
  const auto preparation = [](std::int32_t x, std::int32_t y, std::int32_t prepared, std::int32_t points) {
    ref<REPLAY_STRUCT> r = record(14, x, y);
    r->set_value_1(prepared);
    r->set_value_2(points);
    return r;
  };
  const auto from_to = [](std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t ex, std::int32_t ey) {
    ref<REPLAY_STRUCT> r = record(type, x, y);
    r->set_end_position(new_map_position(ex, ey));
    return r;
  };
  const auto war_on = [](std::int32_t country_id) {
    ref<REPLAY_STRUCT> r = record(11, 1, 1);
    r->set_country_id(country_id);
    return r;
  };
  ref<REPLAY_STRUCT> placement = record(13, 2, 2);
  ref<REPLAY_STRUCT> attack = record(0, 1, 1);
  attack->set_end_position(new_map_position(4, 1));
  // The German interceptor meets the British attacker.
  ref<REPLAY_STRUCT> interception = record(2, 4, 1);
  interception->set_end_position(new_map_position(1, 1));
  ref<REPLAY_STRUCT> wrong_interception = record(2, 1, 1);
  wrong_interception->set_end_position(new_map_position(4, 1));
  const auto placed = [&](std::int32_t country_id) {
    ref<REPLAY_STRUCT> r = record(13, 2, 2);
    r->set_unit(deep_twin(campaign->unit_map()->item_at(1, 1)));
    r->unit()->set_country_id(country_id);
    r->unit()->set_control_id(country_id);
    return r;
  };
  ref<REPLAY_STRUCT> gain = record(8, 1, 1);
  gain->set_value_1(6);
  ref<REPLAY_STRUCT> joining_nowhere = record(12, 1, 1);
  joining_nowhere->set_country_id(5);
  joining_nowhere->set_value_1(0);
  for (const ref<REPLAY_STRUCT>& sound :
       {record(4, 1, 1), record(8, 1, 1), war_on(5), attack, interception, placed(1), from_to(9, 1, 1, 0, 3),
        preparation(0, 1, 1, 0), preparation(0, 1, 0, 1)})
    EXPECT_NO_THROW(game::check_replay_record({sound}, 0, *campaign)) << sound->type();
  const std::vector<std::pair<ref<REPLAY_STRUCT>, const char*>> broken{
      {record(4, 2, 2), "empty tile"},  {record(0, 3, 3), "empty tile"}, {record(7, 0, 0), "empty tile"},
      {placement, "places no unit"},   {war_on(0), "no country"},        {war_on(46), "no country"},
      {record(5, 1, 1), "transport"},  {record(9, 2, 2), "empty tile"},  {record(4, 6, 0), "leaves the map"},
      {record(4, 4, 1), "not moving"}, {record(8, 4, 1), "not moving"},  {wrong_interception, "not moving"},
      {war_on(37), "takes no part"},   {placed(37), "takes no part"},  {gain, "strength of 16"},
      {placed(5), "side that is not moving"},
      {joining_nowhere, "joins side 0"},
      {preparation(2, 2, 1, 0), "empty tile"},
      {preparation(4, 1, 1, 0), "not moving"},
      {preparation(1, 1, 1, 0), "not paratroops"},
      {preparation(0, 1, 2, 0), "prepared 2"},
      {preparation(0, 1, 1, 1), "prepared 1 with 1"},
      {preparation(0, 1, 0, -1), "with -1"},
      {preparation(0, 1, 0, 2), "with 2"},
      // Playback would strike or set down the unit on its own tile.
      {record(0, 1, 1), "strikes the tile it starts from"},
      {from_to(0, 1, 1, 2, 1), "strikes a unit of its own side"},
      {record(9, 1, 1), "ends on the tile it starts from"},
      {from_to(9, 1, 1, 2, 2), "ends on land"},
      {from_to(10, 1, 1, 1, 3), "ends on a tile that holds a unit"},
  };
  for (const auto& [r, fault] : broken) {
    SCOPED_TRACE(fault);
    try {
      game::check_replay_record({r}, 0, *campaign);
      ADD_FAILURE() << "kind " << r->type() << " taken";
    } catch (const FAILURE& failure) {
      EXPECT_NE(std::string(failure.what()).find(fault), std::string::npos) << failure.what();
    }
  }
}

TEST(NetworkMessages, TheWeatherListHoldsOnlyTheCampaignsZones) {
  const ref<CAMPAIGN> campaign = small_campaign();
  const auto& own = campaign->weather_zone_list();
  ASSERT_TRUE(own);
  auto copy = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  for (const auto& zone : own->items()) copy->extend(zone);
  EXPECT_TRUE(game::checked_weather_list(retrieve_bytes(store_bytes(copy)), *campaign));
  EXPECT_THROW(game::checked_weather_list(std::make_shared<REPLAY_LIST>(), *campaign), FAILURE);
  auto longer = deep_twin(copy);
  auto zone = std::make_shared<WEATHER>();
  zone->make();
  longer->extend(zone);
  EXPECT_THROW(game::checked_weather_list(longer, *campaign), FAILURE);
  if (!copy->is_empty()) {
    auto with_void = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    for (std::int32_t i = 0; i < copy->count(); ++i) with_void->extend(nullptr);
    EXPECT_THROW(game::checked_weather_list(with_void, *campaign), FAILURE);
  }
}

TEST(NetworkMessages, TheHostAddressIsStrictDottedDecimal) {
  for (const char* good : {"127.0.0.1", "192.168.0.10", "0.0.0.0", "255.255.255.255"})
    EXPECT_TRUE(game::NETWORK_CLIENT_DIALOG::address_valid(good)) << good;
  for (const char* bad : {"1.2.3", "1..3.4", "1000.1.1.1", "999.999.999.999", "256.1.1.1", "1.2.3.4.", ".1.2.3",
                          "a.b.c.d", "1.2.3.4.5", "", "1.2.3.-4"})
    EXPECT_FALSE(game::NETWORK_CLIENT_DIALOG::address_valid(bad)) << bad;
}

}  // namespace
}  // namespace qv7::test
