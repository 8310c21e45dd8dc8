/*
 * Archives the bonuses and the maximum entrenchment in their encoded form, without decoding them
 * first.
 */
#include "common/model/terrain_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void TERRAIN_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), tdb_e_, sdb_e_, adb_e_, bdb_e_, ndb_e_, cdb_e_, udb_e_, me_e_);
}
QV7_STORABLE(TERRAIN_STRUCT)

}  // namespace qv7
