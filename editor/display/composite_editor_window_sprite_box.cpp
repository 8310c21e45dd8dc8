// The sprite selection box: which prototype a row shows, and the two frames.

#include "common/core/failure.hpp"
#include "common/model/game_object.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/scroll_bar.hpp"

namespace qv7::editor {

namespace {

// Rows are 64 pixels high and start 2 pixels below the box's top; the first
// row shows the item at the scroll position.
std::int32_t row_index(std::int32_t first, std::int32_t top, std::int32_t y) { return first + (y - top - 2) / 64; }

void frame(plat::Dc& dc, const plat::Rect& r) {
  const plat::Pen kept = dc.select_pen(plat::Pen::solid(1, plat::Color::rgb(0, 0, 0)));
  dc.rectangle(r.left, r.top, r.right, r.bottom);
  dc.select_pen(kept);
}

}  // namespace

bool COMPOSITE_EDITOR_WINDOW::valid_sprite_selected(std::int32_t y) {
  try {
    // No lower bound: callers ask only for a y inside the box, whose rows
    // start at the scroll position.
    if (!current_sprite_data_list_ || current_sprite_data_list_->is_empty()) return false;
    const std::int32_t index = row_index(scroll_bar_->position(), sprite_array_rect().top, y);
    return index <= current_sprite_data_list_->count();
  } catch (...) {
    rescue("valid_sprite_selected");
  }
}

ref<GAME_OBJECT> COMPOSITE_EDITOR_WINDOW::sprite_selected(std::int32_t y) {
  try {
    if (!current_sprite_data_list_) throw FAILURE("Void target");
    const std::int32_t index = row_index(scroll_bar_->position(), sprite_array_rect().top, y);
    return current_sprite_data_list_->i_th(index);
  } catch (...) {
    rescue("sprite_selected");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_sprite_array_box_to_screen() {
  try {
    frame(*client_dc_, sprite_array_rect());
  } catch (...) {
    rescue("draw_sprite_array_box_to_screen");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_current_sprite_box_to_screen() {
  try {
    frame(*client_dc_, current_sprite_rect());
  } catch (...) {
    rescue("draw_current_sprite_box_to_screen");
  }
}

}  // namespace qv7::editor
