/*
 * Shows twelve on/off switches over the options dialog and writes a clicked one straight into
 * "qv7.ini". The switches table ties position, label and settings key together, and its index is
 * what the gates, the layout, the drawing and the click handler share. Activation stores the main
 * window and the execution path, then runs the dialog modally; setup_dialog loads the pictures
 * whose sizes the layout needs. Painting builds the face in the buffer, shows it and then puts the
 * labels on the screen. A click asks switch_enabled first, so drawing and clicking follow the same
 * rule.
 */
#include "game/dialogs/setup/advanced_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/setup/script_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Entry n - 1 belongs to switch n, and the order carries meaning: campaign_gate picks cases by n,
// and switch_enabled treats 1 to 8 as display switches and 9 to 12 as rule switches. Reordering
// the entries means changing both. dx and dy count from the top left corner of the dialog picture.
const ADVANCED_DIALOG::SWITCH ADVANCED_DIALOG::switches[12] = {
    {"#ADVANCED_MENU_TEXT_1=", "#BORDERS=", 40, 103},
    {"#ADVANCED_MENU_TEXT_2=", "#HQ_ATTACHMENT_HIGHLIGHTS=", 40, 128},
    {"#ADVANCED_MENU_TEXT_3=", "#INTERCEPT_RANGE_HIGHLIGHTS=", 40, 153},
    {"#ADVANCED_MENU_TEXT_4=", "#ESCORT_RANGE_HIGHLIGHTS=", 40, 178},
    {"#ADVANCED_MENU_TEXT_5=", "#UNIT_EXPERIENCE_MEDALS=", 305, 103},
    {"#ADVANCED_MENU_TEXT_6=", "#UNIT_STRENGTH_VALUES=", 305, 128},
    {"#ADVANCED_MENU_TEXT_7=", "#RESOURCE_STRENGTH_VALUES=", 305, 153},
    {"#ADVANCED_MENU_TEXT_8=", "#RESEARCH_VALUES=", 305, 178},
    {"#ADVANCED_MENU_TEXT_9=", "#PRODUCTION_DELAY=", 40, 271},
    {"#ADVANCED_MENU_TEXT_10=", "#SOFT_BUILD_LIMITS=", 305, 271},
    {"#ADVANCED_MENU_TEXT_11=", "#RESEARCH=", 40, 296},
    {"#ADVANCED_MENU_TEXT_12=", "#DIPLOMACY=", 305, 296}};

// main_window_ is null before activation and also when the activating window is not a MAIN_WINDOW,
// so the failure surfaces here rather than as a null access in a handler.
MAIN_WINDOW& ADVANCED_DIALOG::main() {
  if (!main_window_) throw FAILURE("The advanced options have no main window");
  return *main_window_;
}

// Made at the first request and then kept, so opening it again reuses the same object. Code that
// must not create it tests script_dialog_ directly, as close_dialog and on_paint do.
ref<SCRIPT_DIALOG> ADVANCED_DIALOG::script_dialog() {
  if (!script_dialog_) script_dialog_ = made_dialog<SCRIPT_DIALOG>(this);
  return script_dialog_;
}

void ADVANCED_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    // A window of another type makes the cast null, and main() on the next line throws into the
    // handler below. The path has to be set before the modal run, because the pictures and the
    // settings file are both found through it.
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    execution_path_ = main().execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void ADVANCED_DIALOG::close_dialog() {
  try {
    // The script dialog lies over this one, so when visible it gets its command before this dialog
    // ends its own run with 40003.
    if (script_dialog_ && script_dialog_->exists() && script_dialog_->is_visible()) {
      script_dialog_->on_menu_command(40002);
    }
    on_menu_command(40003);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

// --- gates ---

bool ADVANCED_DIALOG::campaign_gate(std::int32_t n) {
  // Switches 9 and 10 both hang on the campaign's purchases, since production delay and build
  // limits mean nothing without them. Numbers 2 to 8 fall to the default and are not restricted by
  // the campaign.
  const CAMPAIGN& campaign = must(must(main().game()).campaign());
  switch (n) {
    case 1:
      return campaign.borders();
    case 9:
    case 10:
      return campaign.purchases();
    case 11:
      return campaign.research();
    case 12:
      return campaign.diplomacy();
    default:
      return true;
  }
}

bool ADVANCED_DIALOG::switch_enabled(std::int32_t n) {
  // Display switches skip the question of allowed changes, so they stay usable in a running game.
  // For a rule switch the game's options are consulted only when the main screen is not shown.
  if (n <= 8) return campaign_gate(n);
  const bool changeable = main().show_main_screen() || must(must(main().game()).options()).allow_changes();
  return changeable && campaign_gate(n);
}

bool ADVANCED_DIALOG::switch_locked(std::int32_t n) {
  // Tells "fixed for this game" from "not in this campaign". With changes disallowed in a running
  // game, switch 11 is locked if the campaign has research; without research it is neither enabled
  // nor locked and is drawn as off, whatever the file says.
  return n >= 9 && !switch_enabled(n) && main().show_game() && campaign_gate(n);
}

// --- layout ---

plat::Rect ADVANCED_DIALOG::switch_rect(std::int32_t n) {
  // n must lie in 1 to 12, as the index is not checked. The size comes from the "on" picture, so
  // setup_dialog must have loaded it; the other two switch pictures are drawn into the same
  // rectangle.
  const SWITCH& s = switches[n - 1];
  const plat::Bitmap& on = must(switch_on_bitmap_);
  return plat::Rect::xywh(picture_left() + s.dx, picture_top() + s.dy, on.width(), on.height());
}

plat::Rect ADVANCED_DIALOG::text_rect(std::int32_t n) {
  // The label starts 9 pixels right of its switch and is 211 pixels wide, which keeps the left
  // column's text tied to the switch's own position.
  const plat::Rect s = switch_rect(n);
  return {s.right + 9, s.top + 1, s.right + 220, s.bottom + 1};
}

ref<ARRAY<plat::Rect>> ADVANCED_DIALOG::button_rectangle_array() {
  // w is half the client width, and y the lower edge of a picture centred in the client area. For
  // a client of 1000 by 800 and a picture 400 high, y is 600: the buttons span 271 to 490 and 510
  // to 729 across, and 515 to 555 down.
  const std::int32_t w = client_rect().width() / 2;
  const std::int32_t y = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(plat::Rect{w - 229, y - 85, w - 10, y - 45}, 0);
  rects->put(plat::Rect{w + 10, y - 85, w + 229, y - 45}, 1);
  return rects;
}

std::int32_t ADVANCED_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button == 0 ? 40001 : button == 1 ? 40002 : 0;
}

// --- set-up ---

void ADVANCED_DIALOG::setup_dialog() {
  try {
    // The dialog has two relations: the options dialog is its parent and supplies the background,
    // while the main window given at activation supplies settings, texts and the game. Both must
    // be in place before the pictures are loaded.
    parent_window_ = dynamic_cast<OPTIONS_DIALOG*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The advanced options have no options dialog");
    set_up_game_dialog(*parent_window_, main(), "advanced_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    switch_off_bitmap_ = load_dialog_picture(execution_path_, main(), "switch_off.bmp");
    switch_on_bitmap_ = load_dialog_picture(execution_path_, main(), "switch_on.bmp");
    // The "on" and "disabled" pictures get a DC because they are drawn keyed over the "off" face;
    // the "off" picture is drawn whole from its bitmap and needs none.
    switch_on_dc_ = picture_dc(switch_on_bitmap_);
    switch_disabled_bitmap_ = load_dialog_picture(execution_path_, main(), "switch_disabled.bmp");
    switch_disabled_dc_ = picture_dc(switch_disabled_bitmap_);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void ADVANCED_DIALOG::release_dcs_and_bitmaps() {
  // The DCs made from the pictures are let go before the pictures themselves.
  switch_on_dc_.reset();
  switch_disabled_dc_.reset();
  switch_off_bitmap_.reset();
  switch_on_bitmap_.reset();
  switch_disabled_bitmap_.reset();
}

void ADVANCED_DIALOG::on_destroy() {
  release_dcs_and_bitmaps();
  GAME_DIALOG::on_destroy();
}

// --- drawing ---

void ADVANCED_DIALOG::draw_switches_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    // The "off" face goes under all twelve switches first, so a switch that is off, or on but
    // neither enabled nor locked, needs no further drawing.
    for (std::int32_t n = 1; n <= 12; ++n) {
      const plat::Rect r = switch_rect(n);
      draw_picture(buffer, switch_off_bitmap_, r.left, r.top, r.width(), r.height());
    }
    // The values asked for below come from this list, so it is set from the settings file before
    // the loop.
    main().set_settings_list(settings_file());
    for (std::int32_t n = 1; n <= 12; ++n) {
      if (!switch_value_on(main().setting_value(switches[n - 1].settings_key))) continue;
      const plat::Rect r = switch_rect(n);
      if (switch_enabled(n)) {
        draw_keyed_picture(buffer, *switch_on_dc_, r.left, r.top, r.width(), r.height());
      } else if (switch_locked(n)) {
        draw_keyed_picture(buffer, *switch_disabled_dc_, r.left, r.top, r.width(), r.height());
      }
    }
  } catch (...) {
    rescue_feature("draw_switches_to_buffer");
  }
}

void ADVANCED_DIALOG::draw_text_to_screen() {
  try {
    for (std::int32_t n = 1; n <= 12; ++n) {
      // Gold marks a switch that reacts to clicks and grey one that does not, by the same test the
      // click handler uses.
      draw_outlined_text(must(client_dc_), must(client_buffer_dc_),
                         " " + main().localized_text(switches[n - 1].label_key), text_rect(n), plat::DT_LEFT,
                         arial_font(), switch_enabled(n) ? *gold() : *medium_grey(), plat::Color::rgb(0, 0, 0),
                         false, true, true);
    }
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

void ADVANCED_DIALOG::on_paint() {
  try {
    if (!parent_window_) throw FAILURE("The advanced options have no options dialog");
    OPTIONS_DIALOG& options = *parent_window_;
    const plat::Rect area = options.client_rect();
    move(0, 0, area.width(), area.height(), false);
    // While the script dialog is visible the paint stops here, before anything is drawn over it.
    if (script_dialog_ && script_dialog_->exists() && script_dialog_->is_visible()) return;
    // The options dialog's buffer serves as background. The switches must be in this dialog's
    // buffer before show_face, while the labels follow it because they are drawn on the screen.
    compose_face(options, must(options.client_buffer_dc()));
    draw_switches_to_buffer();
    show_face();
    draw_text_to_screen();
    if (main().show_main_screen()) draw_main_menu_help_line(main(), main().localized_text("#ADVANCED_MENU="));
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void ADVANCED_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    // The base handler moves the highlight, so the old value is kept to notice a change. The help
    // line is redrawn only when the highlight really moved, and only over the main screen.
    const std::int32_t before = last_button_highlighted_;
    GAME_DIALOG::on_mouse_move(keys, x, y);
    if (!main().show_main_screen() || before == last_button_highlighted_) return;
    const char* key = last_button_highlighted_ == 0   ? "#ADVANCED_BUTTON_TEXT_1="
                      : last_button_highlighted_ == 1 ? "#ADVANCED_BUTTON_TEXT_2="
                                                      : "#ADVANCED_MENU=";
    draw_main_menu_help_line(main(), main().localized_text(key));
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void ADVANCED_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_down(keys, x, y);
    main().set_settings_list(settings_file());
    for (std::int32_t n = 1; n <= 12; ++n) {
      // A press on a switch that is not enabled passes without sound or change.
      if (!mouse_on_rect(switch_rect(n), x, y) || !switch_enabled(n)) continue;
      const std::string key = switches[n - 1].settings_key;
      const plat::Rect r = switch_rect(n);
      plat::Dc& screen = must(client_dc_);
      if (switch_value_on(main().setting_value(key))) {
        // The digit is swapped as text, with one space after the key: "#BORDERS= 1" becomes
        // "#BORDERS= 0". The new face goes to the screen alone; the buffer keeps the old one until
        // draw_switches_to_buffer runs again.
        main().replace_text_in_file(key + " 1", key + " 0", settings_file());
        draw_picture(screen, switch_off_bitmap_, r.left, r.top, r.width(), r.height());
      } else {
        main().replace_text_in_file(key + " 0", key + " 1", settings_file());
        draw_keyed_picture(screen, *switch_on_dc_, r.left, r.top, r.width(), r.height());
      }
      if (main().sound_effects()) main().sound_play_menu_selection_sound();
      return;
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void ADVANCED_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // The second press of a quick pair arrives as a double click, so it is passed on as a normal
    // press; two fast clicks thus toggle a switch twice.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void ADVANCED_DIALOG::on_menu_command(int id) {
  try {
    // Results 1 and 2 tell a confirmed end from the close command. 40002 leaves this dialog
    // running and hands the script dialog the main window, not this dialog.
    if (id == 1 || id == 40001) {
      close_with_result(1);
    } else if (id == 40002) {
      script_dialog()->activate_dialog(&main());
    } else if (id == 40003) {
      close_with_result(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
