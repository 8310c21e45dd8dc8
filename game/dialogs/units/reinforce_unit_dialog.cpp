// The reinforce unit dialog's opening, layout, input and commands.
#include "game/dialogs/units/reinforce_unit_dialog.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// The window argument is unused; the parent comes from dialog_parent(). The mode has to be stored
// before run_modal(), because setup_dialog chooses the picture and the point limit by it, and the
// layout methods read it as well.
void REINFORCE_UNIT_DIALOG::activate_dialog(plat::Window*, bool elite) {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main_window().execution_path();
    elite_reinforcements_ = elite;
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void REINFORCE_UNIT_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog(elite_reinforcements_ ? "elite_reinforcements_dialog.bmp" : "reinforce_unit_dialog.bmp",
                       "small_menu_buttons.bmp", small_menu_button_cell_width, small_menu_button_cell_height);
    max_button_down_bitmap_ = load_dialog_picture(execution_path_, main_window(), "max_button_down.bmp");
    load_arrow_pictures();
    // -1 lies outside the indexes 0 and 1 of button_rectangle_array, so no button starts out as
    // pressed or highlighted. The values below are reset for the same reason: the member
    // initialisers cover a new object, not a second showing.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    up_arrow_down_ = down_arrow_down_ = max_button_down_ = false;
    reinforce_value_ = 0;
    max_points_ = 0;
    const ref<MAP_POSITION>& position = main_window().last_unit_position_selected;
    // The unit is looked up on the map at the last selected position. Without a selected position
    // unit_ becomes null instead of keeping the unit of an earlier showing.
    unit_ = position ? campaign().unit_map()->item_at(position->x(), position->y()) : nullptr;
    // Without a unit there is nothing to reinforce: the dialog ends as
    // cancelled before it shows.
    if (!unit_) {
      close_with(2);
      return;
    }
    // A negative result is raised to 0. The chosen points run from 0 to max_points_, so with a
    // limit of 0 neither arrow accepts a press.
    max_points_ = std::max(0, elite_reinforcements_ ? game().calculate_max_elite_reinforcement_points(position)
                                                    : game().calculate_max_reinforcement_points(position));
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// Drops this class's own picture and leaves the rest to the base class. max_button_rect and
// max_points_rect need that picture through must(), so they cannot be used after this until
// setup_dialog has loaded it again.
void REINFORCE_UNIT_DIALOG::release_resources() {
  max_button_down_bitmap_.reset();
  UNIT_DIALOG::release_resources();
}

// --- layout ---

std::int32_t REINFORCE_UNIT_DIALOG::arrows_top() { return picture_top() + (elite_reinforcements_ ? 136 : 139); }

// The horizontal centre of the arrow pair, from which the counter, figure, strength and unit text
// are placed. With picture_left() at 100 and an arrow picture 40 wide it is 100 + 29 + 20 = 149.
std::int32_t REINFORCE_UNIT_DIALOG::arrows_middle() {
  return picture_left() + 29 + must(small_arrows_bitmap_).width() / 2;
}

plat::Rect REINFORCE_UNIT_DIALOG::arrows_rect() {
  const std::int32_t left = picture_left() + 29;
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  return {left, arrows_top(), left + arrows.width(), picture_top() + 139 + arrows.height()};
}

plat::Rect REINFORCE_UNIT_DIALOG::up_arrow_rect() {
  return up_arrow_of_pair(arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect REINFORCE_UNIT_DIALOG::down_arrow_rect() {
  return down_arrow_of_pair(arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect REINFORCE_UNIT_DIALOG::max_button_rect() {
  const plat::Rect a = arrows_rect();
  const plat::Bitmap& button = must(max_button_down_bitmap_);
  return {a.right + 4, a.top, a.right + 4 + button.width(), a.top + button.height()};
}

// The button starts 4 pixels right of the arrows and is mw wide, so a text starting at mw + 10
// leaves a gap of 6 pixels. A wider button picture pushes the text along.
plat::Rect REINFORCE_UNIT_DIALOG::max_points_rect() {
  const plat::Rect a = arrows_rect();
  const std::int32_t mw = must(max_button_down_bitmap_).width();
  return {a.right + mw + 10, a.top + 7, a.right + mw + 160, a.top + 24};
}

plat::Rect REINFORCE_UNIT_DIALOG::experience_loss_rect() {
  const plat::Rect a = arrows_rect();
  return {a.left, a.bottom + 21, a.left + 300, a.bottom + 38};
}

// Starts at the offset where experience_loss_rect ends, 38 below the arrows, so the two lines
// touch without overlapping. Change both together.
plat::Rect REINFORCE_UNIT_DIALOG::cost_rect() {
  const plat::Rect a = arrows_rect();
  return {a.left, a.bottom + 38, a.left + 300, a.bottom + 55};
}

// Elite mode draws no loss line, so the cost stands alone, 10 pixels higher than in ordinary mode.
plat::Rect REINFORCE_UNIT_DIALOG::elite_cost_rect() {
  const plat::Rect a = arrows_rect();
  return {a.left, a.bottom + 28, a.left + 300, a.bottom + 45};
}

plat::Rect REINFORCE_UNIT_DIALOG::available_mpp_rect() {
  const plat::Rect a = arrows_rect();
  const std::int32_t top = a.bottom + (elite_reinforcements_ ? 65 : 69);
  return {a.left, top, a.left + 300, top + 17};
}

// Measured from the right edge of the centred dialog picture, 100 wide and 36 high. The cancel
// button reuses its left and right edges and starts 30 pixels below it, so a sideways move here
// moves both.
plat::Rect REINFORCE_UNIT_DIALOG::reinforce_button_rect() {
  const std::int32_t right_edge = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2;
  const std::int32_t inset = elite_reinforcements_ ? 17 : 20;
  return {right_edge - inset - 100, arrows_top() - 71, right_edge - inset, arrows_top() - 35};
}

plat::Rect REINFORCE_UNIT_DIALOG::cancel_button_rect() {
  plat::Rect r = reinforce_button_rect();
  r.top = arrows_top() - 5;
  r.bottom = arrows_top() + 31;
  return r;
}

plat::Rect REINFORCE_UNIT_DIALOG::unit_text_rect() {
  const std::int32_t xc = arrows_middle(), a = arrows_top();
  const std::int32_t top = a - (elite_reinforcements_ ? 94 : 85);
  return {xc + 58, top, xc + 358, top + 17};
}

plat::Rect REINFORCE_UNIT_DIALOG::experience_rect() {
  const plat::Rect t = unit_text_rect();
  return {t.left, t.bottom, t.left + 300, t.bottom + 17};
}

// The indexes are the button numbers: on_paint draws buttons 0 and 1 by them, so the order here
// has to match the button pictures.
ref<ARRAY<plat::Rect>> REINFORCE_UNIT_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(reinforce_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

// --- input ---

void REINFORCE_UNIT_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_down(keys, x, y);
    const plat::Rect up = up_arrow_rect(), down = down_arrow_rect(), max = max_button_rect();
    // A press on an arrow shows the pressed picture and sets a flag; the value changes on release.
    // The range is checked here, so a press at the limit does nothing at all. With a limit of 3
    // and a value of 2 the press counts, the release makes it 3, and the next press is refused.
    if (mouse_on_rect(up, x, y) && reinforce_value_ < max_points_) {
      draw_picture_to_screen(small_down_arrowa_bitmap_, up.left, up.top);
      up_arrow_down_ = true;
      play_menu_selection_sound();
    }
    if (mouse_on_rect(down, x, y) && reinforce_value_ > 0) {
      draw_picture_to_screen(small_down_arrowb_bitmap_, down.left, down.top);
      down_arrow_down_ = true;
      play_menu_selection_sound();
    }
    // Unlike the arrows, this button accepts a press even when the maximum is already chosen. The
    // release then finds the values equal and skips the redraw.
    if (mouse_on_rect(max, x, y)) {
      draw_picture_to_screen(max_button_down_bitmap_, max.left, max.top);
      max_button_down_ = true;
      play_menu_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void REINFORCE_UNIT_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_up(keys, x, y);
    // The base class handles the release first, and the window may be closed when it returns. The
    // rectangles and device contexts used below belong to an open dialog.
    if (!window_open()) return;
    // The release must land on the arrow that took the press; sliding off cancels the step. There
    // is no second range check, because the flag is set only when the value still had room to
    // move.
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      ++reinforce_value_;
      redraw_values();
    } else if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      --reinforce_value_;
      redraw_values();
    }
    if (max_button_down_ && mouse_on_rect(max_button_rect(), x, y) && reinforce_value_ != max_points_) {
      reinforce_value_ = max_points_;
      redraw_values();
    }
    // The flags are cleared wherever the release fell, so a press that slid off cannot act later.
    // The arrows are then redrawn to suit the value, and the max button's pressed picture is
    // covered from the buffer.
    up_arrow_down_ = down_arrow_down_ = max_button_down_ = false;
    draw_arrows_to_screen();
    copy_rect(must(client_dc_), must(client_buffer_dc_), max_button_rect());
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Repaints just the parts that depend on reinforce_value_. The points limit and the available
// production points stay the same while the player chooses, so on_paint alone draws them.
void REINFORCE_UNIT_DIALOG::redraw_values() {
  draw_unit_strength_to_screen();
  draw_unit_experience_medals_to_screen();
  draw_experience_loss_to_screen();
  draw_cost_to_screen();
}

// --- commands ---

void REINFORCE_UNIT_DIALOG::on_menu_command(int id) {
  try {
    if (id == 40002) {
      close_with(2);
      return;
    }
    // Both 1 and 40001 apply the choice, and 40002 above cancels. Other ids are ignored.
    if (id != 1 && id != 40001) return;
    const std::int32_t points = reinforce_value_;
    UNIT& target = must(unit_);
    // The price is fixed before the unit is changed, because cost() hands the same unit to the
    // rules. The experience loss below is likewise worked out before the strength is raised.
    const std::int32_t price = cost();
    if (!elite_reinforcements_) {
      target.set_experience(target.experience() - game().calculate_experience_point_loss(unit_, points));
    }
    target.set_strength(target.strength() + points);
    const OPTIONS& options = must(game().options());
    if (options.email() || options.network()) {
      auto record = std::make_shared<REPLAY_STRUCT>();
      // The record gets its own deep copy of the position, so a later selection on the map cannot
      // alter what is stored. It is made for e-mail and network games, but sent from here only in
      // network games.
      record->make(deep_twin(main_window().last_unit_position_selected), nullptr, points, 0,
                   REPLAY::strength_gain_record, 0, nullptr, nullptr);
      must(main_window().replay_list()).extend(record);
      if (options.network()) {
        main_window().send_replay_list_and_autosave();
        // A failed send has released the game: the dialog only closes.
        if (!main_window().game()) {
          close_with(2);
          return;
        }
      }
    }
    // Applying 0 points leaves the action points alone; any real reinforcement uses them up.
    if (points > 0) target.set_action_points(0);
    // The country that controls the unit pays, which need not be the country the unit belongs to.
    COUNTRY& payer = paying_country();
    payer.set_mpp(payer.mpp() - price);
    close_with(1);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// --- rules behind the texts ---

COUNTRY& REINFORCE_UNIT_DIALOG::paying_country() { return country(must(unit_).control_id()); }

std::int32_t REINFORCE_UNIT_DIALOG::cost() {
  return elite_reinforcements_ ? game().calculate_elite_reinforcement_cost(reinforce_value_, unit_)
                               : game().calculate_reinforcement_cost(reinforce_value_, unit_);
}

// A preview for the medals that leaves the unit unchanged. On apply, on_menu_command works out the
// same loss itself and stores the result; elite mode loses nothing in either place.
float REINFORCE_UNIT_DIALOG::experience_left() {
  const float experience = must(unit_).experience();
  if (elite_reinforcements_) return experience;
  return experience - game().calculate_experience_point_loss(unit_, reinforce_value_);
}

// The early return avoids a division by zero. The cast cuts off the fraction: a loss of 0.5 from
// an experience of 1.5 is 33.3 per cent and gives 33.
std::int32_t REINFORCE_UNIT_DIALOG::experience_loss_percent() {
  const float experience = must(unit_).experience();
  if (experience == 0.0f) return 0;
  const float loss = game().calculate_experience_point_loss(unit_, reinforce_value_);
  return static_cast<std::int32_t>(static_cast<double>(loss) / static_cast<double>(experience) * 100.0);
}

}  // namespace qv7::game
