#pragma once
// A dialog the country data dialog opens on the country it shows: made with
// it as parent, reading texts and names through the editor window behind it.

#include <cstdint>
#include <string>

#include "common/core/array.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"

namespace plat {
class ListBox;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class COUNTRY_DATA_DIALOG;

class COUNTRY_DATA_SUBDIALOG : public EDITOR_DIALOG {
 public:
  COUNTRY_DATA_DIALOG* parent_window() const { return parent_window_; }

 protected:
  // Makes the dialog on parent; a failure is reported as name's "make".
  void make_subdialog(COUNTRY_DATA_DIALOG& parent, int resource, const std::string& caption,
                      std::int32_t width_units, std::int32_t height_units, const std::string& name);
  // The editor window behind the country data dialog.
  COMPOSITE_EDITOR_WINDOW& main_window() const;
  std::string text(const std::string& key) const;
  // Every country but the neutral block (id 7), in id order.
  void fill_country_list(plat::ListBox& list, const ARRAY<std::string>& names);
  // OK and Cancel end the dialog; any other command presses its control.
  void end_or_press(int id);

  COUNTRY_DATA_DIALOG* parent_window_ = nullptr;
};

}  // namespace qv7::editor
