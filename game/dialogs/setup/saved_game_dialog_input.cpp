// The saved game dialog's mouse: button highlights, and the name box that
// follows the selection while loading. Presses, rows and arrows are the
// paged list's.
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

void SAVED_GAME_DIALOG::follow_selection() {
  if (!main().show_main_screen() || last_item_selected_ > row_count()) return;
  file_name_ = bare_name(name_list_[last_item_selected_ - 1]);
  draw_file_name_to_screen(*medium_grey());
}

void SAVED_GAME_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b <= rects->upper(); ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        break;
      }
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    raise_arrows_left(x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

}  // namespace qv7::game
