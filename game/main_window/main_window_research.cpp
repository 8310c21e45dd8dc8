// The main window's ways into the research dialog and the production queues
// of the major powers.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/strategy/game_production_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

void MAIN_WINDOW::research_command() {
  run_strategic_dialog([&] { research_dialog()->run_modal(); });
}

// Rectangles in mpp_flag_rects count from 1 while shown counts from 0, so shown[0] is tested
// against item 1. The result is true once a flag under the pointer has led to the dialog, and
// false when no flag is hit or the one hit is refused.
bool MAIN_WINDOW::open_production_of_clicked_flag(int x, int y) {
  const std::vector<std::int32_t> shown = shown_major_powers();
  const ref<ARRAY<plat::Rect>> places = mpp_flag_rects();
  const CAMPAIGN& campaign = must(must(game_).campaign());
  const bool fog_of_war = must(game_->options()).fog_of_war();
  for (std::size_t p = 0; p < shown.size(); ++p) {
    if (!mouse_on_rect(places->item(static_cast<std::int32_t>(p) + 1), x, y)) continue;
    const COUNTRY& country = must(campaign.country_array()->item(shown[p]));
    // Under fog of war a flag opens only for the side on move; a neutral power matches neither
    // alignment and is refused as well. Without fog, any flag shown opens.
    if (fog_of_war && country.alignment() != (campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment))
      continue;
    if (sound_effects_) sound_play_menu_selection_sound();
    game_production_dialog()->activate_dialog(this, shown[p]);
    change_cursot_to_wait();
    // The text goes into the buffer first, because the next call copies that buffer to the screen.
    draw_mpp_text_to_buffer_dc();
    draw_client_buffer_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
    return true;
  }
  return false;
}

}  // namespace qv7::game
