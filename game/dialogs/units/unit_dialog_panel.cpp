// The unit dialogs' unit panel: sheet cells, counter plate, level marks,
// figure and flags, unit text and experience medals.
#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/units/resource_panel.hpp"
#include "game/dialogs/units/unit_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Offsets that give each kind of mark its own block of 40 cells, five values by eight nations.
// With value 1 and nation 1 they lead to cells 1, 41 and 81; the -8 cancels the 8 that value 1
// adds.
constexpr std::int32_t level_base = -8, auxilary_1_base = 32, auxilary_2_base = 72;
constexpr std::int32_t resource_level_width = 14, resource_level_height = 12;

}  // namespace

// The same rule as RESOURCE_PANEL::marker_cell, read from the unit instead of a tile, so a change
// to the colours of minor countries concerns both.
std::int32_t UNIT_DIALOG::unit_nation(const CAMPAIGN& campaign, const UNIT& unit) {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())) return unit.control_id();
  return must(must(campaign.country_array()).item(unit.country_id())).alignment() == ALIGN::axis_alignment ? 8 : 7;
}

// Differs from unit_nation for minor countries: an Axis minor's unit has plates in column 8 but
// medals in row 7.
std::int32_t UNIT_DIALOG::medal_nation(const UNIT& unit) { return unit.country_id() < 8 ? unit.control_id() : 7; }

std::int32_t UNIT_DIALOG::counter_cell(std::int32_t nation, const UNIT& unit, std::int32_t land_style,
                                       std::int32_t naval_style) {
  // Style 0 gives cells 1 to 8 and style 1 cells 9 to 16, so nation 3 in style 1 is cell 11. A
  // higher style, or a unit that is neither land nor water, falls through to 0 and gets no plate.
  if (unit.type_id() == TYPE::land_type_id && land_style <= 1) return nation + 8 * land_style;
  if (unit.type_id() == TYPE::water_type_id && naval_style <= 1) return nation + 8 * naval_style;
  return 0;
}

std::int32_t UNIT_DIALOG::level_mark_cell(std::int32_t value, std::int32_t base, std::int32_t nation) {
  // A value beyond the five rows of its kind would show another kind's mark
  // or fall off the sheet: it is left out.
  if (value < 1 || value > highest_level_mark) return 0;
  // Value 5 of the first auxiliary kind for nation 8 gives 40 + 32 + 8 = 80, the last cell of its
  // block. Value 6 for nation 1 would give 81, already the first cell of the next kind, hence the
  // limit above.
  return 8 * value + base + nation;
}

std::string UNIT_DIALOG::unit_text(const std::string& name, const std::string& type, const std::string& country,
                                   std::int32_t unit_id, bool transports_without_type) {
  // Tested before the transport rule, so an unnamed transport still shows its type and the text
  // does not shrink to the country alone.
  if (name.empty()) return " " + type + " (" + country + ")";
  if (transports_without_type && (unit_id == U::transport_id || unit_id == U::amphibious_transport_id))
    return " " + name + " (" + country + ")";
  return " " + name + " " + type + " (" + country + ")";
}

// Copies in two steps: from the surface into a temporary bitmap of the cell's size, then from
// there into the target. The cell number is looked up before the surfaces are checked, so callers
// must filter out 0 themselves, as the plate, level and marker functions do.
void UNIT_DIALOG::draw_sheet_cell(plat::Dc& target, const std::shared_ptr<plat::Surface>& sheet,
                                  const ref<window::SPRITE_ARRAY>& cells, std::int32_t cell, std::int32_t w,
                                  std::int32_t h, std::int32_t x, std::int32_t y, bool transparent) {
  const window::SPRITE& sprite = must(must(cells).item(cell));
  plat::Dc copy;
  // The context needs a bitmap of the cell's size selected before the copy, since a new memory
  // context has no usable drawing area of its own.
  copy.select_bitmap(plat::Bitmap::make(w, h));
  // A lost surface cannot be read, so the cell is skipped and the target keeps what it had.
  if (main_window().lost_surfaces()) return;
  const plat::Rect source{sprite.source_x(), sprite.source_y(), sprite.source_x() + w, sprite.source_y() + h};
  const plat::Rect destination{0, 0, w, h};
  must(sheet).blt_to_dc(copy, &source, &destination);
  if (transparent) {
    // The colour of the copied cell's top-left pixel is taken as the background. A sheet cell
    // whose picture reaches that corner would lose that colour wherever else it appears.
    window::GLIM_DC_ROUTINES::draw_transparent_bitmap(target, x, y, w, h, copy, 0, 0, copy.get_pixel(0, 0));
  } else {
    target.bit_blt(x, y, w, h, &copy, 0, 0, plat::Rop::SRCCOPY);
  }
}

void UNIT_DIALOG::draw_counter_plate(plat::Dc& target, const UNIT& unit, std::int32_t x, std::int32_t y) {
  MAIN_WINDOW& main = main_window();
  const std::int32_t cell =
      counter_cell(unit_nation(campaign(), unit), unit, main.land_counter_style, main.naval_counter_style);
  // Also the way a player's counter style without plates takes effect: nothing is drawn and the
  // figure stands alone.
  if (cell == 0) return;
  draw_sheet_cell(target, main.counter_surface(), main.counter_sprite_array, cell, counter_cell_width,
                  counter_cell_height, x, y, true);
}

void UNIT_DIALOG::draw_level_marks(plat::Dc& target, const UNIT& unit, plat::Point level, plat::Point auxilary_1,
                                   plat::Point auxilary_2) {
  MAIN_WINDOW& main = main_window();
  const std::int32_t nation = unit_nation(campaign(), unit);
  const std::array<std::pair<std::int32_t, plat::Point>, 3> marks = {{
      {level_mark_cell(unit.level(), level_base, nation), level},
      {level_mark_cell(unit.auxilary_level_1(), auxilary_1_base, nation), auxilary_1},
      {level_mark_cell(unit.auxilary_level_2(), auxilary_2_base, nation), auxilary_2},
  }};
  for (const auto& [cell, point] : marks) {
    // Each mark is judged by itself. A unit with level 2 and both auxiliary levels 0 gets one
    // mark, cell 8 + nation, and the other two places stay untouched.
    if (cell == 0) continue;
    draw_sheet_cell(target, main.unit_level_surface(), main.unit_level_sprite_array, cell, level_cell_width,
                    level_cell_height, point.x, point.y, true);
  }
}

void UNIT_DIALOG::draw_unit_figure(plat::Dc& target, const UNIT& unit, plat::Point three_d_flag, plat::Point figure,
                                   plat::Point military_flag) {
  MAIN_WINDOW& main = main_window();
  // The order of drawing sets what covers what: the 3D flag comes first and the figure is painted
  // over it. The two flag kinds exclude each other through three_d_units, and units other than a
  // minor's headquarters get neither.
  if (main.three_d_units && minor_headquarters(unit)) {
    draw_sheet_cell(target, main.three_d_flag_surface(), main.three_d_flag_sprite_array, unit.country_id(),
                    three_d_flag_cell_width, three_d_flag_cell_height, three_d_flag.x, three_d_flag.y, true);
  }
  draw_sheet_cell(target, main.unit_surface(), main.unit_sprite_array, unit.index(), unit_cell_width, unit_cell_height,
                  figure.x, figure.y, true);
  // Drawn after the figure and opaquely, so its whole rectangle covers whatever of the figure lies
  // beneath.
  if (!main.three_d_units && minor_headquarters(unit)) {
    draw_sheet_cell(target, main.military_flag_surface(), main.military_flag_sprite_array, unit.country_id(),
                    military_flag_cell_width, military_flag_cell_height, military_flag.x, military_flag.y, false);
  }
}

void UNIT_DIALOG::draw_experience_line(plat::Dc& target, const plat::Rect& place, const UNIT& unit,
                                       float experience) {
  MAIN_WINDOW& main = main_window();
  if (!main.unit_experience_medals()) {
    const std::string text = " " + text_of("#EXPERIENCE=") + GAME_DRAW_WINDOW::experience_value_text(experience);
    draw_outlined_text(target, must(client_buffer_dc_), text, place, plat::DT_LEFT, arial_font(),
                       plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, true, false);
    return;
  }
  // Rows count from 1 and hold four cells each, so row 3 with state 2 is cell 4 * 2 + 2 = 10. The
  // five medals stand 12 pixels apart, at 2, 14, 26, 38 and 50 from the left edge.
  const std::int32_t row = medal_nation(unit);
  const window::SPRITE_ARRAY& cells = must(main.medal_sprite_array());
  const std::array<std::int32_t, 5> states = GAME_DRAW_WINDOW::experience_medal_states(experience);
  for (std::int32_t k = 0; k < 5; ++k) {
    window::GLIM_DC_ROUTINES::draw_bitmap(target, place.left + 2 + 12 * k, place.top, must(main.medal_sprite_dc()),
                                          must(cells.item(4 * (row - 1) + states[k])), true);
  }
}

void UNIT_DIALOG::draw_resource_level_mark(const RESOURCE& resource, const TILE* tile) {
  MAIN_WINDOW& main = main_window();
  plat::Dc& buffer = must(client_buffer_dc_);
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  // A major power's tile controlled by nobody has no marker colour.
  if (const std::int32_t cell = tile ? RESOURCE_PANEL::marker_cell(campaign(), *tile) : 0; cell >= 1) {
    draw_sheet_cell(buffer, main.resource_level_surface(), main.resource_level_sprite_array, cell, resource_level_width,
                    resource_level_height, x0 + 99, y0 + 121, true);
  }
  // Comes after the marker so the number stays readable on top of it. It is drawn even without a
  // marker, in a rectangle of the marker's size shifted by one pixel each way.
  draw_outlined_text(buffer, buffer, std::to_string(resource.level()), {x0 + 100, y0 + 120, x0 + 114, y0 + 132},
                     plat::DT_CENTER, arial_font(), plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), false,
                     false, true);
}

}  // namespace qv7::game
