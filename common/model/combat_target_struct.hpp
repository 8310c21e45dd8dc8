/*
 * Keeps a set of combat numbers that callers read and write as plain integers, although all but
 * two of them rest in encoded form. A setter encodes its argument, stores it and then reports a
 * write to HELD_WRITES; the matching getter decodes afresh on each call. Comparison and storage
 * work on the held form and never decode. The setters are independent of each other, so changing
 * one value does not refresh the two summary values.
 */
#pragma once
// COMBAT_TARGET_STRUCT: the combat values of one unit type or one unit. The
// summary values o and d are plain; the others are held scrambled.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/core/write_count.hpp"
#include "common/model/e.hpp"
#include "common/model/target_type_constants.hpp"

namespace qv7 {

class COMBAT_TARGET_STRUCT : public ANY, public TARGET_TYPE_CONSTANTS, public E {
 public:
  COMBAT_TARGET_STRUCT() = default;
  // Every value 0.
  void make() {}

  // Summary attack and defence values, recomputed by the research update.
  std::int32_t o() const { return o_; }
  std::int32_t d() const { return d_; }
  // The summary pair skips the encoding but still notes the write, as the other setters do.
  void set_o(std::int32_t value) { o_ = value; note_write(); }
  void set_d(std::int32_t value) { d_ = value; note_write(); }

  // Target type, spotting, attack values by target type (soft to strategic),
  // defence values by attacker type (soft to submarine), action points,
  // strike range, operational range.
  std::int32_t tt() const { return decode_integer(tt_e_); }
  // Each encoded setter has three steps: encode, store, note. A new one must keep them all,
  // because the getter passes whatever is held through decode_integer, and a change without the
  // note goes unreported to HELD_WRITES.
  void set_tt(std::int32_t value) { tt_e_ = encode_integer(value); note_write(); }
  std::int32_t s() const { return decode_integer(s_e_); }
  void set_s(std::int32_t value) { s_e_ = encode_integer(value); note_write(); }
  std::int32_t sa() const { return decode_integer(sa_e_); }
  void set_sa(std::int32_t value) { sa_e_ = encode_integer(value); note_write(); }
  std::int32_t ta() const { return decode_integer(ta_e_); }
  void set_ta(std::int32_t value) { ta_e_ = encode_integer(value); note_write(); }
  std::int32_t aa() const { return decode_integer(aa_e_); }
  void set_aa(std::int32_t value) { aa_e_ = encode_integer(value); note_write(); }
  std::int32_t ba() const { return decode_integer(ba_e_); }
  void set_ba(std::int32_t value) { ba_e_ = encode_integer(value); note_write(); }
  std::int32_t na() const { return decode_integer(na_e_); }
  void set_na(std::int32_t value) { na_e_ = encode_integer(value); note_write(); }
  std::int32_t ca() const { return decode_integer(ca_e_); }
  void set_ca(std::int32_t value) { ca_e_ = encode_integer(value); note_write(); }
  std::int32_t ua() const { return decode_integer(ua_e_); }
  void set_ua(std::int32_t value) { ua_e_ = encode_integer(value); note_write(); }
  std::int32_t ra() const { return decode_integer(ra_e_); }
  void set_ra(std::int32_t value) { ra_e_ = encode_integer(value); note_write(); }
  std::int32_t sd() const { return decode_integer(sd_e_); }
  void set_sd(std::int32_t value) { sd_e_ = encode_integer(value); note_write(); }
  std::int32_t td() const { return decode_integer(td_e_); }
  void set_td(std::int32_t value) { td_e_ = encode_integer(value); note_write(); }
  std::int32_t ad() const { return decode_integer(ad_e_); }
  void set_ad(std::int32_t value) { ad_e_ = encode_integer(value); note_write(); }
  std::int32_t bd() const { return decode_integer(bd_e_); }
  void set_bd(std::int32_t value) { bd_e_ = encode_integer(value); note_write(); }
  std::int32_t nd() const { return decode_integer(nd_e_); }
  void set_nd(std::int32_t value) { nd_e_ = encode_integer(value); note_write(); }
  std::int32_t cd() const { return decode_integer(cd_e_); }
  void set_cd(std::int32_t value) { cd_e_ = encode_integer(value); note_write(); }
  std::int32_t ud() const { return decode_integer(ud_e_); }
  void set_ud(std::int32_t value) { ud_e_ = encode_integer(value); note_write(); }
  std::int32_t ap() const { return decode_integer(ap_e_); }
  void set_ap(std::int32_t value) { ap_e_ = encode_integer(value); note_write(); }
  std::int32_t sr() const { return decode_integer(sr_e_); }
  void set_sr(std::int32_t value) { sr_e_ = encode_integer(value); note_write(); }
  std::int32_t opr() const { return decode_integer(opr_e_); }
  void set_opr(std::int32_t value) { opr_e_ = encode_integer(value); note_write(); }

  // Compares the held integers, so two objects match when their encoded forms match, whatever
  // their addresses.
  bool operator==(const COMBAT_TARGET_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  // The body is in the .cpp file, so it can be used only with the archive types instantiated
  // there.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // A unit's values are read by the checks of its cell; the unit is not
  // known from here.
  static void note_write() { HELD_WRITES::note(HELD_WRITES::unknown_object()); }

  std::int32_t o_ = 0;
  std::int32_t d_ = 0;
  // From here on the initial 0 is the held form, not the result of encode_integer(0). Until a
  // setter has run, the getter returns decode_integer(0).
  std::int32_t tt_e_ = 0;
  std::int32_t s_e_ = 0;
  std::int32_t sa_e_ = 0;
  std::int32_t ta_e_ = 0;
  std::int32_t aa_e_ = 0;
  std::int32_t ba_e_ = 0;
  std::int32_t na_e_ = 0;
  std::int32_t ca_e_ = 0;
  std::int32_t ua_e_ = 0;
  std::int32_t ra_e_ = 0;
  std::int32_t sd_e_ = 0;
  std::int32_t td_e_ = 0;
  std::int32_t ad_e_ = 0;
  std::int32_t bd_e_ = 0;
  std::int32_t nd_e_ = 0;
  std::int32_t cd_e_ = 0;
  std::int32_t ud_e_ = 0;
  std::int32_t ap_e_ = 0;
  std::int32_t sr_e_ = 0;
  // A further field needs its own entry in serialize, which lists the fields by hand; operator==
  // takes it in by itself.
  std::int32_t opr_e_ = 0;
};

}  // namespace qv7
