// Diplomacy at the end of a side's turn: the chits of its majors move the
// other countries towards the side.
#include <string>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
}  // namespace

// Builds a legend of country ids 1 to 45 with their names, because the log lines of
// handle_diplomacy give targets by number only.
void GAME_WINDOW::set_diplomacy_log_header() {
  try {
    std::string header = "COUNTRY IDS\n===========\n";
    for (std::int32_t id = 1; id <= 45; ++id) header += std::to_string(id) + " = " + country_names()->item(id) + "\n";
    ensure_debug_log("diplomacy.log", header + "\n");
  } catch (...) {
    rescue("set_diplomacy_log_header");
  }
}

// Gives each of the 45 countries one roll against the side's net influence on it. A hit shifts the
// country's activation towards the side and, at the threshold, brings it into the war.
void GAME_WINDOW::handle_diplomacy() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const bool axis_turn = campaign.axis_turn();
    const std::int32_t side = axis_turn ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    const bool fog = rules.options()->fog_of_war();
    // Collected in memory and written once at the end; an exception on the way means that nothing
    // of this turn's log is written.
    std::string log;
    if (debug_logging()) {
      set_diplomacy_log_header();
      log += "\n" + log_date() + "\n";
    }
    // All three arrays are calculated before the loop, so chits spent or countries joining during
    // it do not change the odds of later targets in the same turn.
    const ref<ARRAY<std::int32_t>> friendly = rules.calculate_friendly_diplomatic_activity();
    const ref<ARRAY<std::int32_t>> enemy = rules.calculate_enemy_diplomatic_activity();
    const ref<ARRAY<std::int32_t>> highest = rules.calculate_highest_friendly_diplomatic_activity();
    // Enemy influence cancels friendly influence but never goes below zero: 15 against 5 leaves
    // 10, and 5 against 15 leaves 0, which no roll can undercut.
    auto effective = [&](std::int32_t target) {
      const std::int32_t value = friendly->item(target) - enemy->item(target);
      return value < 0 ? 0 : value;
    };
    if (debug_logging()) {
      for (std::int32_t major = 1; major <= 6; ++major) {
        const COUNTRY& m = country_of(major);
        if (m.alignment() != side || m.surrendered()) continue;
        log += country_names()->item(major) + "\n";
        for (std::int32_t target = 1; target <= 45; ++target) {
          const std::int32_t chits = m.diplomacy()->chit_array()->item(target);
          log += "Chits(" + std::to_string(target) + "):\t" + std::to_string(chits) + "  Influence(%):  " +
                 std::to_string(chits * m.diplomacy()->influence()) + "  Friendly(%) (Total):  " +
                 std::to_string(friendly->item(target)) + "  Enemy(%) (Total):  " + std::to_string(enemy->item(target)) +
                 "  Effective(%):  " + std::to_string(effective(target)) + "\n";
        }
      }
      log += std::string(102, '=') + "\nHITS\n";
    }
    for (std::int32_t target = 1; target <= 45; ++target) {
      const std::int32_t top_id = highest->item(target);
      // Drawn before any test, so every target uses up this roll even when it cannot be moved.
      const std::int32_t roll = rules.random_integer(0, 100);
      COUNTRY& c = country_of(target);
      // A roll must be strictly below the effective value: at 10, a roll of 9 hits and 10 misses.
      // Fully active countries are left alone, and so are targets for which no major is named as
      // the strongest.
      if (roll >= effective(target) || c.activation() == ALIGN::full_activation || !IDS::is_major_country_id(top_id))
        continue;
      const COUNTRY& top = country_of(top_id);
      if (top.alignment() != side || top.surrendered()) continue;
      if (debug_logging()) {
        log += "(" + std::to_string(target) + "):\t\t\t  Friendly(%) (Total):  " + std::to_string(friendly->item(target)) +
               "  Enemy(%) (Total):  " + std::to_string(enemy->item(target)) + "  Effective(%):  " +
               std::to_string(effective(target)) + "  Random(%):  " + std::to_string(roll) + "\n";
      }
      const DIPLOMACY& d = *top.diplomacy();
      // Only a hit uses up a chit, and only the strongest major pays it, even when others
      // contributed to the total.
      if (campaign.consumable_diplomacy_chits())
        d.chit_array()->put(d.chit_array()->item(target) - 1, target);
      std::int32_t gain = rules.random_integer(d.effect_min(), d.effect_max());
      // Minors alone can earn the bonus, which needs a second roll of its own below the bonus
      // value and is added to the normal gain.
      if (COUNTRY_ID_CONSTANTS::is_minor_country_id(target) && rules.random_integer(0, 100) < d.bonus())
        gain += rules.random_integer(d.bonus_min(), d.bonus_max());
      // With fog on, a hit during the computer's turn is not announced. At other times the splash
      // shows the percentage, but under fog the activity entry leaves it out.
      if (!ai_turn || !fog) {
        const std::string text = localized_text("#DIPLOMACY_SUCCESS=") + ".  " + country_names()->item(target) +
                                 " -> " + localized_text(axis_turn ? "#AXIS=" : "#ALLIES=");
        const std::string shown = text + " " + std::to_string(gain) + "%";
        splash(shown, top_id, 5000);
        draw_map_to_screen();
        delay(250);
        add_activity(fog ? text : shown, top_id);
      }
      // Applied after the announcement, so the splash appears while the country still has its old
      // activation.
      shift_activation(c, top.alignment(), gain);
      // The activation is set to one fixed value before the join is handled, whatever the shift
      // left there.
      if (c.activation() >= ALIGN::full_activation) {
        c.set_activation(99);
        handle_country_join(target, c.alignment());
        const std::string text = join_text(target);
        // An empty text only suppresses the announcement; the country has joined by then.
        if (!text.empty()) {
          splash(text, target, 2000);
          draw_map_to_screen();
          delay(500);
          add_activity(text, target);
        }
      }
    }
    if (!log.empty()) write_debug_log("diplomacy.log", log);
  } catch (...) {
    rescue("handle_diplomacy");
  }
}

}  // namespace qv7::game
