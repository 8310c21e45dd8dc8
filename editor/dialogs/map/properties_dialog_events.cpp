// The properties dialog's resource side (level row and details pane), its
// check box and details button, and the arrows of its value rows.

#include <cstdio>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/dialogs/map/properties_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// Index of this research both in a country's level array and in the list of research names.
constexpr std::int32_t anti_aircraft_radar = 11;

}  // namespace

// Offers a resource's level in row 4, from 0 up to the controller's research level. The row stays
// hidden, as setup_dialog left it, for a fortification, without a tile, on a tile nobody controls
// and while the research is still at 0.
void PROPERTIES_DIALOG::set_resource_level_scroll_bars() {
  try {
    if (resource_->id() == RES::fortification_id || !tile_) return;
    // Bounded by the research of the tile's controller, not its owner.
    const std::int32_t controller = tile_->control_id();
    if (controller < 1) return;
    const std::int32_t level = campaign_->country_array()->item(controller)->research()->level_array()->item(
        anti_aircraft_radar);
    if (level < 1) return;
    plat::ScrollBar& bar = properties_scrollbar(4);
    bar.set_range(0, level);
    show_row(4, true);
    bar.set_page(1);
    bar.set_position(resource_->level());
    properties_edit(5).set_box_text(std::to_string(resource_->level()));
    properties_static(10).set_text(research_names()->item(anti_aircraft_radar) + " (" + std::to_string(level) + ")");
  } catch (...) {
    main_window().rescue("properties_dialog: set_resource_level_scroll_bars");
  }
}

// The figures come from the table of the tile's owner, whereas the level limit follows the
// controller. Resources start after offset 16 in that table, so resource id 2 reads item 18.
// Without an owner the boxes are left as they are.
void PROPERTIES_DIALOG::set_resource_details_text() {
  try {
    if (!tile_ || tile_->country_id() < 1) return;
    const COMBAT_TARGET_STRUCT& t =
        *campaign_->country_array()->item(tile_->country_id())->combat_target_info()->item(16 + resource_->id());
    value_box(1646).set_text(std::to_string(t.s()));
    // The order must match the boxes 1638 to 1644; the fourth, 1641, is the one extended below.
    const std::int32_t defences[] = {t.sd(), t.td(), t.ad(), t.bd(), t.nd(), t.cd(), t.ud()};
    for (std::int32_t k = 0; k < 7; ++k) value_box(1638 + k).set_text(std::to_string(defences[k]));
    // The loop has just rewritten this box, so the bracket does not pile up over repeated calls. A
    // value of 3 at level 2 reads 3[5].
    if (resource_->level() > 0) {
      plat::StaticText& bomber = value_box(1641);
      bomber.set_text(bomber.text() + "[" + std::to_string(t.bd() + resource_->level()) + "]");
    }
  } catch (...) {
    main_window().rescue("properties_dialog: set_resource_details_text");
  }
}

// The new level goes into the resource at once, not on OK, and the details are refreshed because
// the bracketed value depends on it.
void PROPERTIES_DIALOG::set_resource_level_info() {
  try {
    resource_->set_level(properties_scrollbar(4).position());
    set_resource_details_text();
  } catch (...) {
    main_window().rescue("properties_dialog: set_resource_level_info");
  }
}

void PROPERTIES_DIALOG::notify(plat::Window& control, int) {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    if (&control == properties_check1_.get()) {
      // The flag is written to the fortification as soon as the box is clicked.
      if (fortress_resource_) fortress_resource_->set_destroy_on_overrun(properties_check1_->is_checked());
    } else if (&control == properties_button1_.get()) {
      details_ = !details_;
      const plat::Rect r = rect();
      // The two widths undo each other.
      if (details_) {
        // Undoes the halving: 434 pixels give 2 * 434 - 68 = 800. Integer division makes this
        // exact for an even full width.
        move(r.left, r.top, 2 * r.width() - 68, r.height(), true);
        // The pane's controls come into view.
        for (plat::Window* child : children()) child->invalidate();
        properties_button1_->set_text(w.localized_text("#PROPERTIES_TEXT_34="));
      } else {
        move(r.left, r.top, r.width() / 2 + 34, r.height(), true);
        properties_button1_->set_text(w.localized_text("#PROPERTIES_TEXT_33="));
      }
    }
  } catch (...) {
    main_window().rescue("properties_dialog: notify");
  }
}

// 1 and 2 are the standard OK and Cancel ids, which Enter and Escape send as well. The details
// button's id is passed on to notify so that both routes toggle the pane in the same way.
void PROPERTIES_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    on_cancel();
  } else if (id == 1608) {
    notify(*properties_button1_, 0);
  }
}

void PROPERTIES_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) on_vertical_scroll_control(code, *scroll_bar);
}

// Finds the row by the bar's address, moves the bar within its limits and then updates what
// depends on that row. A bar that belongs to no row is ignored.
void PROPERTIES_DIALOG::on_vertical_scroll_control(int code, plat::ScrollBar& bar) {
  try {
    std::int32_t row = 0;
    for (std::int32_t n = 1; n <= 6; ++n) {
      if (&bar == &properties_scrollbar(n)) row = n;
    }
    if (row == 0) return;
    // Row 2 counts hundredths of experience, so 10 is a step of 0.1.
    const std::int32_t step = row == 2 ? 10 : 1;
    const std::int32_t before = bar.position();
    // The down arrow lowers the value and the up arrow raises it, the reverse of a scroll bar that
    // moves through a page.
    if (code == plat::SB_LINEDOWN && bar.position() > bar.min()) {
      bar.set_position(std::max(bar.min(), bar.position() - step));
    } else if (code == plat::SB_LINEUP && bar.position() < bar.max()) {
      bar.set_position(std::min(bar.max(), bar.position() + step));
    }
    // The step really taken, 0 when the bar already stood at its limit.
    const std::int32_t moved = bar.position() - before;
    if (row == 1 || row == 3) {
      properties_edit(row + 1).set_box_text(std::to_string(bar.position()));
    } else if (row == 2) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", bar.position() / 100.0);
      properties_edit(3).set_box_text(text);
      plat::ScrollBar& strength = properties_scrollbar(1);
      if (unit_ && (unit_->id() == U::hq_id || unit_->id() == U::transport_id)) {
        strength.set_range(1, 10);
      } else if (unit_ && unit_->id() == U::amphibious_transport_id) {
        strength.set_range(1, 9);
      } else {
        // The limit follows the rounded text and not the raw position: 297 shows as 3.0 and allows
        // a strength of up to 13.
        strength.set_range(1, static_cast<std::int32_t>(std::stod(text)) + 10);
      }
      // Read back from the bar, so the box agrees with it after the change of range.
      properties_edit(2).set_box_text(std::to_string(strength.position()));
    } else if (row == 4) {
      // For this span of unit ids the sprite follows the level, one sprite per step. Adding the
      // step taken keeps the index in place at a limit, and the repaint shows the new picture.
      if (moved != 0 && unit_ && unit_->id() >= U::tank_group_id && unit_->id() <= U::bombers_id) {
        unit_->set_index(unit_->index() + moved);
        invalidate();
      }
      properties_edit(5).set_box_text(std::to_string(bar.position()));
      if (unit_) {
        set_unit_level_research_combat_target_info();
      } else if (resource_) {
        set_resource_level_info();
      }
    } else {
      // Rows 5 and 6 matter to units alone; their combat values are worked out again from the new
      // levels.
      properties_edit(row + 1).set_box_text(std::to_string(bar.position()));
      if (unit_) set_unit_level_research_combat_target_info();
    }
  } catch (...) {
    main_window().rescue("properties_dialog: on_vertical_scroll_control");
  }
}

}  // namespace qv7::editor
