/*
 * Provides what the start screens draw with: the geometry of menu, credits and chat lines, the
 * pictures and off-screen buffers, the timers and the cached dialogs. Geometry follows the current
 * client area, and the main-menu rectangles also depend on the size of the main-screen picture, so
 * that picture must be loaded before they are asked for. The resource initializers drop what they
 * held, build the replacement and hand a failure to rescue.
 */
#include "game/main_screen/main_initialization_window.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/network_send_message_dialog.hpp"
#include "game/dialogs/setup/network_server_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/dialogs/setup/settings_dialog.hpp"
#include "game/dialogs/setup/video_mode_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

MAIN_INITIALIZATION_WINDOW::MAIN_INITIALIZATION_WINDOW() = default;
MAIN_INITIALIZATION_WINDOW::~MAIN_INITIALIZATION_WINDOW() = default;

std::string MAIN_INITIALIZATION_WINDOW::version() const { return "v1.07"; }

// --- geometry ---

plat::Point MAIN_INITIALIZATION_WINDOW::main_screen_origin() {
  // A 1024 by 768 picture in a 1280 by 1024 client starts at (128, 128). In a client smaller than
  // the picture the origin turns negative, and the picture's edges are cut off evenly.
  const plat::Rect client = client_rect();
  const plat::Bitmap& picture = must(main_screen_bitmap_);
  return plat::Point{client.width() / 2 - picture.width() / 2, client.height() / 2 - picture.height() / 2};
}

plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_rect(std::int32_t left, std::int32_t top, std::int32_t right,
                                                      std::int32_t bottom) {
  const plat::Point origin = main_screen_origin();
  // With the origin at (128, 128), button 1 at (47, 210, 266, 250) becomes (175, 338, 394, 378).
  return plat::Rect{left, top, right, bottom}.offset(origin.x, origin.y);
}

// Each button rectangle is 219 by 40, the cell size given to the sprite array; change the two
// together.
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_1_rect() { return main_menu_rect(47, 210, 266, 250); }
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_2_rect() { return main_menu_rect(47, 300, 266, 340); }
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_3_rect() { return main_menu_rect(47, 390, 266, 430); }
// Button 4 sits 6 pixels lower than an even spacing would put it.
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_4_rect() { return main_menu_rect(47, 486, 266, 526); }
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_5_rect() { return main_menu_rect(47, 570, 266, 610); }
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_button_6_rect() { return main_menu_rect(47, 660, 266, 700); }
// Spans the gaps between the buttons too, so a point inside it need not be on a button.
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_buttons_rect() { return main_menu_rect(47, 210, 266, 700); }
plat::Rect MAIN_INITIALIZATION_WINDOW::version_text_rect() { return main_menu_rect(1, 747, 1010, 761); }
// Covers the rows of the version text, 747 to 761, so the two lines share the bottom of the
// picture.
plat::Rect MAIN_INITIALIZATION_WINDOW::main_menu_text_rect() { return main_menu_rect(1, 745, 1021, 763); }

ref<ARRAY<plat::Rect>> MAIN_INITIALIZATION_WINDOW::main_menu_button_rects() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>();
  // Bounds 1 to 6 make the index equal the button number. A new array is built at each call, so it
  // follows a change of client size.
  rects->make(1, 6);
  rects->put(main_menu_button_1_rect(), 1);
  rects->put(main_menu_button_2_rect(), 2);
  rects->put(main_menu_button_3_rect(), 3);
  rects->put(main_menu_button_4_rect(), 4);
  rects->put(main_menu_button_5_rect(), 5);
  rects->put(main_menu_button_6_rect(), 6);
  return rects;
}

std::int32_t MAIN_INITIALIZATION_WINDOW::main_menu_button_command(std::int32_t button) const {
  // Buttons 1 to 6 give commands 8 to 13.
  return button >= 1 && button <= 6 ? 7 + button : 0;
}

plat::Rect MAIN_INITIALIZATION_WINDOW::credits_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t cx = client.width() / 2;
  const std::int32_t cy = client.height() / 2;
  // The size is 550 by 580 whatever the client size, so the credits buffer keeps fitting when only
  // the position changes. A 1024 by 768 client gives (237, 94, 787, 674).
  return plat::Rect{cx - 275, cy - 290, cx + 275, cy + 290};
}

plat::Rect MAIN_INITIALIZATION_WINDOW::debug_list_rect() {
  const plat::Rect client = client_rect();
  const std::int32_t cx = client.width() / 2;
  const std::int32_t cy = client.height() / 2;
  // Always 200 by 51, room for three chat lines of 17 pixels. A 1024 by 768 client gives (10, 10,
  // 210, 61).
  return plat::Rect{cx - 502, cy - 374, cx - 302, cy - 323};
}

plat::Rect MAIN_INITIALIZATION_WINDOW::credits_line_rect(std::int32_t top) const {
  return plat::Rect{0, top, 550, top + 15};
}

// Ends at 565 + 15 = 580, the bottom edge of the page.
plat::Rect MAIN_INITIALIZATION_WINDOW::credits_bottom_line_rect() const { return credits_line_rect(565); }

// --- resources ---

std::shared_ptr<plat::Bitmap> MAIN_INITIALIZATION_WINDOW::load_interface_bitmap(const std::string& name) {
  // An unknown name and a picture that cannot be opened both throw, so callers never get a null
  // bitmap; the initializers below catch the failure.
  const std::optional<std::string> entry = interface_file_path(name);
  if (!entry) throw FAILURE("Could not find " + name);
  // Read when first drawn.
  std::shared_ptr<plat::Bitmap> picture = plat::Bitmap::open_bmp(plat::host_path(execution_path() + *entry));
  if (!picture) throw FAILURE("Could not load " + *entry);
  return picture;
}

void MAIN_INITIALIZATION_WINDOW::initialize_main_menu_buttons_dc() {
  try {
    // The context goes before its bitmap, so the bitmap is not released here while still selected
    // into it.
    main_menu_buttons_dc_.reset();
    main_menu_buttons_bitmap_.reset();
    main_menu_buttons_dc_ = std::make_shared<plat::Dc>();
    main_menu_buttons_bitmap_ = load_interface_bitmap("menu_buttons.bmp");
    main_menu_buttons_dc_->select_bitmap(main_menu_buttons_bitmap_);
    main_menu_buttons_sprite_array_ = std::make_shared<SPRITE_ARRAY>();
    // Cuts the sheet into cells of one button's size; a sheet 657 pixels wide holds three side by
    // side, as 3 * 219 = 657.
    main_menu_buttons_sprite_array_->make(main_menu_buttons_bitmap_->width(), main_menu_buttons_bitmap_->height(),
                                          219, 40);
  } catch (...) {
    rescue("initialize_main_menu_buttons_dc");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_main_screen_bitmap() {
  try {
    // Dropping the old picture first means a failed load leaves null, not the former picture. The
    // four picture loaders that follow work the same way.
    main_screen_bitmap_.reset();
    main_screen_bitmap_ = load_interface_bitmap("main_screen.bmp");
  } catch (...) {
    rescue("initialize_main_screen_bitmap");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_small_popup_message_bitmap() {
  try {
    small_popup_message_bitmap_.reset();
    small_popup_message_bitmap_ = load_interface_bitmap("small_popup_message.bmp");
  } catch (...) {
    rescue("initialize_small_popup_message_bitmap");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_splash_1_bitmap() {
  try {
    splash_1_bitmap_.reset();
    splash_1_bitmap_ = load_interface_bitmap("splash_1.bmp");
  } catch (...) {
    rescue("initialize_splash_1_bitmap");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_splash_2_bitmap() {
  try {
    splash_2_bitmap_.reset();
    splash_2_bitmap_ = load_interface_bitmap("splash_2.bmp");
  } catch (...) {
    rescue("initialize_splash_2_bitmap");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_velmar_bitmap() {
  try {
    velmar_bitmap_.reset();
    velmar_bitmap_ = load_interface_bitmap("velmar.bmp");
  } catch (...) {
    rescue("initialize_velmar_bitmap");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_credits_buffer_dc() {
  try {
    credits_buffer_dc_.reset();
    credits_buffer_bitmap_.reset();
    // Only the size of the rectangle matters here, as the page has its own coordinates from (0,
    // 0). The new bitmap does not hold the page until draw_credits_to_buffer runs.
    const plat::Rect r = credits_rect();
    credits_buffer_dc_ = std::make_shared<plat::Dc>();
    credits_buffer_bitmap_ = plat::Bitmap::make(r.width(), r.height());
    credits_buffer_dc_->select_bitmap(credits_buffer_bitmap_);
  } catch (...) {
    rescue("initialize_credits_buffer_dc");
  }
}

void MAIN_INITIALIZATION_WINDOW::initialize_debug_list_buffer_dc() {
  try {
    debug_list_buffer_dc_.reset();
    debug_list_buffer_bitmap_.reset();
    // Sized like the chat area on screen, so the background saved from there fits exactly.
    const plat::Rect r = debug_list_rect();
    debug_list_buffer_dc_ = std::make_shared<plat::Dc>();
    debug_list_buffer_bitmap_ = plat::Bitmap::make(r.width(), r.height());
    debug_list_buffer_dc_->select_bitmap(debug_list_buffer_bitmap_);
  } catch (...) {
    rescue("initialize_debug_list_buffer_dc");
  }
}

// --- timers ---

void MAIN_INITIALIZATION_WINDOW::start_surface_check_timer() { set_timer(5, 55); }
// Start and stop must name the same timer number, and the three timers here need different ones,
// or starting one would replace another.
void MAIN_INITIALIZATION_WINDOW::stop_surface_check_timer() { kill_timer(5); }
void MAIN_INITIALIZATION_WINDOW::start_main_screen_sound_timer() { set_timer(6, 55); }
void MAIN_INITIALIZATION_WINDOW::stop_main_screen_sound_timer() { kill_timer(6); }
void MAIN_INITIALIZATION_WINDOW::start_credits_timer() { set_timer(7, 55); }

// --- cached dialogs of the main menu ---

#define QV7_MAIN_DIALOG(feature, CLASS)                           \
  ref<CLASS> MAIN_INITIALIZATION_WINDOW::feature() {             \
    static ONCE<ref<CLASS>> once;                                \
    return once.get([&] { return made_dialog<CLASS>(this); });   \
  }

// Each of these methods makes its dialog on the first call and returns the same one afterwards.
// The holder is a static local, so it belongs to the method and not to a window: the window that
// calls first is the one passed to made_dialog. A new dialog also needs its header included above,
// because the class header only forward-declares it.
QV7_MAIN_DIALOG(select_campaign_dialog, SELECT_CAMPAIGN_DIALOG)
QV7_MAIN_DIALOG(choose_side_dialog, CHOOSE_SIDE_DIALOG)
QV7_MAIN_DIALOG(multiplayer_dialog, MULTIPLAYER_DIALOG)
QV7_MAIN_DIALOG(settings_dialog, SETTINGS_DIALOG)
QV7_MAIN_DIALOG(saved_game_dialog, SAVED_GAME_DIALOG)
QV7_MAIN_DIALOG(password_dialog, PASSWORD_DIALOG)
QV7_MAIN_DIALOG(network_client_dialog, NETWORK_CLIENT_DIALOG)
QV7_MAIN_DIALOG(network_server_dialog, NETWORK_SERVER_DIALOG)
QV7_MAIN_DIALOG(network_send_message_dialog, NETWORK_SEND_MESSAGE_DIALOG)
QV7_MAIN_DIALOG(options_dialog, OPTIONS_DIALOG)

#undef QV7_MAIN_DIALOG

}  // namespace qv7::game
