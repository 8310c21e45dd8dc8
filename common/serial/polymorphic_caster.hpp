#pragma once
// cereal's caster between a stored base class and a class derived from it.
// cereal's own caster enters the pair into its caster graph in a constructor
// that is instantiated again for every pair; under the sanitizers that was
// almost half of the store's compiled code. This one does the same entry in
// one compiled function, and keeps cereal's casts.
// Included by archive.hpp, after cereal's polymorphic support.

#include <cereal/types/polymorphic.hpp>

#include <concepts>
#include <memory>
#include <typeindex>

#include "common/core/any.hpp"

namespace qv7::detail {

// Enters base -> derived, through caster, into cereal's caster graph with
// every shorter path it opens, as cereal's caster constructor does.
void enter_polymorphic_caster(const cereal::detail::PolymorphicCaster* caster, std::type_index base,
                              std::type_index derived);

}  // namespace qv7::detail

namespace cereal::detail {

template <class Base, class Derived>
  requires std::derived_from<Base, qv7::ANY>
struct PolymorphicVirtualCaster<Base, Derived> : PolymorphicCaster {
  PolymorphicVirtualCaster() { qv7::detail::enter_polymorphic_caster(this, typeid(Base), typeid(Derived)); }

  void const* downcast(void const* const ptr) const override {
    return dynamic_cast<Derived const*>(static_cast<Base const*>(ptr));
  }
  void* upcast(void* const ptr) const override { return dynamic_cast<Base*>(static_cast<Derived*>(ptr)); }
  std::shared_ptr<void> upcast(std::shared_ptr<void> const& ptr) const override {
    return std::dynamic_pointer_cast<Base>(std::static_pointer_cast<Derived>(ptr));
  }
};

}  // namespace cereal::detail
