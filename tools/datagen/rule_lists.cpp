/*
 * Turns the parsed rule tables into the seven root objects of the Inf folder and supplies the
 * prototype lists with the same combat values, prices and movement costs. Each table is requested
 * with its exact row count, so a table that has gained or lost a row stops the run with an
 * exception. The lists per country hold 45 entries in id order, the neutral country included, so
 * an entry's place is its country id. Build limits, costs, delays, ratings, names and production
 * points go through the E encoders, while combat, terrain and movement values are stored plain.
 */
#include "tools/datagen/rule_lists.hpp"

#include <memory>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/numeric.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tools/catalogue/unit_catalogue.hpp"

namespace qv7::datagen {

namespace {

using IntegerList = GAME_LIST<std::int32_t>;
constexpr std::int32_t countries = 45;
constexpr std::int32_t neutral_country = 7;

// The build-limit column of a country: the four large powers, the two medium
// ones, the minor countries; the neutral placeholder builds nothing.
const char* country_group(std::int32_t country_id) {
  switch (country_id) {
    case 1: case 3: case 4: case 5: return "large";
    case 2: case 6: return "medium";
    case neutral_country: return nullptr;
    default: return "minor";
  }
}

// Id 13 lies between the naval ids but is not one of them, so the range stops at 12 and 14 and 15
// are tested on their own.
bool is_naval(std::int32_t id) { return (id >= 9 && id <= 12) || id == 14 || id == 15; }

// Fills one build record per country from the column of its group. The neutral country skips the
// filling, but its record is still appended, otherwise every later country would move down one
// place.
ref<ANY> build_list(const RuleTables& rules) {
  const auto& builds = rules.table("Unit builds", 14);
  const auto& hqs = rules.table("Headquarters", 6);
  auto list = std::make_shared<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>();
  for (std::int32_t country = 1; country <= countries; ++country) {
    auto build = std::make_shared<UNIT_BUILD_STRUCT>();
    build->make();
    if (const char* group = country_group(country)) {
      for (std::int32_t id = 0; id <= 13; ++id) {
        const auto row = static_cast<std::size_t>(id);
        build->limit_array()->put(E::encode_integer(builds.number(row, group)), id);
        build->cost_array()->put(E::encode_integer(builds.number(row, "cost")), id);
        // Delays exist for ids 0 to 12 only, one fewer than the limits and costs, so id 13 must
        // not be written here.
        if (id <= 12) build->delay_array()->put(E::encode_integer(builds.number(row, "delay")), id);
        // One name is made for each unit the limit allows: a limit of 3 adds the ordinals of 1, 2
        // and 3 in that order. Id 0, the headquarters, is left out because its names go into the
        // list of headquarters below.
        if (id >= 1 && id <= 12)
          for (std::int32_t n = 1; n <= builds.number(row, group); ++n)
            build->name_array()->item(id)->extend(E::encode_string(catalogue::ordinal(n)));
      }
      // A rating of zero means the group lacks that headquarters. The name follows the slot and
      // not the number added so far, so with slot 1 empty the next one is still named from the
      // ordinal of 3.
      for (std::size_t slot = 0; slot < 6; ++slot)
        if (const std::int32_t rating = hqs.number(slot, group); rating > 0) {
          auto hq = std::make_shared<HQ_STRUCT>();
          hq->make(E::encode_string(catalogue::ordinal(static_cast<std::int32_t>(slot) + 1) + " Army Group"), E::encode_integer(rating));
          build->hq_list()->extend(hq);
        }
    }
    list->extend(build);
  }
  return list;
}

// One array per country of the scrambled costs (0-13) or delays (0-12); the
// editor never reads these two files, they mirror the build tables.
ref<ANY> column_list(const RuleTables& rules, const std::string& column, std::int32_t last_id) {
  const auto& builds = rules.table("Unit builds", 14);
  auto list = std::make_shared<GAME_LIST<ref<ARRAY<std::int32_t>>>>();
  for (std::int32_t country = 1; country <= countries; ++country) {
    auto values = std::make_shared<ARRAY<std::int32_t>>(0, last_id);
    // For the neutral country the group is null, so encoded zeros are stored and the table is not
    // read; the array keeps its full length.
    for (std::int32_t id = 0; id <= last_id; ++id)
      values->put(E::encode_integer(country_group(country) ? builds.number(static_cast<std::size_t>(id), column) : 0), id);
    list->extend(values);
  }
  return list;
}

// Indexes 0 to 15 are unit types and 16 to 22 the seven resource kinds. Each cell gets a record of
// its own, 45 times 23 in all, so no two countries share one that a later change could alter for
// both.
ref<ANY> combat_list(const RuleTables& rules) {
  auto list = std::make_shared<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>();
  for (std::int32_t country = 1; country <= countries; ++country) {
    auto values = std::make_shared<ARRAY<ref<COMBAT_TARGET_STRUCT>>>(0, 22);
    for (std::int32_t index = 0; index <= 22; ++index) values->put(combat_values(rules, index), index);
    list->extend(values);
  }
  return list;
}

ref<ANY> terrain_defence_list(const RuleTables& rules) {
  const auto& table = rules.table("Terrain defence", 13);
  auto list = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
  for (std::size_t entry = 0; entry < 13; ++entry) {
    auto bonuses = std::make_shared<TERRAIN_STRUCT>();
    bonuses->set_tdb(table.number(entry, "tdb"));
    bonuses->set_sdb(table.number(entry, "sdb"));
    bonuses->set_adb(table.number(entry, "adb"));
    bonuses->set_bdb(table.number(entry, "bdb"));
    bonuses->set_ndb(table.number(entry, "ndb"));
    bonuses->set_cdb(table.number(entry, "cdb"));
    bonuses->set_udb(table.number(entry, "udb"));
    bonuses->set_me(table.number(entry, "me"));
    list->extend(bonuses);
  }
  return list;
}

// Production points per strength point by resource kind, held scrambled like
// the campaign's table that the editor copies it into.
ref<ANY> resource_production_list(const RuleTables& rules) {
  const auto& table = rules.table("Resource production", 7);
  auto list = std::make_shared<IntegerList>();
  // The list position is the resource kind, so the order of the rows in the document matters.
  for (std::size_t kind = 0; kind < 7; ++kind) list->extend(E::encode_integer(table.number(kind, "mpp")));
  return list;
}

// Plain integers: the movement table is the one table the editor keeps
// unscrambled.
ref<ANY> movement_list(const RuleTables& rules) {
  auto list = std::make_shared<IntegerList>();
  for (std::int32_t cost : movement_costs(rules)) list->extend(cost);
  return list;
}

}  // namespace

// The index is the row number in the table, so the document must keep unit types first and
// resource kinds after them. A missing column or a cell that is no whole number throws.
ref<COMBAT_TARGET_STRUCT> combat_values(const RuleTables& rules, std::int32_t index) {
  const auto& table = rules.table("Combat values", 23);
  const auto row = static_cast<std::size_t>(index);
  const auto v = [&](const char* column) { return table.number(row, column); };
  auto c = std::make_shared<COMBAT_TARGET_STRUCT>();
  c->set_tt(v("tt"));
  c->set_s(v("s"));
  c->set_sa(v("sa"));
  c->set_ta(v("ta"));
  c->set_aa(v("aa"));
  c->set_ba(v("ba"));
  c->set_na(v("na"));
  c->set_ca(v("ca"));
  c->set_ua(v("ua"));
  c->set_ra(v("ra"));
  c->set_sd(v("sd"));
  c->set_td(v("td"));
  c->set_ad(v("ad"));
  c->set_bd(v("bd"));
  c->set_nd(v("nd"));
  c->set_cd(v("cd"));
  c->set_ud(v("ud"));
  c->set_ap(v("ap"));
  c->set_sr(v("sr"));
  c->set_opr(v("opr"));
  // The summary values as the research update computes them for a unit.
  if (index == 7 || index == 8) {
    // The air types average their attack on the two air columns: aa 3 and ba 4 give 3.5, which
    // rounds away from zero to 4.
    c->set_o(round_half_away((v("aa") + v("ba")) * 0.5));
    c->set_d(round_half_away((v("ad") + v("bd")) * 0.5));
  } else if (index < 16 && is_naval(index)) {
    // Ships average three naval columns: 4, 3 and 3 give 3.33, stored as 3.
    c->set_o(round_half_away((v("na") + v("ca") + v("ua")) * 0.3333333333333333));
    c->set_d(round_half_away((v("nd") + v("cd") + v("ud")) * 0.3333333333333333));
  } else {
    // Land units and all resource kinds use the soft and tank columns, named by their first
    // letters s and t.
    c->set_o(round_half_away((v("sa") + v("ta")) * 0.5));
    c->set_d(round_half_away((v("sd") + v("td")) * 0.5));
  }
  return c;
}

// Ids above 13 have no row in the table, so they must return before the lookup, which would throw.
std::int32_t unit_cost(const RuleTables& rules, std::int32_t id) {
  if (id > 13) return 0;
  return rules.table("Unit builds", 14).number(static_cast<std::size_t>(id), "cost");
}

std::vector<std::int32_t> movement_costs(const RuleTables& rules) {
  const auto& table = rules.table("Movement costs", 7);
  std::vector<std::int32_t> costs;
  for (std::size_t entry = 0; entry < 7; ++entry) costs.push_back(table.number(entry, "cost"));
  return costs;
}

std::vector<std::pair<std::string, ref<ANY>>> rule_files(const RuleTables& rules) {
  return {
      {"Inf/build.inf", build_list(rules)},
      {"Inf/combat.inf", combat_list(rules)},
      {"Inf/cost.inf", column_list(rules, "cost", 13)},
      {"Inf/delay.inf", column_list(rules, "delay", 12)},
      {"Inf/terrain.inf", terrain_defence_list(rules)},
      {"Inf/resource.inf", resource_production_list(rules)},
      {"Inf/movement.inf", movement_list(rules)},
  };
}

}  // namespace qv7::datagen
