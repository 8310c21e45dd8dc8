/*
 * Shows and changes the player's options over the main screen or a running game. The settings file
 * holds the state: painting and presses first load it into the main window's settings list, then
 * read single values from there, and a switch is flipped by replacing text in the file. Painting
 * builds the face in a buffer, shows it, then puts captions and sprites straight on the screen.
 * Buttons become menu commands, which close the dialog with a result or open a further dialog.
 * Set-up must come first, since it finds the main window and loads the pictures whose sizes the
 * layout uses.
 */
#include "game/dialogs/setup/options_dialog.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/setup/advanced_dialog.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/setup/settings_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Switches are numbered from 1, so switch n is entry n - 1, and the two numbers are offsets from
// the dialog picture's top left corner. The last two share one key because they show two halves of
// a single value rather than an on and off of their own. Numbers 11 and 12 exist only as captions
// and have no entry here.
const OPTIONS_DIALOG::SWITCH OPTIONS_DIALOG::switches[10] = {
    {"#3D_UNITS=", "#OPTIONS_TEXT_1=", 20, 103},           {"#GRID=", "#OPTIONS_TEXT_2=", 240, 103},
    {"#NATIONAL_COLORS=", "#OPTIONS_TEXT_3=", 460, 103},   {"#LAST_TURN_SUMMARY=", "#OPTIONS_TEXT_4=", 680, 103},
    {"#FOG_OF_WAR=", "#OPTIONS_TEXT_5=", 20, 192},         {"#WEATHER=", "#OPTIONS_TEXT_6=", 240, 192},
    {"#UNDO_MOVES=", "#OPTIONS_TEXT_7=", 460, 192},        {"#ALLOW_CHANGES=", "#OPTIONS_TEXT_8=", 680, 192},
    {"#BORDER_STYLE=", "#OPTIONS_TEXT_9=", 20, 277},       {"#BORDER_STYLE=", "#OPTIONS_TEXT_10=", 20, 299}};

namespace {

struct PICTURE_FILE {
  const char* name;
  // Chooses the loader in setup_dialog: true for load_dialog_picture, false for load_map_picture.
  bool interface_list;
};

}  // namespace

MAIN_WINDOW& OPTIONS_DIALOG::main() {
  // The pointer is null before setup_dialog, and also after it when the parent is not a
  // MAIN_WINDOW, because the cast there then yields null.
  if (!parent_window_) throw FAILURE("The options have no main window");
  return *parent_window_;
}

ref<SETTINGS_DIALOG> OPTIONS_DIALOG::settings_dialog() {
  // Made at first use and then kept. Code that only asks whether this dialog is open tests the
  // member itself, so that asking does not create one.
  if (!settings_dialog_) settings_dialog_ = made_dialog<SETTINGS_DIALOG>(this);
  return settings_dialog_;
}

ref<ADVANCED_DIALOG> OPTIONS_DIALOG::advanced_dialog() {
  if (!advanced_dialog_) advanced_dialog_ = made_dialog<ADVANCED_DIALOG>(this);
  return advanced_dialog_;
}

std::int32_t OPTIONS_DIALOG::setting(const std::string& key) {
  // Drops any fraction, so the values can be compared exactly as whole numbers. The answer comes
  // from the list last given to set_settings_list, so callers load the settings file first.
  return static_cast<std::int32_t>(std::trunc(main().setting_value(key)));
}

// Needs a game with a campaign even over the main screen, as on_paint asks this in both cases.
bool OPTIONS_DIALOG::campaign_borders() { return must(must(main().game()).campaign()).borders(); }

bool OPTIONS_DIALOG::rule_options_changeable() {
  // Over the main screen the game is not consulted at all; during play its own options decide
  // whether the rules may still be changed.
  return main().show_main_screen() || must(must(main().game()).options()).allow_changes();
}

bool OPTIONS_DIALOG::allow_changes_shown() {
  // Taken before the main screen test, so a game with options must exist in either case.
  const OPTIONS& o = must(must(main().game()).options());
  return main().show_main_screen() && !o.hotseat() && !o.email() && !o.network();
}

bool OPTIONS_DIALOG::switch_clickable(std::int32_t n) {
  // Switches 1 to 4 can always be pressed, 5 to 7 follow the rule options, and what remains is
  // switch 8. The two border switches never come here, as on_left_button_down leaves them to
  // press_style_control.
  if (n <= 4) return true;
  if (n <= 7) return rule_options_changeable();
  return main().show_main_screen() && must(must(main().game()).options()).ai();
}

// --- layout ---

plat::Rect OPTIONS_DIALOG::switch_rect(std::int32_t n) {
  const SWITCH& s = switches[n - 1];
  // The "on" picture sets the size for every switch face, so the "off" and disabled pictures are
  // drawn in the same area and cover each other fully.
  const plat::Bitmap& on = must(switch_on_bitmap_);
  return plat::Rect::xywh(picture_left() + s.dx, picture_top() + s.dy, on.width(), on.height());
}

plat::Rect OPTIONS_DIALOG::text_rect(std::int32_t n) {
  // Captions 11 and 12 belong to choosers 1 and 2 and stand below their arrows; the others stand
  // to the right of their switch.
  if (n >= 11) {
    const plat::Rect pair = style_arrows_rect(n - 10);
    return {pair.right - 3, pair.bottom + 38, pair.right + 125, pair.bottom + 55};
  }
  const plat::Rect s = switch_rect(n);
  return {s.right + 9, s.top + 1, s.right + 180, s.bottom + 1};
}

plat::Rect OPTIONS_DIALOG::style_arrows_rect(std::int32_t chooser) {
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  // Chooser 0 is the border style, 1 the land counters and 2 the naval counters. Their arrows
  // start at 240, 460 and 680, the same columns as the switches above them.
  return plat::Rect::xywh(picture_left() + 240 + 220 * chooser, picture_top() + 277, pair.width(), pair.height());
}

plat::Rect OPTIONS_DIALOG::style_upper_arrow_rect(std::int32_t chooser) {
  const plat::Rect pair = style_arrows_rect(chooser);
  const plat::Bitmap& a = must(small_down_arrowa_bitmap_);
  return plat::Rect::xywh(pair.left, pair.top, a.width(), a.height());
}

plat::Rect OPTIONS_DIALOG::style_lower_arrow_rect(std::int32_t chooser) {
  const plat::Rect pair = style_arrows_rect(chooser);
  const plat::Bitmap& b = must(small_down_arrowb_bitmap_);
  // The lower arrow begins where the upper one's picture ends, so the two areas share no pixel.
  return plat::Rect::xywh(pair.left, pair.top + must(small_down_arrowa_bitmap_).height(), b.width(), b.height());
}

plat::Rect OPTIONS_DIALOG::button_rect(std::int32_t button) {
  const std::int32_t cx = client_rect().width() / 2;
  // Half the picture's height below the middle of the window; the buttons are placed upwards from
  // here and are 40 pixels high.
  const std::int32_t by = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  static const std::int32_t main_screen_left[] = {-234, 15};
  static const std::int32_t game_left[] = {-343, -109, 124};
  const bool over_main_screen = main().show_main_screen();
  // With a window 1024 wide, cx is 512: over the main screen button 0 spans 278 to 497 and button
  // 1 spans 527 to 746. There is no third entry for the main screen, so button 2 may be asked for
  // only during a game.
  const std::int32_t left = cx + (over_main_screen ? main_screen_left[button] : game_left[button]);
  // The middle button of the game face is one pixel narrower on the left.
  const std::int32_t right = !over_main_screen && button == 1 ? cx + 109 : left + 219;
  return {left, by - 88, right, by - 48};
}

ref<ARRAY<plat::Rect>> OPTIONS_DIALOG::button_rectangle_array() {
  // The upper bound is inclusive: two buttons over the main screen, three during a game.
  const std::int32_t last = main().show_main_screen() ? 1 : 2;
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, last);
  for (std::int32_t b = 0; b <= last; ++b) rects->put(button_rect(b), b);
  return rects;
}

std::int32_t OPTIONS_DIALOG::return_button_menu_constant(std::int32_t button) {
  // Buttons 0, 1 and 2 give 40001, 40002 and 40003, the cases of on_menu_command. Any other number
  // gives 0, which that method ignores.
  return button >= 0 && button <= 2 ? 40001 + button : 0;
}

// --- set-up and release ---

std::shared_ptr<plat::Bitmap>& OPTIONS_DIALOG::bitmap_named(const std::string& name) {
  // Returns the member itself, so that set-up can fill it and release can clear it by name. A name
  // not listed falls through to the counter sprites, so a new picture needs its own line here as
  // well as entries in both lists of file names.
  if (name == "switch_off.bmp") return switch_off_bitmap_;
  if (name == "switch_on.bmp") return switch_on_bitmap_;
  if (name == "switch_disabled.bmp") return switch_disabled_bitmap_;
  if (name == "small_arrows.bmp") return small_arrows_bitmap_;
  if (name == "small_arrowsa.bmp") return small_arrowsa_bitmap_;
  if (name == "small_arrowsb.bmp") return small_arrowsb_bitmap_;
  if (name == "small_down_arrowa.bmp") return small_down_arrowa_bitmap_;
  if (name == "small_down_arrowb.bmp") return small_down_arrowb_bitmap_;
  if (name == "border_sprites.bmp") return border_sprites_bitmap_;
  if (name == "unit_sprites.bmp") return unit_sprites_bitmap_;
  return counter_sprites_bitmap_;
}

void OPTIONS_DIALOG::setup_dialog() {
  try {
    // Must come before any call of main(), which throws while this is null.
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    if (main().show_game()) cover_main_window(main());
    set_up_game_dialog(main(), main(), main().show_main_screen() ? "options_dialog_1.bmp" : "options_dialog_2.bmp",
                       "menu_buttons.bmp", menu_button_cell_width, menu_button_cell_height);
    static const PICTURE_FILE files[] = {
        {"switch_off.bmp", true},        {"switch_on.bmp", true},         {"switch_disabled.bmp", true},
        {"small_arrows.bmp", true},      {"small_arrowsa.bmp", true},     {"small_arrowsb.bmp", true},
        {"small_down_arrowa.bmp", true}, {"small_down_arrowb.bmp", true}, {"border_sprites.bmp", false},
        {"unit_sprites.bmp", true},      {"counter_sprites.bmp", false}};
    for (const PICTURE_FILE& file : files) {
      bitmap_named(file.name) = file.interface_list ? load_dialog_picture(execution_path_, main(), file.name)
                                                    : load_map_picture(execution_path_, main(), file.name);
    }
    // The device contexts and sprite arrays are made from the loaded pictures, so they follow the
    // loading loop.
    switch_on_dc_ = picture_dc(switch_on_bitmap_);
    switch_disabled_dc_ = picture_dc(switch_disabled_bitmap_);
    const auto cut = [](const std::shared_ptr<plat::Bitmap>& sheet, std::int32_t w, std::int32_t h) {
      auto sprites = std::make_shared<window::SPRITE_ARRAY>();
      sprites->make(sheet->width(), sheet->height(), w, h);
      return sprites;
    };
    border_sprites_dc_ = picture_dc(border_sprites_bitmap_);
    border_sprite_array_ = cut(border_sprites_bitmap_, 128, 64);
    unit_sprites_dc_ = picture_dc(unit_sprites_bitmap_);
    unit_sprite_array_ = cut(unit_sprites_bitmap_, 77, 71);
    counter_sprites_dc_ = picture_dc(counter_sprites_bitmap_);
    counter_sprite_array_ = cut(counter_sprites_bitmap_, 128, 64);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    // Lets the next paint during a game copy the main window's screen as the backdrop.
    run_once_ = true;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void OPTIONS_DIALOG::release_dialog_resources() {
  // The device contexts go before the pictures they were made from. Resetting an empty pointer
  // does nothing, so this also works after a set-up that stopped halfway.
  switch_on_dc_.reset();
  switch_disabled_dc_.reset();
  border_sprites_dc_.reset();
  unit_sprites_dc_.reset();
  counter_sprites_dc_.reset();
  for (const char* name : {"switch_on.bmp", "switch_off.bmp", "switch_disabled.bmp", "small_arrows.bmp",
                           "small_arrowsa.bmp", "small_arrowsb.bmp", "small_down_arrowa.bmp", "small_down_arrowb.bmp",
                           "border_sprites.bmp", "unit_sprites.bmp", "counter_sprites.bmp"}) {
    bitmap_named(name).reset();
  }
}

void OPTIONS_DIALOG::on_destroy() {
  release_dialog_resources();
  GAME_DIALOG::on_destroy();
}

// --- drawing ---

void OPTIONS_DIALOG::draw_switch_on(plat::Dc& target, std::int32_t n, bool enabled) {
  const plat::Rect r = switch_rect(n);
  draw_keyed_picture(target, must(enabled ? switch_on_dc_ : switch_disabled_dc_), r.left, r.top, r.width(),
                     r.height());
}

void OPTIONS_DIALOG::draw_switch_off(plat::Dc& target, std::int32_t n) {
  const plat::Rect r = switch_rect(n);
  draw_picture(target, switch_off_bitmap_, r.left, r.top, r.width(), r.height());
}

void OPTIONS_DIALOG::draw_switches_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    // Every switch is first drawn off; those that are on are then drawn over it, so no separate
    // case for off is needed below.
    for (std::int32_t n = 1; n <= 10; ++n) draw_switch_off(buffer, n);
    for (std::int32_t chooser = 0; chooser <= 2; ++chooser) {
      const plat::Rect pair = style_arrows_rect(chooser);
      draw_picture(buffer, small_arrows_bitmap_, pair.left, pair.top);
    }
    // Has to precede the calls of setting below, which read from this list.
    main().set_settings_list(settings_file());
    for (std::int32_t n = 1; n <= 4; ++n) {
      if (setting(switches[n - 1].settings_key) == 1) draw_switch_on(buffer, n, true);
    }
    for (std::int32_t n = 5; n <= 7; ++n) {
      // A rule option that is on but locked is still shown as on, with the disabled picture.
      if (setting(switches[n - 1].settings_key) == 1) draw_switch_on(buffer, n, rule_options_changeable());
    }
    if (setting("#ALLOW_CHANGES=") == 1 && allow_changes_shown()) draw_switch_on(buffer, 8, true);
    if (campaign_borders()) {
      const std::int32_t style = setting("#BORDER_STYLE=");
      // Styles 0 and 1 light switch 9, styles 2 and 3 light switch 10. Style 3, for example,
      // lights switch 10 and gets the arrow picture for the upper end.
      draw_switch_on(buffer, style > 1 ? 10 : 9, true);
      const plat::Rect pair = style_arrows_rect(0);
      if (style == 0) draw_picture(buffer, small_arrowsa_bitmap_, pair.left, pair.top);
      if (style == 3) draw_picture(buffer, small_arrowsb_bitmap_, pair.left, pair.top);
    }
    for (std::int32_t chooser = 1; chooser <= 2; ++chooser) {
      const std::int32_t style = setting(chooser == 1 ? "#LAND_COUNTER_STYLE=" : "#NAVAL_COUNTER_STYLE=");
      const plat::Rect pair = style_arrows_rect(chooser);
      // The counter styles end at 0 and 2, where the border style ends at 0 and 3; a style between
      // the ends keeps the plain arrows drawn earlier.
      if (style == 0) draw_picture(buffer, small_arrowsa_bitmap_, pair.left, pair.top);
      if (style == 2) draw_picture(buffer, small_arrowsb_bitmap_, pair.left, pair.top);
    }
  } catch (...) {
    rescue_feature("draw_switches_to_buffer");
  }
}

void OPTIONS_DIALOG::draw_text_to_screen() {
  try {
    const auto caption = [&](std::int32_t n, plat::Color colour) {
      const char* key = n <= 10 ? switches[n - 1].caption_key : n == 11 ? "#OPTIONS_TEXT_11=" : "#OPTIONS_TEXT_12=";
      draw_outlined_text(must(client_dc_), must(client_buffer_dc_), " " + main().localized_text(key), text_rect(n),
                         plat::DT_LEFT, arial_font(), colour, black, true, true, false);
    };
    for (std::int32_t n = 1; n <= 4; ++n) caption(n, *gold());
    for (std::int32_t n = 5; n <= 7; ++n) caption(n, rule_options_changeable() ? *gold() : *medium_grey());
    if (allow_changes_shown()) caption(8, *gold());
    for (std::int32_t n = 9; n <= 10; ++n) caption(n, campaign_borders() ? *gold() : *medium_grey());
    caption(11, *gold());
    caption(12, *gold());
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

void OPTIONS_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    // While a dialog opened from here is visible, nothing is drawn, as this face would be painted
    // over it. Returning before the wait cursor is set leaves the cursor alone.
    if ((advanced_dialog_ && advanced_dialog_->exists() && advanced_dialog_->is_visible()) ||
        (settings_dialog_ && settings_dialog_->exists() && settings_dialog_->is_visible())) {
      return;
    }
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    if (main().show_main_screen()) {
      buffer.bit_blt(0, 0, area.width(), area.height(), main().client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    } else if (run_once_) {
      // Copied only at the first paint after set-up, because later the screen may already show
      // this dialog. Later paints draw over the backdrop still in the buffer.
      buffer.bit_blt(0, 0, area.width(), area.height(), main().client_dc_of_window().get(), 0, 0,
                     plat::Rop::SRCCOPY);
      run_once_ = false;
    }
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = rects->lower(); b <= rects->upper(); ++b) draw_button_to_buffer(b, button_normal);
    draw_switches_to_buffer();
    show_face();
    // Captions and sprites go directly to the screen, so they have to follow show_face or the face
    // would cover them.
    draw_text_to_screen();
    if (campaign_borders()) draw_border_sprite_to_screen();
    draw_land_counter_sprites_to_screen();
    draw_naval_counter_sprites_to_screen();
    if (main().show_main_screen()) draw_main_menu_help_line(main(), main().localized_text("#OPTIONS_MENU="));
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// --- input ---

void OPTIONS_DIALOG::sound() {
  if (main().sound_effects()) main().sound_play_menu_selection_sound();
}

void OPTIONS_DIALOG::toggle(std::int32_t n) {
  // Meant for switches 1 to 8, whose values are 0 or 1. The key, one space and the digit are
  // replaced together, so "#GRID= 1" becomes "#GRID= 0" and no other setting with the same digit
  // is touched.
  const std::string key = switches[n - 1].settings_key;
  plat::Dc& screen = must(client_dc_);
  if (setting(key) == 1) {
    main().replace_text_in_file(key + " 1", key + " 0", settings_file());
    draw_switch_off(screen, n);
  } else {
    main().replace_text_in_file(key + " 0", key + " 1", settings_file());
    // The enabled picture is right here because the caller has already checked switch_clickable.
    draw_switch_on(screen, n, true);
  }
  // The counter samples are drawn again at once after the first switch changes, as no repaint is
  // requested here.
  if (n == 1) {
    draw_land_counter_sprites_to_screen();
    draw_naval_counter_sprites_to_screen();
  }
  sound();
}

void OPTIONS_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_down(keys, x, y);
    // Loaded anew at each press, so that toggle decides from what the file holds now and not from
    // before the last change.
    main().set_settings_list(settings_file());
    for (std::int32_t n = 1; n <= 8; ++n) {
      if (mouse_on_rect(switch_rect(n), x, y) && switch_clickable(n)) {
        toggle(n);
        return;
      }
    }
    press_style_control(x, y);
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void OPTIONS_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // The second press of a quick pair arrives as a double click; treating it as a plain press
    // lets two fast clicks flip a switch twice.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void OPTIONS_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_up(keys, x, y);
    // Handling the release may have closed the dialog and left nothing to draw on.
    if (!exists() || !client_dc_) return;
    draw_resting_arrows(*client_dc_);
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void OPTIONS_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    // Kept before the base class updates the highlight, so that the help line is redrawn only when
    // the highlighted button changes. With no button highlighted the general help text returns.
    const std::int32_t before = last_button_highlighted_;
    GAME_DIALOG::on_mouse_move(keys, x, y);
    if (!main().show_main_screen() || before == last_button_highlighted_) return;
    const char* key = last_button_highlighted_ == 0   ? "#OPTIONS_MENU_TEXT_1="
                      : last_button_highlighted_ == 1 ? "#OPTIONS_MENU_TEXT_2="
                                                      : "#OPTIONS_MENU=";
    draw_main_menu_help_line(main(), main().localized_text(key));
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void OPTIONS_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      // Command 1 is what Enter sends in a standard dialog, so it acts like the first button.
      case 1:
      case 40001:
        change_cursor_to_wait();
        close_with_result(1);
        return;
      case 40002:
        advanced_dialog()->activate_dialog(&main());
        return;
      case 40003: {
        // The window size is remembered before the settings dialog opens and compared after the
        // file is loaded again. A width going from 1024 to 1280 closes this dialog with result 2;
        // with both values unchanged it stays open.
        const float width = main().setting_value("#WINDOW_WIDTH=");
        const float height = main().setting_value("#WINDOW_HEIGHT=");
        change_cursor_to_wait();
        settings_dialog()->activate_dialog(&main());
        change_cursor_to_default();
        main().set_settings_list(settings_file());
        if (main().setting_value("#WINDOW_WIDTH=") != width || main().setting_value("#WINDOW_HEIGHT=") != height) {
          close_with_result(2);
        }
        return;
      }
      case 40004:
        change_cursor_to_wait();
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void OPTIONS_DIALOG::close_dialog() {
  try {
    // Dialogs opened from here are closed before this one. The members are tested directly, since
    // the accessors would create a dialog just to close it.
    if (settings_dialog_ && settings_dialog_->exists() && settings_dialog_->is_visible()) {
      settings_dialog_->on_menu_command(40002);
    }
    if (advanced_dialog_ && advanced_dialog_->exists() && advanced_dialog_->is_visible()) {
      advanced_dialog_->close_dialog();
    }
    // Ends with result 2, unlike the first button, which gives 1.
    on_menu_command(40004);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

}  // namespace qv7::game
