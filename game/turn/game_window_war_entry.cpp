// Countries entering the war: joins, declarations of war, and the
// activation and war entry scripts.
#include "common/core/failure.hpp"
#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/war_entry_event.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

// Puts a country into the war on one side: it fixes activation, parent and alignment first, then
// updates map control, the replay record, the units and the connection maps.
// handle_declaration_of_war, activate_by_event and both script handlers end their joins here. An
// alignment other than the two sides returns before anything changes.
void GAME_WINDOW::handle_country_join(std::int32_t country_id, std::int32_t alignment) {
  try {
    // Only the two sides can be joined.
    if (alignment != ALIGN::axis_alignment && alignment != ALIGN::allied_alignment) return;
    COUNTRY& c = country_of(country_id);
    // This must be read before the setters below overwrite activation and alignment. A neutral
    // country brings its units; one that already has a side does so only if it is a minor not yet
    // at full activation.
    const bool add_units =
        c.alignment() == ALIGN::neutral_alignment ||
        (COUNTRY_ID_CONSTANTS::is_minor_country_id(country_id) && c.activation() != ALIGN::full_activation);
    c.set_activation(100);
    c.set_prepared_for_war(true);
    // Majors 1 to 6 lose whatever they had staked on this country. A major without diplomacy,
    // without a chit array or with an array too short for the id is passed over.
    for (std::int32_t major = 1; major <= 6; ++major) {
      const ref<DIPLOMACY>& diplomacy = country_of(major).diplomacy();
      if (diplomacy && diplomacy->chit_array() && diplomacy->chit_array()->valid_index(country_id))
        diplomacy->chit_array()->put(0, country_id);
    }
    // A minor follows the major that leads its new side, while a major keeps its parent id.
    // handle_declaration_of_war later finds a major's minors through this value.
    if (COUNTRY_ID_CONSTANTS::is_minor_country_id(country_id))
      c.set_parent_id(alignment == ALIGN::axis_alignment ? c.axis_parent_id() : c.allied_parent_id());
    c.set_alignment(alignment);
    animate_and_update_control_id_for_a_joining_country(country_id);
    const OPTIONS& options = *game()->options();
    // Only live email and network games record the join; a replay must not add the same join to
    // the list again. The alignment is read after set_alignment, so the record carries the new
    // side.
    if (!playing_replay && (options.email() || options.network())) {
      auto record = std::make_shared<REPLAY_STRUCT>();
      record->make(nullptr, nullptr, c.alignment(), 0, REPLAY::country_join_record, country_id, nullptr, nullptr);
      replay_list()->extend(record);
    }
    if (add_units && (!playing_replay || ai_turn)) animate_and_update_unit_map_for_a_country_when_adding_units(country_id);
    // Both connection maps are rebuilt last, once control and units have changed.
    game()->calculate_land_connection_map(false);
    game()->calculate_naval_connection_map(false);
  } catch (...) {
    rescue("handle_country_join");
  }
}

void GAME_WINDOW::announce(const std::string& text, std::int32_t country_id) {
  // A splash is shown at once only while the window is visible and focused. Otherwise it is
  // queued, with no delay, and the activity entry is written in both cases.
  if (is_visible() && has_focus()) {
    splash(text, country_id, 2000);
    draw_map_to_screen();
    delay(500);
  } else {
    missed_splash_list_.push_back(SUMMARY_ENTRY{text, country_id});
  }
  add_activity(text, country_id);
}

void GAME_WINDOW::handle_declaration_of_war(std::int32_t country_id) {
  try {
    CAMPAIGN& campaign = *game()->campaign();
    const bool axis_turn = campaign.axis_turn();
    const std::int32_t declaring = axis_turn ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    // The target joins the side opposite to the one whose turn it is: on an Axis turn it joins the
    // Allies, and the events below look for Axis as the declaring side.
    const std::int32_t joins = axis_turn ? ALIGN::allied_alignment : ALIGN::axis_alignment;
    const bool announcing = !playing_replay || ai_turn;
    handle_country_join(country_id, joins);
    if (announcing) {
      add_activity(localized_text(axis_turn ? "#AXIS=" : "#ALLIES=") + " " + localized_text("#DECLARED_WAR_ON=") + " " +
                       country_names()->item(country_id),
                   country_id);
    }
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) {
      for (std::int32_t minor = 8; minor <= 45; ++minor) {
        COUNTRY& m = country_of(minor);
        // Minors that follow another parent, have surrendered or are annexed keep their side when
        // the major is attacked.
        if (m.parent_id() != country_id || m.surrendered() || m.annexed()) continue;
        m.set_alignment(joins);
        // A minor not yet fully active changes alignment only; its tiles stay under their present
        // control and no message appears.
        if (m.activation() != ALIGN::full_activation) continue;
        for (std::int32_t x = 0; x < game()->map_width(); ++x) {
          for (std::int32_t y = 0; y < game()->map_height(); ++y) {
            if (campaign.tile_map()->item_at(x, y)->country_id() != minor) continue;
            const ref<MAP_POSITION> p = new_map_position(x, y);
            game()->set_new_tile_control(p, m.parent_id());
            draw_update_mini_map_dc(*p);
          }
        }
        if (announcing) announce(country_names()->item(minor) + " " + localized_text("#SWITCHES_SIDES="), minor);
      }
    }
    // The side watching a replay draws no answers: the joins they brought
    // arrive as records of their own.
    GAME_LIST<ref<ACTIVATION_1_EVENT>>& events = *campaign.activation_1_event_list();
    // Every pass must end in exactly one remove or forth. Calling forth after remove as well would
    // count on the cursor still standing on the removed event.
    events.start();
    while (announcing && !events.after()) {
      const ref<ACTIVATION_1_EVENT> e = events.item();
      const ACTIVATION_1_CONDITION_EVENT_STRUCT& condition = *e->condition();
      COUNTRY& k = country_of(e->country_id());
      // A condition country of 0 matches any target. Events that fail these tests stay in the list
      // for a later declaration.
      if (!e->flag() || (condition.country_id() != country_id && condition.country_id() != 0) ||
          condition.political_event() != 1 || condition.alignment() != declaring ||
          k.activation() == ALIGN::full_activation || k.annexed() || !has_capital(k)) {
        events.forth();
        continue;
      }
      // With a trigger of 30, rolls 1 to 30 fire the event and 31 to 100 fail. A failed roll uses
      // up a type 0 event, while other types may roll again at a later declaration.
      if (game()->random_integer(1, 100) > e->trigger()) {
        if (e->type() == 0) {
          events.remove();
        } else {
          events.forth();
        }
        continue;
      }
      if (announcing && !e->popup().empty()) announce(e->popup(), k.id());
      const ACTIVATION_EVENT_STRUCT& push = *e->activation();
      shift_activation(k, push.alignment(), game()->random_integer(push.min(), push.max()));
      if (k.activation() > 99) {
        // Resetting the overshoot to 99 lets handle_country_join see a country still short of full
        // activation, which decides whether a minor brings units. Calling that method directly
        // also avoids starting a second walk of this list.
        k.set_activation(99);
        handle_country_join(k.id(), push.alignment());
        if (announcing && !join_text(k.id()).empty()) announce(join_text(k.id()), k.id());
      }
      // Types 0 and 1 fire at most once. Higher types remain and can push the country again.
      if (e->type() <= 1) {
        events.remove();
      } else {
        events.forth();
      }
    }
    // Fog is recalculated once, after the declared join and all joins it set off.
    game()->calculate_fog_of_war(false);
    if (playing_replay) game()->calculate_ai_fog_of_war(false);
  } catch (...) {
    rescue("handle_declaration_of_war");
  }
}

// ---- activation scripts --------------------------------------------------

void GAME_WINDOW::activate_by_event(COUNTRY& c, const ACTIVATION_EVENT_STRUCT& push, const std::string& popup,
                                    std::int32_t milliseconds) {
  // The popup comes before the push, so it is shown even when the activation stays at 99 or below
  // and the country does not join.
  show_event_message(popup, c.id(), milliseconds);
  shift_activation(c, push.alignment(), game()->random_integer(push.min(), push.max()));
  if (c.activation() <= 99) return;
  // Taking the first capital needs a list that is neither null nor empty; open_for_activation
  // checks this for both script lists.
  center_map_on_map_position(*c.capitals_list()->first(), true);
  delay(500);
  c.set_activation(99);
  handle_country_join(c.id(), push.alignment());
  show_join_message(c.id());
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  delay(500);
}

void GAME_WINDOW::show_join_message(std::int32_t country_id) {
  const std::string text = join_text(country_id);
  // A country without a join text gets neither a splash nor an activity entry. Unlike announce,
  // this method does not look at window focus.
  if (text.empty()) return;
  splash(text, country_id, 2000);
  add_activity(text, country_id);
}

namespace {

// The null test must precede is_empty, and both guard the capital that activate_by_event centres
// on.
bool open_for_activation(const COUNTRY& c) {
  return c.activation() != ALIGN::full_activation && !c.annexed() && c.capitals_list() &&
         !c.capitals_list()->is_empty();
}

}  // namespace

void GAME_WINDOW::handle_activation_scripts() {
  try {
    CAMPAIGN& campaign = *game()->campaign();
    // The first callback decides whether an event is due, the second carries it out. Here both
    // condition lists are optional, and every condition present must hold.
    walk_event_list(
        *campaign.activation_2_event_list(),
        [&](ACTIVATION_2_EVENT& e) {
          if (!date_reached(e.date()) || !open_for_activation(country_of(e.country_id()))) return false;
          if (e.variable_condition_list()) {
            for (const auto& condition : e.variable_condition_list()->items())
              if (!variable_condition_holds(*condition, true)) return false;
          }
          if (e.list()) {
            for (const ref<ANY>& item : e.list()->items()) {
              const auto condition = std::dynamic_pointer_cast<ACTIVATION_2_CONDITION_EVENT_STRUCT>(item);
              // A null entry fails the cast too. Throwing keeps a malformed condition from passing
              // as merely unmet.
              if (!condition) throw FAILURE("A condition position of another kind");
              if (!condition_position_holds(*condition, true)) return false;
            }
          }
          return true;
        },
        [&](ACTIVATION_2_EVENT& e) { activate_by_event(country_of(e.country_id()), *e.activation(), e.popup(), 3000); });
    walk_event_list(
        *campaign.activation_3_event_list(),
        [&](ACTIVATION_3_EVENT& e) {
          return date_reached(e.date()) && open_for_activation(country_of(e.country_id())) &&
                 variable_conditions_hold(e.list(), false);
        },
        [&](ACTIVATION_3_EVENT& e) { activate_by_event(country_of(e.country_id()), *e.activation(), e.popup(), 2000); });
    // Countries on the brink drift into the war; an annexed or surrendered
    // country has no government left to do so.
    for (std::int32_t id = 1; id <= 45; ++id) {
      COUNTRY& c = country_of(id);
      // Drift starts at 90 and adds 1 to 5 points per call, so a country at 90 needs between two
      // and ten calls to pass 99: 90, 95, 100 at the fastest.
      if (c.activation() < 90 || c.activation() == ALIGN::full_activation || c.annexed() || c.surrendered()) continue;
      c.set_activation(c.activation() + game()->random_integer(1, 5));
      // The flag limits the warning to one showing, however many calls the drift takes.
      if (!c.prepared_for_war()) {
        const std::string text = country_names()->item(id) + " " + localized_text("#PREPARES_FOR_WAR=");
        splash(text, id, 2000);
        draw_map_to_screen();
        delay(500);
        add_activity(text, id);
        c.set_prepared_for_war(true);
      }
      if (c.activation() > 99) {
        c.set_activation(99);
        // The side is the country's own alignment, not one named by an event. Since it is then not
        // neutral when it joins, only a minor can bring units here.
        handle_country_join(id, c.alignment());
        show_join_message(id);
      }
    }
  } catch (...) {
    rescue("handle_activation_scripts");
  }
}

void GAME_WINDOW::handle_war_entry_scripts() {
  try {
    walk_event_list(
        *game()->campaign()->war_entry_event_list(),
        [&](WAR_ENTRY_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          // A war entry needs no activation push or random roll, but the country must already lean
          // to the event's side. The capital test protects the first() call in the action below.
          return date_reached(e.date()) && c.activation() != ALIGN::full_activation && c.alignment() == e.alignment() &&
                 !c.annexed() && has_capital(c) && variable_conditions_hold(e.list(), false);
        },
        [&](WAR_ENTRY_EVENT& e) {
          center_map_on_map_position(*country_of(e.country_id()).capitals_list()->first(), true);
          delay(500);
          show_event_message(e.popup(), e.country_id(), 2000);
          handle_country_join(e.country_id(), e.alignment());
          draw_map_layers_on_map_surface();
          draw_map_to_screen();
          delay(500);
        });
  } catch (...) {
    rescue("handle_war_entry_scripts");
  }
}

}  // namespace qv7::game
