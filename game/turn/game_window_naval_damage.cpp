// Storm damage to the moving side's ships at sea.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// The storm chance of a ship type in percent.
std::int32_t storm_chance(std::int32_t unit_id) {
  switch (unit_id) {
    case 9:
    case 11:
      return 15;
    case 10:
    case 14:
      return 10;
    case 12:
      return 5;
    case 15:
      return 40;
    default:
      return 0;
  }
}

}  // namespace

void GAME_WINDOW::handle_naval_damages_at_sea() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    const OPTIONS& options = *rules.options();
    change_cursot_to_wait();
    bool storm_sound_played = false;
    const bool visible = !(ai_turn && options.fog_of_war());
    const auto play_storm_sound = [&] {
      if (sound_effects() && sound() && !storm_sound_played) sound()->play_storm_sound();
    };
    const ref<POSITION_LIST> positions = rules.unit_position_list();
    for (const ref<MAP_POSITION>& p : *positions) {
      const ref<UNIT> unit = campaign.unit_map()->item_at(p->x(), p->y());
      if (unit->type_id() != TYPE::water_type_id ||
          !(campaign.axis_turn() ? rules.axis_unit(unit) : rules.allied_unit(unit)))
        continue;
      const std::int32_t zone = campaign.weather_map()->item_at(p->x(), p->y());
      if (!options.weather() || zone == 0 || campaign.weather_zone_list()->i_th(zone)->secondary() != 1) continue;
      if (!rules.random_boolean(storm_chance(unit->id()))) continue;
      if (rules.has_resource(p) || rules.adjacent_resource_type(p, 2, 0, 0, false)) continue;
      if (visible) {
        center_map_on_map_position(*p, true);
        delay(250);
        draw_unit_selection_highlight_on_map_surface(*p);
        draw_map_to_screen();
        delay(1000);
      }
      const bool transport = unit->id() == U::transport_id || unit->id() == U::amphibious_transport_id;
      const std::string name = unit->name().empty() || transport ? unit_names()->item(unit->id()) : unit->name();
      const std::int32_t country_id = unit->country_id();
      if (unit->strength() <= 1) {
        if (visible) {
          play_storm_sound();
          splash_message_dialog()->activate_dialog(2000, name + " " + localized_text("#LOST_AT_SEA="), country_id);
          draw_map_to_screen();
          delay(250);
        }
        unit->set_strength(unit->strength() - 1);
        rules.remove_unit(p);
        ARRAY<std::int32_t>& losses = *campaign.country_array()->item(country_id)->losses()->unit_losses_array();
        losses.put(losses.item(unit->id()) + 1, unit->id());
        // A transport's cargo is lost with it and leaves the build list; an
        // empty transport counts alone.
        ref<UNIT> named = unit;
        if (transport) {
          const auto carrier = std::dynamic_pointer_cast<TRANSPORT>(unit);
          named = carrier ? carrier->unit() : nullptr;
          if (named) losses.put(losses.item(named->id()) + 1, named->id());
        }
        if (named && rules.build_list_has_unit_name(country_id, named->id(), named->name()))
          rules.remove_build_list_name(country_id, named->id(), named->name());
      } else {
        if (visible) {
          play_storm_sound();
          splash_message_dialog()->activate_dialog(2000, name + " " + localized_text("#DAMAGED_AT_SEA="),
                                                   country_id);
          draw_map_to_screen();
          delay(250);
        }
        unit->set_strength(unit->strength() - 1);
      }
      if (visible) {
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        delay(250);
      }
      storm_sound_played = true;
    }
    change_cursor_to_default();
  } catch (...) {
    rescue("handle_naval_damages_at_sea");
  }
}

}  // namespace qv7::game
