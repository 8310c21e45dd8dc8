// Surrendered countries whose capital their side holds again.
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

void GAME_WINDOW::change_major_morale(std::int32_t land_bonus_min, std::int32_t land_bonus_max,
                                      std::int32_t land_penalty_min, std::int32_t land_penalty_max) {
  const std::int32_t side = game()->campaign()->axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  for (std::int32_t major = 1; major <= 6; ++major) {
    const COUNTRY& m = country_of(major);
    if (m.alignment() == side && m.activation() == ALIGN::full_activation) {
      game()->update_country_unit_morale_status(major, land_bonus_min, land_bonus_max, 5, 15);
    } else {
      game()->update_country_unit_morale_status(major, land_penalty_min, land_penalty_max, -15, -5);
    }
  }
}

void GAME_WINDOW::handle_country_liberation(const ref<LINKED_LIST<std::int32_t>>& countries) {
  try {
    CAMPAIGN& campaign = *game()->campaign();
    // Campaigns played for objectives know no surrender, so no liberation.
    if (campaign.objectives()) return;
    for (const std::int32_t id : countries->items()) {
      COUNTRY& c = country_of(id);
      c.set_surrendered(false);
      const ref<MAP_POSITION>& capital = c.capitals_list()->first();
      const std::string text =
          localized_text(game()->axis_tile(campaign.tile_map()->item_at(capital->x(), capital->y())) ? "#AXIS="
                                                                                                      : "#ALLIES=") +
          " " + localized_text("#LIBERATE=") + " " + country_names()->item(id);
      if (sound_effects() && sound()) sound()->play_liberation_sound();
      splash(text, id, 2000);
      draw_map_to_screen();
      delay(500);
      animate_and_update_control_id_for_a_liberated_country(id);
      add_activity(text, id);
      change_major_morale(10, 20, -20, -10);
      redraw_whole_map();
    }
    if (!countries->is_empty()) delay(500);
  } catch (...) {
    rescue("handle_country_liberation");
  }
}

}  // namespace qv7::game
