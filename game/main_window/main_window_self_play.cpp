// Self-play: the computer plays both sides of a campaign for a number of
// sides' turns, seeded, without anyone at the screen; the hand-overs go to
// it and this loop plays each side's turn in order.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/unit.hpp"
#include "game/main_window/main_window.hpp"
#include "game/main_window/self_play_plans.hpp"
#include "game/main_window/self_play_war_log.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/path_component.hpp"

namespace qv7::game {

namespace {

constexpr std::int32_t last_major_power = 6;
constexpr std::int32_t first_country_id = COUNTRY_ID_CONSTANTS::first_country_id;
constexpr std::int32_t last_country_id = COUNTRY_ID_CONSTANTS::last_country_id;

}  // namespace

MAIN_WINDOW::SELF_PLAY_SUMMARY MAIN_WINDOW::play_self(const std::string& campaign_name, std::uint32_t seed,
                                                      std::int32_t turns,
                                                      const std::function<void(std::int32_t)>& after_turn) {
  try {
    return self_play_turns(campaign_name, seed, turns, after_turn);
  } catch (...) {
    rescue("play_self");
  }
}

MAIN_WINDOW::SELF_PLAY_SUMMARY MAIN_WINDOW::self_play_turns(const std::string& campaign_name, std::uint32_t seed,
                                                            std::int32_t turns,
                                                            const std::function<void(std::int32_t)>& after_turn) {
  // The name is one file of the campaigns folder, never a path.
  if (!plat::is_one_path_component(campaign_name)) throw FAILURE("not a campaign name: \"" + campaign_name + "\"");
  const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(
      retrieve_stored_object(execution_path() + localized_text("#CAMPAIGNS=") + "\\" + campaign_name + ".cgn"));
  if (!campaign) throw FAILURE("the campaign \"" + campaign_name + "\" could not be read");
  // The check of every file that starts play, so that a campaign the
  // campaign list refuses is refused here too, before its first turn.
  if (const std::string fault = campaign_fault(*campaign); !fault.empty())
    throw FAILURE("the campaign \"" + campaign_name + "\" cannot be played: " + fault);
  const ref<GAME> rules = make_computer_game(campaign);
  // Both sides are the computer's: the events flagged for either side's
  // computer stay, and no event is removed for the opponent.
  rules->options()->set_axis_ai(campaign->axis_turn());
  rules->seed_random(seed);
  self_play = true;
  // Nobody watches: the playback changes the campaign without drawing it.
  set_debug_animation(true);
  run_game_start_sequence(START::campaign);
  rules->calculate_fog_of_war(true);
  rules->calculate_ai_fog_of_war(true);

  SELF_PLAY_SUMMARY summary;
  SELF_PLAY_WAR_LOG war([this](std::int32_t id) { return country_names()->item(id); });
  war.start(*campaign);
  combat_watcher = [&](const UNIT& attacker, const UNIT* defender, const MAP_POSITION& target) {
    war.note_combat(*campaign, attacker, target);
    if (defender) war.note_combat(*campaign, *defender, target);
  };
  // The watcher holds this call's war log: it goes with the call, also when
  // a turn fails.
  struct WATCHER_RESET {
    MAIN_WINDOW& window;
    ~WATCHER_RESET() { window.combat_watcher = nullptr; }
  } watcher_reset{*this};
  std::vector<bool> surrendered(last_country_id + 1, false);
  for (std::int32_t id = first_country_id; id <= last_country_id; ++id) surrendered[id] = campaign->country(id).surrendered();
  SELF_PLAY_PLANS plans;
  for (std::int32_t turn = 1; turn <= turns && !campaign->game_over(); ++turn) {
    const bool axis = campaign->axis_turn();
    const std::int32_t side = axis ? POLITICAL_ALIGNMENT_CONSTANTS::axis_alignment
                                   : POLITICAL_ALIGNMENT_CONSTANTS::allied_alignment;
    plans.set_aside(*campaign, axis ? POLITICAL_ALIGNMENT_CONSTANTS::allied_alignment
                                    : POLITICAL_ALIGNMENT_CONSTANTS::axis_alignment);
    plans.put_back(*campaign, side);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    const std::int32_t combats_before = combats_resolved();
    // The computer holds the side on move: its scripted purchases, research,
    // diplomacy and plans, and its side's handicaps, follow that side.
    rules->options()->set_axis_ai(axis);
    ai_turn = true;
    playing_replay = true;
    animate_and_handle_artificial_intelligence();
    handle_end_turn();
    summary.note_turn(axis, {turn, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                             static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC});
    summary.combats.push_back(combats_resolved() - combats_before);
    for (std::int32_t id = first_country_id; id <= last_country_id; ++id) {
      const bool now = campaign->country(id).surrendered();
      if (now && !surrendered[id]) summary.surrenders.emplace_back(id, turn);
      surrendered[id] = now;
    }
    war.observe(*campaign, turn, side);
    // The raids of this turn's end: a receiver's list holds first, in the
    // order of the active convoys sent to it, each one's whole loss (see
    // handle_convoy_scripts); the list of active convoys stays as raided
    // until the next end of turn.
    std::map<std::int32_t, std::size_t> next_of_receiver;
    for (const ref<CONVOY_EVENT>& convoy : *rules->active_convoy_event_list()) {
      const std::int32_t receiver = convoy->transfer_id();
      const std::vector<std::int32_t>& lost = lost_convoy_mpp_array().item(receiver);
      const std::size_t at = next_of_receiver[receiver]++;
      if (at < lost.size() / 2) war.note_raid_losses(convoy->country_id(), receiver, lost[at]);
    }
    summary.turns = turn;
    if (after_turn) after_turn(turn);
  }
  summary.text = self_play_text(summary) + war.text();
  return summary;
}

void MAIN_WINDOW::SELF_PLAY_SUMMARY::note_turn(bool axis, const TURN_TIME& time) {
  (axis ? axis_seconds : allied_seconds) += time.seconds;
  (axis ? axis_cpu_seconds : allied_cpu_seconds) += time.cpu_seconds;
  if (time.seconds > slowest.seconds) slowest = time;
  if (time.cpu_seconds > slowest_cpu.cpu_seconds) slowest_cpu = time;
}

// A victory script ended it, or the campaign's last date did (the stalemate),
// or the run stopped at its number of turns with the game still going.
std::string MAIN_WINDOW::self_play_ending() {
  const CAMPAIGN& campaign = *game()->campaign();
  if (!campaign.game_over()) return "turn limit, " + campaign.date()->text();
  if (!victory_summary_list_.empty()) {
    // The campaign's ending texts begin with their own blank.
    const std::string& ending = victory_summary_list_.back().text;
    return "victory, " + campaign.date()->text() + ": " + ending.substr(std::min(ending.find_first_not_of(' '), ending.size()));
  }
  return "last date, " + campaign.date()->text();
}

std::string MAIN_WINDOW::self_play_text(const SELF_PLAY_SUMMARY& summary) {
  const CAMPAIGN& campaign = *game()->campaign();
  std::string text = "turns: " + std::to_string(summary.turns) + "\n";
  for (std::int32_t id = 1; id <= last_major_power; ++id) {
    const COUNTRY& power = *campaign.country_array()->item(id);
    std::int32_t units = 0;
    for (std::int32_t x = 0; x < map_width(); ++x)
      for (std::int32_t y = 0; y < map_height(); ++y) {
        const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
        if (unit && unit->control_id() == id) ++units;
      }
    // A neutral power's placed units wait off the map until it joins a side.
    const std::int32_t waiting =
        power.alignment() == POLITICAL_ALIGNMENT_CONSTANTS::neutral_alignment ? must(power.initial_units_list()).count() : 0;
    text += country_names()->item(id) + ": units " + std::to_string(units);
    if (waiting > 0) text += " (" + std::to_string(waiting) + " waiting until it joins a side)";
    text += ", production points unspent " + std::to_string(power.mpp()) + "\n";
  }
  text += "seconds, Axis: " + format_g(summary.axis_seconds) + "\n";
  text += "seconds, Allies: " + format_g(summary.allied_seconds) + "\n";
  text += "CPU seconds, Axis: " + format_g(summary.axis_cpu_seconds) + "\n";
  text += "CPU seconds, Allies: " + format_g(summary.allied_cpu_seconds) + "\n";
  text += "ended: " + self_play_ending() + "\n";
  const auto turn_time = [](const SELF_PLAY_SUMMARY::TURN_TIME& time) {
    return std::to_string(time.turn) + ", seconds " + format_g(time.seconds) + ", CPU seconds " + format_g(time.cpu_seconds);
  };
  text += "slowest turn: " + turn_time(summary.slowest) + "; by CPU: " + turn_time(summary.slowest_cpu) + "\n";
  text += "surrendered:";
  for (const auto& [id, turn] : summary.surrenders) text += " " + country_names()->item(id) + " (turn " + std::to_string(turn) + ")";
  text += "\ncombats per turn:";
  for (const std::int32_t combats : summary.combats) text += " " + std::to_string(combats);
  text += "\n";
  return text;
}

}  // namespace qv7::game
