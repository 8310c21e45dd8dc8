// An attack by a click under the target cursor: the attacker pays its
// action points, enemy air fleets may intercept (and escorts fight them),
// a submarine may dive away, then the combat animation resolves the attack
// and the attacker is selected again for a second move or its move ends.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using AIR_MODE = AIR_FLEET_MODE_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

// The map is redrawn as soon as the dialog call returns, so the message does not stay on it.
// submarine_dive calls the splash dialog itself, because it may have to play a sound between the
// message and the redraw.
void MAIN_WINDOW::splash_and_redraw(const std::string& key, std::int32_t country_id) {
  splash_message_dialog()->activate_dialog(2000, localized_text(key), country_id);
  draw_map_to_screen();
}

// The fog map is changed before the layers are drawn, otherwise the tile would still be drawn as
// hidden. The target cursor goes into the buffer after the map, or the map would cover it, and the
// screen comes last. The two positions may differ: an intercepting fleet is revealed on its own
// tile while the cursor stays on the attacked one.
void MAIN_WINDOW::reveal_with_target_cursor(const MAP_POSITION& revealed, const MAP_POSITION& target) {
  must(must(game_).campaign()).fog_of_war_map()->put_at(FOG::fog_spotted, revealed.x(), revealed.y());
  draw_map_layers_on_map_surface();
  draw_map_surface_to_buffer();
  draw_target_cursor_to_buffer(target);
  draw_map_to_screen_from_buffer();
}

// Finds the interceptor, uses up its action points, reveals it if hidden and announces it, then
// returns its position so that the caller can stage the fight. The caller must already know that
// an interceptor exists, since the position found is used without a test. The defender counts as
// the interceptor only if it is given and no enemy fleet is in range of the target; in every other
// case the range search supplies the position.
ref<MAP_POSITION> MAIN_WINDOW::announce_interception(const ref<MAP_POSITION>& target, const ref<UNIT>& attacker,
                                                     const ref<UNIT>& defender, bool bomber_sound) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  ref<MAP_POSITION> interceptor_at =
      defender && !rules.enemy_air_fleet_within_range_of_position(target, true, true, true, false, false)
          ? target
          : rules.enemy_air_fleet_position_within_range_of_position(target, true, true, true, false, false);
  const ref<UNIT> interceptor = campaign.unit_map()->item_at(interceptor_at->x(), interceptor_at->y());
  // Intercepting costs the fleet all its points. A fleet left at 0 fails the action point test by
  // which fresh_attack lets an attacked fleet intercept.
  interceptor->set_action_points(0);
  if (campaign.fog_of_war_map()->item_at(interceptor_at->x(), interceptor_at->y()) == FOG::fog_hidden)
    reveal_with_target_cursor(*interceptor_at, *target);
  if (SOUND* s = effects()) {
    if (bomber_sound) s->play_bomber_attack_sound(*attacker);
    s->play_interceptors_sound(*interceptor);
  }
  splash_and_redraw("#INTERCEPTORS=", interceptor->country_id());
  return interceptor_at;
}

// Returns true if the submarine got away, and both callers then leave out the combat. The flag
// sounds_first decides whether the dive is heard before or after its message; the combat sound
// comes first either way.
bool MAIN_WINDOW::submarine_dive(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target,
                                 const ref<UNIT>& attacker, const ref<UNIT>& defender, bool sounds_first) {
  GAME& rules = must(game_);
  const OPTIONS& options = must(rules.options());
  // The order of the tests matters: a null defender, meaning a target without a unit, must be
  // ruled out before its id is read. The dive itself is asked about last, and only for a submarine
  // on a tile without a resource.
  if (!defender || rules.has_resource(target) || defender->id() != U::sub_id ||
      !rules.submarine_dives_from_attack(attacker, defender))
    return false;
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  delay(200);
  draw_unit_selection_highlight_on_map_surface(*target);
  draw_map_to_screen();
  delay(300);
  SOUND* s = effects();
  if (s) s->play_combat_sound(attacker->id(), defender->id(), *attacker);
  if (s && sounds_first) s->play_sub_dives_sound();
  splash_message_dialog()->activate_dialog(2000, localized_text("#SUBMARINE_DIVES="), defender->country_id());
  if (s && !sounds_first) s->play_sub_dives_sound();
  draw_map_to_screen();
  draw_map_layers_on_map_surface();
  delay(500);
  draw_map_to_screen();
  // A dive leaves no combat behind, so it gets a record of its own with just the two positions. A
  // game that is neither by e-mail nor over the network keeps none.
  if (options.email() || options.network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    record->make(from, target, 0, 0, REPLAY::submarine_dive_record, 0, nullptr, nullptr);
    replay_list_->extend(record);
  }
  return true;
}

// Attack by the selected unit from the tile where it stands. The steps build on each other: the
// price is paid, a hidden defender is revealed, interception is fought out, and only then is it
// checked whether a dive or the combat follows. A null defender means that the target tile holds
// no unit. The arguments keys, x and y belong to the mouse click and are used again at the end,
// when the attacker is selected anew.
void MAIN_WINDOW::fresh_attack(std::uint32_t keys, int x, int y, const ref<MAP_POSITION>& target,
                               const ref<UNIT>& defender) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const ref<MAP_POSITION> from = last_unit_position_selected;
  const ref<UNIT> attacker = campaign.unit_map()->item_at(from->x(), from->y());
  const std::int32_t kind = attacker->id();
  change_cursor_to_default();
  // The attack's price in action points.
  if (kind == U::rockets_id || kind == U::air_fleet_id || kind == U::bombers_id) {
    // These three spend everything on one attack, so they have no points left for the second move
    // offered below.
    attacker->set_action_points(0);
  } else {
    // The result is held at zero: with 3 points and a cost of 4 the difference is -1 and 0 is
    // stored. With 5 points and a cost of 1 the unit keeps 4 and may be selected again after the
    // combat.
    const std::int32_t left = attacker->action_points() - campaign.movement_cost_list()->i_th(7);
    attacker->set_action_points(left < 0 ? 0 : left);
  }
  if (defender && campaign.fog_of_war_map()->item_at(target->x(), target->y()) == FOG::fog_hidden)
    reveal_with_target_cursor(*target, *target);
  // Interception by enemy air fleets, or by the attacked air fleet itself.
  const auto* defending_air_fleet = dynamic_cast<const AIR_FLEET*>(defender.get());
  // Only these three attackers can draw a fleet from the surroundings; for all others the range
  // search is not even made.
  const bool fleet_in_range = (kind == U::air_fleet_id || kind == U::bombers_id || kind == U::carrier_id) &&
                              rules.enemy_air_fleet_within_range_of_position(target, true, true, true, false, false);
  // The attacked fleet rises by itself only against bombers. It must be in automatic or intercept
  // mode and have supply of at least 1, strength of at least 5 and some action points: strength 5
  // with supply 1 is enough, strength 4 is not. The cast of a null defender gives null, so the
  // tests after it never read a missing unit.
  const bool defender_intercepts = kind == U::bombers_id && defending_air_fleet && defender->id() == U::air_fleet_id &&
                                   (defending_air_fleet->mode() == AIR_MODE::air_auto_mode ||
                                    defending_air_fleet->mode() == AIR_MODE::air_intercept_mode) &&
                                   defender->supply() >= 1 && defender->strength() >= 5 &&
                                   defender->action_points() != 0;
  const bool intercepted = fleet_in_range || defender_intercepts;
  if (intercepted) {
    // If a fleet is in range, null is passed and the range search names the interceptor. Otherwise
    // the defender is passed, and its own tile, the target, comes back.
    const ref<MAP_POSITION> interceptor_at =
        announce_interception(target, attacker, fleet_in_range ? nullptr : defender, kind == U::bombers_id);
    if (kind == U::bombers_id) {
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }
    // Only bombers can be escorted. With an escort the fight is between escort and interceptor,
    // and the bomber's tile takes no part in it. Without one the interceptor strikes the attacker
    // on its own tile.
    if (kind == U::bombers_id &&
        rules.friendly_air_fleet_within_range_of_position(target, false, true, false, true, false)) {
      delay(250);
      const ref<MAP_POSITION> escort_at =
          rules.friendly_air_fleet_position_within_range_of_position(target, false, true, false, true, false);
      const ref<UNIT> escort = campaign.unit_map()->item_at(escort_at->x(), escort_at->y());
      // The escort pays for its flight just as the interceptor did, with all its points.
      escort->set_action_points(0);
      if (SOUND* s = effects()) s->play_escorts_sound(*escort);
      splash_and_redraw("#ESCORTS=", escort->country_id());
      draw_unit_selection_highlight_on_map_surface(*escort_at);
      draw_map_to_screen();
      delay(500);
      animate_unit_combat_and_tile_control_update(*escort_at, *interceptor_at, false, false, true, false, true);
    } else {
      animate_unit_combat_and_tile_control_update(*interceptor_at, *from, false, false, true, true, false);
    }
  }
  if (!submarine_dive(from, target, attacker, defender, false)) {
    // The interception may have removed either unit, so the map is asked whether the same objects
    // still stand on their tiles. Both standing leads to the combat. A lost attacker with the
    // defender standing, or with no defender at all, leads to the message. If the defender has
    // gone, neither follows.
    const bool attacker_stands = campaign.unit_map()->item_at(from->x(), from->y()) == attacker;
    const bool defender_stands = !defender || campaign.unit_map()->item_at(target->x(), target->y()) == defender;
    if (attacker_stands && defender_stands) {
      // After an interception the attack sound is left out, as announce_interception has already
      // played the bomber's sound or that of the interceptors.
      if (SOUND* s = effects(); s && !intercepted) {
        if (kind == U::carrier_id) s->play_carrier_attack_sound(*attacker);
        else if (kind == U::air_fleet_id)
          s->play_air_fleet_attack_sound(*attacker);
        else if (kind == U::bombers_id)
          s->play_bomber_attack_sound(*attacker);
      }
      animate_unit_combat_and_tile_control_update(*from, *target, false, false, false, false, false);
    } else if (!defender || defender_stands) {
      splash_and_redraw("#ATTACKER_DESTROYED=", attacker->country_id());
    }
  }
  target_cursor_set = false;
  // The estimate in the info bar and the target's box told of the unit
  // before the combat: they are cleared, and drawn anew if the pointer
  // still rests on a target.
  draw_info_bar_to_screen();
  draw_resource_box_to_screen();
  reset_lists_and_flags();
  verify_mirror_status_of_unit_map();
  // Comparing the objects rules out an attacker that was lost, even if another unit now stood on
  // its tile.
  if (campaign.unit_map()->item_at(from->x(), from->y()) == attacker && attacker->action_points() > 0) {
    // The attacker is selected again for its second move, in view.
    if (from->x() <= map_offset_x_ || from->x() >= map_offset_x_ + max_visible_horizontal_tiles() - 1 ||
        from->y() <= map_offset_y_ || from->y() >= map_offset_y_ + max_visible_vertical_tiles() - 1)
      center_map_on_map_position(*from, true);
    // Set before the repeated click below, so that the selection already finds the second move
    // open.
    selected_unit_on_second_move = true;
    dialog_popped_up_ = false;
    // The click is made on the attacker's own tile, and is left out if that tile has no point on
    // the screen. The mouse move after it uses the real pointer position again, so that the cursor
    // fits what lies under it.
    if (const auto point = mouse_map_position(*from)) on_left_button_down(keys, point->x, point->y);
    reset_last_map_position();
    on_mouse_move(keys, x, y);
  } else {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
  }
  if (options.network()) send_replay_list_and_autosave();
}

// Attack by a unit that has just moved and whose move is still open. The unit is read from the
// tile it moved to, while last_unit_position_selected still holds the tile it came from. No action
// points are taken here, only a carrier can be intercepted, and the move is committed after the
// combat.
void MAIN_WINDOW::attack_after_move(const ref<MAP_POSITION>& target, const ref<UNIT>& defender) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const ref<MAP_POSITION> at = unit_moved_to_position;
  const ref<UNIT> attacker = campaign.unit_map()->item_at(at->x(), at->y());
  change_cursor_to_default();
  if (defender && campaign.fog_of_war_map()->item_at(target->x(), target->y()) == FOG::fog_hidden)
    reveal_with_target_cursor(*target, *target);
  bool intercepted = false;
  if (attacker->id() == U::carrier_id &&
      rules.enemy_air_fleet_within_range_of_position(target, true, true, true, false, false)) {
    intercepted = true;
    const ref<MAP_POSITION> interceptor_at = announce_interception(target, attacker, nullptr, false);
    animate_unit_combat_and_tile_control_update(*interceptor_at, *at, false, false, true, true, false);
  }
  if (!submarine_dive(at, target, attacker, defender, true)) {
    // A carrier may have been lost to the interceptors. Then there is no combat, only the message.
    if (campaign.unit_map()->item_at(at->x(), at->y()) == attacker) {
      if (SOUND* s = effects(); s && attacker->id() == U::carrier_id && !intercepted)
        s->play_carrier_attack_sound(*attacker);
      // A land unit's path changes control before the combat is shown. Ahead of that, the
      // headquarters lists are moved from the starting tile to the new one, for units of major
      // countries that are not headquarters themselves.
      if (defender && attacker->type_id() == TYPE::land_type_id) {
        if (attacker->id() != U::hq_id && COUNTRY_ID_CONSTANTS::is_major_country_id(attacker->country_id()))
          rules.update_hq_attached_unit_list_with_new_unit_position(last_unit_position_selected, at,
                                                                   attacker->country_id());
        animate_tile_control_update_after_land_unit_move(pending_move_path(attacker, *at));
      }
      animate_unit_combat_and_tile_control_update(*at, *target, false, true, false, false, false);
    } else {
      splash_and_redraw("#ATTACKER_DESTROYED=", attacker->country_id());
    }
  }
  target_cursor_set = false;
  draw_info_bar_to_screen();
  reset_lists_and_flags();
  commit_last_unit_moved();
  // Committing the move can release the game if its sending fails. From here on the references
  // rules and campaign may no longer be valid, and the drawing below needs a game.
  if (!game_) return;
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  start_unit_flashing();
}

}  // namespace qv7::game
