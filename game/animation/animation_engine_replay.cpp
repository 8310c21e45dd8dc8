// Playback of the recorded moves and actions of a turn: the loop, the
// display steps that every record kind shares, and the kinds that are not
// moves or combats (disbanding, strength gain, declaration of war, a
// country joining a side, placement).
#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/sound/sound.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

const MAP_POSITION& position_of(const ref<MAP_POSITION>& p) { return must(p); }

}  // namespace

// Plays over a copy of the list because an attack can use up the record after it, which is then
// erased from both the copy and the list. The loop therefore reads the size anew on each pass. On
// success and on failure the copy is emptied and the playing flag cleared.
void ANIMATION_ENGINE::animate_replay_list() {
  // A peer's or a file's list plays unseen on a copy first: nothing of it
  // plays when a record fails there or the state it leaves fails the
  // game's check.
  const bool received = playing_outside_input() && !rehearsing_;
  if (received) rehearse_replay_list();
  if (!playing_outside_input()) {
    // The watcher's own moves: its copy is no longer in step.
    received_copy_.forget();
    if (replay_watcher) replay_watcher();
  }
  try {
    animating_replay_ = true;
    std::string progress = ".";
    GAME_LIST<ref<REPLAY_STRUCT>>& list = must(replay_list_);
    const OPTIONS& options = must(must(game_).options());
    replay_snapshot_ = list.items();
    const auto play_records = [&] {
      for (std::size_t index = 0; index < replay_snapshot_.size(); ++index) {
        // Playing changes units in ways the rules' remembered ranges cannot see.
        game_->forget_reach_memo();
        // A peer's or a file's record is checked against the campaign as it
        // stands now, after the records before it played.
        if (playing_outside_input()) check_replay_record(replay_snapshot_, index, must(game_));
        if (rehearsing_) {
          play_rehearsed_record(index);
        } else {
          play_replay_record(index);
        }
        if (!options.ai() && !options.network()) {
          // The first record shows two dots; the row grows to six and the seventh dot sets it back
          // to one.
          progress += ".";
          if (progress.size() > 6) progress = ".";
          if (replay_shown()) draw_working_text_to_screen(progress);
        }
        change_cursot_to_wait();
      }
    };
    // A peer's list may play for minutes: meanwhile the window goes on
    // answering the peer and the player.
    if (received && options.network()) {
      play_answering(play_records);
    } else {
      play_records();
    }
    replay_snapshot_.clear();
    // Leaves the list's cursor behind the last record, at count + 1.
    list.go_i_th(list.count() + 1);
    game_->forget_reach_memo();
    animating_replay_ = false;
    if (received) received_copy_.played_on(game_);
  } catch (...) {
    // Part of the list may have played before the failure, so the copy can no longer be taken as
    // matching the game.
    if (received) received_copy_.forget();
    replay_snapshot_.clear();
    animating_replay_ = false;
    rescue("animate_replay_list");
  }
}

void ANIMATION_ENGINE::play_replay_record(std::size_t index) {
  const REPLAY_STRUCT& record = must(replay_snapshot_[index]);
  // The test below relies on the order of the record constants: kinds up to amphibious embarkation
  // need both tiles, apart from the two excepted. A follow-up has the attack type and no
  // positions, so one that play_attack did not take ends here.
  const std::int32_t type = record.type();
  // Kinds that act on a tile need it; a follow-up that no main record took
  // carries nothing to play.
  if (type <= REPLAY::amphibious_embarkation_record && type != REPLAY::strength_gain_record &&
      type != REPLAY::disband_record && (!record.start_position() || !record.end_position()))
    return;
  // These kinds act on one tile, so a start is enough; their handlers use it without a further
  // test.
  if ((type == REPLAY::disband_record || type == REPLAY::strength_gain_record || type == REPLAY::placement_record ||
       type == REPLAY::preparation_record) &&
      !record.start_position())
    return;
  switch (type) {
    case REPLAY::attack_record:
      play_attack(index);
      break;
    case REPLAY::submarine_dive_record:
      play_submarine_dive(record);
      break;
    case REPLAY::interception_record:
      play_interception(index);
      break;
    case REPLAY::escorted_interception_record:
      play_escorted_interception(index);
      break;
    case REPLAY::move_record: {
      const ref<UNIT>& unit = must(game_->campaign()->unit_map())
                                  .item_at(record.start_position()->x(), record.start_position()->y());
      // The cast gives null for an empty tile as well as for another kind of unit, so unit is
      // tested before its id is read. Paratroops fly if an earlier preparation set them prepared,
      // otherwise they follow the path.
      const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get());
      if (unit &&
          (unit->id() == U::air_fleet_id || unit->id() == U::bombers_id || (paratroops && paratroops->prepared())))
        play_flight(index);
      else
        play_path_move(record);
      break;
    }
    case REPLAY::unload_record:
      play_unload(index);
      break;
    case REPLAY::operational_move_record:
      play_flight(index);
      break;
    case REPLAY::disband_record:
      play_disbanding(record);
      break;
    case REPLAY::strength_gain_record:
      play_strength_gain(record);
      break;
    case REPLAY::transport_embarkation_record:
    case REPLAY::amphibious_embarkation_record:
      play_embarkation(record);
      break;
    case REPLAY::declaration_of_war_record:
      play_declaration_of_war(record);
      break;
    case REPLAY::country_join_record:
      play_country_join(record);
      break;
    case REPLAY::placement_record:
      play_placement(record);
      break;
    case REPLAY::preparation_record:
      play_preparation(record);
      break;
    default: break;
  }
}

// A follow-up is the next record, if it has the wanted type and neither position. The pointer is
// borrowed from the snapshot, so its values are to be read before take_follow_up erases the entry.
const REPLAY_STRUCT* ANIMATION_ENGINE::follow_up_after(std::size_t index, std::int32_t type) const {
  if (index + 1 >= replay_snapshot_.size()) return nullptr;
  const REPLAY_STRUCT* next = replay_snapshot_[index + 1].get();
  if (next == nullptr || next->type() != type || next->start_position() || next->end_position()) return nullptr;
  return next;
}

// Erases the follow-up from the snapshot, so the loop does not meet it, and from the list itself.
// The local reference keeps the record alive for the search. The list counts from 1, so an offset
// of 3 becomes position 4.
void ANIMATION_ENGINE::take_follow_up(std::size_t index) {
  const ref<REPLAY_STRUCT> follow_up = replay_snapshot_.at(index + 1);
  replay_snapshot_.erase(replay_snapshot_.begin() + static_cast<std::ptrdiff_t>(index + 1));
  GAME_LIST<ref<REPLAY_STRUCT>>& list = must(replay_list_);
  const auto& items = list.items();
  const auto found = std::find(items.begin(), items.end(), follow_up);
  if (found == items.end()) return;
  list.go_i_th(static_cast<std::int32_t>(found - items.begin()) + 1);
  list.remove();
}

// --- the shared display steps ---

bool ANIMATION_ENGINE::replay_shown() const { return !(debug_animation_ && playing_replay); }

// Asks the computer's fog map whoever's turn it is. With fog of war off nothing is hidden, and a
// spotted tile does not count as hidden.
bool ANIMATION_ENGINE::replay_hidden(const MAP_POSITION& position) const {
  const GAME& rules = must(game_);
  return must(rules.options()).fog_of_war() &&
         must(rules.campaign()->ai_fog_of_war_map()).item_at(position.x(), position.y()) == FOG::fog_hidden;
}

// With an offset of 10 and 20 visible columns the view holds 10 to 29; 11 and below or 28 and
// above count as near the edge, tiles outside the view included. Rows work alike.
bool ANIMATION_ENGINE::near_view_edge(const MAP_POSITION& position) {
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  return x <= map_offset_x_ + 1 || x >= map_offset_x_ + max_visible_horizontal_tiles() - 2 ||
         y <= map_offset_y_ + 1 || y >= map_offset_y_ + max_visible_vertical_tiles() - 2;
}

void ANIMATION_ENGINE::bring_into_view(const MAP_POSITION& position) {
  if (!near_view_edge(position) || !replay_shown()) return;
  center_map_on_map_position(position, true);
  GLIM_DELAY::delay(300);
}

// Unlike bring_into_view, this centres the map even when playback is not shown; just the pause is
// left out then.
void ANIMATION_ENGINE::bring_into_view_always(const MAP_POSITION& position) {
  // A rehearsal leaves the view where it is.
  if (rehearsing_ || !near_view_edge(position)) return;
  center_map_on_map_position(position, true);
  replay_pause(300);
}

// The mark goes onto the map surface itself, so it stays until the layers are drawn anew, as
// redraw_map does.
void ANIMATION_ENGINE::highlight_position(const MAP_POSITION& position) {
  if (!replay_shown()) return;
  draw_unit_selection_highlight_on_map_surface(position);
  draw_map_to_screen();
  GLIM_DELAY::delay(300);
}

void ANIMATION_ENGINE::redraw_map() {
  if (!replay_shown()) return;
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
}

// Meant for the moment after units came or went: the mirror status is verified before the layers
// are drawn. When playback is not shown, that check is skipped together with the drawing.
void ANIMATION_ENGINE::refresh_map() {
  if (!replay_shown()) return;
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
}

// Raises a hidden tile to spotted and leaves a spotted or revealed one as it is. The fog map
// changes even when playback is not shown, so the game state does not depend on the display.
void ANIMATION_ENGINE::reveal_on(const ref<MAP<std::int32_t>>& fog_map, const MAP_POSITION& position) {
  if (!must(game_->options()).fog_of_war() || must(fog_map).item_at(position.x(), position.y()) != FOG::fog_hidden)
    return;
  fog_map->put_at(FOG::fog_spotted, position.x(), position.y());
  if (!replay_shown()) return;
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  GLIM_DELAY::delay(300);
}

void ANIMATION_ENGINE::replay_splash_message(const std::string& text, std::int32_t country_id) {
  if (replay_shown()) must(splash_message_dialog()).activate_dialog(1500, text, country_id);
}

void ANIMATION_ENGINE::replay_pause(std::int32_t milliseconds) {
  if (replay_shown()) GLIM_DELAY::delay(milliseconds);
}

void ANIMATION_ENGINE::closing_pause() { replay_pause(300); }

// --- the kinds of this level ---

void ANIMATION_ENGINE::play_disbanding(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = position_of(record.start_position());
  // Asked before the unit goes, because its removal updates the fog of war and could change the
  // answer for the closing pause.
  const bool visible = replay_visible(start);
  if (visible) {
    bring_into_view(start);
    highlight_position(start);
  }
  remove_unit_and_update_fog_of_war_map(start);
  refresh_map();
  if (visible) closing_pause();
}

// The paratroops take the recorded state unseen; the drop that follows
// shows them.
void ANIMATION_ENGINE::play_preparation(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = position_of(record.start_position());
  PARATROOPS& paratroops =
      must(std::dynamic_pointer_cast<PARATROOPS>(game_->campaign()->unit_map()->item_at(start.x(), start.y())));
  // The move case in play_replay_record reads this flag to choose between flight and path, so the
  // preparation has to play before the move it belongs to.
  paratroops.set_prepared(record.value_1() != 0);
  paratroops.set_action_points(record.value_2());
}

void ANIMATION_ENGINE::play_strength_gain(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = position_of(record.start_position());
  UNIT& unit = must(game_->campaign()->unit_map()->item_at(start.x(), start.y()));
  // Only a unit in full view is brought into view; a merely revealed one
  // gains its strength unseen.
  if (!game_->options()->fog_of_war() ||
      game_->campaign()->ai_fog_of_war_map()->item_at(start.x(), start.y()) == FOG::fog_revealed) {
    bring_into_view(start);
    highlight_position(start);
  }
  // value_1 is a gain to be added here, while in attack records it is the resulting strength: 5
  // with a gain of 3 becomes 8.
  unit.set_strength(unit.strength() + record.value_1());
  redraw_map();
  if (replay_visible(start)) closing_pause();
}

void ANIMATION_ENGINE::play_declaration_of_war(const REPLAY_STRUCT& record) {
  const COUNTRY& country = *game_->campaign()->country_array()->item(record.country_id());
  if (!must(country.capitals_list()).is_empty()) bring_into_view_always(*country.capitals_list()->first());
  // Sound and message depend on the display; the declaration itself is handled below in either
  // case. The country on whose side the turn is gives the first word of the text.
  if (replay_shown()) {
    if (sound_effects_ && sound_) sound_->play_war_sound();
    const std::string side = localized_text(game_->campaign()->axis_turn() ? "#AXIS=" : "#ALLIES=");
    replay_splash_message(side + " " + localized_text("#DECLARES_WAR_ON=") + " " +
                              country_names()->item(record.country_id()),
                          record.country_id());
  }
  handle_declaration_of_war(record.country_id());
  redraw_map();
  closing_pause();
}

void ANIMATION_ENGINE::play_country_join(const REPLAY_STRUCT& record) {
  const COUNTRY& country = *game_->campaign()->country_array()->item(record.country_id());
  // A country without capitals joins without the view being moved.
  if (!must(country.capitals_list()).is_empty()) bring_into_view_always(*country.capitals_list()->first());
  handle_country_join(record.country_id(), record.value_1());
  redraw_map();
  replay_pause(300);
}

void ANIMATION_ENGINE::play_placement(const REPLAY_STRUCT& record) {
  const MAP_POSITION& start = position_of(record.start_position());
  // Taken before the unit is placed, as the placement updates the fog of war; the closing
  // highlight thus follows what was visible beforehand.
  const bool visible = replay_visible(start);
  if (visible) {
    bring_into_view(start);
    const std::int32_t x = start.x();
    const std::int32_t y = start.y();
    // With an offset of 10 and 15 visible rows the last row is 24: tile (4,24) can be marked,
    // (5,24) cannot.
    const std::int32_t last_row = map_offset_y_ + max_visible_vertical_tiles() - 1;
    // An odd column has no tile in the view's last row.
    const bool inside = map_offset_x_ <= x && x <= map_offset_x_ + max_visible_horizontal_tiles() - 1 &&
                        map_offset_y_ <= y && y <= last_row && !(x % 2 != 0 && y == last_row);
    if (inside && replay_shown()) {
      draw_sprite_on_map_surface(selection_surface_, must(must(selection_sprite_array).item(1)), x, y);
      draw_map_entry_to_screen(start);
      GLIM_DELAY::delay(100);
    }
  }
  // The test stands before the map change, so a record without a unit leaves the unit map as it
  // was.
  if (!record.unit()) throw FAILURE("A placement record without a unit");
  add_unit_and_update_fog_of_war_map(record.unit(), start);
  game_->calculate_fog_of_war(false);
  game_->calculate_ai_fog_of_war(true);
  refresh_map();
  if (visible && replay_shown()) {
    draw_unit_selection_highlight_on_map_surface(start);
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    GLIM_DELAY::delay(300);
  }
}

// --- helpers shared by the kinds ---

std::int32_t ANIMATION_ENGINE::unit_country_block(const UNIT& unit) const {
  // Countries 1 to 6 have a picture row of their own; the rest share row 7 if allied and row 8
  // otherwise. Callers turn the block into cells of 34 to a row, so block 7 ends at 7 * 34 = 238.
  const std::int32_t id = unit.country_id();
  if (id >= 1 && id <= 6) return id;
  return game_->campaign()->country(id).alignment() == ALIGN::allied_alignment ? 7 : 8;
}

std::string ANIMATION_ENGINE::unit_type_name(const UNIT& unit) { return unit_names()->item(unit.id()); }

// Keeps the last two digits, so 1943 becomes '43; a year of two digits or fewer is used whole.
std::string ANIMATION_ENGINE::year_mark() const {
  const std::string year = std::to_string(must(game_->campaign()->date()).year());
  return "'" + (year.size() <= 2 ? year : year.substr(year.size() - 2));
}

// An occupied tile flies the flag of the country controlling it, any other tile that of the
// country it belongs to.
std::int32_t ANIMATION_ENGINE::tile_flag_country(const ref<TILE>& tile) {
  return game_->occupied_tile(tile) ? tile->control_id() : tile->country_id();
}

}  // namespace qv7::game
