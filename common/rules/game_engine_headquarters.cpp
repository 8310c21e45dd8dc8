// A unit's parent headquarters: the first headquarters of the unit's country
// met column by column (x outer, y inner) whose attached-unit list holds the
// unit's position (by x and y). The attachment index answers it; the scan
// stays for what the index cannot answer (positions off the map, a
// headquarters without a list, a unit map of another size).

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/rules/game_engine.hpp"

namespace qv7 {

namespace {

// Index from 1 of the first entry at (x, y); 0 when there is none.
std::int32_t entry_index(const POSITION_LIST& list, const MAP_POSITION& position) {
  std::int32_t i = 0;
  for (const ref<MAP_POSITION>& entry : list.items()) {
    ++i;
    if (entry && entry->x() == position.x() && entry->y() == position.y()) return i;
  }
  return 0;
}

}  // namespace

// Runs along the rows, the order the unit map is stored in, and keeps the
// match with the lowest column (then row): the HQ the column-by-column scan
// meets first. Once a match is known, later rows need only be read left of
// its column.
std::int32_t GAME_ENGINE::scanned_parent_hq_cell(std::int32_t x, std::int32_t y, std::int32_t country_id) {
  const auto& units = must(campaign_->unit_map());
  if (units.width() != map_width_ || units.height() != map_height_) throw FAILURE("Unit map of another size");
  const std::vector<ref<UNIT>>& cells = units.cells();
  MAP_POSITION position;
  position.make(x, y);
  std::int32_t found_x = map_width_;
  std::int32_t found_y = 0;
  for (std::int32_t row_y = 0; row_y < map_height_; ++row_y) {
    const ref<UNIT>* row = cells.data() + static_cast<std::size_t>(row_y) * static_cast<std::size_t>(map_width_);
    for (std::int32_t column_x = 0; column_x < found_x; ++column_x) {
      const UNIT* unit = row[column_x].get();
      if (unit == nullptr || unit->country_id() != country_id) continue;
      const auto* hq = dynamic_cast<const HQ*>(unit);
      if (hq == nullptr || entry_index(must(hq->attached_unit_list()), position) == 0) continue;
      found_x = column_x;
      found_y = row_y;
    }
  }
  if (found_x == map_width_) return -1;
  return found_y * map_width_ + found_x;
}

std::int32_t GAME_ENGINE::parent_hq_cell(std::int32_t x, std::int32_t y, std::int32_t country_id) {
  const ref<MAP<ref<UNIT>>>& units = campaign_->unit_map();
  if (units && units->width() == map_width_ && units->height() == map_height_ && units->valid_position(x, y) &&
      hq_index_.follow(units))
    return hq_index_.parent_cell(y * map_width_ + x, country_id);
  return scanned_parent_hq_cell(x, y, country_id);
}

// Fails under parent_hq_position's name, as the look-up it stands for.
const HQ* GAME_ENGINE::parent_hq_at(std::int32_t x, std::int32_t y, std::int32_t country_id) try {
  const std::int32_t cell = parent_hq_cell(x, y, country_id);
  if (cell < 0) return nullptr;
  return static_cast<const HQ*>(campaign_->unit_map()->item(cell + 1).get());
} catch (...) {
  rescue("parent_hq_position");
}

ref<MAP_POSITION> GAME_ENGINE::parent_hq_position(const ref<MAP_POSITION>& position, std::int32_t country_id) try {
  const MAP_POSITION& p = must(position);
  const std::int32_t cell = parent_hq_cell(p.x(), p.y(), country_id);
  if (cell < 0) return nullptr;
  return new_map_position(cell % map_width_, cell / map_width_);
} catch (...) {
  rescue("parent_hq_position");
}

namespace {

HQ& hq_on(const CAMPAIGN& campaign, const MAP_POSITION& position) {
  auto* hq = dynamic_cast<HQ*>(campaign.unit_map()->item_at(position.x(), position.y()).get());
  if (hq == nullptr) throw FAILURE("No headquarters at the position");
  return *hq;
}

}  // namespace

void GAME_ENGINE::update_hq_attached_unit_list_with_new_unit_position(const ref<MAP_POSITION>& old_position,
                                                                      const ref<MAP_POSITION>& new_position,
                                                                      std::int32_t country_id) try {
  const ref<MAP_POSITION> parent = parent_hq_position(old_position, country_id);
  if (!parent) return;
  POSITION_LIST& list = must(hq_on(*campaign_, *parent).attached_unit_list());
  list.put_i_th(new_position, entry_index(list, *old_position));
} catch (...) {
  rescue("update_hq_attached_unit_list_with_new_unit_position");
}

void GAME_ENGINE::clear_hq_attached_unit_list_of_old_unit_position(const ref<MAP_POSITION>& old_position,
                                                                   std::int32_t country_id) try {
  const ref<MAP_POSITION> parent = parent_hq_position(old_position, country_id);
  if (!parent) return;
  POSITION_LIST& list = must(hq_on(*campaign_, *parent).attached_unit_list());
  list.go_i_th(entry_index(list, *old_position));
  list.remove();
} catch (...) {
  rescue("clear_hq_attached_unit_list_of_old_unit_position");
}

float GAME_ENGINE::hq_experience_value(const HQ& hq) {
  return static_cast<float>(hq.strength()) * hq.experience() / 10.0f;
}

// The product with 0.1 is formed in double, as every product with such a
// factor in the rules, and only the result is held as a REAL.
float GAME_ENGINE::hq_rating_value(const HQ& hq) {
  return static_cast<float>(static_cast<double>(hq.strength() * hq.hq_rating()) * 0.1);
}

float GAME_ENGINE::parent_hq_experience_value(const ref<MAP_POSITION>& position, std::int32_t country_id) try {
  const ref<MAP_POSITION> parent = parent_hq_position(position, country_id);
  if (!parent) return 0.0f;
  return hq_experience_value(hq_on(*campaign_, *parent));
} catch (...) {
  rescue("parent_hq_experience_value");
}

float GAME_ENGINE::parent_hq_rating_value(const ref<MAP_POSITION>& position, std::int32_t country_id) try {
  const ref<MAP_POSITION> parent = parent_hq_position(position, country_id);
  if (!parent) return 0.0f;
  return hq_rating_value(hq_on(*campaign_, *parent));
} catch (...) {
  rescue("parent_hq_rating_value");
}

// A change that would leave the open range 0 to 5 is dropped whole.
void GAME_ENGINE::update_parent_hq_experience_after_unit_combat(const ref<MAP_POSITION>& position,
                                                                std::int32_t country_id,
                                                                float experience_change) try {
  const ref<MAP_POSITION> parent = parent_hq_position(position, country_id);
  if (!parent) return;
  HQ& hq = hq_on(*campaign_, *parent);
  const float e = hq.experience() + experience_change;
  if (e > 0.0f && e < 5.0f) hq.set_experience(e);
} catch (...) {
  rescue("update_parent_hq_experience_after_unit_combat");
}

}  // namespace qv7
