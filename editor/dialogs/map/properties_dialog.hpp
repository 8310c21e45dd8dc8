#pragma once
// The properties dialog: what lies on the edited layer at the map position
// last under the mouse. A river's, terrain feature's or resource's name, a
// resource's level and a fortification's overrun flag; a unit's name,
// strength (supply of transports), experience, entrenchment (supply of
// naval units) and research-bounded levels, with a details pane comparing
// its combat values and cost with its owner's tables.
//
// Its sources: make, set-up and the picture; the resource side and the
// control events; the unit side with OK and Cancel; the arrows and the
// recomputation of a unit's values from its levels.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7 {
class CAMPAIGN;
class FORTIFICATION;
class LAND_UNIT;
class PARATROOPS;
class RESOURCE;
class TERRAIN;
class TILE;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

class PROPERTIES_DIALOG : public EDITOR_DIALOG {
 public:
  // Binds the dialog to template 118.
  void make(COMPOSITE_EDITOR_WINDOW& parent);

  void setup_dialog() override;
  void on_paint() override;
  void on_timer(int id) override;
  void on_set_focus() override;
  void notify(plat::Window& control, int code) override;
  void on_menu_command(int id) override;
  void on_vertical_scroll(plat::Window& bar, int code) override;
  void on_vertical_scroll_control(int code, plat::ScrollBar& bar);
  void on_ok();
  void on_cancel();

  void set_resource_level_scroll_bars();
  void set_resource_details_text();
  void set_resource_level_info();
  void set_unit_level_scroll_bars();
  void set_unit_details_text();
  void set_unit_level_research_combat_target_info();

  ref<ARRAY<std::string>> terrain_names();
  ref<ARRAY<std::string>> resource_names();
  ref<ARRAY<std::string>> unit_names();
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> research_names();

  bool details() const { return details_; }
  std::int32_t original_cost() const { return original_cost_; }
  const ref<UNIT>& unit() const { return unit_; }
  const ref<RESOURCE>& resource() const { return resource_; }
  // properties_edit1 .. 7: the name, rows 1 to 3 and the three level rows.
  plat::EditBox& properties_edit(std::int32_t n) { return *edits_.at(static_cast<std::size_t>(n - 1)); }
  // properties_scrollbar1 .. 6: rows 1 to 3 and the three level rows.
  plat::ScrollBar& properties_scrollbar(std::int32_t n) { return *bars_.at(static_cast<std::size_t>(n - 1)); }
  // properties_static1 .. 54, but the group boxes 8, 9 and 52.
  plat::StaticText& properties_static(std::int32_t n) { return *statics_.at(n); }
  plat::PushButton& properties_button1() { return *properties_button1_; }
  plat::CheckBox& properties_check1() { return *properties_check1_; }

 private:
  COMPOSITE_EDITOR_WINDOW* parent_window_ = nullptr;
  ref<CAMPAIGN> campaign_;
  ref<TILE> tile_;
  ref<RESOURCE> resource_;
  ref<FORTIFICATION> fortress_resource_;
  ref<TERRAIN> terrain_;
  ref<TERRAIN> river_terrain_;
  ref<UNIT> unit_;
  ref<LAND_UNIT> land_unit_;
  ref<PARATROOPS> paratroops_unit_;
  bool details_ = false;
  std::int32_t original_cost_ = 0;
  // The sprite index the unit had when the dialog opened.
  std::int32_t index_at_set_up_ = 0;

  std::unique_ptr<plat::PushButton> id_ok_;
  std::unique_ptr<plat::PushButton> properties_button1_;
  std::unique_ptr<plat::CheckBox> properties_check1_;
  std::vector<std::unique_ptr<plat::EditBox>> edits_;
  std::vector<std::unique_ptr<plat::ScrollBar>> bars_;
  std::map<std::int32_t, std::unique_ptr<plat::StaticText>> statics_;
  std::vector<std::unique_ptr<plat::GroupBox>> group_boxes_;

  COMPOSITE_EDITOR_WINDOW& main_window() const;
  void make_controls();
  void set_up_unit();
  void show_row(std::int32_t row, bool shown);
  std::int32_t row_value(std::int32_t row);
  float experience_value();
  void narrow();
  void draw_picture();
  bool transport() const;
  // The value boxes of the details pane.
  plat::StaticText& value_box(std::int32_t control_id) { return properties_static(control_id - 1597); }
};

}  // namespace qv7::editor
