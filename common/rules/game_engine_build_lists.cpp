// Build lists (the names new units can take, headquarters names with their
// ratings), the units of a country in play, and whole-map position lists
// (column by column: x outer, y inner).

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;

// Names in the lists are stored scrambled, so the entry is decoded and compared with plain text.
// An entry without a name matches nothing, not even an empty name.
bool names(const HQ_STRUCT& entry, const std::string& name) {
  return entry.name().has_value() && E::decode_string(*entry.name()) == name;
}

// Hands out a reference into the country's own data, so changes made through it change the
// campaign.
UNIT_BUILD_STRUCT& build_info(const CAMPAIGN& campaign, std::int32_t country_id) {
  return must(must(campaign.country_array()->item(country_id)).unit_build_info());
}

// A unit type outside the name lists (partisans, transports) has no list:
// the features then find no name and change nothing.
UNIT_BUILD_STRUCT::NAME_LIST* name_list(UNIT_BUILD_STRUCT& info, std::int32_t unit_id) {
  // The unit id is itself the index into the array of lists, so the index test tells whether a
  // kind has a list at all.
  auto& lists = must(info.name_array());
  return lists.valid_index(unit_id) ? &must(lists.item(unit_id)) : nullptr;
}

}  // namespace

// Answers 0 both for a name that is not listed and for one rated 0; build_list_has_unit_name tells
// the two apart.
std::int32_t GAME_ENGINE::build_list_hq_rating(std::int32_t country_id, const std::string& name) try {
  auto& list = must(build_info(*campaign_, country_id).hq_list());
  std::int32_t result = 0;
  list.start();
  // The walk ends at the first rating other than 0, not at the first matching name: if a name is
  // listed twice, rated 0 and then 7, the answer is 7.
  while (!list.is_empty() && !list.after() && result == 0) {
    const HQ_STRUCT& entry = must(list.item());
    if (names(entry, name)) result = decode_integer(entry.rating());
    list.forth();
  }
  return result;
} catch (...) {
  rescue("build_list_hq_rating");
}

bool GAME_ENGINE::build_list_has_unit_name(std::int32_t country_id, std::int32_t unit_id,
                                           const std::string& name) try {
  UNIT_BUILD_STRUCT& info = build_info(*campaign_, country_id);
  if (unit_id == U::hq_id) {
    // This loop goes over items() and leaves the list's cursor alone, unlike the walks with start
    // and forth, which move it.
    for (const auto& entry : must(info.hq_list()).items())
      if (names(must(entry), name)) return true;
    return false;
  }
  const auto* list = name_list(info, unit_id);
  if (list == nullptr) return false;
  // The name is scrambled once and compared with the stored texts, which saves decoding each
  // entry. This relies on equal names always giving equal scrambled text.
  const std::string scrambled = encode_string(name);
  for (const std::string& entry : list->items())
    if (entry == scrambled) return true;
  return false;
} catch (...) {
  rescue("build_list_has_unit_name");
}

// A headquarters name goes in after every entry rated above 0; any other
// name before the first scrambled text not less than its own. Adding a name
// twice gives two entries.
void GAME_ENGINE::add_build_list_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name) try {
  UNIT_BUILD_STRUCT& info = build_info(*campaign_, country_id);
  if (unit_id == U::hq_id) {
    auto entry = std::make_shared<HQ_STRUCT>();
    // The name and the rating are both stored encoded. The rating starts at 0, so
    // build_list_hq_rating answers 0 for the new name.
    entry->make(encode_string(name), encode_integer(0));
    must(info.hq_list()).extend(entry);
    return;
  }
  if (auto* list = name_list(info, unit_id)) list->extend(encode_string(name));
} catch (...) {
  rescue("add_build_list_name");
}

// Takes out the first match only, so a name that was added twice is still listed once afterwards.
void GAME_ENGINE::remove_build_list_name(std::int32_t country_id, std::int32_t unit_id,
                                         const std::string& name) try {
  UNIT_BUILD_STRUCT& info = build_info(*campaign_, country_id);
  if (unit_id == U::hq_id) {
    auto& list = must(info.hq_list());
    for (list.start(); !list.is_empty() && !list.after(); list.forth()) {
      if (names(must(list.item()), name)) {
        // The return must follow the removal directly: remove has already moved the cursor to the
        // next entry, and a further forth would step past it.
        list.remove();
        return;
      }
    }
    return;
  }
  auto* list = name_list(info, unit_id);
  if (list == nullptr) return;
  for (list->start(); !list->is_empty() && !list->after(); list->forth()) {
    if (decode_string(list->item()) == name) {
      list->remove();
      return;
    }
  }
} catch (...) {
  rescue("remove_build_list_name");
}

// The replaced entry keeps its place; the list is not sorted again.
void GAME_ENGINE::replace_build_list_name(std::int32_t country_id, std::int32_t unit_id,
                                          const std::string& old_name, const std::string& new_name) try {
  UNIT_BUILD_STRUCT& info = build_info(*campaign_, country_id);
  if (unit_id == U::hq_id) {
    auto& list = must(info.hq_list());
    for (list.start(); !list.is_empty() && !list.after(); list.forth()) {
      HQ_STRUCT& entry = must(list.item());
      if (names(entry, old_name)) {
        // Only the name is set, so the headquarters keeps its rating under the new name.
        entry.set_name(encode_string(new_name));
        return;
      }
    }
    return;
  }
  auto* list = name_list(info, unit_id);
  if (list == nullptr) return;
  for (list->start(); !list->is_empty() && !list->after(); list->forth()) {
    if (decode_string(list->item()) == old_name) {
      // Replaces the entry at the cursor, which is why the walk uses the list's own cursor and not
      // items(). Only the first match is renamed.
      list->replace(encode_string(new_name));
      return;
    }
  }
} catch (...) {
  rescue("replace_build_list_name");
}

namespace {

// The unit of a country and type that a unit on the map or on a naval loop
// stands for: a transport's cargo when the cargo is of the type asked.
const UNIT* match_in_play(const UNIT& u, std::int32_t country_id, std::int32_t unit_id) {
  // The country is checked on the transport and the type on its cargo. The cargo is returned, so a
  // later comparison of names uses the cargo's name, not the transport's.
  if (const TRANSPORT* transport = u.as_transport();
      transport != nullptr && transport->country_id() == country_id && transport->unit() &&
      transport->unit()->id() == unit_id)
    return transport->unit().get();
  // A transport whose cargo did not match arrives here too and can still match by its own id. One
  // unit yields one match at most, so nothing is counted twice.
  if (u.country_id() == country_id && u.id() == unit_id) return &u;
  return nullptr;
}

// Calls found(unit) for every unit of the country and type in play: on the
// map row by row, in the production queue, on the naval loops. Stops when
// found answers true.
template <class FOUND>
void units_in_play(const CAMPAIGN& campaign, std::int32_t w, std::int32_t h, std::int32_t country_id,
                   std::int32_t unit_id, FOUND&& found) {
  // found must not walk the production or naval loop lists itself: the walks below keep their
  // place in the lists' own cursors, and a second walk would move them.
  const auto& units = must(campaign.unit_map());
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (const UNIT* u = units.item_at(x, y).get(); u != nullptr)
        if (const UNIT* m = match_in_play(*u, country_id, unit_id); m != nullptr && found(*m)) return;
  // Only the queue of the country asked for is read. Units in it are compared directly, so a
  // transport in production does not stand for a cargo.
  auto& production = must(must(campaign.country_array()->item(country_id)).production_list());
  for (production.start(); !production.is_empty() && !production.after(); production.forth()) {
    const UNIT* u = must(production.item()).unit().get();
    if (u != nullptr && u->country_id() == country_id && u->id() == unit_id && found(*u)) return;
  }
  // Loop entries go through the same matching as map units, so cargo aboard a transport on a loop
  // is found as well. An entry without a unit is passed over.
  auto& loops = must(campaign.naval_loop_list());
  for (loops.start(); !loops.is_empty() && !loops.after(); loops.forth()) {
    auto& entries = must(must(loops.item()).unit_list());
    for (entries.start(); !entries.is_empty() && !entries.after(); entries.forth()) {
      const UNIT* u = must(entries.item()).unit().get();
      if (u == nullptr) continue;
      if (const UNIT* m = match_in_play(*u, country_id, unit_id); m != nullptr && found(*m)) return;
    }
  }
}

}  // namespace

// Looks at units that exist or are being built, not at the build lists; u.name() is compared as it
// stands, without decoding.
bool GAME_ENGINE::has_unit_name(std::int32_t country_id, std::int32_t unit_id, const std::string& name) try {
  bool result = false;
  units_in_play(*campaign_, map_width_, map_height_, country_id, unit_id, [&](const UNIT& u) {
    // result holds the latest comparison. The walk stops at the first true, so a match cannot be
    // overwritten by a later unit, and with no candidates result stays false.
    result = u.name() == name;
    return result;
  });
  return result;
} catch (...) {
  rescue("has_unit_name");
}

// Adds up all three places: two on the map, one carried by a transport and three in production
// give 6.
std::int32_t GAME_ENGINE::number_of_unit_type(std::int32_t country_id, std::int32_t unit_id) try {
  std::int32_t count = 0;
  units_in_play(*campaign_, map_width_, map_height_, country_id, unit_id, [&](const UNIT&) {
    ++count;
    // Answering false each time keeps the walk going to the end.
    return false;
  });
  return count;
} catch (...) {
  rescue("number_of_unit_type");
}

// True as soon as one unit controlled by the side to move has action points left; units of the
// other side do not matter, whatever points they have.
bool GAME_ENGINE::active_units() try {
  const std::int32_t side = side_to_move();
  for (std::int32_t x = 0; x < map_width_; ++x)
    for (std::int32_t y = 0; y < map_height_; ++y)
      if (const UNIT* u = unit_at(x, y); u != nullptr)
        if (u->action_points() != 0 && alignment_of(u->control_id()) == side) return true;
  return false;
} catch (...) {
  rescue("active_units");
}

// The scans read the layers' cells directly and each country once.
ref<POSITION_LIST> GAME_ENGINE::unit_position_list() try {
  // Each call builds a fresh list, so a caller may change it without affecting the map.
  auto list = std::make_shared<POSITION_LIST>();
  const std::vector<ref<UNIT>>& units = layer_cells(campaign_->unit_map(), map_width_, map_height_);
  for (std::int32_t x = 0; x < map_width_; ++x)
    for (std::int32_t y = 0; y < map_height_; ++y)
      if (units[static_cast<std::size_t>(y * map_width_ + x)] != nullptr) list->extend(new_map_position(x, y));
  return list;
} catch (...) {
  rescue("unit_position_list");
}

ref<POSITION_LIST> GAME_ENGINE::enemy_unit_position_list() try {
  auto list = std::make_shared<POSITION_LIST>();
  const std::vector<ref<UNIT>>& units = layer_cells(campaign_->unit_map(), map_width_, map_height_);
  // The table of sides is built for this call and dropped with it, so it cannot outlast a change
  // of alignment between calls.
  const COUNTRY_SIDES sides(*campaign_);
  for (std::int32_t x = 0; x < map_width_; ++x)
    for (std::int32_t y = 0; y < map_height_; ++y)
      if (const UNIT* u = units[static_cast<std::size_t>(y * map_width_ + x)].get();
          u != nullptr && enemy_alignment(sides.alignment(u->control_id())))
        list->extend(new_map_position(x, y));
  return list;
} catch (...) {
  rescue("enemy_unit_position_list");
}

ref<POSITION_LIST> GAME_ENGINE::enemy_resource_position_list() try {
  auto list = std::make_shared<POSITION_LIST>();
  const std::vector<ref<RESOURCE>>& resources = layer_cells(campaign_->resource_map(), map_width_, map_height_);
  const COUNTRY_SIDES sides(*campaign_);
  // The walk goes down each column while the cells lie row by row, hence y * width + x: on a map
  // 10 wide, (2, 0) is cell 2 and (2, 1) is cell 12. Swapping the loops would reorder the list.
  for (std::int32_t x = 0; x < map_width_; ++x)
    for (std::int32_t y = 0; y < map_height_; ++y)
      if (resources[static_cast<std::size_t>(y * map_width_ + x)] != nullptr) {
        // The side of a resource is the side of the tile under it.
        const TILE& tile = must(campaign_->tile_map()->item_at(x, y));
        // The resource only marks the cell; the controller of the tile decides.
        if (enemy_alignment(sides.alignment(tile.control_id()))) list->extend(new_map_position(x, y));
      }
  return list;
} catch (...) {
  rescue("enemy_resource_position_list");
}

// The counts read the cells row by row, as they lie in memory.
std::int32_t GAME_ENGINE::enemy_unit_position_count(std::int32_t limit) try {
  const std::vector<ref<UNIT>>& units = layer_cells(campaign_->unit_map(), map_width_, map_height_);
  const COUNTRY_SIDES sides(*campaign_);
  std::int32_t count = 0;
  // The increment stands last in the condition, so it runs for enemy units only. With a limit of 3
  // the loop ends at the third one, and an answer of 3 means at least 3.
  for (const ref<UNIT>& unit : units)
    if (unit != nullptr && enemy_alignment(sides.alignment(unit->control_id())) && ++count >= limit) break;
  return count;
} catch (...) {
  rescue("enemy_unit_position_count");
}

std::int32_t GAME_ENGINE::enemy_resource_position_count(std::int32_t limit) try {
  const std::vector<ref<RESOURCE>>& resources = layer_cells(campaign_->resource_map(), map_width_, map_height_);
  // Both layers are read with the same width and height, so one index names the same map cell in
  // each.
  const std::vector<ref<TILE>>& tiles = layer_cells(campaign_->tile_map(), map_width_, map_height_);
  const COUNTRY_SIDES sides(*campaign_);
  std::int32_t count = 0;
  // The limit is tested before each cell, so the scan ends once it is reached. The tile is looked
  // at only where a resource lies.
  for (std::size_t cell = 0; cell < resources.size() && count < limit; ++cell)
    if (resources[cell] != nullptr && enemy_alignment(sides.alignment(must(tiles[cell]).control_id()))) ++count;
  return count;
} catch (...) {
  rescue("enemy_resource_position_count");
}

}  // namespace qv7
