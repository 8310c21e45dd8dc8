/*
 * Carries a country's status as one record that make fills in a single call. After that only the
 * activation has a setter; the other values change only through another make or by reading an
 * archive. The activation is encoded on the way in and decoded by its getter.
 */
#pragma once
// STATUS_DATA_STRUCT: a country's activation and war status as the editor
// exports them; the activation is held scrambled, as the country holds it.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/model/e.hpp"

namespace qv7 {

class STATUS_DATA_STRUCT : public ANY, public E {
 public:
  // The five flags are neighbouring bools, so the compiler does not notice two of them swapped in
  // a call; check the order at each caller.
  void make(std::int32_t activation, std::int32_t occupier_id, bool surrendered, bool surrendered_once,
            bool prepared_for_war, bool annexed, bool cooperative) {
    // The setter encodes the value, as activation() expects when it decodes the field.
    set_activation(activation);
    occupier_id_ = occupier_id;
    surrendered_ = surrendered;
    surrendered_once_ = surrendered_once;
    prepared_for_war_ = prepared_for_war;
    annexed_ = annexed;
    cooperative_ = cooperative;
  }

  std::int32_t activation() const { return decode_integer(activation_e_); }
  void set_activation(std::int32_t value) { activation_e_ = encode_integer(value); }
  // The encoded form as held; use activation() for the real number.
  std::int32_t activation_e() const { return activation_e_; }
  std::int32_t occupier_id() const { return occupier_id_; }
  bool surrendered() const { return surrendered_; }
  bool surrendered_once() const { return surrendered_once_; }
  bool prepared_for_war() const { return prepared_for_war_; }
  bool annexed() const { return annexed_; }
  bool cooperative() const { return cooperative_; }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t activation_e_ = 0;
  std::int32_t occupier_id_ = 0;
  bool surrendered_ = false;
  bool surrendered_once_ = false;
  bool prepared_for_war_ = false;
  bool annexed_ = false;
  bool cooperative_ = false;
};

}  // namespace qv7
