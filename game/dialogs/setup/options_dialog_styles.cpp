// The options dialog's style choosers: border style 0..3 with its two
// group switches, land and naval counter styles 0..2, and their previews.
#include <algorithm>

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"

namespace qv7::game {

namespace {

// Turns clicks on the three style choosers into new numbers in the settings file and redraws what
// they affect. press_style_control finds the control under the point and checks the range, then
// step_style or the local jump rewrites the number. The preview drawn next reloads the settings
// list from that file, so a value read before the preview is the old one and a value read after it
// is the new one. The order write, preview, read must therefore stay. The key table is indexed by
// chooser number.
const char* const style_keys[] = {"#BORDER_STYLE=", "#LAND_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE="};

std::int32_t highest_style(std::int32_t chooser) { return chooser == 0 ? 3 : 2; }

}  // namespace

void OPTIONS_DIALOG::draw_border_sprite_to_screen() {
  try {
    // Callers have just rewritten the file; without this reload the preview would show the style
    // before the click.
    main().set_settings_list(settings_file());
    // A style outside the range (written by hand) shows as the nearest one.
    const std::int32_t style = std::clamp(setting("#BORDER_STYLE="), 0, 3);
    const plat::Rect pair = style_arrows_rect(0);
    plat::Dc& screen = must(client_dc_);
    copy_rect(screen, must(client_buffer_dc_), plat::Rect::xywh(pair.left + 64, pair.top, 64, 64));
    // Styles lie ten cells apart: style 0 takes cell 1, style 3 takes cell 31.
    window::GLIM_DC_ROUTINES::draw_bitmap(screen, pair.left, pair.top, must(border_sprites_dc_),
                                          must(border_sprite_array_->item(style * 10 + 1)), true);
  } catch (...) {
    rescue_feature("draw_border_sprite_to_screen");
  }
}

// Exceptions pass through to the caller: the two public drawing methods catch them, step_style
// does not.
void OPTIONS_DIALOG::draw_counter_preview(std::int32_t chooser) {
  main().set_settings_list(settings_file());
  const std::int32_t style = std::clamp(setting(style_keys[chooser]), 0, 2);
  const bool three_d = setting("#3D_UNITS=") == 1;
  const plat::Rect pair = style_arrows_rect(chooser);
  plat::Dc& screen = must(client_dc_);
  // Wipes the old preview from the buffer first, because style 2 draws no counter that could cover
  // the previous one.
  copy_rect(screen, must(client_buffer_dc_), plat::Rect::xywh(pair.right, pair.top - 12, 128, 76));
  if (style < 2) {
    window::GLIM_DC_ROUTINES::draw_bitmap(screen, pair.right, pair.top + 5, must(counter_sprites_dc_),
                                          must(counter_sprite_array_->item(style * 8 + 3)), true);
  }
  // Land and naval cells are neighbours: with 3D units on they are 1 and 2, otherwise 3 and 4.
  const std::int32_t unit_cell = (three_d ? 1 : 3) + (chooser == 2 ? 1 : 0);
  window::GLIM_DC_ROUTINES::draw_bitmap(screen, pair.right + 24, pair.top - 7, must(unit_sprites_dc_),
                                        must(unit_sprite_array_->item(unit_cell)), true);
}

void OPTIONS_DIALOG::draw_land_counter_sprites_to_screen() {
  try {
    draw_counter_preview(1);
  } catch (...) {
    rescue_feature("draw_land_counter_sprites_to_screen");
  }
}

void OPTIONS_DIALOG::draw_naval_counter_sprites_to_screen() {
  try {
    draw_counter_preview(2);
  } catch (...) {
    rescue_feature("draw_naval_counter_sprites_to_screen");
  }
}

// Exactly one of the pair is on: 9 for styles 0 and 1, 10 for styles 2 and 3.
void OPTIONS_DIALOG::draw_style_switches(plat::Dc& target, std::int32_t style) {
  draw_switch_on(target, style > 1 ? 10 : 9, true);
  draw_switch_off(target, style > 1 ? 9 : 10);
}

// Does no range check; the caller must make sure that style + step is still valid.
void OPTIONS_DIALOG::step_style(std::int32_t chooser, std::int32_t step, bool upper) {
  const std::string key = style_keys[chooser];
  const std::int32_t style = setting(key);
  sound();
  // The search text holds the unclamped value, so it matches what was read: a step down from 2
  // turns "#LAND_COUNTER_STYLE= 2" into "#LAND_COUNTER_STYLE= 1".
  main().replace_text_in_file(key + " " + std::to_string(style), key + " " + std::to_string(style + step),
                              settings_file());
  const plat::Rect arrow = upper ? style_upper_arrow_rect(chooser) : style_lower_arrow_rect(chooser);
  draw_picture(must(client_dc_), upper ? small_down_arrowa_bitmap_ : small_down_arrowb_bitmap_, arrow.left,
               arrow.top);
  if (chooser == 0) {
    draw_border_sprite_to_screen();
  } else {
    draw_counter_preview(chooser);
  }
}

// A control that is hit ends the search even when it changes nothing, as at the end of a range.
void OPTIONS_DIALOG::press_style_control(std::int32_t x, std::int32_t y) {
  plat::Dc& screen = must(client_dc_);
  if (campaign_borders()) {
    const std::int32_t style = setting("#BORDER_STYLE=");
    // Moving by two changes the group but keeps the place within it: 1 becomes 3, and 2 becomes 0.
    const auto jump = [&](std::int32_t step) {
      sound();
      main().replace_text_in_file("#BORDER_STYLE= " + std::to_string(style),
                                  "#BORDER_STYLE= " + std::to_string(style + step), settings_file());
      // Uses style + step because the settings list still holds the old value until the preview
      // below reloads it.
      draw_style_switches(screen, style + step);
      draw_border_sprite_to_screen();
    };
    if (mouse_on_rect(switch_rect(9), x, y)) {
      if (style > 1) jump(-2);
      return;
    }
    if (mouse_on_rect(switch_rect(10), x, y)) {
      if (style <= 1) jump(2);
      return;
    }
    const auto arrow = [&](bool upper) {
      if (upper ? style <= 0 : style >= 3) return;
      // A single step can cross groups, 1 to 2 for example, so the switches are redrawn
      // afterwards.
      step_style(0, upper ? -1 : 1, upper);
      // The preview has reloaded the settings from the written file.
      draw_style_switches(screen, setting("#BORDER_STYLE="));
    };
    if (mouse_on_rect(style_upper_arrow_rect(0), x, y)) {
      arrow(true);
      return;
    }
    if (mouse_on_rect(style_lower_arrow_rect(0), x, y)) {
      arrow(false);
      return;
    }
  }
  for (std::int32_t chooser = 1; chooser <= 2; ++chooser) {
    const std::int32_t style = setting(style_keys[chooser]);
    if (mouse_on_rect(style_upper_arrow_rect(chooser), x, y)) {
      if (style > 0) step_style(chooser, -1, true);
      return;
    }
    if (mouse_on_rect(style_lower_arrow_rect(chooser), x, y)) {
      if (style < highest_style(chooser)) step_style(chooser, 1, false);
      return;
    }
  }
}

void OPTIONS_DIALOG::draw_resting_arrows(plat::Dc& target) {
  main().set_settings_list(settings_file());
  // Without campaign borders the border chooser is left out, matching the clicks that
  // press_style_control accepts.
  for (std::int32_t chooser = campaign_borders() ? 0 : 1; chooser <= 2; ++chooser) {
    const std::int32_t style = setting(style_keys[chooser]);
    const plat::Rect pair = style_arrows_rect(chooser);
    // One picture covers both arrows, chosen by whether the style is at the low end, the high end
    // or between; values beyond the range count as the nearer end.
    const auto& picture = style <= 0                        ? small_arrowsa_bitmap_
                          : style >= highest_style(chooser) ? small_arrowsb_bitmap_
                                                            : small_arrows_bitmap_;
    draw_picture(target, picture, pair.left, pair.top);
  }
}

}  // namespace qv7::game
