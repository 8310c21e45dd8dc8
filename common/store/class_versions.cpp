/*
 * Specializes the step in which cereal's portable binary output archive writes a class version,
 * for the classes named by QV7_CLASSES_WRITING_THEIR_OWN_VERSION. The version comes from a
 * compile-time constant, while the archive's own set of type hashes decides whether it still has
 * to be written, so each new archive writes it again.
 */
#include "common/serial/class_versions.hpp"

#include <typeindex>
#include <typeinfo>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/game_object.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_object.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"

namespace cereal {

// cereal's own registration step for step, less the process-wide table: the
// version goes out the first time the archive meets the class.
#define QV7_OWN_CLASS_VERSION(T)                                                                             \
  template <>                                                                                                \
  template <>                                                                                                \
  std::uint32_t OutputArchive<PortableBinaryOutputArchive, AllowEmptyClassElision>::registerClassVersion<T>() { \
    static const auto hash = std::type_index(typeid(T)).hash_code();                                         \
    const std::uint32_t version = detail::Version<T>::version;                                               \
    if (itsVersionedTypes.insert(hash).second)                                                               \
      process(make_nvp<PortableBinaryOutputArchive>("cereal_class_version", version));                      \
    return version;                                                                                          \
  }
// For a class of version 2, the first object inserts the hash and writes 2; at the second the
// insert fails and nothing is written, but 2 is still returned. A CEREAL_CLASS_VERSION of a listed
// class must be visible above this line, or Version<T> falls back to cereal's default of 0.
QV7_CLASSES_WRITING_THEIR_OWN_VERSION(QV7_OWN_CLASS_VERSION)
#undef QV7_OWN_CLASS_VERSION

}  // namespace cereal
