#pragma once
// TERRAIN_STRUCT: the defence bonuses of one terrain or resource kind by the
// defender's target type, and its maximum entrenchment; all held scrambled.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/model/e.hpp"

namespace qv7 {

class TERRAIN_STRUCT : public ANY, public E {
 public:
  TERRAIN_STRUCT() = default;

  // Bonuses of tank and soft targets, against air, bomber, naval, carrier
  // and submarine attack; maximum entrenchment.
  std::int32_t tdb() const { return decode_integer(tdb_e_); }
  void set_tdb(std::int32_t value) { tdb_e_ = encode_integer(value); }
  std::int32_t sdb() const { return decode_integer(sdb_e_); }
  void set_sdb(std::int32_t value) { sdb_e_ = encode_integer(value); }
  std::int32_t adb() const { return decode_integer(adb_e_); }
  void set_adb(std::int32_t value) { adb_e_ = encode_integer(value); }
  std::int32_t bdb() const { return decode_integer(bdb_e_); }
  void set_bdb(std::int32_t value) { bdb_e_ = encode_integer(value); }
  std::int32_t ndb() const { return decode_integer(ndb_e_); }
  void set_ndb(std::int32_t value) { ndb_e_ = encode_integer(value); }
  std::int32_t cdb() const { return decode_integer(cdb_e_); }
  void set_cdb(std::int32_t value) { cdb_e_ = encode_integer(value); }
  std::int32_t udb() const { return decode_integer(udb_e_); }
  void set_udb(std::int32_t value) { udb_e_ = encode_integer(value); }
  std::int32_t me() const { return decode_integer(me_e_); }
  void set_me(std::int32_t value) { me_e_ = encode_integer(value); }

  bool operator==(const TERRAIN_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t tdb_e_ = 0;
  std::int32_t sdb_e_ = 0;
  std::int32_t adb_e_ = 0;
  std::int32_t bdb_e_ = 0;
  std::int32_t ndb_e_ = 0;
  std::int32_t cdb_e_ = 0;
  std::int32_t udb_e_ = 0;
  std::int32_t me_e_ = 0;
};

}  // namespace qv7
