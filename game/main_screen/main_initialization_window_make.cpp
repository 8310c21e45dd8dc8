// Start-up: the creation procedure of the main window and its checks.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/core/once.hpp"
#include "common/data/error_log.hpp"
#include "game/dialogs/setup/video_mode_dialog.hpp"
#include "game/main_screen/main_initialization_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/shell/registration.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

namespace {

// The caption of the boxes shown before the localized texts are loaded.
const char* const start_up_caption = "QV7 Tarnwick";
// What creating the display reports when its library is not registered.
constexpr std::uint32_t module_not_found = 0x8007007Eu;

}  // namespace

void MAIN_INITIALIZATION_WINDOW::make() {
  try {
    strategy_game_window_make("");
    make_from_step_2();
  } catch (...) {
    const std::optional<std::int32_t> code = ERROR_LOG::current_failure_code();
    if (!code || static_cast<std::uint32_t>(*code) != module_not_found) rescue("make");
    // Register the library and try once more. The window exists already:
    // the retry starts after its creation, so no second window is made.
    plat::register_graphics_library();
    try {
      make_from_step_2();
    } catch (...) {
      rescue("make");
    }
  }
}

void MAIN_INITIALIZATION_WINDOW::show_start_up_box(const std::string& text, const std::string& caption) {
  message_box().show(text + "\t", caption, plat::MB_OK | plat::MB_ICONERROR, this);
}

bool MAIN_INITIALIZATION_WINDOW::display_modes_have(std::int32_t width, std::int32_t height, bool exact,
                                                    std::int32_t bits) {
  for (const plat::DisplayMode& mode : must(dd_).display_modes()) {
    const bool size_fits = exact ? mode.width == width && mode.height == height
                                 : mode.width >= width && mode.height >= height;
    if (size_fits && mode.bits_per_pixel == bits) return true;
  }
  return false;
}

bool MAIN_INITIALIZATION_WINDOW::make_from_step_2() {
  const std::string folder = execution_path();
  runable_ = false;
  initialized_ = false;
  original_screen_width_ = screen_width();
  original_screen_height_ = screen_height();

  runable_ = support_files_exist(folder);
  if (!runable_) {
    show_start_up_box(last_support_file_error_string(), start_up_caption);
    return false;
  }
  const std::string localization = folder + "localization.txt";
  runable_ = localization_text_verified(localization);
  if (!runable_) {
    show_start_up_box(last_localization_text_error_string(), start_up_caption);
    return false;
  }
  set_localized_text_list(localization);
  const std::string settings = folder + "qv7.ini";
  runable_ = settings_text_verified(settings);
  if (!runable_) {
    show_start_up_box(last_settings_text_error_string(), start_up_caption);
    return false;
  }
  set_settings_list(settings);

  // The display library is part of the platform here: it is always present
  // and registered.
  runable_ = plat::graphics_library_present();
  if (!runable_) {
    show_start_up_box(localized_text("#ERROR=") + ":  " + localized_text("#DIRECTX_ERROR_MESSAGE="),
                      localized_text("#QV7_TITLE="));
    return false;
  }
  if (!plat::graphics_library_registered()) plat::register_graphics_library();
  dd_ = plat::DirectDraw::make();

  const std::int32_t bits = screen_bits_per_pixel();
  runable_ = display_modes_have(1024, 768, false, bits);
  if (!runable_) {
    show_start_up_box(localized_text("#ERROR=") + ":  " + localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") +
                          " 1024x768x" + std::to_string(bits) + " (" + localized_text("#DEFAULT=") + ") " +
                          localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2="),
                      localized_text("#QV7_TITLE="));
    return false;
  }

  const std::int32_t stored_width = truncate_to_int(setting_value("#ORIGINAL_SCREEN_WIDTH="));
  const std::int32_t stored_height = truncate_to_int(setting_value("#ORIGINAL_SCREEN_HEIGHT="));
  if (stored_width != original_screen_width_ && stored_height != original_screen_height_) {
    video_mode_dialog()->activate_dialog();
    // The desktop asked the program to end (SIGTERM, a logout) while the
    // dialog waited: nothing was set up, so the next start asks again.
    if (plat::Desktop* desktop = plat::Desktop::current(); desktop && desktop->close_pending()) {
      runable_ = false;
      return false;
    }
    // Each line is replaced by its key: the number may be written in any
    // form ("0", "0.0"), which a replacement by the old value would miss,
    // and then the dialog would come back at every start.
    for (const auto& [key, value] : {std::pair{"#ORIGINAL_SCREEN_WIDTH=", original_screen_width_},
                                     std::pair{"#ORIGINAL_SCREEN_HEIGHT=", original_screen_height_}}) {
      const std::optional<std::string> old_value = key_value(key, settings);
      if (!old_value) throw FAILURE(std::string("The settings file has no ") + key);
      replace_text_in_file(key + *old_value, std::string(key) + " " + std::to_string(value), settings);
    }
    set_settings_list(settings);
  }

  set_main_window_size(truncate_to_int(setting_value("#WINDOW_WIDTH=")),
                       truncate_to_int(setting_value("#WINDOW_HEIGHT=")));
  set_full_screen(true);
  calculate_window_layout();
  calculate_map_rect();
  if (file_has_key("#PROFILE_NAME=", settings)) profile_name_ = trimmed_key_value("#PROFILE_NAME=", settings);

  const std::int32_t width = main_window_width();
  const std::int32_t height = main_window_height();
  runable_ = display_modes_have(width, height, true, bits);
  if (runable_) {
    runable_ = bits >= 16;
    if (!runable_) {
      show_start_up_box(localized_text("#ERROR=") + ":  " + localized_text("#BITS_PER_PIXEL_ERROR_MESSAGE="),
                        localized_text("#QV7_TITLE="));
      return false;
    }
  } else {
    show_start_up_box(localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_1=") + " " + std::to_string(width) +
                          "x" + std::to_string(height) + "x" + std::to_string(bits) + " " +
                          localized_text("#DISPLAY_RESOLUTION_ERROR_MESSAGE_PART_2="),
                      localized_text("#QV7_TITLE="));
    return false;
  }

  change_cursot_to_wait();
  bring_to_front();
  std::int32_t result =
      dd_->set_cooperative_level(plat::DDSCL_FULLSCREEN | plat::DDSCL_EXCLUSIVE | plat::DDSCL_ALLOWREBOOT);
  if (result != plat::DD_OK) throw FAILURE("The exclusive cooperative level was refused", result);
  result = dd_->set_display_mode(width, height, bits, 0, 0);
  if (result != plat::DD_OK) throw FAILURE("The display mode was refused", result);
  move(screen_width() / 2 - width / 2, screen_height() / 2 - height / 2, width, height, false);
  caption_ = title();
  client_dc_->bit_blt(0, 0, width, height, nullptr, 0, 0, plat::Rop::BLACKNESS);
  set_support_file_paths();
  tool_tips_ = setting_value("#TOOL_TIPS=") == 1;
  tray_icon_.add(101);
  // The sound object is enabled whenever it exists (without an audio device
  // it plays into a silent output), so "#SOUND_EFFECTS=" is never rewritten.
  make_sound();
  set_settings_list(settings);
  sound_effects_ = setting_value("#SOUND_EFFECTS=") == 1 && sound_enabled();
  map_height_ = 32;
  map_width_ = 32;

  initialize_client_buffer_dc();
  initialize_main_menu_buttons_dc();
  initialize_debug_list_buffer_dc();
  initialize_credits_buffer_dc();
  initialize_splash_1_bitmap();
  initialize_splash_2_bitmap();
  initialize_main_screen_bitmap();
  initialize_small_popup_message_bitmap();
  initialize_velmar_bitmap();

  sound_initialize_interface_buffers();
  if (sound_effects_) {
    sound_play_intro_sound();
  } else {
    sound_release_intro_buffer();
  }
  delay(250);
  if (sound_effects_) start_main_screen_sound_timer();
  start_surface_check_timer();
  chat_list_ = std::make_shared<LINKED_LIST<ref<CHAT_STRUCT>>>();
  show_splash_1_ = true;
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
  change_cursor_to_default();
  return true;
}

std::string MAIN_INITIALIZATION_WINDOW::title() {
  static ONCE<std::string> once;
  return once.get([&] { return localized_text("#QV7_TITLE=") + " " + version(); });
}

ref<VIDEO_MODE_DIALOG> MAIN_INITIALIZATION_WINDOW::video_mode_dialog() {
  static ONCE<ref<VIDEO_MODE_DIALOG>> once;
  return once.get([&] {
    auto dialog = std::make_shared<VIDEO_MODE_DIALOG>();
    dialog->make(this);
    return dialog;
  });
}

}  // namespace qv7::game
