// Units brought into line with their country's research: levels above the
// research are lowered, then combat values, summaries and cost follow.

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
using SETTER = void (COMBAT_TARGET_STRUCT::*)(std::int32_t);
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// A getter and setter pair for one combat value, so that a single loop can raise whichever values
// a stage names.
struct VALUE {
  GETTER get;
  SETTER set;
};

// One technology stage of a unit type: its research area, the values it
// raises and its share of the cost.
struct STAGE {
  // Area 0 is a real research area, so -1 marks a stage that is absent; an empty {} in the table
  // gives exactly that.
  std::int32_t area = -1;
  std::vector<VALUE> values;
  // Part of the base cost added for each level reached.
  double factor = 0.0;
  bool present() const { return area >= 0; }
};

// The main stage goes with the unit's level, the first and second with its two auxiliary levels.
struct UNIT_TYPE_STAGES {
  STAGE main, first, second;
};

#define QV7_VALUE(name) VALUE{&COMBAT_TARGET_STRUCT::name, &COMBAT_TARGET_STRUCT::set_##name}
// The stages by unit type; queued units differ for rockets and capital
// ships.
UNIT_TYPE_STAGES stages_of(std::int32_t id, bool queued) {
  static const VALUE s = QV7_VALUE(s), sa = QV7_VALUE(sa), ta = QV7_VALUE(ta), aa = QV7_VALUE(aa), ba = QV7_VALUE(ba),
                     na = QV7_VALUE(na), ca = QV7_VALUE(ca), ua = QV7_VALUE(ua), ra = QV7_VALUE(ra), sd = QV7_VALUE(sd),
                     td = QV7_VALUE(td), ad = QV7_VALUE(ad), nd = QV7_VALUE(nd), ud = QV7_VALUE(ud), ap = QV7_VALUE(ap),
                     sr = QV7_VALUE(sr), opr = QV7_VALUE(opr);
  // Each stage reads as area, values, factor. For id 1, area 0 raises sa and sd at 10 percent of
  // the base cost a level, area 8 raises ta and td at 5 percent, and area 9 raises ap at 20
  // percent.
  switch (id) {
    case 1:
    case 2:
    case 3: return {{0, {sa, sd}, 0.1}, {8, {ta, td}, 0.05}, {9, {ap}, 0.2}};
    case 4: return {{5, {opr}, 0.05}, {0, {sa, sd}, 0.1}, {8, {ta, td}, 0.05}};
    case 5:
      // In the queue this type follows area 5 instead of 7, and sr is not raised.
      if (queued) return {{5, {sa, ta, aa, ba, na, ca, ua, ra}, 0.1}, {9, {ap}, 0.05}, {}};
      return {{7, {sa, ta, aa, ba, na, ca, ua, ra, sr}, 0.1}, {9, {ap}, 0.05}, {}};
    case 6: return {{1, {ta, td, sa, sd}, 0.1}, {9, {ap}, 0.05}, {}};
    case 7: return {{2, {aa, ad}, 0.1}, {5, {s, ap, sr}, 0.05}, {}};
    case 8: return {{3, {ra}, 0.1}, {5, {s, ap, sr}, 0.05}, {}};
    case 9:
    case 10:
      // Queued units of these two ids also get sa and ta raised.
      if (queued) return {{4, {na, ca, sa, ta, ra, nd}, 0.1}, {10, {ua, ud}, 0.05}, {}};
      return {{4, {na, ca, ra, nd}, 0.1}, {10, {ua, ud}, 0.05}, {}};
    case 11: return {{5, {s, sr}, 0.05}, {10, {ua, ud}, 0.05}, {2, {aa, ad}, 0.1}};
    case 12: return {{6, {na, ca}, 0.1}, {}, {}};
    default: return {};
  }
}
#undef QV7_VALUE

// Tank groups, air fleets and bombers show their level in their picture.
bool picture_shows_level(std::int32_t id) {
  return id == U::tank_group_id || id == U::air_fleet_id || id == U::bombers_id;
}

// Each value is set to base plus level, not added to what the unit already has, so repeated runs
// do not pile up: base 4 at level 2 gives 6 every time.
void raise(COMBAT_TARGET_STRUCT& own, const COMBAT_TARGET_STRUCT& base, const STAGE& stage, std::int32_t level) {
  for (const VALUE& v : stage.values) (own.*v.set)((base.*v.get)() + level);
}

// The order matters: the main stage sets the cost afresh, the auxiliary stages add to it, and the
// deduction comes last. The o and d values are averages of the raised values, so they follow the
// stages.
void update_unit(UNIT& unit, const CAMPAIGN& campaign, bool queued) {
  const COUNTRY& country = campaign.country(unit.country_id());
  const ARRAY<std::int32_t>& research = must(must(country.research()).level_array());
  const COMBAT_TARGET_STRUCT& base = must(must(country.combat_target_info()).item(unit.id()));
  // Transports have no entry in the cost table: their price is left alone.
  const bool transport = unit.id() == U::transport_id || unit.id() == U::amphibious_transport_id;
  const std::int32_t base_cost =
      transport ? 0 : E::decode_integer(must(must(country.unit_build_info()).cost_array()).item(unit.id()));
  COMBAT_TARGET_STRUCT& own = must(unit.combat_target_info());
  const UNIT_TYPE_STAGES stages = stages_of(unit.id(), queued);

  if (stages.main.present()) {
    const std::int32_t reached = research.item(stages.main.area);
    // Levels are only ever lowered here; a unit below its country's research stays where it is.
    if (reached < unit.level()) {
      // Must come before set_level, because it needs the old level: index 14 at level 4 with
      // research 2 becomes 12.
      if (picture_shows_level(unit.id())) unit.set_index(unit.index() - unit.level() + reached);
      unit.set_level(reached);
    }
    raise(own, base, stages.main, unit.level());
    // With base cost 200, factor 0.1 and level 3 the cost is 1.3 * 200 = 260.
    unit.set_cost(round_half_away_held((unit.level() * stages.main.factor + 1.0) * base_cost));
  }
  auto auxiliary = [&](const STAGE& stage, std::int32_t (UNIT::*get)() const, void (UNIT::*set)(std::int32_t)) {
    if (!stage.present()) return;
    const std::int32_t reached = research.item(stage.area);
    if (reached < (unit.*get)()) (unit.*set)(reached);
    const std::int32_t level = (unit.*get)();
    raise(own, base, stage, level);
    // Continuing with base cost 200, a factor of 0.05 at level 2 adds 20, so 260 becomes 280.
    unit.set_cost(add_rounded(unit.cost(), base_cost * stage.factor * level));
  };
  auxiliary(stages.first, &UNIT::auxilary_level_1, &UNIT::set_auxilary_level_1);
  auxiliary(stages.second, &UNIT::auxilary_level_2, &UNIT::set_auxilary_level_2);

  if (unit.type_id() == TYPE::land_type_id && (unit.id() == U::air_fleet_id || unit.id() == U::bombers_id)) {
    own.set_o(round_half_away((own.aa() + own.ba()) * 0.5));
    own.set_d(round_half_away((own.ad() + own.bd()) * 0.5));
  } else if (unit.type_id() == TYPE::land_type_id) {
    // Halves round away from zero: sa 5 and ta 2 average 3.5, which gives 4.
    own.set_o(round_half_away((own.sa() + own.ta()) * 0.5));
    own.set_d(round_half_away((own.sd() + own.td()) * 0.5));
  } else {
    own.set_o(round_half_away((own.na() + own.ca() + own.ua()) * 0.3333333333333333));
    own.set_d(round_half_away((own.nd() + own.cd() + own.ud()) * 0.3333333333333333));
  }

  // The deduction is 5 percent of the base cost, not of the raised cost, for each level in area
  // 15. At level 2 and base 200 it takes off 20, so 280 goes back to 260.
  if (!transport) unit.set_cost(add_rounded(unit.cost(), -(base_cost * 0.05 * research.item(15))));
}

}  // namespace

void MAIN_WINDOW::verify_integrity_of_unit_research_values() {
  try {
    const CAMPAIGN& campaign = must(must(game()).campaign());
    const MAP<ref<UNIT>>& units = must(campaign.unit_map());
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        // Cells without a unit hold a null reference and are skipped.
        if (const ref<UNIT>& unit = units.item_at(x, y)) update_unit(*unit, campaign, false);
      }
    }
    for (std::int32_t c = 1; c <= 45; ++c) {
      const auto& queue = must(must(campaign.country_array()).item(c)).production_list();
      if (!queue) continue;
      for (const ref<PRODUCTION_STRUCT>& order : queue->items()) {
        // Queued units take the queued variant of the stage table; an order may have no unit yet.
        if (order && order->unit()) update_unit(*order->unit(), campaign, true);
      }
    }
  } catch (...) {
    rescue("verify_integrity_of_unit_research_values");
  }
}

}  // namespace qv7::editor
