#pragma once
// The properties dialog: what the player knows of one object of the map, a
// unit, a terrain object or river, or a resource, over the map. It changes
// nothing. A unit is shown with its panel, level lines and property grid,
// and a second button opens its honours; under fog of war a unit out of
// view shows only what its country's tables say, and its honours button is
// unavailable. A terrain object or resource is shown with its tile, four
// text lines and its defence tables.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/units/unit_dialog.hpp"

namespace qv7 {
class RESOURCE;
class TERRAIN;
class TILE;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class HONOURS_DIALOG;

class PROPERTIES_DIALOG : public UNIT_DIALOG {
 public:
  // The properties of the unit, resource, terrain or river (or of nothing);
  // returns when closed.
  void activate_dialog(const ref<ANY>& item);

  void setup_dialog() override;
  void on_paint() override;
  void on_menu_command(int id) override;
  // The honours button's state (4: unavailable), kept for the run.
  static std::array<std::int32_t, 2>& button_states();
  // The honours of the unit shown, over this dialog; made on first use.
  ref<HONOURS_DIALOG> honours_dialog();
  // The compass names, localized, indexed 0 (North) to 7 (North West).
  ref<ARRAY<std::string>> direction_names() const;
  // The localized names of the directions set in the edge bits, in bit
  // order, joined by " + ".
  std::string directions_text(std::int32_t edge_id) const;

  // --- layout, computed from the client and picture sizes at each call ---
  plat::Rect close_button_rect();
  plat::Rect honours_button_rect();
  // Button 1 only while a unit is shown.
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;
  plat::Rect anchor_rect();
  plat::Rect name_line_rect();
  plat::Rect owner_line_rect();
  plat::Rect status_line_rect();
  plat::Rect directions_line_rect();
  // Line 1 is also the resource's anti-aircraft line.
  plat::Rect level_line_rect(std::int32_t line);
  // Rows 0 to 7 of the terrain defence table.
  plat::Rect terrain_label_rect(std::int32_t row);
  plat::Rect terrain_value_rect(std::int32_t row);
  // Columns 0 (A) to 3 (D), rows 0 to 7 of the resource tables.
  plat::Rect resource_cell_rect(std::int32_t column, std::int32_t row);
  plat::Rect unit_text_rect();
  plat::Rect experience_rect();
  // The unit grid: block 0 the left rows (s, ap, sr, then the eight
  // attacks), block 1 the defences, block 2 the lower left rows, block 3
  // the lower right rows (cost, paratroop range, target class); rows from 0.
  plat::Rect unit_label_rect(std::int32_t block, std::int32_t row);
  plat::Rect unit_value_rect(std::int32_t block, std::int32_t row);

  // --- drawing, all into the buffer ---
  void draw_terrain_to_buffer();
  void draw_terrain_text_to_buffer();
  void draw_terrain_properties_text_to_buffer();
  void draw_resource_to_buffer();
  void draw_resource_level_to_buffer();
  void draw_resource_text_to_buffer();
  void draw_resource_level_text_to_buffer();
  void draw_resource_properties_text_to_buffer();
  void draw_unit_to_buffer();
  void draw_unit_text_to_buffer();
  void draw_unit_experience_medals_to_buffer();
  void draw_unit_level_text_to_buffer();
  void draw_unit_properties_text_to_buffer();

  // --- the rules behind the texts ---
  // Whether the unit's details may be shown: fog of war off, or its
  // position in full view.
  bool unit_seen();
  // Line 1 of a terrain object or resource: the kind, or the name and the
  // kind in brackets.
  static std::string name_line(const std::string& name, const std::string& kind);
  // The cost of the unit's type for its country; an HQ's raised by 5 % per
  // point of rating.
  std::int32_t type_cost();
  // The states of the two medals of the computer's experience bonus.
  static std::array<std::int32_t, 2> bonus_medal_states(float bonus);
  // The texts the drawing routines write: the unit's text line, its level
  // lines (none while it may not be shown), its cost value (which sets
  // original_cost), a terrain object's or resource's status line and the
  // resource's anti-aircraft line (empty while hidden).
  std::string unit_text_line();
  std::vector<std::string> unit_level_lines();
  std::string cost_value_text();
  std::string status_line();
  std::string anti_aircraft_line();

  // --- state, for the callers, the honours dialog and the tests ---
  const ref<TILE>& tile() const { return tile_; }
  const ref<TERRAIN>& terrain() const { return terrain_; }
  const ref<RESOURCE>& resource() const { return resource_; }
  const ref<UNIT>& unit() const { return unit_; }
  std::int32_t original_cost() const { return original_cost_; }

 protected:
  std::string class_label() const override { return "properties_dialog"; }
  // The unit shown; Void while the dialog shows another object.
  ref<UNIT> unit_;
  int cancel_command() const override { return 40003; }
  std::int32_t button_state(std::int32_t button) const override { return button_states()[button]; }

 private:
  void draw_text(const std::string& text, const plat::Rect& place, std::uint32_t format, plat::Color color,
                 bool restore);
  // The text colour of the object's lines: white for the side's own, gold
  // otherwise.
  plat::Color side_color(bool own) const;
  // Whether the resource's tile is the side's own.
  bool resource_is_own();
  // Whether the bonus medals of the computer's experience apply.
  bool computer_bonus_applies();
  // The tile, national colour and object layers at a point; a missing tile
  // is left out.
  void draw_tile_layers(plat::Dc& buffer, std::int32_t x, std::int32_t y);
  // The four lines of a terrain object or resource.
  void draw_object_lines(const std::string& line_1, bool own, const std::string* directions);

  ref<TILE> tile_;
  ref<TERRAIN> terrain_;
  ref<RESOURCE> resource_;
  std::int32_t original_cost_ = 0;
};

}  // namespace qv7::game
