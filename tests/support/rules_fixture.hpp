#pragma once
// Small hand-made campaigns for the rules tests: a w by h map of land tiles
// of cost 1, all edge masks 0, owned and controlled by country 1; the 45
// countries with the major powers on their usual sides (UK, France, USA,
// USSR Allied; Germany, Italy Axis), all at activation 100 and with their
// own records; and a GAME made on it with an injected random seed.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

class RULES_FIXTURE {
 public:
  RULES_FIXTURE(std::int32_t w, std::int32_t h, bool axis_turn = true);

  GAME& game() { return *game_; }
  CAMPAIGN& campaign() { return *campaign_; }
  OPTIONS& options() { return *options_; }
  COUNTRY& country(std::int32_t id);
  TILE& tile(std::int32_t x, std::int32_t y);

  // Sets a tile's kind, edge bits, owner and controller.
  void set_tile(std::int32_t x, std::int32_t y, std::int32_t type_id, std::int32_t edge_id = 0,
                std::int32_t country_id = 1, std::int32_t control_id = 1);
  // A new unit of the kind (1 land, 2 naval) and type, owned and commanded
  // by the country, put on the unit map.
  ref<UNIT> put_unit(std::int32_t x, std::int32_t y, std::int32_t type_id, std::int32_t unit_id,
                     std::int32_t country_id, std::int32_t control_id = -1);
  // A new resource of the kind and strength put on the resource map.
  RESOURCE& put_resource(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t strength);

 private:
  TempFolder folder_;
  ref<CAMPAIGN> campaign_;
  ref<OPTIONS> options_;
  std::unique_ptr<GAME> game_;
};

// The rules calls every game start makes before the first turn: each
// country's surrender worth reset and raised, and the regions of land and
// sea. Fixtures run them so that tests see the campaign as play leaves it.
void run_game_start_calls(GAME& game);

ref<MAP_POSITION> at(std::int32_t x, std::int32_t y);
// The same position as a value, for calls that take one.
MAP_POSITION position(std::int32_t x, std::int32_t y);

// The text of the fixture game's error log ("" when none was written).
std::string error_log(RULES_FIXTURE& f);

// A list of positions as (x, y) pairs, in list order, for comparing lists.
using CELLS = std::vector<std::pair<int, int>>;
CELLS cells_of(const ref<POSITION_LIST>& list);
CELLS cells_of(const POSITION_LIST& list);

// One position as (x, y); none for no position.
using CELL = std::pair<int, int>;
inline constexpr CELL none{-1, -1};
CELL cell(const ref<MAP_POSITION>& p);

// A list of edges from each cell to itself, as the AI passes its reachable
// positions.
ref<EDGE_LIST> reach(const std::vector<CELL>& list);

// An edge as its two end cells and its weight, for comparing edge lists.
struct EDGE {
  int x1, y1, x2, y2;
  float w;
  bool operator==(const EDGE&) const = default;
};
std::ostream& operator<<(std::ostream& out, const EDGE& e);
std::vector<EDGE> edges_of(const ref<EDGE_LIST>& list);

// The strength of the resource at (x, y).
std::int32_t resource_strength(RULES_FIXTURE& f, std::int32_t x, std::int32_t y);

}  // namespace qv7::test
