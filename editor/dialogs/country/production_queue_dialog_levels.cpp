// The prepared unit's research-bounded levels: which level controls apply
// and what a level position makes of the unit's combat values and cost.

#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/data/unit_level_rules.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

// Shows a level row only if the unit type has a rule for that slot and its country has researched
// the area. The other rows stay as prepare_unit left them, hidden.
void PRODUCTION_QUEUE_DIALOG::set_unit_level_scroll_bars() {
  try {
    if (!unit_) return;
    const COUNTRY& owner = country(unit_->country_id());
    const auto& levels = *owner.research()->level_array();
    const auto names = research_names();
    for (std::int32_t slot = 0; slot < 3; ++slot) {
      const auto* row = UNIT_LEVEL_RULES::row_of_slot(unit_->id(), static_cast<UNIT_LEVEL_RULES::SLOT>(slot));
      if (!row) continue;
      const std::int32_t research = levels.item(row->research_area);
      if (research <= 0) continue;
      const std::int32_t value = slot == 0   ? unit_->level()
                                 : slot == 1 ? unit_->auxilary_level_1()
                                             : unit_->auxilary_level_2();
      plat::ScrollBar& bar = production_queue_scrollbar(slot + 1);
      // The research level is the highest level the arrows can reach. The range is set before the
      // position, which would otherwise be held to the range left by the former unit.
      bar.set_range(0, research);
      bar.set_page(1);
      bar.set_position(value);
      production_queue_edit(slot + 1).show();
      bar.show();
      level_label(slot).show();
      // The edit shows the stored level even above the research level.
      production_queue_edit(slot + 1).set_box_text(std::to_string(value));
      level_label(slot).set_text(names->item(row->research_area) + " (" + std::to_string(research) + ")");
    }
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_unit_level_scroll_bars");
  }
}

// Recomputes the unit after a level step from its country's base values and base cost and from the
// three bar positions. unit_ must not be null: step_level is reached only with a unit set.
void PRODUCTION_QUEUE_DIALOG::set_unit_level_research_combat_target_info() {
  try {
    const COUNTRY& owner = country(unit_->country_id());
    const COMBAT_TARGET_STRUCT& base = *owner.combat_target_info()->item(unit_->id());
    const std::int32_t k = E::decode_integer(owner.unit_build_info()->cost_array()->item(unit_->id()));
    // A hidden level control counts 0, whatever position it kept from the
    // unit shown before.
    std::array<std::int32_t, 3> positions{};
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const plat::ScrollBar& bar = production_queue_scrollbar(static_cast<std::int32_t>(slot) + 1);
      positions[slot] = bar.is_shown() ? bar.position() : 0;
    }
    // The positions go in slot order: level, auxiliary 1, auxiliary 2. This must run before the
    // discount below, which starts from the unit's cost at that point.
    UNIT_LEVEL_RULES::apply(*unit_, base, k, positions);
    // Each level of production technology takes 5 percent of the base cost off, not of the cost
    // with levels. With a base cost of 200 and technology 3, that is 200 * 0.05 * 3 = 30.
    const std::int32_t technology = owner.research()->level_array()->item(UNIT_LEVEL_RULES::production_technology);
    unit_->set_cost(add_rounded(unit_->cost(), -(static_cast<double>(k) * 0.05 * technology)));
  } catch (...) {
    main_window().rescue("production_queue_dialog: set_unit_level_research_combat_target_info");
  }
}

}  // namespace qv7::editor
