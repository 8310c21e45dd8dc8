// The selection plates that point at one unit or resource on the map.
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_mode_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using HQ_MODE = HQ_MODE_CONSTANTS;

// Inside the view, and not on an odd column's missing last-row cell.
bool in_view(GAME_DRAW_WINDOW& window, const MAP_POSITION& p) {
  // With an offset of 10 and 20 visible rows this is row 29. In that row only even columns pass,
  // because an odd column's cell lies half a tile lower.
  const std::int32_t last_row = window.map_offset_y() + window.max_visible_vertical_tiles() - 1;
  return p.x() >= window.map_offset_x() &&
         p.x() <= window.map_offset_x() + window.max_visible_horizontal_tiles() - 1 &&
         p.y() >= window.map_offset_y() && p.y() <= last_row && !(p.x() % 2 != 0 && p.y() == last_row);
}

}  // namespace

// Puts down cell 3 of the selection sheet, the same plate the unit pass draws under a selected
// resource; a position outside the view draws nothing.
void GAME_DRAW_WINDOW::draw_resource_selection_highlight_on_map_surface(const MAP_POSITION& position) {
  try {
    if (in_view(*this, position))
      draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(3)), position.x(),
                                 position.y());
  } catch (...) {
    rescue("draw_resource_selection_highlight_on_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_unit_selection_highlight_on_map_surface(const MAP_POSITION& position) {
  try {
    GAME& game = must(game_);
    const CAMPAIGN& campaign = must(game.campaign());
    const bool fog = must(game.options()).fog_of_war();
    // With fog on, the AI's turn and replays read the AI's fog map. This choice matters here only
    // for the unit level near the end.
    const ref<MAP<std::int32_t>>& fog_map =
        fog && (ai_turn || playing_replay) ? campaign.ai_fog_of_war_map() : campaign.fog_of_war_map();
    ref<HQ> selected_hq;
    ref<UNIT> selected_air_unit;
    // The silhouettes depend on the unit selected earlier, taken from where it stands now: its
    // moved-to position after a move, otherwise the place where it was selected. In a replay both
    // references stay null, so no silhouette is drawn.
    if (!playing_replay && last_unit_position_selected) {
      const ref<MAP_POSITION>& reference = unit_moved ? unit_moved_to_position : last_unit_position_selected;
      if (reference) {
        const ref<UNIT>& unit = campaign.unit_map()->item_at(reference->x(), reference->y());
        // The cast yields null for an empty cell and for any unit other than an HQ, so selected_hq
        // also serves as the test for one.
        selected_hq = std::dynamic_pointer_cast<HQ>(unit);
        if (unit && (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)) selected_air_unit = unit;
      }
    }
    if (!in_view(*this, position)) return;
    const std::int32_t x = position.x();
    const std::int32_t y = position.y();
    const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
    if (!unit) return;
    // The plate has to come first, since the unit picture, silhouettes and values are painted over
    // it.
    draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(1)), x, y);
    const bool minor_hq = unit->id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id());
    // In 3D mode the flag goes under the unit picture; with flat counters it is drawn after the
    // picture and lies on top.
    if (three_d_units && minor_hq) draw_unit_flag_on_map_surface(x, y);
    // Bit 32 of the edge id picks the mirrored picture, but only in 3D mode; flat counters use the
    // plain index.
    const bool mirrored = three_d_units && (unit->edge_id() & 32) != 0;
    draw_sprite_on_map_surface(unit_surface_,
                               must(must(unit_sprite_array).item(mirrored ? mirrored_unit_cell(unit->index())
                                                                          : unit->index())),
                               x, y);
    if (!three_d_units && minor_hq) draw_unit_flag_on_map_surface(x, y);
    const bool friendly_hq = selected_hq && game.friendly_unit(selected_hq);
    // Kinds 1, 4 and 3 are hq_link, attachment_range and escort in the layer pass; draw_silhouette
    // turns them into sheet cells.
    if (hq_attachment_highlights && friendly_hq && list_holds(selected_hq->attached_unit_list(), x, y))
      draw_silhouette(1, *unit, x, y);
    // An HQ in auto mode still marks its attached units but not those in attachment range.
    if (hq_attachment_highlights && friendly_hq && selected_hq->mode() != HQ_MODE::hq_auto_mode &&
        list_holds(selected_hq->attachment_range_list(), x, y))
      draw_silhouette(4, *unit, x, y);
    if (escort_range_highlights && selected_air_unit && air_fleet_range_list &&
        game.edge_list_has_map_position(air_fleet_range_list, new_map_position(x, y)))
      draw_silhouette(3, *unit, x, y);
    if (unit_strength_values) draw_unit_strength_on_map_surface(x, y);
    if (research_values && (!fog || fog_map->item_at(x, y) == FOG::fog_revealed)) draw_unit_level_on_map_surface(x, y);
    if (game.friendly_unit(unit) && !playing_replay) draw_unit_mode_on_map_surface(x, y);
  } catch (...) {
    rescue("draw_unit_selection_highlight_on_map_surface");
  }
}

}  // namespace qv7::game
