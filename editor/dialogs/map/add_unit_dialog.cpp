/*
 * Chains three choices, country, unit type and name, into a unit ready to be placed on the map. A
 * selection enters through notify, and each stage refills the next: country_chosen fills the type
 * list, type_chosen the name list, and prepare_unit builds the unit and hands it to the main
 * window. Code that changes a selection calls notify itself to run the following stage.
 * current_country_, last_selected_unit_ and name_data_list_ carry state between the stages, and
 * campaign_ must be set before they run.
 */
#include "editor/dialogs/map/add_unit_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/data/unit_prototypes.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/win/system_metrics.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
}  // namespace

void ADD_UNIT_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    make_dialog(&parent, 122, "Add Unit", 202, 134, "add_unit_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.rescue("add_unit_dialog: make");
  }
}

COMPOSITE_EDITOR_WINDOW& ADD_UNIT_DIALOG::main_window() const {
  // A call before make ends in a FAILURE instead of a null dereference.
  if (!parent_window_) throw FAILURE("Void target");
  return *parent_window_;
}

ref<ARRAY<std::string>> ADD_UNIT_DIALOG::country_names() { return main_window().country_names(); }
ref<ARRAY<std::string>> ADD_UNIT_DIALOG::unit_names() { return main_window().unit_names(); }
ref<ARRAY<std::string>> ADD_UNIT_DIALOG::political_alignment_names() {
  return main_window().political_alignment_names();
}

void ADD_UNIT_DIALOG::setup_dialog() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    set_caption(w.localized_text("#ADD_UNIT="));
    add_unit_list1_ = std::make_unique<plat::ListBox>();
    add_unit_list1_->create_control(*this, 1316, control_rect(6, 15, 84, 108));
    add_unit_list2_ = std::make_unique<plat::ListBox>();
    add_unit_list2_->create_control(*this, 1318, control_rect(96, 43, 101, 80));
    labels_.clear();
    const struct {
      int id;
      std::int32_t x, y, width;
      const char* key;
    } labels[] = {{1319, 6, 4, 83, "#ADD_UNIT_TEXT_1="}, {1320, 96, 4, 101, "#ADD_UNIT_TEXT_2="},
                  {1321, 96, 32, 101, "#ADD_UNIT_TEXT_3="}};
    for (const auto& l : labels) {
      labels_.push_back(std::make_unique<plat::StaticText>());
      labels_.back()->create_control(*this, l.id, control_rect(l.x, l.y, l.width, 8), w.localized_text(l.key));
    }
    add_unit_static4_ = std::make_unique<plat::StaticText>();
    add_unit_static4_->create_control(*this, 1322, control_rect(6, 124, 192, 8));
    add_unit_combo1_ = std::make_unique<plat::ComboBox>();
    add_unit_combo1_->create_control(*this, 1317, control_rect(95, 15, 102, 131));
    const plat::Point size = pixel_size();
    // A stored position of 0, 0 counts as none, so the dialog is centred: on a screen 1920 pixels
    // wide, a dialog of 400 starts at 960 - 200 = 760. Otherwise it returns to where on_move last
    // saw it, less the client offsets.
    if (dialog_x_ == 0 && dialog_y_ == 0) {
      move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
           plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
    } else {
      move(dialog_x_ - client_offset_x, dialog_y_ - client_offset_y, size.x, size.y, true);
    }
    campaign_ = w.game()->campaign();
    set_country_list();
    std::int32_t row = 0;
    // Turns a country id into its list row. Rows count from 0 and id 7 has no row, so 6 gives 5, 8
    // gives 6 and 45 gives 43. With no country chosen yet, row 0 is used.
    if (current_country_ != 0) row = current_country_ <= 6 ? current_country_ - 1 : current_country_ - 2;
    add_unit_list1_->set_cur_sel(row);
    notify(*add_unit_list1_, 0);
    add_unit_list1_->set_focus();
  } catch (...) {
    main_window().rescue("add_unit_dialog: setup_dialog");
  }
}

void ADD_UNIT_DIALOG::set_country_list() {
  try {
    const auto names = country_names();
    for (std::int32_t id = 1; id <= 45; ++id) {
      if (id != 7) add_unit_list1_->insert_string(-1, names->item(id));
    }
  } catch (...) {
    main_window().rescue("add_unit_dialog: set_country_list");
  }
}

void ADD_UNIT_DIALOG::set_unit_list() {
  try {
    add_unit_combo1_->reset_content();
    const auto names = unit_names();
    const COUNTRY& c = *campaign_->country_array()->item(current_country_);
    GAME& game = *main_window().game();
    for (std::int32_t type = 0; type <= 12; ++type) {
      const std::int32_t limit = E::decode_integer(c.unit_build_info()->limit_array()->item(type));
      const std::int32_t placed = game.number_of_unit_type(current_country_, type);
      // Types are added in order, so a row number is also the type number. A limit of 10 with 7
      // placed shows (3); a type with nothing left is still listed, and the number turns negative
      // when more are placed than the limit.
      add_unit_combo1_->insert_string(-1, names->item(type) + " (" + std::to_string(limit - placed) + ")");
    }
  } catch (...) {
    main_window().rescue("add_unit_dialog: set_unit_list");
  }
}

void ADD_UNIT_DIALOG::set_name_list() {
  try {
    add_unit_list2_->reset_content();
    // Holds the 1-based place of each shown name in the country's own list. Names in use are
    // skipped, so rows and places drift apart: with names A, B, C and B in use, the rows are A and
    // C and this list is 1, 3.
    name_data_list_.clear();
    const std::int32_t type = add_unit_combo1_->cur_sel();
    if (type < 0) return;
    const UNIT_BUILD_STRUCT& build = *campaign_->country_array()->item(current_country_)->unit_build_info();
    GAME& game = *main_window().game();
    if (type == U::hq_id) {
      const auto& hqs = *build.hq_list();
      for (std::int32_t i = 1; i <= hqs.count(); ++i) {
        const std::string name = E::decode_string(hqs.i_th(i)->name().value_or(""));
        if (game.has_unit_name(current_country_, 0, name)) continue;
        add_unit_list2_->insert_string(-1, name + "(" + std::to_string(E::decode_integer(hqs.i_th(i)->rating())) + ")");
        name_data_list_.push_back(i);
      }
      return;
    }
    const auto& names = *build.name_array()->item(type);
    for (std::int32_t i = 1; i <= names.count(); ++i) {
      const std::string name = E::decode_string(names.i_th(i));
      if (game.has_unit_name(current_country_, type, name)) continue;
      add_unit_list2_->insert_string(-1, name);
      name_data_list_.push_back(i);
    }
  } catch (...) {
    main_window().rescue("add_unit_dialog: set_name_list");
  }
}

void ADD_UNIT_DIALOG::on_move(std::int32_t x, std::int32_t y) {
  dialog_x_ = x;
  dialog_y_ = y;
}

void ADD_UNIT_DIALOG::refresh(std::int32_t unit_type) {
  // Without a visible window there is nothing to refill; setup_dialog fetches the campaign again
  // when it builds the controls.
  if (!exists() || !is_visible()) return;
  // An undo or redo puts another campaign object in place, and the
  // country's alignment, activation or status may have changed.
  campaign_ = main_window().game()->campaign();
  write_country_status();
  set_unit_list();
  // Selected after set_unit_list, which empties the box. The notify call then runs type_chosen,
  // and through it the name list and the prepared unit follow.
  add_unit_combo1_->set_cur_sel(unit_type);
  notify(*add_unit_combo1_, 0);
}

void ADD_UNIT_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == add_unit_list1_.get()) {
      if (add_unit_list1_->cur_sel() >= 0) country_chosen();
    } else if (&control == add_unit_combo1_.get()) {
      if (add_unit_combo1_->cur_sel() >= 0) type_chosen();
    } else if (&control == add_unit_list2_.get()) {
      // The type is tested here, not the name: an empty name list must still reach prepare_unit,
      // which then clears the name and sets the rating to 3.
      if (add_unit_combo1_->cur_sel() >= 0) prepare_unit();
    }
  } catch (...) {
    main_window().rescue("add_unit_dialog: notify");
  }
}

void ADD_UNIT_DIALOG::country_chosen() {
  const std::int32_t row = add_unit_list1_->cur_sel();
  // Steps over the gap at id 7: row 5 gives 6, row 6 gives 8. This agrees with the row computed in
  // setup_dialog as long as the major ids in the list are exactly 1 to 6.
  current_country_ = COUNTRY_ID_CONSTANTS::is_major_country_id(row + 1) ? row + 1 : row + 2;
  write_country_status();
  set_unit_list();
  add_unit_combo1_->set_cur_sel(last_selected_unit_);
  notify(*add_unit_combo1_, 0);
  set_name_list();
  if (add_unit_list2_->count() > 0) add_unit_list2_->set_cur_sel(0);
  notify(*add_unit_list2_, 0);
}

void ADD_UNIT_DIALOG::write_country_status() {
  const COUNTRY& c = *campaign_->country_array()->item(current_country_);
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  // Annexed is tested first, so a country that is both annexed and surrendered reads as annexed.
  if (c.annexed()) {
    add_unit_static4_->set_text(w.localized_text("#ANNEXED="));
  } else if (c.surrendered()) {
    add_unit_static4_->set_text(w.localized_text("#SURRENDERED="));
  } else {
    add_unit_static4_->set_text(political_alignment_names()->item(c.alignment()) + ":" +
                                std::to_string(c.activation()) + "%");
  }
}

void ADD_UNIT_DIALOG::type_chosen() {
  last_selected_unit_ = add_unit_combo1_->cur_sel();
  set_name_list();
  // The first free name is taken by default. With no names left the notify call still runs, so
  // that the previous name is not kept.
  if (add_unit_list2_->count() > 0) add_unit_list2_->set_cur_sel(0);
  notify(*add_unit_list2_, 0);
}

void ADD_UNIT_DIALOG::prepare_unit() {
  COMPOSITE_EDITOR_WINDOW& w = main_window();
  const std::int32_t type = add_unit_combo1_->cur_sel();
  const COUNTRY& c = *campaign_->country_array()->item(current_country_);
  const UNIT_BUILD_STRUCT& build = *c.unit_build_info();
  const std::int32_t row = add_unit_list2_->cur_sel();
  if (row < 0) {
    name_.clear();
    rating_ = 3;
  } else {
    const std::int32_t at = name_data_list_.at(static_cast<std::size_t>(row));
    if (type == U::hq_id) {
      name_ = E::decode_string(build.hq_list()->i_th(at)->name().value_or(""));
      rating_ = E::decode_integer(build.hq_list()->i_th(at)->rating());
    } else {
      name_ = E::decode_string(build.name_array()->item(type)->i_th(at));
    }
  }
  available_ = E::decode_integer(build.limit_array()->item(type)) -
               w.game()->number_of_unit_type(current_country_, type);
  ref<UNIT> unit;
  if (available_ > 0) {
    // A minor country takes the Allied minors' prototypes unless it is at
    // war on the Axis side.
    std::int32_t block = current_country_;
    // A major country uses the block of its own id. A minor one, say 20, uses 8 when fully
    // activated on the Axis side and 7 otherwise.
    if (!COUNTRY_ID_CONSTANTS::is_major_country_id(current_country_)) {
      block = c.activation() == ALIGN::full_activation && c.alignment() == ALIGN::axis_alignment ? 8 : 7;
    }
    unit = UNIT_PROTOTYPES::copy(*w.unit_sprite_data_list(), block, type);
    if (unit) UNIT_PROTOTYPES::configure(*unit, c, name_, rating_);
  }
  // Also passed on when null, as when the limit is reached, so that the earlier unit does not stay
  // selected.
  w.set_last_sprite_selected(unit);
  const auto& sprites = w.unit_sheet().sprites;
  // Sprite indexes count from 1: with 200 sprites, 0 and 201 pass null to the drawing call, though
  // the unit stays selected.
  const bool drawable = unit && sprites && unit->index() >= 1 && unit->index() <= sprites->count();
  w.draw_current_sprite(drawable ? sprites->item(unit->index()).get() : nullptr);
}

}  // namespace qv7::editor
