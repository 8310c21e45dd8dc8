/*
 * Keeps seven modifiers scrambled in memory and shows them to callers as plain numbers. The
 * setters encode and the getters decode, so a caller does not handle the scrambled form. make()
 * fills a record by running through the setters, which keeps the limit on production points in one
 * place. Saving and loading work on the scrambled fields directly.
 */
#pragma once
// MODIFIERS_DATA_STRUCT: a country's economic and command modifiers as the
// editor exports them, each held scrambled as the country holds it.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/model/e.hpp"

namespace qv7 {

class MODIFIERS_DATA_STRUCT : public ANY, public E {
 public:
  // Production points are kept at 9999 at most, as a country keeps them.
  static constexpr std::int32_t highest_mpp = 9999;

  // The seven arguments share one type, so the compiler does not notice two in the wrong order.
  void make(std::int32_t mpp, std::int32_t industrial_modifier, std::int32_t max_occupational_efficiency,
            std::int32_t build_penalty, std::int32_t fortification_delay, std::int32_t max_hq_attachments,
            std::int32_t max_hq_attachment_range) {
    // Going through the setters matters: a plain number assigned to a field directly would be left
    // unencoded, and production points would miss their limit.
    set_mpp(mpp);
    set_industrial_modifier(industrial_modifier);
    set_max_occupational_efficiency(max_occupational_efficiency);
    set_build_penalty(build_penalty);
    set_fortification_delay(fortification_delay);
    set_max_hq_attachments(max_hq_attachments);
    set_max_hq_attachment_range(max_hq_attachment_range);
  }

  // Decodes on each call; the field itself stays scrambled.
  std::int32_t mpp() const { return decode_integer(mpp_e_); }
  std::int32_t industrial_modifier() const { return decode_integer(industrial_modifier_e_); }
  std::int32_t max_occupational_efficiency() const { return decode_integer(max_occupational_efficiency_e_); }
  std::int32_t build_penalty() const { return decode_integer(build_penalty_e_); }
  std::int32_t fortification_delay() const { return decode_integer(fortification_delay_e_); }
  std::int32_t max_hq_attachments() const { return decode_integer(max_hq_attachments_e_); }
  std::int32_t max_hq_attachment_range() const { return decode_integer(max_hq_attachment_range_e_); }

  // The limit is applied to the plain number before encoding, as the scrambled one cannot be
  // relied on to compare in the same order. 12000 is kept as 9999, while 9999 and 40 stay as they
  // are; there is no lower limit, so -5 is kept too.
  void set_mpp(std::int32_t value) { mpp_e_ = encode_integer(value > highest_mpp ? highest_mpp : value); }
  // Unlike production points, this and the modifiers below are encoded without a limit.
  void set_industrial_modifier(std::int32_t value) { industrial_modifier_e_ = encode_integer(value); }
  void set_max_occupational_efficiency(std::int32_t value) { max_occupational_efficiency_e_ = encode_integer(value); }
  void set_build_penalty(std::int32_t value) { build_penalty_e_ = encode_integer(value); }
  void set_fortification_delay(std::int32_t value) { fortification_delay_e_ = encode_integer(value); }
  void set_max_hq_attachments(std::int32_t value) { max_hq_attachments_e_ = encode_integer(value); }
  void set_max_hq_attachment_range(std::int32_t value) { max_hq_attachment_range_e_ = encode_integer(value); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // The starting 0 is put in without encode_integer, so fill the record by make() or loading
  // before relying on the getters.
  std::int32_t mpp_e_ = 0;
  std::int32_t industrial_modifier_e_ = 0;
  std::int32_t max_occupational_efficiency_e_ = 0;
  std::int32_t build_penalty_e_ = 0;
  std::int32_t fortification_delay_e_ = 0;
  std::int32_t max_hq_attachments_e_ = 0;
  std::int32_t max_hq_attachment_range_e_ = 0;
};

}  // namespace qv7
