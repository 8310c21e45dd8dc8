// The ways a selected unit would take, drawn on the animation buffer over
// a fresh copy of the map: movement, unload and controlled paths with
// their costs, and the attack target cursor with the defender on top.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "game/map_drawing/map_drawing_helpers.hpp"
#include "window/drawing_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// Columns lie 64 pixels apart and an odd column sits 32 pixels lower than an even one. The parity
// comes from the map column itself, so scrolling never changes which columns are lowered. With
// both offsets 0, cell (2, 3) gives (192, 224) and cell (3, 3) gives (256, 256). The point is
// relative to the view and may lie outside it.
plat::Point centre_of(const STRATEGY_GAME_WINDOW& window, std::int32_t x, std::int32_t y) {
  return plat::Point{(x - window.map_offset_x()) * 64 + 64, x % 2 == 0 ? (y - window.map_offset_y()) * 64 + 32
                                                                        : (y - window.map_offset_y() + 1) * 64};
}

// Draws the path's steps; answers the centre of its last position. Void
// for an empty path.
std::optional<plat::Point> draw_steps(const STRATEGY_GAME_WINDOW& window, plat::Dc& dc,
                                      const std::vector<ref<MAP_POSITION>>& path) {
  if (path.empty()) return std::nullopt;
  // Counting with i + 1 keeps the unsigned bound from wrapping. A path of one position draws no
  // line, yet its centre is still returned for the label and marker.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // Neighbouring positions: the step's vector is the difference of the
    // two centres.
    const plat::Point from = centre_of(window, must(path[i]).x(), path[i]->y());
    const plat::Point to = centre_of(window, must(path[i + 1]).x(), path[i + 1]->y());
    dc.move_to(from.x, from.y);
    dc.line_to(to.x, to.y);
  }
  return centre_of(window, must(path.back()).x(), path.back()->y());
}

}  // namespace

// The text goes into a 20 by 20 box around the end point: an end of (192, 224) gives 182 to 202
// across and 214 to 234 down. Callers draw it after the lines, so that it lies over them.
void GAME_DRAW_WINDOW::draw_path_label(plat::Dc& dc, const std::string& text, plat::Point end) {
  draw_outlined_text(dc, dc, text, plat::Rect{end.x - 10, end.y - 10, end.x + 10, end.y + 10}, 1, arial_font(),
                     plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, false, false);
}

// The end marker goes only where the whole cell lies on the buffer's view
// area, which the copy to the screen shows.
void GAME_DRAW_WINDOW::draw_path_end_marker(std::int32_t cell, plat::Point end, const char* label) {
  const window::SPRITE& sprite = must(must(selection_sprite_array).item(cell));
  // Half of a 128 by 64 box is taken off the centre to get the top left corner. An end of (64, 32)
  // gives (0, 0) and can still be drawn; an end at y = 0 gives -32 and is skipped.
  const std::int32_t x = end.x - 64;
  const std::int32_t y = end.y - 32;
  if (x < 0 || y < 0 || x + sprite.width() > visible_map_pixel_width() ||
      y + sprite.height() > visible_map_pixel_height())
    return;
  log_directx_failure(label, window::DRAWING_ROUTINES::blit_surface_fast(must(map_buffer_surface_), x, y,
                                                                         must(selection_surface_), sprite, true,
                                                                         true));
}

void GAME_DRAW_WINDOW::draw_unit_controlled_movement_path_to_buffer() {
  try {
    // Leaving on an empty list is also what guarantees that draw_steps returns a point, so that
    // end can be dereferenced below.
    if (lost_surfaces() || !unit_controlled_movement_list || unit_controlled_movement_list->is_empty()) return;
    // Declared outside the block because the marker needs the point after the device context is
    // gone.
    std::optional<plat::Point> end;
    {
      // The context lives only for this block. DirectDraw does not blit to a surface while a
      // device context on it is held, so the marker has to wait until the block has closed. The
      // other path methods here are built the same way.
      DIRECTX_SURFACE_DC context(must(map_buffer_surface_));
      const plat::Pen previous = context.dc().select_pen(plat::Pen::solid(1, plat::Color::rgb(0, 0, 0)));
      end = draw_steps(*this, context.dc(), unit_controlled_movement_list->items());
      draw_path_label(context.dc(), format_g(static_cast<double>(unit_controlled_movement_weight)), *end);
      // The old pen goes back before the context ends, so that the new pen is no longer selected
      // when it is destroyed.
      context.dc().select_pen(previous);
    }
    draw_path_end_marker(1, *end, "draw_unit_controlled_path_to_buffer*");
  } catch (...) {
    rescue("draw_unit_controlled_movement_path_to_buffer");
  }
}

// Draws the black controlled part first, if there is one, and then the red part to the given
// position. The label at the end carries the cost of both parts together.
void GAME_DRAW_WINDOW::draw_weighted_unit_movement_path_to_buffer(const MAP_POSITION& position) {
  try {
    GAME& game = must(game_);
    const bool controlled = unit_controlled_movement_list && !unit_controlled_movement_list->is_empty();
    // This call opens its own context on the same buffer, so it has to finish before the one below
    // is opened.
    if (controlled) draw_unit_controlled_movement_path_to_buffer();
    const ref<MAP_POSITION> target = new_map_position(position.x(), position.y());
    // The edge weight is rounded before the controlled weight is added: a weight of 2.5 counts as
    // 3, and with a controlled weight of 4 the label reads 7.
    std::int32_t cost = round_half_away(game.return_edge_list_weight(unit_movement_list, target));
    if (controlled) cost += unit_controlled_movement_weight;
    const ref<UNIT>& unit =
        must(game.campaign()).unit_map()->item_at(must(last_unit_position_selected).x(), last_unit_position_selected->y());
    if (lost_surfaces()) return;
    // The red part starts at the first node of the first edge, not at the selected position, so
    // the movement list must hold at least one edge here. The unit itself is still looked up at
    // the selected position.
    const ref<MAP_POSITION>& start = must(unit_movement_list->items().front()).node1();
    const plat::Point end = centre_of(*this, target->x(), target->y());
    {
      DIRECTX_SURFACE_DC context(must(map_buffer_surface_));
      plat::Dc& dc = context.dc();
      const plat::Pen previous = dc.select_pen(plat::Pen::solid(1, plat::Color::rgb(255, 0, 0)));
      const auto* para = dynamic_cast<const PARATROOPS*>(unit.get());
      // The must() in the first test runs before the later ones, which use the unit unchecked. The
      // cast above yields null for other unit types, hence the test of para before prepared().
      if (must(unit).id() == U::air_fleet_id || unit->id() == U::bombers_id ||
          (unit->id() == U::paratroops_id && para && para->prepared())) {
        // Air units and paratroops about to drop fly straight.
        const plat::Point from = centre_of(*this, must(start).x(), start->y());
        dc.move_to(from.x, from.y);
        dc.line_to(end.x, end.y);
      } else {
        GLIM_DELAY::delay(10);
        const ref<POSITION_LIST> path =
            game.calculate_shortest_unit_movement_path(unit, start, target, unit_movement_list, false);
        // Without a path no line appears, but the label and the marker are still drawn at the
        // target.
        if (path) draw_steps(*this, dc, path->items());
      }
      draw_path_label(dc, std::to_string(cost), end);
      dc.select_pen(previous);
    }
    draw_path_end_marker(2, end, "draw_weighted_unit_movement_path_to_buffer*");
  } catch (...) {
    rescue("draw_weighted_unit_movement_path_to_buffer");
  }
}

// Unloading is shown as one straight line from the selected unit to the given position, with a
// fixed cost of 1; no movement list is consulted.
void GAME_DRAW_WINDOW::draw_weighted_unit_unload_path_to_buffer(const MAP_POSITION& position) {
  try {
    if (lost_surfaces()) return;
    const MAP_POSITION& from_position = must(last_unit_position_selected);
    const plat::Point from = centre_of(*this, from_position.x(), from_position.y());
    const plat::Point end = centre_of(*this, position.x(), position.y());
    {
      DIRECTX_SURFACE_DC context(must(map_buffer_surface_));
      plat::Dc& dc = context.dc();
      const plat::Pen previous = dc.select_pen(plat::Pen::solid(1, plat::Color::rgb(255, 0, 0)));
      dc.move_to(from.x, from.y);
      dc.line_to(end.x, end.y);
      draw_path_label(dc, "1", end);
      dc.select_pen(previous);
    }
    draw_path_end_marker(2, end, "draw_weighted_unit_unload_path_to_buffer*");
  } catch (...) {
    rescue("draw_weighted_unit_unload_path_to_buffer");
  }
}

void GAME_DRAW_WINDOW::draw_target_cursor_to_buffer(const MAP_POSITION& position) {
  try {
    GAME& game = must(game_);
    const CAMPAIGN& campaign = must(game.campaign());
    const std::int32_t x = position.x();
    const std::int32_t y = position.y();
    // A unit that has already moved attacks from where it now stands, not from where it was
    // selected.
    const ref<MAP_POSITION>& source = unit_moved ? unit_moved_to_position : last_unit_position_selected;
    const ref<UNIT> attacker = source ? campaign.unit_map()->item_at(source->x(), source->y()) : nullptr;
    const bool escort_candidate =
        !playing_replay && attacker && (attacker->id() == U::air_fleet_id || attacker->id() == U::carrier_id);
    const bool fog = must(game.options()).fog_of_war();
    // During the AI's turn or a replay, visibility is read from the AI's fog map. With fog of war
    // off the choice has no effect, since both later uses test fog first.
    const ref<MAP<std::int32_t>>& fog_map =
        fog && (ai_turn || playing_replay) ? campaign.ai_fog_of_war_map() : campaign.fog_of_war_map();
    const bool fogged = fog && fog_map->item_at(x, y) == FOG::fog_hidden;
    if (lost_surfaces()) return;
    // The line is drawn before the cursor and the defender, which then cover its end.
    if (source) {
      DIRECTX_SURFACE_DC context(must(map_buffer_surface_));
      plat::Dc& dc = context.dc();
      const plat::Pen previous = dc.select_pen(plat::Pen::solid(1, plat::Color::rgb(255, 0, 0)));
      const plat::Point from = centre_of(*this, source->x(), source->y());
      const plat::Point to = centre_of(*this, x, y);
      dc.move_to(from.x, from.y);
      dc.line_to(to.x, to.y);
      dc.select_pen(previous);
    }
    const ref<UNIT>& defender = campaign.unit_map()->item_at(x, y);
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
    const window::SPRITE_ARRAY& plates = must(selection_sprite_array);
    // Strikes on a resource (bombers, ships, rockets) and hidden targets
    // show only the plain cursor.
    const std::int32_t attacker_id = attacker ? attacker->id() : -1;
    const bool strike = attacker_id == U::bombers_id || attacker_id == U::battleship_id ||
                        attacker_id == U::cruiser_id || attacker_id == U::rockets_id;
    // Cell 5 is the plain cursor, cell 4 the one for a defender. Bombers aimed at a garrisoned
    // resource other than a fortification get cell 5 and the garrison is not drawn; the same
    // bombers aimed at a unit in the open get cell 4.
    if (!defender || (resource && resource->id() != RES::fortification_id && (strike || fogged))) {
      draw_sprite_to_buffer(selection_surface_, must(plates.item(5)), x, y, 0, 0);
      return;
    }
    draw_sprite_to_buffer(selection_surface_, must(plates.item(4)), x, y, 0, 0);
    if (fogged) return;
    const bool minor_hq =
        defender->id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(defender->country_id());
    const bool mirrored = three_d_units && (defender->edge_id() & 32) != 0;
    // The mirrored cell is kept because the silhouette further down must face the same way: in 3D
    // it is found at cell + 544, otherwise cell 3 serves every unit.
    const std::int32_t cell = mirrored ? mirrored_unit_cell(defender->index()) : defender->index();
    // In 3D the flag of a minor country's headquarters lies beneath the unit, in 2D on top of it,
    // hence the two calls around the sprite.
    if (three_d_units && minor_hq) draw_unit_flag_to_buffer(x, y, 0, 0);
    draw_sprite_to_buffer(unit_surface_, must(must(unit_sprite_array).item(cell)), x, y, 0, 0);
    if (!three_d_units && minor_hq) draw_unit_flag_to_buffer(x, y, 0, 0);
    if (escort_range_highlights && escort_candidate && air_fleet_range_list &&
        game.edge_list_has_map_position(air_fleet_range_list, new_map_position(x, y)))
      draw_sprite_to_buffer(unit_silhouettes_surface_,
                            must(must(unit_silhouettes_sprite_array).item(three_d_units ? cell + 544 : 3)), x, y, 0, 0);
    if (unit_strength_values) draw_unit_strength_to_buffer(x, y, 0, 0);
    // Hidden tiles have already left above, but the level asks for more: a tile that is neither
    // hidden nor fully revealed shows its defender without the level.
    if (research_values && (!fog || fog_map->item_at(x, y) == FOG::fog_revealed)) draw_unit_level_to_buffer(x, y, 0, 0);
    if (game.friendly_unit(defender)) draw_unit_mode_to_buffer(x, y, 0, 0);
  } catch (...) {
    rescue("draw_target_cursor_to_buffer");
  }
}

}  // namespace qv7::game
