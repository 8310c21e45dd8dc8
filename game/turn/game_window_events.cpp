// The services the scripted steps of the end of turn share, and the popup,
// annexation, territory, resource and supply scripts.
#include <filesystem>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window_event_walk.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
}  // namespace

// The dialog takes the time first and the country last, the reverse of this signature, so keep the
// swap when changing either one.
void GAME_WINDOW::splash(const std::string& text, std::int32_t country_id, std::int32_t milliseconds) {
  splash_message_dialog()->activate_dialog(milliseconds, text, country_id);
}

// Entries stay as text and country id here; stored_summary turns them into plain strings when a
// snapshot is made.
void GAME_WINDOW::add_activity(const std::string& text, std::int32_t country_id) {
  activity_summary_list_.push_back(SUMMARY_ENTRY{text, country_id});
}

// Text of an event is both displayed and recorded in the activity summary. An empty text returns
// before the splash and the half-second wait, so a script without a message costs no time and
// leaves no summary line.
void GAME_WINDOW::show_event_message(const std::string& text, std::int32_t country_id, std::int32_t milliseconds) {
  if (text.empty()) return;
  splash(text, country_id, milliseconds);
  draw_map_to_screen();
  delay(500);
  add_activity(text, country_id);
}

// The sentence is chosen from the country's alignment at the moment of the call, so any change of
// side has to be made first. A country on neither side gives an empty string, which
// show_event_message ignores.
std::string GAME_WINDOW::join_text(std::int32_t country_id) {
  const std::int32_t alignment = country_of(country_id).alignment();
  if (alignment == ALIGN::axis_alignment)
    return country_names()->item(country_id) + " " + localized_text("#JOINS_THE_AXIS=");
  if (alignment == ALIGN::allied_alignment)
    return country_names()->item(country_id) + " " + localized_text("#JOINS_THE_ALLIES=");
  return "";
}

// Two alignments oppose each other when one is 1 and the other 2, in either order. Equal values,
// or a value outside that pair, give false.
bool GAME_WINDOW::opposed(std::int32_t alignment_1, std::int32_t alignment_2) {
  return (alignment_1 == 1 && alignment_2 == 2) || (alignment_1 == 2 && alignment_2 == 1);
}

// Pushes a country towards the side given in direction. A neutral country takes that side at once
// and gains the amount; a country already on that side gains it too, while one on the opposite
// side loses it and may cross over.
void GAME_WINDOW::shift_activation(COUNTRY& country, std::int32_t direction, std::int32_t amount) {
  if (country.alignment() == ALIGN::neutral_alignment) country.set_alignment(direction);
  // Runs after the neutral case above, so a country that has just taken the direction is not
  // counted as opposed and keeps the positive amount.
  if (opposed(country.alignment(), direction)) amount = -amount;
  std::int32_t activation = country.activation() + amount;
  // A major country stops at 0 and so never changes sides here; the block below is reached by the
  // other countries alone.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country.id()) && activation < 0) activation = 0;
  // Falling below zero means crossing to the other side with the remainder. An axis country at 10
  // pushed 25 towards the allies gets 10 - 25 = -15, so it changes alignment and ends at 15.
  if (activation < 0) {
    if (country.alignment() == ALIGN::axis_alignment) {
      country.set_alignment(2);
    } else if (country.alignment() == ALIGN::allied_alignment) {
      country.set_alignment(1);
    }
    activation = -activation;
  }
  // Stored last, once the sign has been settled, so a negative activation is never written from
  // here.
  country.set_activation(activation);
}

// Gives the campaign's own country, not a copy, so changes made through the reference take effect
// in the running game. The id is passed on without a range check, so callers must hold a valid
// one.
COUNTRY& GAME_WINDOW::country_of(std::int32_t country_id) {
  return *game()->campaign()->country_array()->item(country_id);
}

// A country without a capitals list counts the same as one whose list is empty.
bool GAME_WINDOW::has_capital(const COUNTRY& country) {
  return country.capitals_list() && !country.capitals_list()->is_empty();
}

// An event without a date is due at once. The comparison includes the day itself, so an event
// dated today already passes.
bool GAME_WINDOW::date_reached(const ref<DATE>& event_date) {
  return !event_date || *game()->campaign()->date() >= *event_date;
}

// All conditions in the list must hold, and the first that fails ends the test. A missing or empty
// list sets no demands and gives true.
bool GAME_WINDOW::variable_conditions_hold(const ref<GAME_LIST<ref<ANY>>>& conditions, bool strict) {
  if (!conditions) return true;
  for (const ref<ANY>& item : conditions->items()) {
    const auto condition = std::dynamic_pointer_cast<VARIABLE_CONDITION_EVENT_STRUCT>(item);
    // An item of another type is an error in the data, so it raises a failure instead of being
    // skipped, which would quietly loosen the script.
    if (!condition) throw FAILURE("A variable condition of another kind");
    if (!variable_condition_holds(*condition, strict)) return false;
  }
  return true;
}

// Alignment and surrender state must match exactly, while activation is a minimum: a condition
// asking for 50 is also met at 70.
bool GAME_WINDOW::variable_condition_holds(const VARIABLE_CONDITION_EVENT_STRUCT& condition, bool strict) {
  const COUNTRY& tested = country_of(condition.country_id());
  if (tested.alignment() != condition.alignment() || tested.activation() < condition.activation() ||
      tested.surrendered() != condition.flag())
    return false;
  // The strict form adds that country and condition are either both at full activation or both
  // below it. A fully active country then no longer satisfies a condition that asks for less than
  // full activation.
  return !strict ||
         (tested.activation() == ALIGN::full_activation) == (condition.activation() == ALIGN::full_activation);
}

// Tests for units near a position, with the range and the number of units drawn anew from the
// condition's limits at each call. The same condition can therefore hold on one call and fail on
// the next.
bool GAME_WINDOW::condition_position_holds(const ACTIVATION_2_CONDITION_EVENT_STRUCT& condition, bool country_test,
                                           bool date_met) {
  GAME& rules = *game();
  // Both numbers are drawn before date_met is looked at, so a call makes the same two draws
  // whether or not the date decides it. Moving the return above them would change the random
  // numbers that later steps receive.
  const std::int32_t range = rules.random_integer(condition.min_distance(), condition.max_distance());
  const std::int32_t units = rules.random_integer(condition.min_units(), condition.max_units());
  // A met date replaces the unit test altogether, and the position is not read in that case.
  if (date_met) return true;
  const ref<MAP_POSITION>& p = condition.map_position();
  const std::int32_t tile_type = rules.campaign()->tile_map()->item_at(p->x(), p->y())->type_id();
  // With a positive count, at least the condition's side must have that many units in range. When
  // country_test is set and a country is named, that country must also be on the same side and
  // have the units itself; id 0 names no country.
  if (units > 0) {
    const std::int32_t id = condition.country_id();
    if (condition.alignment() == ALIGN::axis_alignment) {
      return rules.any_axis_units_within_range_of_position(units, p, tile_type, range) &&
             (!country_test || id == 0 ||
              (country_of(id).alignment() == ALIGN::axis_alignment &&
               rules.any_country_units_within_range_of_position(units, p, tile_type, range, id)));
    }
    if (condition.alignment() == ALIGN::allied_alignment) {
      return rules.any_allied_units_within_range_of_position(units, p, tile_type, range) &&
             (!country_test || id == 0 ||
              (country_of(id).alignment() == ALIGN::allied_alignment &&
               rules.any_country_units_within_range_of_position(units, p, tile_type, range, id)));
    }
    // A positive number of units can be asked of the axis or the allies; another alignment cannot
    // meet it.
    return false;
  }
  // A count of zero asks for absence: the named side may not have even one unit in range, hence
  // the 1 passed to the query. For a neutral condition there is nothing to look for and it holds.
  if (units == 0) {
    return condition.alignment() == ALIGN::neutral_alignment ||
           (condition.alignment() == ALIGN::axis_alignment &&
            !rules.any_axis_units_within_range_of_position(1, p, tile_type, range)) ||
           (condition.alignment() == ALIGN::allied_alignment &&
            !rules.any_allied_units_within_range_of_position(1, p, tile_type, range));
  }
  // Reached when the drawn count is negative, which no position can satisfy.
  return false;
}

// ---- debug logs ----------------------------------------------------------

bool GAME_WINDOW::debug_logging() { return debug_logs() && game()->options()->ai(); }

// Month comes first, then day and year, with leading zeros: 4 July 1941 gives 07/04/1941. That is
// ten characters and the closing zero, within the 16 of the buffer.
std::string GAME_WINDOW::log_date() {
  const DATE& d = *game()->campaign()->date();
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month(), d.day(), d.year());
  return text;
}

// Creates the folder and the file as needed and tells whether the log can be used. Call it before
// write_debug_log, which does not create the folder.
bool GAME_WINDOW::ensure_debug_log(const std::string& name, const std::string& header) {
  const std::string folder = execution_path() + "DEBUGLOGS";
  try {
    plat::create_folders(folder);
    // The header is written when the file does not exist yet, so a log that is already there is
    // continued without a second header.
    if (!plat::folder_has_entry(folder, name)) plat::append_file(folder + "\\" + name, header);
    return true;
  } catch (const std::exception& failure) {
    // A debug aid never stops the game.
    report_unwritable_debug_log("debug log " + name, failure.what());
    return false;
  }
}

void GAME_WINDOW::write_debug_log(const std::string& name, const std::string& text) {
  if (text.empty()) return;
  try {
    // Text goes to the end of the file and earlier entries stay.
    plat::append_file(execution_path() + "DEBUGLOGS\\" + name, text);
  } catch (const std::exception& failure) {
    // The failure is reported and swallowed, so a caller cannot tell from the call that the text
    // was lost.
    report_unwritable_debug_log("debug log " + name, failure.what());
  }
}

void GAME_WINDOW::report_unwritable_debug_log(const std::string& feature, const std::string& text) {
  game()->log_routine_failure(feature, "The debug log could not be written: " + text);
}

// ---- popup scripts -------------------------------------------------------

void GAME_WINDOW::handle_popup_scripts() {
  try {
    // The walk rolls 1 to 100 for each flagged event that passes the gate: a trigger of 30 fires
    // on 1 to 30. Type 0 leaves the list after that roll, hit or miss; type 1 stays until it has
    // fired; type 2 stays even then. An event held back by its date is not rolled for and keeps
    // its chance.
    walk_event_list(
        *game()->campaign()->popup_event_list(), [&](POPUP_EVENT& e) { return date_reached(e.date()); },
        [&](POPUP_EVENT& e) { show_event_message(e.popup(), e.country_id(), 2000); });
  } catch (...) {
    // An exception ends the whole walk, so events behind the failing one wait for the next call.
    // What earlier events did, including their removal from the list, remains.
    rescue("handle_popup_scripts");
  }
}

// ---- annexation and territory --------------------------------------------

namespace {

// Shared gate of the annexation and territory scripts: a minor country that is not fully active,
// not yet annexed and still has a capital. The capital test also lets the annexation effect take
// the first capital without checking the list again.
bool open_minor(const COUNTRY& c) {
  return COUNTRY_ID_CONSTANTS::is_minor_country_id(c.id()) && c.activation() != ALIGN::full_activation &&
         !c.annexed() && c.capitals_list() && !c.capitals_list()->is_empty();
}

}  // namespace

void GAME_WINDOW::handle_annexation_scripts() {
  try {
    walk_event_list(
        *game()->campaign()->annexation_event_list(),
        [&](ANNEXATION_EVENT& e) { return date_reached(e.date()) && open_minor(country_of(e.country_id())); },
        [&](ANNEXATION_EVENT& e) {
          CAMPAIGN& campaign = *game()->campaign();
          COUNTRY& annexed = country_of(e.country_id());
          const std::int32_t to = e.transfer_id();
          // The reference is copied because the capitals list is wiped further down, while the
          // position is needed both before and after the message.
          const ref<MAP_POSITION> capital = annexed.capitals_list()->first();
          center_map_on_map_position(*capital, true);
          delay(500);
          // The sound accompanies the message, so an event without text is carried out silently.
          if (!e.popup().empty() && sound_effects() && sound()) sound()->play_corps_army_movement2_sound();
          show_event_message(e.popup(), to, 2000);
          // From here open_minor rejects the country, so a later event in the same walk that names
          // it is passed over.
          annexed.set_annexed(true);
          annexed.set_occupier_id(to);
          // The capital's resource becomes an ordinary city, and its index is moved together with
          // the id. This has to happen once per annexation, since a second pass would lower the
          // index again.
          if (const ref<RESOURCE>& r = campaign.resource_map()->item_at(capital->x(), capital->y())) {
            r->set_id(RES::city_id);
            r->set_index(r->index() - 3);
          }
          annexed.capitals_list()->wipe_out();
          if (annexed.industrial_centers_list()) annexed.industrial_centers_list()->wipe_out();
          // Walks the whole map, as the country's tiles are found by their country id and not
          // through a list.
          for (std::int32_t x = 0; x < game()->map_width(); ++x) {
            for (std::int32_t y = 0; y < game()->map_height(); ++y) {
              const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
              // Ownership decides, not control: a tile of the annexed country held by someone else
              // is handed over too, and a foreign tile that it controls is left alone.
              if (tile->country_id() != annexed.id()) continue;
              const ref<MAP_POSITION> p = new_map_position(x, y);
              // Country and control both go to the receiver, so the transferred land does not
              // count as occupied territory of the old owner.
              game()->set_new_tile_country_id(p, to);
              game()->set_new_tile_control(p, to);
              draw_update_mini_map_dc(*p);
              if (const ref<RESOURCE>& r = campaign.resource_map()->item_at(x, y)) r->set_strength(10);
            }
          }
          // Drawn once after all tiles have changed; inside the loop only the mini map's own
          // picture is kept up to date.
          redraw_whole_map();
        });
  } catch (...) {
    rescue("handle_annexation_scripts");
  }
}

// Hands over the listed tiles and nothing else. The losing country is neither marked as annexed
// nor stripped of its capitals, so it can still pass the gate for further events.
void GAME_WINDOW::handle_territory_scripts() {
  try {
    walk_event_list(
        *game()->campaign()->territory_event_list(),
        [&](TERRITORY_EVENT& e) { return date_reached(e.date()) && open_minor(country_of(e.country_id())); },
        [&](TERRITORY_EVENT& e) {
          CAMPAIGN& campaign = *game()->campaign();
          const COUNTRY& receiver = country_of(e.transfer_id());
          // A missing list is treated as an empty one: the map is not centred and no tile changes,
          // but the message still appears.
          const auto positions = e.list() ? e.list()->items() : std::vector<ref<ANY>>{};
          if (!positions.empty()) {
            center_map_on_map_position(*std::dynamic_pointer_cast<MAP_POSITION>(positions.front()), true);
            delay(500);
          }
          if (!e.popup().empty() && sound_effects() && sound()) sound()->play_corps_army_movement2_sound();
          show_event_message(e.popup(), receiver.id(), 2000);
          for (const ref<ANY>& item : positions) {
            const auto p = std::dynamic_pointer_cast<MAP_POSITION>(item);
            game()->set_new_tile_country_id(p, receiver.id());
            // A major or fully active receiver takes the land into use at once: control goes to
            // its parent country and resources there are set to strength 10.
            if (COUNTRY_ID_CONSTANTS::is_major_country_id(receiver.id()) ||
                receiver.activation() == ALIGN::full_activation) {
              game()->set_new_tile_control(p, receiver.parent_id());
              if (const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y())) r->set_strength(10);
            } else {
              // A receiver that is not yet active owns the tiles without its parent controlling
              // them. Control takes the fixed id 7, and resource strength is left as it was.
              game()->set_new_tile_control(p, 7);
            }
            draw_update_mini_map_dc(*p);
          }
          redraw_whole_map();
        });
  } catch (...) {
    rescue("handle_territory_scripts");
  }
}

// The layers are composed on the map surface first and then copied to the screen; the other order
// would show the old map. Both land transfers end with this call.
void GAME_WINDOW::redraw_whole_map() {
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_mini_map_to_screen();
  draw_scroll_box_to_screen(map_offset_x(), map_offset_y());
  delay(500);
}

// ---- resource and supply -------------------------------------------------

void GAME_WINDOW::handle_resource_scripts() {
  try {
    // The gate opens when one trigger position is occupied or the event's date has come. The date
    // is tested inside the loop, so an event with a missing or empty trigger list does not fire,
    // whatever its date.
    walk_event_list(
        *game()->campaign()->resource_event_list(),
        [&](RESOURCE_EVENT& e) {
          if (!e.trigger_list()) return false;
          for (const ref<MAP_POSITION>& p : e.trigger_list()->items()) {
            if (game()->occupied_tile(game()->campaign()->tile_map()->item_at(p->x(), p->y())) ||
                date_reached(e.date()))
              return true;
          }
          return false;
        },
        [&](RESOURCE_EVENT& e) {
          // The effect consists of the message alone, so without text there is nothing to do. The
          // walk still counts the event as fired and may remove it.
          if (e.popup().empty()) return;
          if (e.list() && !e.list()->is_empty()) {
            center_map_on_map_position(*std::dynamic_pointer_cast<MAP_POSITION>(e.list()->first()), true);
          }
          delay(500);
          show_event_message(e.popup(), e.country_id(), 2000);
        });
  } catch (...) {
    rescue("handle_resource_scripts");
  }
}

// A destination counts when the country that owns its tile is fully active and the tile is
// controlled by a country of another alignment than the one given. Gate and effect share this
// test, so they agree on what is hit.
bool GAME_WINDOW::supply_destination_hit(const SUPPLY_EVENT_STRUCT& destination, std::int32_t alignment) {
  const ref<MAP_POSITION>& p = destination.map_position();
  const ref<TILE>& tile = game()->campaign()->tile_map()->item_at(p->x(), p->y());
  return country_of(tile->country_id()).activation() == ALIGN::full_activation &&
         country_of(tile->control_id()).alignment() != alignment;
}

void GAME_WINDOW::handle_supply_scripts() {
  try {
    CAMPAIGN& campaign = *game()->campaign();
    // Builds a fresh list of the event's destinations in their stored order; an event without a
    // list gives an empty one.
    auto destinations = [](SUPPLY_EVENT& e) {
      std::vector<ref<SUPPLY_EVENT_STRUCT>> out;
      if (e.list())
        for (const ref<ANY>& item : e.list()->items()) out.push_back(std::dynamic_pointer_cast<SUPPLY_EVENT_STRUCT>(item));
      return out;
    };
    walk_event_list(
        *campaign.supply_event_list(),
        [&](SUPPLY_EVENT& e) {
          if (!date_reached(e.date())) return false;
          // Season flag 0 means that the event applies in all seasons; another value must equal
          // the campaign's current season.
          if (e.season_flag() != 0 && e.season_flag() != campaign.season()) return false;
          const COUNTRY& c = country_of(e.country_id());
          // Without a source position the supplying country itself is tested: fully active, not
          // annexed and with a capital. With a position, the unit standing there matters instead.
          if (!e.map_position()) {
            if (c.activation() != ALIGN::full_activation || c.annexed() || !has_capital(c)) return false;
          } else {
            const ref<MAP_POSITION>& s = e.map_position();
            const ref<UNIT>& unit = campaign.unit_map()->item_at(s->x(), s->y());
            // Unit id 14 in the event accepts any unit; another value must match the id of the
            // unit found. In both cases the event's country must control the tile.
            if (!unit || (unit->id() != e.unit_id() && e.unit_id() != 14) ||
                campaign.tile_map()->item_at(s->x(), s->y())->control_id() != c.id())
              return false;
          }
          // One hit destination is enough to open the gate. The effect then goes through the list
          // again and spares those that are not hit.
          for (const auto& d : destinations(e))
            if (supply_destination_hit(*d, c.alignment())) return true;
          return false;
        },
        [&](SUPPLY_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          const auto list = destinations(e);
          if (!e.popup().empty()) {
            // Without a source position the view goes to the first destination. The gate has found
            // at least one, so the list is not empty here.
            const ref<MAP_POSITION> focus = e.map_position() ? e.map_position() : list.front()->map_position();
            center_map_on_map_position(*focus, true);
            delay(500);
            splash(e.popup(), c.id(), 2000);
            add_activity(e.popup(), c.id());
          }
          for (const auto& d : list) {
            if (!supply_destination_hit(*d, c.alignment())) continue;
            // Loss is drawn separately for each destination that is hit, before the resource is
            // looked up. With strength 6, a loss of 4 leaves 2 and a loss of 8 leaves 0, never a
            // negative strength.
            const std::int32_t loss = game()->random_integer(d->min(), d->max());
            const ref<MAP_POSITION>& p = d->map_position();
            // The editor only accepts destinations on a resource; a missing one loses nothing.
            if (const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y()))
              r->set_strength(loss >= r->strength() ? 0 : r->strength() - loss);
          }
          draw_map_layers_on_map_surface();
          draw_map_to_screen();
          delay(500);
        });
  } catch (...) {
    rescue("handle_supply_scripts");
  }
}

}  // namespace qv7::game
