// The purchase unit dialog's property grid and level lines: the country's
// values for the type, with the unit's own in brackets where they differ,
// and the research levels that bound the level arrows.
#include "common/core/failure.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
using U = UNIT_ID_CONSTANTS;

// Pairs a text key with a pointer to a getter, so that one loop can read the same property from
// two COMBAT_TARGET_STRUCT objects, the country's and the unit's. A new property needs a table row
// and a larger count here and in the loop.
struct PURCHASE_ROW {
  const char* label;
  GETTER value;
};

// Rows 1 to 4, 5 to 12 and 13 to 19 of the grid; row 4 only for paratroops.
const PURCHASE_ROW purchase_rows[19] = {
    {"#PROPERTIES_TEXT_27=", &COMBAT_TARGET_STRUCT::s},  {"#PROPERTIES_TEXT_28=", &COMBAT_TARGET_STRUCT::ap},
    {"#PROPERTIES_TEXT_29=", &COMBAT_TARGET_STRUCT::sr}, {"#PROPERTIES_TEXT_31=", &COMBAT_TARGET_STRUCT::opr},
    {"#PROPERTIES_TEXT_12=", &COMBAT_TARGET_STRUCT::sa}, {"#PROPERTIES_TEXT_13=", &COMBAT_TARGET_STRUCT::ta},
    {"#PROPERTIES_TEXT_14=", &COMBAT_TARGET_STRUCT::aa}, {"#PROPERTIES_TEXT_15=", &COMBAT_TARGET_STRUCT::ba},
    {"#PROPERTIES_TEXT_16=", &COMBAT_TARGET_STRUCT::na}, {"#PROPERTIES_TEXT_17=", &COMBAT_TARGET_STRUCT::ca},
    {"#PROPERTIES_TEXT_18=", &COMBAT_TARGET_STRUCT::ua}, {"#PROPERTIES_TEXT_19=", &COMBAT_TARGET_STRUCT::ra},
    {"#PROPERTIES_TEXT_20=", &COMBAT_TARGET_STRUCT::sd}, {"#PROPERTIES_TEXT_21=", &COMBAT_TARGET_STRUCT::td},
    {"#PROPERTIES_TEXT_22=", &COMBAT_TARGET_STRUCT::ad}, {"#PROPERTIES_TEXT_23=", &COMBAT_TARGET_STRUCT::bd},
    {"#PROPERTIES_TEXT_24=", &COMBAT_TARGET_STRUCT::nd}, {"#PROPERTIES_TEXT_25=", &COMBAT_TARGET_STRUCT::cd},
    {"#PROPERTIES_TEXT_26=", &COMBAT_TARGET_STRUCT::ud},
};

// Counted from 1 like the loop's row, so it means purchase_rows[3], the entry with the opr getter.
// Inserting a row before that entry means changing this number too.
constexpr std::int32_t paratroops_row = 4;

}  // namespace

// Composes the grid in the client buffer and leaves the screen alone;
// draw_unit_properties_to_screen copies the same box afterwards. The box background is restored
// before the texts, since otherwise new numbers would be drawn over the old ones.
void PURCHASE_UNIT_DIALOG::draw_unit_properties_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = properties_box_rect();
    restore_box(buffer, properties_box_buffer_dc_.get(), box);
    const UNIT& u = must(unit_);
    // The base values come from the table of the unit's country, looked up by unit type, and the
    // own values from the unit itself. The two differ when the unit does not match what its
    // country holds for that type.
    const COMBAT_TARGET_STRUCT& base = must(must(country(u.country_id()).combat_target_info()).item(u.id()));
    const COMBAT_TARGET_STRUCT& own = must(u.combat_target_info());
    const auto draw = [&](const std::string& text, const plat::Rect& place, std::uint32_t format) {
      draw_outlined_text(buffer, buffer, text, place, format, arial_font(), black, *silver(), true, true, false);
    };
    for (std::int32_t row = 1; row <= 19; ++row) {
      // Other types skip the row, but the loop still counts it, so the rows from 5 on keep their
      // numbers and hence their rectangles.
      if (row == paratroops_row && u.id() != U::paratroops_id) continue;
      const PURCHASE_ROW& r = purchase_rows[row - 1];
      const std::int32_t country_value = (base.*r.value)(), unit_value = (own.*r.value)();
      std::string text = std::to_string(country_value);
      // Equal values are shown once: 5 and 5 give "5", while a country value of 5 and a unit value
      // of 7 give "5[7]".
      if (unit_value != country_value) text += "[" + std::to_string(unit_value) + "]";
      draw(text_of(r.label), properties_label_rect(row), plat::DT_RIGHT);
      draw(text, properties_value_rect(row), plat::DT_LEFT);
    }
    const ref<ARRAY<std::string>> target_types = main_window().target_type_names();
    // The target type is read from the unit's own values, without a bracketed comparison. The
    // label is drawn even when the range check below suppresses the name.
    const std::int32_t target = own.tt();
    draw(text_of("#GAME_PROPERTIES_TEXT_3="), target_type_label_rect(), plat::DT_RIGHT);
    // A target type outside the eight names shows nothing.
    if (target >= target_types->lower() && target <= target_types->upper()) {
      draw(target_types->item(target), target_type_value_rect(), plat::DT_LEFT);
    }
  } catch (...) {
    rescue_feature("draw_unit_properties_text_to_buffer");
  }
}

// Copies what the buffer holds and computes nothing, so the text must have been drawn to the
// buffer first for a change to appear.
void PURCHASE_UNIT_DIALOG::draw_unit_properties_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), properties_box_rect());
  } catch (...) {
    rescue_feature("draw_unit_properties_to_screen");
  }
}

// Besides drawing, this stores the country's research levels in max_level_ and the two auxiliary
// maxima. A caller that skips it after a change of unit keeps the limits of the previous one.
void PURCHASE_UNIT_DIALOG::draw_unit_level_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = level_box_rect();
    restore_box(buffer, level_box_buffer_dc_.get(), box);
    const UNIT& u = must(unit_);
    const ARRAY<std::int32_t>& research = must(must(country(u.country_id()).research()).level_array());
    const ref<ARRAY<std::string>> names = main_window().research_names();
    const std::array<std::int32_t, 3> initial = initial_levels();
    std::array<std::int32_t*, 3> maxima = {&max_level_, &max_auxilary_level_1_, &max_auxilary_level_2_};
    for (std::int32_t line = 1; line <= 3; ++line) {
      const std::int32_t area = level_area(u.id(), line);
      // A negative area means that this type has no such line. Nothing is drawn, and the matching
      // maximum keeps its earlier value instead of being reset.
      if (area < 0) continue;
      const std::int32_t level = research.item(area);
      *maxima[line - 1] = level;
      // Grey marks a line whose initial level already equals the research level; otherwise it is
      // white. With research at 3, an initial level of 3 gives grey and one of 2 gives white. The
      // test uses the initial level, while the text prints level_of(line) with the research level
      // in brackets.
      const plat::Color color =
          initial[line - 1] == level ? plat::Color::rgb(192, 192, 192) : plat::Color::rgb(255, 255, 255);
      const std::string text =
          names->item(area) + " " + std::to_string(level_of(line)) + " (" + std::to_string(level) + ")";
      draw_outlined_text(buffer, buffer, text, level_text_rect(line), plat::DT_LEFT, arial_font(), color,
                         plat::Color::rgb(0, 0, 0), true, true, false);
    }
  } catch (...) {
    rescue_feature("draw_unit_level_text_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_unit_level_text_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), level_box_rect());
  } catch (...) {
    rescue_feature("draw_unit_level_text_to_screen");
  }
}

}  // namespace qv7::game
