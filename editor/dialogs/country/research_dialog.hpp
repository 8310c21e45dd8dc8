#pragma once
// The research dialog: the research tables of the six major powers. For
// each of the 17 areas the level, maximum level, chits assigned, maximum
// chits and chit cost of one country, and the country's increment and
// maximum research MPP, each moved by arrows and written into the campaign
// at once. A raise of chits or of a cost past the maximum research MPP is
// refused with a warning.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/country/country_data_subdialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7 {
class CAMPAIGN;
class RESEARCH;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class COUNTRY_DATA_DIALOG;

class RESEARCH_DIALOG : public COUNTRY_DATA_SUBDIALOG {
 public:
  // Binds the dialog to template 125 with the country data dialog as parent.
  void make(COUNTRY_DATA_DIALOG& parent);

  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, plat::ScrollBar& bar);
  void show_previously_entered_info();
  void set_country_list();
  void set_scroll_bars();

  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> research_names();

  std::int32_t current_country() const { return current_country_; }
  plat::ListBox& research_list1() { return *research_list1_; }
  // Items 1 to 88 and 1 to 87, as the lists number them.
  plat::EditBox& edit(std::int32_t n) { return *edit_list_.at(static_cast<std::size_t>(n - 1)); }
  plat::ScrollBar& scrollbar(std::int32_t n) { return *scrollbar_list_.at(static_cast<std::size_t>(n - 1)); }

 private:
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 0;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::vector<std::unique_ptr<plat::GroupBox>> group_boxes_;
  std::unique_ptr<plat::ListBox> research_list1_;
  std::vector<std::unique_ptr<plat::EditBox>> edit_list_;
  std::vector<std::unique_ptr<plat::ScrollBar>> scrollbar_list_;
  std::vector<std::unique_ptr<plat::StaticText>> static_list_;
  std::vector<std::unique_ptr<plat::StaticText>> labels_;

  RESEARCH& research() const;
  void make_controls();
  // The column array of a value column 1 to 5.
  ARRAY<std::int32_t>& column(std::int32_t c) const;
};

}  // namespace qv7::editor
