// Research at the end of a side's turn: one roll per area of each of the
// side's majors.
#include <string>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The chance per chit: a base, plus a step for every level an enemy leads
// by (and for every level of intelligence). Held scrambled, as the rules' numbers are.
const std::int32_t catch_up_step_e = E::encode_integer(5);
// The chance per chit when no level difference counts: three chits then give 5 * 3 = 15.
const std::int32_t base_chance_e = E::encode_integer(5);
// Index of the area whose level enters the chance of every area, its own included.
constexpr std::int32_t intelligence = 13;

}  // namespace

// Lists the 17 area numbers with their names, as the log lines of the rolls give the number alone.
void GAME_WINDOW::set_research_log_header() {
  try {
    std::string header = "RESEARCH CONSTANTS\n==================\n";
    for (std::int32_t area = 0; area <= 16; ++area)
      header += std::to_string(area) + " = " + research_names()->item(area) + "\n";
    ensure_debug_log("research.log", header + "\n");
  } catch (...) {
    rescue("set_research_log_header");
  }
}

// New levels go straight into the country's own array, so an advance made before an exception
// stays, while the log, gathered in memory and written at the very end, is lost for that turn.
void GAME_WINDOW::handle_research_development_levels() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    const bool fog = rules.options()->fog_of_war();
    const std::int32_t step = E::decode_integer(catch_up_step_e);
    const std::int32_t base = E::decode_integer(base_chance_e);
    std::string log;
    if (debug_logging()) {
      set_research_log_header();
      log += "\n" + log_date() + "\n";
    }
    const ref<ARRAY<std::int32_t>> highest_enemy = rules.calculate_highest_enemy_research_levels();
    for (std::int32_t major = 1; major <= 6; ++major) {
      const COUNTRY& m = country_of(major);
      if (m.alignment() != side || m.surrendered()) continue;
      if (debug_logging()) log += country_names()->item(major) + "\n";
      ARRAY<std::int32_t>& levels = *m.research()->level_array();
      ARRAY<std::int32_t>& chits = *m.research()->chit_array();
      for (std::int32_t area = 0; area <= 16; ++area) {
        const std::int32_t own = levels.item(area);
        const std::int32_t leader = highest_enemy->item(area);
        // With own level 1, enemy level 3, intelligence 1 and two chits this gives 4, and the
        // chance is (5 * (4 - 1) + 5) * 2 = 40. Without an enemy lead the own level counts against
        // the roll: own 2 and intelligence 1 give 5 * (1 - 2) + 5 = 0. Intelligence is read afresh
        // for each area, so a rise in area 13 already helps areas 14 to 16.
        const std::int32_t normalization = levels.item(intelligence) + (leader > own ? leader : 0);
        // Drawn before the checks on chits and maximum level, so every area uses up one random
        // number.
        const std::int32_t roll = rules.random_integer(0, 100);
        const std::int32_t chance = (step * (normalization - own) + base) * chits.item(area);
        if (debug_logging()) {
          log += "Current Level(" + std::to_string(area) + "):\t" + std::to_string(own) + "  Chits:  " +
                 std::to_string(chits.item(area)) + "  Highest Enemy Level:  " + std::to_string(leader) +
                 "  Normalization:  " + std::to_string(normalization) + "  Effective(%):  " + std::to_string(chance) +
                 "  Random(%):  " + std::to_string(roll) + "\n";
        }
        // An area without chits has chance 0, which no roll is below.
        if (roll >= chance || own >= m.research()->max_level_array()->item(area)) continue;
        levels.put(own + 1, area);
        // Only a success costs a chit; a failed roll leaves them all in place.
        if (campaign.consumable_research_chits()) chits.put(chits.item(area) - 1, area);
        // Under fog of war the computer's advance takes effect but is not announced.
        if (ai_turn && fog) continue;
        const std::string level = localized_text("#LEVEL=") + "-" + std::to_string(own + 1);
        splash(country_names()->item(major) + " " + localized_text("#DEVELOPS=") + " " + research_names()->item(area) +
                   " " + level,
               major, 5000);
        draw_map_to_screen();
        delay(250);
        if (!fog) {
          research_summary_list_.push_back(SUMMARY_ENTRY{country_names()->item(major) + " " +
                                                             localized_text("#DEVELOPED=") + " " +
                                                             research_names()->item(area) + " " + level + " ",
                                                         major});
        }
      }
    }
    if (!log.empty()) write_debug_log("research.log", log);
  } catch (...) {
    rescue("handle_research_development_levels");
  }
}

}  // namespace qv7::game
