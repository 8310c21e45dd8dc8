#include "common/serial/polymorphic_caster.hpp"

#include <cereal/version.hpp>

#include <limits>
#include <stack>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The graph update below is cereal's own (cereal 1.3, BSD licence); a new
// cereal may keep its graph otherwise, so check it before moving on.
static_assert(CEREAL_VERSION_MAJOR == 1 && CEREAL_VERSION_MINOR == 3, "caster graph written for cereal 1.3");

namespace qv7::detail {

namespace {

using cereal::detail::PolymorphicCaster;
using cereal::detail::PolymorphicCasters;
using CASTER_PATH = std::vector<const PolymorphicCaster*>;

// The length of the registered path from parent to child, and the path;
// the largest length where there is none.
std::pair<std::size_t, const CASTER_PATH&> registered_path(const std::type_index& parent,
                                                           const std::type_index& child) {
  const auto result = PolymorphicCasters::lookup_if_exists(parent, child);
  if (result.first) return {result.second.size(), result.second};
  static const CASTER_PATH none;
  return {std::numeric_limits<std::size_t>::max(), none};
}

}  // namespace

void enter_polymorphic_caster(const PolymorphicCaster* caster, std::type_index base, std::type_index derived) {
  const auto lock = cereal::detail::StaticObject<PolymorphicCasters>::lock();
  auto& casters = cereal::detail::StaticObject<PolymorphicCasters>::getInstance();
  auto& base_map = casters.map;
  {
    auto& derived_map = base_map.insert({base, PolymorphicCasters::DerivedCasterMap{}}).first->second;
    auto& derived_path = derived_map.insert({derived, {}}).first->second;
    derived_path.push_back(caster);
  }
  auto& reverse_map = casters.reverseMap;
  reverse_map.emplace(derived, base);

  // Visits the nodes the new relation changes: each parent gets every new
  // shorter path to its children's children; then its own parents are
  // visited, knowing that all its children are up to date.
  std::stack<std::type_index> parents;
  std::vector<std::type_index> changed_children;
  std::unordered_set<std::type_index> visited_parents;
  const auto changed = [&](const std::type_index& child) {
    for (const auto& c : changed_children)
      if (c == child) return true;
    return false;
  };
  parents.push(base);
  changed_children.emplace_back(derived);
  while (!parents.empty()) {
    // Entered after the loop, so that no iterator of base_map is lost.
    std::unordered_multimap<std::type_index, std::pair<std::type_index, CASTER_PATH>> new_relations;
    const auto parent = parents.top();
    parents.pop();
    for (const auto& child_entry : base_map[parent]) {
      const auto child = child_entry.first;
      if (!changed(child) || !base_map.count(child)) continue;
      const auto parent_child = registered_path(parent, child);
      for (const auto& final_entry : base_map[child]) {
        const auto final_child = final_entry.first;
        const auto parent_final = registered_path(parent, final_child);
        const auto child_final = registered_path(child, final_child);
        const std::size_t length = 1u + parent_child.first;
        if (length >= parent_final.first) continue;
        CASTER_PATH path = parent_child.second;
        path.insert(path.end(), child_final.second.begin(), child_final.second.end());
        // A shorter path not yet entered wins over this one.
        auto range = new_relations.equal_range(parent);
        auto hint = range.first;
        for (; hint != range.second; ++hint)
          if (hint->second.first == final_child) break;
        const bool pending = hint != new_relations.end();
        if (pending && hint->second.second.size() <= length) continue;
        auto relation = std::pair<std::type_index, CASTER_PATH>{final_child, std::move(path)};
        auto entered = new_relations.emplace_hint(hint, parent, relation);
        if (pending) entered->second = relation;
      }
    }
    for (const auto& relation : new_relations) {
      auto& derived_map = base_map.find(relation.first)->second;
      derived_map[relation.second.first] = relation.second.second;
      reverse_map.emplace(relation.second.first, relation.first);
    }
    changed_children.emplace_back(parent);
    const auto grand_parents = reverse_map.equal_range(parent);
    for (auto it = grand_parents.first; it != grand_parents.second; ++it)
      if (!visited_parents.count(it->second)) {
        parents.push(it->second);
        visited_parents.insert(it->second);
      }
  }
}

}  // namespace qv7::detail
