#pragma once
// cereal notes each class version it writes in a process-wide table whose
// look-up allocates a table entry every time, found or not: once for each
// level of every object's class, most of the allocations of storing or
// comparing a campaign. The classes stored most write their version without
// the table. The version is the class's own (every stored class has 0), the
// one the table would give back, so the bytes written are the same.
// Included by archive.hpp, right after cereal, so that every source that
// stores these classes sees the specializations before it uses them; they
// are defined in common/store/class_versions.cpp.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace qv7 {
template <class T> class ARRAY;
template <class T> class LINKED_LIST;
template <class T> class SORTED_TWO_WAY_LIST;
class ANY;
class COMBAT_TARGET_STRUCT;
class COUNTRY;
class DATA_MAP_ENTRY;
class DIPLOMACY;
class GAME_OBJECT;
class HQ_STRUCT;
class LOSSES_STRUCT;
class MAP_OBJECT;
class MAP_POSITION;
class PRODUCTION_STRUCT;
class RESEARCH;
class RESOURCE;
class TERRAIN;
class TILE;
class UNIT;
class UNIT_BUILD_STRUCT;
}  // namespace qv7

// X(type) for each class whose version is written without the table: the
// campaign's objects and the lists and records every country holds.
#define QV7_CLASSES_WRITING_THEIR_OWN_VERSION(X)                         \
  X(qv7::ANY)                                                            \
  X(qv7::GAME_OBJECT)                                                    \
  X(qv7::MAP_OBJECT)                                                     \
  X(qv7::MAP_POSITION)                                                   \
  X(qv7::RESOURCE)                                                       \
  X(qv7::TERRAIN)                                                        \
  X(qv7::TILE)                                                           \
  X(qv7::UNIT)                                                           \
  X(qv7::COUNTRY)                                                        \
  X(qv7::COMBAT_TARGET_STRUCT)                                           \
  X(qv7::DIPLOMACY)                                                      \
  X(qv7::HQ_STRUCT)                                                      \
  X(qv7::LOSSES_STRUCT)                                                  \
  X(qv7::RESEARCH)                                                       \
  X(qv7::UNIT_BUILD_STRUCT)                                              \
  X(qv7::ARRAY<int>)                                                     \
  X(qv7::ARRAY<std::shared_ptr<qv7::COMBAT_TARGET_STRUCT>>)              \
  X(qv7::ARRAY<std::shared_ptr<qv7::SORTED_TWO_WAY_LIST<std::string>>>)  \
  X(qv7::LINKED_LIST<std::string>)                                       \
  X(qv7::LINKED_LIST<std::shared_ptr<qv7::DATA_MAP_ENTRY>>)              \
  X(qv7::LINKED_LIST<std::shared_ptr<qv7::HQ_STRUCT>>)                   \
  X(qv7::LINKED_LIST<std::shared_ptr<qv7::MAP_POSITION>>)                \
  X(qv7::LINKED_LIST<std::shared_ptr<qv7::PRODUCTION_STRUCT>>)           \
  X(qv7::SORTED_TWO_WAY_LIST<std::string>)                               \
  X(qv7::SORTED_TWO_WAY_LIST<qv7::HQ_STRUCT>)

namespace cereal {

#define QV7_OWN_CLASS_VERSION(T) \
  template <>                    \
  template <>                    \
  std::uint32_t OutputArchive<PortableBinaryOutputArchive, AllowEmptyClassElision>::registerClassVersion<T>();
QV7_CLASSES_WRITING_THEIR_OWN_VERSION(QV7_OWN_CLASS_VERSION)
#undef QV7_OWN_CLASS_VERSION

}  // namespace cereal
