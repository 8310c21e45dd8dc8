#pragma once
// RESEARCH: one country's research table, indexed by research category.

#include <cstdint>

#include "common/core/array.hpp"
#include "common/fwd.hpp"
#include "common/model/research_constants.hpp"

namespace qv7 {

class RESEARCH : public ANY, public RESEARCH_CONSTANTS {
 public:
  // A new country's research: chit cost 100, max level 5 and max chits 5 in
  // every category, no levels or chits, max_mpp 1000, increment 25 %.
  void make();

  const ref<ARRAY<std::int32_t>>& cost_array() const { return cost_array_; }
  const ref<ARRAY<std::int32_t>>& level_array() const { return level_array_; }
  const ref<ARRAY<std::int32_t>>& max_level_array() const { return max_level_array_; }
  const ref<ARRAY<std::int32_t>>& chit_array() const { return chit_array_; }
  const ref<ARRAY<std::int32_t>>& max_chits_array() const { return max_chits_array_; }
  std::int32_t max_mpp() const { return max_mpp_; }
  std::int32_t it_increment_percentage() const { return it_increment_percentage_; }

  void set_cost_array(const ref<ARRAY<std::int32_t>>& value) { cost_array_ = value; }
  void set_level_array(const ref<ARRAY<std::int32_t>>& value) { level_array_ = value; }
  void set_max_level_array(const ref<ARRAY<std::int32_t>>& value) { max_level_array_ = value; }
  void set_chit_array(const ref<ARRAY<std::int32_t>>& value) { chit_array_ = value; }
  void set_max_chits_array(const ref<ARRAY<std::int32_t>>& value) { max_chits_array_ = value; }
  void set_max_mpp(std::int32_t value) { max_mpp_ = value; }
  void set_it_increment_percentage(std::int32_t value) { it_increment_percentage_ = value; }

  // MPP the current chits cost: sum over the categories of cost times chits.
  std::int32_t total_chit_cost() const;

  bool operator==(const RESEARCH&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<ARRAY<std::int32_t>> cost_array_;
  ref<ARRAY<std::int32_t>> level_array_;
  ref<ARRAY<std::int32_t>> max_level_array_;
  ref<ARRAY<std::int32_t>> chit_array_;
  ref<ARRAY<std::int32_t>> max_chits_array_;
  std::int32_t max_mpp_ = 0;
  std::int32_t it_increment_percentage_ = 0;
};

}  // namespace qv7
