// The purchase unit dialog's unit on offer: its preparation from the
// prototype, its base cost, its combat values and price from the chosen
// levels, and whether it may be bought.
#include <cmath>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Gives access to the rating that only a land unit carries, and throws rather than hand back a
// unit of another class.
LAND_UNIT& headquarters(UNIT& unit) {
  auto* land = dynamic_cast<LAND_UNIT*>(&unit);
  if (!land) throw FAILURE("A headquarters that is no land unit");
  return *land;
}

using GETTER = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
using SETTER = void (COMBAT_TARGET_STRUCT::*)(std::int32_t);
// Pairs a getter with its setter, so that one loop can read a value from the country's table and
// write it to the unit.
struct VALUE {
  GETTER get;
  SETTER set;
};

// Pastes the name into both members, so each value needs a getter x and a setter set_x.
#define QV7_VALUE(name) VALUE{&COMBAT_TARGET_STRUCT::name, &COMBAT_TARGET_STRUCT::set_##name}
const VALUE sa = QV7_VALUE(sa), ta = QV7_VALUE(ta), aa = QV7_VALUE(aa), ba = QV7_VALUE(ba), na = QV7_VALUE(na),
            ca = QV7_VALUE(ca), ua = QV7_VALUE(ua), ra = QV7_VALUE(ra), sd = QV7_VALUE(sd), td = QV7_VALUE(td),
            ad = QV7_VALUE(ad), nd = QV7_VALUE(nd), ud = QV7_VALUE(ud), ap = QV7_VALUE(ap), s = QV7_VALUE(s),
            sr = QV7_VALUE(sr), opr = QV7_VALUE(opr);
#undef QV7_VALUE

// One level's effect: the values it raises and its price factor.
struct STEP {
  std::int32_t line;  // 1 the level, 2 and 3 the auxiliary levels
  std::vector<VALUE> values;
  // The share of the base price added per level: 0.1 on a base of 100 adds 10 for each level.
  double factor;
};

// The level step, then the auxiliary steps in their order.
std::vector<STEP> steps_of(std::int32_t unit_type) {
  // A type with no case, such as a headquarters, gets an empty list, so its levels change neither
  // values nor price.
  switch (unit_type) {
    case U::corps_id:
    case U::army_id:
    case U::engineers_id:
      return {{1, {sa, sd}, 0.1}, {2, {ta, td}, 0.05}, {3, {ap}, 0.2}};
    case U::paratroops_id:
      return {{1, {opr}, 0.05}, {2, {sa, sd}, 0.1}, {3, {ta, td}, 0.05}};
    case U::rockets_id:
      return {{1, {sa, ta, aa, ba, na, ca, ua, ra, sr}, 0.1}, {2, {ap}, 0.05}};
    case U::tank_group_id:
      return {{1, {ta, td, sa, sd}, 0.1}, {2, {ap}, 0.05}};
    case U::air_fleet_id:
      return {{1, {aa, ad}, 0.1}, {2, {s, ap, sr}, 0.05}};
    case U::bombers_id:
      return {{1, {ra}, 0.1}, {2, {s, ap, sr}, 0.05}};
    case U::battleship_id:
    case U::cruiser_id:
      return {{1, {na, ca, ra, nd}, 0.1}, {2, {ua, ud}, 0.05}};
    case U::carrier_id:
      return {{1, {s, sr}, 0.05}, {3, {aa, ad}, 0.1}, {2, {ua, ud}, 0.05}};
    case U::sub_id:
      return {{1, {na, ca}, 0.1}};
    default: return {};
  }
}

// The prototype's place in its nation block of 34.
std::int32_t block_position(std::int32_t unit_type) {
  // Types up to rockets are packed from place 1, so type 0 is at 1. The later ones sit at fixed
  // places with gaps between them.
  if (unit_type <= U::rockets_id) return 1 + unit_type;
  if (unit_type == U::tank_group_id) return 7;
  if (unit_type == U::air_fleet_id) return 13;
  if (unit_type == U::bombers_id) return 19;
  return 16 + unit_type;
}

}  // namespace

std::int32_t PURCHASE_UNIT_DIALOG::level_area(std::int32_t unit_type, std::int32_t line) {
  static constexpr std::int32_t none = -1;
  static constexpr std::int32_t areas[13][3] = {
      {none, none, none}, {0, 8, 9}, {0, 8, 9}, {0, 8, 9}, {5, 0, 8},   {7, 9, none},    {1, 9, none},
      {2, 5, none},       {3, 5, none}, {4, 10, none}, {4, 10, none}, {5, 10, 2}, {6, none, none}};
  // The range test keeps the table lookup within its 13 rows and 3 columns.
  if (unit_type < U::hq_id || unit_type > U::sub_id || line < 1 || line > 3) return none;
  return areas[unit_type][line - 1];
}

// Air fleets and bombers are land types here but are averaged over their air and bombing values.
// Dividing by 2.0 or 3.0 keeps the fraction for rounding: 5 and 2 give 3.5, then 4.
void PURCHASE_UNIT_DIALOG::set_summary_values(UNIT& unit) {
  COMBAT_TARGET_STRUCT& v = must(unit.combat_target_info());
  if (unit.type_id() == TYPE::land_type_id) {
    if (unit.id() == U::air_fleet_id || unit.id() == U::bombers_id) {
      v.set_o(round_half_away((v.aa() + v.ba()) / 2.0));
      v.set_d(round_half_away((v.ad() + v.bd()) / 2.0));
    } else {
      v.set_o(round_half_away((v.sa() + v.ta()) / 2.0));
      v.set_d(round_half_away((v.sd() + v.td()) / 2.0));
    }
  } else {
    v.set_o(round_half_away((v.na() + v.ca() + v.ua()) / 3.0));
    v.set_d(round_half_away((v.nd() + v.cd() + v.ud()) / 3.0));
  }
}

void PURCHASE_UNIT_DIALOG::prepare_unit() {
  // Only the type is compared. A change of buying country alone keeps the present unit unless
  // unit_ is cleared first.
  if (unit_ && unit_->id() == last_unit_selected_) return;
  const COUNTRY& buyer = buying_country();
  std::int32_t block = last_country_selected_;
  // Majors have a block of their own; minors share block 7 when allied and block 8 otherwise.
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(block)) block = buyer.alignment() == ALIGN::allied_alignment ? 7 : 8;
  // Blocks and places both count from 1: a headquarters, type 0, for an allied minor is at (7 - 1)
  // * 34 + 1 = 205.
  const ref<UNIT>& prototype =
      must(game().unit_sprite_data_list()).i_th((block - 1) * 34 + block_position(last_unit_selected_));
  must(prototype);
  // The offer is changed freely from here on, so it must be a copy and not the shared prototype.
  unit_ = deep_twin(prototype);
  UNIT& u = *unit_;
  u.set_strength(10);
  u.set_country_id(last_country_selected_);
  u.set_control_id(buyer.units_controller());
  // The combat values are copied too, because the country's own table stays the base to which
  // levels are added.
  u.set_combat_target_info(deep_twin(must(buyer.combat_target_info()).item(last_unit_selected_)));
  set_summary_values(u);
  initial_level_ = u.level();
  initial_auxilary_level_1_ = u.auxilary_level_1();
  initial_auxilary_level_2_ = u.auxilary_level_2();
  max_level_ = max_auxilary_level_1_ = max_auxilary_level_2_ = 0;
  if (must(game().options()).soft_build_limits()) {
    const std::int32_t limit =
        E::decode_integer(must(must(buyer.unit_build_info()).limit_array()).item(last_unit_selected_));
    const std::int32_t count = game().number_of_unit_type(last_country_selected_, last_unit_selected_);
    // Under soft limits ammo carries how far this unit goes over the limit, which the price step
    // later reads. With a limit of 4 and 5 units in being it is 2; at exactly the limit it is 1.
    if (count >= limit) u.set_ammo(count - limit + 1);
  }
}

// Needs unit_, so prepare_unit has to run first. It sets the unit's cost only for a headquarters;
// for other types the first step of set_updated_unit_research_values does that from
// original_cost_.
void PURCHASE_UNIT_DIALOG::set_base_cost() {
  const std::int32_t k = last_name_selected_;
  const UNIT_BUILD_STRUCT& build = must(buying_country().unit_build_info());
  original_cost_ = E::decode_integer(must(build.cost_array()).item(must(unit_).id()));
  // A destroyed unit is rebuilt at 60 percent, and this reduced figure becomes the base for all
  // later additions: 100 becomes 60.
  if (purchasing_destroyed_unit(k)) original_cost_ = round_half_away(original_cost_ * 0.6);
  if (unit_->id() != U::hq_id) return;
  std::int32_t rating = 3;
  if (!name_data_list_.empty()) {
    // The chosen name k counts from 1 and must lie within name_data_list_; the entry there is a
    // position in the headquarters list. With no names the rating stays 3.
    rating = E::decode_integer(must(must(build.hq_list()).i_th(name_data_list_[static_cast<std::size_t>(k - 1)])).rating());
  }
  headquarters(*unit_).set_hq_rating(rating);
  // Each rating point adds 5 percent: base 100 with rating 3 costs 115.
  unit_->set_cost(add_rounded(original_cost_, rating * 0.05 * original_cost_));
}

void PURCHASE_UNIT_DIALOG::set_updated_unit_research_values() {
  try {
    UNIT& u = must(unit_);
    const COUNTRY& owner = country(u.country_id());
    const COMBAT_TARGET_STRUCT& base = must(must(owner.combat_target_info()).item(u.id()));
    COMBAT_TARGET_STRUCT& own = must(u.combat_target_info());
    const std::int32_t b = original_cost_;
    for (const STEP& step : steps_of(u.id())) {
      const std::int32_t level = step.line == 1 ? u.level() : step.line == 2 ? u.auxilary_level_1() : u.auxilary_level_2();
      // Written as base plus level, not added to the present value, so repeated calls do not pile
      // up. A value may therefore appear in only one step of a type.
      for (const VALUE& value : step.values) (own.*value.set)((base.*value.get)() + level);
      if (step.line == 1) u.set_cost(round_half_away_held((1 + step.factor * level) * b));
      else u.set_cost(round_half_away_held(u.cost() + b * step.factor * level));
    }
    set_summary_values(u);
    // Adds the penalty percentage once per unit over the limit: base 100, penalty 10 and ammo 2
    // add 20. The product is taken in 64 bits so it cannot overflow.
    u.set_cost(round_half_away_held(u.cost() + static_cast<double>(std::int64_t{b} * owner.build_penalty()) * 0.01 * u.ammo()));
    const std::int32_t technology = must(must(owner.research()).level_array()).item(15);
    // The discount is 5 percent of the base price per level, not of the price reached so far: at
    // level 2, 145 becomes 135.
    u.set_cost(round_half_away_held(u.cost() - b * 0.05 * technology));
  } catch (...) {
    rescue_feature("set_updated_unit_research_values");
  }
}

// Under soft limits this never blocks, because going over the limit raises the price instead.
// Otherwise the type is closed once the count reaches the limit.
bool PURCHASE_UNIT_DIALOG::at_hard_build_limit(std::int32_t unit_type) {
  if (must(game().options()).soft_build_limits()) return false;
  const std::int32_t limit =
      E::decode_integer(must(must(buying_country().unit_build_info()).limit_array()).item(unit_type));
  return game().number_of_unit_type(last_country_selected_, unit_type) >= limit;
}

bool PURCHASE_UNIT_DIALOG::purchase_allowed() {
  if (campaign().game_over() || !unit_) return false;
  if (at_hard_build_limit(unit_->id())) return false;
  // The controller pays, which need not be the buying country; having exactly the price is enough.
  return country(unit_->control_id()).mpp() >= unit_->cost();
}

bool PURCHASE_UNIT_DIALOG::purchasing_destroyed_unit(std::int32_t i) {
  try {
    if (name_data_list_.empty() || i < 1 || i > static_cast<std::int32_t>(name_data_list_.size())) return false;
    // An asterisk in the decoded name marks a destroyed unit, so names must be tested before it is
    // stripped.
    return build_list_name(name_data_list_[static_cast<std::size_t>(i - 1)]).find('*') != std::string::npos;
  } catch (...) {
    rescue_feature("purchasing_destroyed_unit");
  }
}

// p is a position in the full build list, as kept in name_data_list_, not a row on screen. Type 0
// reads the headquarters list, other types their own name array, and build_list_count makes the
// same choice.
std::string PURCHASE_UNIT_DIALOG::build_list_name(std::int32_t p) {
  const UNIT_BUILD_STRUCT& build = must(buying_country().unit_build_info());
  if (last_unit_selected_ == 0) return E::decode_string(must(must(build.hq_list()).i_th(p)).name().value_or(""));
  return E::decode_string(must(must(build.name_array()).item(last_unit_selected_)).i_th(p));
}

std::int32_t PURCHASE_UNIT_DIALOG::build_list_count() {
  const UNIT_BUILD_STRUCT& build = must(buying_country().unit_build_info());
  if (last_unit_selected_ == 0) return must(build.hq_list()).count();
  return must(must(build.name_array()).item(last_unit_selected_)).count();
}

}  // namespace qv7::game
