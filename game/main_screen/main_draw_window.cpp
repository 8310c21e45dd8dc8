/*
 * Composes the start screens in an off-screen client buffer, then copies the finished picture to
 * the window. The splash and main-menu compositions save the area under the chat lines before
 * drawing them, so draw_debug_list_to_buffer can later restore that background and redraw the text
 * alone. The credits page has its own buffer, which draw_credits_to_buffer must fill before the
 * page is rolled or shown. Pictures, contexts and geometry come from the base class and must be
 * initialized before drawing starts.
 */
#include "game/main_screen/main_draw_window.hpp"

#include "common/core/failure.hpp"
#include "game/initialization/font_colors.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"

namespace qv7::game {

using window::GLIM_DC_ROUTINES;

namespace {

const plat::Color text_light_grey = plat::Color::rgb(192, 192, 192);

// The contributor lines of the credits page.
const char* const contributors[] = {
    "Ardent Lane",        "Corin Vale",     "Mira Holt",     "Tobias Wren",   "Ilse Marrow", "Jonas Pike",
    "Petra Galloway",     "Rune Ashby",     "Selma Thorne",  "Dorian Quill",  "Hanna Vey"};

}  // namespace

// Leaves the client buffer as it was, so a repaint from the buffer brings back the cell drawn
// there. Buttons are numbered 1 to 6, like the rectangle array.
void MAIN_DRAW_WINDOW::draw_main_menu_button_to_screen(std::int32_t button, std::int32_t cell) {
  try {
    GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_dc_), *main_menu_button_rects(), button,
                                          must(main_menu_buttons_dc_), must(main_menu_buttons_sprite_array_), cell,
                                          true);
  } catch (...) {
    rescue("draw_main_menu_button_to_screen");
  }
}

void MAIN_DRAW_WINDOW::draw_main_menu_button_to_buffer(std::int32_t button, std::int32_t cell) {
  try {
    GLIM_DC_ROUTINES::draw_bitmap_in_rect(must(client_buffer_dc_), *main_menu_button_rects(), button,
                                          must(main_menu_buttons_dc_), must(main_menu_buttons_sprite_array_), cell,
                                          true);
  } catch (...) {
    rescue("draw_main_menu_button_to_buffer");
  }
}

void MAIN_DRAW_WINDOW::draw_all_main_menu_buttons_to_buffer() {
  try {
    for (std::int32_t button = 1; button <= 6; ++button) draw_main_menu_button_to_buffer(button, 1);
  } catch (...) {
    rescue("draw_all_main_menu_buttons_to_buffer");
  }
}

void MAIN_DRAW_WINDOW::draw_small_message_popup_to_screen(const std::string& text) {
  try {
    const plat::Bitmap& frame = must(small_popup_message_bitmap_);
    const plat::Rect client = client_rect();
    plat::Dc source(small_popup_message_bitmap_);
    // Both coordinates sit 2 pixels up and left of the centre: a 300 by 100 frame in a 1024 by 768
    // client lands at 512 - 150 - 2 = 360 and 384 - 50 - 2 = 332.
    must(client_dc_).bit_blt(client.width() / 2 - frame.width() / 2 - 2, client.height() / 2 - frame.height() / 2 - 2,
                             frame.width(), frame.height(), &source, 0, 0, plat::Rop::SRCCOPY);
    draw_outlined_text(*client_dc_, *client_dc_, text, client, 37, arial_font(), white, black, true, false, false);
  } catch (...) {
    rescue("draw_small_message_popup_to_screen");
  }
}

void MAIN_DRAW_WINDOW::draw_credits_to_buffer() {
  try {
    plat::Dc& page = must(credits_buffer_dc_);
    const plat::Rect whole = credits_rect();
    // Clears the page first, since the lines are drawn over what is there; BLACKNESS needs no
    // source, hence the null.
    page.bit_blt(0, 0, whole.width(), whole.height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
    auto line = [&](std::int32_t top, const std::string& text, plat::Color color) {
      draw_outlined_text(page, page, text, credits_line_rect(top), 1, arial_15_semibold_font(), color, black, true,
                         false, false);
    };
    // Headings, each with its contributors 17 pixels lower; group three has
    // three contributor lines.
    struct Group {
      std::int32_t top;
      const char* key;
      int contributors;
    };
    // A group with one contributor takes 48 pixels and each further name adds 15, so group three
    // takes 78 and group four starts at 96 + 78 = 174. The counts must add up to the length of the
    // contributors array, 11, because the index runs on across groups.
    static constexpr Group groups[] = {{0, "#CREDITS_TEXT_1=", 1},   {48, "#CREDITS_TEXT_2=", 1},
                                       {96, "#CREDITS_TEXT_3=", 3},  {174, "#CREDITS_TEXT_4=", 1},
                                       {222, "#CREDITS_TEXT_5=", 1}, {270, "#CREDITS_TEXT_6=", 1},
                                       {318, "#CREDITS_TEXT_7=", 1}, {366, "#CREDITS_TEXT_8=", 1},
                                       {414, "#CREDITS_TEXT_9=", 1}};
    int next_contributor = 0;
    for (const Group& group : groups) {
      line(group.top, localized_text(group.key), white);
      for (int i = 0; i < group.contributors; ++i) {
        line(group.top + 17 + 15 * i, contributors[next_contributor++], text_light_grey);
      }
    }
    line(462, localized_text("#CREDITS_TEXT_10="), white);
    const plat::Bitmap& logo = must(velmar_bitmap_);
    plat::Dc logo_dc(velmar_bitmap_);
    page.bit_blt(275 - logo.width() / 2, 484, logo.width(), logo.height(), &logo_dc, 0, 0, plat::Rop::SRCCOPY);
    line(550, localized_text("#COPYRIGHT="), white);
    line(565, localized_text("#PUBLISHER=") + ".  " + localized_text("#RIGHTS="), white);
  } catch (...) {
    rescue("draw_credits_to_buffer");
  }
}

void MAIN_DRAW_WINDOW::draw_credits_to_screen(std::int32_t from, std::int32_t to) {
  try {
    const plat::Rect area = credits_rect();
    std::int32_t position = from;
    // The position is how far the page's top lies below the top of its area. It only counts down,
    // so from must not be less than to; equal values draw nothing.
    while (position != to) {
      --position;
      delay(30);
      // The copied height shrinks with the position to keep the page inside its area: at position
      // 100 the first 480 of its 580 rows go to area.top + 100.
      must(client_dc_).bit_blt(area.left, area.top + position, area.width(), area.height() - position,
                               credits_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
    }
  } catch (...) {
    rescue("draw_credits_to_screen");
  }
}

void MAIN_DRAW_WINDOW::draw_debug_list_to_buffer() {
  try {
    const plat::Rect area = debug_list_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    // Puts back the saved background first, or new text would pile up on the old. Without a chat
    // list this still wipes earlier lines.
    buffer.bit_blt(area.left, area.top, area.width(), area.height(), debug_list_buffer_dc_.get(), 0, 0,
                   plat::Rop::SRCCOPY);
    if (!chat_list_) return;
    plat::Rect line{area.left, area.top, area.right, area.top + 17};
    // Items count from 1. Three lines of 17 pixels exactly fill the 51-pixel area; a fourth would
    // fall outside the saved background.
    for (std::int32_t i = 1; i <= 3 && i <= chat_list_->count(); ++i) {
      const CHAT_STRUCT& chat = *chat_list_->i_th(i);
      draw_outlined_text(buffer, buffer, " " + chat.string, line, 0, arial_15_bold_font(), chat.color, black, false,
                         false, true);
      line = line.offset(0, 17);
    }
  } catch (...) {
    rescue("draw_debug_list_to_buffer");
  }
}

void MAIN_DRAW_WINDOW::draw_splash_screen(const std::shared_ptr<plat::Bitmap>& splash_bitmap) {
  const plat::Bitmap& splash = must(splash_bitmap);
  plat::Dc& buffer = must(client_buffer_dc_);
  const plat::Rect client = client_rect();
  buffer.bit_blt(0, 0, screen_width(), screen_height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
  plat::Dc picture(splash_bitmap);
  buffer.bit_blt(client.width() / 2 - splash.width() / 2, client.height() / 2 - splash.height() / 2, splash.width(),
                 splash.height(), &picture, 0, 0, plat::Rop::SRCCOPY);
  const plat::Rect list = debug_list_rect();
  // Saves the background before the chat lines go on top; taken later, the copy would contain
  // their text and could no longer erase it.
  must(debug_list_buffer_dc_).bit_blt(0, 0, list.width(), list.height(), &buffer, list.left, list.top,
                                      plat::Rop::SRCCOPY);
  draw_debug_list_to_buffer();
  must(client_dc_).bit_blt(0, 0, client.width(), client.height(), &buffer, 0, 0, plat::Rop::SRCCOPY);
}

void MAIN_DRAW_WINDOW::draw_main_screen() {
  plat::Dc& buffer = must(client_buffer_dc_);
  const plat::Rect client = client_rect();
  buffer.bit_blt(0, 0, screen_width(), screen_height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
  const plat::Bitmap& picture = must(main_screen_bitmap_);
  const plat::Point origin = main_screen_origin();
  plat::Dc picture_dc(main_screen_bitmap_);
  buffer.bit_blt(origin.x, origin.y, picture.width(), picture.height(), &picture_dc, 0, 0, plat::Rop::SRCCOPY);
  draw_all_main_menu_buttons_to_buffer();
  draw_outlined_text(buffer, buffer, version(), version_text_rect(), 2, courier_14_font(), text_light_grey, black, true,
                     false, false);
  const plat::Rect list = debug_list_rect();
  // The picture, buttons and version must be in the buffer by now, since later chat updates
  // restore this copy.
  must(debug_list_buffer_dc_).bit_blt(0, 0, list.width(), list.height(), &buffer, list.left, list.top,
                                      plat::Rop::SRCCOPY);
  draw_debug_list_to_buffer();
  must(client_dc_).bit_blt(0, 0, client.width(), client.height(), &buffer, 0, 0, plat::Rop::SRCCOPY);
  // Must follow the copy to the window, which would otherwise cover this text.
  draw_main_menu_text(localized_text("#MAIN_MENU="));
}

void MAIN_DRAW_WINDOW::draw_main_menu_text(const std::string& text) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, main_menu_text_rect(), 1, courier_16_font(),
                     white, black, true, true, false);
}

void MAIN_DRAW_WINDOW::draw_credits_screen() {
  plat::Dc& buffer = must(client_buffer_dc_);
  const plat::Rect client = client_rect();
  buffer.bit_blt(0, 0, screen_width(), screen_height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
  // The page is copied only at scroll position 0, where it fills its area; at other positions this
  // paints black and leaves the page to draw_credits_to_screen.
  if (credits_y_ == 0) {
    const plat::Rect area = credits_rect();
    buffer.bit_blt(area.left, area.top, area.width(), area.height(), credits_buffer_dc_.get(), 0, 0,
                   plat::Rop::SRCCOPY);
  }
  must(client_dc_).bit_blt(0, 0, client.width(), client.height(), &buffer, 0, 0, plat::Rop::SRCCOPY);
}

}  // namespace qv7::game
