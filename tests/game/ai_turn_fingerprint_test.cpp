// One computer side's whole turn on a small generated campaign, from a fixed
// seed, summed up as a fingerprint: the stored campaign (units, plans,
// control, production points), the turn's summaries and the next random
// draw. The opponent's searches are cached and reworked for speed; any
// change to a move, a tie or a draw changes the fingerprint. A change of
// behaviour made on purpose updates the expected figures.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::uint64_t summaries_hash(game::MAIN_WINDOW& w) {
  std::uint64_t hash = fnv1a("");
  for (const auto* list : {&w.losses_summary_list(), &w.activity_summary_list(), &w.research_summary_list(),
                           &w.victory_summary_list()})
    for (const auto& entry : *list) hash = fnv1a(entry.text + "|" + std::to_string(entry.country_id) + "\n", hash);
  return hash;
}

std::string fingerprint(TURN_FIXTURE& f) {
  std::ostringstream out;
  out << std::hex << fnv1a(store_bytes(f.window().game()->campaign())) << " " << summaries_hash(f.window())
      << std::dec << " " << f.game().random_integer(0, 1000000);
  return out.str();
}

// Plays the side's turn; answers the fatal report's text that ended it
// early, or "".
std::string play_computer_turn(TURN_FIXTURE& f, bool axis) {
  f.campaign().set_axis_turn(axis);
  f.options().set_axis_ai(axis);
  try {
    f.window().animate_and_handle_artificial_intelligence();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    const auto& boxes = f.scenario().host().message_boxes();
    return boxes.empty() ? "ended without a box" : boxes.back().text;
  }
  return "";
}

// The Axis plays its turn, then the Allies theirs on the campaign it left.
TEST(AiTurnFingerprint, EachSidesTurnOnASmallCampaignKeepsItsOutcome) {
  TURN_FIXTURE f;
  const ref<CAMPAIGN> campaign = CampaignBuilder::generated(36, 20, 120, 3);
  open_to_the_opponent(*campaign);
  campaign->set_transports(true);
  campaign->set_amphibious_transports(true);
  campaign->set_upgrades(true);
  campaign->set_axis_turn(true);
  f.play(campaign, TURN_FIXTURE::MODE::ai, 11);
  EXPECT_EQ(play_computer_turn(f, true), "");
  EXPECT_EQ(fingerprint(f), "4fab323a30c6bc8 4f49e510507c271a 835385");
  EXPECT_EQ(play_computer_turn(f, false), "");
  EXPECT_EQ(fingerprint(f), "a8d3d93c47165560 4f49e510507c271a 603434");
}

}  // namespace
}  // namespace qv7::test
