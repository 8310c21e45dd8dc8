// Units gliding between tiles, along paths and through the air, and
// explosions. These routines keep the unit map consistent while they draw
// and leave the unit at its destination; the temporary placements of a
// slide are undone however it ends.
#include <cstdlib>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/sound/sound.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// One frame's shift in pixels and the number of frames. The products match the spacing in
// tile_centre: 4 steps of 16 cover the 64 pixels to the next row or column, 4 steps of 8 the 32
// pixels by which odd columns sit lower.
struct SLIDE_STEP {
  std::int32_t steps;
  std::int32_t dx;
  std::int32_t dy;
};

// The frames of a slide to a neighbouring tile, by the place of the target
// relative to the start (the column parity is the start's).
SLIDE_STEP slide_step(const MAP_POSITION& start, const MAP_POSITION& target) {
  const std::int32_t cx = target.x() - start.x();
  const std::int32_t cy = target.y() - start.y();
  if (cx == 0 && cy == -1) return {4, 0, -16};
  if (cx == 0 && cy == 1) return {4, 0, 16};
  if (cx == 2 && cy == 0) return {8, 16, 0};
  if (cx == -2 && cy == 0) return {8, -16, 0};
  // Because odd columns sit half a tile lower, the same neighbour has a different row difference
  // by parity. From (4,5) the tile up and to the right is (5,4), from (5,5) it is (6,5); both give
  // 16, -8.
  if (start.x() % 2 == 0) {
    if (cx == 1 && cy == -1) return {4, 16, -8};
    if (cx == 1 && cy == 0) return {4, 16, 8};
    if (cx == -1 && cy == 0) return {4, -16, 8};
    if (cx == -1 && cy == -1) return {4, -16, -8};
  } else {
    if (cx == 1 && cy == 0) return {4, 16, -8};
    if (cx == 1 && cy == 1) return {4, 16, 8};
    if (cx == -1 && cy == 1) return {4, -16, 8};
    if (cx == -1 && cy == 0) return {4, -16, -8};
  }
  // Any other pair, equal tiles included, gives zero steps, so the loop in animate_slide draws
  // nothing.
  return {0, 0, 0};
}

// The pixel centre of a tile in the view.
void tile_centre(const MAP_POSITION& p, std::int32_t offset_x, std::int32_t offset_y, std::int32_t& x,
                 std::int32_t& y) {
  x = (p.x() - offset_x) * 64 + 64;
  y = p.x() % 2 == 0 ? (p.y() - offset_y) * 64 + 32 : (p.y() - offset_y + 1) * 64;
}

// The per-step offsets of one axis: the remainder spread over the first steps.
std::vector<std::int32_t> spread(std::int32_t d, std::int32_t s) {
  // Division truncates toward zero, so r is the number of pixels left over for either sign. For d
  // = 100 and s = 6, q is 16 and r is 4: four steps of 17 and two of 16 make 100 again. s must be
  // above zero, which the caller ensures by returning early.
  const std::int32_t q = d / s;
  const std::int32_t r = std::abs(d) - std::abs(s * q);
  std::vector<std::int32_t> steps(static_cast<std::size_t>(s), q);
  for (std::int32_t i = 1; i <= r; ++i) steps[static_cast<std::size_t>(i - 1)] = d > 0 ? q + 1 : q - 1;
  return steps;
}

bool motorized_mover(const UNIT& unit) {
  const std::int32_t id = unit.id();
  return ((id == U::corps_id || id == U::army_id || id == U::engineers_id) && unit.auxilary_level_2() > 0) ||
         (id == U::rockets_id && unit.auxilary_level_1() > 0);
}

// Takes a unit off a tile while the mover stands there, and puts it back
// on every way out, without touching the fog of war.
class SET_ASIDE {
 public:
  explicit SET_ASIDE(GAME& rules) : rules_(rules) {}
  ~SET_ASIDE() { put_back(); }
  SET_ASIDE(const SET_ASIDE&) = delete;
  SET_ASIDE& operator=(const SET_ASIDE&) = delete;

  // Takes off the unit at the position, if any.
  void take(const MAP_POSITION& position) {
    // A unit still held from an earlier take must be put back before this, since the position it
    // would return to is overwritten here.
    at_ = new_map_position(position.x(), position.y());
    if (!rules_.has_unit(at_)) return;
    unit_ = rules_.campaign()->unit_map()->item_at(at_->x(), at_->y());
    rules_.remove_unit(at_);
  }
  // Clearing unit_ makes a second call do nothing, so the destructor does not add the unit again
  // after an explicit put_back.
  void put_back() {
    if (unit_) rules_.add_unit(unit_, at_);
    unit_ = nullptr;
  }
  // The unit stays off its tile.
  void forget() { unit_ = nullptr; }

 private:
  GAME& rules_;
  ref<MAP_POSITION> at_;
  ref<UNIT> unit_;
};

// The moving unit stands on a tile only while it is drawn there.
class TEMPORARY_PLACEMENT {
 public:
  TEMPORARY_PLACEMENT(GAME& rules, const ref<UNIT>& unit, const MAP_POSITION& position)
      : rules_(rules), at_(new_map_position(position.x(), position.y())) {
    rules_.add_unit(unit, at_);
  }
  ~TEMPORARY_PLACEMENT() { rules_.remove_unit(at_); }
  TEMPORARY_PLACEMENT(const TEMPORARY_PLACEMENT&) = delete;
  TEMPORARY_PLACEMENT& operator=(const TEMPORARY_PLACEMENT&) = delete;

 private:
  GAME& rules_;
  ref<MAP_POSITION> at_;
};

}  // namespace

// Picks the fog map that decides what is drawn: the computer's while its turn or a replay is
// watched under fog of war, otherwise the ordinary one. With the option off the ordinary map comes
// back, and callers test the option themselves.
const ref<MAP<std::int32_t>>& ANIMATION_ENGINE::viewer_fog_of_war_map() const {
  const CAMPAIGN& campaign = must(game_->campaign());
  if (must(game_->options()).fog_of_war() && (ai_turn || playing_replay)) return campaign.ai_fog_of_war_map();
  return campaign.fog_of_war_map();
}

// Draws from back to front, so later pieces cover earlier ones. The buffer routines get the tile,
// not the unit, so the unit must stand at position while this runs; ox and oy shift the pieces in
// pixels.
void ANIMATION_ENGINE::draw_counter_sequence(const UNIT& unit, const MAP_POSITION& position, std::int32_t ox,
                                             std::int32_t oy, bool in_flight, bool mode_marker) {
  if (map_unseen()) return;
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const bool minor_hq = unit.id() == U::hq_id && COUNTRY_ID_CONSTANTS::is_minor_country_id(unit.country_id());
  draw_counter_to_buffer(x, y, ox, oy);
  if (three_d_units && minor_hq) draw_unit_flag_to_buffer(x, y, ox, oy);
  std::int32_t picture = unit.index();
  if (three_d_units && (unit.edge_id() & 32) != 0) {
    // A paratroop unit in flight is drawn from its row's last cell.
    picture = in_flight && unit.id() == U::paratroops_id ? picture - 33 : mirrored_unit_cell(picture);
  }
  draw_sprite_to_buffer(unit_surface_, must(must(unit_sprite_array).item(picture)), x, y, ox, oy);
  if (!three_d_units && minor_hq) draw_unit_flag_to_buffer(x, y, ox, oy);
  if (unit_strength_values) draw_unit_strength_to_buffer(x, y, ox, oy);
  if (research_values && (in_flight || !must(game_->options()).fog_of_war() ||
                          must(viewer_fog_of_war_map()).item_at(x, y) == FOG::fog_revealed))
    draw_unit_level_to_buffer(x, y, ox, oy);
  if (mode_marker) draw_unit_mode_to_buffer(x, y, ox, oy);
}

// Moves the picture by pixel offsets while the unit stays on the start tile. Both map changes are
// undone before the return, so the caller has to put the unit on the target.
void ANIMATION_ENGINE::animate_slide(const ref<UNIT>& unit, const MAP_POSITION& start, const MAP_POSITION& target,
                                     std::int32_t speed) {
  try {
    GAME& rules = must(game_);
    const MAP<std::int32_t>& fog_map = must(viewer_fog_of_war_map());
    const SLIDE_STEP step = slide_step(start, target);
    // The order of the two guards matters: the placement, declared later, is destroyed first, so
    // the mover leaves before the occupant returns. The other way round, removal by position would
    // take off the returned occupant.
    SET_ASIDE occupant(rules);
    occupant.take(start);
    const TEMPORARY_PLACEMENT placed(rules, unit, start);
    const bool fog = must(rules.options()).fog_of_war();
    const bool visible = !((ai_turn || playing_replay) && fog &&
                           (fog_map.item_at(start.x(), start.y()) == FOG::fog_hidden ||
                            fog_map.item_at(target.x(), target.y()) == FOG::fog_hidden));
    const bool mode_marker = rules.friendly_unit(unit) && !playing_replay;
    std::int32_t ox = 0;
    std::int32_t oy = 0;
    for (std::int32_t i = 1; i <= step.steps; ++i) {
      GLIM_DELAY::delay(speed + 3);
      // Repaints the map where the last frame drew the counter, so it needs the old offsets;
      // adding the step first would leave that picture standing.
      draw_map_entry_to_buffer(start.x(), start.y(), ox, oy);
      ox += step.dx;
      oy += step.dy;
      if (visible) draw_counter_sequence(*unit, start, ox, oy, false, mode_marker);
      draw_map_to_screen_from_buffer();
    }
  } catch (...) {
    rescue("animate_slide");
  }
}

// Flies in a straight line at 16 pixels or a little more a frame along the longer axis. The start
// tile must be empty on entry, as no occupant is set aside here; animate_air_unit_movement has
// removed the unit by then.
void ANIMATION_ENGINE::animate_air_unit_slide(const ref<UNIT>& unit, const MAP_POSITION& start,
                                              const MAP_POSITION& target) {
  try {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    tile_centre(start, map_offset_x_, map_offset_y_, x1, y1);
    tile_centre(target, map_offset_x_, map_offset_y_, x2, y2);
    const std::int32_t dx = x2 - x1;
    const std::int32_t dy = y2 - y1;
    // For dx = 192 and dy = 32, s is 12: x moves 16 a frame, y moves 3 in the first 8 frames and 2
    // in the last 4. Both vectors have s entries, so one index serves both.
    const std::int32_t s = std::abs(dx) > std::abs(dy) ? std::abs(dx) / 16 : std::abs(dy) / 16;
    // Centres less than 16 pixels apart: nothing to glide over.
    if (s == 0) return;
    const std::vector<std::int32_t> steps_x = spread(dx, s);
    const std::vector<std::int32_t> steps_y = spread(dy, s);
    GAME& rules = must(game_);
    const TEMPORARY_PLACEMENT placed(rules, unit, start);
    std::int32_t ox = 0;
    std::int32_t oy = 0;
    for (std::size_t i = 0; i < steps_x.size(); ++i) {
      GLIM_DELAY::delay(3);
      draw_map_entry_to_buffer(start.x(), start.y(), ox, oy);
      ox += steps_x[i];
      oy += steps_y[i];
      draw_counter_sequence(*unit, start, ox, oy, true, true);
      draw_map_to_screen_from_buffer();
    }
  } catch (...) {
    rescue("animate_air_unit_slide");
  }
}

// The fog of war is updated when the unit leaves the first tile and when it reaches the last; the
// steps between are plain map changes. With a path of one position the loop does not run and the
// unit returns to its tile.
void ANIMATION_ENGINE::animate_unit_movement(const ref<POSITION_LIST>& path) {
  try {
    GAME& rules = must(game_);
    const POSITION_LIST& positions = must(path);
    const MAP<std::int32_t>& fog_map = must(viewer_fog_of_war_map());
    const MAP_POSITION& first = must(positions.first());
    const MAP_POSITION& last = must(positions.last());
    const ref<UNIT> unit = rules.campaign()->unit_map()->item_at(first.x(), first.y());
    UNIT& mover = must(unit);
    const bool shown = replay_shown();
    const bool fog = must(rules.options()).fog_of_war();
    std::int32_t speed = 0;
    bool moving = false;
    const std::int32_t block = unit_country_block(mover);
    // The moving picture is used for paths of two steps or more. It comes from the end of the
    // country's row of 34 cells: in block 1 an army takes 33, the others 32.
    if (three_d_units && positions.count() > 2 && motorized_mover(mover)) {
      mover.set_index(mover.id() == U::army_id ? block * 34 - 1 : block * 34 - 2);
      speed = 5;
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      if (shown) GLIM_DELAY::delay(250);
      moving = true;
    }
    const bool audible = !(fog && (ai_turn || playing_replay) &&
                           rules.campaign()->ai_fog_of_war_map()->item_at(first.x(), first.y()) == FOG::fog_hidden);
    if (sound_effects_ && audible && shown && sound_) sound_->play_movement_sound(mover, moving);

    // The surface must be redrawn without the mover and copied to the buffer before the slides
    // repaint from it, or the mover would remain visible on its start tile.
    remove_unit_and_update_fog_of_war_map(first);
    draw_map_layers_on_map_surface();
    draw_map_surface_to_buffer();
    {
      // A unit passed over is set aside while the mover stands on its tile.
      SET_ASIDE passed(rules);
      for (std::int32_t k = 2; k <= positions.count(); ++k) {
        const MAP_POSITION& from = must(positions.i_th(k - 1));
        const MAP_POSITION& to = must(positions.i_th(k));
        // The order matters for a unit passed over. With one on B of a path A, B, C, the first
        // pass lifts it and puts the mover on B; the second removes the mover, returns the unit to
        // B and lifts what stands on C. Returning it earlier would let the removal take it away.
        rules.remove_unit(positions.i_th(k - 1));
        passed.put_back();
        passed.take(to);
        if (shown) animate_slide(unit, from, to, speed);
        rules.add_unit(unit, positions.i_th(k));
      }
      // The mover now holds the last tile.
      passed.forget();
    }
    add_unit_and_update_fog_of_war_map(unit, last);

    if (!motorized_mover(mover)) return;
    if (shown) GLIM_DELAY::delay(200);
    // The resting picture is computed anew from block and unit id, whether or not a moving one was
    // set: block 2 and id 3 give 68 - 33 + 3 = 38.
    mover.set_index(block * 34 - 33 + mover.id());
    draw_map_entry_to_buffer(last.x(), last.y(), 0, 0);
    if (!fog || fog_map.item_at(last.x(), last.y()) != FOG::fog_hidden)
      draw_counter_sequence(mover, last, 0, 0, false, true);
    if (shown) GLIM_DELAY::delay(100);
    draw_map_to_screen_from_buffer();
  } catch (...) {
    rescue("animate_unit_movement");
  }
}

// The two tiles must differ: the unit is added at the destination before the last call clears the
// start, and on one tile that call would take it off again.
void ANIMATION_ENGINE::animate_air_unit_movement(const MAP_POSITION& from, const MAP_POSITION& to) {
  try {
    GAME& rules = must(game_);
    const ref<UNIT> unit = rules.campaign()->unit_map()->item_at(from.x(), from.y());
    UNIT& flier = must(unit);
    const bool shown = replay_shown();
    bool moving = false;
    if (three_d_units && flier.id() == U::paratroops_id) {
      flier.set_index(unit_country_block(flier) * 34);
      draw_map_layers_on_map_surface();
      draw_map_entry_to_screen(from);
      if (shown) GLIM_DELAY::delay(250);
      moving = true;
    }
    const bool audible = !(must(rules.options()).fog_of_war() && (ai_turn || playing_replay) &&
                           rules.campaign()->ai_fog_of_war_map()->item_at(from.x(), from.y()) == FOG::fog_hidden);
    if (sound_effects_ && audible && shown && sound_) sound_->play_movement_sound(flier, moving);
    rules.remove_unit(new_map_position(from.x(), from.y()));
    draw_map_layers_on_map_surface();
    draw_map_surface_to_buffer();
    if (shown) animate_air_unit_slide(unit, from, to);
    add_unit_and_update_fog_of_war_map(unit, to);
    remove_unit_and_update_fog_of_war_map(from);
  } catch (...) {
    rescue("animate_air_unit_movement");
  }
}

// Uses the map surface as it is for background, so a caller that removed a unit redraws the
// surface first. Without an explosion sheet there are no frames and the tile is just repainted.
// Callers decide whether playback is shown.
void ANIMATION_ENGINE::animate_explosion(const MAP_POSITION& position) {
  try {
    draw_map_surface_to_buffer();
    if (sound_effects_ && sound_) sound_->play_explosion_sound();
    // One frame per cell of the explosion sheet.
    const std::int32_t frames = explosion_sprite_array ? explosion_sprite_array->count() : 0;
    for (std::int32_t i = 1; i <= frames; ++i) {
      GLIM_DELAY::delay(20);
      draw_map_entry_to_buffer(position.x(), position.y(), 0, 0);
      draw_sprite_to_buffer(explosion_surface_, must(explosion_sprite_array->item(i)), position.x(), position.y(), 0, 0);
      draw_map_entry_to_screen_from_buffer(position);
    }
    draw_map_entry_to_buffer(position.x(), position.y(), 0, 0);
    draw_map_entry_to_screen_from_buffer(position);
  } catch (...) {
    rescue("animate_explosion");
  }
}

}  // namespace qv7::game
