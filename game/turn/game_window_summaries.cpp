// Victory events and the end-of-turn summaries.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/victory_event.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_victory_summary_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

// Walks the events until one fires, which ends the game and the walk. An event needs its flag set,
// its date reached and every listed position controlled by a country of its alignment; one without
// a list needs only flag and date.
void GAME_WINDOW::handle_victory_scripts() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    GAME_LIST<ref<VICTORY_EVENT>>& events = *campaign.victory_event_list();
    events.start();
    while (!events.after()) {
      const VICTORY_EVENT& event = *events.item();
      if (!event.flag() || *campaign.date() < *event.date()) {
        events.forth();
        continue;
      }
      bool held = true;
      if (event.list()) {
        for (const ref<ANY>& item : *event.list()) {
          const auto p = std::dynamic_pointer_cast<MAP_POSITION>(item);
          if (!p) continue;
          const std::int32_t controller = campaign.tile_map()->item_at(p->x(), p->y())->control_id();
          // A controller id outside the country array counts as alignment 0.
          const std::int32_t alignment =
              campaign.country_array()->valid_index(controller) ? campaign.country_array()->item(controller)->alignment() : 0;
          if (alignment != event.alignment()) {
            held = false;
            break;
          }
        }
      }
      // The roll is made only when the positions are held. A trigger of 30 fires on rolls 1 to 30.
      const bool fires = held && rules.random_integer(1, 100) <= event.trigger();
      if (fires) {
        if (!event.popup().empty()) {
          victory_summary_list_.push_back({event.popup(), 7});
          redraw_screen_boxes();
          // In a network game the text is only queued here; handle_splash_summaries shows it.
          if (!rules.options()->network()) {
            if (sound_effects() && sound()) sound()->play_game_over_sound();
            splash_victory_summary_dialog()->activate_dialog(5000, victory_summary_list_);
          }
        }
        campaign.set_game_over(true);
        // The reference to the event points into this list, so nothing may read it after this.
        events.wipe_out();
        return;
      }
      // Type 0 has a single roll: once held and missed, it is gone. Other types are tried again on
      // the next call. After remove the cursor already stands on the next event, so only the other
      // branch steps on.
      if (held && event.type() == 0) {
        events.remove();
      } else {
        events.forth();
      }
    }
  } catch (...) {
    rescue("handle_victory_scripts");
  }
}

// On the computer's turn the three turn lists are emptied unseen, but the victory list is kept
// until a player's turn can show it.
void GAME_WINDOW::handle_splash_summaries() {
  try {
    splash_summary_dialog_popup_ = true;
    delay(100);
    draw_client_to_buffer_dc();
    const bool players_side = !ai_turn;
    std::int32_t header = 0;
    for (SUMMARY_LIST* list : {&losses_summary_list_, &activity_summary_list_, &research_summary_list_}) {
      // Counted for empty lists too, so the header stays 1 for losses, 2 for activity and 3 for
      // research.
      ++header;
      if (players_side && !list->empty() && last_turn_summary_) {
        splash_summary_dialog()->activate_dialog(15000, *list, header);
        draw_client_buffer_to_screen();
      }
      list->clear();
    }
    if (players_side && !victory_summary_list_.empty()) {
      delay(500);
      redraw_screen_boxes();
      if (sound_effects() && sound()) sound()->play_game_over_sound();
      splash_victory_summary_dialog()->activate_dialog(5000, victory_summary_list_);
      victory_summary_list_.clear();
      draw_client_buffer_to_screen();
      draw_reset_buffer_dc();
      draw_all_game_menu_buttons_to_screen();
    }
    splash_summary_dialog_popup_ = false;
  } catch (...) {
    // The flag must drop on this path as well, or it would go on reporting an open dialog.
    splash_summary_dialog_popup_ = false;
    rescue("handle_splash_summaries");
  }
}

}  // namespace qv7::game
