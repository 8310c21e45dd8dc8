// The settings dialog's mouse, switches and commands.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/setup/settings_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SETTINGS_DIALOG::play_selection_sound(bool on) {
  if (on) main().sound_play_menu_selection_sound();
}

void SETTINGS_DIALOG::write_chosen_mode() {
  const std::size_t p = static_cast<std::size_t>(video_mode_offset_ + last_item_selected_ - 1);
  if (p >= video_mode_width_list_.size()) return;
  MAIN_WINDOW& window = main();
  window.replace_text_in_file("#WINDOW_WIDTH= " + format_g(window.setting_value("#WINDOW_WIDTH=")),
                              "#WINDOW_WIDTH= " + std::to_string(video_mode_width_list_[p]), settings_file());
  window.replace_text_in_file("#WINDOW_HEIGHT= " + format_g(window.setting_value("#WINDOW_HEIGHT=")),
                              "#WINDOW_HEIGHT= " + std::to_string(video_mode_height_list_[p]), settings_file());
  window.set_settings_list(settings_file());
}

void SETTINGS_DIALOG::set_tool_tips_mode() {
  try {
    MAIN_WINDOW& window = main();
    if (tool_tips_checked_ && window.file_has_line("#TOOL_TIPS= 0", settings_file())) {
      window.replace_text_in_file("#TOOL_TIPS= 0", "#TOOL_TIPS= 1", settings_file());
    } else if (!tool_tips_checked_ && window.file_has_line("#TOOL_TIPS= 1", settings_file())) {
      window.replace_text_in_file("#TOOL_TIPS= 1", "#TOOL_TIPS= 0", settings_file());
    }
    window.set_game_menu_tool_tips();
  } catch (...) {
    rescue_feature("set_tool_tips_mode");
  }
}

void SETTINGS_DIALOG::set_sound_mode() {
  try {
    MAIN_WINDOW& window = main();
    if (sound_effects_checked_ && window.file_has_line("#SOUND_EFFECTS= 0", settings_file())) {
      window.replace_text_in_file("#SOUND_EFFECTS= 0", "#SOUND_EFFECTS= 1", settings_file());
    } else if (!sound_effects_checked_ && window.file_has_line("#SOUND_EFFECTS= 1", settings_file())) {
      window.replace_text_in_file("#SOUND_EFFECTS= 1", "#SOUND_EFFECTS= 0", settings_file());
    }
    window.change_sound_mode();
  } catch (...) {
    rescue_feature("set_sound_mode");
  }
}

void SETTINGS_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    if (last_button_highlighted_ == -1 && mouse_on_rect(close_button_rect(), x, y)) {
      draw_button_to_screen(0, button_highlighted);
      last_button_highlighted_ = 0;
      help_line("#SETTINGS_MENU_TEXT_1=");
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(close_button_rect(), x, y)) {
      draw_button_to_screen(0, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      help_line("#SETTINGS_MENU=");
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void SETTINGS_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    plat::Dc& screen = must(client_dc_);
    if (mouse_on_rect(close_button_rect(), x, y)) {
      draw_button_to_screen(0, button_pressed);
      last_button_down_ = 0;
      if (sound_effects_checked_) main().sound_play_button_click_sound();
    }
    if (mouse_on_rect(list_box_rect(), x, y)) {
      for (std::int32_t row = 1; row <= max_items_listable_; ++row) {
        // A row without a mode below a short list takes no click.
        if (video_mode_offset_ + row > static_cast<std::int32_t>(video_mode_list_.size())) break;
        if (!mouse_on_rect(highlight_box_rect(row), x, y)) continue;
        erase_highlight_box_on_buffer(last_item_selected_);
        draw_highlight_box_to_buffer(row);
        draw_video_mode_text_to_screen();
        last_item_selected_ = row;
        play_selection_sound(main().sound_effects());
        write_chosen_mode();
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y)) {
      draw_picture(screen, down_arrowa_bitmap_, up_arrow_rect().left, up_arrow_rect().top);
      up_arrow_down_ = true;
      play_selection_sound(main().sound_effects());
    }
    if (mouse_on_rect(down_arrow_rect(), x, y)) {
      draw_picture(screen, down_arrowb_bitmap_, down_arrow_rect().left, down_arrow_rect().top);
      down_arrow_down_ = true;
      play_selection_sound(main().sound_effects());
    }
    if (mouse_on_rect(tool_tips_switch_rect(), x, y) && tool_tips_enabled_) {
      tool_tips_checked_ = !tool_tips_checked_;
      set_tool_tips_mode();
      draw_switches_to_screen();
      draw_label(tool_tips_text_rect(), tool_tips_enabled_);
      play_selection_sound(sound_effects_checked_);
    } else if (mouse_on_rect(sound_effects_switch_rect(), x, y) && sound_effects_enabled_) {
      sound_effects_checked_ = !sound_effects_checked_;
      set_sound_mode();
      draw_switches_to_screen();
      draw_label(sound_effects_text_rect(), sound_effects_enabled_);
      play_selection_sound(true);
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void SETTINGS_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void SETTINGS_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      draw_button_to_screen(0, button_normal);
      if (mouse_on_rect(close_button_rect(), x, y)) on_menu_command(return_button_menu_constant(last_button_down_));
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    if (!exists() || !client_dc_) return;
    const std::int32_t position = video_mode_offset_ + last_item_selected_;
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowa_bitmap_->width(), down_arrowa_bitmap_->height()));
      up_arrow_down_ = false;
      if (position > 1) {
        erase_highlight_box_on_buffer(last_item_selected_);
        if (--last_item_selected_ == 0) {
          --video_mode_offset_;
          last_item_selected_ = 1;
        }
        draw_video_mode_text_to_buffer();
        draw_highlight_box_to_buffer(last_item_selected_);
        draw_video_mode_text_to_screen();
        write_chosen_mode();
      }
    }
    if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      const plat::Rect r = down_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowb_bitmap_->width(), down_arrowb_bitmap_->height()));
      down_arrow_down_ = false;
      if (static_cast<std::int32_t>(video_mode_list_.size()) >= position + 1) {
        erase_highlight_box_on_buffer(last_item_selected_);
        if (++last_item_selected_ > max_items_listable_) {
          ++video_mode_offset_;
          last_item_selected_ = max_items_listable_;
        }
        draw_video_mode_text_to_buffer();
        draw_highlight_box_to_buffer(last_item_selected_);
        draw_video_mode_text_to_screen();
        write_chosen_mode();
      }
    }
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void SETTINGS_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1 || id == 40001) {
      close_with_result(1);
    } else if (id == 40002) {
      close_with_result(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game
