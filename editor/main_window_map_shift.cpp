// The map layers shifted by a block of columns or rows, and resized. A moved
// map object is a copy (sharing what it refers to); a plan moves as the
// same reference; waypoints and fog of war stay where they are.

#include <algorithm>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {

// A new object of the object's own class with the same attribute values;
// a class not listed is copied whole.
template <class Base, class... Classes>
ref<Base> copy_of(const ref<Base>& object) {
  if (!object) return nullptr;
  ref<Base> copy;
  (void)((typeid(*object) == typeid(Classes) &&
          (copy = std::make_shared<Classes>(dynamic_cast<const Classes&>(*object)), true)) ||
         ...);
  return copy ? copy : deep_twin(object);
}

ref<TILE> copy_tile(const ref<TILE>& tile) { return copy_of<TILE, TILE>(tile); }
ref<TERRAIN> copy_terrain(const ref<TERRAIN>& terrain) {
  return copy_of<TERRAIN, TERRAIN, RESOURCE, FORTIFICATION>(terrain);
}
ref<RESOURCE> copy_resource(const ref<RESOURCE>& resource) {
  return copy_of<RESOURCE, RESOURCE, FORTIFICATION>(resource);
}
ref<UNIT> copy_unit(const ref<UNIT>& unit) {
  return copy_of<UNIT, UNIT, LAND_UNIT, AIR_FLEET, CARRIER, ENGINEERS, HQ, PARATROOPS, SUB, TRANSPORT>(unit);
}

// The shifted layers of one campaign and the tile a vacated cell receives.
class LAYER_MOVER {
 public:
  LAYER_MOVER(CAMPAIGN& campaign, ref<TILE> blank_tile)
      : tiles_(must(campaign.tile_map())),
        rivers_(must(campaign.river_map())),
        terrain_(must(campaign.terrain_map())),
        resources_(must(campaign.resource_map())),
        units_(must(campaign.unit_map())),
        weather_(must(campaign.weather_map())),
        control_(must(campaign.control_map())),
        plans_(must(campaign.plan_map())),
        blank_tile_(std::move(blank_tile)) {}

  // The target receives the cell's content, then the cell is vacated.
  void move(std::int32_t x, std::int32_t y, std::int32_t to_x, std::int32_t to_y) {
    tiles_.put_at(copy_tile(tiles_.item_at(x, y)), to_x, to_y);
    tiles_.put_at(copy_tile(blank_tile_), x, y);
    rivers_.put_at(copy_terrain(rivers_.item_at(x, y)), to_x, to_y);
    rivers_.put_at(nullptr, x, y);
    terrain_.put_at(copy_terrain(terrain_.item_at(x, y)), to_x, to_y);
    terrain_.put_at(nullptr, x, y);
    resources_.put_at(copy_resource(resources_.item_at(x, y)), to_x, to_y);
    resources_.put_at(nullptr, x, y);
    units_.put_at(copy_unit(units_.item_at(x, y)), to_x, to_y);
    units_.put_at(nullptr, x, y);
    weather_.put_at(weather_.item_at(x, y), to_x, to_y);
    weather_.put_at(0, x, y);
    control_.put_at(control_.item_at(x, y), to_x, to_y);
    control_.put_at(0, x, y);
    plans_.put_at(plans_.item_at(x, y), to_x, to_y);
    plans_.put_at(nullptr, x, y);
  }

 private:
  MAP<ref<TILE>>& tiles_;
  MAP<ref<TERRAIN>>& rivers_;
  MAP<ref<TERRAIN>>& terrain_;
  MAP<ref<RESOURCE>>& resources_;
  MAP<ref<UNIT>>& units_;
  MAP<std::int32_t>& weather_;
  MAP<std::int32_t>& control_;
  MAP<ref<PLAN_EVENT>>& plans_;
  ref<TILE> blank_tile_;
};

// The layer made exactly width x height in place (its holders keep it);
// the overlap keeps its cells, new cells are empty.
template <class T>
void resize_layer(MAP<T>& layer, std::int32_t width, std::int32_t height) {
  const std::int32_t old_width = layer.width();
  const std::vector<T> old_cells = layer.cells();
  const std::int32_t rows = std::min(height, layer.height());
  const std::int32_t columns = std::min(width, old_width);
  layer.make(width, height);
  for (std::int32_t y = 0; y < rows; ++y) {
    for (std::int32_t x = 0; x < columns; ++x)
      layer.put_at(old_cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(old_width) +
                             static_cast<std::size_t>(x)],
                   x, y);
  }
}

}  // namespace

bool MAIN_WINDOW::shift_range_valid(bool x_axis, std::int32_t amount, std::int32_t first, std::int32_t last) const {
  const std::int64_t size = x_axis ? map_width() : map_height();
  const std::int64_t a = amount;
  return 0 <= first && first <= last && last < size && first + a >= 0 && last + a < size;
}

namespace {

ref<TILE> first_tile_prototype(const COMPOSITE_EDITOR_WINDOW& window) {
  auto tile = std::dynamic_pointer_cast<TILE>(must(window.tile_sprite_data_list()).first());
  if (!tile) throw FAILURE("The first tile prototype is not a tile");
  return tile;
}

}  // namespace

void MAIN_WINDOW::x_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    if (amount == 0 || !shift_range_valid(true, amount, first, last)) return;
    LAYER_MOVER layers(must(must(game()).campaign()), first_tile_prototype(*this));
    const bool odd = amount % 2 != 0;
    // Positive amounts visit each row from its last column down, negative
    // ones from the first up, so no cell is read after it was written.
    const std::int32_t step = amount > 0 ? -1 : 1;
    const std::int32_t from = amount > 0 ? last : first;
    const std::int32_t to = amount > 0 ? first : last;
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = from;; x += step) {
        // An odd amount lifts an even column's cell half a tile, to the row
        // above in the odd target column; row 0 has none and stays.
        if (odd && x % 2 == 0) {
          if (y > 0) layers.move(x, y, x + amount, y - 1);
        } else {
          layers.move(x, y, x + amount, y);
        }
        if (x == to) break;
      }
    }
  } catch (...) {
    rescue("x_shift_map_data");
  }
}

void MAIN_WINDOW::y_shift_map_data(std::int32_t amount, std::int32_t first, std::int32_t last) {
  try {
    if (amount == 0 || !shift_range_valid(false, amount, first, last)) return;
    LAYER_MOVER layers(must(must(game()).campaign()), first_tile_prototype(*this));
    const std::int32_t step = amount > 0 ? -1 : 1;
    const std::int32_t from = amount > 0 ? last : first;
    const std::int32_t to = amount > 0 ? first : last;
    for (std::int32_t y = from;; y += step) {
      for (std::int32_t x = 0; x < map_width(); ++x) layers.move(x, y, x, y + amount);
      if (y == to) break;
    }
  } catch (...) {
    rescue("y_shift_map_data");
  }
}

void MAIN_WINDOW::resize_maps(std::int32_t width, std::int32_t height) {
  try {
    if (width < 1 || height < 1) return;
    const std::int32_t old_width = map_width();
    const std::int32_t old_height = map_height();
    const ref<GAME> old_game = game();
    const ref<CAMPAIGN> campaign = must(old_game).campaign();
    CAMPAIGN& c = must(campaign);
    set_map_size(width, height);
    set_map_rect();
    resize_layer(must(c.tile_map()), width, height);
    resize_layer(must(c.river_map()), width, height);
    resize_layer(must(c.terrain_map()), width, height);
    resize_layer(must(c.resource_map()), width, height);
    resize_layer(must(c.unit_map()), width, height);
    resize_layer(must(c.weather_map()), width, height);
    resize_layer(must(c.control_map()), width, height);
    resize_layer(must(c.plan_map()), width, height);
    resize_layer(must(c.waypoint_map()), width, height);
    // The loader accepts only layers of one size: the fog layers follow.
    resize_layer(must(c.fog_of_war_map()), width, height);
    resize_layer(must(c.ai_fog_of_war_map()), width, height);
    // New cells of the tile layer get the first tile prototype.
    MAP<ref<TILE>>& tiles = must(c.tile_map());
    const ref<TILE> blank = first_tile_prototype(*this);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        if (x >= old_width || y >= old_height) tiles.put_at(copy_tile(blank), x, y);
      }
    }
    if (width < old_width || height < old_height) {
      // What the map shift rewrites must be compiled again.
      ARRAY<std::int32_t>& ai = must(c.ai_script_stamp_array());
      for (std::int32_t index = 0; index <= 10; ++index) ai.put(0, index);
      ARRAY<std::int32_t>& events = must(c.event_script_stamp_array());
      for (std::int32_t index : {0, 1, 2, 3, 5, 6, 8, 11, 13, 14}) events.put(0, index);
    }
    // The game opens its view on the centre: one cut away moves to the
    // nearest column and row kept.
    if (const ref<MAP_POSITION>& centre = c.center_position();
        centre && (centre->x() >= width || centre->y() >= height)) {
      auto kept = std::make_shared<MAP_POSITION>();
      kept->make(std::min(centre->x(), width - 1), std::min(centre->y(), height - 1));
      c.set_center_position(kept);
    }
    // The rules object's map-sized state follows the new size: a new one
    // over the same campaign and options.
    auto rules = std::make_shared<GAME>();
    rules->make(campaign, must(old_game).options(), execution_path());
    set_game(rules);
    handle_active_convoy_event_list();
    handle_inactive_convoy_event_list();
  } catch (...) {
    rescue("resize_maps");
  }
}

}  // namespace qv7::editor
