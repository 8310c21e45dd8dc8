#pragma once
// A visible single-line edit control: the edit's text, limit and keys in a
// sunken white box, with the caret or the selection shown while it has the
// focus. A click gives it the focus.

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
};

}  // namespace plat
