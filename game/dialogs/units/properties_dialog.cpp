// The properties dialog's activation, set-up, commands, layout, compass
// names and paint.
#include "game/dialogs/units/properties_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/strategy/honours_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// Seven rows of this height take 119 pixels, so a table that starts 117 above the anchor's top
// ends 2 below it.
constexpr std::int32_t properties_row_height = 17;
constexpr std::int32_t honours_button = 1;
// The fog of war map's value at which a unit's details may be shown; unit_seen compares for
// equality, so a position with another value counts as unseen.
constexpr std::int32_t full_view = 3;

}  // namespace

// One array serves all instances and outlives each of them. That is why setup_dialog writes the
// honours entry anew at each opening: the state left by the previous unit must not carry over.
std::array<std::int32_t, 2>& PROPERTIES_DIALOG::button_states() {
  static std::array<std::int32_t, 2> states{0, 0};
  return states;
}

// The function-local static keeps one dialog for the program, made with the instance that asks
// first. on_paint asks too, so a paint of a visible dialog is enough to make it.
ref<HONOURS_DIALOG> PROPERTIES_DIALOG::honours_dialog() {
  static ONCE<ref<HONOURS_DIALOG>> once;
  return once.get([&] { return made_dialog<HONOURS_DIALOG>(this); });
}

// Sorts the item by run-time type into one of three fields, which the later routines test to
// choose what they show. A null item, or one of another type, leaves all three null, and the
// dialog opens with its picture and close button alone.
void PROPERTIES_DIALOG::activate_dialog(const ref<ANY>& item) {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    MAIN_WINDOW& main = main_window();
    execution_path_ = main.execution_path();
    resource_ = std::dynamic_pointer_cast<RESOURCE>(item);
    // Terrain is tried only when the item is no resource, so the two fields are never both set.
    // on_paint tests terrain_ first and relies on this.
    terrain_ = resource_ ? nullptr : std::dynamic_pointer_cast<TERRAIN>(item);
    unit_ = std::dynamic_pointer_cast<UNIT>(item);
    if (!unit_ && (terrain_ || resource_)) {
      // The tile comes from the main window's last selected position and not from the item itself,
      // so that selection must already belong to the item. Without a position the tile is null,
      // which the drawing routines allow for. The unit routines do not read tile_.
      const ref<MAP_POSITION>& p = terrain_ ? main.last_terrain_position_selected : main.last_resource_position_selected;
      tile_ = p ? campaign().tile_map()->item_at(p->x(), p->y()) : nullptr;
    }
    // The fields must be filled before this call, because setup_dialog and on_paint read them
    // while the dialog runs.
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void PROPERTIES_DIALOG::setup_dialog() {
  try {
    // The unit's picture differs from the one shared by terrain objects and resources, so unit_
    // has to be settled by now.
    set_up_unit_dialog(unit_ ? "properties_dialog_1.bmp" : "properties_dialog_2.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    // Only a unit out of view makes the button unavailable. For other objects the entry is reset
    // to 0, though button_rectangle_array gives them no second button.
    button_states()[honours_button] = unit_ && !unit_seen() ? button_unavailable : 0;
    // -1 stands for no button, so a press or highlight from an earlier opening is forgotten.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// With fog of war off the answer is true without a look at the map. Otherwise it depends on the
// last selected unit position, and a missing position counts as unseen.
bool PROPERTIES_DIALOG::unit_seen() {
  if (!must(game().options()).fog_of_war()) return true;
  const ref<MAP_POSITION>& p = main_window().last_unit_position_selected;
  return p && campaign().fog_of_war_map()->item_at(p->x(), p->y()) == full_view;
}

void PROPERTIES_DIALOG::on_menu_command(int id) {
  try {
    // Both closing paths differ only in the result they hand to close_with: 1 for the close
    // commands, 2 for 40003, which is also cancel_command. Other ids are ignored.
    switch (id) {
      case 1:
      case 40001:
        close_with(1);
        return;
      case 40002: {
        const plat::Rect area = client_rect();
        // The copy runs from the window to the buffer, the reverse of a paint, so the buffer holds
        // the face as it stands when the honours dialog is opened.
        must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0,
                                        plat::Rop::SRCCOPY);
        honours_dialog()->activate_dialog(parent_window_);
        return;
      }
      case 40003:
        close_with(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// --- compass names ---

ref<ARRAY<std::string>> PROPERTIES_DIALOG::direction_names() const {
  const std::string n = text_of("#NORTH="), e = text_of("#EAST="), s = text_of("#SOUTH="), w = text_of("#WEST=");
  auto names = std::make_shared<ARRAY<std::string>>(0, 7);
  // Clockwise from north, so that the index of a name equals the bit number that directions_text
  // tests; reordering this list would mislabel edges.
  const std::string all[8] = {n, n + " " + e, e, s + " " + e, s, s + " " + w, w, n + " " + w};
  for (std::int32_t k = 0; k < 8; ++k) names->put(all[k], k);
  return names;
}

// For example 5 has bits 0 and 2 set and gives the north and east names joined by the separator.
// Bits above 7 are ignored, and 0 gives an empty text, by which a river's directions line is left
// out.
std::string PROPERTIES_DIALOG::directions_text(std::int32_t edge_id) const {
  const ref<ARRAY<std::string>> names = direction_names();
  std::string text;
  for (std::int32_t bit = 0; bit < 8; ++bit) {
    if ((edge_id & (1 << bit)) == 0) continue;
    if (!text.empty()) text += " + ";
    text += names->item(bit);
  }
  return text;
}

// --- layout ---

plat::Rect PROPERTIES_DIALOG::close_button_rect() {
  // Beside the honours button the close button spans -110 to -10, which leaves a gap of 20 before
  // the other begins at 10. Alone it is centred, from -50 to 50. Both are 100 wide.
  if (unit_) return foot_button_rect(-110, -58, -10, -22);
  return foot_button_rect(-50, -58, 50, -22);
}

plat::Rect PROPERTIES_DIALOG::honours_button_rect() { return foot_button_rect(10, -58, 110, -22); }

ref<ARRAY<plat::Rect>> PROPERTIES_DIALOG::button_rectangle_array() {
  // The upper bound must agree with the puts below: index 1 exists only for a unit.
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, unit_ ? 1 : 0);
  rects->put(close_button_rect(), 0);
  if (unit_) rects->put(honours_button_rect(), 1);
  return rects;
}

// The text lines and tables take their vertical places from this rectangle of 31 by 29, so moving
// it shifts them all together.
plat::Rect PROPERTIES_DIALOG::anchor_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 29, y0 + 183, x0 + 60, y0 + 212};
}

plat::Rect PROPERTIES_DIALOG::name_line_rect() {
  const plat::Rect a = anchor_rect();
  return {a.left + 133, a.top - 114, a.left + 373, a.top - 100};
}

// Hangs from the bottom of the name line, as the status line hangs from this one. From the
// anchor's top the name starts at -114, the owner at -100 and the status at -75.
plat::Rect PROPERTIES_DIALOG::owner_line_rect() {
  const plat::Rect name = name_line_rect();
  return {name.left, name.bottom, name.left + 300, name.bottom + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::status_line_rect() {
  const plat::Rect owner = owner_line_rect();
  return {owner.left, owner.bottom + 8, owner.right, owner.bottom + 8 + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::directions_line_rect() {
  const plat::Rect a = anchor_rect();
  return {a.left, a.top + 105, a.left + 750, a.top + 122};
}

plat::Rect PROPERTIES_DIALOG::level_line_rect(std::int32_t line) {
  const plat::Rect a = anchor_rect();
  // Lines count from 1 and lie 27 apart: their tops are at -26, 1 and 28 from the anchor's top.
  const std::int32_t top = a.top - 26 + 27 * (line - 1);
  return {a.left, top, a.left + 300, top + properties_row_height};
}

namespace {

// The top of row 0 to 6 of the tables, and of the eighth row apart.
std::int32_t table_row_top(const plat::Rect& anchor, std::int32_t row) {
  // Plain stepping would put row 7 at 2 below the anchor's top; it is set at 36 instead, level
  // with the lower blocks of the unit grid.
  return row < 7 ? anchor.top - 117 + properties_row_height * row : anchor.top + 36;
}

}  // namespace

plat::Rect PROPERTIES_DIALOG::terrain_label_rect(std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, top = table_row_top(anchor_rect(), row);
  return {cx + 115, top, cx + 315, top + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::terrain_value_rect(std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, top = table_row_top(anchor_rect(), row);
  // Starts 8 to the right of the label's edge. The eighth row's value gets 65 pixels instead of
  // 45.
  return {cx + 323, top, cx + (row < 7 ? 368 : 388), top + properties_row_height};
}

// Columns 0 and 2 hold right-aligned labels, 1 and 3 their values. The column indexes the two
// arrays unchecked, so it must be 0 to 3.
plat::Rect PROPERTIES_DIALOG::resource_cell_rect(std::int32_t column, std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, top = table_row_top(anchor_rect(), row);
  static constexpr std::int32_t lefts[4] = {-45, 163, 195, 360};
  static constexpr std::int32_t rights[4] = {155, 178, 352, 405};
  // The last column is wider than column 1, 45 against 15, and holds texts with a bracketed second
  // value. Its eighth row gets 20 more.
  const std::int32_t right = column == 3 && row == 7 ? cx + 425 : cx + rights[column];
  return {cx + lefts[column], top, right, top + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::unit_text_rect() {
  const plat::Rect a = anchor_rect();
  const std::int32_t left = a.left + a.width() / 2 + 55;
  return {left, a.top - 117, a.left + a.width() / 2 + 318, a.top - 100};
}

plat::Rect PROPERTIES_DIALOG::experience_rect() {
  const plat::Rect t = unit_text_rect();
  return {t.left, t.bottom, t.left + 300, t.bottom + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::unit_label_rect(std::int32_t block, std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, t0 = anchor_rect().top;
  // Rows step evenly here, with no row set apart. Block 0 has eight, the last ending 19 below the
  // anchor's top, clear of block 2, which begins at 36.
  const std::int32_t top = (block < 2 ? t0 - 117 : t0 + 36) + properties_row_height * row;
  const bool left_column = block == 0 || block == 2;
  return left_column ? plat::Rect{cx - 45, top, cx + 112, top + properties_row_height}
                     : plat::Rect{cx + 162, top, cx + 319, top + properties_row_height};
}

plat::Rect PROPERTIES_DIALOG::unit_value_rect(std::int32_t block, std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, t0 = anchor_rect().top;
  const std::int32_t top = (block < 2 ? t0 - 117 : t0 + 36) + properties_row_height * row;
  // The first values serve block 1, and the lines below adjust them for the others. Block 3 has a
  // width for each row: 65 for the cost, 45 for the paratroop range and 70 for the target class
  // name.
  std::int32_t left = cx + 327, right = cx + 362;
  if (block == 0) left = cx + 120, right = cx + 155;
  if (block == 2) left = cx + 120, right = cx + 165;
  if (block == 3) right = cx + (row == 0 ? 392 : row == 1 ? 372 : 397);
  return {left, top, right, top + properties_row_height};
}

// --- paint ---

void PROPERTIES_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    // The dialog is fitted to the main window's client area before anything is drawn, because the
    // layout functions measure client_rect() at each call.
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    // The honours dialog over this one draws itself.
    if (const ref<HONOURS_DIALOG> honours = honours_dialog(); honours->exists() && honours->is_visible()) return;
    change_cursor_to_wait();
    // The picture goes down first, since the buttons and texts are drawn over it.
    lay_picture_over(main.client_buffer_dc().get(), area);
    draw_button_to_buffer(0, button_normal);
    if (unit_) {
      // Only two looks are drawn here: a state other than unavailable is painted as normal.
      draw_button_to_buffer(honours_button, button_states()[honours_button] == button_unavailable
                                                ? button_unavailable
                                                : button_normal);
    }
    if (terrain_) {
      draw_terrain_to_buffer();
      draw_terrain_text_to_buffer();
      draw_terrain_properties_text_to_buffer();
    } else if (resource_) {
      draw_resource_to_buffer();
      draw_resource_text_to_buffer();
      draw_resource_level_text_to_buffer();
      draw_resource_properties_text_to_buffer();
    } else if (unit_) {
      draw_unit_to_buffer();
      draw_unit_text_to_buffer();
      draw_unit_level_text_to_buffer();
      draw_unit_properties_text_to_buffer();
    }
    // The routines above draw into the buffer only, so the face is shown once, when it is
    // complete.
    show_face();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// The one way the dialog's routines write text: the given colour with black as the second colour,
// in the buffer. A missing buffer fails in must and ends in the caller's catch.
void PROPERTIES_DIALOG::draw_text(const std::string& text, const plat::Rect& place, std::uint32_t format,
                                  plat::Color color, bool restore) {
  plat::Dc& buffer = must(client_buffer_dc_);
  draw_outlined_text(buffer, buffer, text, place, format, arial_font(), color, plat::Color::rgb(0, 0, 0), true,
                     restore, false);
}

plat::Color PROPERTIES_DIALOG::side_color(bool own) const {
  return own ? plat::Color::rgb(255, 255, 255) : *gold();
}

}  // namespace qv7::game
