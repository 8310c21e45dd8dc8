// The column of eight game-menu buttons right of the map view: the page
// chosen by the window in normal play, or a fixed choice of special buttons
// while a unit action, hidden units, a network replay or a network start
// is under way.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

// Gives one pair of button number and state for each of the eight places, from the top down.
// Number 0 stands for a blank place. Nothing is drawn here, so screen and buffer forms can share
// the same choice.
std::array<std::pair<std::int32_t, std::int32_t>, 8> GAME_DRAW_WINDOW::game_menu_column() {
  const OPTIONS& options = must(must(game_).options());
  // A game without the network option is never waiting, whatever network_started_ holds.
  const bool waiting_for_network = options.network() && !network_started_;
  const bool moved_not_permanently = unit_moved && !unit_permanently_moved;
  // Every special situation has to be listed here. One that is left out would show the normal page
  // even if a branch further down has buttons for it.
  const bool normal_play = !(unit_position_selected && selected_unit_is_moveable) &&
                           !(unit_position_selected && unit_moved) && !placing_new_unit && !operating_unit &&
                           !unloading_unit && !temporarily_hiding_units && !playing_replay && !waiting_for_network;
  // The braces set all pairs to {0, 0}, so a place that no branch fills stays blank. While a new
  // unit is being placed and no other condition holds, all eight are blank.
  std::array<std::pair<std::int32_t, std::int32_t>, 8> column{};
  if (normal_play) {
    for (std::int32_t k = 1; k <= 8; ++k) {
      // Pages hold eight buttons and the offset counts from 0: offset 0 shows 1 to 8, offset 1
      // shows 9 to 16.
      const std::int32_t i = 8 * game_menu_buttons_offset_ + k;
      std::int32_t state = 1;
      // A stored state of 4 wins over the grid's state 3. Other stored states are ignored and the
      // button is drawn in state 1.
      if (game_menu_button_states_->item(i) == 4) {
        state = 4;
      } else if (i == 9 && grid) {
        state = 3;
      }
      column[k - 1] = {i, state};
    }
    return column;
  }
  // Places count from 1. A button's number must fit its place in a page of eight: 27 = 8 * 3 + 3
  // belongs at place 3 and 55 = 8 * 6 + 7 at place 7. Drawing goes by the number, so a mismatch
  // would put the button in another place and leave its own undrawn.
  auto place = [&](std::int32_t k, std::int32_t button) { column[k - 1] = {button, 1}; };
  // The order of the branches is the priority: a selected or moved unit comes before hidden units,
  // replay and network start. A move that can't be undone gets the same single button as a unit
  // that is still to be moved.
  if ((unit_position_selected && selected_unit_is_moveable) || (moved_not_permanently && !options.undo_moves())) {
    place(3, 27);
  } else if (moved_not_permanently && options.undo_moves()) {
    // With undo switched on, a move that is not yet permanent offers two buttons instead of one.
    place(1, 17);
    place(3, 19);
  } else if (temporarily_hiding_units) {
    place(2, 34);
  } else if (options.network() && playing_replay) {
    // A replay without the network option reaches none of these branches on its own account, so
    // its column is blank.
    place(4, 44);
    place(7, 47);
  } else if (waiting_for_network) {
    place(7, 55);
  }
  return column;
}

// Failures are not caught here. They pass to the screen or buffer method that called, whose rescue
// then names the right target.
void GAME_DRAW_WINDOW::draw_game_menu_column(plat::Dc& target) {
  const ref<ARRAY<plat::Rect>> places = game_menu_button_rects();
  const window::SPRITE_ARRAY& cells = must(game_menu_buttons_sprite_array_);
  plat::Dc& sheet = must(game_menu_buttons_dc_);
  const auto column = game_menu_column();
  for (std::int32_t k = 1; k <= 8; ++k) {
    const auto [index, state] = column[k - 1];
    // A blank is drawn by its place k, since it has no number of its own. Drawing it is needed to
    // cover a button left there from the column shown before.
    if (index == 0) {
      window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(target, *places, k, sheet, cells, 1, true);
    } else {
      window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(target, *places, index, sheet, cells, state, false);
    }
  }
}

// The state is drawn as given, without asking game_menu_column whether the button is on show. The
// caller must pass a button of the current column, or it will paint over another one.
void GAME_DRAW_WINDOW::draw_game_menu_button_to_screen(std::int32_t index, std::int32_t state) {
  try {
    window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_dc_), *game_menu_button_rects(), index,
                                                  must(game_menu_buttons_dc_), must(game_menu_buttons_sprite_array_),
                                                  state, false);
  } catch (...) {
    rescue("draw_game_menu_button_to_screen");
  }
}

// Changes only the client buffer. The screen keeps the old state of the button until it is drawn
// there too.
void GAME_DRAW_WINDOW::draw_game_menu_button_to_buffer_dc(std::int32_t index, std::int32_t state) {
  try {
    window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_buffer_dc_), *game_menu_button_rects(), index,
                                                  must(game_menu_buttons_dc_), must(game_menu_buttons_sprite_array_),
                                                  state, false);
  } catch (...) {
    rescue("draw_game_menu_button_to_buffer_dc");
  }
}

// Blanks all places whatever the game's situation is. The column comes back with
// draw_all_game_menu_buttons_to_screen.
void GAME_DRAW_WINDOW::draw_blank_game_menu_buttons_to_screen() {
  try {
    const ref<ARRAY<plat::Rect>> places = game_menu_button_rects();
    for (std::int32_t k = 1; k <= 8; ++k) {
      window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_dc_), *places, k, must(game_menu_buttons_dc_),
                                                    must(game_menu_buttons_sprite_array_), 1, true);
    }
  } catch (...) {
    rescue("draw_blank_game_menu_buttons_to_screen");
  }
}

// In spite of the singular name, all eight places are blanked, as in the screen form.
void GAME_DRAW_WINDOW::draw_blank_game_menu_button_to_buffer_dc() {
  try {
    const ref<ARRAY<plat::Rect>> places = game_menu_button_rects();
    for (std::int32_t k = 1; k <= 8; ++k) {
      window::GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_buffer_dc_), *places, k, must(game_menu_buttons_dc_),
                                                    must(game_menu_buttons_sprite_array_), 1, true);
    }
  } catch (...) {
    rescue("draw_blank_game_menu_button_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_all_game_menu_buttons_to_screen() {
  try {
    draw_game_menu_column(must(client_dc_));
  } catch (...) {
    rescue("draw_all_game_menu_buttons_to_screen");
  }
}

// The column is worked out anew on each call, so buffer and screen agree only if no flag or page
// change falls between the two calls.
void GAME_DRAW_WINDOW::draw_all_game_menu_buttons_to_buffer_dc() {
  try {
    draw_game_menu_column(must(client_buffer_dc_));
  } catch (...) {
    rescue("draw_all_game_menu_buttons_to_buffer_dc");
  }
}

}  // namespace qv7::game
