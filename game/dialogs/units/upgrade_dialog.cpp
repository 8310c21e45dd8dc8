// The upgrade dialog's activation, set-up, layout, bounds, price, presses
// and commands.
#include "game/dialogs/units/upgrade_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;

constexpr std::int32_t upgrade_row_height = 17;

}  // namespace

// One static pair serves all instances of the dialog, so the states outlast a single showing;
// callers get a reference and can change them.
std::array<std::int32_t, 2>& UPGRADE_DIALOG::button_states() {
  static std::array<std::int32_t, 2> states{0, 0};
  return states;
}

// Takes either a resource or a unit and edits a deep copy of it. The arrows therefore change
// nothing on the map until the upgrade command puts the copy there, and cancelling just leaves the
// copy unused. An item of another kind leaves both pointers null, which later gives level 0, price
// 0 and no paying country.
void UPGRADE_DIALOG::activate_dialog(const ref<ANY>& item) {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main_window().execution_path();
    resource_ = std::dynamic_pointer_cast<RESOURCE>(item);
    if (resource_) resource_ = deep_twin(resource_);
    unit_ = std::dynamic_pointer_cast<UNIT>(item);
    if (unit_) unit_ = deep_twin(unit_);
    // Cleared first so that a tile from an earlier showing cannot decide who pays now. Only a
    // resource needs one, because a unit knows its own controller.
    tile_ = nullptr;
    if (resource_) {
      const ref<MAP_POSITION>& p = main_window().last_resource_position_selected;
      if (p) tile_ = campaign().tile_map()->item_at(p->x(), p->y());
    }
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void UPGRADE_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog("upgrade_dialog.bmp", "small_menu_buttons.bmp", small_menu_button_cell_width,
                       small_menu_button_cell_height);
    // Has to come before the box rectangles below: they hang on arrows_rect(), which measures one
    // of these pictures.
    load_arrow_pictures();
    const plat::Rect properties = properties_box_rect(), object = object_box_rect();
    make_box_buffer(properties, properties_box_buffer_bitmap_, properties_box_buffer_dc_);
    make_box_buffer(object, object_box_buffer_bitmap_, object_box_buffer_dc_);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    original_cost_ = 0;
    if (resource_) {
      initial_levels_ = {resource_->level(), 0, 0};
    } else if (unit_) {
      initial_levels_ = {unit_->level(), unit_->auxilary_level_1(), unit_->auxilary_level_2()};
      // Called before the cost is read, so original_cost_ already includes what this call changes
      // and price() counts just the steps taken in the dialog.
      game().set_updated_unit_research_values(unit_);
      original_cost_ = unit_->cost();
    } else {
      initial_levels_ = {0, 0, 0};
    }
    // With these bounds step() raises nothing, since a level of 0 or more already reaches the
    // maximum.
    max_levels_ = {0, 0, 0};
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void UPGRADE_DIALOG::release_resources() {
  // The contexts go before the bitmaps, because GDI does not delete a bitmap that is still
  // selected into a context.
  properties_box_buffer_dc_.reset();
  object_box_buffer_dc_.reset();
  UNIT_DIALOG::release_resources();
  properties_box_buffer_bitmap_.reset();
  object_box_buffer_bitmap_.reset();
}

// --- layout ---

plat::Rect UPGRADE_DIALOG::upgrade_button_rect() { return foot_button_rect(-105, -58, -5, -22); }

plat::Rect UPGRADE_DIALOG::cancel_button_rect() { return foot_button_rect(5, -58, 105, -22); }

ref<ARRAY<plat::Rect>> UPGRADE_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(upgrade_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

plat::Rect UPGRADE_DIALOG::arrows_rect(std::int32_t pair) {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  // Pairs count from 1 and lie 37 pixels apart, at 159, 196 and 233 below the picture's top. The
  // text rows and both boxes are placed from these rectangles, so moving the arrows moves them
  // along.
  const std::int32_t left = picture_left() + 29, top = picture_top() + 159 + 37 * (pair - 1);
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect UPGRADE_DIALOG::up_arrow_rect(std::int32_t pair) {
  return up_arrow_of_pair(arrows_rect(pair), must(small_down_arrowa_bitmap_));
}

plat::Rect UPGRADE_DIALOG::down_arrow_rect(std::int32_t pair) {
  return down_arrow_of_pair(arrows_rect(pair), must(small_down_arrowa_bitmap_));
}

plat::Rect UPGRADE_DIALOG::level_text_rect(std::int32_t pair) {
  const plat::Rect r = arrows_rect(pair);
  return {r.right + 5, r.top + 7, r.right + 305, r.top + 24};
}

plat::Rect UPGRADE_DIALOG::cost_text_rect() {
  const plat::Rect r = arrows_rect(3);
  return {r.left, r.bottom + 22, r.left + 300, r.bottom + 39};
}

plat::Rect UPGRADE_DIALOG::available_mpp_text_rect() {
  const plat::Rect cost = cost_text_rect();
  return {cost.left, cost.bottom + 2, cost.left + 300, cost.bottom + 19};
}

plat::Rect UPGRADE_DIALOG::object_box_rect() {
  const plat::Rect r = arrows_rect(1);
  return {r.left - 5, r.top - 98, r.left + 314, r.top - 17};
}

plat::Rect UPGRADE_DIALOG::unit_text_rect() {
  const plat::Rect r = arrows_rect(1);
  const std::int32_t left = r.left + r.width() / 2 + 58;
  return {left, r.top - 93, left + 260, r.top - 76};
}

plat::Rect UPGRADE_DIALOG::experience_rect() {
  const plat::Rect t = unit_text_rect();
  return {t.left, t.bottom, t.left + 300, t.bottom + upgrade_row_height};
}

plat::Rect UPGRADE_DIALOG::resource_text_rect(std::int32_t line) {
  const plat::Rect r = arrows_rect(1);
  const std::int32_t left = r.left + 133;
  switch (line) {
    case 1: return {left, r.top - 90, left + 240, r.top - 73};
    case 2: return {left, r.top - 73, left + 300, r.top - 56};
    // Any line other than 1 or 2 lands here, 8 pixels below the second line instead of directly
    // under it.
    default: return {left, r.top - 48, left + 300, r.top - 31};
  }
}

plat::Rect UPGRADE_DIALOG::properties_box_rect() {
  const std::int32_t cx = client_rect().width() / 2, top = arrows_rect(1).top;
  return {cx - 30, top - 93, cx + 407, top + 111};
}

plat::Rect UPGRADE_DIALOG::property_cell_rect(std::int32_t column, std::int32_t row) {
  const std::int32_t cx = client_rect().width() / 2, a1 = arrows_rect(1).top;
  // Columns and rows count from 1. Row 8 ends at a1 + 43 and row 9 starts at a1 + 60, which leaves
  // one empty row between the two blocks; row 11 ends at a1 + 111, the bottom of the properties
  // box. The column is used as an array index, so it must be 1 to 4.
  const std::int32_t top =
      row <= 8 ? a1 - 93 + upgrade_row_height * (row - 1) : a1 + 60 + upgrade_row_height * (row - 9);
  static constexpr std::int32_t lefts[4] = {-30, 135, 177, 342};
  static constexpr std::int32_t rights[4] = {127, 170, 334, 377};
  std::int32_t right = cx + rights[column - 1];
  // The cost cell and the target class cell are wider.
  if (column == 4 && row == 9) right = cx + 407;
  if (column == 4 && row == 11) right = cx + 412;
  return {cx + lefts[column - 1], top, right, top + upgrade_row_height};
}

// --- bounds and price ---

std::int32_t UPGRADE_DIALOG::level(std::int32_t pair) const {
  // A resource has a single level, so pairs 2 and 3 read as 0.
  if (resource_) return pair == 1 ? resource_->level() : 0;
  if (!unit_) return 0;
  return pair == 1 ? unit_->level() : pair == 2 ? unit_->auxilary_level_1() : unit_->auxilary_level_2();
}

void UPGRADE_DIALOG::set_level(std::int32_t pair, std::int32_t value) {
  // Ignores the pair for a resource. Without a resource, unit_ must be set, as it is used
  // unchecked below.
  if (resource_) {
    resource_->set_level(value);
    return;
  }
  if (pair == 1) unit_->set_level(value);
  else if (pair == 2) unit_->set_auxilary_level_1(value);
  else unit_->set_auxilary_level_2(value);
}

bool UPGRADE_DIALOG::step(std::int32_t pair, bool up) {
  const std::int32_t current = level(pair);
  // The initial level is the lower bound, so a step down can only take back a step up made in this
  // dialog. From 2 with a maximum of 4 the level can go to 3 and 4 and back to 2; a further step
  // either way returns false and changes nothing.
  if (up ? current >= max_levels_[pair - 1] : current <= initial_levels_[pair - 1]) return false;
  const std::int32_t by = up ? 1 : -1;
  set_level(pair, current + by);
  // The pictures of tank groups, air fleets and bombers follow their level.
  if (unit_ && pair == 1 && unit_->id() >= U::tank_group_id && unit_->id() <= U::bombers_id)
    unit_->set_index(unit_->index() + by);
  return true;
}

COUNTRY* UPGRADE_DIALOG::paying_country() {
  std::int32_t controller = 0;
  if (unit_) controller = unit_->control_id();
  else if (resource_ && tile_) controller = tile_->control_id();
  // Nobody pays for a tile that is missing or controlled by nobody.
  if (controller < 1) return nullptr;
  return &country(controller);
}

std::int32_t UPGRADE_DIALOG::price() {
  // The difference to the cost noted at set-up, so stepping back to the initial levels brings the
  // price back to 0.
  if (unit_) return unit_->cost() - original_cost_;
  if (!resource_) return 0;
  std::int32_t per_level = E::decode_integer(must(campaign().resource_mpp_list()).i_th(4));
  // Keeps an upgrade from being free when the list holds 0. With an entry of 12, going from level
  // 3 to 5 costs 2 * 12 * 10 = 240; with 0 it costs 20.
  if (per_level == 0) per_level = 1;
  return (resource_->level() - initial_levels_[0]) * per_level * 10;
}

bool UPGRADE_DIALOG::affordable() {
  const COUNTRY* payer = paying_country();
  // Without a payer the answer is no, even at price 0; a price equal to the country's points is
  // accepted.
  return payer && price() <= payer->mpp();
}

// --- input ---

void UPGRADE_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    // The common buttons come first. The arrows below are only drawn as pressed and flagged here;
    // the level itself does not change in this handler.
    UNIT_DIALOG::on_left_button_down(keys, x, y);
    for (const bool up : {true, false}) {
      for (std::int32_t pair = 1; pair <= 3; ++pair) {
        const plat::Rect place = up ? up_arrow_rect(pair) : down_arrow_rect(pair);
        // A pair whose maximum equals its starting level has nowhere to go, so its arrows do not
        // react.
        if (!mouse_on_rect(place, x, y) || initial_levels_[pair - 1] == max_levels_[pair - 1]) continue;
        draw_picture_to_screen(up ? small_down_arrowa_bitmap_ : small_down_arrowb_bitmap_, place.left, place.top);
        (up ? up_arrow_down_ : down_arrow_down_)[pair - 1] = true;
        play_menu_selection_sound();
      }
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void UPGRADE_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1) id = 40001;
    if (id == 40002) {
      close_with(2);
      return;
    }
    // This test also guarantees that paying_country() is not null, which the dereference two lines
    // below relies on.
    if (id != 40001 || !affordable()) return;
    MAIN_WINDOW& main = main_window();
    COUNTRY& payer = *paying_country();
    // Taken before the map is touched, so the charge is the price the player agreed to.
    const std::int32_t cost = price();
    if (unit_) {
      const MAP_POSITION& p = must(main.last_unit_position_selected);
      // Compares the edited copy with what stands on the map. If nothing was changed, the unit
      // keeps its action points and nothing is paid, yet the dialog still closes with 1. The
      // points must be cleared after this test, or the copy would differ by them alone.
      if (!deep_equal(campaign().unit_map()->item_at(p.x(), p.y()), unit_)) {
        unit_->set_action_points(0);
        main.add_unit_and_update_fog_of_war_map(unit_, p);
        payer.set_mpp(payer.mpp() - cost);
      }
    } else if (resource_) {
      const MAP_POSITION& p = must(main.last_resource_position_selected);
      if (!deep_equal(campaign().resource_map()->item_at(p.x(), p.y()), resource_)) {
        // The copy takes the original's place on the map, so from here on the campaign holds the
        // edited object.
        campaign().resource_map()->put_at(resource_, p.x(), p.y());
        payer.set_mpp(payer.mpp() - cost);
      }
    }
    close_with(1);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
