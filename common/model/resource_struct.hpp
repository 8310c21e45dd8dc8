/*
 * Holds seven independent counts that start at 0 and are reached through plain getters and
 * setters. Comparison works on the whole object, either directly or through the ANY interface, and
 * storage goes through the serialize template, whose body is in the .cpp file.
 */
#pragma once
// RESOURCE_STRUCT: a country's resources counted by kind.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class RESOURCE_STRUCT : public ANY {
 public:
  RESOURCE_STRUCT() = default;
  // Every value 0.
  void make() {}

  std::int32_t num_port() const { return num_port_; }
  // Like the other setters, this replaces the count and does not add to it; no range is checked,
  // so a negative value would be kept.
  void set_num_port(std::int32_t value) { num_port_ = value; }
  std::int32_t num_oil() const { return num_oil_; }
  void set_num_oil(std::int32_t value) { num_oil_ = value; }
  std::int32_t num_mine() const { return num_mine_; }
  void set_num_mine(std::int32_t value) { num_mine_ = value; }
  std::int32_t num_city() const { return num_city_; }
  void set_num_city(std::int32_t value) { num_city_ = value; }
  std::int32_t num_capital() const { return num_capital_; }
  void set_num_capital(std::int32_t value) { num_capital_ = value; }
  std::int32_t num_fortification() const { return num_fortification_; }
  void set_num_fortification(std::int32_t value) { num_fortification_ = value; }
  std::int32_t num_fortress() const { return num_fortress_; }
  void set_num_fortress(std::int32_t value) { num_fortress_ = value; }

  // Compares the base and every count. A new field joins this comparison by itself, but has to be
  // added to the list in serialize by hand.
  bool operator==(const RESOURCE_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t num_port_ = 0;
  std::int32_t num_oil_ = 0;
  std::int32_t num_mine_ = 0;
  std::int32_t num_city_ = 0;
  std::int32_t num_capital_ = 0;
  std::int32_t num_fortification_ = 0;
  std::int32_t num_fortress_ = 0;
};

}  // namespace qv7
