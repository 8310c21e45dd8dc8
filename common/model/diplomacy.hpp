#pragma once
// DIPLOMACY: one country's diplomatic chits (by target country id) and the
// prices and effects of its diplomacy.

#include <cstdint>

#include "common/core/array.hpp"
#include "common/fwd.hpp"
#include "common/model/diplomacy_constants.hpp"

namespace qv7 {

class DIPLOMACY : public ANY, public DIPLOMACY_CONSTANTS {
 public:
  // A new country's diplomacy: no chits, at most 5, costs 75, 100, 125 and
  // 150, influence 5 %, effect 8 to 15 %, bonus 10 % worth 20 to 30 %.
  void make();

  const ref<ARRAY<std::int32_t>>& chit_array() const { return chit_array_; }
  std::int32_t max_chits() const { return max_chits_; }
  std::int32_t minor_friendly_cost() const { return minor_friendly_cost_; }
  std::int32_t minor_enemy_cost() const { return minor_enemy_cost_; }
  std::int32_t major_friendly_cost() const { return major_friendly_cost_; }
  std::int32_t major_enemy_cost() const { return major_enemy_cost_; }
  std::int32_t influence() const { return influence_; }
  std::int32_t effect_min() const { return effect_min_; }
  std::int32_t effect_max() const { return effect_max_; }
  std::int32_t bonus() const { return bonus_; }
  std::int32_t bonus_min() const { return bonus_min_; }
  std::int32_t bonus_max() const { return bonus_max_; }

  void set_chit_array(const ref<ARRAY<std::int32_t>>& value) { chit_array_ = value; }
  void set_max_chits(std::int32_t value) { max_chits_ = value; }
  void set_minor_friendly_cost(std::int32_t value) { minor_friendly_cost_ = value; }
  void set_minor_enemy_cost(std::int32_t value) { minor_enemy_cost_ = value; }
  void set_major_friendly_cost(std::int32_t value) { major_friendly_cost_ = value; }
  void set_major_enemy_cost(std::int32_t value) { major_enemy_cost_ = value; }
  void set_influence(std::int32_t value) { influence_ = value; }
  void set_effect_min(std::int32_t value) { effect_min_ = value; }
  void set_effect_max(std::int32_t value) { effect_max_ = value; }
  void set_bonus(std::int32_t value) { bonus_ = value; }
  void set_bonus_min(std::int32_t value) { bonus_min_ = value; }
  void set_bonus_max(std::int32_t value) { bonus_max_ = value; }

  // All chits placed: the sum of chit_array over the country ids 1 to 45.
  std::int32_t total_chits() const;

  bool operator==(const DIPLOMACY&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<ARRAY<std::int32_t>> chit_array_;
  std::int32_t max_chits_ = 0;
  std::int32_t minor_friendly_cost_ = 0;
  std::int32_t minor_enemy_cost_ = 0;
  std::int32_t major_friendly_cost_ = 0;
  std::int32_t major_enemy_cost_ = 0;
  std::int32_t influence_ = 0;
  std::int32_t effect_min_ = 0;
  std::int32_t effect_max_ = 0;
  std::int32_t bonus_ = 0;
  std::int32_t bonus_min_ = 0;
  std::int32_t bonus_max_ = 0;
};

}  // namespace qv7
