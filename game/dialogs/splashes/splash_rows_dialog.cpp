/*
 * Composes a picture whose height follows the number of entries, then writes the entries over it.
 * An heir loads the pictures, calls set_rows_for and finishes with the base set-up; on_paint
 * stacks top, middle rows and bottom in the buffer, shows it, and calls the heir's
 * draw_summary_text. The row count and height set during set-up are shared by painting and text,
 * so both use the same geometry.
 */
#include "game/dialogs/splashes/splash_rows_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SPLASH_ROWS_DIALOG::load_row_pictures(const std::string& top) {
  // Has to follow begin_activation, because the buffer size and the picture folder come from the
  // main window.
  make_client_resources();
  dialog_bitmap_ = load_picture(top);
  dialog_middle_bitmap_ = load_picture("splash_summary_dialog_middle.bmp");
  dialog_bottom_bitmap_ = load_picture("splash_summary_dialog_bottom.bmp");
  dialog_spacer_bitmap_ = load_picture("splash_summary_dialog_spacer.bmp");
}

std::int32_t SPLASH_ROWS_DIALOG::top_width() const { return must(dialog_bitmap_).width(); }
std::int32_t SPLASH_ROWS_DIALOG::top_height() const { return must(dialog_bitmap_).height(); }
std::int32_t SPLASH_ROWS_DIALOG::middle_height() const { return must(dialog_middle_bitmap_).height(); }

std::int32_t SPLASH_ROWS_DIALOG::picture_left() { return client_rect().width() / 2 - top_width() / 2; }

std::int32_t SPLASH_ROWS_DIALOG::picture_top() { return client_rect().height() / 2 - dialog_height_ / 2; }

void SPLASH_ROWS_DIALOG::on_paint() {
  try {
    cover_with_main_picture();
    plat::Dc& buffer = must(client_buffer_dc_);
    const std::int32_t x = picture_left();
    const std::int32_t y = picture_top();
    draw_picture(buffer, dialog_bitmap_, x, y);
    for (std::int32_t i = 1; i <= line_count_; ++i) {
      draw_picture(buffer, dialog_middle_bitmap_, x, y + top_height() + (i - 1) * middle_height());
    }
    draw_picture(buffer, dialog_bottom_bitmap_, x, y + top_height() + middle_height() * line_count_);
    show_buffer();
    // Runs after the buffer is on the screen, because the rows are drawn to the screen directly.
    draw_summary_text();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void SPLASH_ROWS_DIALOG::draw_spacer_to_screen(std::int32_t row_top) {
  const plat::Bitmap& spacer = must(dialog_spacer_bitmap_);
  // The spacer is centred half a row above row_top, which puts it in the row that ends there. With
  // rows 20 high and row_top 140, its middle is at 130.
  draw_picture(must(client_dc_), dialog_spacer_bitmap_, client_rect().width() / 2 - spacer.width() / 2,
               row_top - middle_height() / 2 - spacer.height() / 2);
}

void SPLASH_ROWS_DIALOG::set_rows_for(std::int32_t entries, std::int32_t most_lines) {
  // Three entries take rows 0, 2 and 4, with spacers in 1 and 3, hence 2 * 3 - 1 = 5.
  line_count_ = 2 * entries - 1;
  if (most_lines > 0 && line_count_ > most_lines) line_count_ = most_lines;
  dialog_height_ = top_height() + middle_height() * line_count_ + must(dialog_bottom_bitmap_).height();
}

void SPLASH_ROWS_DIALOG::draw_entry_rows(const std::vector<SUMMARY_ENTRY>& entries, std::int32_t most_entries,
                                         bool seven_is_no_flag) {
  const plat::Rect area = client_rect();
  const std::int32_t cw = area.width(), ch = area.height();
  const std::int32_t count = static_cast<std::int32_t>(entries.size());
  const std::int32_t shown = most_entries > 0 && count > most_entries ? most_entries : count;
  std::int32_t r = 0;
  for (std::int32_t k = 1; k <= shown; ++k) {
    const SUMMARY_ENTRY& entry = entries[static_cast<std::size_t>(k - 1)];
    // The same sum as picture_top() + top_height() plus r rows, so text lines up with the middle
    // rows painted earlier.
    const std::int32_t y = ch / 2 + middle_height() * r + top_height() - dialog_height_ / 2;
    const std::int32_t x_left = cw / 2 - top_width() / 2 + 25;
    const std::int32_t x_right = top_width() / 2 + cw / 2 - 60;
    // With seven_is_no_flag set, 0 becomes 7 and the test below skips it. Without it, 7 draws its
    // flag, while 0 is turned away by draw_flag_to_screen.
    const std::int32_t flag = entry.country_id == 0 && seven_is_no_flag ? 7 : entry.country_id;
    if (!(seven_is_no_flag && flag == 7)) {
      draw_flag_to_screen(flag, x_left, y);
      draw_flag_to_screen(flag, x_right, y);
    }
    draw_outlined_text(*client_dc_, *client_buffer_dc_, entry.text, plat::Rect{x_left + 35, y + 2, x_right, y + 19},
                       plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE, arial_font(),
                       plat::Color::rgb(0, 0, 0), plat::Color::rgb(192, 192, 192), true, false, false);
    r += 2;
    // r already points at the next entry's row here, so the spacer lands in the row between the
    // two.
    if (k < shown) draw_spacer_to_screen(ch / 2 + middle_height() * r + top_height() - dialog_height_ / 2);
  }
}

// The base releases the top picture along with the contexts and the buffer.
void SPLASH_ROWS_DIALOG::on_destroy() {
  dialog_middle_bitmap_.reset();
  dialog_bottom_bitmap_.reset();
  dialog_spacer_bitmap_.reset();
  SPLASH_DIALOG::on_destroy();
}

}  // namespace qv7::game
