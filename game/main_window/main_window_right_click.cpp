// The right button on the game screen: it leaves the placement, operate and
// unload modes, shows hidden units again, opens a major power's production
// from its flag, offers attaching and detaching a unit to the selected HQ,
// drops a selection, or opens the unit command pop-up of the tile.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/unit.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/ui/menu.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

namespace {
using HQ_MODE = HQ_MODE_CONSTANTS;
}  // namespace

// The first matching state takes the click, so a right click during placement leaves the mode and
// never reaches the flags or the map, wherever the pointer is.
void MAIN_WINDOW::game_screen_right_button_down(std::uint32_t, int x, int y) {
  const OPTIONS& options = must(must(game_).options());
  if (options.network() && !network_started_) return;
  if (placing_new_unit) {
    leave_map_mode(true);
  } else if (operating_unit || unloading_unit) {
    leave_map_mode(false);
  } else if (temporarily_hiding_units) {
    hide_show_units();
  } else if (on_mpp_flags(x, y)) {
    // During a replay the flag still takes the click, but nothing opens.
    if (!playing_replay) open_production_of_clicked_flag(x, y);
  } else if (mouse_on_rect(map_rect(), x, y) && !playing_replay) {
    // A selected unit or resource changes what the click means: it may offer attachment to an HQ
    // or drop the selection. The tile's own pop-up comes only when nothing is selected.
    if (unit_position_selected || resource_position_selected) right_click_with_selection(x, y);
    else if (const ref<MAP_POSITION> p = clicked_map_position(x, y)) unit_command_pop_up(x, y, p);
  }
  // A failed send of the committed move has released the game.
  if (!game_) return;
  if (!playing_replay) change_cursor_to_default();
}

// The state is reset before the drawing, so that the layers are built without the mode being left.
// With new_units, command 17 runs last, over the redrawn screen.
void MAIN_WINDOW::leave_map_mode(bool new_units) {
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_mpp_text_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  draw_all_game_menu_buttons_to_screen();
  draw_info_bar_text_under_pointer();
  start_unit_flashing();
  if (new_units) on_menu_command(17);
}

// The pointer's position is read afresh, since no click is passed in and the mouse may have moved.
// Off the map, or where no map position is found, the info bar is left as it is.
void MAIN_WINDOW::draw_info_bar_text_under_pointer() {
  const plat::Point mouse = screen_to_client(plat::get_cursor_pos());
  if (!mouse_on_rect(map_rect(), mouse.x, mouse.y)) return;
  if (const ref<MAP_POSITION> p = clicked_map_position(mouse.x, mouse.y)) draw_info_bar_text_to_screen(p->x(), p->y());
}

void MAIN_WINDOW::right_click_with_selection(int x, int y) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  if (sound_effects_) sound_play_button_click_sound();
  const ref<MAP_POSITION> p = clicked_map_position(x, y);
  const ref<UNIT> unit = p ? campaign.unit_map()->item_at(p->x(), p->y()) : nullptr;
  ref<HQ> hq;
  // Only a selected unit that has not moved can act as the HQ here; the cast leaves hq null for
  // any other kind of unit, and the menus below are then skipped.
  if (unit_position_selected && !unit_moved && last_unit_position_selected) {
    hq = std::dynamic_pointer_cast<HQ>(
        campaign.unit_map()->item_at(last_unit_position_selected->x(), last_unit_position_selected->y()));
  }
  const bool hq_takes_units =
      hq_attachment_highlights && unit && hq && rules.friendly_unit(hq) && hq->mode() != HQ_MODE::hq_auto_mode;
  // Prepared paratroops and engineers with a fortification start date count as taking orders even
  // with 0 action points.
  bool takes_orders = false;
  if (unit) {
    const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get());
    const auto* engineers = dynamic_cast<const ENGINEERS*>(unit.get());
    takes_orders = unit->action_points() != 0 || (paratroops && paratroops->prepared()) ||
                   (engineers && engineers->fortification_start_date());
  }
  // This dereferences p and may only be called when hq_takes_units holds, which requires a unit
  // and therefore a position. The highlight is drawn before the menu appears; remember keeps the
  // position for the attach or detach command.
  const auto show_at_unit = [&](plat::Menu& menu, bool remember) {
    draw_unit_selection_highlight_on_map_surface(*p);
    draw_map_to_screen();
    if (remember) unit_attach_detach_position_ = p;
    show_pop_up_menu(menu, x, y);
  };
  if (hq_takes_units && takes_orders && positions_have(hq->attachment_range_list(), *p)) {
    const COUNTRY& country = must(campaign.country_array()->item(hq->country_id()));
    plat::Menu& menu = attach_command_menu();
    // Item 58 is set each time this menu is shown, since the count may have changed. With a limit
    // of 5, five attached units gray it and four leave it enabled.
    menu.enable_item(58, hq->attached_unit_list()->count() == country.max_hq_attachments() ? plat::MF_GRAYED
                                                                                          : plat::MF_ENABLED);
    show_at_unit(menu, true);
  } else if (hq_takes_units && takes_orders && positions_have(hq->attached_unit_list(), *p)) {
    show_at_unit(detach_command_menu(), true);
  } else if (hq_takes_units && positions_have(hq->attached_unit_list(), *p)) {
    // An attached unit that takes no orders gets this menu instead of the detach menu, and its
    // position is not remembered.
    show_at_unit(cancel_command_menu(), false);
  } else {
    track_menu_popped_up_ = false;
    // Either commit can release the game, so game_ is tested after both, before anything is drawn.
    // The rules and campaign references must not be used beyond this point.
    if (unit_moved) commit_last_unit_moved();
    if (!game_) return;
    if (selected_unit_on_second_move) commit_last_unit_on_second_move();
    if (!game_) return;
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    if (p) draw_info_bar_text_to_screen(p->x(), p->y());
    // The flag is read after reset_lists_and_flags; if it is still set, the map is drawn once more
    // without the target cursor.
    if (target_cursor_set) {
      target_cursor_set = false;
      draw_map_to_screen();
    }
  }
}

// The click is in client coordinates and the menu needs screen coordinates. The flag is set before
// the menu is tracked, so it already holds while the menu is up.
void MAIN_WINDOW::show_pop_up_menu(plat::Menu& menu, int x, int y) {
  draw_client_to_buffer_dc();
  const plat::Point screen = client_to_screen({x, y});
  track_menu_popped_up_ = true;
  plat::track_popup_menu(menu, screen.x, screen.y, *this);
}

}  // namespace qv7::game
