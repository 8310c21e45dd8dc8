// The pointer over the game screen: the mini map follows a drag, the target
// cursor shows over what the selected unit may attack (the next click is
// then an attack), paths are previewed, the info bar follows the tile under
// the pointer, and game-menu buttons highlight with their explanations.
#include <algorithm>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// The explanation of a game-menu button.
std::string game_menu_text_key(std::int32_t index) {
  if (index >= 1 && index <= 8) return "#GAME_MENU_TEXT_" + std::to_string(index) + "=";
  // Button numbers run on over pages of eight, while the texts are named by the slot on the page:
  // 12 is slot 4 of the second page and gives 4a.
  if (index >= 9 && index <= 16) return "#GAME_MENU_TEXT_" + std::to_string(index - 8) + "a=";
  // Later pages have a text only for some buttons, again named by slot: 19 is 2 * 8 + 3 and 27 is
  // 3 * 8 + 3, so both share 3a, and 47 and 55 both fall on slot 7.
  switch (index) {
    case 17: return "#GAME_MENU_TEXT_1b=";
    case 19:
    case 27: return "#GAME_MENU_TEXT_3a=";
    case 34: return "#GAME_MENU_TEXT_2a=";
    case 44: return "#GAME_MENU_TEXT_4a=";
    case 47:
    case 55: return "#GAME_MENU_TEXT_7a=";
    default: return "";
  }
}

}  // namespace

// Sorts a pointer move into mini map, map or elsewhere, then corrects the cursor for network play,
// then handles the menu buttons. Because the buttons come last, the cursor tests here use the
// button highlighted by an earlier move.
void MAIN_WINDOW::game_screen_mouse_move(std::uint32_t keys, int x, int y) {
  if (!is_visible() || handlers_resting() || lost_surfaces() || dialog_popped_up_ || splash_summary_dialog_popup_ ||
      new_units_dialog_skipped_ || hotseat_password_dialog_skipped_ || email_save_game_dialog_skipped_)
    return;
  if (question_message_main_dialog()->exists() && question_message_main_dialog()->is_visible()) return;
  if (information_message_main_dialog()->exists() && information_message_main_dialog()->is_visible()) return;
  const OPTIONS& options = must(must(game_).options());
  const bool waiting = options.network() && !network_started_;
  // Either the message flags or the key state may report the button; a negative get_key_state
  // value means the key is down.
  const bool button_held = (keys & plat::MK_LBUTTON) != 0 || plat::get_key_state(plat::VK_LBUTTON) < 0;
  if (mouse_on_rect(mini_map_rect(), x, y) && button_held && (!playing_replay || options.network())) {
    mini_map_click(x, y);
  } else if (mouse_on_rect(map_rect(), x, y) && !playing_replay) {
    if (const ref<MAP_POSITION> p = clicked_map_position(x, y)) map_mouse_move(p);
  } else if (!playing_replay && !waiting) {
    change_cursor_to_default();
  }
  // Comes after the map branch so that the wait cursor replaces whatever map_mouse_move chose.
  // While waiting, button 55 gives the normal cursor, and buttons 44 and 47 do so only during a
  // replay.
  if (waiting) {
    const bool arrow = (playing_replay && (last_button_highlighted_ == 44 || last_button_highlighted_ == 47)) ||
                       last_button_highlighted_ == 55;
    if (arrow) change_cursor_to_default();
    else change_cursot_to_wait();
  } else if (options.network() && playing_replay) {
    if (last_button_highlighted_ == 44 || last_button_highlighted_ == 47) change_cursor_to_default();
    else change_cursot_to_wait();
  }
  highlight_game_menu_button(x, y);
}

// Decides in two stages: whether the selected unit may attack what stands on p at all, then
// whether the tile is in the strike range list. After a move the attack starts from the tile
// reached, not from the one first selected.
bool MAIN_WINDOW::target_position(const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const bool fog = must(rules.options()).fog_of_war();
  const ref<MAP_POSITION> from = unit_moved ? unit_moved_to_position : last_unit_position_selected;
  const ref<UNIT> attacker = campaign.unit_map()->item_at(from->x(), from->y());
  if (!attacker) return false;
  const ref<UNIT> target = campaign.unit_map()->item_at(p->x(), p->y());
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(p->x(), p->y());
  const ref<TILE> tile = campaign.tile_map()->item_at(p->x(), p->y());
  const auto country = [&](std::int32_t id) -> const COUNTRY& { return must(campaign.country_array()->item(id)); };
  // A unit under fog counts as absent here, so the tile is judged by its resource alone and the
  // answer does not depend on the hidden unit.
  const bool hidden = target && fog && campaign.fog_of_war_map()->item_at(p->x(), p->y()) == FOG::fog_hidden;
  const std::int32_t a = attacker->id();
  bool candidate = false;
  if (target && !hidden) {
    candidate = rules.enemy_unit(target) && country(attacker->country_id()).activation() == ALIGN::full_activation &&
                country(target->country_id()).activation() == ALIGN::full_activation;
    // A land unit can attack a water unit only in port; rockets, air fleets and bombers are exempt
    // from this.
    if (candidate && target->type_id() == TYPE::water_type_id && attacker->type_id() == TYPE::land_type_id &&
        a != U::rockets_id && a != U::air_fleet_id && a != U::bombers_id)
      candidate = resource && resource->id() == RES::port_id;
  } else if (resource) {
    const std::int32_t alignment = country(tile->control_id()).alignment();
    // Only rockets and the ids from air_fleet_id to carrier_id may attack a resource without a
    // visible unit, so this test depends on the numeric order of the unit ids.
    candidate = country(attacker->country_id()).activation() == ALIGN::full_activation &&
                country(tile->country_id()).activation() == ALIGN::full_activation &&
                alignment != country(attacker->control_id()).alignment() && alignment != ALIGN::neutral_alignment &&
                (a == U::rockets_id || (a >= U::air_fleet_id && a <= U::carrier_id));
  }
  if (!candidate) return false;
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(attacker.get());
  const auto* engineers = dynamic_cast<const ENGINEERS*>(attacker.get());
  if (paratroops && paratroops->prepared()) return false;
  if (engineers && engineers->fortification_start_date()) return false;
  // Applies to a visible target only: a sub attacks neither another sub nor a land unit.
  if (target && !hidden && a == U::sub_id && (target->id() == U::sub_id || target->type_id() == TYPE::land_type_id))
    return false;
  // A null list counts as nothing in range. An empty one has the same effect, and that is how
  // move_selected_unit keeps rockets, air fleets and bombers from attacking after a move.
  return unit_strike_range_list_ && positions_have(unit_strike_range_list_, *p);
}

// Keeps target_cursor_set in step with target_position. Each new target tile redraws the cursor
// and the loss estimate; leaving a target restores the map and the resource box once, because the
// flag is false from then on.
void MAIN_WINDOW::target_test(const ref<MAP_POSITION>& p) {
  const bool target = target_position(p);
  if (target) {
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const ref<MAP_POSITION> from = unit_moved ? unit_moved_to_position : last_unit_position_selected;
    const ref<UNIT> attacker = campaign.unit_map()->item_at(from->x(), from->y());
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(p->x(), p->y());
    const std::int32_t a = attacker->id();
    target_cursor_set = true;
    change_cursor_to_default();
    draw_map_surface_to_buffer();
    draw_target_cursor_to_buffer(*p);
    draw_map_to_screen_from_buffer();
    draw_estimated_combat_losses_text_to_screen(*from, *p);
    if (!rules.has_unit(p) ||
        (resource && resource->id() != RES::fortification_id &&
         (a == U::bombers_id || a == U::battleship_id || a == U::cruiser_id || a == U::rockets_id)))
      draw_resource_text_to_screen(p->x(), p->y());
    else
      draw_defender_text_to_screen(p->x(), p->y());
  } else if (target_cursor_set) {
    draw_resource_box_to_screen();
    target_cursor_set = false;
    draw_map_to_screen();
  }
}

// Works once per tile: a pointer still on last_map_position_ returns at once, which spares the
// redraws. Code that needs a refresh on the same tile has to reset that position first, as
// move_selected_unit does.
void MAIN_WINDOW::map_mouse_move(const ref<MAP_POSITION>& p) {
  if (same_known_position(p, last_map_position_)) return;
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const bool fog = must(rules.options()).fog_of_war();
  // Has to come first because the cursor and text choices below read target_cursor_set.
  if (unit_position_selected && !selected_unit_on_second_move && (selected_unit_is_moveable || unit_moved))
    target_test(p);
  const bool unit_seen =
      rules.has_unit(p) && !(fog && campaign.fog_of_war_map()->item_at(p->x(), p->y()) == FOG::fog_hidden);
  const bool in_range = rules.edge_list_has_map_position(unit_movement_list, p);
  // The movement range matters only while a selected unit can still move; the three modes test
  // their own lists. A hidden unit does not count as seen, so a tile in range that holds one looks
  // free.
  const bool no_entry = (!target_cursor_set && unit_position_selected && selected_unit_is_moveable && !unit_seen &&
                         !in_range) ||
                        (operating_unit && !positions_have(unit_operate_list, *p)) ||
                        (unloading_unit && !positions_have(unit_unload_list, *p)) ||
                        (placing_new_unit && !positions_have(unit_purchase_placement_list, *p));
  if (no_entry) change_cursor_to_no();
  else change_cursor_to_default();
  // With a target cursor and no mode active neither text is drawn, which leaves in place what
  // target_test has written.
  if (!target_cursor_set && !operating_unit && !unloading_unit && !placing_new_unit)
    draw_info_bar_text_to_screen(p->x(), p->y());
  else if (operating_unit || unloading_unit || placing_new_unit)
    draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(p->x(), p->y());
  // Only a port that is not friendly blocks the path preview; other resources do not, whoever
  // holds them.
  const bool resource_passable = !resource || rules.friendly_resource(resource, p) || resource->id() != RES::port_id;
  if (unit_position_selected && selected_unit_is_moveable && !unit_moved &&
      !same_known_position(p, last_unit_position_selected) && !unit_seen && in_range && resource_passable &&
      !positions_have(unit_controlled_movement_list, *p)) {
    draw_map_surface_to_buffer();
    draw_weighted_unit_movement_path_to_buffer(*p);
    draw_map_to_screen_from_buffer();
  }
  if (unit_position_selected && !same_known_position(p, last_unit_position_selected) && !rules.has_unit(p) &&
      positions_have(unit_unload_list, *p)) {
    draw_map_surface_to_buffer();
    draw_weighted_unit_unload_path_to_buffer(*p);
    draw_map_to_screen_from_buffer();
  }
  last_map_position_ = p;
  // The tile's place within the visible part of the map: x 30 with an offset of 12 gives 18.
  last_map_x_before_scroll_ = p->x() - map_offset_x_;
  last_map_y_before_scroll_ = p->y() - map_offset_y_;
}

// Highlights a button if none is highlighted, then checks whether the highlighted one has been
// left. Since the search comes before the release, sliding straight onto a neighbour releases the
// old button on this move and highlights the new one on the next.
void MAIN_WINDOW::highlight_game_menu_button(int x, int y) {
  const OPTIONS& options = must(must(game_).options());
  const bool undo_page = unit_moved && !unit_permanently_moved && options.undo_moves();
  const bool free_page = !unit_permanently_moved && !placing_new_unit && !operating_unit && !unloading_unit &&
                         (!playing_replay || options.network());
  if (!undo_page && !free_page) return;
  const auto menu_text = [&](std::int32_t index) {
    const std::string key = game_menu_text_key(index);
    return key.empty() ? std::string() : localized_text(key);
  };
  const ref<ARRAY<plat::Rect>> rects = game_menu_button_rects();
  // The test of last_button_highlighted_ also ends the loop at the first hit. With offset 2, slot
  // 3 gives index 19.
  for (std::int32_t slot = 1; slot <= 8 && last_button_highlighted_ <= 0; ++slot) {
    const std::int32_t index = game_menu_buttons_offset_ * 8 + slot;
    if (!mouse_on_rect(rects->item(slot), x, y) || index == last_button_highlighted_) continue;
    last_button_highlighted_ = index;
    const bool active = game_menu_button_states_->item(index) != 4;
    if (active) {
      stop_unit_flashing();
      draw_game_menu_button_to_screen(index, 2);
      if (SOUND* s = effects()) s->play_hover_click_sound();
      delay(50);
      draw_message_text_to_screen(menu_text(index));
    } else {
      draw_disabled_message_text_to_screen(menu_text(index));
    }
  }
  if (last_button_highlighted_ > 0) {
    const std::int32_t index = last_button_highlighted_;
    // Reckoned from the current page: if 19 was highlighted at offset 2 and the offset is now 0,
    // the slot comes out as 19, outside 1 to 8, and the button counts as left.
    const std::int32_t slot = index - game_menu_buttons_offset_ * 8;
    if (slot >= 1 && slot <= 8 && mouse_on_rect(rects->item(slot), x, y)) return;
    if (game_menu_button_states_->item(index) != 4) draw_game_menu_button_to_screen(index, index == 9 && grid ? 3 : 1);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    // Grows into the smallest rectangle around all eight buttons. In the gaps between them the
    // last text stays and flashing does not resume, so both change only when the pointer leaves
    // the whole group.
    plat::Rect all = rects->item(1);
    for (std::int32_t k = 2; k <= 8; ++k) {
      const plat::Rect& r = rects->item(k);
      all = {std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
             std::max(all.bottom, r.bottom)};
    }
    if (!mouse_on_rect(all, x, y)) {
      draw_message_text_to_screen("");
      const bool acting = (unit_position_selected && (selected_unit_is_moveable || unit_moved)) || placing_new_unit ||
                          operating_unit || unloading_unit || temporarily_hiding_units || playing_replay;
      if (!acting) start_unit_flashing();
    }
  }
}

}  // namespace qv7::game
