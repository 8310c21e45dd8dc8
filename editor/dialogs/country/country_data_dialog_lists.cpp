// The country data dialog's list fillers, the arrows of its value rows and
// the unit orientation sample.

#include <algorithm>
#include <string>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/rop.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Gives "(12,7)" for x 12 and y 7.
std::string position_text(std::int32_t x, std::int32_t y) {
  return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

}  // namespace

// Leaving out id 7 shifts the rows: rows 0 to 5 hold ids 1 to 6, but row 6 holds id 8 and row 43
// holds id 45. Code that turns a row into an id has to allow for this gap. The box is not emptied
// first, so a second call on the same box would add the names again.
void COUNTRY_DATA_DIALOG::set_country_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 45; ++id) {
      if (id != 7) list1_->insert_string(-1, names->item(id));
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_country_list");
  }
}

void COUNTRY_DATA_DIALOG::set_alignment_combo() {
  try {
    const auto names = political_alignment_names();
    // Index -1 appends, so the row number equals the alignment value. The two fillers below keep
    // the same match between row and stored value.
    for (std::int32_t i = 0; i <= 2; ++i) combo(1).insert_string(-1, names->item(i));
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_alignment_combo");
  }
}

void COUNTRY_DATA_DIALOG::set_build_restrictions_combo() {
  try {
    const auto names = build_flag_names();
    for (std::int32_t i = 0; i <= 1; ++i) combo(4).insert_string(-1, names->item(i));
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_build_restrictions_combo");
  }
}

void COUNTRY_DATA_DIALOG::set_scorched_earth_combo() {
  try {
    const auto names = scorched_earth_flag_names();
    for (std::int32_t i = 0; i <= 3; ++i) combo(5).insert_string(-1, names->item(i));
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_scorched_earth_combo");
  }
}

// Fills the box and occupier_data_list_ in step, so that the id of row k is entry k of the list.
// Both are emptied together, as a stale entry would attach a name to the wrong country.
void COUNTRY_DATA_DIALOG::set_occupier_combo() {
  try {
    plat::DropDownList& box = combo(6);
    box.reset_content();
    occupier_data_list_.clear();
    const COUNTRY& c = country();
    // A country that has neither surrendered nor been annexed can have no occupier, so the single
    // row stands for id 0.
    if (!c.surrendered() && !c.annexed()) {
      box.insert_string(-1, "(" + text("#NONE=") + ")");
      occupier_data_list_.push_back(0);
      return;
    }
    const auto names = country_names();
    const auto& countries = *campaign_->country_array();
    for (std::int32_t i = 1; i <= 6; ++i) {
      const COUNTRY& major = *countries.item(i);
      // An occupier must be an unsurrendered major power of another, non-neutral alignment. It
      // must also be fully active, except when the country is annexed: a partly activated power is
      // offered for an annexed country but not for a surrendered one. If none qualifies, the box
      // stays empty without a "none" row.
      if (major.alignment() != c.alignment() && !major.surrendered() && major.alignment() != ALIGN::neutral_alignment &&
          (major.activation() == ALIGN::full_activation || c.annexed())) {
        box.insert_string(-1, names->item(i));
        occupier_data_list_.push_back(i);
      }
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_occupier_combo");
  }
}

// Rows and allied_parent_data_list_ run in parallel, as in the occupier box. The choice depends on
// the present alignments of ids 1 to 6, so the box has to be refilled after one of them changes
// side.
void COUNTRY_DATA_DIALOG::set_allied_parent_combo() {
  try {
    plat::DropDownList& box = combo(2);
    box.reset_content();
    allied_parent_data_list_.clear();
    // A major power has no parent to choose, so it gets one row with id 0.
    if (IDS::is_major_country_id(current_country_)) {
      box.insert_string(-1, "(" + text("#NONE=") + ")");
      allied_parent_data_list_.push_back(0);
      return;
    }
    const auto names = country_names();
    for (std::int32_t i = 1; i <= 6; ++i) {
      if (campaign_->country_array()->item(i)->alignment() == ALIGN::allied_alignment) {
        box.insert_string(-1, names->item(i));
        allied_parent_data_list_.push_back(i);
      }
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_allied_parent_combo");
  }
}

// Works like the allied filler, with its own box and id list and the axis alignment as the filter.
void COUNTRY_DATA_DIALOG::set_axis_parent_combo() {
  try {
    plat::DropDownList& box = combo(3);
    box.reset_content();
    axis_parent_data_list_.clear();
    if (IDS::is_major_country_id(current_country_)) {
      box.insert_string(-1, "(" + text("#NONE=") + ")");
      axis_parent_data_list_.push_back(0);
      return;
    }
    const auto names = country_names();
    for (std::int32_t i = 1; i <= 6; ++i) {
      if (campaign_->country_array()->item(i)->alignment() == ALIGN::axis_alignment) {
        box.insert_string(-1, names->item(i));
        axis_parent_data_list_.push_back(i);
      }
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_axis_parent_combo");
  }
}

namespace {

// One row of the capitals or industrial centres list. A position without a
// resource shows only its coordinates.
std::string city_row(const CAMPAIGN& campaign, const MAP_POSITION& p, const std::string& capital_text) {
  std::string row = position_text(p.x(), p.y());
  const auto& resource = campaign.resource_map()->item_at(p.x(), p.y());
  if (!resource) return row;
  row += " " + resource->name();
  if (resource->id() == RESOURCE_ID_CONSTANTS::capital_id) row += " (" + capital_text + ")";
  return row;
}

}  // namespace

// Shows the positions in the order of the country's own list, so row k is the k-th capital.
void COUNTRY_DATA_DIALOG::set_capital_list() {
  try {
    plat::MultiListBox& box = city_list(3);
    box.reset_content();
    // Entry 4 of the resource names is the word put in brackets behind a place that is a capital,
    // as in "(12,7) Name (word)".
    const std::string capital = resource_names()->item(4);
    for (const auto& p : *country().capitals_list()) box.insert_string(-1, city_row(*campaign_, *p, capital));
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_capital_list");
  }
}

// Rows follow the order of the country's list here too. The bracketed word marks the centres that
// lie in a capital.
void COUNTRY_DATA_DIALOG::set_industrial_center_list() {
  try {
    plat::MultiListBox& box = city_list(5);
    box.reset_content();
    const std::string capital = resource_names()->item(4);
    for (const auto& p : *country().industrial_centers_list()) {
      box.insert_string(-1, city_row(*campaign_, *p, capital));
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_industrial_center_list");
  }
}

namespace {

// Compares coordinates and not references, because two position objects can stand for the same
// place.
bool listed(const LINKED_LIST<ref<MAP_POSITION>>& list, std::int32_t x, std::int32_t y) {
  return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p->x() == x && p->y() == y; });
}

// The country's cities and capitals on the map, row by row, that the given
// list does not hold yet.
void fill_cities(const CAMPAIGN& campaign, const COMPOSITE_EDITOR_WINDOW& window, std::int32_t country_id,
                 const LINKED_LIST<ref<MAP_POSITION>>& taken, plat::MultiListBox& box,
                 std::vector<std::pair<std::int32_t, std::int32_t>>& positions) {
  // Rows and positions are emptied and filled together; a selected row is turned back into
  // coordinates by its index.
  box.reset_content();
  positions.clear();
  for (std::int32_t y = 0; y < window.map_height(); ++y) {
    for (std::int32_t x = 0; x < window.map_width(); ++x) {
      const auto& tile = campaign.tile_map()->item_at(x, y);
      const auto& resource = campaign.resource_map()->item_at(x, y);
      // The null tests come first because the country test reads the tile.
      if (!tile || !resource || tile->country_id() != country_id) continue;
      if (resource->id() != RESOURCE_ID_CONSTANTS::city_id && resource->id() != RESOURCE_ID_CONSTANTS::capital_id) {
        continue;
      }
      // A place already in the country's list is left out, so the same city cannot be offered for
      // adding twice.
      if (listed(taken, x, y)) continue;
      box.insert_string(-1, position_text(x, y) + " " + resource->name());
      positions.emplace_back(x, y);
    }
  }
}

}  // namespace

// Offers what the capitals list lacks. It has to run again after that list changes, or the two
// boxes would disagree about a city.
void COUNTRY_DATA_DIALOG::set_city_list1() {
  try {
    fill_cities(*campaign_, *parent_window_, current_country_, *country().capitals_list(), city_list(2),
                current_city_list1_);
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_city_list1");
  }
}

// The counterpart for industrial centres. A city can be offered here while it is already a
// capital, since each box is checked against its own list only.
void COUNTRY_DATA_DIALOG::set_city_list2() {
  try {
    fill_cities(*campaign_, *parent_window_, current_country_, *country().industrial_centers_list(), city_list(4),
                current_city_list2_);
  } catch (...) {
    parent_window_->rescue("country_data_dialog: set_city_list2");
  }
}

void COUNTRY_DATA_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  // Scroll messages from a window that is not a scroll bar are ignored.
  auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar);
  if (scroll_bar) on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
}

// Finds the bar by address and returns its row from 1 to 8, or 0 for a bar that belongs to no
// value row.
std::int32_t COUNTRY_DATA_DIALOG::row_of_bar(const plat::Window& bar) const {
  for (std::size_t k = 0; k < bars_.size(); ++k) {
    if (bars_[k].get() == &bar) return static_cast<std::int32_t>(k) + 1;
  }
  return 0;
}

void COUNTRY_DATA_DIALOG::on_vertical_scroll_control(int code, std::int32_t, plat::ScrollBar& bar) {
  try {
    const std::int32_t row = row_of_bar(bar);
    if (row == 0) return;
    const std::int32_t low = bar.min();
    // The highest position the thumb can reach is below the maximum when the page is larger than
    // one: maximum 109 with page 10 gives 100. A page of 0 is counted as 1, so maximum 100 then
    // gives 100.
    const std::int32_t high = bar.max() - std::max(bar.page(), 1) + 1;
    std::int32_t position = bar.position();
    // The down arrow lowers the value and the up arrow raises it, the reverse of the usual scroll
    // direction.
    if (code == plat::SB_LINEDOWN) {
      position = std::clamp(position - 1, low, high);
    } else if (code == plat::SB_LINEUP) {
      position = std::clamp(position + 1, low, high);
    } else {
      return;
    }
    // The coarse rows add the rest of their step.
    const std::int32_t extra = row == 2 || row == 3 ? 9 : row == 8 ? 4 : 0;
    // Rows 2 and 3 thus move by 10 and row 8 by 5. With limits 0 to 200, row 2 goes from 50 to 51
    // and then to 60. From 199 the first step already reaches 200, so nothing is added.
    if (extra && code == plat::SB_LINEDOWN && position > low) position -= extra;
    if (extra && code == plat::SB_LINEUP && position < high) position += extra;
    // From here on the position is read back from the bar, so the checks and the field use what
    // the bar holds.
    bar.set_position(position);
    if (row == activation_row) {
      COUNTRY& c = country();
      // The country's activation is still the value before this click, because the field is
      // written last. Reaching 100 needs at least one capital; without one the step from 99 is
      // taken back.
      if (c.activation() == 99 && bar.position() == 100 && c.capitals_list()->is_empty()) {
        warn("#COUNTRY_DATA_WARNING_5=");
        bar.set_position(99);
      } else if (IDS::is_major_country_id(current_country_) && c.activation() == ALIGN::full_activation &&
                 bar.position() != 100) {
        // A major power is about to leave full activation while it occupies countries. Annexed
        // ones are left out, so they keep their occupier whatever the answer is.
        const auto occupied = occupier_dependancy_list(current_country_, true);
        if (!occupied.empty()) {
          activation_warning_asked_ = true;
          if (ask("#COUNTRY_DATA_WARNING_1=", occupied)) {
            // Yes frees the occupied countries and settles on 99; No puts the bar back to 100 and
            // changes no country.
            reset_occupier_dependancy_list(current_country_, true);
            bar.set_position(99);
          } else {
            bar.set_position(100);
          }
        }
      }
    }
    // A question asked here is not asked again by the value handling.
    edit(row).set_text(std::to_string(bar.position()));
    // Cleared only after the field is written, so that the flag covers this one change and later
    // edits ask again.
    activation_warning_asked_ = false;
  } catch (...) {
    parent_window_->rescue("country_data_dialog: on_vertical_scroll_control");
  }
}

namespace {

// Copies one sprite of a sheet onto the context through a memory bitmap,
// the colour of the sprite's pixel (key_x, 0) transparent.
void draw_sprite(plat::Surface& sheet, const window::SPRITE& sprite, plat::Dc& target, std::int32_t x, std::int32_t y,
                 std::int32_t key_x) {
  // A lost surface has no usable pixels, so nothing is drawn.
  if (sheet.is_lost()) return;
  plat::Dc memory;
  // The bitmap is exactly the size of the sprite, so key_x counts from the sprite's own left edge
  // and has to be less than its width.
  memory.select_bitmap(plat::Bitmap::make(sprite.width(), sprite.height()));
  const plat::Rect source = plat::Rect::xywh(sprite.source_x(), sprite.source_y(), sprite.width(), sprite.height());
  const plat::Rect dest = plat::Rect::xywh(0, 0, sprite.width(), sprite.height());
  // The copy has to come before the next call, which reads the transparent colour from the memory
  // bitmap.
  sheet.blt_to_dc(memory, &source, &dest);
  window::GLIM_DC_ROUTINES::draw_transparent_bitmap(target, x, y, sprite.width(), sprite.height(), memory, 0, 0,
                                                    memory.get_pixel(key_x, 0));
}

}  // namespace

// Draws the sample straight onto the client area: first the flag for ids 8 to 45, then the unit.
// Both depend on the country's mirrored_units setting.
void COUNTRY_DATA_DIALOG::draw_unit_orientation() {
  try {
    if (!exists()) return;
    auto dc = client_dc();
    // Covers the old sample with a patch of the same size taken from elsewhere in the client area.
    // It comes before the next checks, so the old picture goes even when no new one can be drawn.
    dc->bit_blt(514, 195, 77, 71, dc.get(), 714, 575, plat::Rop::SRCCOPY);
    if (!is_visible() || parent_window_->die_error_raised() || parent_window_->lost_surfaces() || !campaign_) return;
    const COUNTRY& c = country();
    const bool mirrored = c.mirrored_units();
    const std::int32_t n = current_country_;
    if (n >= 8 && n <= 45) {
      const auto& sheet =
          mirrored ? parent_window_->three_d_flag_mirrored_sheet() : parent_window_->three_d_flag_sheet();
      // The cell rectangles come from the normal sheet for both directions, which is why the
      // mirrored case needs another cell number.
      const auto& cells = parent_window_->three_d_flag_sheet().sprites;
      // p is the column, 1 to 5, in rows of five cells. Mirroring reverses the columns within a
      // row: for country 9, p is 4 and m is 9 - 4 + 6 - 4 = 7; for country 8, in the middle
      // column, m stays 8.
      const std::int32_t p = (n - 1) % 5 + 1;
      const std::int32_t m = mirrored ? n - p + 6 - p : n;
      if (sheet.surface && cells && m <= cells->count()) {
        draw_sprite(*sheet.surface, *cells->item(m), *dc, mirrored ? 548 : 520, 195, mirrored ? 3 : 0);
      }
    }
    std::int32_t sprite;
    // The cells come in blocks of 34, the first used for normal and the last for mirrored units:
    // major 1 has 1 and 34, major 2 has 35 and 68. Other countries share the block 239 to 272 if
    // axis and 205 to 238 if not.
    if (IDS::is_major_country_id(n)) {
      sprite = mirrored ? 34 * n : 34 * n - 33;
    } else if (c.alignment() == ALIGN::axis_alignment) {
      sprite = mirrored ? 272 : 239;
    } else {
      sprite = mirrored ? 238 : 205;
    }
    const auto& sheet = mirrored ? parent_window_->unit_mirrored_sheet() : parent_window_->unit_sheet();
    const auto& cells = parent_window_->unit_sheet().sprites;
    // The unit is drawn after the flag, so it lies on top where they overlap. A cell number beyond
    // the sheet's count is skipped.
    if (sheet.surface && cells && sprite <= cells->count()) {
      draw_sprite(*sheet.surface, *cells->item(sprite), *dc, 514, 195, 0);
    }
  } catch (...) {
    parent_window_->rescue("country_data_dialog: draw_unit_orientation");
  }
}

void COUNTRY_DATA_DIALOG::on_paint() {
  // The base class paints first; in the other order its painting could cover the sample.
  EDITOR_DIALOG::on_paint();
  draw_unit_orientation();
}

}  // namespace qv7::editor
