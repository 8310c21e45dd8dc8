/*
 * Reads the stored lists under Snf and Inf back into objects and tests their class, entry counts
 * and the field values that other code relies on. Each file is handled on its own: a reader
 * returns the typed list or null, and a null list skips the tests for that file. The Snf lists
 * hold prototypes of mixed classes and go through a shared item test with a condition per file,
 * some with further tests of fixed positions. The Inf lists are typed tables, most of them with
 * one entry per country.
 */
#include <functional>
#include <memory>

#include "common/core/linked_list.hpp"
#include "common/core/array.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "tools/validate/folder_validator.hpp"

namespace qv7::tools {

namespace fs = std::filesystem;

namespace {

using ObjectList = GAME_LIST<ref<GAME_OBJECT>>;

// Null has two meanings here: the file is absent, which adds no problem, or its content is not a
// Root, which adds one. Callers just test the pointer and stay silent on null.
template <class Root>
ref<Root> read_as(const fs::path& folder, const std::string& entry, Problems& problems) {
  const fs::path file = host_path(folder, entry);
  if (!fs::is_regular_file(file)) return nullptr;  // reported by the list check
  auto root = std::dynamic_pointer_cast<Root>(retrieve_bytes(read_text(file)));
  if (!root) problems.push_back(entry + ": does not read back as the expected list");
  return root;
}

// Every item of the list must be of class Item and pass the test.
template <class Item>
void check_items(const ObjectList& list, const std::string& entry, std::int32_t count,
                 const std::function<bool(const Item&)>& test, Problems& problems) {
  // A negative count means that any number of items is accepted. A wrong count is reported, and
  // the items are tested all the same.
  if (count >= 0 && list.count() != count)
    problems.push_back(entry + ": " + std::to_string(list.count()) + " prototypes, not " + std::to_string(count));
  std::int32_t position = 0;
  for (const auto& item : list) {
    ++position;
    auto typed = std::dynamic_pointer_cast<Item>(item);
    // The cast also gives null for a null item, so the test is never called without an object. The
    // walk ends at the first bad item, so a list adds at most one such line.
    if (!typed || !test(*typed)) {
      problems.push_back(entry + ": prototype " + std::to_string(position) + " is not as its reader expects");
      return;
    }
  }
}

void check_integer_list(const fs::path& folder, const std::string& entry, std::int32_t count, Problems& problems) {
  if (auto list = read_as<GAME_LIST<std::int32_t>>(folder, entry, problems); list && list->count() != count)
    problems.push_back(entry + ": " + std::to_string(list->count()) + " entries, not " + std::to_string(count));
}

}  // namespace

Problems check_stored_files(const fs::path& folder) {
  Problems problems;
  if (auto tiles = read_as<ObjectList>(folder, "Snf\\tile.snf", problems)) {
    // The index must lie in 1 to 80 but is not compared with the position, unlike the unit
    // prototypes below.
    check_items<TILE>(*tiles, "Snf\\tile.snf", 80, [](const TILE& t) { return t.index() >= 1 && t.index() <= 80; },
                      problems);
    // New maps and the remove tool use the first prototype: open sea.
    if (auto first = tiles->is_empty() ? nullptr : std::dynamic_pointer_cast<TILE>(tiles->first());
        !first || first->edge_id() != 0 || first->type_id() != TYPE_ID_CONSTANTS::water_type_id)
      problems.push_back("Snf\\tile.snf: the first prototype is not open sea");
    // A painted tile is a copy of its brush: land must belong to a country.
    for (std::int32_t i = 1; i <= tiles->count(); ++i) {
      // An item of another class is skipped, since check_items has already reported the list. Both
      // the country and the control id must be neutral on land; the first offender ends the loop.
      const auto tile = std::dynamic_pointer_cast<TILE>(tiles->i_th(i));
      if (tile && tile->type_id() != TYPE_ID_CONSTANTS::water_type_id &&
          (tile->country_id() != COUNTRY_ID_CONSTANTS::neutral_id ||
           tile->control_id() != COUNTRY_ID_CONSTANTS::neutral_id)) {
        problems.push_back("Snf\\tile.snf: land prototype " + std::to_string(i) + " is not neutral");
        break;
      }
    }
  }
  if (auto rivers = read_as<ObjectList>(folder, "Snf\\river.snf", problems))
    check_items<TERRAIN>(*rivers, "Snf\\river.snf", -1,
                         [](const TERRAIN& t) { return t.id() == TERRAIN_ID_CONSTANTS::river_id && t.edge_id() != 0; },
                         problems);
  if (auto terrain = read_as<ObjectList>(folder, "Snf\\terrain.snf", problems))
    check_items<TERRAIN>(*terrain, "Snf\\terrain.snf", -1, [](const TERRAIN& t) { return t.id() >= 1 && t.id() <= 4; },
                         problems);
  if (auto resources = read_as<ObjectList>(folder, "Snf\\resource.snf", problems)) {
    check_items<RESOURCE>(*resources, "Snf\\resource.snf", -1,
                          [](const RESOURCE& r) { return r.id() >= 0 && r.id() <= 6; }, problems);
    // The fortify dialog needs a fortification of every side mask it offers:
    // 1, 3, 5 or 7 sides starting at direction 0, 2, 4 or 6.
    for (int sides = 1; sides <= 7; sides += 2)
      for (int start = 0; start < 8; start += 2) {
        // One bit per direction, wrapping after 7. With 3 sides from start 6 the bits are 6, 7 and
        // 0, so the mask is 64 + 128 + 1 = 193. The four side counts and four starts give 16
        // different masks, and each one missing is reported by itself.
        std::int32_t mask = 0;
        for (int k = 0; k < sides; ++k) mask |= 1 << ((start + k) % 8);
        bool found = false;
        for (const auto& item : *resources)
          if (auto f = std::dynamic_pointer_cast<FORTIFICATION>(item);
              f && f->id() == RESOURCE_ID_CONSTANTS::fortification_id && f->edge_id() == mask)
            found = true;
        if (!found) problems.push_back("Snf\\resource.snf: no fortification of sides " + std::to_string(mask));
      }
  }
  if (auto units = read_as<ObjectList>(folder, "Snf\\unit.snf", problems)) {
    // 8 nation blocks of 34: the rules copy prototypes by block and slot.
    std::int32_t position = 0;
    check_items<UNIT>(*units, "Snf\\unit.snf", 272,
                      [&position](const UNIT& u) {
                        ++position;
                        // A unit's index must equal its place in the list, so the first unit of
                        // block 2 has index 35. Looking up a prototype by index depends on this.
                        return u.index() == position && u.id() >= 0 && u.id() <= 15 && u.combat_target_info() &&
                               u.kills() && u.battle_honours();
                      },
                      problems);
    // The slots the rules read by number hold the right classes.
    if (units->count() == 272)
      for (std::int32_t block = 1; block <= 8; ++block) {
        // Turns a block and a slot, both counted from 1, into a list position: block 2, slot 30 is
        // 34 + 30 = 64. The highest one used is block 8, slot 31, at 269, which the count test
        // above keeps inside the list.
        const auto at = [&](std::int32_t slot) { return units->i_th((block - 1) * 34 + slot); };
        if (!std::dynamic_pointer_cast<HQ>(at(1)) || std::dynamic_pointer_cast<UNIT>(at(2))->id() != 1 ||
            std::dynamic_pointer_cast<UNIT>(at(29))->id() != 13 || !std::dynamic_pointer_cast<TRANSPORT>(at(30)) ||
            !std::dynamic_pointer_cast<TRANSPORT>(at(31)))
          problems.push_back("Snf\\unit.snf: block " + std::to_string(block) + " has the wrong prototype in a fixed slot");
      }
  }
  if (auto builds = read_as<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(folder, "Inf\\build.inf", problems)) {
    // A wrong number of tables does not stop the loop below, so a short list can also be reported
    // for an incomplete table.
    if (builds->count() != 45) problems.push_back("Inf\\build.inf: not one build table per country");
    // Each pointer is tested before its count is read; keep that order when adding an array. The
    // four arrays differ in length: 14 limits, 14 costs, 13 delays and 12 names.
    for (const auto& build : *builds)
      if (!build || !build->limit_array() || build->limit_array()->count() != 14 || !build->cost_array() ||
          build->cost_array()->count() != 14 || !build->delay_array() || build->delay_array()->count() != 13 ||
          !build->name_array() || build->name_array()->count() != 12 || !build->hq_list()) {
        problems.push_back("Inf\\build.inf: a build table is incomplete");
        break;
      }
  }
  if (auto combat = read_as<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>(folder, "Inf\\combat.inf", problems)) {
    if (combat->count() != 45) problems.push_back("Inf\\combat.inf: not one table per country");
    // The bounds are tested, not just the length: a table from 1 to 23 has the same 23 entries but
    // would fail.
    for (const auto& table : *combat)
      if (!table || table->lower() != 0 || table->upper() != 22) {
        problems.push_back("Inf\\combat.inf: a table does not run from 0 to 22");
        break;
      }
  }
  // Just the number of arrays is tested here, not their lengths or contents.
  for (const char* entry : {"Inf\\cost.inf", "Inf\\delay.inf"})
    if (auto list = read_as<GAME_LIST<ref<ARRAY<std::int32_t>>>>(folder, entry, problems); list && list->count() != 45)
      problems.push_back(std::string(entry) + ": not one array per country");
  if (auto terrain = read_as<GAME_LIST<ref<TERRAIN_STRUCT>>>(folder, "Inf\\terrain.inf", problems);
      terrain && terrain->count() != 13)
    problems.push_back("Inf\\terrain.inf: not 13 entries (open ground, 5 terrain kinds, 7 resource kinds)");
  check_integer_list(folder, "Inf\\resource.inf", 7, problems);
  check_integer_list(folder, "Inf\\movement.inf", 7, problems);
  return problems;
}

}  // namespace qv7::tools
