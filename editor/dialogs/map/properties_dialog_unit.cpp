// The properties dialog's unit side: the level rows, the details pane, the
// recomputation of the unit's values from its levels, OK and Cancel.

#include <array>
#include <string>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/data/unit_level_rules.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/dialog_warning.hpp"
#include "editor/dialogs/map/properties_dialog.hpp"
#include "editor/dialogs/map/unit_names.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/core/c_number.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// Index into a country's research level array; the details text reads the owner's level there.
constexpr std::int32_t amphibious_warfare = 12;

}  // namespace

// Slot n uses bar 4 + n and field 5 + n, so slot 1 has bar 5 and field 6. A slot is skipped when
// the rules have no row for the unit id or the owner's research in that area is 0 or less. A
// skipped row is not hidden here; it keeps the visibility it had, which the recomputation and
// on_ok later read to decide whether its level counts.
void PROPERTIES_DIALOG::set_unit_level_scroll_bars() {
  try {
    const COUNTRY& owner = *campaign_->country_array()->item(unit_->country_id());
    const auto& levels = *owner.research()->level_array();
    const auto names = research_names();
    static const std::int32_t labels[] = {10, 53, 54};
    for (std::int32_t slot = 0; slot < 3; ++slot) {
      const auto* row = UNIT_LEVEL_RULES::row_of_slot(unit_->id(), static_cast<UNIT_LEVEL_RULES::SLOT>(slot));
      if (!row) continue;
      const std::int32_t research = levels.item(row->research_area);
      if (research <= 0) continue;
      const std::int32_t value = slot == 0   ? unit_->level()
                                 : slot == 1 ? unit_->auxilary_level_1()
                                             : unit_->auxilary_level_2();
      plat::ScrollBar& bar = properties_scrollbar(4 + slot);
      // The owner's research is the ceiling: research 3 allows levels 0 to 3, and the label ends
      // in "(3)".
      bar.set_range(0, research);
      show_row(4 + slot, true);
      bar.set_page(1);
      bar.set_position(value);
      properties_edit(5 + slot).set_box_text(std::to_string(value));
      properties_static(labels[slot]).set_text(names->item(row->research_area) + " (" + std::to_string(research) +
                                               ")");
    }
  } catch (...) {
    main_window().rescue("properties_dialog: set_unit_level_scroll_bars");
  }
}

// Shows the country's figures for this unit id, with the unit's own in brackets where they differ:
// 4 against 6 reads "4[6]". The plain figures must be written first, because the comparisons
// append to the text already in the box; that rewrite also keeps brackets from piling up on a
// refresh.
void PROPERTIES_DIALOG::set_unit_details_text() {
  try {
    const COUNTRY& owner = *campaign_->country_array()->item(unit_->country_id());
    const COMBAT_TARGET_STRUCT& t = *owner.combat_target_info()->item(unit_->id());
    const COMBAT_TARGET_STRUCT& u = *unit_->combat_target_info();
    using CT = COMBAT_TARGET_STRUCT;
    // Pairs a box id with a getter, so that one entry serves both the country's figures and the
    // unit's.
    const struct {
      std::int32_t box;
      std::int32_t (CT::*value)() const;
    } attacks[] = {{1627, &CT::sa}, {1628, &CT::ta}, {1629, &CT::aa}, {1630, &CT::ba}, {1631, &CT::na},
                   {1632, &CT::ca}, {1633, &CT::ua}, {1634, &CT::ra}, {1635, &CT::s},  {1636, &CT::ap},
                   {1637, &CT::sr}, {1648, &CT::opr}},
      defences[] = {{1638, &CT::sd}, {1639, &CT::td}, {1640, &CT::ad}, {1641, &CT::bd},
                    {1642, &CT::nd}, {1643, &CT::cd}, {1644, &CT::ud}};
    for (const auto& v : attacks) value_box(v.box).set_text(std::to_string((t.*v.value)()));
    for (const auto& v : defences) value_box(v.box).set_text(std::to_string((t.*v.value)()));
    if (!transport()) value_box(1646).set_text(std::to_string(original_cost_));
    auto compare = [&](const auto& v) {
      if ((u.*v.value)() != (t.*v.value)()) {
        value_box(v.box).set_text(value_box(v.box).text() + "[" + std::to_string((u.*v.value)()) + "]");
      }
    };
    for (const auto& v : attacks) compare(v);
    const std::int32_t amphibious = owner.research()->level_array()->item(amphibious_warfare);
    // The research level is added for display and not stored: an ap of 2, equal to the country's,
    // reads "2[5]" with research 3.
    if (unit_->id() == U::amphibious_transport_id && amphibious != 0) {
      value_box(1636).set_text(value_box(1636).text() + "[" + std::to_string(u.ap() + amphibious) + "]");
    }
    for (const auto& v : defences) compare(v);
    if (!transport() && unit_->cost() != original_cost_) {
      value_box(1646).set_text(value_box(1646).text() + "[" + std::to_string(unit_->cost()) + "]");
    }
  } catch (...) {
    main_window().rescue("properties_dialog: set_unit_details_text");
  }
}

// Writes into unit_ directly. The order matters: the levels are applied first, the technology then
// lowers the cost they left, and the text comes last because it reads the finished unit.
void PROPERTIES_DIALOG::set_unit_level_research_combat_target_info() {
  try {
    const COUNTRY& owner = *campaign_->country_array()->item(unit_->country_id());
    const COMBAT_TARGET_STRUCT& base = *owner.combat_target_info()->item(unit_->id());
    // A level row that is not shown counts 0.
    std::array<std::int32_t, 3> positions{};
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const plat::ScrollBar& bar = properties_scrollbar(4 + static_cast<std::int32_t>(slot));
      positions[slot] = bar.is_shown() ? bar.position() : 0;
    }
    UNIT_LEVEL_RULES::apply(*unit_, base, original_cost_, positions);
    const std::int32_t technology = owner.research()->level_array()->item(UNIT_LEVEL_RULES::production_technology);
    // Each technology level takes off 5 percent of the original cost, not of the cost after the
    // levels. Original cost 10, cost 12 after the levels and technology 2 give 12 - 10 * 0.05 * 2
    // = 11.
    unit_->set_cost(round_half_away_held(unit_->cost() - static_cast<double>(original_cost_) * 0.05 * technology));
    set_unit_details_text();
  } catch (...) {
    main_window().rescue("properties_dialog: set_unit_level_research_combat_target_info");
  }
}

// The value of a row as its field shows it; a text that is no number of
// the row's range (the fields are read-only, so only a fault could put one
// there) gives the arrows' position instead, so that nothing out of range
// reaches the campaign.
std::int32_t PROPERTIES_DIALOG::row_value(std::int32_t row) {
  const plat::ScrollBar& bar = properties_scrollbar(row);
  const auto shown = integer_text(properties_edit(row + 1).text());
  // With a range of 0 to 10 and the arrows at 4, a field reading "7" gives 7 and one reading "12"
  // gives 4.
  return shown && *shown >= bar.min() && *shown <= bar.max() ? *shown : bar.position();
}

// The experience row's bar counts hundredths.
float PROPERTIES_DIALOG::experience_value() {
  const plat::ScrollBar& bar = properties_scrollbar(2);
  const auto shown = plat::parse_c_decimal(properties_edit(3).text());
  // The text is scaled for the range test but returned unscaled: "1.25" is tested as 125 and gives
  // 1.25. The fallback divides, so position 125 gives 1.25 too.
  if (shown && *shown * 100.0 >= bar.min() && *shown * 100.0 <= bar.max()) return static_cast<float>(*shown);
  return static_cast<float>(bar.position() / 100.0);
}

void PROPERTIES_DIALOG::on_ok() {
  try {
    COMPOSITE_EDITOR_WINDOW& w = main_window();
    plat::EditBox& name_edit = properties_edit(1);
    const std::string name = UNIT_NAMES::cleaned(name_edit.text());
    name_edit.set_box_text(name);
    // The first one set of river, terrain and resource takes the name; the unit branches are
    // reached when all three are null.
    if (const ref<TERRAIN> feature = river_terrain_ ? river_terrain_ : terrain_ ? terrain_ : resource_) {
      feature->set_name(name);
    } else if (unit_ && transport()) {
      // Row 1 is the supply of a transport but the strength of other units. A transport's name is
      // not stored.
      unit_->set_supply(row_value(1));
    } else if (unit_) {
      // Tested before the setters below, so a refused name writes none of the rows. The dialog
      // stays open with the unit's present name back in the field.
      if (!UNIT_NAMES::free(*w.game(), *unit_, name)) {
        show_dialog_warning(*this, w, "#PROPERTIES_WARNING=");
        name_edit.set_box_text(unit_->name());
        if (!name_edit.text().empty()) name_edit.select_all();
        name_edit.set_focus();
        return;
      }
      // Must stay ahead of set_name: the unit still carries its old name here, and the new one is
      // passed beside it.
      UNIT_NAMES::rename_in_build_list(*campaign_, *w.game(), *unit_, name);
      unit_->set_name(name);
      unit_->set_strength(row_value(1));
      unit_->set_experience(experience_value());
      // A hidden row leaves the stored level alone, whereas the recomputation counts it as 0.
      if (properties_edit(5).is_shown()) unit_->set_level(row_value(4));
      if (properties_edit(6).is_shown()) unit_->set_auxilary_level_1(row_value(5));
      if (properties_edit(7).is_shown()) unit_->set_auxilary_level_2(row_value(6));
      // Row 3 means entrenchment for a land unit and supply for a water unit; for other units it
      // is not read.
      if (land_unit_) {
        land_unit_->set_entrenchment(row_value(3));
      } else if (unit_->type_id() == TYPE::water_type_id) {
        unit_->set_supply(row_value(3));
      }
    }
    if (details_) narrow();
    end_dialog(1);
  } catch (...) {
    main_window().rescue("properties_dialog: on_ok");
  }
}

// The test below takes in each id from tank_group_id to bombers_id, so it depends on the order of
// the unit ids.
void PROPERTIES_DIALOG::on_cancel() {
  try {
    // The level arrows moved the picture of tank groups, air fleets and
    // bombers: it goes back to the index kept at the set-up.
    if (unit_ && unit_->id() >= U::tank_group_id && unit_->id() <= U::bombers_id) unit_->set_index(index_at_set_up_);
    end_dialog(2);
  } catch (...) {
    main_window().rescue("properties_dialog: on_cancel");
  }
}

}  // namespace qv7::editor
