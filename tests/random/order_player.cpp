/*
 * Turns one multi-step order into single step lines, one for each call of step(). start() collects
 * the units fit for each order, draws one by weight and keeps the choice in order_, unit_,
 * command_ and stage_; go_on() then continues it from what the window shows at that moment. Moves
 * go through move_step(), while the other orders go through menu_step() and, where a tile must be
 * clicked, mode_step(). Nullopt from any of these means the order cannot go on, and step() drops
 * it uncounted. Each scan of the view must come before the tile lookups that rely on it.
 */
#include "tests/random/order_player.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "platform/ui/menu.hpp"
#include "tests/game/scenario.hpp"
#include "tests/random/step_record.hpp"

namespace qv7::test {

namespace {

using U = UNIT_ID_CONSTANTS;

// The commands of the unit's pop-up the orders give.
constexpr std::int32_t operate_command = 38, transport_command = 39, amphibious_command = 40, unload_command = 41,
                       prepare_command = 56;

// False for a unit of any other type, so callers need not check the type first.
bool prepared(const UNIT& unit) {
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return paratroops && paratroops->prepared();
}

// The position of the command's item among the menu's items that are not
// separators, as a "menu K" step counts them; for a command of a sub-menu,
// that of the sub-menu's entry, and the command's position in it. -1 when
// the menu has no such item.
std::pair<std::int32_t, std::int32_t> menu_position(const plat::Menu& menu, std::int32_t command) {
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const plat::Menu::Item& item = menu.item_at(i);
    if (item.separator) continue;
    if (item.sub_menu) {
      if (const std::int32_t inner = menu_position(*item.sub_menu, command).first; inner >= 0) return {k, inner};
    } else if (item.id == command) {
      return {k, -1};
    }
    ++k;
  }
  return {-1, -1};
}

}  // namespace

// An order that cannot go on is dropped here, and the same call may then begin a new one, so one
// failed step does not cost the player its turn. A new order needs a screen without menu or
// dialog.
std::optional<std::string> ORDER_PLAYER::step(RECORDING_WINDOW& window, bool tracking, bool dialog,
                                              std::uint32_t start_percent) {
  if (!window.show_game() || !window.game()) return std::nullopt;
  if (order_ != NONE) {
    if (auto line = go_on(window, tracking, dialog)) return line;
    order_ = NONE;
  }
  if (tracking || dialog || !record_.chance(start_percent)) return std::nullopt;
  return start(window);
}

// One unit can stand in several lists, for example a transport in movers, sailors and unloaders,
// so the weights choose between orders and not between units.
std::optional<std::string> ORDER_PLAYER::start(RECORDING_WINDOW& window) {
  GAME& rules = *window.game();
  const CAMPAIGN& campaign = *rules.campaign();
  // The units each order may start from, anywhere on the map.
  std::vector<TILE> movers, sailors, droppers, embarkers, unloaders, preparers, operators;
  const auto& units = *campaign.unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x) {
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const ref<UNIT>& unit = units.item_at(x, y);
      // A unit without action points left starts no order of any kind.
      if (!unit || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
      const TILE tile{x, y};
      const std::int32_t id = unit->id();
      const bool land = dynamic_cast<const LAND_UNIT*>(unit.get()) != nullptr;
      movers.push_back(tile);
      if (U::is_transport_id(id)) {
        sailors.push_back(tile);
        unloaders.push_back(tile);
      }
      if (prepared(*unit)) droppers.push_back(tile);
      if (id == U::paratroops_id && !prepared(*unit)) preparers.push_back(tile);
      if (land && campaign.operational_movement() && !prepared(*unit)) operators.push_back(tile);
      const bool carried = (id >= U::hq_id && id <= U::tank_group_id) || id == U::partisans_id;
      if (land && carried && !prepared(*unit) && rules.adjacent_resource_type(new_map_position(x, y), 1, 0, 5, false))
        embarkers.push_back(tile);
    }
  }
  struct CHOICE {
    const std::vector<TILE>* units;
    std::uint32_t weight;
    ORDER order;
    std::uint64_t* count;
    std::int32_t command;
  };
  const std::int32_t embark = record_.chance(50) ? transport_command : amphibious_command;
  const std::vector<CHOICE> choices = {{&movers, 30, MOVE, &counts_.waypoint_moves, 0},
                                       {&sailors, 20, MOVE, &counts_.sails, 0},
                                       {&droppers, 20, MOVE, &counts_.drops, 0},
                                       {&embarkers, 12, EMBARK, &counts_.embarkations, embark},
                                       {&unloaders, 12, UNLOAD, &counts_.unloads, unload_command},
                                       {&preparers, 8, PREPARE, &counts_.preparations, prepare_command},
                                       {&operators, 4, OPERATE, &counts_.operations, operate_command}};
  // Orders without a candidate unit weigh nothing, here and in the loop below; both must skip the
  // same ones or the pick would run past the end. With only movers, sailors and unloaders filled
  // the total is 62, and a pick of 55 drops to 25, then to 5, which falls within the 12 of
  // unloaders.
  std::uint32_t total = 0;
  for (const CHOICE& c : choices) total += c.units->empty() ? 0 : c.weight;
  if (total == 0) return std::nullopt;
  std::uint32_t pick = record_.draw(total);
  for (const CHOICE& c : choices) {
    if (c.units->empty()) continue;
    if (pick >= c.weight) {
      pick -= c.weight;
      continue;
    }
    order_ = c.order;
    unit_ = record_.pick(*c.units);
    // Points into counts_, so the step that completes the order can raise the right counter
    // without knowing which list the unit came from.
    move_count_ = c.count;
    command_ = c.command;
    stage_ = 0;
    if (order_ == MOVE) {
      const std::int32_t id = units.item_at(unit_.first, unit_.second)->id();
      // A drop and an air unit's move are a single click. Prepared paratroops drawn through movers
      // instead are not exempt by the list comparison.
      waypoints_left_ = U::is_air_unit_id(id) || c.units == &droppers ? 0 : 1 + record_.draw(3);
    }
    view_.scan(window);
    if (view_.point(unit_.first, unit_.second)) return first_line();
    // The unit is brought into the view first, from the mini map.
    stage_ = -1;
    const plat::Rect r = window.mini_map_rect();
    // Gives the middle of the tile in mini map pixels: tile 3 of 10 on 200 pixels is 7 * 200 / 20
    // = 70. The product is formed in 64 bits before it is narrowed.
    const auto scaled = [](std::int32_t tile, std::int32_t tiles, std::int32_t pixels) {
      return static_cast<std::int32_t>((2 * static_cast<std::int64_t>(tile) + 1) * pixels / (2 * tiles));
    };
    return "minimap " + STEP_RECORD::position(scaled(unit_.first, units.width(), r.width()),
                                              scaled(unit_.second, units.height(), r.height()));
  }
  return std::nullopt;
}

// A move starts by selecting the unit with a left click, the other orders by a right click for its
// pop-up.
std::string ORDER_PLAYER::first_line() const {
  return (order_ == MOVE ? "click " : "right ") + STEP_RECORD::position(unit_.first, unit_.second);
}

// Stage -1 follows the mini map click: the view is scanned again, and if the unit is still outside
// it the order is given up instead of clicking the map once more.
std::optional<std::string> ORDER_PLAYER::go_on(RECORDING_WINDOW& window, bool tracking, bool dialog) {
  if (stage_ < 0) {
    if (tracking || dialog) return std::nullopt;
    view_.scan(window);
    if (!view_.point(unit_.first, unit_.second)) return std::nullopt;
    stage_ = 0;
    return first_line();
  }
  if (order_ == MOVE) return tracking || dialog ? std::nullopt : move_step(window);
  return menu_step(window, tracking, dialog);
}

// Offers only tiles in the current view that the window highlights. The unit's own tile is left
// out, and so is the last waypoint, which move_step() draws separately.
std::vector<ORDER_PLAYER::TILE> ORDER_PLAYER::range_tiles(RECORDING_WINDOW& window) const {
  GAME& rules = *window.game();
  const CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  std::optional<TILE> last_waypoint;
  if (!window.unit_controlled_movement_list->is_empty()) {
    const ref<MAP_POSITION>& last = window.unit_controlled_movement_list->last();
    last_waypoint = TILE{last->x(), last->y()};
  }
  std::vector<TILE> tiles;
  for (const auto& [tile, point] : view_.tiles()) {
    const auto [x, y] = tile;
    // Without waypoints last_waypoint is empty and equals no tile.
    if (tile == unit_ || tile == last_waypoint || !window.highlighted_position(*new_map_position(x, y))) continue;
    // A unit the player sees blocks the tile; a hidden one is met there.
    const bool seen_unit = campaign.unit_map()->item_at(x, y) &&
                           (!fog || campaign.fog_of_war_map()->item_at(x, y) != FOG_OF_WAR_CONSTANTS::fog_hidden);
    if (!seen_unit) tiles.push_back(tile);
  }
  return tiles;
}

std::optional<std::string> ORDER_PLAYER::move_step(RECORDING_WINDOW& window) {
  const ref<MAP_POSITION>& selected = window.last_unit_position_selected;
  // The selection must still be the unit the order began with and not yet moved; otherwise the
  // clicks below would steer something else or select another unit.
  if (!window.unit_position_selected || !window.selected_unit_is_moveable || window.unit_moved || !selected ||
      TILE{selected->x(), selected->y()} != unit_)
    return std::nullopt;
  view_.scan(window);
  const std::vector<TILE> tiles = range_tiles(window);
  const auto& waypoints = *window.unit_controlled_movement_list;
  // When no tile is left to reach, the remaining waypoints are given up and the move is finished
  // with those laid so far.
  if (waypoints_left_ > 0 && !tiles.empty()) {
    --waypoints_left_;
    const TILE t = record_.pick(tiles);
    return "ctrl " + STEP_RECORD::position(t.first, t.second);
  }
  std::string line;
  // The chance is drawn only once a waypoint exists. If it fails and no tile is free either, the
  // order ends without a click.
  if (!waypoints.is_empty() && record_.chance(50)) {
    ++counts_.last_waypoint_clicks;
    line = "click " + STEP_RECORD::position(waypoints.last()->x(), waypoints.last()->y());
  } else if (!tiles.empty()) {
    const TILE t = record_.pick(tiles);
    line = "click " + STEP_RECORD::position(t.first, t.second);
  } else {
    return std::nullopt;
  }
  // A move counts as one along waypoints when it laid some, and as a sail
  // or a drop by its unit.
  if (!waypoints.is_empty()) ++counts_.waypoint_moves;
  // A sail along waypoints raises both counters; a plain move without waypoints raises neither.
  if (move_count_ != &counts_.waypoint_moves) ++*move_count_;
  order_ = NONE;
  return line;
}

std::optional<std::string> ORDER_PLAYER::menu_step(RECORDING_WINDOW& window, bool tracking, bool dialog) {
  const std::string unit = STEP_RECORD::position(unit_.first, unit_.second);
  switch (stage_) {
    case 0:
    case 1: {
      if (!tracking) {
        // A right click with a selection only drops it: once more.
        if (stage_ == 1 || dialog) return std::nullopt;
        stage_ = 1;
        return "right " + unit;
      }
      const auto [entry, inner] = menu_position(window.unit_command_menu(), command_);
      // A missing or disabled command closes the pop-up with Escape, and the order ends uncounted.
      if (entry < 0 || !window.unit_command_menu().is_enabled(command_)) {
        order_ = NONE;
        return "key Escape";
      }
      // A command of the set-mode sub-menu is chosen in it once it opens.
      stage_ = inner >= 0 ? 2 : 3;
      return "menu " + std::to_string(entry);
    }
    case 2: {
      // The sub-menu must still be open; its item completes the order, so an order from a sub-menu
      // never comes to mode_step().
      if (!tracking) return std::nullopt;
      return end(*move_count_, "menu " + std::to_string(menu_position(window.unit_command_menu(), command_).second));
    }
    case 3:
      // The price of an embarkation or an operational move is asked.
      if (dialog) {
        // An embarkation is complete with this answer. Other orders move to stage 4, where a
        // second dialog ends them, and still need their tile.
        if (order_ == EMBARK) return end(*move_count_, "key Enter");
        stage_ = 4;
        return "key Enter";
      }
      return tracking ? std::nullopt : mode_step(window);
    default:
      return tracking || dialog ? std::nullopt : mode_step(window);
  }
}

// Which mode the window is in decides the list of target tiles, whatever order_ says; in neither
// mode there is nothing to click.
std::optional<std::string> ORDER_PLAYER::mode_step(RECORDING_WINDOW& window) {
  const auto& list = window.unloading_unit ? window.unit_unload_list
                     : window.operating_unit ? window.unit_operate_list
                                             : nullptr;
  if (!list) return std::nullopt;
  view_.scan(window);
  std::vector<TILE> tiles;
  // Targets outside the view cannot be clicked, so they are left out even though the game would
  // allow them.
  for (const ref<MAP_POSITION>& p : *list)
    if (p && view_.point(p->x(), p->y())) tiles.push_back({p->x(), p->y()});
  if (tiles.empty()) return std::nullopt;
  const TILE t = record_.pick(tiles);
  return end(*move_count_, "click " + STEP_RECORD::position(t.first, t.second));
}

// Clearing order_ here makes the next call of step() free to begin a new order.
std::optional<std::string> ORDER_PLAYER::end(std::uint64_t& count, std::string line) {
  ++count;
  order_ = NONE;
  return line;
}

// The figures do not add up to the number of orders, as one sail along waypoints appears under
// both headings.
std::string ORDER_PLAYER::text() const {
  const auto n = [](std::uint64_t v) { return std::to_string(v); };
  return "orders: waypoint moves " + n(counts_.waypoint_moves) + " (onto the last waypoint " +
         n(counts_.last_waypoint_clicks) + "), sails " + n(counts_.sails) + ", drops " + n(counts_.drops) +
         ", embarkations " + n(counts_.embarkations) + ", unloads " + n(counts_.unloads) + ", preparations " +
         n(counts_.preparations) + ", operations " + n(counts_.operations);
}

}  // namespace qv7::test
