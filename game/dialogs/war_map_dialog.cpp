// The war map's set-up, layout, painting, map, flags, selection frame, text
// box and release.
#include "game/dialogs/war_map_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource_struct.hpp"
#include "game/dialogs/dialog_drawing.hpp"
#include "game/dialogs/dialog_pictures.hpp"
#include "game/dialogs/flag_row.hpp"
#include "game/dialogs/information_message_dialog.hpp"
#include "game/dialogs/question_message_dialog.hpp"
#include "game/made_dialog.hpp"
#include "game/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {

// The three button rectangles below have exactly this size, for example 359 - 140 = 219 across and
// 154 - 114 = 40 down. A change here has to be made there as well.
constexpr std::int32_t button_cell_width = 219, button_cell_height = 40;
// The icon rectangles are squares of this side: 111 - 80 = 31 and 93 - 62 = 31.
constexpr std::int32_t resource_cell = 31;
constexpr std::int32_t flag_width = 35, flag_height = 22;
// While activations are shown, each flag is drawn from this one cell instead of the cell numbered
// by the country's id, so that the number stands on the same ground everywhere.
constexpr std::int32_t neutral_flag = 7;
const plat::Color black = plat::Color::rgb(0, 0, 0);
const plat::Color white = plat::Color::rgb(255, 255, 255);

// Visibility is asked only of a window that exists; the order of the two tests matters.
bool shown_over(plat::Window& dialog) { return dialog.exists() && dialog.is_visible(); }

// The frame cell of a country's flag: by alignment and full activation; 0
// for a neutral.
std::int32_t frame_cell(const COUNTRY& c) {
  // Alignment 2 gives cell 1 at an activation of 100 and cell 3 at 99; alignment 1 gives cells 2
  // and 4 in the same way. The 0 tells draw_flags_to_buffer to draw no frame.
  const bool full = c.activation() == 100;
  if (c.alignment() == 2) return full ? 1 : 3;
  if (c.alignment() == 1) return full ? 2 : 4;
  return 0;
}

}  // namespace

void WAR_MAP_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    // A window of another type leaves main_window_ null; main() then throws for whichever routine
    // needs it first.
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    // Taken before the modal run, because setup_dialog loads its pictures from this path.
    if (main_window_) execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void WAR_MAP_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<GAME_DIALOG*>(dialog_parent());
    // The parent is indispensable: its client area gives this dialog its size, and its client
    // buffer is the background that on_paint copies.
    if (!parent_window_) throw FAILURE("The war map has no parent dialog");
    MAIN_WINDOW& main_window = main();
    set_up_game_dialog(*parent_window_, main_window, "war_map_dialog.bmp", "menu_buttons.bmp", button_cell_width,
                       button_cell_height);
    flag_highlights_bitmap_ = load_dialog_picture(execution_path_, main_window, "flag_highlight_sprites.bmp");
    flag_highlights_sprite_dc_ = picture_dc(flag_highlights_bitmap_);
    // Cuts the sheet into cells of one frame each: cells 1 to 4 are the alignment frames chosen by
    // frame_cell, and flag_highlight_cell is the selection frame.
    flag_highlights_sprite_array_ = std::make_shared<window::SPRITE_ARRAY>();
    flag_highlights_sprite_array_->make(flag_highlights_bitmap_->width(), flag_highlights_bitmap_->height(),
                                        flag_highlight_width, flag_highlight_height);
    resource_sprites_bitmap_ = load_dialog_picture(execution_path_, main_window, "resource_sprites.bmp");
    resource_sprites_dc_ = picture_dc(resource_sprites_bitmap_);
    resource_sprites_array_ = std::make_shared<window::SPRITE_ARRAY>();
    resource_sprites_array_->make(resource_sprites_bitmap_->width(), resource_sprites_bitmap_->height(),
                                  resource_cell, resource_cell);
    // Has room for a single cell, the picture under the selection frame, so only one flag can be
    // highlighted at a time.
    highlight_buffer_bitmap_ = plat::Bitmap::make(flag_highlight_width, flag_highlight_height);
    highlight_buffer_dc_ = picture_dc(highlight_buffer_bitmap_);
    // The text box depends on the client size: measure it at the covered size.
    const plat::Rect area = parent_window_->client_rect();
    // text_box_rect works from the client area through face(), so the dialog takes its full size
    // for a moment. The buffer made below would otherwise be measured from the wrong middle and
    // lower edge.
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect box = text_box_rect();
    // Back to one pixel once the box is measured; on_paint stretches the dialog over the parent
    // again.
    move(0, 0, 1, 1, false);
    // Holds the text box's background without any text. It is blank until on_paint fills it, and
    // restore_text_box and draw_text_to_buffer copy from it.
    buffer_bitmap_ = plat::Bitmap::make(box.width(), box.height());
    buffer_dc_ = picture_dc(buffer_bitmap_);
    // No country is selected at first: -1 lies outside the ids 1 to 45 and makes on_paint show the
    // hint text.
    last_flag_highlighted_ = -1;
    flag_highlighted_ = false;
    show_activations_ = false;
    // Indexed directly by country id, from 1 to 45; draw_flags_to_buffer replaces it with the real
    // rectangles.
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    // After the end of the game button 0 starts in state 4, which on_paint preserves while it
    // draws the other two buttons as normal.
    button_states_ = {must(must(main_window.game()).campaign()).game_over() ? 4 : 0, 0, 0};
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// --- layout ---

plat::Rect WAR_MAP_DIALOG::map_rect() {
  // The map lies 10 pixels inside the picture's corner and takes its size from the main window.
  // With the picture at (100, 50) and a war map of 800 x 400 the result is {110, 60, 910, 460}.
  const std::int32_t l = picture_left(), t = picture_top();
  const plat::Rect war_map = main().war_map_rect();
  return {l + 10, t + 10, l + 10 + war_map.width(), t + 10 + war_map.height()};
}

// The anchors of the whole layout, worked out afresh on each call so that they follow the client
// size. The third value is the lower edge of a vertically centred picture: a client height of 768
// and a picture height of 500 give 384 + 250 = 634. The fourth is the client's horizontal middle,
// 512 for a width of 1024.
WAR_MAP_DIALOG::FACE WAR_MAP_DIALOG::face() {
  const plat::Rect client_area = client_rect();
  return {picture_left(), picture_top(), client_area.height() / 2 + must(dialog_bitmap_).height() / 2,
          client_area.width() / 2};
}

// The buttons are stacked upwards from the lower edge: 20 pixels are left free below the last, and
// 7 between neighbours (114 - 107 and 67 - 60).
plat::Rect WAR_MAP_DIALOG::declare_war_button_rect() {
  const FACE f = face();
  return {f.m + 140, f.b - 154, f.m + 359, f.b - 114};
}

plat::Rect WAR_MAP_DIALOG::activations_button_rect() {
  const FACE f = face();
  return {f.m + 140, f.b - 107, f.m + 359, f.b - 67};
}

plat::Rect WAR_MAP_DIALOG::close_button_rect() {
  const FACE f = face();
  return {f.m + 140, f.b - 60, f.m + 359, f.b - 20};
}

plat::Rect WAR_MAP_DIALOG::name_text_rect() {
  const FACE f = face();
  return {f.l, f.b - 120, f.m, f.b - 103};
}

// This line overlaps the icon row, which starts only 3 pixels lower. The two exclude each other:
// on_paint draws the hint without a selection and the icons with one.
plat::Rect WAR_MAP_DIALOG::hint_text_rect() {
  const FACE f = face();
  return {f.l, f.b - 96, f.m, f.b - 79};
}

// First of five icons in one row, each 75 pixels to the right of the one before: 80, 155, 230,
// 305, 380.
plat::Rect WAR_MAP_DIALOG::city_icon_rect() {
  const FACE f = face();
  return {f.l + 80, f.b - 93, f.l + 111, f.b - 62};
}

plat::Rect WAR_MAP_DIALOG::port_icon_rect() {
  const FACE f = face();
  return {f.l + 155, f.b - 93, f.l + 186, f.b - 62};
}

plat::Rect WAR_MAP_DIALOG::oil_icon_rect() {
  const FACE f = face();
  return {f.l + 230, f.b - 93, f.l + 261, f.b - 62};
}

plat::Rect WAR_MAP_DIALOG::mine_icon_rect() {
  const FACE f = face();
  return {f.l + 305, f.b - 93, f.l + 336, f.b - 62};
}

plat::Rect WAR_MAP_DIALOG::fortress_icon_rect() {
  const FACE f = face();
  return {f.l + 380, f.b - 93, f.l + 411, f.b - 62};
}

// Encloses everything that changes with the selection: name, hint, icons and counts. Anything
// drawn outside it would survive restore_text_box. With a left edge of 0, a middle of 400 and a
// lower edge of 600 it is {-5, 475, 405, 563}.
plat::Rect WAR_MAP_DIALOG::text_box_rect() {
  const plat::Rect name = name_text_rect();
  return {name.left - 5, name.top - 5, name.right + 5, city_icon_rect().bottom + 25};
}

// The positions 0 to 2 are the button numbers that draw_button_to_buffer and
// return_button_menu_constant also use, so the order must stay the same in all three.
ref<ARRAY<plat::Rect>> WAR_MAP_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 2);
  rects->put(declare_war_button_rect(), 0);
  rects->put(activations_button_rect(), 1);
  rects->put(close_button_rect(), 2);
  return rects;
}

// Maps button 0 to 40001 and button 2 to 40003; a number outside 0 to 2, such as -1, gives 0,
// meaning no command.
std::int32_t WAR_MAP_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button >= 0 && button <= 2 ? 40001 + button : 0;
}

// --- painting ---

void WAR_MAP_DIALOG::on_paint() {
  try {
    // A paint that arrives before the set-up has supplied these has nothing to draw on or copy
    // from.
    if (!client_dc_ || !parent_window_) return;
    MAIN_WINDOW& main_window = main();
    const plat::Rect area = parent_window_->client_rect();
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main_window.die_error_raised() || main_window.lost_surfaces()) return;
    // With a message dialog showing, the repaint is left out, as it draws directly to the screen.
    // Asking for the dialogs also makes them on first use.
    if (shown_over(*information_message_dialog()) || shown_over(*question_message_dialog())) return;
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    // Both windows cover the same area, so the parent's picture is copied without any
    // displacement.
    buffer.bit_blt(0, 0, area.width(), area.height(), parent_window_->client_buffer_dc().get(), 0, 0,
                   plat::Rop::SRCCOPY);
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    const OPTIONS& options = must(must(main_window.game()).options());
    if (options.network() && main_window.master_clock()) {
      // The play clock stays current under the dialog.
      const plat::Rect clock = main_window.info_bar_left_text_rect();
      buffer.bit_blt(clock.left, clock.top, 46, clock.height(), main_window.client_dc().get(), clock.left, clock.top,
                     plat::Rop::SRCCOPY);
    }
    const plat::Rect box = text_box_rect();
    // Must come after the picture and before any text: what is taken here is what later erases a
    // country's name and counts.
    must(buffer_dc_).bit_blt(0, 0, box.width(), box.height(), &buffer, box.left, box.top, plat::Rop::SRCCOPY);
    draw_map_to_buffer();
    // Follows the map, whose copy would cover the flags, and fills the rectangles that
    // draw_highlight_flag needs further down.
    draw_flags_to_buffer();
    draw_button_to_buffer(0, button_states_[0] == 4 ? 4 : button_normal);
    draw_button_to_buffer(1, button_normal);
    draw_button_to_buffer(2, button_normal);
    show_face();
    if (last_flag_highlighted_ == -1) {
      draw_outlined_text(must(client_dc_), buffer, main_window.localized_text("#WAR_MAP_DIALOG_TEXT_6="),
                         hint_text_rect(), plat::DT_CENTER, arial_font(), white, black, true, false, false);
    } else {
      // The selection survives a repaint. Its frame goes to the screen alone, so the buffer keeps
      // the flags without it.
      draw_highlight_flag(last_flag_highlighted_);
      draw_text_to_buffer();
      draw_text_to_screen();
    }
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void WAR_MAP_DIALOG::draw_map_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    if (main_window.lost_surfaces()) return;
    const plat::Rect map = map_rect();
    // Source and target have the same size, so the map is copied unscaled from the surface's
    // corner.
    const plat::Rect source{0, 0, map.width(), map.height()};
    must(main_window.war_map_buffer_surface()).blt_to_dc(must(client_buffer_dc_), &source, &map);
  } catch (...) {
    rescue_feature("draw_map_to_buffer");
  }
}

void WAR_MAP_DIALOG::draw_flag(plat::Dc& target, std::int32_t country_id) {
  MAIN_WINDOW& main_window = main();
  // The rectangle must already have been stored by draw_flags_to_buffer; the target may be the
  // buffer or the screen.
  const plat::Rect r = flag_rect_array_->item(country_id);
  const std::int32_t cell = show_activations_ ? neutral_flag : country_id;
  window::GLIM_DC_ROUTINES::draw_bitmap(target, r.left, r.top, must(main_window.flag_sprite_dc()),
                                        must(must(main_window.flag_sprite_array()).item(cell)), false);
  if (!show_activations_) return;
  const COUNTRY& c = country(country_id);
  plat::Color colour = black;
  if (c.alignment() == 1) colour = plat::Color::rgb(0, 0, 255);
  else if (c.alignment() == 2) colour = plat::Color::rgb(255, 50, 50);
  // Moved down 4 pixels against the flag: a flag from 100 to 122 gets its number between 104 and
  // 126.
  const plat::Rect number{r.left, r.top + 4, r.right, r.bottom + 4};
  draw_outlined_text(target, target, std::to_string(c.activation()), number, plat::DT_CENTER, arial_font(), colour,
                     plat::Color::rgb(192, 192, 192), true, false, false);
}

void WAR_MAP_DIALOG::draw_flags_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    const GAME& game = must(main_window.game());
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    const plat::Rect map = map_rect();
    // The overhang of the frame on each side of the flag; a cell 41 pixels wide would give (41 -
    // 35) / 2 = 3.
    const std::int32_t gx = (flag_highlight_width - flag_width) / 2, gy = (flag_highlight_height - flag_height) / 2;
    plat::Dc& buffer = must(client_buffer_dc_);
    for (std::int32_t id = 1; id <= 45; ++id) {
      const COUNTRY& c = country(id);
      // A country without a flag still gets an entry, an empty rectangle, so every id can be
      // looked up. The null test has to precede is_empty.
      if (c.surrendered() || c.annexed() || !c.capitals_list() || c.capitals_list()->is_empty()) {
        flag_rect_array_->put(plat::Rect{0, 0, 0, 0}, id);
        continue;
      }
      const MAP_POSITION& capital = must(c.capitals_list()->first());
      // Multiplying before dividing keeps the integer result exact enough: 800 * 50 / 200 = 200,
      // whereas 50 / 200 first would be 0. With the map's left edge at 110, x becomes 200 - 11 +
      // 110 = 299.
      std::int32_t x = map.width() * capital.x() / game.map_width() - 11 + map.left;
      std::int32_t y = map.height() * capital.y() / game.map_height() + map.top;
      // These four tests push the flag inwards until its frame and 2 more pixels fit in the map;
      // 37 and 24 are the flag's 35 and 22 plus 2. With a right edge of 910 and gx 3, x = 880
      // reaches 920 and is set back to 870.
      if (x - 2 - gx <= map.left) x = map.left + gx + 2;
      if (x + 37 + gx >= map.right) x = map.right - 37 - gx;
      if (y - 2 - gy <= map.top) y = map.top + gy + 2;
      if (y + 24 + gy >= map.bottom) y = map.bottom - 24 - gy;
      // Stored before the drawing, since draw_flag reads its place from the array.
      flag_rect_array_->put(plat::Rect{x, y, x + flag_width, y + flag_height}, id);
      draw_flag(buffer, id);
      if (const std::int32_t frame = frame_cell(c); frame != 0) {
        window::GLIM_DC_ROUTINES::draw_bitmap(buffer, x - flag_highlight_margin, y - flag_highlight_margin,
                                              must(flag_highlights_sprite_dc_),
                                              must(must(flag_highlights_sprite_array_).item(frame)), true);
      }
    }
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void WAR_MAP_DIALOG::draw_highlight_flag(std::int32_t country_id) {
  try {
    plat::Dc& screen = must(client_dc_);
    draw_flag(screen, country_id);
    const plat::Rect r = flag_rect_array_->item(country_id);
    const std::int32_t x = r.left - flag_highlight_margin, y = r.top - flag_highlight_margin;
    // Saved from the buffer, not from the screen, so the copy holds the flag, its alignment frame
    // and its neighbours but never a selection frame.
    must(highlight_buffer_dc_).bit_blt(0, 0, flag_highlight_width, flag_highlight_height, client_buffer_dc_.get(), x,
                                       y, plat::Rop::SRCCOPY);
    window::GLIM_DC_ROUTINES::draw_bitmap(screen, x, y, must(flag_highlights_sprite_dc_),
                                          must(must(flag_highlights_sprite_array_).item(flag_highlight_cell)), true);
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void WAR_MAP_DIALOG::draw_unhighlight_flag(std::int32_t country_id) {
  try {
    // Puts back the cell saved by the last draw_highlight_flag. It must therefore get the same
    // country and run before another flag is highlighted.
    const plat::Rect r = flag_rect_array_->item(country_id);
    must(client_dc_).bit_blt(r.left - flag_highlight_margin, r.top - flag_highlight_margin, flag_highlight_width,
                             flag_highlight_height, highlight_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

void WAR_MAP_DIALOG::draw_text_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    GAME& game = must(main_window.game());
    const CAMPAIGN& campaign = must(game.campaign());
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = text_box_rect();
    // Wipes the previous country's text first; the new text would otherwise be drawn over the old.
    buffer.bit_blt(box.left, box.top, box.width(), box.height(), buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
    const std::int32_t id = last_flag_highlighted_;
    const COUNTRY& c = country(id);
    // On the axis turn alignment 1 is written in white, on the other turn alignment 2; all other
    // countries, neutrals included, are gold.
    const plat::Color colour = c.alignment() == (campaign.axis_turn() ? 1 : 2) ? white : *gold();
    const std::string name = main_window.country_names()->item(id) + " (" +
                             main_window.political_alignment_names()->item(c.alignment()) + ":" +
                             std::to_string(c.activation()) + "%)";
    draw_outlined_text(buffer, buffer, name, name_text_rect(), plat::DT_CENTER, arial_font(), colour, black, true,
                       false, false);
    // Runs before the counts are read below, so that they are those of the selected country.
    game.calculate_number_of_resources(id);
    const RESOURCE_STRUCT& counts = must(must(game.resource_info_array()).item(id));
    // One row per icon: its place, its cell in the resource sheet and its number. Capitals count
    // as cities, so 3 cities and 1 capital show "x 4".
    const struct {
      plat::Rect icon;
      std::int32_t cell;
      std::int32_t count;
    } rows[] = {{city_icon_rect(), 4, counts.num_city() + counts.num_capital()},
                {port_icon_rect(), 1, counts.num_port()},
                {oil_icon_rect(), 2, counts.num_oil()},
                {mine_icon_rect(), 3, counts.num_mine()},
                {fortress_icon_rect(), 7, counts.num_fortress()}};
    for (const auto& row : rows) {
      window::GLIM_DC_ROUTINES::draw_bitmap(buffer, row.icon.left, row.icon.top, must(resource_sprites_dc_),
                                            must(must(resource_sprites_array_).item(row.cell)), false);
      // Starts 5 pixels right of the icon and shares its lower edge: an icon at {80, 507, 111,
      // 538} puts the text at {116, 521, 156, 538}.
      const plat::Rect text{row.icon.right + 5, row.icon.bottom - 17, row.icon.right + 45, row.icon.bottom};
      draw_outlined_text(buffer, buffer, "x " + std::to_string(row.count), text, plat::DT_LEFT, arial_font(), colour,
                         black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_text_to_buffer");
  }
}

void WAR_MAP_DIALOG::draw_text_to_screen() {
  try {
    // Shows only the box, so draw_text_to_buffer has to come first.
    copy_rect(must(client_dc_), must(client_buffer_dc_), text_box_rect());
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

// Clears the box in the buffer as well as on the screen, so that a later copy cannot bring the old
// text back. Without a catch of its own, it passes exceptions to the caller.
void WAR_MAP_DIALOG::restore_text_box() {
  const plat::Rect box = text_box_rect();
  must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height(), buffer_dc_.get(), 0, 0,
                                  plat::Rop::SRCCOPY);
  copy_rect(must(client_dc_), must(client_buffer_dc_), box);
}

// --- child dialogs and release ---

ref<INFORMATION_MESSAGE_DIALOG> WAR_MAP_DIALOG::information_message_dialog() {
  // A static inside the function: one holder serves all objects of this class, and the dialog is
  // made at the first request rather than in the set-up.
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

ref<QUESTION_MESSAGE_DIALOG> WAR_MAP_DIALOG::question_message_dialog() {
  static ONCE<ref<QUESTION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<QUESTION_MESSAGE_DIALOG>(this); });
}

// The device contexts go before the bitmaps they were made from. Resetting an empty pointer does
// nothing, so a second call does no harm.
void WAR_MAP_DIALOG::release_resources() {
  flag_highlights_sprite_dc_.reset();
  resource_sprites_dc_.reset();
  highlight_buffer_dc_.reset();
  buffer_dc_.reset();
  flag_highlights_bitmap_.reset();
  resource_sprites_bitmap_.reset();
  highlight_buffer_bitmap_.reset();
  buffer_bitmap_.reset();
}

void WAR_MAP_DIALOG::on_destroy() {
  // The dialog's own pictures go first, while the base class is still intact.
  release_resources();
  GAME_DIALOG::on_destroy();
}

// Gives a reference, so callers need no null test; the layout methods let the FAILURE through, the
// drawing methods catch it.
MAIN_WINDOW& WAR_MAP_DIALOG::main() const {
  if (!main_window_) throw FAILURE("The war map has no main window");
  return *main_window_;
}

// Looked up through the game and its campaign on each call, so no country of a replaced campaign
// is kept here.
COUNTRY& WAR_MAP_DIALOG::country(std::int32_t id) const {
  const CAMPAIGN& campaign = must(must(main().game()).campaign());
  return must(must(campaign.country_array()).item(id));
}

}  // namespace qv7::game
