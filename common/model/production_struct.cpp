/*
 * Orders production entries by delivery date and stores them.
 */
#include "common/model/production_struct.hpp"

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/model/unit.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Ignores the unit: two entries for one day are neither less, yet == can still tell them apart.
bool PRODUCTION_STRUCT::is_less(const PRODUCTION_STRUCT& other) const { return must(date_) < must(other.date_); }

template <class Archive>
void PRODUCTION_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), unit_, date_);
}
QV7_STORABLE(PRODUCTION_STRUCT)

}  // namespace qv7
