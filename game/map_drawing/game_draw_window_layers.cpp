// Composition of the map surface: the layers in their fixed order over the
// visible block, and the per-cell steps of each layer pass.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;

// The silhouette kinds, with their cell on the flat sheet.
enum SILHOUETTE { hq_link = 1, intercept = 2, escort = 3, attachment_range = 4, hq_link_and_intercept = 5 };

}  // namespace

// Each pass paints over the ones before it, so the order of the calls decides what covers what.
// The surface is rebuilt in full on each call that gets past the visibility check.
void GAME_DRAW_WINDOW::draw_map_layers_on_map_surface() {
  try {
    // A map that cannot be seen is not drawn; the flag records that the surface no longer matches
    // the game and still needs a redraw.
    if (map_unseen()) {
      map_stale_ = true;
      return;
    }
    map_stale_ = false;
    const OPTIONS& options = must(must(game_).options());
    // Positions without a tile (an odd column's last row) would otherwise
    // keep whatever the surface held before.
    if (!lost_surfaces()) log_directx_failure("draw_map_layers_on_map_surface", must(map_surface_).blt_color_fill(nullptr, 0));
    draw_map_layer_on_map_surface(MAP_LAYER::tile, must(tile_sprite_array), tile_surface_);
    draw_weather_zone_border_on_map_surface();
    // Storms and the two weather borders depend on the weather option; the zone border above is
    // called regardless of it here.
    if (options.weather()) {
      draw_storms_on_map_surface();
      draw_primary_weather_border_on_map_surface();
      draw_frozen_sea_border_on_map_surface();
    }
    // The national colours cover tiles, storms and weather borders, but stay beneath rivers,
    // terrain, grid and country borders.
    if (national_colors)
      draw_map_layer_on_map_surface(MAP_LAYER::tile, must(national_tile_sprite_array), national_tile_surface_);
    draw_map_layer_on_map_surface(MAP_LAYER::river, must(river_sprite_array), river_surface_);
    draw_map_layer_on_map_surface(MAP_LAYER::terrain, must(terrain_sprite_array), terrain_surface_);
    draw_convoy_paths_on_map_surface();
    if (grid) draw_grid_on_map_surface();
    if (borders) draw_border_on_map_surface();
    // Resources have no pass of their own here: the unit pass draws each cell's resource before
    // the unit standing on it.
    draw_map_layer_on_map_surface(MAP_LAYER::unit, must(unit_sprite_array), unit_surface_);
    draw_unit_activation_on_map_surface();
    // The chat list appears in network games, and in games against the AI while at least one of
    // the debug switches is on.
    if (options.network() || (options.ai() && (debug_save() || debug_logs() || debug_animation())))
      draw_chat_list_on_map_surface();
  } catch (...) {
    rescue("draw_map_layers_on_map_surface");
  }
}

// Sets up the state shared by one pass (fog map, selected HQ, selected air unit) and then walks
// the visible cells. draw_map_cell and air_range_test read these members, so they must be set
// before the first cell is drawn.
void GAME_DRAW_WINDOW::draw_map_layer_on_map_surface(MAP_LAYER layer, const window::SPRITE_ARRAY& sprites,
                                                     const std::shared_ptr<plat::Surface>& surface) {
  try {
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const OPTIONS& options = must(game_->options());
    pass_fog_map_ = options.fog_of_war() && (ai_turn || playing_replay) ? campaign.ai_fog_of_war_map()
                                                                         : campaign.fog_of_war_map();
    // Cleared for every pass and set only for the unit layer, so a selection from an earlier pass
    // cannot linger and produce silhouettes.
    selected_hq_.reset();
    selected_air_unit_.reset();
    if (!playing_replay && layer == MAP_LAYER::unit && unit_position_selected) {
      // After a move the unit is found at its new position, since the old one no longer holds it.
      const ref<MAP_POSITION>& reference = unit_moved ? unit_moved_to_position : last_unit_position_selected;
      if (reference) {
        const ref<UNIT>& unit = campaign.unit_map()->item_at(reference->x(), reference->y());
        // Kept as a plain unit, but only after the cast has succeeded; draw_map_cell relies on
        // that when it casts back without a check.
        if (std::dynamic_pointer_cast<HQ>(unit)) selected_hq_ = unit;
        if (unit && (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)) selected_air_unit_ = unit;
      }
    }
    const VISIBLE_BLOCK block = visible_block(*this);
    // With columns 0 to 4, row 4 is drawn as 0, 2, 4 and then 1, 3, before row 5 begins.
    for (std::int32_t y = block.y0; y <= block.y1; ++y) {
      // Odd columns lie half a tile lower: drawn after the even ones of the
      // row, they cover them.
      for (std::int32_t x = block.x0; x <= block.x1; ++x)
        if (x % 2 == 0) draw_map_cell(layer, sprites, surface, x, y);
      // The last row has even columns only, as its odd cells would reach beyond the block.
      if (y == block.y1) continue;
      for (std::int32_t x = block.x0; x <= block.x1; ++x)
        if (x % 2 != 0) draw_map_cell(layer, sprites, surface, x, y);
    }
  } catch (...) {
    rescue("draw_map_layer_on_map_surface");
  }
}

// Draws bottom to top within the cell: resource and its marks, selection plate, counter, the
// layer's own picture, flag, silhouettes, values. The same steps serve every layer, and the flags
// computed first decide which of them apply.
void GAME_DRAW_WINDOW::draw_map_cell(MAP_LAYER layer, const window::SPRITE_ARRAY& sprites,
                                     const std::shared_ptr<plat::Surface>& surface, std::int32_t x, std::int32_t y) {
  GAME& game = must(game_);
  const CAMPAIGN& campaign = must(game.campaign());
  const OPTIONS& options = must(game.options());
  const bool unit_layer = layer == MAP_LAYER::unit;
  // The cell's position; the look-ups that keep a reference get one made on
  // the heap, which most cells of a pass never need.
  MAP_POSITION here;
  here.make(x, y);
  ref<MAP_POSITION> shared_here;
  // Makes the heap position on first use and hands out the same one afterwards, so repeated
  // look-ups in a cell cost one allocation.
  const auto p = [&]() -> const ref<MAP_POSITION>& {
    if (!shared_here) shared_here = new_map_position(x, y);
    return shared_here;
  };
  // Taken from the pass's fog map, so that the whole pass judges its cells from one side's view.
  const bool fogged = options.fog_of_war() && pass_fog_map_->item_at(x, y) == FOG::fog_hidden;
  const ref<TILE>& tile = campaign.tile_map()->item_at(x, y);
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
  const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
  // False in every pass but the unit one, so later steps can test it without asking for the layer
  // again.
  const bool unit_shown = !temporarily_hiding_units && unit_layer && unit && !fogged;

  if (unit_layer && resource) {
    // The plate is drawn before the resource picture, which then lies on top of it.
    if (resource_position_selected && same_position(last_resource_position_selected, x, y))
      draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(3)), x, y);
    const window::SPRITE& picture = must(must(resource_sprite_array).item(resource->index()));
    draw_sprite_on_map_surface(resource_surface_, picture, x, y);
    // The light sheet uses the same cell numbers; its picture is laid over the normal one to make
    // the cell stand out.
    if (highlighted_position_with_fog(here, pass_fog_map_, false))
      draw_sprite_on_map_surface(light_resource_surface_, picture, x, y);
    // A resource on a cell without a tile gets owner 0.
    const std::int32_t owner = tile ? tile->country_id() : 0;
    // Escort silhouettes sit 60 cells after the intercept ones: a resource with index 5 uses cell
    // 5 or cell 65. Intercept asks for a friendly resource and escort for an enemy one.
    if (air_range_test(intercept, owner, x, y, resource.get()))
      draw_sprite_on_map_surface(resource_silhouettes_surface_,
                                 must(must(resource_silhouettes_sprite_array).item(resource->index())), x, y);
    else if (air_range_test(escort, owner, x, y, resource.get()))
      draw_sprite_on_map_surface(resource_silhouettes_surface_,
                                 must(must(resource_silhouettes_sprite_array).item(resource->index() + 60)), x, y);
    draw_resource_resource_flag_on_map_surface(x, y);
    // A unit on the cell would cover the resource's values, so they are drawn only when there is
    // none or units are being hidden.
    if (!game.has_unit(p()) || temporarily_hiding_units) {
      // Under fog a resource's values need a revealed cell or ownership by the viewing side. In
      // play that means the ordinary fog map and friendly resources, in a replay the AI's fog map
      // and enemy resources.
      const bool in_view =
          !options.fog_of_war() ||
          (!playing_replay &&
           (campaign.fog_of_war_map()->item_at(x, y) == FOG::fog_revealed || game.friendly_resource(resource, p()))) ||
          (playing_replay &&
           (campaign.ai_fog_of_war_map()->item_at(x, y) == FOG::fog_revealed || game.enemy_resource(resource, p())));
      // Fortifications get no strength value, but their level can still be shown below.
      if (resource_strength_values && resource->id() != RES::fortification_id && in_view)
        draw_resource_strength_on_map_surface(x, y);
      if (research_values && in_view) draw_resource_level_on_map_surface(x, y);
    }
  }

  if (layer == MAP_LAYER::terrain && terrain_position_selected && same_position(last_terrain_position_selected, x, y))
    draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(3)), x, y);

  // This pass also runs as the tile layer, so only the surface tells it apart from the ordinary
  // tile pass.
  if (national_colors && surface == national_tile_surface_) {
    // The national sheet holds 72 cells for each controlling country from
    // id 1: a tile picture beyond them, or a controller beyond the sheet,
    // has no national colour.
    if (tile && tile->country_id() != IDS::sea_id && tile->control_id() >= 1 && tile->index() >= 1 &&
        tile->index() <= 72) {
      // Tile picture 10 under controller 3 gives 10 + 72 * 2 = cell 154. The count check skips
      // controllers for whom the sheet has no block.
      const std::int32_t cell = tile->index() + 72 * (tile->control_id() - 1);
      if (cell <= sprites.count()) draw_sprite_on_map_surface(surface, must(sprites.item(cell)), x, y);
    }
    // Without this return the general drawing below would use the plain tile index on the national
    // sheet.
    return;
  }

  const bool minor_hq = unit && unit->id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id());
  if (unit_shown) {
    // While a move can still be taken back, both the starting cell and the new one may carry the
    // plate; once it is permanent, only the selected position does. A target cursor suppresses
    // both.
    if (!target_cursor_set && unit_position_selected &&
        (same_position(last_unit_position_selected, x, y) ||
         (!unit_permanently_moved && unit_moved && same_position(unit_moved_to_position, x, y))))
      draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(1)), x, y);
    // The counter lies under the unit picture drawn further down, and in 3D mode the flag goes
    // between the two.
    draw_counter_on_map_surface(x, y);
    if (three_d_units && minor_hq) draw_unit_flag_on_map_surface(x, y);
  }

  // Stays null when the cell holds nothing for this layer, and then no picture is drawn.
  const GAME_OBJECT* item = nullptr;
  switch (layer) {
    case MAP_LAYER::tile: item = tile.get(); break;
    case MAP_LAYER::river: item = campaign.river_map()->item_at(x, y).get(); break;
    case MAP_LAYER::terrain: item = campaign.terrain_map()->item_at(x, y).get(); break;
    case MAP_LAYER::resource: item = resource.get(); break;
    case MAP_LAYER::unit: item = unit.get(); break;
  }
  // Fog and temporary hiding affect only the unit layer; tiles, rivers and terrain are drawn under
  // fog as well.
  if (item && (!unit_layer || (!temporarily_hiding_units && !fogged))) {
    // Mirroring applies only to pictures from the unit sheet, as the index of another layer's item
    // has no mirrored cell.
    const bool mirrored = surface == unit_surface_ && three_d_units && unit && (unit->edge_id() & 32) != 0;
    const std::int32_t cell = mirrored ? mirrored_unit_cell(item->index()) : item->index();
    draw_sprite_on_map_surface(surface, must(sprites.item(cell)), x, y);
    // The surface in use selects its light counterpart; the unit surface has none, so units are
    // never lightened here.
    const std::shared_ptr<plat::Surface>* light = nullptr;
    if (surface == tile_surface_) light = &light_tile_surface_;
    else if (surface == river_surface_) light = &light_river_surface_;
    else if (surface == terrain_surface_) light = &light_terrain_surface_;
    if (light && !playing_replay && highlighted_position_with_fog(here, pass_fog_map_, false))
      draw_sprite_on_map_surface(*light, must(sprites.item(item->index())), x, y);
  }

  if (unit_shown && !three_d_units && minor_hq) draw_unit_flag_on_map_surface(x, y);
  // Everything from here on concerns the unit on the cell, so other layers and cells without a
  // unit are finished.
  if (!unit_layer || !unit) return;

  // The unchecked cast holds because the pass stores only HQs in this member; a null stays null.
  const ref<HQ> selected_hq = std::static_pointer_cast<HQ>(selected_hq_);
  if (hq_attachment_highlights && selected_hq && game.friendly_unit(selected_hq_) &&
      list_holds(selected_hq->attached_unit_list(), x, y))
    draw_silhouette(hq_link, *unit, x, y);
  // Unlike the link above, the range is shown only before the selected unit has moved, only on
  // units that can still act, and not for an HQ in auto mode.
  if (!unit_moved && hq_attachment_highlights && unit_can_act(*unit) && selected_hq &&
      game.friendly_unit(selected_hq_) && selected_hq->mode() != HQ_MODE::hq_auto_mode &&
      list_holds(selected_hq->attachment_range_list(), x, y))
    draw_silhouette(attachment_range, *unit, x, y);
  bool hq_link_drawn = false;
  const HQ* hq = dynamic_cast<const HQ*>(unit.get());
  // The opposite direction: the unit on this cell is an HQ, and it is marked when the selected
  // unit is attached to it. Either position of a moved unit counts.
  if (hq_attachment_highlights && hq && game.friendly_unit(unit) && unit_position_selected &&
      (list_holds(hq->attached_unit_list(), last_unit_position_selected) ||
       (unit_moved && list_holds(hq->attached_unit_list(), unit_moved_to_position)))) {
    draw_silhouette(hq_link, *unit, x, y);
    // On the flat sheet an intercept that follows uses combined cell 5, so that both marks stay
    // visible. In 3D mode this remains false and the intercept silhouette is drawn as a second
    // picture.
    hq_link_drawn = !three_d_units;
  }
  // Intercept marks friendly units and escort enemy ones. Only escort also asks for an unfogged
  // cell, since a silhouette there would give away a hidden enemy.
  if (intercept_range_highlights && game.friendly_unit(unit) &&
      air_range_test(intercept, unit->country_id(), x, y, nullptr))
    draw_silhouette(hq_link_drawn ? hq_link_and_intercept : intercept, *unit, x, y);
  else if (escort_range_highlights && game.enemy_unit(unit) &&
           air_range_test(escort, unit->country_id(), x, y, nullptr) && !fogged)
    draw_silhouette(escort, *unit, x, y);

  if (unit_shown) {
    if (unit_strength_values) draw_unit_strength_on_map_surface(x, y);
    // The level needs a revealed cell, while the strength above is shown on any cell that is not
    // hidden.
    if (research_values && (!options.fog_of_war() || pass_fog_map_->item_at(x, y) == FOG::fog_revealed))
      draw_unit_level_on_map_surface(x, y);
    if (game.friendly_unit(unit) && !playing_replay) draw_unit_mode_on_map_surface(x, y);
  }
}

// On the flat sheet the kind is itself the cell number. In 3D mode each unit picture has its own
// silhouette, found by adding the kind's offset to the cell of the unit picture.
void GAME_DRAW_WINDOW::draw_silhouette(std::int32_t kind, const UNIT& unit, std::int32_t x, std::int32_t y) {
  std::int32_t cell = kind;
  if (three_d_units) {
    const std::int32_t base = (unit.edge_id() & 32) != 0 ? mirrored_unit_cell(unit.index()) : unit.index();
    // Indexed by kind, which must therefore lie between 0 and 5. Picture 20 with escort gives 20 +
    // 544 = cell 564. Kinds 2 and 5 share an offset, so in 3D the combined kind looks like a plain
    // intercept.
    static constexpr std::int32_t block[] = {0, 0, 272, 544, 816, 272};
    cell = base + block[kind];
  }
  draw_sprite_on_map_surface(unit_silhouettes_surface_, must(must(unit_silhouettes_sprite_array).item(cell)), x, y);
}

bool GAME_DRAW_WINDOW::highlighted_position(const MAP_POSITION& position) {
  try {
    // Callers outside a layer pass get the ordinary fog map, because pass_fog_map_ holds only what
    // the last pass chose.
    return highlighted_position_with_fog(position, must(must(game_).campaign()).fog_of_war_map(), false);
  } catch (...) {
    rescue("highlighted_position");
  }
}

// The storms leave out the operate and unload cases and the enemy resource
// case; the layer passes read their own fog map.
bool GAME_DRAW_WINDOW::highlighted_position_with_fog(const MAP_POSITION& position,
                                                     const ref<MAP<std::int32_t>>& fog_map, bool storms) {
  GAME& game = must(game_);
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  if (playing_replay) return false;
  // Each of these three modes highlights the cells of its own list at once; a cell not found there
  // can still qualify through the movement range below.
  if (!storms && operating_unit && list_holds(unit_operate_list, x, y)) return true;
  if (!storms && unloading_unit && list_holds(unit_unload_list, x, y)) return true;
  if (placing_new_unit && list_holds(unit_purchase_placement_list, x, y)) return true;
  const ref<MAP_POSITION> p = new_map_position(x, y);
  // Cells in the controlled movement list are taken out of the range and so get no highlight from
  // it.
  const bool in_range = unit_movement_list && game.edge_list_has_map_position(unit_movement_list, p) &&
                        !list_holds(unit_controlled_movement_list, x, y);
  if (!in_range) return false;
  // The selected unit's own cells would fail the test for an empty cell below, so they are
  // accepted first.
  if (same_position(last_unit_position_selected, x, y) || same_position(unit_moved_to_position, x, y)) return true;
  const bool unit_there = game.has_unit(p);
  const ref<RESOURCE>& resource = must(game.campaign()).resource_map()->item_at(x, y);
  // An empty cell qualifies without a resource, with a friendly one, or, outside the storms, with
  // an enemy one that is not a port. A resource that is neither friendly nor enemy does not.
  if (!unit_there && (!resource || game.friendly_resource(resource, p) ||
                      (!storms && game.enemy_resource(resource, p) && resource->id() != RES::port_id)))
    return true;
  // A cell with a unit hidden by fog is highlighted as if it were empty; leaving it dark would
  // tell the player that something stands there.
  return must(game.options()).fog_of_war() && unit_there && fog_map->item_at(x, y) == FOG::fog_hidden;
}

}  // namespace qv7::game

namespace qv7::game {

// Having no action points does not end the matter: prepared paratroops and engineers with a
// fortification start date still count as able to act.
bool unit_can_act(const UNIT& unit) {
  if (unit.action_points() != 0) return true;
  if (const auto* para = dynamic_cast<const PARATROOPS*>(&unit); para && para->prepared()) return true;
  const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
  return engineers && engineers->fortification_start_date();
}

// Tests in order the display switch, a friendly selected air unit with a range list, the cell
// being in that range, the country, and last the rule of the kind. A null resource means that the
// caller asks about a unit and checks its side itself.
bool GAME_DRAW_WINDOW::air_range_test(std::int32_t kind, std::int32_t country_id, std::int32_t x, std::int32_t y,
                                      const RESOURCE* resource) {
  if (kind == intercept && !intercept_range_highlights) return false;
  if (kind == escort && !escort_range_highlights) return false;
  GAME& game = must(game_);
  if (!selected_air_unit_ || !game.friendly_unit(selected_air_unit_) || !air_fleet_range_list) return false;
  const ref<MAP_POSITION> p = new_map_position(x, y);
  if (!game.edge_list_has_map_position(air_fleet_range_list, p)) return false;
  const auto& countries = must(must(game.campaign()).country_array());
  // The bounds are checked before the look-up, so an id outside the country array simply counts as
  // not active.
  const bool active = country_id >= countries.lower() && country_id <= countries.upper() &&
                      must(countries.item(country_id)).activation() == ALIGN::full_activation;
  // A country that is not fully active still passes when the selected air unit belongs to it.
  if (!active && selected_air_unit_->country_id() != country_id) return false;
  // The game rules take a shared reference, so the resource is fetched again from the map; the
  // pointer passed in must be the resource at this same position.
  const ref<RESOURCE> shared = resource ? must(game.campaign()).resource_map()->item_at(x, y) : nullptr;
  if (kind == intercept) {
    if (resource && !game.friendly_resource(shared, p)) return false;
    // Intercept needs more than being in range: the weight must not exceed this limit, and equal
    // is enough. With a limit of 4, a weight of 4 passes and 4.5 does not.
    const float limit = static_cast<float>(must(selected_air_unit_->combat_target_info()).s());
    return game.return_edge_list_weight(air_fleet_range_list, p) <= limit;
  }
  // For escort the whole range list counts without a further limit; a resource must also be the
  // enemy's.
  return !resource || game.enemy_resource(shared, p);
}

}  // namespace qv7::game
