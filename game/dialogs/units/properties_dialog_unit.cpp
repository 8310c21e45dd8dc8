// The properties dialog's unit: its panel (plate, flag, figure, level
// marks, experience with the computer's bonus medals), its text line, its
// level lines and its property grid. Under fog of war a unit out of view
// keeps its level marks, name, experience, levels and own values hidden.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;

// One label and value of the grid. Block and row place both cells, label is the key given to
// text_of, and value is a getter called on the type's figures and on the unit's own, so that the
// two can be compared.
struct PROPERTY_ROW {
  std::int32_t block, row;
  const char* label;
  GETTER value;
};

// Blocks as in unit_label_rect; the cost and the paratroop row are apart.
const PROPERTY_ROW property_rows[] = {
    {2, 0, "#PROPERTIES_TEXT_27=", &COMBAT_TARGET_STRUCT::s},
    {2, 1, "#PROPERTIES_TEXT_28=", &COMBAT_TARGET_STRUCT::ap},
    {2, 2, "#PROPERTIES_TEXT_29=", &COMBAT_TARGET_STRUCT::sr},
    {0, 0, "#PROPERTIES_TEXT_12=", &COMBAT_TARGET_STRUCT::sa},
    {0, 1, "#PROPERTIES_TEXT_13=", &COMBAT_TARGET_STRUCT::ta},
    {0, 2, "#PROPERTIES_TEXT_14=", &COMBAT_TARGET_STRUCT::aa},
    {0, 3, "#PROPERTIES_TEXT_15=", &COMBAT_TARGET_STRUCT::ba},
    {0, 4, "#PROPERTIES_TEXT_16=", &COMBAT_TARGET_STRUCT::na},
    {0, 5, "#PROPERTIES_TEXT_17=", &COMBAT_TARGET_STRUCT::ca},
    {0, 6, "#PROPERTIES_TEXT_18=", &COMBAT_TARGET_STRUCT::ua},
    {0, 7, "#PROPERTIES_TEXT_19=", &COMBAT_TARGET_STRUCT::ra},
    {1, 0, "#PROPERTIES_TEXT_20=", &COMBAT_TARGET_STRUCT::sd},
    {1, 1, "#PROPERTIES_TEXT_21=", &COMBAT_TARGET_STRUCT::td},
    {1, 2, "#PROPERTIES_TEXT_22=", &COMBAT_TARGET_STRUCT::ad},
    {1, 3, "#PROPERTIES_TEXT_23=", &COMBAT_TARGET_STRUCT::bd},
    {1, 4, "#PROPERTIES_TEXT_24=", &COMBAT_TARGET_STRUCT::nd},
    {1, 5, "#PROPERTIES_TEXT_25=", &COMBAT_TARGET_STRUCT::cd},
    {1, 6, "#PROPERTIES_TEXT_26=", &COMBAT_TARGET_STRUCT::ud},
};

// The distance between the two bonus medals, drawn side by side.
constexpr std::int32_t medal_width = 12;

}  // namespace

std::int32_t PROPERTIES_DIALOG::type_cost() {
  const UNIT& u = must(unit_);
  // The bounds of this array decide which types have a build cost; an id outside them gives 0 and
  // is never used as an index.
  const ARRAY<std::int32_t>& costs = must(must(country(u.country_id()).unit_build_info()).cost_array());
  // Transports have no build cost, and no cost row.
  if (u.id() < costs.lower() || u.id() > costs.upper()) return 0;
  // The costs are kept encoded, so they must be decoded before any sum is done with them.
  std::int32_t cost = E::decode_integer(costs.item(u.id()));
  if (u.id() == UNIT_ID_CONSTANTS::hq_id) {
    // The rating exists only in LAND_UNIT, hence the cast; if it fails the plain cost stands. A
    // cost of 200 with a rating of 3 gains 0.05 * 3 * 200 = 30 and becomes 230.
    if (const auto* hq = dynamic_cast<const LAND_UNIT*>(&u)) cost = add_rounded(cost, hq->hq_rating() * 0.05 * cost);
  }
  return cost;
}

// Each medal stands for one point of bonus and changes at the half and the full point, both
// inclusive. A bonus of 0.7 gives states 2 and 1, 1.5 gives 4 and 2, and 2 or more gives 4 and 4.
std::array<std::int32_t, 2> PROPERTIES_DIALOG::bonus_medal_states(float bonus) {
  return {bonus >= 1.0f ? 4 : bonus >= 0.5f ? 2 : 1, bonus >= 2.0f ? 4 : bonus >= 1.5f ? 2 : 1};
}

// axis_ai selects the side that can carry the bonus: axis units when it is set, allied units when
// it is not. The two halves can therefore never both hold.
bool PROPERTIES_DIALOG::computer_bonus_applies() {
  const OPTIONS& options = must(game().options());
  return (options.ai() && options.axis_ai() && game().axis_unit(unit_)) ||
         (!options.axis_ai() && game().allied_unit(unit_));
}

std::string PROPERTIES_DIALOG::unit_text_line() {
  const UNIT& u = must(unit_);
  // A hidden name is passed on as empty, so the line still tells the unit's type and country.
  const std::string name = unit_seen() ? u.name() : "";
  return unit_text(name, unit_names()->item(u.id()), country_names()->item(u.country_id()), u.id(), true);
}

std::vector<std::string> PROPERTIES_DIALOG::unit_level_lines() {
  const UNIT& u = must(unit_);
  std::vector<std::string> lines;
  // The side's own units always show their levels, whatever the fog; another side's need to be in
  // view. An empty list makes the drawing routine write nothing.
  if (!game().friendly_unit(unit_) && !unit_seen()) return lines;
  const ARRAY<std::int32_t>& research = must(must(country(u.country_id()).research()).level_array());
  const ref<ARRAY<std::string>> names = main_window().research_names();
  const std::int32_t levels[3] = {u.level(), u.auxilary_level_1(), u.auxilary_level_2()};
  for (std::int32_t line = 1; line <= 3; ++line) {
    const std::int32_t area = PURCHASE_UNIT_DIALOG::level_area(u.id(), line);
    // A negative area means that this type has no such level. The line is skipped rather than left
    // blank, so the later ones move up.
    if (area < 0) continue;
    // The unit's level comes first and its country's research in brackets: level 2 with research 3
    // ends in "2 (3)".
    lines.push_back(names->item(area) + " " + std::to_string(levels[line - 1]) + " (" +
                    std::to_string(research.item(area)) + ")");
  }
  return lines;
}

std::string PROPERTIES_DIALOG::cost_value_text() {
  // Stores the type's cost for original_cost() as well as for the text, so the stored value is
  // current only after this call.
  original_cost_ = type_cost();
  std::string text = std::to_string(original_cost_);
  // The unit's own cost is added only when it is in view and differs: a type cost of 100 and an
  // own cost of 120 give "100[120]".
  if (unit_seen() && unit_->cost() != original_cost_) text += "[" + std::to_string(unit_->cost()) + "]";
  return text;
}

void PROPERTIES_DIALOG::draw_unit_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const UNIT& u = must(unit_);
    const plat::Rect r = anchor_rect();
    // The anchor's centre column, from which the plate and the figure are placed so that they keep
    // together if the anchor is moved.
    const std::int32_t c = r.left + r.width() / 2;
    const std::int32_t x0 = c - 43, y0 = r.top - 105;
    // The plate must come first, because the figure and the level marks are drawn on top of it.
    draw_counter_plate(buffer, u, x0, y0);
    draw_unit_figure(buffer, u, {c - 13, r.top - 117}, {c - 19, r.top - 117}, {c + 5, r.top - 107});
    // The marks are placed from the plate's corner, not from the anchor, and are left out for a
    // unit out of view since they would show its levels.
    if (unit_seen()) draw_level_marks(buffer, u, {x0 + 44, y0 + 40}, {x0 + 35, y0 + 37}, {x0 + 29, y0 + 31});
    draw_unit_experience_medals_to_buffer();
  } catch (...) {
    rescue_feature("draw_unit_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_unit_text_to_buffer() {
  try {
    draw_text(unit_text_line(), unit_text_rect(), plat::DT_LEFT, side_color(game().friendly_unit(unit_)), true);
  } catch (...) {
    rescue_feature("draw_unit_text_to_buffer");
  }
}

// Has three outcomes: a dash for a unit out of view, a number when medals are switched off, and
// otherwise medals, with the computer's bonus added in either of the last two where it applies.
void PROPERTIES_DIALOG::draw_unit_experience_medals_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    const UNIT& u = must(unit_);
    const plat::Rect place = experience_rect();
    const std::string experience = " " + text_of("#EXPERIENCE=");
    if (!unit_seen()) {
      draw_text(experience + ": -", place, plat::DT_LEFT, *gold(), true);
      // Leaves before the experience is read, so nothing of it reaches the face.
      return;
    }
    const bool bonus = computer_bonus_applies();
    const float computer_bonus = must(game().options()).computer_experience_bonus();
    if (!main.unit_experience_medals()) {
      std::string text = experience + GAME_DRAW_WINDOW::experience_value_text(u.experience());
      // The bonus stands in brackets after the unit's own experience; the two are not added up.
      if (bonus) text += " (" + format_g(computer_bonus) + ")";
      draw_text(text, place, plat::DT_LEFT, side_color(game().friendly_unit(unit_)), true);
      return;
    }
    plat::Dc& buffer = must(client_buffer_dc_);
    // Draws the unit's own experience first; the bonus medals are then placed on the same line.
    draw_experience_line(buffer, place, u, u.experience());
    if (!bonus) return;
    const std::int32_t row = medal_nation(u);
    const window::SPRITE_ARRAY& cells = must(main.medal_sprite_array());
    const std::array<std::int32_t, 2> states = bonus_medal_states(computer_bonus);
    for (std::int32_t k = 0; k < 2; ++k) {
      // The medals start 69 and 81 pixels from the line's left. The sheet has four cells for each
      // nation, counted from 1, so nation row 2 with state 2 is cell 4 * 1 + 2 = 6.
      window::GLIM_DC_ROUTINES::draw_bitmap(buffer, place.left + 69 + medal_width * k, place.top,
                                            must(main.medal_sprite_dc()), must(cells.item(4 * (row - 1) + states[k])),
                                            true);
    }
  } catch (...) {
    rescue_feature("draw_unit_experience_medals_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_unit_level_text_to_buffer() {
  try {
    const plat::Color color = side_color(game().friendly_unit(unit_));
    const std::vector<std::string> lines = unit_level_lines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // The list counts from 0 and the layout from 1. Because skipped levels are not in the list,
      // the lines shown follow each other without gaps.
      draw_text(lines[k], level_line_rect(static_cast<std::int32_t>(k) + 1), plat::DT_LEFT, color, true);
    }
  } catch (...) {
    rescue_feature("draw_unit_level_text_to_buffer");
  }
}

void PROPERTIES_DIALOG::draw_unit_properties_text_to_buffer() {
  try {
    // Called for every unit, even a transport whose cost is not drawn, so that original_cost_ is
    // always set for the unit shown.
    const std::string cost = cost_value_text();
    const UNIT& u = must(unit_);
    // The type's figures come from its country's table by unit id, the own ones from the unit
    // itself; row_text sets them against each other.
    const COMBAT_TARGET_STRUCT& base = must(must(country(u.country_id()).combat_target_info()).item(u.id()));
    const COMBAT_TARGET_STRUCT& own = must(u.combat_target_info());
    const bool seen = unit_seen();
    const auto row_text = [&](GETTER value) {
      std::string text = std::to_string((base.*value)());
      // The type's value is always shown. The unit's own follows in brackets only if it is in view
      // and differs, as in "8[10]"; without the test for view the difference would tell of its
      // upgrades.
      if (seen && (own.*value)() != (base.*value)()) text += "[" + std::to_string((own.*value)()) + "]";
      return text;
    };
    const auto draw_row = [&](std::int32_t block, std::int32_t row, const std::string& label,
                              const std::string& value) {
      // Label and value share block and row, so the right-aligned label ends 8 pixels before its
      // value begins.
      draw_text(label, unit_label_rect(block, row), plat::DT_RIGHT, *gold(), true);
      draw_text(value, unit_value_rect(block, row), plat::DT_LEFT, *gold(), true);
    };
    for (const PROPERTY_ROW& r : property_rows) draw_row(r.block, r.row, text_of(r.label), row_text(r.value));
    // Transports have no build cost, and the row is left empty instead of showing a 0. The rows
    // below keep their places.
    if (u.id() != UNIT_ID_CONSTANTS::transport_id && u.id() != UNIT_ID_CONSTANTS::amphibious_transport_id)
      draw_row(3, 0, text_of("#PROPERTIES_TEXT_30="), cost);
    // The range is shown for paratroops alone; for other types row 1 stays blank.
    if (u.id() == UNIT_ID_CONSTANTS::paratroops_id)
      draw_row(3, 1, text_of("#PROPERTIES_TEXT_31="), row_text(&COMBAT_TARGET_STRUCT::opr));
    const ref<ARRAY<std::string>> target_types = main_window().target_type_names();
    // A target type outside the eight names shows no name.
    const std::string target =
        own.tt() >= target_types->lower() && own.tt() <= target_types->upper() ? target_types->item(own.tt()) : "";
    // Always in row 2 of the block, whichever of the two rows above it were drawn, as
    // unit_value_rect gives that row the width for a name.
    draw_row(3, 2, text_of("#GAME_PROPERTIES_TEXT_3="), target);
  } catch (...) {
    rescue_feature("draw_unit_properties_text_to_buffer");
  }
}

}  // namespace qv7::game
