#pragma once
// The composed picture of the summary pop-ups: a top picture, `line_count`
// middle rows and a bottom picture, centred over the main window (all at
// the top picture's left edge), with a spacer picture between entries.

#include <cstdint>
#include <memory>
#include <string>

#include <vector>

#include "game/dialogs/splashes/splash_dialog.hpp"
#include "game/initialization/summary_entry.hpp"

namespace qv7::game {

class SPLASH_ROWS_DIALOG : public SPLASH_DIALOG {
 public:
  void on_paint() override;
  // Releases the row pictures, then the base resources.
  void on_destroy() override;

  std::int32_t line_count() const { return line_count_; }
  std::int32_t dialog_height() const { return dialog_height_; }

 protected:
  // Set-up: the contexts, the top picture and the middle, bottom and
  // spacer pictures.
  void load_row_pictures(const std::string& top);
  // Draws the entries straight onto the screen after the picture.
  virtual void draw_summary_text() = 0;

  // Geometry of the composed picture (CW, CH the client size).
  std::int32_t top_width() const;
  std::int32_t top_height() const;
  std::int32_t middle_height() const;
  // Picture's left edge CW/2 - TW/2 and top edge CH/2 - H/2.
  std::int32_t picture_left();
  std::int32_t picture_top();
  // The spacer centred across the picture and in the row whose top is y.
  void draw_spacer_to_screen(std::int32_t row_top);
  // line_count: one row per entry and a spacer row between two, at most
  // most_lines (none: no limit); then the picture's height.
  void set_rows_for(std::int32_t entries, std::int32_t most_lines);
  // The first most_entries entries, one every two rows: the flag at both
  // ends (summaries: 0 and 7 show none), the text centred between them and
  // a spacer after each but the last drawn.
  void draw_entry_rows(const std::vector<SUMMARY_ENTRY>& entries, std::int32_t most_entries, bool seven_is_no_flag);

  std::shared_ptr<plat::Bitmap> dialog_middle_bitmap_;
  std::shared_ptr<plat::Bitmap> dialog_bottom_bitmap_;
  std::shared_ptr<plat::Bitmap> dialog_spacer_bitmap_;
  std::int32_t dialog_height_ = 0;
  std::int32_t line_count_ = 0;
};

}  // namespace qv7::game
