// Who holds the tiles that a land unit crossed or stands beside: taken by
// the mover's side, handed back to the owner's major power, or returned to
// the occupier of a surrendered country; with fortification overruns,
// scorched earth and the activity summary's captured and liberated places.
#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fortification.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Only the alignments are compared, so two neutral countries count as one side too.
bool same_side(const COUNTRY& a, const COUNTRY& b) { return a.alignment() == b.alignment(); }

// Accepts null, so callers can pass the resource of a tile that has none.
bool is_fortification(const RESOURCE* r) {
  return r != nullptr && (r->id() == RES::fortification_id || r->id() == RES::fortress_id);
}

}  // namespace

// Writes both ids of a tile together so that they stay a matching pair. When the mover's side
// takes a tile, the second id is the mover's country; when the tile goes back to a major power, it
// is the tile's own country.
void ANIMATION_ENGINE::take_tile(const MAP_POSITION& position, std::int32_t control_id, std::int32_t auxilary_id) {
  const ref<MAP_POSITION> at = new_map_position(position.x(), position.y());
  game_->set_new_tile_control(at, control_id);
  game_->set_auxilary_control_id(at, auxilary_id);
}

// Breaks a fortification that an enemy has entered and returns whether anything changed. The
// change to the campaign is made whether or not the replay is shown; only the message, sound,
// explosion and pauses depend on that.
bool ANIMATION_ENGINE::overrun_fortification(const MAP_POSITION& position, const ref<RESOURCE>& resource,
                                             std::int32_t flag) {
  RESOURCE& fortification = must(resource);
  const auto* fort = dynamic_cast<const FORTIFICATION*>(&fortification);
  const std::string name =
      !fortification.name().empty()
          ? fortification.name()
          : localized_text(fortification.id() == RES::fortress_id ? "#FORTRESS=" : "#FORTIFICATION=");
  const bool shown = replay_shown();
  // The cast is null for a resource that has a fortification's id but is not a FORTIFICATION
  // object. Such a resource takes the second branch: it stays on the map with strength 0 instead
  // of being removed.
  if (fort != nullptr && fort->destroy_on_overrun()) {
    game_->campaign()->resource_map()->put_at(nullptr, position.x(), position.y());
    if (shown) replay_splash_message(name + " " + localized_text("#DESTROYED_BY_COMBAT="), flag);
  } else {
    // A work already at strength 0 has nothing left to lose, so it gets no second message or
    // explosion.
    if (fortification.strength() == 0) return false;
    fortification.set_strength(0);
    if (shown) replay_splash_message(name + " " + localized_text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag);
  }
  if (shown) {
    if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
    draw_map_to_screen();
    GLIM_DELAY::delay(250);
    animate_explosion(position);
    draw_map_entry_to_screen(position);
    GLIM_DELAY::delay(200);
  }
  return true;
}

// Drops the resource's strength to 0 but leaves it on the map. Callers test for a strength other
// than 0 first, so a place that is already ruined is not reported again. As with an overrun, the
// loss itself does not depend on the replay being shown.
void ANIMATION_ENGINE::scorch_resource(const MAP_POSITION& position, const ref<RESOURCE>& resource,
                                       std::int32_t flag) {
  RESOURCE& scorched = must(resource);
  scorched.set_strength(0);
  if (!replay_shown()) return;
  const std::string name = scorched.name().empty() ? resource_names()->item(scorched.id()) : scorched.name();
  replay_splash_message(name + " " + localized_text("#DESTROYED="), flag);
  if (sound_effects_ && sound_) sound_->play_fortification_destroyed_sound();
  draw_map_to_screen();
  GLIM_DELAY::delay(250);
  animate_explosion(position);
}

// Settles each tile of the path after the first, then that tile's neighbours, before going on to
// the next. The mover is looked up at the path's last position, so the unit map must already hold
// it there when this is called. A path of fewer than two positions is no move and changes nothing.
void ANIMATION_ENGINE::animate_tile_control_update_after_land_unit_move(const ref<POSITION_LIST>& movement_path) {
  try {
    POSITION_LIST& path = must(movement_path);
    if (path.count() < 2) return;
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const MAP_POSITION& end = must(path.last());
    const ref<UNIT> mover = campaign.unit_map()->item_at(end.x(), end.y());
    UNIT& unit = must(mover);
    const COUNTRY& nation = campaign.country(unit.country_id());
    const COUNTRY& controller = campaign.country(unit.control_id());
    const bool shown = replay_shown();

    // The summary line of a captured or liberated place.
    auto summary_entry = [&](const RESOURCE& r, const char* key, std::int32_t owner_id) {
      const std::string kind = resource_names()->item(r.id());
      const std::string place = r.name().empty() ? kind + " " : r.name() + " (" + kind + ") ";
      activity_summary_list_.push_back({place + localized_text(key), owner_id});
    };

    // The step forward skips the tile the unit started from: a path of three positions settles the
    // second and the third.
    path.start();
    path.forth();
    while (!path.after()) {
      const ref<MAP_POSITION> at = path.item();
      const MAP_POSITION& p = *at;
      const ref<TILE> tile = campaign.tile_map()->item_at(p.x(), p.y());
      const TILE& t = must(tile);
      const ref<RESOURCE> resource = campaign.resource_map()->item_at(p.x(), p.y());
      const COUNTRY& owner = campaign.country(t.country_id());
      // Looked up before any take_tile call, so it names the country that held the tile when the
      // unit arrived, even after control has passed on.
      const COUNTRY& holder = campaign.country(t.control_id());
      const ref<POSITION_LIST>& capitals = owner.capitals_list();
      // Only the first capital in the list counts. An owner without capitals gives null, which
      // rules out the hand-over to its major power in the same-side case below.
      const ref<TILE> capital_tile =
          capitals && !capitals->is_empty()
              ? campaign.tile_map()->item_at(capitals->first()->x(), capitals->first()->y())
              : nullptr;
      auto hand_to_major = [&] { take_tile(p, owner.parent_id(), t.country_id()); };
      auto taken_by_mover = [&] { take_tile(p, unit.control_id(), unit.country_id()); };
      bool changed = false;

      // The tile is already held by the mover's side, so only the holder within that side can
      // change. There is no overrun, scorching, summary line or level reset in this branch.
      if (same_side(holder, controller)) {
        if (!same_side(owner, nation)) {
          // A tile with both a resource and a unit on it stays with its present holder, except at
          // the end of the path, where the unit found is the mover itself. On a path of four, an
          // occupied city at the second position is left alone, while one at the fourth can be
          // taken. A holder that has surrendered loses the tile in either case.
          const bool free = !resource || !rules.has_unit(at) || path.index() == path.count();
          if ((!owner.surrendered() && free) || holder.surrendered()) {
            taken_by_mover();
            changed = true;
          }
        } else if (owner.surrendered()) {
          taken_by_mover();
          // A minor country on the mover's side that has not surrendered, but whose capital is
          // occupied, has its tile held by its major power instead of by the mover.
          changed = true;
        } else if (capital_tile && rules.occupied_tile(capital_tile) &&
                   COUNTRY_ID_CONSTANTS::is_minor_country_id(t.country_id())) {
          hand_to_major();
          changed = true;
        }
      } else {
        // True when exactly one of two things holds: the owner has surrendered, or the owner is on
        // the mover's side. A standing friend gets its tile back through its major power, and a
        // surrendered enemy-side country's tile returns to its occupier. In the other two cases
        // the mover keeps the tile.
        const bool liberation = (!owner.surrendered() && same_side(owner, nation)) ||
                                (owner.surrendered() && !same_side(owner, nation));
        const bool city = resource && (resource->id() == RES::city_id || resource->id() == RES::capital_id);
        // Adds nothing while a replay plays, since playback would otherwise repeat the entries and
        // the honours. The wording follows the owner's side and not the liberation flag, so a city
        // of a surrendered enemy-side country is listed as captured although the tile goes to the
        // occupier.
        auto summary = [&] {
          if (playing_replay || !city) return;
          if (same_side(owner, nation)) {
            summary_entry(*resource, "#LIBERATED=", t.country_id());
          } else {
            summary_entry(*resource, "#CAPTURED=", t.country_id());
            const std::string place =
                resource->name().empty() ? resource_names()->item(resource->id()) : resource->name();
            unit.battle_honours()->extend(place + " (" + country_names()->item(t.country_id()) + ")\t" + year_mark());
          }
        };
        if (!liberation) {
          // This has to come before the scorching test. An overrun that sets the strength to 0
          // makes that test fail, so the player does not get two messages for one place.
          if (is_fortification(resource.get())) overrun_fortification(p, resource, tile_flag_country(tile));
          // Flags 1 and 3 ruin a place that falls to the other side; flags 2 and 3 ruin it when
          // the owner's own side wins it back. An owner with flag 2 therefore loses nothing here,
          // but does in the liberation branch. The side test keeps out a surrendered friend, whose
          // tile also arrives in this branch.
          if (resource && resource->strength() != 0 &&
              (owner.scorched_earth_flag() == 1 || owner.scorched_earth_flag() == 3) && !same_side(nation, owner))
            scorch_resource(p, resource, tile_flag_country(tile));
          summary();
          taken_by_mover();
        } else {
          summary();
          if (!owner.surrendered()) {
            // The overrun needs an occupied tile here, and the message carries the flag of the
            // holder being driven out, so it must run before hand_to_major. A fortification on an
            // unoccupied tile falls through to the scorching test like any other resource.
            if (is_fortification(resource.get()) && rules.occupied_tile(tile)) {
              overrun_fortification(p, resource, t.control_id());
            } else if (resource && resource->strength() != 0 &&
                       (owner.scorched_earth_flag() == 2 || owner.scorched_earth_flag() == 3) &&
                       same_side(nation, owner)) {
              scorch_resource(p, resource, tile_flag_country(tile));
            }
            hand_to_major();
          } else {
            if (is_fortification(resource.get())) overrun_fortification(p, resource, tile_flag_country(tile));
            // The occupier gets control, but the mover's own country is recorded as the second id,
            // whichever country did the fighting.
            take_tile(p, owner.occupier_id(), unit.country_id());
          }
        }
        // Runs for each tile that changes sides, by capture or by liberation. A transfer within
        // one side keeps the level.
        if (resource) resource->set_level(0);
        changed = true;
      }
      if (changed) draw_update_mini_map_dc(p);

      // The six neighbours, then the two tiles two columns away in the row.
      static constexpr std::int32_t even_neighbours[8][2] = {{1, -1}, {1, 0}, {-1, 0}, {-1, -1},
                                                             {0, -1}, {2, 0}, {0, 1},  {-2, 0}};
      static constexpr std::int32_t odd_neighbours[8][2] = {{1, 0},  {1, 1}, {-1, 1}, {-1, 0},
                                                            {0, -1}, {2, 0}, {0, 1},  {-2, 0}};
      // Odd columns sit half a tile off the even ones, so the diagonal neighbours depend on the
      // column's parity. From (4,5) the tiles in column 5 are rows 4 and 5; from (5,5) the tiles
      // in column 6 are rows 5 and 6.
      const auto& neighbours = p.x() % 2 == 0 ? even_neighbours : odd_neighbours;
      for (const auto& d : neighbours) {
        const std::int32_t x = p.x() + d[0];
        const std::int32_t y = p.y() + d[1];
        // Odd columns have no tile in the last row. With a map height of 10, (4,9) is on the map
        // and (5,9) is not, and looking it up would ask for a tile that does not exist.
        const bool on_map = x >= 0 && x <= map_width() - 1 && y >= 0 &&
                            (y <= map_height() - 2 || (y == map_height() - 1 && x % 2 == 0));
        if (!on_map) continue;
        MAP_POSITION q;
        q.make(x, y);
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(unit.control_id(), unit.country_id(), q);
      }
      path.forth();
      // Redrawing inside the loop lets the viewer see control change tile by tile along the path.
      if (shown) {
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
      }
    }
  } catch (...) {
    rescue("animate_tile_control_update_after_land_unit_move");
  }
}

// Settles one tile beside the path. Three tests in a row narrow down whether the tile may change
// at all; what follows mirrors the choices for a crossed tile, but without fortification overruns
// or battle honours, because nobody has entered it.
void ANIMATION_ENGINE::animate_adjacent_tile_control_after_land_unit_move_on_map_surface(
    std::int32_t control_id, std::int32_t country_id, const MAP_POSITION& position) {
  try {
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const ref<MAP_POSITION> at = new_map_position(position.x(), position.y());
    const ref<TILE> tile = campaign.tile_map()->item_at(position.x(), position.y());
    const TILE& t = must(tile);
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(position.x(), position.y());
    // The sea (country 0) never changes hands: it is tested before any
    // country is looked up.
    bool counts =
        t.country_id() != IDS::sea_id && campaign.country(t.country_id()).alignment() != ALIGN::neutral_alignment;
    if (counts) {
      // Both the present holder and the mover's country must be fully active; otherwise passing by
      // changes nothing.
      const COUNTRY& holder = campaign.country(t.control_id());
      const COUNTRY& nation = campaign.country(country_id);
      counts = holder.activation() == ALIGN::full_activation && nation.activation() == ALIGN::full_activation;
    }
    if (counts) {
      // An empty tile passes if it has no resource, or has a port for which the adjacent_units
      // call finds nothing. An occupied tile passes only if it is water without a resource. An
      // empty city, for example, is never taken from beside it: a unit has to enter it.
      const bool occupied = rules.has_unit(at);
      counts = (!occupied &&
                (!resource || (resource->id() == RES::port_id && !rules.adjacent_units(1, at, 2, 1, true, true)))) ||
               (occupied && t.type_id() == TYPE::water_type_id && !resource);
    }
    if (counts) {
      const COUNTRY& owner = campaign.country(t.country_id());
      const COUNTRY& holder = campaign.country(t.control_id());
      const COUNTRY& nation = campaign.country(country_id);
      const COUNTRY& controller = campaign.country(control_id);
      const ref<POSITION_LIST>& capitals = owner.capitals_list();
      const ref<TILE> capital_tile =
          capitals && !capitals->is_empty()
              ? campaign.tile_map()->item_at(capitals->first()->x(), capitals->first()->y())
              : nullptr;
      // The same choices as for a crossed tile, without the test for a unit on a resource, which
      // the check above has already dealt with.
      if (same_side(holder, controller)) {
        if (!same_side(owner, nation)) {
          if (!owner.surrendered() || holder.surrendered()) take_tile(position, control_id, country_id);
        } else if (owner.surrendered()) {
          take_tile(position, control_id, country_id);
        } else if (capital_tile && rules.occupied_tile(capital_tile) &&
                   COUNTRY_ID_CONSTANTS::is_minor_country_id(t.country_id())) {
          take_tile(position, owner.parent_id(), t.country_id());
        }
      } else {
        const bool liberation = (!owner.surrendered() && same_side(owner, nation)) ||
                                (owner.surrendered() && !same_side(owner, nation));
        // Cities cannot get this far, so ports are the only places that can be listed here.
        // Replays add no entry, for the same reason as on the path.
        auto port_entry = [&] {
          if (playing_replay || !resource || resource->id() != RES::port_id) return;
          const std::string kind = resource_names()->item(0);
          const std::string place = resource->name().empty() ? kind + " " : resource->name() + " (" + kind + ") ";
          activity_summary_list_.push_back(
              {place + localized_text(same_side(owner, nation) ? "#LIBERATED=" : "#CAPTURED="), t.country_id()});
        };
        if (!liberation) {
          take_tile(position, control_id, country_id);
          if (resource && resource->strength() != 0 &&
              (owner.scorched_earth_flag() == 1 || owner.scorched_earth_flag() == 3) && !same_side(nation, owner))
            scorch_resource(position, resource, t.country_id());
          port_entry();
        } else {
          port_entry();
          if (!owner.surrendered()) {
            // Scorching comes before take_tile here, so tile_flag_country still sees the tile as
            // it was held before the liberation.
            if (resource && resource->strength() != 0 &&
                (owner.scorched_earth_flag() == 2 || owner.scorched_earth_flag() == 3) && same_side(nation, owner))
              scorch_resource(position, resource, tile_flag_country(tile));
            take_tile(position, owner.parent_id(), t.country_id());
          } else {
            take_tile(position, owner.occupier_id(), country_id);
          }
        }
        if (resource) resource->set_level(0);
      }
    }
    // Outside the test on purpose of order: the mini map's tile is refreshed even when control did
    // not change.
    draw_update_mini_map_dc(position);
  } catch (...) {
    rescue("animate_adjacent_tile_control_after_land_unit_move_on_map_surface");
  }
}

}  // namespace qv7::game
