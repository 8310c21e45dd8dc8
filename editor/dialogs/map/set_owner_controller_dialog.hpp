#pragma once
// The set owner/occupier dialog: a new owner and occupier for the tiles
// selected on the map. The owner list holds the countries; the occupier
// list only the countries that may control a tile of the chosen owner.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/group_box.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class SET_OWNER_CONTROLLER_DIALOG : public EDITOR_DIALOG {
 public:
  // Binds the dialog to template 111.
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  void set_owner_list();
  void set_occupier_list();
  // Hands owner and occupier to the main window, or warns.
  void on_ok();
  ref<ARRAY<std::string>> country_names();

  std::int32_t current_country() const { return current_country_; }
  const std::vector<std::int32_t>& occupier_data_list() const { return occupier_data_list_; }
  plat::ListBox& set_owner_controller_list1() { return *set_owner_controller_list1_; }
  plat::ListBox& set_owner_controller_list2() { return *set_owner_controller_list2_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  ref<CAMPAIGN> campaign_;
  std::int32_t current_country_ = 0;
  std::vector<std::int32_t> occupier_data_list_;
  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::GroupBox> set_owner_controller_static1_;
  std::unique_ptr<plat::GroupBox> set_owner_controller_static2_;
  std::unique_ptr<plat::ListBox> set_owner_controller_list1_;
  std::unique_ptr<plat::ListBox> set_owner_controller_list2_;
  std::unique_ptr<plat::PushButton> id_cancel_;

  void owner_chosen();
  bool may_occupy(std::int32_t i) const;
};

}  // namespace qv7::editor
