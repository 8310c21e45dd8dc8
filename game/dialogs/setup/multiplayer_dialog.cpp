/*
 * Runs a five-button menu drawn over a picture. A button index becomes a command id in
 * return_button_menu_constant, which also remembers it, and on_menu_command turns the id into
 * fresh options or a cancel and closes the dialog. Hover state lives in last_button_highlighted_,
 * with -1 for no button. setup_dialog has to run first, because it stores the main window that
 * painting and the help line draw through.
 */
#include "game/dialogs/setup/multiplayer_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

namespace {

const char* const hover_keys[MULTIPLAYER_DIALOG::button_count] = {
    "#MULTIPLAYER_MENU_TEXT_1=", "#MULTIPLAYER_MENU_TEXT_2=", "#MULTIPLAYER_MENU_TEXT_3=",
    "#MULTIPLAYER_MENU_TEXT_4=", "#MULTIPLAYER_MENU_TEXT_5="};

// Tops of the five buttons below the picture's top edge; each is 40 high.
constexpr std::int32_t button_tops[MULTIPLAYER_DIALOG::button_count] = {110, 184, 259, 332, 405};

}  // namespace

// The pointer is null before setup_dialog, and also when the dialog's parent is not a MAIN_WINDOW,
// as the cast there then yields null. Throwing here keeps a null from being dereferenced.
MAIN_WINDOW& MULTIPLAYER_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The multiplayer dialog has no main window");
  return *parent_window_;
}

void MULTIPLAYER_DIALOG::help_line(const std::string& key) {
  draw_main_menu_help_line(main(), main().localized_text(key));
}

void MULTIPLAYER_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    set_up_game_dialog(main(), main(), "multiplayer_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    // options_ is left alone here, so an earlier choice outlives reopening the menu.
    last_command_ = -1;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

ref<ARRAY<plat::Rect>> MULTIPLAYER_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, button_count - 1);
  const std::int32_t ox = picture_left();
  const std::int32_t oy = picture_top();
  for (std::int32_t b = 0; b < button_count; ++b) {
    // Button 2, for example, spans oy + 259 to oy + 299.
    rects->put(plat::Rect{ox + 144, oy + button_tops[b], ox + 363, oy + button_tops[b] + 40}, b);
  }
  return rects;
}

std::int32_t MULTIPLAYER_DIALOG::return_button_menu_constant(std::int32_t button) {
  try {
    // An index outside 0 to 4 leaves last_command_ unchanged, and the 0 returned is an id
    // on_menu_command ignores.
    if (button < 0 || button >= button_count) return 0;
    last_command_ = 40001 + button;
    return last_command_;
  } catch (...) {
    rescue_feature("return_button_menu_constant");
  }
}

void MULTIPLAYER_DIALOG::on_paint() {
  try {
    compose_face(main(), must(main().client_buffer_dc()));
    show_face();
    help_line("#MULTIPLAYER_MENU=");
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void MULTIPLAYER_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b < button_count; ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        help_line(hover_keys[b]);
        break;
      }
    }
    // This also handles a jump straight from one button to another: the old one is reset on this
    // move, and the new one lights up on the next.
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      help_line("#MULTIPLAYER_MENU=");
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void MULTIPLAYER_DIALOG::on_menu_command(int id) {
  try {
    if (id < 40001 || id > 40005) return;
    if (id == 40005) {
      close_with_result(2);
      return;
    }
    options_ = std::make_shared<OPTIONS>();
    if (id == 40001) {
      options_->set_hotseat(true);
    } else if (id == 40002) {
      options_->set_email(true);
    } else {
      options_->set_network(true);
    }
    close_with_result(1);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
