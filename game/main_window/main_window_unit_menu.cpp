// The unit command pop-up: rebuilt on every right click for the tile's
// unit, resource, terrain and river, with the items the rules forbid now
// greyed and the modes checked; the tile is selected and the menu shown.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/sub.hpp"
#include "common/model/sub_mode_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/ui/menu.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;
using SUB_MODE = SUB_MODE_CONSTANTS;

// What one tile holds, with null for each layer that has nothing there. unit is filled in even
// when fog hides it; code that shows something to the player has to ask visible_unit instead.
struct TILE_CONTENT {
  ref<TERRAIN> river;
  ref<TERRAIN> terrain;
  ref<RESOURCE> resource;
  ref<UNIT> unit;
  bool visible_unit = false;
};

TILE_CONTENT content_at(GAME& rules, const MAP_POSITION& p) {
  const CAMPAIGN& campaign = must(rules.campaign());
  TILE_CONTENT c;
  c.river = campaign.river_map()->item_at(p.x(), p.y());
  c.terrain = campaign.terrain_map()->item_at(p.x(), p.y());
  c.resource = campaign.resource_map()->item_at(p.x(), p.y());
  c.unit = campaign.unit_map()->item_at(p.x(), p.y());
  // Without the fog option every unit is visible. With it, only the hidden value conceals one;
  // other fog values still show it.
  c.visible_unit = c.unit && (!must(rules.options()).fog_of_war() ||
                              campaign.fog_of_war_map()->item_at(p.x(), p.y()) != FOG::fog_hidden);
  return c;
}

// False for a unit of another class, so callers can ask without testing the type first. The next
// two helpers work the same way.
bool unloaded_land_unit(const UNIT& unit) {
  const auto* land = dynamic_cast<const LAND_UNIT*>(&unit);
  return land && land->unloaded();
}

bool prepared(const UNIT& unit) {
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return paratroops && paratroops->prepared();
}

bool fortifying(const UNIT& unit) {
  const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
  return engineers && engineers->fortification_start_date();
}

}  // namespace

// Builds and shows the pop-up in a fixed order: fill the menu, select the tile, redraw, then
// enable and tick the items, which must already be in the menu.
void MAIN_WINDOW::unit_command_pop_up(int x, int y, const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const TILE_CONTENT c = content_at(rules, *p);
  // The menus are emptied and refilled even when the tile turns out to have nothing to offer and
  // the return below shows no menu.
  const std::int32_t upgrade_entry = fill_unit_command_menu(p);
  if (!c.river && !c.terrain && !c.resource && !c.visible_unit) return;
  // The tile is selected, also under a hidden unit.
  if (sound_effects_) sound_play_button_click_sound();
  stop_unit_flashing();
  // River and terrain share one selected position, and resource and unit have their own, so a
  // later command finds the tile under whichever kind it deals with.
  if (c.river || c.terrain) {
    last_terrain_position_selected = p;
    terrain_position_selected = true;
  }
  if (c.resource) {
    last_resource_position_selected = p;
    resource_position_selected = true;
  }
  if (c.unit) {
    last_unit_position_selected = p;
    unit_position_selected = true;
    if (c.unit->id() == U::air_fleet_id || c.unit->id() == U::carrier_id)
      air_fleet_range_list = rules.calculate_air_fleet_range_list(p, false);
  }
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  enable_unit_commands(p);
  check_unit_modes(p);
  plat::Menu& menu = unit_command_menu();
  // When both entries of the upgrade sub menu are greyed, the entry that opens it is greyed too.
  // It has no command id, so it is addressed by position, which stays valid because later items
  // are only appended behind it. A value of -1 means there is no such sub menu.
  if (resource_position_selected && unit_position_selected && upgrade_entry >= 0 && menu.has_item(36) &&
      menu.has_item(37) && !menu.is_enabled(36) && !menu.is_enabled(37))
    menu.enable_item(static_cast<std::uint32_t>(upgrade_entry), plat::MF_BYPOSITION | plat::MF_GRAYED);
  if (c.resource) draw_resource_text_to_screen(p->x(), p->y());
  // A hidden unit gets no text, as that would give it away.
  if (c.visible_unit) draw_unit_text_to_screen(p->x(), p->y());
  show_pop_up_menu(menu, x, y);
}

// Decides which items appear, by campaign switches, ownership and unit type; whether they can be
// used now is left to enable_unit_commands. Returns the position of the upgrade sub menu, or -1 if
// there is none.
std::int32_t MAIN_WINDOW::fill_unit_command_menu(const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const TILE_CONTENT c = content_at(rules, *p);
  plat::Menu& menu = unit_command_menu();
  plat::Menu& upgrades = upgrade_command_menu();
  plat::Menu& properties = properties_command_menu();
  menu.remove_all();
  upgrades.remove_all();
  properties.remove_all();
  const bool friendly_unit = c.unit && rules.friendly_unit(c.unit);
  const bool friendly_resource = c.resource && rules.friendly_resource(c.resource, p);
  // The -1 stands for no unit. Names are looked up with type only where a friendly or visible unit
  // is known to exist, so it is never used as an index.
  const std::int32_t type = c.unit ? c.unit->id() : -1;
  const std::int32_t kind = c.unit ? c.unit->type_id() : 0;
  // True if some switch can have put an item for a friendly unit above the properties, which then
  // need a separator.
  const bool any_unit_switch = campaign.reinforcement() || campaign.elite_reinforcement() || campaign.upgrades() ||
                               campaign.operational_movement() || campaign.transports() ||
                               campaign.amphibious_transports() || campaign.disbanding();
  std::int32_t upgrade_entry = -1;
  // Reinforcement.
  if (friendly_unit && type != U::transport_id && type != U::amphibious_transport_id) {
    if (campaign.reinforcement()) menu.append_item(34, localized_text("#CMD_REINFORCE="));
    if (campaign.elite_reinforcement()) menu.append_item(35, localized_text("#CMD_ELITE_REINFORCEMENTS="));
  }
  // Upgrade.
  if (campaign.upgrades()) {
    const bool unit_upgrade = friendly_unit && type != U::hq_id;
    // If unit and resource can both be upgraded, a sub menu names the two; with just one of them
    // the command stands directly in the menu.
    if (friendly_resource && unit_upgrade) {
      upgrades.append_item(37, unit_names()->item(type));
      upgrades.append_item(36, resource_names()->item(c.resource->id()));
      menu.append_sub_menu(upgrades, localized_text("#CMD_UPGRADE="));
      // The entry just appended is the last one. After two reinforcement items the count is 3, so
      // the position is 2.
      upgrade_entry = menu.item_count() - 1;
    } else if (unit_upgrade) {
      menu.append_item(37, localized_text("#CMD_UPGRADE="));
    } else if (friendly_resource) {
      menu.append_item(36, localized_text("#CMD_UPGRADE="));
    }
  }
  // Unit orders.
  if (friendly_unit) {
    const bool improvements = campaign.reinforcement() || campaign.elite_reinforcement() || campaign.upgrades();
    if (kind == TYPE::land_type_id) {
      // Relies on the ids from hq_id to tank_group_id being consecutive, with partisans added
      // separately. enable_unit_commands repeats this test for items 39 and 40, so a change must
      // be made in both.
      const bool carried = (type >= U::hq_id && type <= U::tank_group_id) || type == U::partisans_id;
      if (improvements) menu.append_separator();
      if (campaign.operational_movement()) menu.append_item(38, localized_text("#CMD_OPERATE="));
      if (carried && campaign.transports()) menu.append_item(39, localized_text("#CMD_TRANSPORT="));
      if (carried && campaign.amphibious_transports())
        menu.append_item(40, localized_text("#CMD_AMPHIBIOUS_TRANSPORT="));
      if (campaign.disbanding()) menu.append_item(42, localized_text("#CMD_DISBAND="));
      // Repeats the conditions of the items above, so the line before the rename item is drawn
      // only if at least one of them was added.
      if (campaign.operational_movement() || campaign.disbanding() ||
          ((campaign.transports() || campaign.amphibious_transports()) && carried))
        menu.append_separator();
      menu.append_item(43, localized_text("#CMD_RENAME="));
    } else if (type == U::transport_id || type == U::amphibious_transport_id) {
      // Transports were given no reinforcement items, so only an upgrade item can stand above this
      // separator.
      if (campaign.upgrades()) menu.append_separator();
      menu.append_item(41, localized_text("#CMD_UNLOAD="));
      menu.append_separator();
      menu.append_item(43, localized_text("#CMD_RENAME="));
    } else {
      if (improvements) menu.append_separator();
      menu.append_item(43, localized_text("#CMD_RENAME="));
    }
  }
  // Properties.
  const std::string properties_text = localized_text("#CMD_PROPERTIES=");
  // A tile with exactly one thing on it gets a direct properties item; otherwise a sub menu lists
  // them. A hidden unit counts as absent in every branch, so the menu does not reveal it.
  if (c.river && !c.terrain && !c.resource && !c.visible_unit) {
    menu.append_item(44, properties_text);
  } else if (c.terrain && !c.river && !c.resource && !c.visible_unit) {
    menu.append_item(45, properties_text);
  } else if (c.resource && !c.river && !c.terrain && !c.visible_unit) {
    if (friendly_resource && campaign.upgrades()) menu.append_separator();
    menu.append_item(46, properties_text);
  } else if (c.visible_unit && !c.river && !c.terrain && !c.resource) {
    if (friendly_unit && any_unit_switch) menu.append_separator();
    menu.append_item(47, properties_text);
  } else {
    if ((friendly_unit && any_unit_switch) || (friendly_resource && campaign.upgrades())) menu.append_separator();
    if (c.visible_unit) properties.append_item(47, unit_names()->item(type));
    if (c.resource) properties.append_item(46, resource_names()->item(c.resource->id()));
    if (c.terrain) properties.append_item(45, terrain_names()->item(c.terrain->id()));
    if (c.river) properties.append_item(44, terrain_names()->item(c.river->id()));
    // A tile with nothing to show also reaches this branch; its empty sub menu is not attached.
    if (properties.item_count() > 0) menu.append_sub_menu(properties, properties_text);
  }
  // Modes.
  if (friendly_unit) {
    plat::Menu* modes = nullptr;
    if (type == U::sub_id) modes = &sub_mode_menu();
    else if (type == U::air_fleet_id || type == U::carrier_id)
      modes = &air_fleet_mode_menu();
    else if (type == U::hq_id)
      modes = &hq_mode_menu();
    else if (type == U::paratroops_id)
      modes = &prepare_command_menu();
    else if (type == U::engineers_id)
      modes = &fortify_command_menu();
    // At most one mode menu is attached, chosen by the unit's type. These menus are not emptied
    // above, so their ticks survive until check_unit_modes sets them again.
    if (modes) {
      menu.append_separator();
      menu.append_sub_menu(*modes, localized_text("#CMD_SET_MODE="));
    }
  }
  // Cancel is added only to a menu that has something in it, so an empty tile leaves the menu
  // empty.
  if (menu.item_count() > 0) {
    menu.append_separator();
    menu.append_item(60, localized_text("#CMD_CANCEL="));
  }
  return upgrade_entry;
}

// Greys or enables the items by the rules of the moment. It also replaces unit_operate_list when
// the tile holds a land unit.
void MAIN_WINDOW::enable_unit_commands(const ref<MAP_POSITION>& p) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const TILE_CONTENT c = content_at(rules, *p);
  plat::Menu& menu = unit_command_menu();
  const auto enable = [&](std::int32_t id, bool on) {
    menu.enable_item(static_cast<std::uint32_t>(id), on ? plat::MF_ENABLED : plat::MF_GRAYED);
  };
  const auto country = [&](std::int32_t id) -> const COUNTRY& { return must(campaign.country_array()->item(id)); };
  // War means full activation here; a lower value does not count.
  const auto at_war = [&](std::int32_t id) { return country(id).activation() == ALIGN::full_activation; };
  const ref<TILE> tile = campaign.tile_map()->item_at(p->x(), p->y());
  const std::int32_t zone_index = campaign.weather_map()->item_at(p->x(), p->y());
  // No zone is used when the weather option is off or the tile's index is 0. Both flags below are
  // then false, so weather forbids nothing.
  const WEATHER* zone =
      options.weather() && zone_index != 0 ? campaign.weather_zone_list()->i_th(zone_index).get() : nullptr;
  const bool frozen = zone && zone->zone() == 1;
  // A frozen zone is also snowbound, so what snow forbids, frost forbids too; the reverse does not
  // hold.
  const bool snowbound = frozen || (zone && zone->primary() == 2);
  const bool friendly_resource = c.resource && rules.friendly_resource(c.resource, p);
  // 36: the resource's upgrade.
  enable(36, friendly_resource && rules.upgradeable_resource(c.resource, tile) && c.resource->strength() > 4 &&
                 !(at_war(tile->country_id()) && rules.adjacent_units(1, p, tile->type_id(), 1, true, true)));
  // Everything below concerns the unit, while item 36 above applies to a tile without one as well.
  if (!c.unit) return;
  const UNIT& u = *c.unit;
  const std::int32_t type = u.id();
  const std::int32_t kind = u.type_id();
  const bool friendly = rules.friendly_unit(c.unit);
  const bool land = dynamic_cast<const LAND_UNIT*>(&u) != nullptr;
  const bool unloaded = unloaded_land_unit(u);
  const bool has_points = u.action_points() != 0;
  // Never true for a country that is not at war, whoever stands next to the unit.
  const auto blocked = [&](std::int32_t movement) {
    return at_war(u.country_id()) && rules.adjacent_units(1, p, movement, 1, true, true);
  };
  // A price equal to the points at hand is still affordable. The country in control_id pays, while
  // the research discount in move_price is that of country_id.
  const auto affordable = [&](double factor) {
    return move_price(u, factor) <= country(u.control_id()).mpp();
  };
  // 37: the unit's upgrade.
  enable(37, friendly && type >= U::corps_id && type <= U::sub_id && has_points && rules.upgradeable_unit(c.unit) &&
                 !blocked(kind) &&
                 ((kind == TYPE::water_type_id && friendly_resource) || (land && !unloaded && u.supply() > 4)));
  // 34 and 35: reinforcement.
  const auto* transport = dynamic_cast<const TRANSPORT*>(&u);
  // Reasons that forbid both kinds of reinforcement. Supply is not among them; the rules' maximum
  // below settles the amount, and 0 greys the item.
  const bool reinforce_refused =
      (kind == TYPE::water_type_id && (!friendly_resource || (transport && transport->moved()))) || !friendly ||
      !has_points || unloaded || type == U::transport_id || type == U::amphibious_transport_id;
  enable(34, !reinforce_refused && rules.calculate_max_reinforcement_points(p) != 0);
  // The elite kind asks for more: no blocking neighbours and a maximum value other than 0. A
  // blocked unit can thus still have item 34 enabled.
  enable(35, !reinforce_refused && rules.calculate_max_elite_reinforcement_points(p) != 0 && !blocked(kind) &&
                 rules.calculate_max_elite_reinforcement_value(c.unit) != 0);
  // 38: operational move.
  if (land) unit_operate_list = rules.calculate_unit_operate_list(p);
  bool supply_rule = false;
  // Air fleets and bombers need supply of 3 and no railhead. Other units need 5 and, if the
  // campaign uses railheads, a city, capital or fortress on the tile or one of three resource
  // types nearby. At supply 4 a bomber passes and a corps does not.
  if (type == U::air_fleet_id || type == U::bombers_id) {
    supply_rule = u.supply() > 2;
  } else if (u.supply() > 4) {
    const bool city_kind = c.resource && (c.resource->id() == RES::city_id || c.resource->id() == RES::capital_id ||
                                          c.resource->id() == RES::fortress_id);
    supply_rule = !campaign.railheads() || city_kind || rules.adjacent_resource_type(p, 1, 3, 5, false) ||
                  rules.adjacent_resource_type(p, 1, 4, 5, false) || rules.adjacent_resource_type(p, 1, 6, 5, false);
  }
  enable(38, friendly && land && !unit_operate_list->is_empty() && supply_rule && has_points && !unloaded &&
                 !prepared(u) && !fortifying(u) && affordable(0.1));
  // 39 and 40: embarkation.
  const bool carried = (type >= U::hq_id && type <= U::tank_group_id) || type == U::partisans_id;
  const bool embark_base = friendly && land && has_points && !unloaded && carried && !prepared(u) && !fortifying(u) &&
                           rules.adjacent_resource_type(p, 1, 0, 5, false);
  ref<MAP_POSITION> port;
  // The port is looked up only if the unit itself may embark; otherwise it stays null and
  // room_at_port is false without asking about a unit there.
  if (embark_base) port = rules.adjacent_resource_type_position(p, 1, 0, 5, false);
  const bool room_at_port = port && (rules.adjacent_empty_tile(port, 2, 2, true) || !rules.has_unit(port));
  // Looks for one tile to embark on, beside the port or in the port itself. It uses port without a
  // test, so it may run only after room_at_port has proved true, as the order of conditions below
  // ensures.
  const auto embark_scan = [&] {
    auto candidates = rules.adjacent_empty_tile_list(port, 2, 2, true);
    // The candidates are copied so that the port can be added without altering the list the rules
    // returned.
    std::vector<ref<MAP_POSITION>> list(candidates->begin(), candidates->end());
    if (!rules.has_unit(port)) list.push_back(port);
    for (const ref<MAP_POSITION>& q : list) {
      const TILE& t = must(campaign.tile_map()->item_at(q->x(), q->y()));
      // A tile that is not of the mixed land and water type is good at once. A mixed one must
      // belong to the unit's country, or both countries must be at war.
      if (t.type_id() != TYPE::land_and_water_type_id || (at_war(t.country_id()) && at_war(u.country_id())) ||
          t.country_id() == u.country_id())
        return true;
    }
    return false;
  };
  enable(39, embark_base && !frozen && room_at_port && affordable(0.1) && embark_scan());
  // The amphibious kind costs twice the share and is also stopped by snow. For a unit of cost 200
  // without research the prices are 20 and 40, so with 30 points only item 39 is enabled.
  enable(40, embark_base && !snowbound && room_at_port && affordable(0.2) && embark_scan());
  // 41: unloading.
  const bool in_port = c.resource && c.resource->id() == RES::port_id;
  const bool room_ashore = rules.adjacent_empty_tile(p, 2, 1, false);
  bool unload = false;
  // An ordinary transport unloads only in a port, and at least one empty tile ashore must be
  // friendly and either its own country's or that of a fellow country at war. The first such tile
  // settles it.
  if (friendly && type == U::transport_id && has_points && in_port && room_ashore && !frozen) {
    for (const auto around = rules.adjacent_empty_tile_list(p, 2, 1, false); const ref<MAP_POSITION>& q : *around) {
      const ref<TILE> t = campaign.tile_map()->item_at(q->x(), q->y());
      if (rules.friendly_tile(t) &&
          ((at_war(t->country_id()) && at_war(u.country_id())) || t->country_id() == u.country_id())) {
        unload = true;
        break;
      }
    }
  } else if (friendly && type == U::amphibious_transport_id && has_points) {
    // An amphibious transport can use a port or land directly. Snow stops the direct landing but
    // not the port, which only frost closes.
    unload = (in_port && room_ashore && !frozen) ||
             (!rules.calculate_unit_unload_list(p, u.country_id(), true, false)->is_empty() && !snowbound);
  }
  enable(41, unload);
  // 42: disbanding.
  bool disband = friendly && COUNTRY_ID_CONSTANTS::is_major_or_neutral_country_id(u.country_id()) && has_points;
  if (disband && kind == TYPE::water_type_id)
    disband = c.resource && !blocked(1) && !(at_war(u.country_id()) && rules.adjacent_units(1, p, 2, 2, true, true));
  else if (disband)
    disband = u.supply() != 0 && !unloaded && !prepared(u) && !blocked(1);
  enable(42, disband);
  // 56 and 57: paratroops and engineers.
  enable(56, type == U::paratroops_id && !unloaded && (prepared(u) || (!blocked(1) && u.supply() > 6)));
  enable(57, type == U::engineers_id && !c.resource && (fortifying(u) || (!blocked(1) && u.supply() > 4)));
}

// Ticks the current mode in the sub menus. Each item of the unit's kind is set on or off, since
// the mode menus are kept from one click to the next and an old tick would otherwise remain.
void MAIN_WINDOW::check_unit_modes(const ref<MAP_POSITION>& p) {
  const TILE_CONTENT c = content_at(must(game_), *p);
  if (!c.unit) return;
  plat::Menu& menu = unit_command_menu();
  const auto check = [&](std::int32_t id, bool on) {
    menu.check_item(static_cast<std::uint32_t>(id), on ? plat::MF_CHECKED : plat::MF_UNCHECKED);
  };
  const std::int32_t type = c.unit->id();
  if (const auto* sub = dynamic_cast<const SUB*>(c.unit.get()); sub && type == U::sub_id) {
    check(48, sub->mode() == SUB_MODE::sub_hunt_mode);
    // Every mode other than hunting ticks the second item, so exactly one of the two is ticked.
    check(49, sub->mode() != SUB_MODE::sub_hunt_mode);
  } else if (type == U::air_fleet_id || type == U::carrier_id) {
    const auto* fleet = dynamic_cast<const AIR_FLEET*>(c.unit.get());
    const auto* carrier = dynamic_cast<const CARRIER*>(c.unit.get());
    const std::int32_t mode = fleet ? fleet->mode() : (carrier ? carrier->mode() : 0);
    // Mode 2 ticks 52 and clears 50, 51 and 53, the reverse of the offset used in mode_command.
    for (std::int32_t m = 0; m <= 3; ++m) check(50 + m, mode == m);
  } else if (const auto* hq = dynamic_cast<const HQ*>(c.unit.get()); hq && type == U::hq_id) {
    check(50, hq->mode() == HQ_MODE::hq_auto_mode);
    check(54, hq->mode() == HQ_MODE::hq_auto_assisted_mode);
    // Takes whatever is neither of the two automatic modes, so an HQ always has one item ticked.
    check(55, hq->mode() != HQ_MODE::hq_auto_mode && hq->mode() != HQ_MODE::hq_auto_assisted_mode);
  } else if (type == U::paratroops_id) {
    check(56, prepared(*c.unit));
  } else if (type == U::engineers_id) {
    check(57, fortifying(*c.unit));
  }
}

}  // namespace qv7::game
