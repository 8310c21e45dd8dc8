#pragma once
// The tiles a map view shows and a client point well inside each, found as
// a player finds them: by looking at the view (each window's own answer to
// "which tile is under this point").

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/model/map_position.hpp"
#include "platform/gfx/rect.hpp"

namespace qv7::test {

class MAP_VIEW {
 public:
  using TILE = std::pair<std::int32_t, std::int32_t>;

  // Looks at the view of a window with map_rect(), map_width(),
  // map_height() and map_mouse_position(x, y).
  template <class WINDOW>
  void scan(WINDOW& window) {
    tiles_.clear();
    std::map<TILE, std::vector<plat::Point>> samples;
    const plat::Rect r = window.map_rect();
    for (std::int32_t x = r.left + 4; x < r.right - 2; x += 16) {
      for (std::int32_t y = r.top + 4; y < r.bottom - 2; y += 16) {
        const ref<MAP_POSITION> p = window.map_mouse_position(x, y);
        if (!p || p->x() < 0 || p->y() < 0 || p->x() >= window.map_width() || p->y() >= window.map_height())
          continue;
        samples[{p->x(), p->y()}].push_back({x, y});
      }
    }
    // The middle sample of a tile lies well inside it.
    for (const auto& [tile, points] : samples) tiles_[tile] = points[points.size() / 2];
  }
  const std::map<TILE, plat::Point>& tiles() const { return tiles_; }
  std::optional<plat::Point> point(std::int32_t x, std::int32_t y) const {
    const auto found = tiles_.find({x, y});
    if (found == tiles_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<TILE, plat::Point> tiles_;
};

}  // namespace qv7::test
