/*
 * Creates an empty build table and moves it through the archive. make allocates the arrays and
 * lists, which are null before it runs. serialize holds a loaded table to the bounds that make
 * uses, so both have the same shape.
 */
#include "common/model/unit_build_struct.hpp"

#include "common/model/hq_struct.hpp"
#include "common/model/stored_checks.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void UNIT_BUILD_STRUCT::make() {
  limit_array_ = std::make_shared<ARRAY<std::int32_t>>(0, 13);
  cost_array_ = std::make_shared<ARRAY<std::int32_t>>(0, 13);
  // The bounds differ on purpose of use: type 13 (partisans) has a limit and a price but no delay,
  // and neither 0 nor 13 has a name list.
  delay_array_ = std::make_shared<ARRAY<std::int32_t>>(0, 12);
  name_array_ = std::make_shared<ARRAY<ref<NAME_LIST>>>(1, 12);
  // Each slot gets its own list, as a shared one would show a name added for one type under all
  // twelve.
  for (std::int32_t i = 1; i <= 12; ++i) name_array_->put(std::make_shared<NAME_LIST>(), i);
  hq_list_ = std::make_shared<SORTED_TWO_WAY_LIST<HQ_STRUCT>>();
}

template <class Archive>
void UNIT_BUILD_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), limit_array_, cost_array_, delay_array_, name_array_, hq_list_);
  if constexpr (Archive::is_loading::value) {
    check_stored_array(limit_array_, 0, 13, "build limits");
    check_stored_array(cost_array_, 0, 13, "build costs");
    check_stored_array(delay_array_, 0, 12, "build delays");
    check_stored_array(name_array_, 1, 12, "unit name lists");
    // One null list among the entries is enough to reject the load.
    for (const auto& names : name_array_->values())
      if (!names) throw FAILURE("Stored unit name list missing");
    if (!hq_list_) throw FAILURE("Stored headquarters list missing");
  }
}
QV7_STORABLE(UNIT_BUILD_STRUCT)

}  // namespace qv7
