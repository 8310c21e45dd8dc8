// The map drawing routines of the game screen: declared here and filled by
// the map drawing level as it is built.
#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

bool GAME_DRAW_WINDOW::map_unseen() const {
  return skip_unseen_drawing && debug_animation() && playing_replay && !has_focus();
}

// A lost surface is redrawn whole when it comes back; an unseen one when it
// is next shown.
void GAME_DRAW_WINDOW::reset_war_map_surface() {
  try {
    if (map_unseen()) {
      war_map_stale_ = true;
      return;
    }
    war_map_stale_ = false;
    if (!lost_surfaces()) draw_war_map_to_buffer();
  } catch (...) {
    rescue("reset_war_map_surface");
  }
}

const std::shared_ptr<plat::Surface>& GAME_DRAW_WINDOW::war_map_buffer_surface() {
  if (war_map_stale_) reset_war_map_surface();
  return GAME_INITIALIZATION_WINDOW::war_map_buffer_surface();
}

// The dialogs take this copy as the picture behind them: afterwards the
// client buffer holds what the screen shows, without the message line.
void GAME_DRAW_WINDOW::draw_client_to_buffer_dc() {
  try {
    draw_message_text_to_screen("");
    if (!client_buffer_dc_ || !client_dc_) return;
    const plat::Rect area = client_rect();
    client_buffer_dc_->bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_client_to_buffer_dc");
  }
}

}  // namespace qv7::game
