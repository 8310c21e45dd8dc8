// The one routine through which every attack is resolved: the player's,
// shown and applied at once, and the computer opponent's, only computed,
// booked and recorded, with the strengths put back for the playback.
#include <algorithm>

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
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

// Attackers that strike the place rather than its garrison. The test decides three things below:
// whether a strike on an empty tile counts as one on the resource, whether the bombardment branch
// runs, and whether a defended resource can cost production points or enter the damage summary.
bool bombarding(const UNIT& unit) {
  const std::int32_t id = unit.id();
  return id == U::rockets_id || id == U::bombers_id || id == U::battleship_id || id == U::cruiser_id;
}

// Kinds that do not follow up on the ground: steps 7 and 8 use this to keep them from advancing
// tile control or overrunning a fortification, even where the unit passes the LAND_UNIT cast.
bool air_or_rockets(const UNIT& unit) {
  return unit.id() == U::rockets_id || unit.id() == U::air_fleet_id || unit.id() == U::bombers_id;
}

// Puts the unit back on its tile however the strike on the resource under
// it ends.
class TARGET_OFF_MAP {
 public:
  // The reference in unit_ keeps the unit alive while the map no longer holds it. With the tile
  // empty, the loss calculation strikes the resource instead of the unit.
  TARGET_OFF_MAP(GAME& rules, const ref<UNIT>& unit, const ref<MAP_POSITION>& at) : rules_(rules), unit_(unit), at_(at) {
    rules_.remove_unit(at_);
  }
  // Runs on a thrown exception as well as at the normal end of the scope, so a failed calculation
  // cannot leave the defender off the map.
  ~TARGET_OFF_MAP() { rules_.add_unit(unit_, at_); }
  // A copy would put the unit back a second time when it is destroyed.
  TARGET_OFF_MAP(const TARGET_OFF_MAP&) = delete;
  TARGET_OFF_MAP& operator=(const TARGET_OFF_MAP&) = delete;

 private:
  // Held by reference, so the guard has to end before the rules do; its one use is a short inner
  // block.
  GAME& rules_;
  ref<UNIT> unit_;
  ref<MAP_POSITION> at_;
};

}  // namespace

// The strengths before the attack are kept in a0, d0 and r0, and the attacker's result in a1. The
// calculation writes the new strengths straight into the units and the resource; the later steps
// compare them with the kept ones to choose explosions, costs and summary lines. The order of the
// steps matters: the attacker's own loss appears only after the target's, and the computer's
// attack is undone last.
void ANIMATION_ENGINE::animate_unit_combat_and_tile_control_update(const MAP_POSITION& attacker_position,
                                                                   const MAP_POSITION& target_position, bool surprise,
                                                                   bool moved_before_attack, bool ignore_entrenchment,
                                                                   bool interception, bool escort) {
  try {
    // Counted before any step that may throw, so an attack that fails midway is counted too.
    ++combats_resolved_;
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const OPTIONS& options = must(rules.options());
    const ref<MAP_POSITION> attacker_at = new_map_position(attacker_position.x(), attacker_position.y());
    const ref<MAP_POSITION> target_at = new_map_position(target_position.x(), target_position.y());
    // False on the computer's turn. Then nothing is drawn or sounded, and destroyed units stay on
    // the map, so the has_unit tests further down still find them.
    const bool shown = !ai_turn;
    // E-mail and network games record attacks on either turn. A game against the computer records
    // only the computer's, as the player's attack has already been seen and applied.
    const bool recording = options.email() || options.network() || (options.ai() && ai_turn);
    // Does nothing when the attack is not recorded, so the steps below call it without a test.
    // Null start and end positions mark a follow-up to the record before it.
    auto record = [&](const ref<MAP_POSITION>& start, const ref<MAP_POSITION>& end, std::int32_t value_1,
                      std::int32_t value_2, std::int32_t type) {
      if (!recording) return;
      auto entry = std::make_shared<REPLAY_STRUCT>();
      entry->make(start, end, value_1, value_2, type, 0, nullptr, nullptr);
      must(replay_list_).extend(entry);
    };
    // An unnamed unit is called by its type alone. A named one gives "Name Type", except a
    // defending transport, which gives "Name (Type)".
    auto label = [&](const UNIT& unit, bool defender) {
      const std::string kind = unit_type_name(unit);
      if (unit.name().empty()) return kind;
      if (defender && (unit.id() == U::transport_id || unit.id() == U::amphibious_transport_id))
        return unit.name() + " (" + kind + ")";
      return unit.name() + " " + kind;
    };

    // 1. The scene.
    const ref<UNIT> attacker = campaign.unit_map()->item_at(attacker_position.x(), attacker_position.y());
    UNIT& a = must(attacker);
    // Must be read before the calculation, which overwrites the unit's strength.
    const std::int32_t a0 = a.strength();
    const std::string attacker_label = label(a, false);
    const ref<TILE> tile = campaign.tile_map()->item_at(target_position.x(), target_position.y());
    const TILE& t = must(tile);
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(target_position.x(), target_position.y());
    const ref<UNIT> defender = campaign.unit_map()->item_at(target_position.x(), target_position.y());
    const std::int32_t d0 = defender ? defender->strength() : 0;
    const std::string defender_label = defender ? label(*defender, true) : std::string();
    // Called before any losses are worked out, so the watcher sees both units at the strengths
    // they had going in.
    if (combat_watcher) combat_watcher(a, defender.get(), target_position);
    // A fortification counts only when a bombarding unit strikes it with no defender on it. In
    // other cases r0 stays 0 for it, and step 12 takes that 0 as a sign to leave its strength
    // alone. A bombarding unit striking an empty tile needs a resource there, since its strength
    // is read next.
    const bool resource_involved =
        (bombarding(a) && !defender) || (resource && resource->id() != RES::fortification_id);
    const std::int32_t r0 = resource_involved ? must(resource).strength() : 0;
    std::string resource_label;
    if (resource_involved &&
        (resource->id() == RES::port_id || resource->id() == RES::city_id || resource->id() == RES::capital_id)) {
      const std::string kind = resource_names()->item(resource->id());
      if (resource->name().empty()) resource_label = kind;
      else
        resource_label = resource->id() == RES::port_id ? resource->name() + " " + kind : resource->name();
    }
    // With sound effects off, a pause of 200 ms stands in for the sound. Air fleets, bombers and
    // carriers get neither here. The kind -1 means that no unit's sound is asked for, as when a
    // resource is struck.
    auto sound_step = [&](std::int32_t defender_kind) {
      if (!shown) return;
      if (!sound_effects_) GLIM_DELAY::delay(200);
      else if (a.id() != U::air_fleet_id && a.id() != U::bombers_id && a.id() != U::carrier_id && sound_)
        sound_->play_combat_sound(a.id(), defender_kind, a);
    };
    // Books a unit that has reached strength 0: the loss counts, the build list and, in a shown
    // attack, its removal from the map. cargo_rule is set for defenders, so that a sunk
    // transport's cargo is booked with it.
    auto destroyed = [&](const ref<UNIT>& lost, const ref<MAP_POSITION>& at, bool cargo_rule) {
      UNIT& u = *lost;
      if (shown) rules.remove_unit(at);
      // Losses are counted for the country that controls the unit, while the build list below goes
      // by the country the unit belongs to.
      COUNTRY& controller = must(campaign.country_array()->item(u.control_id()));
      ARRAY<std::int32_t>& losses = must(must(controller.losses()).unit_losses_array());
      ++losses.item(u.id());
      const auto* transport = cargo_rule ? dynamic_cast<const TRANSPORT*>(&u) : nullptr;
      const UNIT* carried = transport ? transport->unit().get() : nullptr;
      // A loaded transport adds two losses, its own and its cargo's; the build list then deals
      // with the cargo's name and type, not the transport's.
      if (carried != nullptr) ++losses.item(carried->id());
      if (u.id() != U::partisans_id) {
        const std::string name = carried ? carried->name() : u.name();
        const std::int32_t kind = carried ? carried->id() : u.id();
        // A unit lost in good supply may be raised again under its name.
        const bool good_supply = u.type_id() == TYPE::land_type_id && u.supply() > 4;
        // A "*" after the name marks a unit lost in good supply. For example, a land unit "A" lost
        // at supply 5 becomes "A*", whether it was listed or not. Lost at supply 4, "A" is taken
        // off the list if it was there, and otherwise nothing changes. Type and supply are read
        // from the unit on the tile, not from its cargo.
        if (!rules.build_list_has_unit_name(u.country_id(), kind, name)) {
          if (good_supply) rules.add_build_list_name(u.country_id(), kind, name + "*");
        } else if (good_supply) {
          rules.replace_build_list_name(u.country_id(), kind, name, name + "*");
        } else {
          rules.remove_build_list_name(u.country_id(), kind, name);
        }
      }
      if (shown) draw_map_layers_on_map_surface();
    };

    if (shown) draw_map_layers_on_map_surface();
    std::int32_t a1 = a0;
    // Bombardment is split in two only when a unit stands on a resource other than a
    // fortification. Bombers against a unit in a city take the other branch; bombers against a
    // unit in a fortification, or a unit that does not bombard against the same city, come here.
    if (!(bombarding(a) && defender && resource && resource->id() != RES::fortification_id)) {
      // 4. The direct branch.
      if (shown) {
        if (defender) draw_unit_selection_highlight_on_map_surface(target_position);
        else draw_resource_selection_highlight_on_map_surface(target_position);
        draw_map_to_screen();
        GLIM_DELAY::delay(200);
      }
      rules.calculate_and_update_actual_combat_losses_and_values(attacker_at, target_at, surprise,
                                                                  moved_before_attack, ignore_entrenchment);
      // Interception wins if both flags are set.
      const std::int32_t type = interception ? REPLAY::interception_record
                                : escort     ? REPLAY::escorted_interception_record
                                             : REPLAY::attack_record;
      // Has to come before the attacker's strength is put back, because the record carries the
      // strengths after the combat. On an empty tile the second value is the resource's.
      record(attacker_at, target_at, a.strength(), defender ? defender->strength() : must(resource).strength(), type);
      a1 = a.strength();
      // The attacker keeps its old strength while the target's loss is shown; a1 is applied in
      // step 6.
      a.set_strength(a0);
      sound_step(defender ? defender->id() : -1);
      if (defender && defender->strength() == 0) destroyed(defender, target_at, true);
      if (shown) {
        if ((defender && defender->strength() < d0) || (!defender && must(resource).strength() < r0))
          animate_explosion(target_position);
        else
          GLIM_DELAY::delay(200);
      }
    } else {
      // 5. The bombardment branch: the strike hits the resource under the
      // unit, which may then take a collateral strike.
      if (shown) {
        draw_resource_selection_highlight_on_map_surface(target_position);
        draw_map_to_screen();
        GLIM_DELAY::delay(500);
      }
      {
        // Lives only to the end of this block, so the defender is back on its tile before the
        // redraw and the collateral strike.
        const TARGET_OFF_MAP off(rules, defender, target_at);
        rules.calculate_and_update_actual_combat_losses_and_values(attacker_at, target_at, surprise,
                                                                    moved_before_attack, ignore_entrenchment);
        record(attacker_at, target_at, a.strength(), resource->strength(), REPLAY::attack_record);
        a1 = a.strength();
        a.set_strength(a0);
      }
      sound_step(-1);
      if (shown) {
        if (resource->strength() < r0) animate_explosion(target_position);
        else GLIM_DELAY::delay(200);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
      }
      // The chance grows with the attacker's level: the argument is 10 at level 0 and 40 at level
      // 3. The draw is made whether the attack is shown or not, which keeps the random numbers in
      // step.
      if (!rules.random_boolean((a.level() + 1) * 10)) {
        // Written even when the unit is spared, with its strength unchanged, so a recorded
        // bombardment of this kind leaves two records in either case.
        record(nullptr, nullptr, a1, defender->strength(), REPLAY::attack_record);
      } else {
        if (shown) {
          GLIM_DELAY::delay(500);
          draw_unit_selection_highlight_on_map_surface(target_position);
          draw_map_to_screen();
          GLIM_DELAY::delay(200);
        }
        rules.calculate_and_update_actual_combat_losses_and_values(attacker_at, target_at, surprise,
                                                                    moved_before_attack, ignore_entrenchment);
        // Carries a1 from the first strike, not the attacker's present strength. If the attacker
        // goes from 8 to 7 on the resource and the second calculation lowers it again, the record
        // and step 6 still use 7: the collateral strike costs it nothing.
        record(nullptr, nullptr, a1, defender->strength(), REPLAY::attack_record);
        a.set_strength(a0);
        sound_step(defender->id() == U::sub_id ? -1 : defender->id());
        if (defender->strength() == 0) destroyed(defender, target_at, true);
        if (shown) {
          if (defender->strength() < d0) animate_explosion(target_position);
          else GLIM_DELAY::delay(200);
        }
      }
    }

    // 6. The attacker's result.
    if (shown) {
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      if (defender && !rules.has_unit(target_at)) GLIM_DELAY::delay(200);
      draw_unit_selection_highlight_on_map_surface(attacker_position);
      draw_map_to_screen();
      GLIM_DELAY::delay(500);
    }
    // From here on the attacker has its real result, and a 0 books it as lost.
    a.set_strength(a1);
    if (a.strength() == 0) destroyed(attacker, attacker_at, false);
    if (shown) {
      if (a.strength() < a0) animate_explosion(attacker_position);
      else GLIM_DELAY::delay(200);
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }

    // 7. A land attacker advances its side's control around an emptied
    // target; on the computer's turn the playback does this.
    LAND_UNIT* land = shown ? dynamic_cast<LAND_UNIT*>(campaign.unit_map()->item_at(attacker_position.x(), attacker_position.y()).get())
                            : nullptr;
    // The attacker was read from the map again after step 6, so one that fell in a shown attack
    // gives null here and takes no ground.
    if (!rules.has_unit(target_at) && land && !air_or_rockets(*land))
      animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id(), land->country_id(),
                                                                        target_position);

    // 8. The overrun of a fortification whose defender fell.
    if (defender && !rules.has_unit(target_at) && resource &&
        (resource->id() == RES::fortification_id || resource->id() == RES::fortress_id) && land &&
        !air_or_rockets(*land)) {
      const std::string name =
          !resource->name().empty()
              ? resource->name()
              : localized_text(resource->id() == RES::fortress_id ? "#FORTRESS=" : "#FORTIFICATION=");
      // A resource that is not a FORTIFICATION object is treated like one that is not destroyed on
      // overrun: it is damaged and stays on the map.
      const auto* fort = dynamic_cast<const FORTIFICATION*>(resource.get());
      if (fort == nullptr || !fort->destroy_on_overrun()) {
        // One already at 0 gives no second message or explosion.
        if (resource->strength() != 0) {
          resource->set_strength(0);
          must(splash_message_dialog())
              .activate_dialog(1500, name + " " + localized_text("#HEAVILY_DAMAGED_FROM_COMBAT="), tile_flag_country(tile));
          if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
          draw_map_to_screen();
          GLIM_DELAY::delay(250);
          animate_explosion(target_position);
          draw_map_to_screen();
          GLIM_DELAY::delay(200);
        }
      } else {
        // The local reference still holds the resource, so the steps below can go on reading it
        // after it has left the map.
        campaign.resource_map()->put_at(nullptr, target_position.x(), target_position.y());
        must(splash_message_dialog())
            .activate_dialog(1500, name + " " + localized_text("#DESTROYED_BY_COMBAT="), tile_flag_country(tile));
        a.battle_honours()->extend(name + "\t" + year_mark());
        if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
        draw_map_to_screen();
        GLIM_DELAY::delay(250);
        animate_explosion(target_position);
        // Step 7 ran this while the fortification was still on the map; it runs again now that the
        // tile is clear of it.
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(a.control_id(), a.country_id(),
                                                                          target_position);
        GLIM_DELAY::delay(200);
      }
    }

    // 9. Damage to a producing resource costs its controller production
    // points, at most what the controller holds.
    if ((!defender || bombarding(a)) && resource && resource->id() < RES::fortification_id) {
      const std::int32_t mpp_per_point = rules.decode_integer(campaign.resource_mpp_list()->i_th(resource->id() + 1));
      // With r0 at 8, 5 left and 2 points for each strength point, the loss is 6. If the
      // controller holds only 4, the loss becomes 4 and its stock ends at 0.
      std::int32_t loss = (r0 - resource->strength()) * mpp_per_point;
      const std::int32_t held = campaign.country(t.control_id()).mpp();
      if (held - loss < 0) loss = held;
      if (loss > 0) {
        // Fog of war hides only the message; the points are deducted below in either case.
        if (shown && (!options.fog_of_war() || campaign.fog_of_war_map()->item_at(
                                                   target_position.x(), target_position.y()) == FOG::fog_revealed)) {
          const std::string country = country_names()->item(t.control_id());
          const std::string text =
              rules.has_active_minor(t.control_id())
                  ? country + " " + localized_text("#AND_MINORS=") + " " + localized_text("#LOSE=") + " " +
                        std::to_string(loss) + " " + localized_text("#MPP=")
                  : country + " " + localized_text("#LOSES=") + " " + std::to_string(loss) + " " +
                        localized_text("#MPP=");
          must(splash_message_dialog()).activate_dialog(2000, text, t.control_id());
          draw_map_to_screen();
        }
        COUNTRY& controller = must(campaign.country_array()->item(t.control_id()));
        controller.set_mpp(controller.mpp() - loss);
        draw_mpp_text_to_screen();
      }
    }

    // 10. Summary lines and battle honours of units that left the map.
    if (!rules.has_unit(attacker_at)) {
      // Reached only in shown attacks, since a unit destroyed on the computer's turn is still on
      // the map here. The honour goes to a survivor: if both units fell, neither gets one.
      losses_summary_list_.push_back(
          {attacker_label + " " + localized_text(a.type_id() == TYPE::water_type_id ? "#SUNK=" : "#DESTROYED="),
           a.country_id()});
      if (rules.has_unit(target_at) && defender) defender->battle_honours()->extend(attacker_label + "\t" + year_mark());
    }
    if (defender && !rules.has_unit(target_at)) {
      losses_summary_list_.push_back(
          {defender_label + " " + localized_text(defender->type_id() == TYPE::water_type_id ? "#SUNK=" : "#DESTROYED="),
           defender->country_id()});
      if (rules.has_unit(attacker_at)) a.battle_honours()->extend(defender_label + "\t" + year_mark());
    }

    // 11. The damaged place, once per turn's summary.
    if ((!defender || (resource && bombarding(a))) && resource &&
        (resource->id() == RES::port_id || resource->id() == RES::city_id || resource->id() == RES::capital_id) &&
        resource->strength() < r0) {
      // Bombers and rockets bomb; the other attackers that get here are named as shore
      // bombardment.
      const char* key = a.id() == U::bombers_id || a.id() == U::rockets_id ? "#DAMAGED_FROM_BOMBING="
                                                                           : "#DAMAGED_FROM_SHORE_BOMBARDMENT=";
      const SUMMARY_ENTRY entry{resource_label + " " + localized_text(key), tile_flag_country(tile)};
      // A second strike on the same place gives an equal entry, which is dropped, so the summary
      // names the place once.
      if (std::find(losses_summary_list_.begin(), losses_summary_list_.end(), entry) == losses_summary_list_.end())
        losses_summary_list_.push_back(entry);
    }

    // 12. The playback applies the strengths of the computer's attack.
    if (ai_turn) {
      // Must stay after steps 9 and 11, which compare the resource's present strength with r0. The
      // booked losses, build list changes and production points are not undone here.
      if (a.strength() != a0) a.set_strength(a0);
      if (defender && defender->strength() != d0) defender->set_strength(d0);
      // An r0 of 0 means the resource was not part of the attack or was already at 0, so there is
      // nothing to put back.
      if (resource && resource->strength() != r0 && r0 != 0) resource->set_strength(r0);
    }
  } catch (...) {
    rescue("animate_unit_combat_and_tile_control_update");
  }
}

}  // namespace qv7::game
