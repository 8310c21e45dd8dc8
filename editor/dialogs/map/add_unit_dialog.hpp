#pragma once
// The add unit dialog: the modeless chooser beside the map while units are
// placed. The author picks a country, a unit type (with the number the
// country may still place) and a free name; the dialog prepares that unit
// as the main window's selected sprite, which the next click places.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/base/modeless_dialog.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class ADD_UNIT_DIALOG : public MODELESS_DIALOG {
 public:
  // Binds the dialog to template 122; creates no window.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_move(std::int32_t x, std::int32_t y) override;
  void set_country_list();
  void set_unit_list();
  void set_name_list();
  // After the campaign changed (undo, redo, country data, a unit placed):
  // the country's status line, the counts, names and prepared unit follow,
  // with the type row given selected.
  void refresh(std::int32_t unit_type);

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> unit_names();
  ref<ARRAY<std::string>> political_alignment_names();

  std::int32_t current_country() const { return current_country_; }
  std::int32_t last_selected_unit() const { return last_selected_unit_; }
  std::int32_t available() const { return available_; }
  std::int32_t dialog_x() const { return dialog_x_; }
  std::int32_t dialog_y() const { return dialog_y_; }
  plat::ListBox& add_unit_list1() { return *add_unit_list1_; }
  plat::ComboBox& add_unit_combo1() { return *add_unit_combo1_; }
  plat::ListBox& add_unit_list2() { return *add_unit_list2_; }
  plat::StaticText& add_unit_static4() { return *add_unit_static4_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  ref<CAMPAIGN> campaign_;
  std::string name_;
  std::vector<std::int32_t> name_data_list_;
  std::int32_t dialog_x_ = 0;
  std::int32_t dialog_y_ = 0;
  std::int32_t current_country_ = 0;
  std::int32_t rating_ = 3;
  std::int32_t available_ = 0;
  std::int32_t last_selected_unit_ = 0;
  std::unique_ptr<plat::ListBox> add_unit_list1_;
  std::unique_ptr<plat::ComboBox> add_unit_combo1_;
  std::unique_ptr<plat::ListBox> add_unit_list2_;
  std::vector<std::unique_ptr<plat::StaticText>> labels_;
  std::unique_ptr<plat::StaticText> add_unit_static4_;

  COMPOSITE_EDITOR_WINDOW& main_window() const;
  void country_chosen();
  // The status line: annexed, surrendered, or alignment and activation.
  void write_country_status();
  void type_chosen();
  void prepare_unit();
};

}  // namespace qv7::editor
