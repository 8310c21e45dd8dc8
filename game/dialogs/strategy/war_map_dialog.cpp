// The war map's set-up, layout, painting, map, flags, selection frame, text
// box and release.
#include "game/dialogs/strategy/war_map_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource_struct.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Sets up, lays out and paints the war map. A paint composes the face, map, flags and buttons in
// the client buffer, shows it, and then draws either the selection or the hint.
// draw_flags_to_buffer also fills flag_rect_array_, which the flag drawing and the mouse hit tests
// read by country id, so it has to run before them. last_flag_highlighted_ holds the selected
// country, -1 for none; the text about that country is composed in the buffer and then copied to
// the screen.
constexpr std::int32_t neutral_flag = 7;

// The frame cell of a country's flag: by alignment and full activation; 0
// for a neutral.
std::int32_t frame_cell(const COUNTRY& c) {
  const bool full = c.activation() == ALIGN::full_activation;
  if (c.alignment() == ALIGN::allied_alignment) return full ? 1 : 3;
  if (c.alignment() == ALIGN::axis_alignment) return full ? 2 : 4;
  return 0;
}

}  // namespace

void WAR_MAP_DIALOG::setup_dialog() {
  try {
    set_up_flag_map("war_map_dialog.bmp");
    MAIN_WINDOW& main_window = main();
    resource_sprites_bitmap_ = load_dialog_picture(execution_path_, main_window, "resource_sprites.bmp");
    resource_sprites_dc_ = picture_dc(resource_sprites_bitmap_);
    resource_sprites_array_ = std::make_shared<window::SPRITE_ARRAY>();
    resource_sprites_array_->make(resource_sprites_bitmap_->width(), resource_sprites_bitmap_->height(),
                                  small_resource_cell, small_resource_cell);
    // Holds the pixels around one flag only, which draw_unhighlight_flag puts back; a selection
    // therefore has to be cleared before the next one is drawn.
    highlight_buffer_bitmap_ = plat::Bitmap::make(flag_highlight_width, flag_highlight_height);
    highlight_buffer_dc_ = picture_dc(highlight_buffer_bitmap_);
    make_text_box_buffer();
    last_flag_highlighted_ = -1;
    flag_highlighted_ = false;
    show_activations_ = false;
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    // State 4 disables a button: the mouse code neither presses nor highlights it. Declaring war
    // gets it when the game is already over at set-up; the other two buttons start enabled.
    button_states_ = {must(must(main_window.game()).campaign()).game_over() ? 4 : 0, 0, 0};
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// --- layout ---

WAR_MAP_DIALOG::FACE WAR_MAP_DIALOG::face() {
  const plat::Rect client_area = client_rect();
  // The bottom edge is the middle of the client area plus half the picture: a client 768 high with
  // a picture 600 high gives 384 + 300 = 684.
  return {picture_left(), picture_top(), client_area.height() / 2 + must(dialog_bitmap_).height() / 2,
          client_area.width() / 2};
}

// The buttons stand in a column right of the centre line, 47 pixels apart.
plat::Rect WAR_MAP_DIALOG::button_rect(std::int32_t row) {
  const FACE f = face();
  // Row 2 runs from b - 154 + 94 = b - 60 to b - 20; a height of 40 at a step of 47 leaves 7
  // pixels between buttons.
  const std::int32_t top = f.b - 154 + 47 * row;
  return {f.m + 140, top, f.m + 359, top + 40};
}

plat::Rect WAR_MAP_DIALOG::declare_war_button_rect() { return button_rect(0); }

plat::Rect WAR_MAP_DIALOG::activations_button_rect() { return button_rect(1); }

plat::Rect WAR_MAP_DIALOG::close_button_rect() { return button_rect(2); }

plat::Rect WAR_MAP_DIALOG::name_text_rect() {
  const FACE f = face();
  return {f.l, f.b - 120, f.m, f.b - 103};
}

// Lies 24 pixels below the name line and overlaps the resource icons, which works because on_paint
// draws either the hint or the country text.
plat::Rect WAR_MAP_DIALOG::hint_text_rect() {
  const FACE f = face();
  return {f.l, f.b - 96, f.m, f.b - 79};
}

// The resource icons stand in a row in the text box, 75 pixels apart.
plat::Rect WAR_MAP_DIALOG::resource_icon_rect(std::int32_t column) {
  const FACE f = face();
  const std::int32_t left = f.l + 80 + 75 * column;
  return {left, f.b - 93, left + small_resource_cell, f.b - 62};
}

plat::Rect WAR_MAP_DIALOG::city_icon_rect() { return resource_icon_rect(0); }

plat::Rect WAR_MAP_DIALOG::port_icon_rect() { return resource_icon_rect(1); }

plat::Rect WAR_MAP_DIALOG::oil_icon_rect() { return resource_icon_rect(2); }

plat::Rect WAR_MAP_DIALOG::mine_icon_rect() { return resource_icon_rect(3); }

plat::Rect WAR_MAP_DIALOG::fortress_icon_rect() { return resource_icon_rect(4); }

// Has to enclose what is drawn about a country, as this is the area copied to the screen. It runs
// from b - 125 to b - 37 and takes in the hint line too.
plat::Rect WAR_MAP_DIALOG::text_box_rect() {
  const plat::Rect name = name_text_rect();
  return {name.left - 5, name.top - 5, name.right + 5, city_icon_rect().bottom + 25};
}

ref<ARRAY<plat::Rect>> WAR_MAP_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 2);
  rects->put(declare_war_button_rect(), 0);
  rects->put(activations_button_rect(), 1);
  rects->put(close_button_rect(), 2);
  return rects;
}

// Buttons 0, 1 and 2 give 40001, 40002 and 40003, the cases of on_menu_command; other numbers give
// 0, which that method ignores.
std::int32_t WAR_MAP_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button >= 0 && button <= 2 ? 40001 + button : 0;
}

// --- painting ---

void WAR_MAP_DIALOG::on_paint() {
  try {
    if (!fit_over_parent()) return;
    if (shown_over(*information_message_dialog()) || shown_over(*question_message_dialog())) return;
    compose_map_face();
    draw_map_to_buffer();
    draw_flags_to_buffer();
    draw_button_to_buffer(0, button_states_[0] == 4 ? 4 : button_normal);
    draw_button_to_buffer(1, button_normal);
    draw_button_to_buffer(2, button_normal);
    show_face();
    if (last_flag_highlighted_ == -1) {
      draw_hint();
    } else {
      // The selection frame is drawn on the screen and not in the buffer, so showing the face
      // wipes it and it has to be drawn again.
      draw_highlight_flag(last_flag_highlighted_);
      draw_text_to_buffer();
      draw_text_to_screen();
    }
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// Reads the rectangle from flag_rect_array_, so the country's entry has to be stored before the
// call. With activations shown, the number is blue for the Axis, red for the Allies and black for
// a neutral.
void WAR_MAP_DIALOG::draw_flag(plat::Dc& target, std::int32_t country_id) {
  const plat::Rect r = flag_rect_array_->item(country_id);
  draw_flag_sprite(target, r.left, r.top, show_activations_ ? neutral_flag : country_id);
  if (!show_activations_) return;
  const COUNTRY& c = country(country_id);
  plat::Color colour = black;
  if (c.alignment() == ALIGN::axis_alignment) colour = plat::Color::rgb(0, 0, 255);
  else if (c.alignment() == ALIGN::allied_alignment)
    colour = plat::Color::rgb(255, 50, 50);
  const plat::Rect number{r.left, r.top + 4, r.right, r.bottom + 4};
  draw_outlined_text(target, target, std::to_string(c.activation()), number, plat::DT_CENTER, arial_font(), colour,
                     plat::Color::rgb(192, 192, 192), true, false, false);
}

void WAR_MAP_DIALOG::draw_flags_to_buffer() {
  try {
    const GAME& game = must(main().game());
    flag_rect_array_ = std::make_shared<ARRAY<plat::Rect>>(1, 45);
    const plat::Rect map = map_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    for (std::int32_t id = 1; id <= 45; ++id) {
      const COUNTRY& c = country(id);
      // Such a country gets a rectangle of no size instead of a flag, so that the array still has
      // an entry for each id from 1 to 45.
      if (c.surrendered() || c.annexed() || !c.capitals_list() || c.capitals_list()->is_empty()) {
        flag_rect_array_->put(plat::Rect{0, 0, 0, 0}, id);
        continue;
      }
      // The first capital in the list places the flag, even when the country has several.
      const plat::Rect r = capital_flag_rect(must(c.capitals_list()->first()), map, game);
      flag_rect_array_->put(r, id);
      draw_flag(buffer, id);
      if (const std::int32_t frame = frame_cell(c); frame != 0) draw_flag_frame(buffer, r, frame);
    }
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

// Draws on the screen and leaves the client buffer as it is. Redrawing the flag first brings it
// above an overlapping neighbour with a higher id, since draw_flags_to_buffer paints in id order.
void WAR_MAP_DIALOG::draw_highlight_flag(std::int32_t country_id) {
  try {
    plat::Dc& screen = must(client_dc_);
    draw_flag(screen, country_id);
    const plat::Rect r = flag_rect_array_->item(country_id);
    const std::int32_t x = r.left - flag_highlight_margin, y = r.top - flag_highlight_margin;
    // Taken from the buffer, not from the screen, where the flag has just been redrawn; the margin
    // covers the selection frame around the flag.
    must(highlight_buffer_dc_).bit_blt(0, 0, flag_highlight_width, flag_highlight_height, client_buffer_dc_.get(), x,
                                       y, plat::Rop::SRCCOPY);
    draw_flag_frame(screen, r, flag_highlight_cell);
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

// Copies the saved pixels back, so it needs the id that was highlighted last: another id would put
// them in the wrong place, and -1 has no rectangle.
void WAR_MAP_DIALOG::draw_unhighlight_flag(std::int32_t country_id) {
  try {
    const plat::Rect r = flag_rect_array_->item(country_id);
    must(client_dc_).bit_blt(r.left - flag_highlight_margin, r.top - flag_highlight_margin, flag_highlight_width,
                             flag_highlight_height, highlight_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

// Describes the country in last_flag_highlighted_, which has to be a real id by now. The result
// becomes visible only with draw_text_to_screen.
void WAR_MAP_DIALOG::draw_text_to_buffer() {
  try {
    MAIN_WINDOW& main_window = main();
    GAME& game = must(main_window.game());
    const CAMPAIGN& campaign = must(game.campaign());
    restore_text_box_in_buffer();
    plat::Dc& buffer = must(client_buffer_dc_);
    const std::int32_t id = last_flag_highlighted_;
    const COUNTRY& c = country(id);
    // White marks a country of the side whose turn it is; gold marks the opposing side and the
    // neutrals alike.
    const plat::Color colour =
        c.alignment() == (campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment) ? white : *gold();
    const std::string name = main_window.country_names()->item(id) + " (" +
                             main_window.political_alignment_names()->item(c.alignment()) + ":" +
                             std::to_string(c.activation()) + "%)";
    draw_outlined_text(buffer, buffer, name, name_text_rect(), plat::DT_CENTER, arial_font(), colour, black, true,
                       false, false);
    // Has to come before the read below, which picks up the counts this call works out for the
    // country.
    game.calculate_number_of_resources(id);
    const RESOURCE_STRUCT& counts = must(must(game.resource_info_array()).item(id));
    // The cell picks the picture in the sheet and differs from the column: the fortress stands in
    // column 4 but uses cell 7. Capitals count as cities, so 6 cities and 1 capital give "x 7".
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
    copy_rect(must(client_dc_), must(client_buffer_dc_), text_box_rect());
  } catch (...) {
    rescue_feature("draw_text_to_screen");
  }
}

// Passes the screen and the buffer together, so no copy follows, unlike the country text, which is
// drawn in the buffer and then copied.
void WAR_MAP_DIALOG::draw_hint() {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), main().localized_text("#WAR_MAP_DIALOG_TEXT_6="),
                     hint_text_rect(), plat::DT_CENTER, arial_font(), white, black, true, false, false);
}

// Needs a selected country, and leaves last_flag_highlighted_ unchanged for the caller to set. It
// does not bring the hint back.
void WAR_MAP_DIALOG::clear_selection() {
  draw_unhighlight_flag(last_flag_highlighted_);
  restore_text_box_in_buffer();
  copy_rect(must(client_dc_), must(client_buffer_dc_), text_box_rect());
}

// --- child dialogs and release ---

ref<INFORMATION_MESSAGE_DIALOG> WAR_MAP_DIALOG::information_message_dialog() {
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

ref<QUESTION_MESSAGE_DIALOG> WAR_MAP_DIALOG::question_message_dialog() {
  static ONCE<ref<QUESTION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<QUESTION_MESSAGE_DIALOG>(this); });
}

// Each drawing context goes before the bitmap it was made on, so that no context is left holding a
// released picture.
void WAR_MAP_DIALOG::release_resources() {
  resource_sprites_dc_.reset();
  highlight_buffer_dc_.reset();
  resource_sprites_bitmap_.reset();
  highlight_buffer_bitmap_.reset();
}

void WAR_MAP_DIALOG::on_destroy() {
  release_resources();
  FLAG_MAP_DIALOG::on_destroy();
}

}  // namespace qv7::game
