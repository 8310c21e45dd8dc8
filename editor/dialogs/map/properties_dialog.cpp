/*
 * Builds the dialog's controls, loads the object found on the edited layer into them and paints
 * its sprite. Set-up creates the controls, resolves the object at the window's last map position,
 * hides what depends on its kind, and then one branch for a river or terrain feature, a resource
 * or a unit shows what applies. The scroll bars hold the numbers and the edit boxes show them as
 * text, so the event handlers work from bar positions and from the object pointers stored here. A
 * timer started during set-up watches for lost drawing surfaces and has the picture repainted.
 */
#include "editor/dialogs/map/properties_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/dialogs/base/dialog_names.hpp"
#include "editor/dialogs/map/edited_layer.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/win/system_metrics.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
}  // namespace

// The handler goes through parent because main_window() throws until parent_window_ is set, which
// happens after make_dialog has succeeded.
void PROPERTIES_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 118, "Properties", 538, 202, "properties_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("properties_dialog: make");
  }
}

// The handlers reach the editor window through this, so make has to run before them; without it
// they get a FAILURE instead of a null reference.
COMPOSITE_EDITOR_WINDOW& PROPERTIES_DIALOG::main_window() const {
  if (!parent_window_) throw FAILURE("Void target");
  return *parent_window_;
}

ref<ARRAY<std::string>> PROPERTIES_DIALOG::terrain_names() { return main_window().terrain_names(); }
ref<ARRAY<std::string>> PROPERTIES_DIALOG::resource_names() { return main_window().resource_names(); }
ref<ARRAY<std::string>> PROPERTIES_DIALOG::unit_names() { return main_window().unit_names(); }
ref<ARRAY<std::string>> PROPERTIES_DIALOG::country_names() { return main_window().country_names(); }
ref<ARRAY<std::string>> PROPERTIES_DIALOG::research_names() { return editor::research_names(main_window()); }

// Told by unit id. For these units row 1 stands for supply instead of strength, and the experience
// row stays hidden. False when no unit is loaded.
bool PROPERTIES_DIALOG::transport() const {
  return unit_ && (unit_->id() == U::transport_id || unit_->id() == U::amphibious_transport_id);
}

// The accessors find edits_ and bars_ by order of creation, so reordering the calls below would
// tie rows to the wrong controls. Clearing the containers first keeps that numbering right if the
// controls are built again.
void PROPERTIES_DIALOG::make_controls() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  edits_.clear();
  bars_.clear();
  statics_.clear();
  group_boxes_.clear();
  auto group = [&](int id, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
    group_boxes_.push_back(std::make_unique<plat::GroupBox>());
    group_boxes_.back()->create_control(*this, id, control_rect(x, y, cx, cy), "");
  };
  // n is the number that properties_static takes, id the control's own id. In the details pane the
  // two differ by 1597, which value_box relies on: control 1646 is static 49. An empty key makes a
  // blank label to be filled later.
  auto label = [&](std::int32_t n, int id, std::int32_t x, std::int32_t y, std::int32_t cx, const std::string& key) {
    auto text = std::make_unique<plat::StaticText>();
    text->create_control(*this, id, control_rect(x, y, cx, 10), key.empty() ? "" : w.localized_text(key));
    statics_[n] = std::move(text);
  };
  // The name takes typing; the value rows are read-only and change only
  // through their arrows.
  auto name_edit = [&](int id, std::int32_t x, std::int32_t y, std::int32_t cx) {
    edits_.push_back(std::make_unique<plat::EditBox>());
    edits_.back()->create_control(*this, control_rect(x, y, cx, 12), id);
  };
  auto value_edit = [&](int id, std::int32_t x, std::int32_t y, std::int32_t cx) {
    auto edit = std::make_unique<plat::NumberEdit>();
    edit->create_number_edit(*this, control_rect(x, y, cx, 12), id, true, true);
    edits_.push_back(std::move(edit));
  };
  auto bar = [&](int id, std::int32_t x, std::int32_t y) {
    bars_.push_back(std::make_unique<plat::ScrollBar>());
    bars_.back()->create_bar(*this, id, control_rect(x, y, 12, 12));
    bars_.back()->set_page(1);
  };
  group(1245, 7, 6, 143, 97);
  group(1649, 7, 104, 143, 69);
  group(1246, 156, 6, 126, 167);
  label(1, 1238, 13, 15, 60, "#PROPERTIES_TEXT_1=");
  name_edit(1233, 13, 25, 131);
  // The three tables share the index r, one entry per row. The first three heights fall in the
  // upper group box (6 to 103), the last three in the lower one (104 to 173).
  const std::int32_t row_y[] = {46, 63, 82, 116, 134, 152};
  const int edit_ids[] = {1234, 1235, 1236, 1237, 1653, 1654};
  for (std::size_t r = 0; r < 6; ++r) value_edit(edit_ids[r], 13, row_y[r], 24);
  const int bar_ids[] = {1249, 1250, 1251, 1252, 1655, 1656};
  for (std::size_t r = 0; r < 6; ++r) bar(bar_ids[r], 37, row_y[r]);
  label(2, 1239, 55, 46, 92, "#PROPERTIES_TEXT_2=");
  label(3, 1240, 55, 63, 92, "#PROPERTIES_TEXT_3=");
  label(4, 1241, 55, 82, 92, "#PROPERTIES_TEXT_4=");
  // The three level rows start with the same text as a placeholder;
  // set_resource_level_scroll_bars, for one, replaces that of static 10 with the research name and
  // its bound.
  label(10, 1247, 55, 116, 92, "#PROPERTIES_TEXT_7=");
  label(53, 1650, 55, 134, 92, "#PROPERTIES_TEXT_7=");
  label(54, 1651, 55, 152, 92, "#PROPERTIES_TEXT_7=");
  label(5, 1242, 166, 24, 110, "#PROPERTIES_TEXT_8=");
  label(6, 1243, 166, 36, 110, "#PROPERTIES_TEXT_9=");
  label(7, 1244, 166, 48, 110, "#PROPERTIES_TEXT_10=");
  label(11, 1248, 166, 60, 110, "");
  properties_check1_ = std::make_unique<plat::CheckBox>();
  properties_check1_->create_control(*this, 1652, control_rect(13, 180, 130, 12),
                                     w.localized_text("#PROPERTIES_TEXT_32="));
  properties_button1_ = std::make_unique<plat::PushButton>();
  properties_button1_->create_control(*this, 1608, control_rect(168, 180, 60, 14),
                                      w.localized_text("#PROPERTIES_TEXT_33="));
  id_ok_ = std::make_unique<plat::PushButton>();
  id_ok_->create_control(*this, 1, control_rect(233, 180, 50, 14), w.localized_text("#OK="));
  // The details pane: attack labels and values, defence labels and values,
  // spotting, action points, strike range, cost and operational range. It
  // starts a little right of the template's column so that none of it shows
  // at the compact width (half the width plus 34 pixels).
  constexpr std::int32_t pane = 4;
  // Labels and values run in parallel, 12 units apart: k = 0 makes label 12 with value 30 at
  // height 12, k = 7 label 19 with value 37 at height 96.
  for (std::int32_t k = 0; k < 8; ++k) {
    label(12 + k, 1609 + k, pane + 288, 12 + 12 * k, 84, "#PROPERTIES_TEXT_" + std::to_string(12 + k) + "=");
    label(30 + k, 1627 + k, pane + 372, 12 + 12 * k, 34, "");
  }
  // The values 41 to 47 get the control ids 1638 to 1644, the run that set_resource_details_text
  // fills with its seven defence values.
  for (std::int32_t k = 0; k < 7; ++k) {
    label(20 + k, 1617 + k, pane + 408, 12 + 12 * k, 84, "#PROPERTIES_TEXT_" + std::to_string(20 + k) + "=");
    label(41 + k, 1638 + k, pane + 492, 12 + 12 * k, 40, "");
  }
  for (std::int32_t k = 0; k < 3; ++k) {
    label(27 + k, 1624 + k, pane + 288, 126 + 12 * k, 84, "#PROPERTIES_TEXT_" + std::to_string(27 + k) + "=");
    label(38 + k, 1635 + k, pane + 372, 126 + 12 * k, 34, "");
  }
  label(48, 1645, pane + 432, 126, 58, "#PROPERTIES_TEXT_30=");
  label(49, 1646, pane + 492, 126, 40, "");
  label(50, 1647, pane + 408, 138, 84, "#PROPERTIES_TEXT_31=");
  label(51, 1648, pane + 492, 138, 40, "");
}

// Shows or hides the edit box, bar and label of a row counted from 1. The edits are shifted by one
// because the name comes first, and the label numbers follow no formula: row 4 is edits_[4],
// bars_[3] and static 10.
void PROPERTIES_DIALOG::show_row(std::int32_t row, bool shown) {
  static const std::int32_t labels[] = {2, 3, 4, 10, 53, 54};
  const std::size_t r = static_cast<std::size_t>(row - 1);
  edits_[r + 1]->show(shown);
  bars_[r]->show(shown);
  properties_static(labels[r]).show(shown);
}

// Cuts the window to its compact width without moving any control, so the details pane falls
// outside the right edge. A full width of 800 pixels becomes 434. It must run on the full width,
// since a second call would halve the window again.
void PROPERTIES_DIALOG::narrow() {
  const plat::Rect r = rect();
  move(r.left, r.top, r.width() / 2 + 34, r.height(), true);
}

// The controls must exist before anything else here, since the branches below address them by
// number. The object is looked up anew at each set-up from the window's last map position.
void PROPERTIES_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    set_caption(w.localized_text("#PROPERTIES="));
    make_controls();
    const plat::Point size = pixel_size();
    // Centred at full width. narrow and the details button both keep the left edge, so opening the
    // pane extends the window to the right and the compact form sits left of the centre.
    move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
         plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    campaign_ = w.game()->campaign();
    // The branches below and draw_picture choose by which of these pointers is set, so one left
    // from an earlier set-up would win over the new object.
    river_terrain_ = nullptr;
    terrain_ = nullptr;
    resource_ = nullptr;
    unit_ = nullptr;
    tile_ = nullptr;
    const ref<MAP_POSITION>& at = w.last_map_position();
    // A position off the map shows nothing.
    if (at && campaign_->tile_map()->valid_position(at->x(), at->y())) {
      tile_ = std::dynamic_pointer_cast<TILE>(campaign_->tile_map()->item_at(at->x(), at->y()));
      const ref<ANY> object = edited_layer_object(w, *campaign_, at->x(), at->y());
      // Rivers and terrain features are the same class, so the checked menu item tells them apart
      // and not the cast. The distinction matters later, as each is drawn from its own sprite
      // sheet.
      if (w.menu_checked(40027)) river_terrain_ = std::dynamic_pointer_cast<TERRAIN>(object);
      if (w.menu_checked(40028)) terrain_ = std::dynamic_pointer_cast<TERRAIN>(object);
      resource_ = std::dynamic_pointer_cast<RESOURCE>(object);
      unit_ = std::dynamic_pointer_cast<UNIT>(object);
      // The feature branch is tested before the resource branch, so a resource that also passed as
      // a TERRAIN would be shown as terrain without this.
      if (resource_) terrain_ = river_terrain_ = nullptr;
    }
    // Everything that depends on the kind of object starts hidden and the matching branch shows
    // its part again. With no object the rows simply stay hidden.
    for (std::int32_t row = 1; row <= 6; ++row) show_row(row, false);
    for (std::int32_t n : {50, 51, 48}) properties_static(n).hide();
    for (std::int32_t n = 12; n <= 19; ++n) properties_static(n).hide();
    for (std::int32_t n = 27; n <= 29; ++n) properties_static(n).hide();
    properties_check1_->hide();
    plat::EditBox& name = properties_edit(1);
    const auto countries = country_names();
    // The ids index the list of country names directly. Features and resources take both from the
    // tile beneath them, a unit from its own owner and controller, which may differ from the
    // tile's.
    auto owner_lines = [&](std::int32_t owner, std::int32_t occupier) {
      properties_static(6).set_text(w.localized_text("#PROPERTIES_TEXT_9=") + " " + countries->item(owner));
      properties_static(7).set_text(w.localized_text("#PROPERTIES_TEXT_10=") + " " + countries->item(occupier));
    };
    if (const ref<TERRAIN>& feature = river_terrain_ ? river_terrain_ : terrain_) {
      name.set_box_text(feature->name());
      properties_static(5).set_text(w.localized_text("#PROPERTIES_TEXT_8=") + " " + terrain_names()->item(feature->id()));
      if (tile_) owner_lines(tile_->country_id(), tile_->control_id());
      name.set_limit_text(20);
      // A feature has no details, so the dialog must end up compact even if the pane was open for
      // the object shown before.
      details_ = false;
      properties_button1_->hide();
    } else if (resource_) {
      name.set_box_text(resource_->name());
      properties_static(5).set_text(w.localized_text("#PROPERTIES_TEXT_8=") + " " +
                                    resource_names()->item(resource_->id()));
      if (tile_) owner_lines(tile_->country_id(), tile_->control_id());
      properties_static(48).show();
      properties_static(48).set_text(w.localized_text("#PROPERTIES_TEXT_27="));
      name.set_limit_text(20);
      fortress_resource_ = std::dynamic_pointer_cast<FORTIFICATION>(resource_);
      // Being a FORTIFICATION by class is not enough: for other resource ids the pointer is
      // dropped, which keeps the overrun check box hidden and makes notify ignore it.
      if (resource_->id() != RES::fortification_id && resource_->id() != RES::fortress_id) fortress_resource_ = nullptr;
      if (fortress_resource_) {
        properties_check1_->show();
        properties_check1_->set_check(fortress_resource_->destroy_on_overrun());
      }
      set_resource_level_scroll_bars();
      set_resource_details_text();
      properties_button1_->show();
    } else if (unit_) {
      set_up_unit();
      owner_lines(unit_->country_id(), unit_->control_id());
    }
    if (!name.text().empty()) name.select_all();
    name.set_focus();
    set_timer(1, 75);
    // For resources and units details_ is not reset during set-up. If the pane was open it stays
    // open at the full width set above, and the button gets the text it has in that state.
    if (details_) {
      properties_button1_->set_text(w.localized_text("#PROPERTIES_TEXT_34="));
    } else {
      narrow();
    }
  } catch (...) {
    main_window().rescue("properties_dialog: setup_dialog");
  }
}

// Loads the unit's values into rows 1 to 3 and shows the rows that apply to its kind. Hidden rows
// are filled as well: a transport's row 2 still holds its experience.
void PROPERTIES_DIALOG::set_up_unit() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  UNIT& u = *unit_;
  // Kept because the arrows of row 4 change the sprite index in the unit itself while the dialog
  // is open.
  index_at_set_up_ = u.index();
  plat::EditBox& name = properties_edit(1);
  name.set_box_text(u.name());
  properties_static(2).set_text(w.localized_text(transport() ? "#PROPERTIES_TEXT_5=" : "#PROPERTIES_TEXT_2="));
  properties_static(4).set_text(
      w.localized_text(u.type_id() == TYPE::land_type_id ? "#PROPERTIES_TEXT_4=" : "#PROPERTIES_TEXT_5="));
  properties_static(5).set_text(w.localized_text("#PROPERTIES_TEXT_8=") + " " + unit_names()->item(u.id()));
  name.enable(!transport());
  // Both casts give null for other kinds of unit, and the tests below use that to pick the rows,
  // labels and sources of the values.
  land_unit_ = std::dynamic_pointer_cast<LAND_UNIT>(unit_);
  paratroops_unit_ = std::dynamic_pointer_cast<PARATROOPS>(unit_);
  show_row(1, true);
  if (!transport()) {
    show_row(2, true);
    properties_static(48).show();
  }
  for (std::int32_t n = 12; n <= 19; ++n) properties_static(n).show();
  for (std::int32_t n = 27; n <= 29; ++n) properties_static(n).show();
  // Row 3 is entrenchment for land units and supply for naval ones. Transports are left out since
  // their supply is already in row 1, and units of neither kind do not get the row.
  if ((u.type_id() == TYPE::water_type_id && !transport()) || land_unit_) show_row(3, true);
  if (land_unit_ && u.id() == U::hq_id) {
    properties_static(11).set_text(w.localized_text("#PROPERTIES_TEXT_11=") + " " +
                                   std::to_string(land_unit_->hq_rating()));
  }
  if (paratroops_unit_) {
    properties_static(50).show();
    properties_static(51).show();
    properties_static(50).set_text(w.localized_text("#PROPERTIES_TEXT_31=") + " ");
  }
  // Ranges and values of rows 1 to 3.
  plat::ScrollBar& row1 = properties_scrollbar(1);
  // The strength limit grows with whole points of experience: 2.7 allows 1 to 12. Headquarters and
  // the two kinds of transport have fixed limits. The arrow handler of the experience row sets the
  // same fixed limits again, so the two places must agree.
  if (u.id() == U::hq_id || u.id() == U::transport_id) {
    row1.set_range(1, 10);
  } else if (u.id() == U::amphibious_transport_id) {
    row1.set_range(1, 9);
  } else {
    row1.set_range(1, static_cast<std::int32_t>(std::floor(u.experience())) + 10);
  }
  const std::int32_t first = transport() ? u.supply() : u.strength();
  row1.set_position(first);
  properties_edit(2).set_box_text(std::to_string(first));
  plat::ScrollBar& row2 = properties_scrollbar(2);
  row2.set_range(0, 500);
  // The bar counts hundredths, so 2.75 is position 275 and the top of 500 is 5.0. Rounding matters
  // because a float such as 1.15 lies slightly below its decimal value and would be cut to 114.
  row2.set_position(round_half_away(static_cast<double>(u.experience()) * 100.0));
  properties_edit(3).set_box_text(format_g(static_cast<double>(u.experience())));
  plat::ScrollBar& row3 = properties_scrollbar(3);
  if (u.type_id() == TYPE::land_type_id) {
    // The maximum entrenchment of the ground: a resource, else a terrain
    // feature, else open ground.
    const ref<MAP_POSITION>& at = w.last_map_position();
    // Position in the campaign's terrain defence list, where open ground comes first, then the
    // terrain features, then the resources: terrain id 1 gives entry 3, resource id 1 gives entry
    // 8. A resource is looked for first and so wins over terrain on the same tile.
    std::int32_t entry = 1;
    if (auto r = std::dynamic_pointer_cast<RESOURCE>(campaign_->resource_map()->item_at(at->x(), at->y()))) {
      entry = r->id() + 7;
    } else if (auto t = std::dynamic_pointer_cast<TERRAIN>(campaign_->terrain_map()->item_at(at->x(), at->y()))) {
      entry = t->id() + 2;
    }
    const auto& defences = *campaign_->terrain_defence_list();
    // A list too short for the entry gives a maximum of 0, which leaves no room for entrenchment
    // instead of reading past the end.
    row3.set_range(0, entry <= defences.count() ? defences.i_th(entry)->me() : 0);
  } else {
    row3.set_range(0, 10);
  }
  const std::int32_t third = land_unit_ ? land_unit_->entrenchment() : u.supply();
  row3.set_position(third);
  properties_edit(4).set_box_text(std::to_string(third));
  if (!transport()) {
    const COUNTRY& owner = *campaign_->country_array()->item(u.country_id());
    // The cost comes from the table of the unit's owner, not its controller. The table holds
    // encoded numbers, so the value has to be decoded before any arithmetic.
    original_cost_ = E::decode_integer(owner.unit_build_info()->cost_array()->item(u.id()));
    // A headquarters costs 5 per cent more for each point of its rating: rating 4 on a base of 200
    // adds 40 and gives 240.
    if (land_unit_ && u.id() == U::hq_id) {
      original_cost_ += round_half_away(land_unit_->hq_rating() * 0.05 * original_cost_);
    }
  }
  set_unit_level_scroll_bars();
  properties_button1_->show();
  set_unit_details_text();
  name.set_limit_text(15);
}

// The base class paints first, because the picture goes straight onto the client area and would be
// covered otherwise.
void PROPERTIES_DIALOG::on_paint() {
  try {
    EDITOR_DIALOG::on_paint();
    draw_picture();
  } catch (...) {
    main_window().rescue("properties_dialog: on_paint");
  }
}

// Draws nothing while the surfaces are lost; on_timer restores them and asks for a repaint, which
// leads back here. Heights are measured up from the window's bottom edge, and the left positions
// fit the compact width.
void PROPERTIES_DIALOG::draw_picture() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  if (!is_visible() || w.lost_surfaces()) return;
  const std::int32_t h = rect().height();
  auto dc = client_dc();
  // Copies the sprite from the sheet's surface into a memory bitmap and from there to the dialog,
  // because both ways of drawing below take a device context as their source. Sprite indices count
  // from 1; a missing sheet or an index outside it draws nothing.
  auto draw = [&](const COMPOSITE_EDITOR_WINDOW::SHEET& sheet, std::int32_t index, std::int32_t width,
                  std::int32_t height, std::int32_t x, std::int32_t y, bool transparent) {
    if (!sheet.surface || !sheet.sprites || index < 1 || index > sheet.sprites->count()) return;
    const window::SPRITE& sprite = *sheet.sprites->item(index);
    plat::Dc memory;
    memory.select_bitmap(plat::Bitmap::make(width, height));
    const plat::Rect source = plat::Rect::xywh(sprite.source_x(), sprite.source_y(), width, height);
    const plat::Rect target = plat::Rect::xywh(0, 0, width, height);
    sheet.surface->blt_to_dc(memory, &source, &target);
    // The sprite's top left pixel supplies the colour to leave out, so that corner has to be
    // background.
    if (transparent) {
      window::GLIM_DC_ROUTINES::draw_transparent_bitmap(*dc, x, y, width, height, memory, 0, 0, memory.get_pixel(0, 0));
    } else {
      dc->bit_blt(x, y, width, height, &memory, 0, 0, plat::Rop::SRCCOPY);
    }
  };
  if (river_terrain_) {
    draw(w.river_sheet(), river_terrain_->index(), 128, 64, 261, h - 174, true);
  } else if (terrain_) {
    draw(w.terrain_sheet(), terrain_->index(), 128, 64, 261, h - 174, true);
  } else if (resource_) {
    draw(w.resource_sheet(), resource_->index(), 128, 77, 261, h - 187, true);
  } else if (unit_) {
    const bool minor_hq = unit_->id() == U::hq_id && unit_->country_id() >= 8 && unit_->country_id() <= 45;
    // The order gives the layering: this flag is drawn before the unit and lies behind it, the
    // military flag after the unit and on top. Both sheets are indexed by country id, and each
    // flag depends on its own menu item.
    if (minor_hq && w.menu_checked(40050)) {
      draw(w.three_d_flag_sheet(), unit_->country_id(), 37, 36, 291, h - 166, true);
    }
    draw(w.unit_sheet(), unit_->index(), 77, 71, 285, h - 166, true);
    if (minor_hq && w.menu_checked(40051)) {
      draw(w.military_flag_sheet(), unit_->country_id(), 34, 22, 309, h - 156, false);
    }
  }
}

// Polls for lost surfaces while the dialog is visible. The repaint is needed because draw_picture
// skips the picture as long as they are lost.
void PROPERTIES_DIALOG::on_timer(int id) {
  try {
    if (id != 1 || !is_visible()) return;
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    if (w.lost_surfaces()) {
      w.change_cursor_to_wait();
      w.restore_lost_surfaces();
      w.reset_map_surface_data();
      w.change_cursor_to_default();
      invalidate();
    }
  } catch (...) {
    main_window().rescue("properties_dialog: on_timer");
  }
}

// Checks at once instead of waiting for the next tick, since surfaces may have been lost while
// another window was in front. The timer is stopped during the check and then starts a full
// interval.
void PROPERTIES_DIALOG::on_set_focus() {
  try {
    kill_timer(1);
    on_timer(1);
    set_timer(1, 75);
  } catch (...) {
    main_window().rescue("properties_dialog: on_set_focus");
  }
}

}  // namespace qv7::editor
