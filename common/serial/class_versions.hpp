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

namespace qv7 {
class ANY;
class GAME_OBJECT;
class MAP_OBJECT;
class MAP_POSITION;
class RESOURCE;
class TERRAIN;
class TILE;
class UNIT;
}  // namespace qv7

// X(type) for each class whose version is written without the table.
#define QV7_CLASSES_WRITING_THEIR_OWN_VERSION(X) \
  X(qv7::ANY)                                    \
  X(qv7::GAME_OBJECT)                            \
  X(qv7::MAP_OBJECT)                             \
  X(qv7::MAP_POSITION)                           \
  X(qv7::RESOURCE)                               \
  X(qv7::TERRAIN)                                \
  X(qv7::TILE)                                   \
  X(qv7::UNIT)

namespace cereal {

#define QV7_OWN_CLASS_VERSION(T) \
  template <>                    \
  template <>                    \
  std::uint32_t OutputArchive<PortableBinaryOutputArchive, AllowEmptyClassElision>::registerClassVersion<T>();
QV7_CLASSES_WRITING_THEIR_OWN_VERSION(QV7_OWN_CLASS_VERSION)
#undef QV7_OWN_CLASS_VERSION

}  // namespace cereal
