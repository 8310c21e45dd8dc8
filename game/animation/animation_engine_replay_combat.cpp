// Playback of recorded combats: attacks with their results, submarine
// dives and interceptions with or without escorts. The combat was resolved
// when the record was written; playing it shows it and applies its result.
#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

// The strength is the final value from the record, not a loss; an unchanged value returns at once
// without an explosion. Below 1 the unit leaves the map, and the surface is redrawn first so that
// the explosion plays over the empty tile. Callers that use the unit afterwards must hold a
// reference of their own.
void ANIMATION_ENGINE::set_replayed_strength(const MAP_POSITION& position, std::int32_t strength) {
  UNIT& unit = must(game_->campaign()->unit_map()->item_at(position.x(), position.y()));
  if (strength == unit.strength()) return;
  unit.set_strength(strength);
  if (strength < 1) {
    remove_unit_and_update_fog_of_war_map(position);
    if (replay_shown()) draw_map_layers_on_map_surface();
  }
  if (replay_shown()) animate_explosion(position);
}

// Moves the view from the attacker to the target and leaves a cursor there. The cursor goes into
// the buffer, not onto the map surface, so drawing the surface removes it.
// last_unit_position_selected is set even when nothing is shown, and the callers clear it.
void ANIMATION_ENGINE::show_attack_of(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = must(record.start_position());
  const MAP_POSITION& end = must(record.end_position());
  bring_into_view(start);
  reveal_on(game_->campaign()->ai_fog_of_war_map(), start);
  highlight_position(start);
  last_unit_position_selected = record.start_position();
  bring_into_view(end);
  if (!replay_shown()) return;
  draw_map_surface_to_buffer();
  draw_target_cursor_to_buffer(end);
  draw_map_to_screen_from_buffer();
  GLIM_DELAY::delay(300);
}

// Plays the scene, then the damage at the target, then the attacker's own strength, and after that
// the consequences for tile control, fortifications, reports and fog of war. value_1 is the
// attacker's strength after the fight, value_2 that of the target.
void ANIMATION_ENGINE::play_attack(std::size_t index) {
  // Copied, since take_follow_up changes the snapshot further down.
  const REPLAY_STRUCT record = must(replay_snapshot_[index]);
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const ref<MAP_POSITION>& start_ref = record.start_position();
  const ref<MAP_POSITION>& end_ref = record.end_position();
  const MAP_POSITION& start = *start_ref;
  const MAP_POSITION& end = *end_ref;
  // The references to attacker and defender keep both units alive after their removal from the
  // map; names, types and honours are still needed at the end.
  const ref<UNIT> attacker = campaign.unit_map()->item_at(start.x(), start.y());
  UNIT& a = must(attacker);
  const ref<UNIT> defender = campaign.unit_map()->item_at(end.x(), end.y());
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(end.x(), end.y());
  const ref<TILE> tile = campaign.tile_map()->item_at(end.x(), end.y());
  const TILE& t = must(tile);
  const bool bombards =
      a.id() == U::rockets_id || a.id() == U::bombers_id || a.id() == U::battleship_id || a.id() == U::cruiser_id;
  // A bombardment of a tile with both a unit and a resource can have two records: the main one
  // holds the resource's new strength, the follow-up the unit's. Without a follow-up, value_2
  // belongs to the unit if there is one.
  const REPLAY_STRUCT* follow_up = resource && defender && bombards && resource->id() != RES::fortification_id
                                       ? follow_up_after(index, REPLAY::attack_record)
                                       : nullptr;
  const bool shown = replay_shown();
  // The air fleet on the target intercepted the attacker and was destroyed
  // in that fight, which played just before: the strike finds nothing left
  // to hit and changes nothing.
  if (!defender && !resource) {
    redraw_map();
    return;
  }

  // The two sides' texts, as they stood before the attack, for the
  // computer's losses summary and battle honours.
  const std::string attacker_name = a.name();
  const std::string defender_name = defender ? defender->name() : std::string();
  auto attacker_text = [&] { return attacker_name.empty() ? unit_type_name(a) : attacker_name + " " + unit_type_name(a); };
  auto target_text = [&] {
    const std::string kind = unit_type_name(*defender);
    if (defender_name.empty()) return kind;
    if (defender->id() >= U::transport_id) return defender_name + " (" + kind + ")";
    return defender_name + " " + kind;
  };

  // The interception before an attack has shown the attacker and the cursor.
  const std::int32_t previous = index > 0 ? must(replay_snapshot_[index - 1]).type() : -1;
  if (previous == REPLAY::interception_record || previous == REPLAY::escorted_interception_record) {
    if (shown) {
      // Marks what is hit first: the resource when a follow-up brings the unit's result or no unit
      // stands there, otherwise the unit.
      if (follow_up || !defender) draw_resource_selection_highlight_on_map_surface(end);
      else draw_unit_selection_highlight_on_map_surface(end);
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
  } else {
    show_attack_of(record);
  }
  if (shown) {
    if (!sound_effects_) GLIM_DELAY::delay(200);
    else if (sound_) sound_->play_combat_sound(a.id(), defender ? defender->id() : -1, a);
  }
  last_unit_position_selected = nullptr;
  redraw_map();

  // The resource's production lost to the damage (reported, not booked:
  // the combat booked it when it was recorded).
  std::int32_t loss = 0;
  // Sets the new strength and, for kinds below fortification_id, works out the loss to report. A
  // fall from 8 to 5 at 4 points each loses 12, but a country holding 10 is reported as losing 10.
  // The list counts from 1, hence id + 1.
  auto damage_resource = [&](std::int32_t strength) {
    RESOURCE& r = must(resource);
    if (strength == r.strength()) return;
    if (r.id() < RES::fortification_id) {
      loss = (r.strength() - strength) * rules.decode_integer(campaign.resource_mpp_list()->i_th(r.id() + 1));
      const std::int32_t held = campaign.country(t.control_id()).mpp();
      if (held - loss < 0) loss = held;
    }
    r.set_strength(strength);
    if (shown) animate_explosion(end);
  };
  // The resource's damage plays before the unit's. The follow-up's strength is copied out first,
  // and the record is taken at the end so that the loop does not come to it separately.
  if (follow_up) {
    const std::int32_t unit_strength = follow_up->value_2();
    damage_resource(record.value_2());
    if (shown) {
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
    set_replayed_strength(end, unit_strength);
    take_follow_up(index);
  } else if (defender) {
    set_replayed_strength(end, record.value_2());
  } else {
    damage_resource(record.value_2());
  }
  if (shown) {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  set_replayed_strength(start, record.value_1());
  redraw_map();

  // A land attacker takes the tiles around an emptied target and overruns
  // the fortification its defender held.
  const auto* land = dynamic_cast<const LAND_UNIT*>(campaign.unit_map()->item_at(start.x(), start.y()).get());
  // The tile was read again because the attacker may have fallen; land is then null and nobody
  // advances. Rockets, air fleets and bombers do not take ground either.
  const bool advancing =
      land != nullptr && land->id() != U::rockets_id && land->id() != U::air_fleet_id && land->id() != U::bombers_id;
  if (!rules.has_unit(end_ref) && advancing)
    animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id(), land->country_id(), end);
  if (defender && !rules.has_unit(end_ref) && resource &&
      (resource->id() == RES::fortification_id || resource->id() == RES::fortress_id) && advancing) {
    const std::string name =
        !resource->name().empty()
            ? resource->name()
            : localized_text(resource->id() == RES::fortress_id ? "#FORTRESS=" : "#FORTIFICATION=");
    const std::int32_t flag = tile_flag_country(tile);
    const auto* fort = dynamic_cast<const FORTIFICATION*>(resource.get());
    // One that is not destroyed on overrun stays on the map with strength 0, and if it was at 0
    // already there is no message. The other kind is taken off the map.
    if (fort == nullptr || !fort->destroy_on_overrun()) {
      if (resource->strength() != 0) {
        resource->set_strength(0);
        replay_splash_message(name + " " + localized_text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag);
        if (shown) {
          if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
          draw_map_to_screen();
          GLIM_DELAY::delay(250);
          animate_explosion(end);
          draw_map_to_screen();
          GLIM_DELAY::delay(200);
        }
      }
    } else {
      campaign.resource_map()->put_at(nullptr, end.x(), end.y());
      replay_splash_message(name + " " + localized_text("#DESTROYED_BY_COMBAT="), flag);
      if (shown) {
        if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
        draw_map_to_screen();
        GLIM_DELAY::delay(250);
        animate_explosion(end);
      }
      animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id(), land->country_id(), end);
      replay_pause(200);
    }
  }

  // The figure is given when fog of war is off or the target is revealed on the ordinary map; a
  // target that is merely spotted gives no message.
  if (loss > 0 &&
      (!must(rules.options()).fog_of_war() ||
       campaign.fog_of_war_map()->item_at(end.x(), end.y()) == FOG::fog_revealed) &&
      shown) {
    const std::string country = country_names()->item(t.control_id());
    const std::string text = rules.has_active_minor(t.control_id())
                                 ? country + " " + localized_text("#AND_MINORS=") + " " + localized_text("#LOSE=") +
                                       " " + std::to_string(loss) + " " + localized_text("#MPP=")
                                 : country + " " + localized_text("#LOSES=") + " " + std::to_string(loss) + " " +
                                       localized_text("#MPP=");
    replay_splash_message(text, t.control_id());
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }

  // Summary and honours are kept during the computer's turn. A destroyed unit is listed, and its
  // opponent gains an honour if it still stands, so when both fall both are listed and neither is
  // honoured. An honour is the loser's text, a tab and the year mark.
  if (ai_turn) {
    if (!rules.has_unit(start_ref)) {
      losses_summary_list_.push_back(
          {attacker_text() + " " + localized_text(a.type_id() == TYPE::water_type_id ? "#SUNK=" : "#DESTROYED="),
           a.country_id()});
      if (rules.has_unit(end_ref) && defender) defender->battle_honours()->extend(attacker_text() + "\t" + year_mark());
    }
    if (!rules.has_unit(end_ref) && defender) {
      losses_summary_list_.push_back(
          {target_text() + " " + localized_text(defender->type_id() == TYPE::water_type_id ? "#SUNK=" : "#DESTROYED="),
           defender->country_id()});
      if (rules.has_unit(start_ref)) a.battle_honours()->extend(target_text() + "\t" + year_mark());
    }
  }

  rules.calculate_ai_fog_of_war(true);
  // A surviving target on a hidden tile is raised to spotted, so the unit just attacked stays on
  // view; a higher state is left alone.
  if (rules.has_unit(end_ref) && rules.options()->fog_of_war() &&
      campaign.fog_of_war_map()->item_at(end.x(), end.y()) == FOG::fog_hidden)
    campaign.fog_of_war_map()->put_at(FOG::fog_spotted, end.x(), end.y());
  refresh_map();
  replay_pause(300);
}

// Shows the submarine evading. No strength changes; what remains in the campaign is at most the
// attacker's tile becoming spotted. With no attacker on the start tile nothing plays.
void ANIMATION_ENGINE::play_submarine_dive(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = *record.start_position();
  const MAP_POSITION& end = *record.end_position();
  const CAMPAIGN& campaign = must(game_->campaign());
  const UNIT* attacker = campaign.unit_map()->item_at(start.x(), start.y()).get();
  if (attacker == nullptr) return;
  const UNIT& submarine = must(campaign.unit_map()->item_at(end.x(), end.y()));
  const bool shown = replay_shown();
  show_attack_of(record);
  if (shown) {
    if (!sound_effects_) GLIM_DELAY::delay(200);
    else if (sound_) sound_->play_combat_sound(attacker->id(), submarine.id(), *attacker);
  }
  last_unit_position_selected = nullptr;
  if (shown) {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  highlight_position(end);
  if (!shown) return;
  if (sound_effects_ && sound_) sound_->play_sub_dives_sound();
  replay_splash_message(localized_text("#SUBMARINE_DIVES="), submarine.country_id());
  // Brings back the highlighted map after the message while the next call prepares the surface
  // without the mark; 300 milliseconds later the second draw puts that on the screen and the
  // highlight goes out.
  draw_map_to_screen();
  draw_map_layers_on_map_surface();
  GLIM_DELAY::delay(300);
  draw_map_to_screen();
  GLIM_DELAY::delay(300);
}

// The start is the interceptor's tile and the end that of the intercepted unit; value_1 and
// value_2 are their strengths after the fight.
void ANIMATION_ENGINE::play_interception(std::size_t index) {
  const REPLAY_STRUCT& record = must(replay_snapshot_[index]);
  const CAMPAIGN& campaign = must(game_->campaign());
  const MAP_POSITION& start = *record.start_position();
  const MAP_POSITION& end = *record.end_position();
  const ref<UNIT> interceptor = campaign.unit_map()->item_at(start.x(), start.y());
  UNIT& i = must(interceptor);
  const bool shown = replay_shown();
  // An intercepted unit that falls is shown by itself. If it survives, the next record must be its
  // attack, whose opening is shown here already, so play_attack leaves it out.
  if (record.value_2() < 1) {
    bring_into_view(end);
    reveal_on(campaign.ai_fog_of_war_map(), end);
    highlight_position(end);
  } else {
    if (index + 1 >= replay_snapshot_.size()) throw FAILURE("An interception without the attack it met");
    show_attack_of(must(replay_snapshot_[index + 1]));
    last_unit_position_selected = nullptr;
    redraw_map();
  }
  // The interceptor is uncovered on the ordinary fog map, whereas show_attack_of uncovers the
  // attacker on the computer's.
  reveal_on(campaign.fog_of_war_map(), start);
  if (shown) {
    if (sound_effects_ && sound_) sound_->play_interceptors_sound(i);
    replay_splash_message(localized_text("#INTERCEPTORS="), i.country_id());
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  if (record.value_2() > 0) highlight_position(end);
  set_replayed_strength(end, record.value_2());
  if (shown) {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  highlight_position(start);
  set_replayed_strength(start, record.value_1());
  redraw_map();
  // Interception uses up the unit's action points. The local reference keeps the unit valid here
  // even if it was just destroyed.
  i.set_action_points(0);
}

// The roles are reversed from play_interception: the start is the escort and the end the
// interceptor. The attack must follow whatever the result and is shown first. Interceptor and
// escort are then announced in turn, and the interceptor's strength is settled before the
// escort's.
void ANIMATION_ENGINE::play_escorted_interception(std::size_t index) {
  const REPLAY_STRUCT& record = must(replay_snapshot_[index]);
  const CAMPAIGN& campaign = must(game_->campaign());
  const MAP_POSITION& start = *record.start_position();
  const MAP_POSITION& end = *record.end_position();
  const ref<UNIT> escort = campaign.unit_map()->item_at(start.x(), start.y());
  UNIT& c = must(escort);
  // A plain reference, used up to the strength change at the end tile, which can remove the unit.
  // The escort is held by a counted reference because its action points are set after its own
  // possible removal.
  const UNIT& interceptor = must(campaign.unit_map()->item_at(end.x(), end.y()));
  const bool shown = replay_shown();
  if (index + 1 >= replay_snapshot_.size()) throw FAILURE("An escorted interception without the attack it met");
  show_attack_of(must(replay_snapshot_[index + 1]));
  last_unit_position_selected = nullptr;
  redraw_map();
  if (shown) {
    if (sound_effects_ && sound_) sound_->play_interceptors_sound(interceptor);
    replay_splash_message(localized_text("#INTERCEPTORS="), interceptor.country_id());
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  // The escort's tile is uncovered after the interceptor's message, so the escort comes into sight
  // just before its own announcement.
  reveal_on(campaign.ai_fog_of_war_map(), start);
  if (shown) {
    if (sound_effects_ && sound_) sound_->play_escorts_sound(c);
    replay_splash_message(localized_text("#ESCORTS="), c.country_id());
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  highlight_position(end);
  set_replayed_strength(end, record.value_2());
  if (shown) {
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
  highlight_position(start);
  set_replayed_strength(start, record.value_1());
  redraw_map();
  c.set_action_points(0);
}

}  // namespace qv7::game
