#pragma once
// A single-line edit control. The game's dialogs keep it hidden and 100 x 1
// pixels in size, give it the keyboard focus and draw its text themselves;
// the control keeps the text, the caret and the selection, applies the text
// limit and tells its parent of every change at once (notify with
// EN_CHANGE), also of changes the program makes with set_text, so that a
// change made inside the parent's notify notifies again before that call
// returns.
//
// Keys: printable characters replace the selection or insert at the caret
// while the limit allows; Backspace deletes the selection or the character
// before the caret; Delete the one after it; Home, End, Left and Right move
// the caret; Ctrl+V pastes the clipboard's first line, cut to the limit.
// Texts are Windows-1252 bytes, one per character.

#include <cstdint>
#include <string>

#include "platform/win/window.hpp"

namespace plat {

class Edit : public Window {
 public:
  static constexpr std::int32_t default_limit = 30000;

  bool takes_text() const override { return true; }

  // Creates the control as a child of parent (client coordinates).
  void create_control(Window& parent, Rect rect, int control_id, bool visible = true);

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit), puts the caret at its start and
  // notifies the parent.
  void set_text(const std::string& text);
  void set_limit_text(std::int32_t limit);
  std::int32_t limit_text() const { return limit_; }
  // Selects [start, end); equal ends place the caret. -1 means the end.
  void set_sel(std::int32_t start, std::int32_t end);
  std::int32_t selection_start() const { return sel_start_; }
  std::int32_t selection_end() const { return sel_end_; }

  void on_char(int character) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  int class_cursor() const override;

 private:
  std::string text_;
  std::int32_t limit_ = default_limit;
  std::int32_t sel_start_ = 0;
  std::int32_t sel_end_ = 0;

  void replace_selection(const std::string& insert);
  void changed();
};

}  // namespace plat
