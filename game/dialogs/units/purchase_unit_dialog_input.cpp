// The purchase unit dialog's mouse, name typing and commands, and the
// purchase itself.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/strategy/production_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;

// The arrows: 0..2 raise levels 1..3, 3 the previous name page; 4..6 lower
// levels 1..3, 7 the next name page.
constexpr std::int32_t previous_page_arrow = 3, next_page_arrow = 7;

// Removes stars wherever they stand, since pasted text can hold several: "a*b*" becomes "ab".
std::string without_stars(std::string text) {
  std::erase(text, '*');
  return text;
}

}  // namespace

// Rounds up to whole pages: with 10 names to a page, 25 names give 34 / 10 = 3 pages, 20 give 2,
// and an empty list gives 0.
std::int32_t PURCHASE_UNIT_DIALOG::name_page_count() const {
  const std::int32_t count = static_cast<std::int32_t>(name_data_list_.size());
  return (count + max_names_listable_ - 1) / max_names_listable_;
}

// Lines count from 1, and a value other than 1 or 2 reads the second auxiliary level. A unit must
// have been prepared.
std::int32_t PURCHASE_UNIT_DIALOG::level_of(std::int32_t line) const {
  const UNIT& u = must(unit_);
  return line == 1 ? u.level() : line == 2 ? u.auxilary_level_1() : u.auxilary_level_2();
}

void PURCHASE_UNIT_DIALOG::set_level_of(std::int32_t line, std::int32_t value) {
  UNIT& u = must(unit_);
  if (line == 1) u.set_level(value);
  else if (line == 2) u.set_auxilary_level_1(value);
  else u.set_auxilary_level_2(value);
}

plat::Rect PURCHASE_UNIT_DIALOG::arrow_rect(std::int32_t arrow) {
  if (arrow == previous_page_arrow) return name_list_up_arrow_rect();
  if (arrow == next_page_arrow) return name_list_down_arrow_rect();
  return arrow < 4 ? level_up_arrow_rect(arrow + 1) : level_down_arrow_rect(arrow - 3);
}

// Tells whether a press on the arrow is accepted. It reads the levels, so a unit is needed for the
// level arrows.
bool PURCHASE_UNIT_DIALOG::arrow_may_act(std::int32_t arrow) {
  const std::int32_t count = static_cast<std::int32_t>(name_data_list_.size());
  const std::array<std::int32_t, 3> maxima = max_levels();
  switch (arrow) {
    case 0:
    case 1: return level_of(arrow + 1) < maxima[arrow];
    case 2: return level_of(3) != maxima[2];
    case previous_page_arrow: return count > max_names_listable_ && name_list_offset_ >= max_names_listable_;
    case next_page_arrow:
      // With 25 names and 10 to a page, offset 10 is page 2 of 3 and may go on, while offset 20 is
      // page 3 and may not.
      return count > max_names_listable_ && name_list_offset_ / max_names_listable_ + 1 < name_page_count();
    // Accepts a press at a level above zero. The step itself is bounded more tightly, since
    // step_arrow does not go below the initial level.
    default: return level_of(arrow - 3) > 0;
  }
}

void PURCHASE_UNIT_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    if (painted_) UNIT_DIALOG::on_mouse_move(keys, x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

// Starts afresh with the first country of the chosen major, so country_list_ must not come out
// empty. The country is set before the lists are drawn because the unit rows read it.
void PURCHASE_UNIT_DIALOG::select_major(std::int32_t major) {
  last_major_selected_ = major;
  initialize_country_list();
  last_country_selected_ = country_list_.front();
  draw_country_list_text_to_buffer();
  draw_country_highlight_box_to_buffer(1);
  draw_country_list_to_screen();
  reset_unit_list();
  draw_unit_to_screen();
  draw_available_mpp_text_to_screen();
}

// Returns to the first type and first name and drops the unit, so the next draw_unit_to_screen has
// to prepare one for the new country. The caller must have set last_country_selected_ before, as
// the rows drawn here count that country's units.
void PURCHASE_UNIT_DIALOG::reset_unit_list() {
  last_unit_selected_ = 0;
  draw_unit_list_text_to_buffer();
  draw_unit_highlight_box_to_buffer(0);
  draw_unit_list_to_screen();
  name_list_offset_ = 0;
  last_name_selected_ = 1;
  unit_ = nullptr;
}

void PURCHASE_UNIT_DIALOG::select_country(std::int32_t country_id) {
  // The old row is found through last_country_selected_, so this has to happen before that field
  // changes. It also precedes the new frame, which the erased strip could otherwise cut into.
  erase_country_highlight_box_on_buffer(list_position(country_list_, last_country_selected_));
  draw_country_highlight_box_to_buffer(list_position(country_list_, country_id));
  draw_country_list_to_screen();
  // Set before reset_unit_list, whose rows are computed for the selected country.
  last_country_selected_ = country_id;
  reset_unit_list();
  draw_unit_to_screen();
}

void PURCHASE_UNIT_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_down(keys, x, y);
    const std::int32_t majors = static_cast<std::int32_t>(major_country_list_.size());
    const ref<ARRAY<plat::Rect>> flags = flag_rectangle_array();
    for (std::int32_t p = 1; p <= majors && p <= flags->upper(); ++p) {
      const std::int32_t major = major_country_list_[static_cast<std::size_t>(p - 1)];
      // A click on the flag already selected is passed over, so it does not reset the country,
      // type, name and levels.
      if (!mouse_on_rect(flags->item(p), x, y) || major == last_major_selected_) continue;
      // The old highlight is removed while last_major_selected_ still names the old flag;
      // select_major overwrites it.
      draw_unhighlight_flag(list_position(major_country_list_, last_major_selected_));
      draw_highlight_flag(p);
      select_major(major);
      play_menu_selection_sound();
    }
    if (mouse_on_rect(country_list_rect(), x, y)) {
      for (std::int32_t k = 1; k <= static_cast<std::int32_t>(country_list_.size()); ++k) {
        const std::int32_t id = country_list_[static_cast<std::size_t>(k - 1)];
        plat::Rect row = country_row_rect();
        row.top += row_height * (k - 1);
        row.bottom += row_height * (k - 1);
        if (!mouse_on_rect(row, x, y) || id == last_country_selected_) continue;
        select_country(id);
        play_menu_selection_sound();
      }
    }
    // With no major country on_paint draws no unit list, so clicks in its box are ignored as well.
    if (mouse_on_rect(unit_list_rect(), x, y) && majors > 0) {
      for (std::int32_t t = 0; t < unit_type_count; ++t) {
        plat::Rect row = unit_row_rect();
        row.top += row_height * t;
        row.bottom += row_height * t;
        if (!mouse_on_rect(row, x, y) || t == last_unit_selected_) continue;
        // last_unit_selected_ still holds the old type here; it is replaced once the old row is
        // erased and the new one framed.
        erase_unit_highlight_box_on_buffer(last_unit_selected_);
        draw_unit_highlight_box_to_buffer(t);
        draw_unit_list_to_screen();
        last_unit_selected_ = t;
        // Another type has its own names, so an offset or selection from the old list could point
        // past the end of the new one.
        name_list_offset_ = 0;
        last_name_selected_ = 1;
        draw_unit_to_screen();
        play_menu_selection_sound();
      }
    }
    if (mouse_on_rect(name_list_rect(), x, y) && majors > 0) {
      const std::int32_t count = static_cast<std::int32_t>(name_data_list_.size());
      // Stops at the last name, so the blank rows of a short page do not react: with 25 names and
      // an offset of 20, rows 1 to 5 can be clicked.
      for (std::int32_t j = 1; j <= max_names_listable_ && name_list_offset_ + j <= count; ++j) {
        plat::Rect row = name_row_rect();
        row.top += row_height * (j - 1);
        row.bottom += row_height * (j - 1);
        if (!mouse_on_rect(row, x, y) || name_list_offset_ + j == last_name_selected_) continue;
        last_name_selected_ = name_list_offset_ + j;
        draw_unit_to_screen();
        play_menu_selection_sound();
      }
    }
    // The arrow tests read the unit's levels, so without a unit they cannot be made.
    if (!unit_) return;
    for (std::int32_t arrow = 0; arrow < 8; ++arrow) {
      const plat::Rect place = arrow_rect(arrow);
      if (!mouse_on_rect(place, x, y) || !arrow_may_act(arrow)) continue;
      draw_picture_to_screen(arrow < 4 ? small_down_arrowa_bitmap_ : small_down_arrowb_bitmap_, place.left, place.top);
      // Pressing just shows the pressed picture and marks the arrow. The step is taken on release,
      // in on_left_button_up.
      arrow_down_[arrow] = true;
      play_menu_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// Carries out one arrow's step and then redraws. The bounds are checked again here, and a step
// that would pass one returns without a redraw.
void PURCHASE_UNIT_DIALOG::step_arrow(std::int32_t arrow) {
  const std::array<std::int32_t, 3> maxima = max_levels(), initial = initial_levels();
  const bool moves_figure = unit_->id() >= U::tank_group_id && unit_->id() <= U::bombers_id;
  if (arrow < 3) {
    if (level_of(arrow + 1) >= maxima[arrow]) return;
    set_level_of(arrow + 1, level_of(arrow + 1) + 1);
    if (arrow == 0 && moves_figure) unit_->set_index(unit_->index() + 1);
  } else if (arrow > previous_page_arrow && arrow < next_page_arrow) {
    const std::int32_t line = arrow - 3;
    // The floor is the initial level, not zero: a unit that starts at 1 and was raised to 2 can go
    // back to 1 and no further.
    if (initial[line - 1] >= level_of(line)) return;
    set_level_of(line, level_of(line) - 1);
    if (line == 1 && moves_figure) unit_->set_index(unit_->index() - 1);
  } else if (arrow == previous_page_arrow) {
    if (!arrow_may_act(arrow)) return;
    name_list_offset_ -= max_names_listable_;
    // Turning a page selects its first name, which keeps the selection on the page shown: offset
    // 10 selects name 11.
    last_name_selected_ = name_list_offset_ + 1;
  } else {
    if (!arrow_may_act(arrow)) return;
    name_list_offset_ += max_names_listable_;
    last_name_selected_ = name_list_offset_ + 1;
  }
  draw_unit_to_screen();
}

void PURCHASE_UNIT_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_up(keys, x, y);
    // Tested after the base class has handled the release, so a release that leaves the window
    // closed goes no further.
    if (!window_open() || !painted_) return;
    // The order of the steps: the three raises, the previous page, the
    // three lowerings, the next page.
    for (std::int32_t arrow = 0; arrow < 8; ++arrow) {
      // An arrow acts when it was the one pressed and the pointer is still over it at release.
      if (!arrow_down_[arrow] || !mouse_on_rect(arrow_rect(arrow), x, y)) continue;
      arrow_down_[arrow] = false;
      if (unit_) step_arrow(arrow);
    }
    // Puts back the ordinary arrow pictures over the pressed ones, also when step_arrow stopped at
    // a bound and redrew nothing.
    if (!major_country_list_.empty()) draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void PURCHASE_UNIT_DIALOG::notify(plat::Window& control, int code) {
  try {
    const plat::Rect area = client_rect();
    // Changes are ignored while the dialog is one pixel wide or high, before it is painted, and
    // from controls other than the name edit.
    if (area.width() == 1 || area.height() == 1 || !painted_ || !edit_ || &control != edit_.get()) return;
    if (code != plat::EN_CHANGE || name_.find('*') != std::string::npos) return;
    // A "*" marks destroyed units' names: none may be typed. Taking them out
    // notifies again, and that call draws the line.
    const std::string typed = edit_->text();
    if (typed.find('*') != std::string::npos) {
      edit_->set_text(without_stars(typed));
      edit_->set_sel(-1, -1);
      return;
    }
    // Keeps the form that draw_name_to_screen sets up, the text with one closing mark, so buy can
    // cut off the last character in either case.
    name_ = typed + "_";
    edit_->set_sel(-1, -1);
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), " " + name_, name_text_rect(), plat::DT_LEFT,
                       arial_font(), plat::Color::rgb(192, 192, 192), plat::Color::rgb(0, 0, 0), true, true, false);
  } catch (...) {
    rescue_feature("notify");
  }
}

void PURCHASE_UNIT_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1) {
      // Command 1, which is IDOK in Win32, takes the same path as the purchase button, but just
      // while that button is available.
      if (button_states()[0] != button_unavailable) on_menu_command(40001);
    } else if (id == 40001) {
      if (unit_) buy();
    } else if (id == 40002) {
      // Clearing the flag stops mouse moves, arrow releases and typing from acting on this dialog
      // until it is painted again.
      painted_ = false;
      const plat::Rect area = client_rect();
      // The name line, flag highlight, MPP and arrows were drawn on the screen alone, so the
      // screen is copied back to let the buffer hold them too.
      must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
      production_dialog()->activate_dialog(&main_window());
    } else if (id == 40003) {
      main_window().set_new_units_dialog_popup(true);
      kill_timer(name_timer);
      close_with(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void PURCHASE_UNIT_DIALOG::close_dialog() {
  const ref<PRODUCTION_DIALOG> queue = production_dialog();
  // The production dialog is closed before this one, which then leaves through the same command as
  // its own closing.
  if (queue->exists() && queue->is_visible()) queue->close_dialog();
  on_menu_command(40003);
}

// Pays for the prepared unit, dates and names it, queues it and then clears the selection for the
// next purchase. It relies on the button state set with the cost line for the payer having enough
// MPP.
void PURCHASE_UNIT_DIALOG::buy() {
  change_cursor_to_wait();
  UNIT& u = must(unit_);
  COUNTRY& payer = country(u.control_id());
  payer.set_mpp(payer.mpp() - u.cost());
  must(campaign().date());
  // A copy is dated, because day_add would otherwise move the campaign's own date.
  auto date = deep_twin(campaign().date());
  const bool bought_back = name_.find('*') != std::string::npos;
  if (must(game().options()).production_delay()) {
    const std::int32_t delay =
        E::decode_integer(must(must(buying_country().unit_build_info()).delay_array()).item(last_unit_selected_));
    // The delay counts months of 30 days, halved for a destroyed unit bought back: a delay of 3
    // gives 90 days, or 45. With the option off the entry keeps the current date.
    date->day_add(bought_back ? (30 * delay) / 2 : 30 * delay);
  }
  // Cuts off the closing "_" or "*". This must be done before the star test's name is replaced in
  // the build list, which needs both forms.
  const std::string plain = name_.substr(0, name_.size() - 1);
  if (bought_back) game().replace_build_list_name(u.country_id(), u.id(), name_, plain);
  u.set_name(plain);
  // Reads the name back from the unit, so it must follow set_name.
  learn_name();
  game().set_updated_unit_research_values(unit_);
  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(unit_, date);
  // The queue receives a deep copy of the entry, so later changes to this entry or to unit_ do not
  // reach it.
  must(buying_country().production_list()).extend(deep_twin(entry));
  if (!name_data_list_.empty()) {
    // The selection counts from 1 and the vector from 0, and the erase must come before the
    // selection is reset below.
    name_data_list_.erase(name_data_list_.begin() + (last_name_selected_ - 1));
  }
  last_name_selected_ = 1;
  name_list_offset_ = 0;
  // Dropped so that the redraw prepares a new unit instead of changing the one just bought.
  unit_ = nullptr;
  draw_unit_to_screen();
  // The rows show how many units may still be built and grey out at the limit, so they are drawn
  // again after a purchase, followed by the frame that this wipes.
  draw_unit_list_text_to_buffer();
  draw_unit_highlight_box_to_buffer(last_unit_selected_);
  draw_unit_list_to_screen();
  draw_available_mpp_text_to_screen();
  change_cursor_to_default();
}

// Adds the bought unit's name to the build list of the unit's own country, given by country_id and
// not by the controlling country that pays. A name already listed or in use changes nothing.
void PURCHASE_UNIT_DIALOG::learn_name() {
  UNIT& u = must(unit_);
  const std::string name = u.name();
  GAME& rules = game();
  // An empty name is no name: it neither renames an entry nor is learnt.
  if (name.empty()) return;
  if (rules.build_list_has_unit_name(u.country_id(), u.id(), name) || rules.has_unit_name(u.country_id(), u.id(), name))
    return;
  UNIT_BUILD_STRUCT& build = must(country(u.country_id()).unit_build_info());
  if (u.id() != U::hq_id) {
    auto& names = must(must(build.name_array()).item(u.id()));
    const std::string encoded = E::encode_string(name);
    // Names are stored encoded, so the search compares the encoded form too.
    if (!names.has(encoded)) names.extend(encoded);
    return;
  }
  // A headquarters renames the entry it was offered under, or joins the
  // list at its rating.
  const auto* headquarters = dynamic_cast<LAND_UNIT*>(&u);
  if (!headquarters) throw FAILURE("A headquarters that is no land unit");
  const std::int32_t rating = headquarters->hq_rating();
  auto& list = must(build.hq_list());
  for (const ref<HQ_STRUCT>& entry : list.items()) {
    HQ_STRUCT& item = must(entry);
    // Both the name first offered and the rating must match. If "I Corps" was offered at rating 5
    // and retyped as "II Corps", the entry with that name and rating is renamed in place.
    if (E::decode_string(item.name().value_or("")) == list_name_ && E::decode_integer(item.rating()) == rating) {
      item.set_name(E::encode_string(name));
    }
  }
  // Asks again because the loop may just have renamed an entry to this name; a new entry is added
  // when nothing matched.
  if (!rules.build_list_has_unit_name(u.country_id(), u.id(), name)) {
    auto added = std::make_shared<HQ_STRUCT>();
    added->make(E::encode_string(name), E::encode_integer(rating));
    list.extend(added);
  }
}

}  // namespace qv7::game
