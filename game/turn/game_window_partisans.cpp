// Partisans rising in the occupied land of a country at war.
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

}  // namespace

// Raises a partisan unit, or only damages resources, for an event whose condition holds. The event
// walk gets two functions: the condition demands a fit country with at least one usable position,
// and the action searches the same positions again and takes the first usable one. Both rest on a
// single position test: the country's own land, controlled by a country of another alignment, with
// no unit on it and none reported by the adjacency check. The action then carries sabotage over
// the range around the chosen position.
bool GAME_WINDOW::partisan_position_usable(const COUNTRY& c, const ref<MAP_POSITION>& p) {
  GAME& rules = *game();
  const ref<TILE>& tile = rules.campaign()->tile_map()->item_at(p->x(), p->y());
  const bool held_against = tile->country_id() == c.id() && country_of(tile->control_id()).alignment() != c.alignment();
  return held_against && !rules.has_unit(p) && !rules.adjacent_units(1, p, 1, 1, rules.friendly_country(c.id()), false);
}

// Takes a random part of the resource's strength and reports whether anything was hit. The zero
// test has to precede the draw, which runs from 1 up to the present strength: at strength 8 a draw
// of 3 leaves 5, while at 0 there would be no range to draw from.
bool GAME_WINDOW::sabotage(const COUNTRY& c, const ref<MAP_POSITION>& p, bool explode) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const ref<TILE>& tile = campaign.tile_map()->item_at(p->x(), p->y());
  const ref<RESOURCE>& r = campaign.resource_map()->item_at(p->x(), p->y());
  if (tile->country_id() != c.id() || !r || r->strength() == 0 || !rules.occupied_tile(tile)) return false;
  r->set_strength(r->strength() - rules.random_integer(1, r->strength()));
  draw_map_layers_on_map_surface();
  if (explode) animate_explosion(*p);
  return true;
}

void GAME_WINDOW::handle_partisan_scripts() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    auto candidates = [](PARTISAN_EVENT& e) {
      std::vector<ref<MAP_POSITION>> out;
      if (e.list())
        for (const ref<ANY>& item : e.list()->items()) out.push_back(std::dynamic_pointer_cast<MAP_POSITION>(item));
      return out;
    };
    walk_event_list(
        *campaign.partisan_event_list(),
        [&](PARTISAN_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          const std::int32_t mode = e.partisan_flag();
          // Flag 1 asks for a country that has not surrendered, 2 for one that has, and 3 accepts
          // either; with another value the event does not fire.
          if (!(mode == 3 || (mode == 2 && c.surrendered()) || (mode == 1 && !c.surrendered()))) return false;
          if (c.activation() != ALIGN::full_activation || c.annexed() || !has_capital(c)) return false;
          // Only events that raise a unit are bound by the build limit. The comparison is strict
          // because the new unit comes on top: under a limit of 4, three existing partisans let a
          // fourth rise, four do not.
          const bool below_limit =
              !e.add_unit() || rules.number_of_unit_type(c.id(), U::partisans_id) <
                                   E::decode_integer(c.unit_build_info()->limit_array()->item(U::partisans_id));
          for (const ref<MAP_POSITION>& p : candidates(e))
            if (partisan_position_usable(c, p) && below_limit) return true;
          return false;
        },
        [&](PARTISAN_EVENT& e) {
          const COUNTRY& c = country_of(e.country_id());
          ref<MAP_POSITION> chosen;
          // The condition accepted the event with this same test, so a position is found here; the
          // lines below dereference chosen without a null check.
          for (const ref<MAP_POSITION>& p : candidates(e)) {
            if (partisan_position_usable(c, p)) {
              chosen = p;
              break;
            }
          }
          center_map_on_map_position(*chosen, true);
          delay(500);
          show_event_message(e.popup(), c.id(), 2000);
          // A country neither side has taken in has no partisan pictures:
          // it only sabotages.
          if (e.add_unit() && (c.alignment() == ALIGN::axis_alignment || c.alignment() == ALIGN::allied_alignment ||
                               COUNTRY_ID_CONSTANTS::is_major_country_id(c.id()))) {
            const ref<UNIT> unit = new_unit_of_prototype(c.id(), U::partisans_id);
            unit->set_strength(5);
            unit->set_morale(5.0f);
            unit->set_experience(1.0f);
            unit->set_cost(E::decode_integer(c.unit_build_info()->cost_array()->item(unit->id())));
            add_unit_and_update_fog_of_war_map(unit, *chosen);
            rules.set_new_tile_control(chosen, unit->control_id());
            draw_update_mini_map_dc(*chosen);
          }
          const bool friendly = (campaign.axis_turn() && c.alignment() == ALIGN::axis_alignment) ||
                                (!campaign.axis_turn() && c.alignment() == ALIGN::allied_alignment);
          // The adjacent resource is tried only after q itself was hit, and it passes through all
          // the checks of sabotage again. Explosions are shown only for events that raise no unit.
          auto hit_with_port = [&](const ref<MAP_POSITION>& q) {
            if (!sabotage(c, q, !e.add_unit())) return;
            if (rules.adjacent_resource_type(q, 1, 0, 1, friendly))
              sabotage(c, rules.adjacent_resource_type_position(q, 1, 0, 1, friendly), !e.add_unit());
          };
          const ref<POSITION_LIST> in_range = rules.calculate_range_list_from_position(chosen, e.range(), 1, false);
          for (const ref<MAP_POSITION>& q : in_range->items())
            hit_with_port(q);
          // With a unit raised, the chosen position is left out, since the partisans now stand
          // there and its control was set from them.
          if (!e.add_unit()) hit_with_port(chosen);
          redraw_whole_map();
        });
  } catch (...) {
    rescue("handle_partisan_scripts");
  }
}

}  // namespace qv7::game
