// The upgrade dialog's unit: its picture in the object box (plate, flag,
// figure, level marks, text line and experience) and its property grid, the
// country's values for the type with the copy's own in brackets where they
// differ.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;

// One entry of the property grid. The column is that of the label, 1 or 3, and the value goes into
// column + 1. Rows 1 to 8 belong to the upper block, 9 to 11 to the lower one.
struct CELL {
  std::int32_t column, row;
  const char* label;
  // A pointer to the getter lets one loop read the same property from both the country's values
  // and the copy's own.
  GETTER value;
};

// The label of each value sits in the column left of it.
const CELL cells[] = {
    {1, 1, "#PROPERTIES_TEXT_12=", &COMBAT_TARGET_STRUCT::sa}, {1, 2, "#PROPERTIES_TEXT_13=", &COMBAT_TARGET_STRUCT::ta},
    {1, 3, "#PROPERTIES_TEXT_14=", &COMBAT_TARGET_STRUCT::aa}, {1, 4, "#PROPERTIES_TEXT_15=", &COMBAT_TARGET_STRUCT::ba},
    {1, 5, "#PROPERTIES_TEXT_16=", &COMBAT_TARGET_STRUCT::na}, {1, 6, "#PROPERTIES_TEXT_17=", &COMBAT_TARGET_STRUCT::ca},
    {1, 7, "#PROPERTIES_TEXT_18=", &COMBAT_TARGET_STRUCT::ua}, {1, 8, "#PROPERTIES_TEXT_19=", &COMBAT_TARGET_STRUCT::ra},
    {3, 1, "#PROPERTIES_TEXT_20=", &COMBAT_TARGET_STRUCT::sd}, {3, 2, "#PROPERTIES_TEXT_21=", &COMBAT_TARGET_STRUCT::td},
    {3, 3, "#PROPERTIES_TEXT_22=", &COMBAT_TARGET_STRUCT::ad}, {3, 4, "#PROPERTIES_TEXT_23=", &COMBAT_TARGET_STRUCT::bd},
    {3, 5, "#PROPERTIES_TEXT_24=", &COMBAT_TARGET_STRUCT::nd}, {3, 6, "#PROPERTIES_TEXT_25=", &COMBAT_TARGET_STRUCT::cd},
    {3, 7, "#PROPERTIES_TEXT_26=", &COMBAT_TARGET_STRUCT::ud}, {1, 9, "#PROPERTIES_TEXT_27=", &COMBAT_TARGET_STRUCT::s},
    {1, 10, "#PROPERTIES_TEXT_28=", &COMBAT_TARGET_STRUCT::ap}, {1, 11, "#PROPERTIES_TEXT_29=", &COMBAT_TARGET_STRUCT::sr},
};

// Base 4 and own 6 give "4[6]", while equal values give just "4". The bracket holds the copy's
// full value, not the difference, and appears for a lower value as well.
std::string with_own(std::int32_t base, std::int32_t own) {
  std::string text = std::to_string(base);
  if (own != base) text += "[" + std::to_string(own) + "]";
  return text;
}

}  // namespace

// Draws the copy, so its level marks follow the arrows. The box is restored first, since otherwise
// each step would paint over the previous picture.
void UPGRADE_DIALOG::draw_unit_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = object_box_rect();
    restore_box(buffer, object_box_buffer_dc_.get(), box);
    const UNIT& u = must(unit_);
    const plat::Rect a1 = arrows_rect(1);
    // The picture hangs on the centre of arrow pair 1 and moves with it when the layout changes.
    // An arrow rectangle with left 100 and width 20 gives c1 = 110 and a plate at x0 = 67.
    const std::int32_t c1 = a1.left + a1.width() / 2;
    const std::int32_t x0 = c1 - 43, y0 = a1.top - 81;
    draw_counter_plate(buffer, u, x0, y0);
    draw_unit_figure(buffer, u, {c1 - 13, a1.top - 93}, {c1 - 19, a1.top - 93}, {c1 + 43, a1.top - 83});
    // These points are offsets from the plate's corner, so the marks keep their place on it; they
    // are drawn last to lie over the plate and the figure.
    draw_level_marks(buffer, u, {x0 + 44, y0 + 40}, {x0 + 35, y0 + 37}, {x0 + 29, y0 + 31});
    draw_text(buffer,
              unit_text(u.name(), unit_names()->item(u.id()), country_names()->item(u.country_id()), u.id(), true),
              unit_text_rect(), plat::DT_LEFT, plat::Color::rgb(255, 255, 255), false);
    // The main window's setting chooses between the experience line with medals and plain text
    // with the number; both use the same rectangle.
    if (main_window().unit_experience_medals()) {
      draw_experience_line(buffer, experience_rect(), u, u.experience());
    } else {
      draw_text(buffer, " " + text_of("#EXPERIENCE=") + "=" + format_g(u.experience()), experience_rect(),
                plat::DT_LEFT, plat::Color::rgb(255, 255, 255), true);
    }
  } catch (...) {
    rescue_feature("draw_unit_to_buffer");
  }
}

// Sets the country's values for the type against the copy's own. The own values are current only
// after set_updated_unit_research_values has run, which redraw_unit does before it calls this.
void UPGRADE_DIALOG::draw_unit_properties_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = properties_box_rect();
    restore_box(buffer, properties_box_buffer_dc_.get(), box);
    const UNIT& u = must(unit_);
    const COUNTRY& owner = country(u.country_id());
    const COMBAT_TARGET_STRUCT& base = must(must(owner.combat_target_info()).item(u.id()));
    const COMBAT_TARGET_STRUCT& own = must(u.combat_target_info());
    const auto label = [&](const std::string& text, std::int32_t column, std::int32_t row) {
      draw_text(buffer, text, property_cell_rect(column, row), plat::DT_RIGHT, *gold(), false);
    };
    const auto value = [&](const std::string& text, std::int32_t column, std::int32_t row) {
      draw_text(buffer, text, property_cell_rect(column, row), plat::DT_LEFT, *gold(), false);
    };
    for (const CELL& c : cells) {
      label(text_of(c.label), c.column, c.row);
      // Both getters are called on different objects of the same type, so a bracket appears as
      // soon as the copy differs from the country's value.
      value(with_own((base.*c.value)(), (own.*c.value)()), c.column + 1, c.row);
    }
    const ARRAY<std::int32_t>& costs = must(must(owner.unit_build_info()).cost_array());
    // Transports have no build cost of their own to compare with.
    if (u.id() >= costs.lower() && u.id() <= costs.upper()) {
      label(text_of("#PROPERTIES_TEXT_30="), 3, 9);
      // The table's entry has to go through decode_integer before it can be compared; the copy's
      // cost is taken as it is. A list cost of 100 and a copy at 120 read "100[120]".
      value(with_own(E::decode_integer(costs.item(u.id())), u.cost()), 4, 9);
    }
    // Only paratroops show this value. For other types row 10 stays blank, as the restored box
    // left it.
    if (u.id() == UNIT_ID_CONSTANTS::paratroops_id) {
      label(text_of("#PROPERTIES_TEXT_31="), 3, 10);
      value(with_own(base.opr(), own.opr()), 4, 10);
    }
    // The label is drawn for each unit, even when the check below finds no name to put beside it.
    label(text_of("#GAME_PROPERTIES_TEXT_3="), 3, 11);
    const ref<ARRAY<std::string>> target_types = main_window().target_type_names();
    // A target class outside the eight names shows nothing.
    if (own.tt() >= target_types->lower() && own.tt() <= target_types->upper()) {
      value(target_types->item(own.tt()), 4, 11);
    }
  } catch (...) {
    rescue_feature("draw_unit_properties_text_to_buffer");
  }
}

}  // namespace qv7::game
