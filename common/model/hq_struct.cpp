/*
 * Saves and loads one build table entry, passing its name and rating on still scrambled.
 */
#include "common/model/hq_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void HQ_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), name_, rating_);
}
QV7_STORABLE(HQ_STRUCT)

}  // namespace qv7
