#pragma once
// The animation level of the game window: playback of moves and combats,
// combat results, tile control, facing and unit levels.
//
// Playback and combat change the campaign as well as showing it: every
// change is made whether the animation is shown or not, so a hidden
// playback leaves the same campaign and draws the same random numbers.

#include <functional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "game/multiplayer/rehearsal_copy.hpp"
#include "game/map_drawing/game_draw_window.hpp"

namespace qv7 {
class COMBAT_TARGET_STRUCT;
class COUNTRY;
class REPLAY_STRUCT;
class TILE;
class UNIT_EVENT;
using POSITION_LIST = LINKED_LIST<ref<MAP_POSITION>>;
}  // namespace qv7

namespace qv7::game {

class ANIMATION_ENGINE : public GAME_DRAW_WINDOW {
 public:
  // Scrolls the view one step when the pointer touches an edge of the
  // screen, or (keys_allowed) an arrow key is held down.
  void animate_scroll(bool keys_allowed);
  // On each period of the unit flash timer, shows or wipes the activation
  // markers of the units of the side to move that can still act.
  void animate_unit_flashing();
  // Plays back replay_list with animation, sounds and messages.
  void animate_replay_list();
  // Sets each unit's facing from the enemy units around it.
  virtual void verify_mirror_status_of_unit_map();
  // Reveals on the fog-of-war map the enemy units, respectively resources,
  // spotted from the position.
  virtual void animate_spotted_enemy_units(const MAP_POSITION& position);
  virtual void animate_spotted_enemy_resources(const MAP_POSITION& position);
  // Resolves one attack: animation, losses, replay records, booked losses,
  // tile control, overrun fortifications and lost production points. On the
  // computer opponent's turn it only computes, books and records, and puts
  // the strengths back for the playback.
  void animate_unit_combat_and_tile_control_update(const MAP_POSITION& attacker_position,
                                                   const MAP_POSITION& target_position, bool surprise,
                                                   bool moved_before_attack, bool ignore_entrenchment,
                                                   bool interception, bool escort);
  // Slides the unit at the path's first position along the path; it ends on
  // the last position with the fog-of-war map updated at both ends.
  void animate_unit_movement(const ref<POSITION_LIST>& path);
  void animate_air_unit_movement(const MAP_POSITION& from, const MAP_POSITION& to);
  // One counter glides to a neighbouring tile; the unit map is left as found.
  void animate_slide(const ref<UNIT>& unit, const MAP_POSITION& start, const MAP_POSITION& target,
                     std::int32_t speed);
  // One counter glides in a straight line; the start tile is left empty.
  void animate_air_unit_slide(const ref<UNIT>& unit, const MAP_POSITION& start, const MAP_POSITION& target);
  // Who holds the tiles of a land unit's path, and the tiles around them.
  void animate_tile_control_update_after_land_unit_move(const ref<POSITION_LIST>& movement_path);
  void animate_adjacent_tile_control_after_land_unit_move_on_map_surface(std::int32_t control_id,
                                                                        std::int32_t country_id,
                                                                        const MAP_POSITION& position);
  // Tile control and resources of a country that joins a war.
  virtual void animate_and_update_control_id_for_a_joining_country(std::int32_t country_id);
  virtual void animate_and_update_control_id_for_a_liberated_country(std::int32_t country_id);
  virtual void animate_and_update_control_id_for_a_surrendered_country(std::int32_t country_id, std::int32_t new_controller_id);
  virtual void animate_and_update_auxilary_control_id_for_a_surrendered_country(std::int32_t country_id);
  virtual void animate_and_update_unit_map_for_a_country_when_adding_units(std::int32_t country_id);
  virtual void animate_and_update_unit_map_for_a_country_when_removing_their_units(std::int32_t country_id, const ref<GAME_LIST<ref<MAP_POSITION>>>& kept_positions);
  // The unit's technology levels and combat values from its country's research.
  virtual void set_unit_levels(const ref<UNIT>& unit);
  virtual void set_unit_level_research_combat_target_info(const ref<UNIT>& unit);
  // The explosion animation and sound at the position; only shows.
  void animate_explosion(const MAP_POSITION& position);

  // How many attacks have been resolved since the program started; the
  // self-play summary reports it per turn.
  std::int32_t combats_resolved() const { return combats_resolved_; }
  // Told of every attack as it is resolved: the attacker, the defender
  // (none for a strike on an empty tile) and the target position; self-play
  // logs who fought where.
  std::function<void(const UNIT& attacker, const UNIT* defender, const MAP_POSITION& target)> combat_watcher;
  // Called as a list of the program's own moves (the computer's, the
  // player's) starts to play; a test watches what a turn records.
  std::function<void()> replay_watcher;

  // Plays the replay list as outside input unseen on a copy of the rules
  // and the campaign; a REFUSAL naming the record whose playback fails, or
  // naming the fault of the state the list leaves. The window, the rules
  // and the campaign are as they were afterwards.
  void rehearse_replay_list();
  // The same on the given copy, taken first when none is held: a list that
  // passes leaves it as the list's playback leaves the rules; a refusal
  // lets it go.
  void rehearse_replay_list(REHEARSAL_COPY& copy);
  const REHEARSAL_COPY& received_copy() const { return received_copy_; }
  // Takes the copy the other side's lists will rehearse on, as its turn
  // starts: the copy and the judgement of its tables are then no part of
  // the first list's path.
  void prepare_received_copy();
  bool rehearsing_replay() const { return rehearsing_; }
  bool drawing_held() const override { return rehearsing_; }

  // The turn engine's handlers that a played record calls.
  virtual void handle_declaration_of_war(std::int32_t country_id) = 0;
  virtual void handle_country_join(std::int32_t country_id, std::int32_t alignment) = 0;

 protected:
  // --- the shared display steps of playback ---
  // Playback is shown unless both debug_animation and playing_replay are set.
  bool replay_shown() const;
  // The watching side does not see the position (fog of war on and the
  // watcher's map holds 1 there).
  bool replay_hidden(const MAP_POSITION& position) const;
  bool replay_visible(const MAP_POSITION& position) const { return !replay_hidden(position); }
  bool near_view_edge(const MAP_POSITION& position);
  void bring_into_view(const MAP_POSITION& position);
  void bring_into_view_always(const MAP_POSITION& position);
  void highlight_position(const MAP_POSITION& position);
  void redraw_map();
  void refresh_map();
  void reveal_on(const ref<MAP<std::int32_t>>& fog_map, const MAP_POSITION& position);
  void replay_splash_message(const std::string& text, std::int32_t country_id);
  void replay_pause(std::int32_t milliseconds);
  void closing_pause();

  // --- the record kinds of playback ---
  void play_replay_record(std::size_t index);
  // Plays the record in a rehearsal, where a failure is the record's.
  void play_rehearsed_record(std::size_t index);
  void play_disbanding(const REPLAY_STRUCT& record);
  void play_strength_gain(const REPLAY_STRUCT& record);
  void play_declaration_of_war(const REPLAY_STRUCT& record);
  void play_country_join(const REPLAY_STRUCT& record);
  void play_placement(const REPLAY_STRUCT& record);
  void play_preparation(const REPLAY_STRUCT& record);
  void play_path_move(const REPLAY_STRUCT& record);
  void play_flight(std::size_t index);
  void play_unload(std::size_t index);
  void play_embarkation(const REPLAY_STRUCT& record);
  void play_attack(std::size_t index);
  void play_submarine_dive(const REPLAY_STRUCT& record);
  void play_interception(std::size_t index);
  void play_escorted_interception(std::size_t index);
  void show_attack_of(const REPLAY_STRUCT& record);
  // Sets the unit on the position to the strength; a unit below 1 leaves
  // the map. Equal strengths change and show nothing.
  void set_replayed_strength(const MAP_POSITION& position, std::int32_t strength);
  // Whether the record after index in the playback is a follow-up of the
  // given type (both positions Void); take_follow_up removes it.
  const REPLAY_STRUCT* follow_up_after(std::size_t index, std::int32_t type) const;
  void take_follow_up(std::size_t index);

  // --- helpers shared by the kinds ---
  // The country block of a unit's pictures and prototypes: its own id for a
  // major power, 7 or 8 by alignment for a minor.
  std::int32_t unit_country_block(const UNIT& unit) const;
  std::string unit_type_name(const UNIT& unit);
  // "'" and the last two digits of the campaign's year.
  std::string year_mark() const;
  // The country whose flag goes with a message about the tile.
  std::int32_t tile_flag_country(const ref<TILE>& tile);
  // The watcher's fog map of the movement routines.
  const ref<MAP<std::int32_t>>& viewer_fog_of_war_map() const;
  // One frame of a counter at the tile displaced by (ox, oy); in flight the
  // level markers need no view and a paratroop's mirrored picture is its
  // in-flight cell.
  void draw_counter_sequence(const UNIT& unit, const MAP_POSITION& position, std::int32_t ox, std::int32_t oy,
                             bool in_flight, bool mode_marker);
  // The overrun of a fortification (kind 5 or 6) at the position: damaged,
  // or removed when it is destroyed on overrun. Answers whether anything
  // was done.
  bool overrun_fortification(const MAP_POSITION& position, const ref<RESOURCE>& resource, std::int32_t flag);
  void scorch_resource(const MAP_POSITION& position, const ref<RESOURCE>& resource, std::int32_t flag);
  void take_tile(const MAP_POSITION& position, std::int32_t control_id, std::int32_t auxilary_id);

  // --- country control and the units of joining and surrendered countries ---
  // The summary values o and d of a unit's combat values.
  static void set_summary_values(const UNIT& unit, COMBAT_TARGET_STRUCT& values);
  // One tile of a surrendered country: its new control, its overrun
  // fortification and its resource's level.
  void surrender_tile(const MAP_POSITION& position, const ref<TILE>& tile, std::int32_t new_controller_id);
  void redraw_after_surrender();
  // Where a joining country's initial unit goes; Void when its listed tile
  // is taken and no tile near it is free.
  ref<MAP_POSITION> initial_unit_target(const UNIT& unit, const MAP_POSITION& listed, std::int32_t country_id);
  // A unit event's prototype of the type for the country, owned and
  // controlled; the name, values and price of a scripted unit made from it.
  ref<UNIT> scripted_unit_prototype(std::int32_t country_id, std::int32_t unit_type);
  std::string scripted_unit_name(const UNIT& listed, UNIT& unit);
  ref<UNIT> make_scripted_unit(const UNIT& listed, std::int32_t country_id);
  // Where a scripted unit of the event at the position goes; Void for none.
  ref<MAP_POSITION> scripted_unit_target(const ref<UNIT>& unit, const ref<MAP_POSITION>& event_position);
  bool unit_event_conditions_hold(const UNIT_EVENT& event);
  bool unit_event_can_place(UNIT_EVENT& event);
  void fire_unit_event(UNIT_EVENT& event);
  // A placement record for the other side in e-mail and network games.
  void record_placement(const ref<UNIT>& unit, const MAP_POSITION& position);

  // The records played by the running playback: a snapshot taken at its
  // start, so that records appended while it runs wait for the next one.
  std::vector<ref<REPLAY_STRUCT>> replay_snapshot_;
  // While a received list is rehearsed on a copy.
  bool rehearsing_ = false;
  // The bound on the moves the rehearsed list makes on the copy.
  MOVE_REACH* rehearsed_reach_ = nullptr;
  // The copy the received lists rehearse on, kept in step with the
  // watcher's game.
  REHEARSAL_COPY received_copy_;

 private:
  std::int32_t combats_resolved_ = 0;
};

}  // namespace qv7::game
