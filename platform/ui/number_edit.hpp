#pragma once
// A visible edit box with the styles of value boxes: digits only (other
// typed characters are dropped) and read-only (no typing, no deletion,
// paste refused). Text set by the program is kept as given and notifies as
// in every edit.

#include "platform/ui/edit_box.hpp"

namespace plat {

class NumberEdit : public EditBox {
 public:
  void create_number_edit(Window& parent, Rect rect, int control_id, bool digits_only, bool read_only);
  bool read_only() const { return read_only_; }

  // Read-only, the box shows its text on the dialog face; disabled, greyed.
  void on_paint() override;
  void on_char(int character) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;

 private:
  bool digits_only_ = false;
  bool read_only_ = false;
};

}  // namespace plat
