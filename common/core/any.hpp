#pragma once
// The universal base of every storable class, and the shared reference that
// holds model objects.

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace qv7 {

template <class T>
using ref = std::shared_ptr<T>;

class ANY {
 public:
  virtual ~ANY() = default;

  // Object equality: same dynamic type and equal attributes (references
  // compared by identity). Heirs with attributes redefine it with equal_as.
  virtual bool is_equal(const ANY& other) const { return typeid(*this) == typeid(other); }

  bool operator==(const ANY&) const = default;

  template <class Archive>
  void serialize(Archive&, std::uint32_t) {}
};

// is_equal for a class with a defaulted operator==: the other object must be
// of exactly the same dynamic type.
template <class T>
bool equal_as(const T& self, const ANY& other) {
  if (typeid(self) != typeid(other)) return false;
  return self == static_cast<const T&>(other);
}

// Object equality of two references; Void equals only Void.
bool is_equal_ref(const ref<ANY>& a, const ref<ANY>& b);

}  // namespace qv7
