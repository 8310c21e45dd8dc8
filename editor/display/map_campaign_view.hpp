#pragma once
// Look-ups of the map display in the campaign being edited: the objects at a
// position and the countries by id. A position outside the map, an empty
// cell and a country id without a country (0 is the sea) all answer none.

#include <cstdint>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"

namespace qv7::editor {

struct MAP_CAMPAIGN_VIEW {
  template <class Item>
  static const Item* at(const ref<MAP<ref<Item>>>& layer, std::int32_t x, std::int32_t y) {
    if (!layer || !layer->valid_position(x, y)) return nullptr;
    return layer->item_at(x, y).get();
  }
  static const TILE* tile(const CAMPAIGN& c, std::int32_t x, std::int32_t y) { return at(c.tile_map(), x, y); }
  static const RESOURCE* resource(const CAMPAIGN& c, std::int32_t x, std::int32_t y) {
    return at(c.resource_map(), x, y);
  }
  static const UNIT* unit(const CAMPAIGN& c, std::int32_t x, std::int32_t y) { return at(c.unit_map(), x, y); }
  static const COUNTRY* country(const CAMPAIGN& c, std::int32_t id) {
    const auto& countries = c.country_array();
    if (!countries || id < 1 || id < countries->lower() || id > countries->upper()) return nullptr;
    return countries->item(id).get();
  }
  // 0 neutral, 1 Axis, 2 Allied; a missing country is neutral.
  static std::int32_t alignment(const CAMPAIGN& c, std::int32_t id) {
    const COUNTRY* found = country(c, id);
    return found ? found->alignment() : 0;
  }
  // The zone of the position's weather zone: 0 temperate or none, 1 frozen,
  // 2 desert.
  static std::int32_t zone(const CAMPAIGN& c, std::int32_t x, std::int32_t y);
};

}  // namespace qv7::editor
