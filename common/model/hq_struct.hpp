#pragma once
// HQ_STRUCT: one headquarters name of a country's build table with its
// rating, both held in scrambled form as the callers pass them. Ordered by
// descending rating, so sorted lists begin with the best-rated headquarters.

#include <cstdint>
#include <optional>
#include <string>

#include "common/core/any.hpp"
#include "common/model/e.hpp"

namespace qv7 {

class HQ_STRUCT : public ANY, public E {
 public:
  HQ_STRUCT() = default;
  // Keeps a copy of the scrambled name (none stays none) and the scrambled rating.
  void make(const std::optional<std::string>& new_name, std::int32_t new_rating) {
    name_ = new_name;
    rating_ = new_rating;
  }

  // Scrambled forms, as stored.
  const std::optional<std::string>& name() const { return name_; }
  std::int32_t rating() const { return rating_; }
  void set_name(const std::optional<std::string>& value) { name_ = value; }
  void set_rating(std::int32_t value) { rating_ = value; }

  // Less when the unscrambled rating is greater; equal ratings are not less.
  bool is_less(const HQ_STRUCT& other) const { return decode_integer(rating_) > decode_integer(other.rating_); }
  bool operator<(const HQ_STRUCT& other) const { return is_less(other); }

  bool operator==(const HQ_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::optional<std::string> name_;
  std::int32_t rating_ = 0;
};

}  // namespace qv7
