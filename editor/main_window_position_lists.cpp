// The countries' capitals, industrial centres and initial units follow a
// shift of the map layers: every position in the shifted block moves as its
// cell did. A moved position lands on a cell the layer shift has already
// passed, so no position moves twice and each can be judged by where it
// stood before the shift.

#include <set>
#include <utility>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

enum SHIFTED_LIST : std::int32_t { shifted_capitals, shifted_industrial_centers, shifted_initial_units };

// The cells that the layer shift moves.
struct SHIFTED_BLOCK {
  bool x_axis;
  std::int32_t amount, first, last, width, height;

  bool moves(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const std::int32_t along = x_axis ? x : y;
    if (along < first || along > last) return false;
    // With an odd x amount row 0 of an even column stays, as in the layers.
    return !(x_axis && amount % 2 != 0 && x % 2 == 0 && y == 0);
  }

  std::pair<std::int32_t, std::int32_t> target(std::int32_t x, std::int32_t y) const {
    if (!x_axis) return {x, y + amount};
    return {x + amount, (amount % 2 != 0 && x % 2 == 0) ? y - 1 : y};
  }
};

}  // namespace

void MAIN_WINDOW::shift_position_lists(std::int32_t list, bool x_axis, std::int32_t amount, std::int32_t first,
                                       std::int32_t last) {
  if (amount == 0 || !shift_range_valid(x_axis, amount, first, last)) return;
  const SHIFTED_BLOCK block{x_axis, amount, first, last, map_width(), map_height()};
  const ARRAY<ref<COUNTRY>>& countries = must(must(must(game()).campaign()).country_array());
  for (std::int32_t id = 1; id <= 45; ++id) {
    const ref<COUNTRY>& country = countries.item(id);
    if (!country) continue;
    if (list == shifted_initial_units) {
      // Every unit placed on a shifted cell moves.
      for (const ref<DATA_MAP_ENTRY>& entry : must(country->initial_units_list())) {
        if (!entry || !block.moves(entry->x(), entry->y())) continue;
        const auto [x, y] = block.target(entry->x(), entry->y());
        entry->set_x(x);
        entry->set_y(y);
      }
      continue;
    }
    // Only the first position equal to a shifted cell moves; a second entry
    // of the same cell stays behind.
    std::set<std::pair<std::int32_t, std::int32_t>> moved_cells;
    const auto& positions =
        must(list == shifted_capitals ? country->capitals_list() : country->industrial_centers_list());
    for (const ref<MAP_POSITION>& position : positions) {
      if (!position || !block.moves(position->x(), position->y())) continue;
      if (!moved_cells.insert({position->x(), position->y()}).second) continue;
      const auto [x, y] = block.target(position->x(), position->y());
      position->set_x(x);
      position->set_y(y);
    }
  }
}

void MAIN_WINDOW::x_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_capitals, true, amount, first, last);
  } catch (...) {
    rescue("x_shift_capitals_list");
  }
}

void MAIN_WINDOW::y_shift_capitals_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_capitals, false, amount, first, last);
  } catch (...) {
    rescue("y_shift_capitals_list");
  }
}

void MAIN_WINDOW::x_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_industrial_centers, true, amount, first, last);
  } catch (...) {
    rescue("x_shift_industrial_centers_list");
  }
}

void MAIN_WINDOW::y_shift_industrial_centers_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_industrial_centers, false, amount, first, last);
  } catch (...) {
    rescue("y_shift_industrial_centers_list");
  }
}

void MAIN_WINDOW::x_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_initial_units, true, amount, first, last);
  } catch (...) {
    rescue("x_shift_initial_units_list");
  }
}

void MAIN_WINDOW::y_shift_initial_units_list(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    shift_position_lists(shifted_initial_units, false, amount, first, last);
  } catch (...) {
    rescue("y_shift_initial_units_list");
  }
}

}  // namespace qv7::editor
