/*
 * Sets up a country's research tables, adds up the cost of its chits and checks the table bounds
 * after loading.
 */
#include "common/model/research.hpp"

#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

namespace {
// Builds a new array on each call, so the five tables share no storage and raising a level can't
// alter a chit count.
ref<ARRAY<std::int32_t>> category_array(std::int32_t value) {
  auto array = std::make_shared<ARRAY<std::int32_t>>(RESEARCH_CONSTANTS::first_research_category,
                                                     RESEARCH_CONSTANTS::last_research_category);
  array->fill(value);
  return array;
}
}  // namespace

void RESEARCH::make() {
  cost_array_ = category_array(100);
  level_array_ = category_array(0);
  max_level_array_ = category_array(5);
  chit_array_ = category_array(0);
  max_chits_array_ = category_array(5);
  max_mpp_ = 1000;
  it_increment_percentage_ = 25;
}

std::int32_t RESEARCH::total_chit_cost() const {
  std::int32_t total = 0;
  // Both bounds are inclusive. At cost 100, two chits in category 0 and one in category 16 give
  // 200 + 100 = 300.
  for (std::int32_t i = first_research_category; i <= last_research_category; ++i)
    total += must(cost_array_).item(i) * must(chit_array_).item(i);
  return total;
}

template <class Archive>
void RESEARCH::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), cost_array_, level_array_, max_level_array_, chit_array_, max_chits_array_,
          max_mpp_, it_increment_percentage_);
  if constexpr (Archive::is_loading::value) {
    // Checked after the archive call, since the loop in total_chit_cost() relies on these bounds.
    for (const auto* array : {&cost_array_, &level_array_, &max_level_array_, &chit_array_, &max_chits_array_})
      check_stored_array(*array, first_research_category, last_research_category, "research table");
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::RESEARCH)
