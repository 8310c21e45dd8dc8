/*
 * Saves and loads the values in one fixed order; the encoded fields go through as held, without
 * decoding.
 */
#include "common/model/combat_target_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void COMBAT_TARGET_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), o_, d_, tt_e_, s_e_, sa_e_, ta_e_, aa_e_, ba_e_, na_e_, ca_e_, ua_e_, ra_e_, sd_e_, td_e_, ad_e_, bd_e_, nd_e_, cd_e_, ud_e_, ap_e_, sr_e_, opr_e_);
}
QV7_STORABLE(COMBAT_TARGET_STRUCT)

}  // namespace qv7
