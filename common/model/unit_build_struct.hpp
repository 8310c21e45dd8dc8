#pragma once
// UNIT_BUILD_STRUCT: a country's build table. Per unit type: the build
// limit, base price and production delay (each item scrambled), the names
// its new units can take (scrambled, kept sorted), and the headquarters
// names with their ratings.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

template <class T> class ARRAY;
template <class T> class SORTED_TWO_WAY_LIST;
class HQ_STRUCT;

class UNIT_BUILD_STRUCT : public ANY, public UNIT_ID_CONSTANTS {
 public:
  using NAME_LIST = SORTED_TWO_WAY_LIST<std::string>;

  UNIT_BUILD_STRUCT() = default;
  // Limits and prices 0 to 13, delays 0 to 12, all 0; name lists 1 to 12,
  // each a separate empty list; an empty headquarters list.
  void make();

  const ref<ARRAY<std::int32_t>>& limit_array() const { return limit_array_; }
  const ref<ARRAY<std::int32_t>>& cost_array() const { return cost_array_; }
  const ref<ARRAY<std::int32_t>>& delay_array() const { return delay_array_; }
  const ref<ARRAY<ref<NAME_LIST>>>& name_array() const { return name_array_; }
  const ref<SORTED_TWO_WAY_LIST<HQ_STRUCT>>& hq_list() const { return hq_list_; }
  // The given objects are kept, not copied.
  void set_limit_array(const ref<ARRAY<std::int32_t>>& value) { limit_array_ = value; }
  void set_cost_array(const ref<ARRAY<std::int32_t>>& value) { cost_array_ = value; }
  void set_delay_array(const ref<ARRAY<std::int32_t>>& value) { delay_array_ = value; }
  void set_name_array(const ref<ARRAY<ref<NAME_LIST>>>& value) { name_array_ = value; }
  void set_hq_list(const ref<SORTED_TWO_WAY_LIST<HQ_STRUCT>>& value) { hq_list_ = value; }

  bool operator==(const UNIT_BUILD_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<ARRAY<std::int32_t>> limit_array_;
  ref<ARRAY<std::int32_t>> cost_array_;
  ref<ARRAY<std::int32_t>> delay_array_;
  ref<ARRAY<ref<NAME_LIST>>> name_array_;
  ref<SORTED_TWO_WAY_LIST<HQ_STRUCT>> hq_list_;
};

}  // namespace qv7
