// The Campaign menu's data dialogs, the map size and shift, the pop-up
// commands on selected map entries (owner, weather zone, move, delete,
// rename, properties, transports, unit modes), About and Go to.

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/sub.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "editor/dialogs/files/about_dialog.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/campaign/economy_dialog.hpp"
#include "editor/dialogs/scripts/event_script_dialog.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "editor/dialogs/campaign/movement_cost_dialog.hpp"
#include "editor/dialogs/map/properties_dialog.hpp"
#include "editor/dialogs/map/rename_dialog.hpp"
#include "editor/dialogs/campaign/resource_dialog.hpp"
#include "editor/dialogs/map/select_map_position_dialog.hpp"
#include "editor/dialogs/map/select_weather_zone_dialog.hpp"
#include "editor/dialogs/map/set_owner_controller_dialog.hpp"
#include "editor/dialogs/map/shift_map_dialog.hpp"
#include "editor/dialogs/campaign/terrain_dialog.hpp"
#include "editor/dialogs/campaign/weather_zone_dialog.hpp"
#include "editor/display/map_window.hpp"
#include "editor/main_window.hpp"
#include "editor/map_edit_rules.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/menu.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/status_bar.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

COUNTRY& MAIN_WINDOW::editable_country(CAMPAIGN& campaign, std::int32_t id) {
  return must(must(campaign.country_array()).item(id));
}

// True for a neutral country, and for a minor one short of full activation even when it has taken
// a side. A major country qualifies only while neutral. load_into_transport uses the answer to
// decide whether the initial units list must follow a change on the map.
bool MAIN_WINDOW::initial_unit_rule(const COUNTRY& country) {
  return country.alignment() == ALIGN::neutral_alignment ||
         (COUNTRY_ID_CONSTANTS::is_minor_country_id(country.id()) && country.activation() != ALIGN::full_activation);
}

// Entries are matched by deep comparison, not by identity, so a separate copy of the unit is found
// too. The unit must therefore still be unchanged when this is called. The cursor steps on only
// when nothing was removed, and every equal entry goes.
void MAIN_WINDOW::remove_initial_entries(COUNTRY& country, const ref<UNIT>& unit) {
  auto& initial = must(country.initial_units_list());
  for (initial.start(); !initial.is_empty() && !initial.after();) {
    if (deep_equal(std::static_pointer_cast<ANY>(must(initial.item()).object()), std::static_pointer_cast<ANY>(unit))) {
      initial.remove();
    } else {
      initial.forth();
    }
  }
}

void MAIN_WINDOW::append_initial_entry(COUNTRY& country, const ref<UNIT>& unit, std::int32_t x, std::int32_t y) {
  auto entry = std::make_shared<DATA_MAP_ENTRY>();
  entry->make(unit, x, y);
  must(country.initial_units_list()).extend(entry);
}

void MAIN_WINDOW::show_warning(const std::string& key) {
  message_box().show(localized_text("#WARNING=") + ":  " + localized_text(key) + "\t", localized_text("#EDITOR_TITLE="),
                     plat::MB_OK | plat::MB_ICONWARNING, this);
}

void MAIN_WINDOW::redraw_without_selection() {
  erase_selection_list_on_map_surface();
  draw_map_to_screen();
}

// Both convoy lists are handled before the layers are drawn, so the drawing shows their new state;
// the screen comes last because it is drawn from the map surface.
void MAIN_WINDOW::convoys_and_redraw() {
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
}

// Only the first selected position counts. The result is null when nothing is selected and also
// when the object there is not a unit, so callers have to test it.
ref<UNIT> MAIN_WINDOW::selected_unit() {
  if (selection_list()->is_empty()) return nullptr;
  const auto& first = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
  return std::dynamic_pointer_cast<UNIT>(object_at(current_map(), first.x(), first.y()));
}

void MAIN_WINDOW::run_data_command(int id) {
  switch (id) {
    case 40032: edit_campaign_data(); return;
    case 40033: edit_country_data(); return;
    case 40034: simple_data_dialog(terrain_dialog()); return;
    case 40035: simple_data_dialog(resource_dialog()); return;
    case 40036:
      simple_data_dialog(movement_cost_dialog());
      // The check follows the dialog because it has to see the values as the user left them.
      verify_integrity_of_movement_cost_values();
      return;
    case 40037: simple_data_dialog(economy_dialog()); return;
    case 40038:
      clear_undo_history();
      change_cursor_to_wait();
      weather_zone_dialog().run_modal();
      // The weather map is checked against the edited zones before it is drawn, so the surface
      // never shows the unchecked state.
      verify_integrity_of_weather_map();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      change_cursor_to_default();
      return;
    case 40039:
    case 40040: edit_scripts(id); return;
    case 40058: edit_map_size(); return;
    case 40059: shift_contents(); return;
    case 40060:
      change_cursor_to_wait();
      set_owner_controller_dialog().run_modal();
      convoys_and_redraw();
      verify_integrity_of_resource_research_values();
      redraw_without_selection();
      change_cursor_to_default();
      return;
    case 40061: set_weather_zone(); return;
    case 40062:
      change_cursor_to_wait();
      set_move_lock(false);
      redraw_without_selection();
      set_moving_object(false);
      change_cursor_to_default();
      return;
    case 40063:
      // Starts a move: menus and tool buttons are locked and the status bar asks for a
      // destination. The lock outlasts this command; 40062 lifts it again, and so does
      // load_into_transport for 40068 and 40069.
      set_move_lock(true);
      set_moving_object(true);
      status_bar().set_text(0, localized_text("#LEFT_CLICK_DESTINATION_TILE=") + ", " +
                                   localized_text("#RIGHT_CLICK_TO_CANCEL="));
      change_cursor_to_default();
      return;
    case 40064:
      change_cursor_to_wait();
      delete_map_entries();
      change_cursor_to_default();
      return;
    case 40065:
    case 40066:
      clear_undo_history();
      change_cursor_to_wait();
      if (id == 40065) {
        rename_dialog().run_modal();
      } else {
        properties_dialog().run_modal();
      }
      redraw_without_selection();
      change_cursor_to_default();
      return;
    case 40067:
      change_cursor_to_wait();
      about_dialog().run_modal();
      change_cursor_to_default();
      return;
    case 40068:
    case 40069: load_into_transport(id == 40069); return;
    case 40070: go_to_map_position(); return;
    default: break;
  }
  // The unit mode commands share one handler that works out the mode from the id. An id outside
  // 40071 to 40079 that no case above took does nothing.
  if (id >= 40071 && id <= 40079) set_unit_mode(id);
}

void MAIN_WINDOW::simple_data_dialog(plat::Dialog& dialog) {
  // Undo steps recorded before the dialog do not survive it, even if the user changes nothing
  // there.
  clear_undo_history();
  change_cursor_to_wait();
  dialog.run_modal();
  change_cursor_to_default();
}

void MAIN_WINDOW::edit_campaign_data() {
  clear_undo_history();
  change_cursor_to_wait();
  CAMPAIGN_DATA_DIALOG& dialog = campaign_data_dialog();
  dialog.run_modal();
  // The centre is read after the dialog has closed and compared with the one the dialog kept from
  // before. The view moves only if the two differ or there was no old centre; a campaign without a
  // centre leaves the view alone.
  const ref<MAP_POSITION>& centre = must(must(game()).campaign()).center_position();
  const ref<MAP_POSITION>& old_centre = dialog.old_center_position();
  if (centre && (!old_centre || !same_map_position(*old_centre, *centre))) center_map_on_map_position(*centre, true);
  change_cursor_to_default();
}

// After the dialog the work runs in a fixed order: convoys and unit map, then the four value
// checks, then the occupier update for the changed countries. The updating flag is set throughout
// and must be cleared at the end.
void MAIN_WINDOW::edit_country_data() {
  erase_selection_list_on_map_surface();
  clear_undo_history();
  change_cursor_to_wait();
  COUNTRY_DATA_DIALOG& dialog = country_data_dialog();
  dialog.run_modal();
  set_updating(true);
  change_cursor_to_wait();
  convoys_and_redraw();
  verify_mirror_status_of_unit_map();
  on_paint();
  status_bar().set_text(0, localized_text("#UPDATING="));
  verify_integrity_of_unit_cost_values();
  verify_integrity_of_unit_combat_target_info();
  verify_integrity_of_resource_research_values();
  verify_integrity_of_unit_research_values();
  // The list of changed countries is built only now, after the checks, and copied for the occupier
  // update. The dialog's original country array is reset last, once the list has been used.
  dialog.set_update_list();
  LINKED_LIST<std::int32_t> changed;
  for (std::int32_t country : dialog.update_list()) changed.extend(country);
  update_country_occupier(changed, false);
  dialog.reset_original_country_array();
  status_bar().set_text(0, localized_text("#FOR_HELP="));
  change_cursor_to_default();
  if (add_unit_dialog_shown()) refresh_add_unit_dialog();
  if (map_window() && map_window()->exists() && map_window()->is_visible()) {
    draw_map_on_mini_map_dc();
    map_window()->invalidate();
  }
  set_updating(false);
}

// Without a file name no dialog opens and a warning is shown instead. The AI command (40039) ends
// there or after its dialog; the event command goes on to the redraw in both cases, since event
// scripts include the convoy script that the routes follow.
void MAIN_WINDOW::edit_scripts(int id) {
  if (file_name_.empty()) {
    show_warning("#CAMPAIGN_NAME_WARNING=");
    if (id == 40039) return;
  } else {
    change_cursor_to_wait();
    SCRIPT_DIALOG& dialog = id == 40039 ? static_cast<SCRIPT_DIALOG&>(ai_script_dialog()) : event_script_dialog();
    dialog.run_modal();
    change_cursor_to_default();
    if (id == 40039) return;
  }
  convoys_and_redraw();
  on_paint();
}

// Shared by the map size and map shift commands. The capital and industrial centre repairs look up
// resources on the map, so they must come after the resource map's own check; otherwise they would
// judge cities by unchecked entries.
void MAIN_WINDOW::after_map_change() {
  verify_integrity_of_river_map();
  verify_integrity_of_terrain_map();
  verify_integrity_of_resource_map();
  verify_integrity_of_unit_map();
  verify_integrity_of_weather_map();
  verify_integrity_of_capitals_list();
  verify_integrity_of_industrial_centers_list();
  verify_mirror_status_of_unit_map();
}

void MAIN_WINDOW::edit_map_size() {
  erase_selection_list_on_map_surface();
  clear_undo_history();
  change_cursor_to_wait();
  MAP_SIZE_DIALOG& dialog = map_size_dialog();
  dialog.run_modal();
  // Any other result skips the repairs and the redraw, but the selection and the undo history are
  // already gone by then.
  if (dialog.result_id() == 1) {
    after_map_change();
    // Offsets and the last position belong to the old size and could lie outside a smaller map, so
    // both are reset before anything is drawn.
    set_map_offsets(0, 0);
    reset_last_map_position();
    if (map_window() && map_window()->exists() && map_window()->is_visible()) map_window()->resize_and_move_window();
    reset_map_surface_data();
    draw_map_to_screen();
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::shift_contents() {
  if (file_name_.empty() || protected_name(file_name_)) {
    if (file_name_.empty()) {
      show_warning("#CAMPAIGN_NAME_WARNING=");
    } else {
      // Only the part after the last backslash is shown. Without a backslash rfind gives npos, and
      // npos + 1 wraps to 0, so the whole name appears.
      message_box().show(localized_text("#WARNING=") + ":  '" + file_name_.substr(file_name_.rfind('\\') + 1) + "' " +
                             localized_text("#PROTECTED=") + "\t",
                         localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
    }
    change_cursor_to_default();
    return;
  }
  change_cursor_to_wait();
  const bool ai_passed = ai_script_integrity_verified();
  // The event scripts are checked only if the AI scripts passed. That makes ai_passed enough to
  // choose the dialog to open: 40039 when the AI check failed, 40040 when the event check did. The
  // shift itself does not resume afterwards; the user has to start it again.
  if (!ai_passed || !event_script_integrity_verified()) {
    show_warning("#SHIFT_MAP_ERROR=");
    on_menu_command(ai_passed ? 40040 : 40039);
    change_cursor_to_default();
    return;
  }
  erase_selection_list_on_map_surface();
  clear_undo_history();
  SHIFT_MAP_DIALOG& dialog = shift_map_dialog();
  dialog.run_modal();
  if (dialog.result_id() == 1) {
    after_map_change();
    if (map_window() && map_window()->exists() && map_window()->is_visible()) map_window()->resize_and_move_window();
    // The convoy routes follow the shifted convoy script, or go when it no
    // longer passes its check.
    CAMPAIGN& campaign = must(must(game()).campaign());
    // The stamp is zeroed before the reload, and the convoy lists are handled after it, so the
    // layers are drawn with routes taken from the reloaded script.
    must(campaign.event_script_stamp_array()).put(0, EVENT_SCRIPT_ID_CONSTANTS::convoy_script_id);
    reload_and_wipe_out_problem_event_scripts();
    handle_active_convoy_event_list();
    handle_inactive_convoy_event_list();
    draw_map_layers_on_map_surface();
    reset_map_surface_data();
    draw_map_to_screen();
  }
  set_focus();
  show(true);
  invalidate();
  on_paint();
  change_cursor_to_default();
}

void MAIN_WINDOW::set_weather_zone() {
  change_cursor_to_wait();
  if (must(must(must(game()).campaign()).weather_zone_list()).is_empty()) {
    // With no zones to choose from, the zone editor opens instead. The selection is kept, so the
    // command can be given again once a zone exists.
    show_warning("#WEATHER_ZONE_WARNING=");
    on_menu_command(40038);
  } else {
    select_weather_zone_dialog().run_modal();
    redraw_without_selection();
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::set_move_lock(bool locked) {
  const std::uint32_t state = plat::MF_BYPOSITION | (locked ? plat::MF_GRAYED : plat::MF_ENABLED);
  // The last entry of the file menu is left out and stays usable during a move: with 6 items,
  // positions 0 to 4 are switched and 5 is not. The two other menus are switched completely.
  for (std::int32_t p = 0; p + 1 < file_menu().item_count(); ++p) file_menu().enable_item(static_cast<std::uint32_t>(p), state);
  for (plat::Menu* menu : {&map_menu(), &campaign_menu()}) {
    for (std::int32_t p = 0; p < menu->item_count(); ++p) menu->enable_item(static_cast<std::uint32_t>(p), state);
  }
  for (std::int32_t button : {40001, 40002, 40003}) tool_bar().enable_button(button, !locked);
  for (std::int32_t button = 40023; button <= 40031; ++button) tool_bar().enable_button(button, !locked);
}

void MAIN_WINDOW::load_into_transport(bool amphibious) {
  // The lock goes first, so that the early return for a country without prototypes also leaves the
  // menus usable.
  set_move_lock(false);
  change_cursor_to_wait();
  CAMPAIGN& campaign = must(must(game()).campaign());
  const ref<UNIT> unit = selected_unit();
  if (!unit) throw FAILURE("no unit to load at the selected position");
  COUNTRY& country = editable_country(campaign, unit->country_id());
  // A neutral country has no transport prototypes: the move is cancelled
  // before anything changes.
  const std::int32_t block = COUNTRY_ID_CONSTANTS::is_major_country_id(unit->country_id()) ? unit->country_id()
                             : country.alignment() == ALIGN::allied_alignment              ? 7
                             : country.alignment() == ALIGN::axis_alignment                ? 8
                                                                                           : 0;
  // Block 0 comes up only for a country that is not major and belongs to neither side. Nothing has
  // been changed and no undo point set, so ending the move is enough.
  if (block == 0) {
    redraw_without_selection();
    set_moving_object(false);
    change_cursor_to_default();
    return;
  }
  set_undo_point();
  const bool recorded = initial_unit_rule(country);
  // This has to happen before the entrenchment is cleared below, or a stored copy of the unit
  // would no longer compare equal and its entry would remain.
  if (recorded) remove_initial_entries(country, unit);
  const auto& prototypes = must(must(game()).unit_sprite_data_list());
  // Each block spans 34 prototypes. Block 1 gives 31 for the amphibious transport and 30 for the
  // other; an allied minor country uses block 7 and gets 235 or 234.
  const std::int32_t number = 34 * block - (amphibious ? 3 : 4);
  // A deep copy is taken so that the setters below change this transport and not the shared
  // prototype.
  auto transport = std::dynamic_pointer_cast<TRANSPORT>(deep_twin(std::static_pointer_cast<ANY>(prototypes.i_th(number))));
  if (!transport) throw FAILURE("unit prototype " + std::to_string(number) + " is no transport");
  if (auto* land = dynamic_cast<LAND_UNIT*>(unit.get())) land->set_entrenchment(0);
  transport->set_unit(unit);
  transport->set_country_id(unit->country_id());
  transport->set_control_id(unit->control_id());
  transport->set_strength(unit->strength());
  transport->set_experience(unit->experience());
  transport->set_supply(amphibious ? 9 : 10);
  // The values are copied too, which keeps the country's own table intact. Attack and defence each
  // become the rounded mean of three values: 2, 3 and 3 give 8 / 3.0 = 2.67, so 3. Dividing by 3.0
  // keeps the fraction that whole-number division would drop.
  auto values = deep_twin(must(country.combat_target_info()).item(amphibious ? 15 : 14));
  values->set_o(round_half_away((values->na() + values->ca() + values->ua()) / 3.0));
  values->set_d(round_half_away((values->nd() + values->cd() + values->ud()) / 3.0));
  transport->set_combat_target_info(values);
  const std::string type_name = unit_names()->item(unit->id());
  // The type name is that of the unit being carried. A unit named "First" of type "Infantry" gives
  // "First Infantry"; an unnamed one gives just "Infantry".
  transport->set_name(unit->name().empty() ? type_name : unit->name() + " " + type_name);
  // A reference to an object that the selection list holds, so the list may be wiped only after
  // the source tile has been cleared.
  const auto& source = must(std::dynamic_pointer_cast<MAP_POSITION>(selection_list()->first()));
  const MAP_POSITION& destination = must(last_map_position());
  put_object(current_map(), transport, destination.x(), destination.y());
  put_object(current_map(), nullptr, source.x(), source.y());
  // The transport takes the place of the entry removed above, now at the destination, so the
  // initial units list agrees with the map.
  if (recorded) append_initial_entry(country, transport, destination.x(), destination.y());
  selection_list()->wipe_out();
  verify_integrity_of_unit_map();
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  set_moving_object(false);
  change_cursor_to_select();
  // The conversion is one undo step of its own.
  set_redo_point();
}

void MAIN_WINDOW::go_to_map_position() {
  change_cursor_to_wait();
  SELECT_MAP_POSITION_DIALOG& dialog = select_map_position_dialog();
  dialog.run_modal();
  if (dialog.result_id() == 1) {
    const MAP_POSITION& position = must(dialog.center_position());
    center_map_on_map_position(position, true);
    // The outline is left out for odd columns in the last row. With a map height of 50, position
    // (3, 49) is centred without an outline, while (2, 49) gets one.
    if (!(position.x() % 2 == 1 && position.y() == map_height() - 1))
      draw_yellow_outline_on_map_surface(position.x(), position.y());
    draw_map_to_screen();
  }
  change_cursor_to_default();
}

// Each cast gives null when the unit is of another kind or there is no unit, so a command that
// does not fit changes no mode. The selection is dropped and the map redrawn either way.
void MAIN_WINDOW::set_unit_mode(int id) {
  const ref<UNIT> unit = selected_unit();
  UNIT* u = unit.get();
  auto* sub = dynamic_cast<SUB*>(u);
  auto* air = dynamic_cast<AIR_FLEET*>(u);
  auto* carrier = dynamic_cast<CARRIER*>(u);
  auto* hq = dynamic_cast<HQ*>(u);
  auto* paratroops = dynamic_cast<PARATROOPS*>(u);
  auto air_mode = [&](std::int32_t mode) {
    if (air) {
      air->set_mode(mode);
    } else if (carrier) {
      carrier->set_mode(mode);
    }
  };
  switch (id) {
    case 40071:
    case 40072:
      // The mode is the distance from a base id: 40071 and 40072 give 0 and 1 here, 40074 to 40076
      // give 1 to 3 for air fleets and carriers, and 40077 and 40078 give 1 and 2 for an HQ. Mode
      // 0 of those last three kinds is the shared command 40073.
      if (sub) sub->set_mode(id - 40071);
      break;
    case 40073:
      if (air || carrier) {
        air_mode(0);
      } else if (hq) {
        hq->set_mode(0);
      }
      break;
    case 40074:
    case 40075:
    case 40076: air_mode(id - 40073); break;
    case 40077:
    case 40078:
      if (hq) hq->set_mode(id - 40076);
      break;
    default:
      // From run_data_command only 40079 arrives here. It is a toggle, so giving it twice restores
      // the first state.
      if (paratroops) paratroops->set_prepared(!paratroops->prepared());
      break;
  }
  change_cursor_to_wait();
  redraw_without_selection();
  change_cursor_to_default();
}

}  // namespace qv7::editor
