// The left button on the game screen: the press is routed by the area under
// the pointer and the map's mode, the game menu shows the page of the
// situation, and a game-menu button is pressed here and acts on release.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

SOUND* MAIN_WINDOW::effects() const { return sound_effects_ ? sound_.get() : nullptr; }

ref<MAP_POSITION> MAIN_WINDOW::clicked_map_position(int x, int y) {
  ref<MAP_POSITION> p = map_mouse_position(x, y);
  if (!p || p->x() < 0 || p->y() < 0 || p->x() >= map_width() || p->y() >= map_height()) return nullptr;
  return p;
}

bool MAIN_WINDOW::positions_have(const ref<LINKED_LIST<ref<MAP_POSITION>>>& list, const MAP_POSITION& position) {
  if (!list) return false;
  for (const ref<MAP_POSITION>& item : *list)
    if (item && *item == position) return true;
  return false;
}

bool MAIN_WINDOW::on_mpp_flags(int x, int y) {
  const ref<ARRAY<plat::Rect>> places = mpp_flag_rects();
  for (std::int32_t k = places->lower(); k <= places->upper(); ++k)
    if (mouse_on_rect(places->item(k), x, y)) return true;
  return false;
}

void MAIN_WINDOW::game_screen_left_button_down(std::uint32_t keys, int x, int y) {
  const OPTIONS& options = must(must(game_).options());
  if (options.network() && !network_started_) {
    // Waiting for the other player: the mini map, the quit buttons and,
    // while the other side moves, its chat button.
    if (mouse_on_rect(mini_map_rect(), x, y)) {
      mini_map_click(x, y);
      return;
    }
    const ref<ARRAY<plat::Rect>> rects = game_menu_button_rects();
    for (const std::int32_t index : {44, 47, 55}) {
      if (index == 44 && !playing_replay) continue;
      if (!mouse_on_rect(rects->item(index), x, y)) continue;
      last_button_down_ = index;
      draw_game_menu_button_to_buffer_dc(index, 3);
      draw_client_buffer_to_screen();
      if (sound_effects_) sound_play_button_click_sound();
    }
    return;
  }
  const bool on_mini_map = mouse_on_rect(mini_map_rect(), x, y);
  const bool passes = !dialog_popped_up_ && !track_menu_popped_up_ && !splash_summary_dialog_popup_ &&
                      (!temporarily_hiding_units || on_mini_map);
  if (passes) {
    if (on_mini_map) {
      if (!playing_replay || options.network()) mini_map_click(x, y);
    } else if (on_mpp_flags(x, y)) {
      if (!playing_replay) mpp_flag_click(x, y);
    } else if (mouse_on_rect(map_rect(), x, y)) {
      if (placing_new_unit) place_new_unit(keys, x, y);
      else if (operating_unit) operate_unit(x, y);
      else if (unloading_unit) unload_unit(x, y);
      else if (!playing_replay) map_click(keys, x, y);
    }
  } else if (track_menu_popped_up_) {
    // A click outside the pop-up closes it and drops the selection; the
    // boxes, copied back with the screen, still showed what was selected.
    draw_client_buffer_to_screen();
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
    track_menu_popped_up_ = false;
  } else if (temporarily_hiding_units && mouse_on_rect(map_rect(), x, y)) {
    hide_show_units();
  }
  // A failed send of what the click committed has released the game.
  if (!game_) return;
  choose_game_menu_page();
  press_game_menu_button(x, y);
}

void MAIN_WINDOW::choose_game_menu_page() {
  const OPTIONS& options = must(must(game_).options());
  const bool pending = unit_moved && !unit_permanently_moved;
  const std::int32_t shown = game_menu_buttons_offset_;
  if ((unit_position_selected && selected_unit_is_moveable) || (pending && !options.undo_moves()))
    game_menu_buttons_offset_ = 3;
  else if (pending && options.undo_moves())
    game_menu_buttons_offset_ = 2;
  else if (temporarily_hiding_units)
    game_menu_buttons_offset_ = 4;
  else if (options.network() && playing_replay)
    game_menu_buttons_offset_ = 5;
  else
    game_menu_buttons_offset_ = last_game_menu_buttons_offset_;
  // A button under the pointer now sends another command: the next move
  // highlights the new one, and leaving it redraws that one.
  if (game_menu_buttons_offset_ != shown) last_button_highlighted_ = -1;
  set_game_menu_tool_tips();
  draw_all_game_menu_buttons_to_buffer_dc();
  // The faces change with the commands, wherever the pointer is.
  draw_all_game_menu_buttons_to_screen();
}

void MAIN_WINDOW::press_game_menu_button(int x, int y) {
  const OPTIONS& options = must(must(game_).options());
  const bool undo_page = unit_moved && !unit_permanently_moved && options.undo_moves();
  const bool free_page = !unit_permanently_moved && !placing_new_unit && !operating_unit && !unloading_unit &&
                         (!playing_replay || options.network());
  if (!undo_page && !free_page) return;
  const ref<ARRAY<plat::Rect>> rects = game_menu_button_rects();
  for (std::int32_t slot = 1; slot <= 8; ++slot) {
    const std::int32_t index = game_menu_buttons_offset_ * 8 + slot;
    if (!mouse_on_rect(rects->item(slot), x, y) || game_menu_button_states_->item(index) == 4) continue;
    last_button_down_ = index;
    if (index == 11 || index == 19 || index == 27) draw_all_game_menu_buttons_to_buffer_dc();
    draw_game_menu_button_to_buffer_dc(index, index == 9 && grid ? 1 : 3);
    draw_client_buffer_to_screen();
    if (sound_effects_) sound_play_button_click_sound();
  }
}

void MAIN_WINDOW::game_screen_left_button_up(int x, int y) {
  const std::int32_t index = last_button_down_;
  if (mouse_on_rect(game_menu_button_rects()->item(index), x, y)) on_menu_command(game_menu_button_command(index));
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
}

void MAIN_WINDOW::mini_map_click(int x, int y) {
  center_map_on_map_position(*scaled_map_mouse_position(mini_map_rect(), x, y), true);
}

void MAIN_WINDOW::mpp_flag_click(int x, int y) {
  const std::vector<std::int32_t> shown = shown_major_powers();
  const ref<ARRAY<plat::Rect>> places = mpp_flag_rects();
  const CAMPAIGN& campaign = must(must(game_).campaign());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (!mouse_on_rect(places->item(static_cast<std::int32_t>(k) + 1), x, y)) continue;
    if (sound_effects_) sound_play_menu_selection_sound();
    const COUNTRY& country = must(campaign.country_array()->item(shown[k]));
    const auto& capitals = country.capitals_list();
    if (capitals && !capitals->is_empty()) center_map_on_map_position(*capitals->first(), true);
  }
}

}  // namespace qv7::game
