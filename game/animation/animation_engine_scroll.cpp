// The ticks of timer 1: the view scrolls while the pointer touches an edge
// of the screen or an arrow key is held, and the units of the side to move
// that can still act blink.
#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "game/animation/animation_engine.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

void ANIMATION_ENGINE::animate_scroll(bool keys_allowed) {
  try {
    if (track_menu_popped_up_) return;  // a pop-up menu is open
    // A peer's list that plays draws its slides for the view they began in.
    if (playback_answers_) return;
    const std::int32_t old_x = map_offset_x_;
    const std::int32_t old_y = map_offset_y_;
    const plat::Point mouse = plat::get_cursor_pos();
    auto key = [&](int virtual_key) { return keys_allowed && (plat::get_key_state(virtual_key) & 0x8000) != 0; };
    // One direction per tick, the first that applies. Columns move by two so
    // that the odd columns keep their half-tile shift on screen.
    if (mouse.x == 0 || key(plat::VK_LEFT)) {
      if (map_offset_x_ > 0) {
        map_offset_x_ -= 2;
        draw_map_layers_on_map_surface();
        draw_map_position_text_to_screen(map_offset_x_, last_map_position_->y());
        draw_map_to_screen();
      }
    } else if (mouse.x == screen_width() - 1 || key(plat::VK_RIGHT)) {
      if (map_width() - map_offset_x_ > max_visible_horizontal_tiles()) {
        map_offset_x_ += 2;
        if (last_map_x_before_scroll_ + map_offset_x_ < map_width()) {
          draw_map_layers_on_map_surface();
          draw_map_position_text_to_screen(map_offset_x_ + last_map_x_before_scroll_, last_map_position_->y());
        }
        draw_map_to_screen();
      }
    } else if (mouse.y == 0 || key(plat::VK_UP)) {
      if (map_offset_y_ > 0) {
        map_offset_y_ -= 1;
        draw_map_layers_on_map_surface();
        draw_map_position_text_to_screen(last_map_position_->x(), map_offset_y_);
        draw_map_to_screen();
      }
    } else if (mouse.y == screen_height() - 1 || key(plat::VK_DOWN)) {
      if (map_height() - map_offset_y_ > max_visible_vertical_tiles()) {
        map_offset_y_ += 1;
        if (last_map_y_before_scroll_ + map_offset_y_ < map_height()) {
          draw_map_layers_on_map_surface();
          draw_map_position_text_to_screen(last_map_position_->x(), map_offset_y_ + last_map_y_before_scroll_);
        }
        draw_map_to_screen();
      }
    }
    if (map_offset_x_ == old_x && map_offset_y_ == old_y) return;
    // A path the player is still building stays drawn over the moved view.
    if (!unit_controlled_movement_list->is_empty() && !unit_moved) {
      draw_map_surface_to_buffer();
      draw_unit_controlled_movement_path_to_buffer();
      draw_map_to_screen_from_buffer();
    }
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
  } catch (...) {
    rescue("animate_scroll");
  }
}

void ANIMATION_ENGINE::animate_unit_flashing() {
  try {
    const std::int32_t last_x = std::min(map_offset_x_ + max_visible_horizontal_tiles() - 1, map_width() - 1);
    const std::int32_t last_y = std::min(map_offset_y_ + max_visible_vertical_tiles() - 1, map_height() - 1);
    if (!unit_flash_timer_.started() || !unit_flash_timer_.expired()) return;
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const bool axis_turn = campaign.axis_turn();
    // The buffer starts from the map surface, which wipes the last period's markers.
    draw_map_surface_to_buffer();
    for (std::int32_t x = map_offset_x_; x <= last_x; ++x) {
      for (std::int32_t y = map_offset_y_; y <= last_y; ++y) {
        // An odd column has no tile in the view's last row.
        if (x % 2 == 1 && y == last_y) continue;
        const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
        if (!unit) continue;
        const bool side_to_move = axis_turn ? rules.axis_unit(unit) : rules.allied_unit(unit);
        const auto* engineers = dynamic_cast<const ENGINEERS*>(unit.get());
        const bool fortifying = engineers != nullptr && engineers->fortification_start_date();
        if (side_to_move && unit->action_points() != 0 && active_units_flashing_ && !fortifying)
          draw_unit_activation_to_buffer(x, y);
      }
    }
    draw_map_to_screen_from_buffer();
    active_units_flashing_ = !active_units_flashing_;
  } catch (...) {
    rescue("animate_unit_flashing");
  }
}

}  // namespace qv7::game
