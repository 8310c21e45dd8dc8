#pragma once
// A visible single-line edit control: the edit's text, limit and keys in a
// sunken white box, with the caret or the selection shown while it has the
// focus. A click gives it the focus.
//
// A text wider than the box (ES_AUTOHSCROLL): while the box has the focus
// the text scrolls sideways to keep the caret in view; without the focus
// the box shows the text's start and ends it with "..." so that the cut is
// seen.

#include "platform/ui/edit.hpp"

namespace plat {

class EditBox : public Edit {
 public:
  // Replaces the text and repaints.
  void set_box_text(const std::string& text);
  void select_all();

  void on_paint() override;
  void on_char(int character) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_set_focus() override { invalidate(); }
  void on_kill_focus() override { invalidate(); }

  // The first character shown (0 unless the text scrolled).
  std::int32_t first_shown() const { return first_shown_; }
  // The text as the box shows it without the focus.
  std::string shown_text() const;

 protected:
  // A box that takes no typing (read-only or disabled) shows its text in
  // ink on the dialog face, as the system draws such edits.
  void paint_on_face(Color ink);

 private:
  std::int32_t first_shown_ = 0;

  std::int32_t text_room() const;
};

}  // namespace plat
