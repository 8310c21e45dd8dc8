#include "game/dialogs/setup/settings_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

const char* const settings_picture_files[] = {"down_arrowa.bmp", "down_arrowb.bmp",     "switch_off.bmp",
                                              "switch_on.bmp",   "switch_disabled.bmp", "check_off.bmp",
                                              "check_on.bmp",    "check_disabled.bmp"};

}  // namespace

MAIN_WINDOW& SETTINGS_DIALOG::main() {
  if (!main_window_) throw FAILURE("The settings have no main window");
  return *main_window_;
}

std::shared_ptr<plat::Bitmap>& SETTINGS_DIALOG::bitmap_named(const std::string& name) {
  if (name == "down_arrowa.bmp") return down_arrowa_bitmap_;
  if (name == "down_arrowb.bmp") return down_arrowb_bitmap_;
  if (name == "switch_off.bmp") return switch_off_bitmap_;
  if (name == "switch_on.bmp") return switch_on_bitmap_;
  if (name == "switch_disabled.bmp") return switch_disabled_bitmap_;
  if (name == "check_off.bmp") return check_off_bitmap_;
  if (name == "check_on.bmp") return check_on_bitmap_;
  return check_disabled_bitmap_;
}

void SETTINGS_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    execution_path_ = main().execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void SETTINGS_DIALOG::close_dialog() {
  try {
    on_menu_command(40002);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

// --- layout ---

plat::Rect SETTINGS_DIALOG::close_button_rect() {
  const std::int32_t w = client_rect().width() / 2;
  const std::int32_t y = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  return {w - 109, y - 87, w + 109, y - 47};
}

plat::Rect SETTINGS_DIALOG::list_box_rect() { return offset_rect(picture_left(), picture_top(), 192, 96, 308, 201); }
plat::Rect SETTINGS_DIALOG::highlight_box_rect(std::int32_t row) {
  const plat::Rect list = list_box_rect();
  return plat::Rect{list.left + 2, list.top + 1, list.right - 2, list.top + 18}.offset(0, (row - 1) * row_height);
}
plat::Rect SETTINGS_DIALOG::up_arrow_rect() { return offset_rect(picture_left(), picture_top(), 322, 86, 353, 106); }
plat::Rect SETTINGS_DIALOG::down_arrow_rect() { return offset_rect(picture_left(), picture_top(), 322, 193, 353, 213); }
plat::Rect SETTINGS_DIALOG::video_mode_text_rect(std::int32_t row) {
  const plat::Bitmap& on = must(switch_on_bitmap_);
  const plat::Rect anchor = plat::Rect::xywh(picture_left() + 197, picture_top() + 100, on.width(), on.height());
  return plat::Rect{anchor.right + 5, anchor.top - 2, anchor.right + 150, anchor.top + 15}.offset(
      0, (row - 1) * row_height);
}
plat::Rect SETTINGS_DIALOG::tool_tips_switch_rect() {
  const plat::Bitmap& on = must(switch_on_bitmap_);
  return plat::Rect::xywh(picture_left() + 197, picture_top() + 280, on.width(), on.height());
}
plat::Rect SETTINGS_DIALOG::sound_effects_switch_rect() {
  const plat::Bitmap& on = must(switch_on_bitmap_);
  return plat::Rect::xywh(picture_left() + 197, picture_top() + 375, on.width(), on.height());
}
plat::Rect SETTINGS_DIALOG::tool_tips_text_rect() {
  const plat::Rect s = tool_tips_switch_rect();
  return {s.right + 13, s.top, s.right + 150, s.bottom};
}
plat::Rect SETTINGS_DIALOG::sound_effects_text_rect() {
  const plat::Rect s = sound_effects_switch_rect();
  return {s.right + 13, s.top, s.right + 150, s.bottom};
}

ref<ARRAY<plat::Rect>> SETTINGS_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(close_button_rect(), 0);
  return rects;
}

std::int32_t SETTINGS_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

// --- set-up ---

void SETTINGS_DIALOG::list_video_modes() {
  const std::int32_t bits = device_capability(BITSPIXEL);
  for (const plat::DisplayMode& mode : must(main().dd()).display_modes()) {
    if (mode.width < 1024 || mode.height < 768 || mode.bits_per_pixel != bits) continue;
    video_mode_width_list_.push_back(mode.width);
    video_mode_height_list_.push_back(mode.height);
  }
  for (std::size_t p = 0; p < video_mode_width_list_.size(); ++p) {
    video_mode_list_.push_back(std::to_string(video_mode_width_list_[p]) + "x" +
                               std::to_string(video_mode_height_list_[p]));
  }
}

void SETTINGS_DIALOG::locate_stored_mode() {
  const std::int32_t w = static_cast<std::int32_t>(std::trunc(main().setting_value("#WINDOW_WIDTH=")));
  const std::int32_t h = static_cast<std::int32_t>(std::trunc(main().setting_value("#WINDOW_HEIGHT=")));
  // The stored mode is looked up as one pair; a size the display does not
  // offer selects the first mode, so nothing past the list is shown.
  std::int32_t position = 1;
  for (std::size_t p = 0; p < video_mode_width_list_.size(); ++p) {
    if (video_mode_width_list_[p] == w && video_mode_height_list_[p] == h) {
      position = static_cast<std::int32_t>(p) + 1;
      break;
    }
  }
  last_item_selected_ = position;
  if (position > max_items_listable_) {
    video_mode_offset_ = position - max_items_listable_;
    last_item_selected_ = max_items_listable_;
  }
}

void SETTINGS_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<GAME_DIALOG*>(dialog_parent());
    set_up_game_dialog(main(), main(), "settings_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    for (const char* name : settings_picture_files)
      bitmap_named(name) = load_dialog_picture(execution_path_, main(), name);
    switch_on_dc_ = picture_dc(switch_on_bitmap_);
    switch_disabled_dc_ = picture_dc(switch_disabled_bitmap_);
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect list = list_box_rect();
    move(0, 0, 1, 1, false);
    video_mode_box_buffer_bitmap_ = plat::Bitmap::make(list.width(), list.height());
    video_mode_box_buffer_dc_ = picture_dc(video_mode_box_buffer_bitmap_);
    tool_tips_enabled_ = sound_effects_enabled_ = tool_tips_checked_ = sound_effects_checked_ = false;
    up_arrow_down_ = down_arrow_down_ = false;
    video_mode_width_list_.clear();
    video_mode_height_list_.clear();
    video_mode_list_.clear();
    video_mode_offset_ = 0;
    last_item_selected_ = 1;
    max_items_listable_ = 6;
    list_video_modes();
    locate_stored_mode();
    tool_tips_enabled_ = true;
    tool_tips_checked_ = std::trunc(main().setting_value("#TOOL_TIPS=")) == 1;
    sound_effects_enabled_ = main().sound_enabled();
    sound_effects_checked_ = std::trunc(main().setting_value("#SOUND_EFFECTS=")) == 1;
    run_once_ = true;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SETTINGS_DIALOG::release_dcs_and_bitmaps() {
  switch_on_dc_.reset();
  switch_disabled_dc_.reset();
  video_mode_box_buffer_dc_.reset();
  for (const char* name : settings_picture_files) bitmap_named(name).reset();
  video_mode_box_buffer_bitmap_.reset();
}

void SETTINGS_DIALOG::on_destroy() {
  release_dcs_and_bitmaps();
  GAME_DIALOG::on_destroy();
}

// --- drawing ---

void SETTINGS_DIALOG::draw_switch(plat::Dc& target, const plat::Rect& r, bool checked, bool enabled) {
  draw_picture(target, switch_off_bitmap_, r.left, r.top, r.width(), r.height());
  if (!checked) return;
  plat::Dc& on = must(enabled ? switch_on_dc_ : switch_disabled_dc_);
  draw_keyed_picture(target, on, r.left, r.top, r.width(), r.height());
}

void SETTINGS_DIALOG::draw_switches_to_buffer() {
  try {
    draw_switch(must(client_buffer_dc_), tool_tips_switch_rect(), tool_tips_checked_, tool_tips_enabled_);
    draw_switch(*client_buffer_dc_, sound_effects_switch_rect(), sound_effects_checked_, sound_effects_enabled_);
  } catch (...) {
    rescue_feature("draw_switches_to_buffer");
  }
}

void SETTINGS_DIALOG::draw_switches_to_screen() {
  try {
    draw_switch(must(client_dc_), tool_tips_switch_rect(), tool_tips_checked_, tool_tips_enabled_);
    draw_switch(*client_dc_, sound_effects_switch_rect(), sound_effects_checked_, sound_effects_enabled_);
  } catch (...) {
    rescue_feature("draw_switches_to_screen");
  }
}

void SETTINGS_DIALOG::draw_label(const plat::Rect& r, bool enabled) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), main().localized_text("#SETTINGS_MENU_TEXT_2="), r,
                     plat::DT_LEFT, arial_font(), enabled ? *gold() : *medium_grey(), black, true, true, false);
}

void SETTINGS_DIALOG::draw_text_to_screen() {
  try {
    draw_label(tool_tips_text_rect(), tool_tips_enabled_);
    draw_label(sound_effects_text_rect(), sound_effects_enabled_);
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

void SETTINGS_DIALOG::draw_video_mode_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect list = list_box_rect();
    buffer.bit_blt(list.left, list.top, list.width(), list.height(), video_mode_box_buffer_dc_.get(), 0, 0,
                   plat::Rop::SRCCOPY);
    for (std::int32_t k = 1; k <= max_items_listable_ && k <= static_cast<std::int32_t>(video_mode_list_.size());
         ++k) {
      const std::size_t item = static_cast<std::size_t>(video_mode_offset_ + k - 1);
      if (item >= video_mode_list_.size()) break;
      draw_outlined_text(buffer, buffer, video_mode_list_[item], video_mode_text_rect(k), plat::DT_LEFT, arial_font(),
                         *gold(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_video_mode_text_to_buffer");
  }
}

void SETTINGS_DIALOG::draw_video_mode_text_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), list_box_rect());
  } catch (...) {
    rescue_feature("draw_video_mode_text_to_screen");
  }
}

void SETTINGS_DIALOG::draw_highlight_box_to_buffer(std::int32_t row) {
  try {
    draw_highlight_frame(must(client_buffer_dc_), highlight_box_rect(row));
  } catch (...) {
    rescue_feature("draw_highlight_box_to_buffer");
  }
}

void SETTINGS_DIALOG::erase_highlight_box_on_buffer(std::int32_t row) {
  try {
    const plat::Rect box = highlight_box_rect(row);
    const plat::Rect list = list_box_rect();
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height() + 1, video_mode_box_buffer_dc_.get(),
                                    box.left - list.left, (row - 1) * row_height, plat::Rop::SRCCOPY);
    plat::Dc& buffer = *client_buffer_dc_;
    for (std::int32_t k = 1; k <= max_items_listable_; ++k) {
      const std::size_t item = static_cast<std::size_t>(video_mode_offset_ + k - 1);
      if (item >= video_mode_list_.size()) break;
      draw_outlined_text(buffer, buffer, video_mode_list_[item], video_mode_text_rect(k), plat::DT_LEFT, arial_font(),
                         *gold(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("erase_highlight_box_on_buffer");
  }
}

void SETTINGS_DIALOG::help_line(const std::string& key) {
  if (main().show_main_screen()) draw_main_menu_help_line(main(), main().localized_text(key));
}

void SETTINGS_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    if (main().show_main_screen()) {
      buffer.bit_blt(0, 0, area.width(), area.height(), main().client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    } else if (run_once_) {
      plat::Window& behind = parent_window_ ? static_cast<plat::Window&>(*parent_window_) : main();
      const plat::Rect covered = behind.client_rect();
      buffer.bit_blt(0, 0, covered.width(), covered.height(), behind.client_dc().get(), 0, 0, plat::Rop::SRCCOPY);
      run_once_ = false;
    }
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    const plat::Rect list = list_box_rect();
    video_mode_box_buffer_dc_->bit_blt(0, 0, list.width(), list.height(), &buffer, list.left, list.top,
                                       plat::Rop::SRCCOPY);
    draw_button_to_buffer(0, button_normal);
    draw_switches_to_buffer();
    draw_video_mode_text_to_buffer();
    draw_highlight_box_to_buffer(last_item_selected_);
    show_face();
    draw_text_to_screen();
    help_line("#SETTINGS_MENU=");
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

}  // namespace qv7::game
