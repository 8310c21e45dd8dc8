/*
 * Tells each source that sees it not to generate serialize for the listed containers but to leave
 * those calls to the linker. One list macro holds the types, and a short-lived second macro turns
 * each entry into two explicit instantiation declarations, one for the writer and one for the
 * reader. The serialize templates themselves are defined in archive.hpp above the point where it
 * includes this header. A stored container left out of the list still works, but is then compiled
 * again in each source that stores it.
 */
#pragma once
// The container types the store registers. Their serialize is instantiated
// once, for both directions, in common/store/stored_containers.cpp; the
// sources that store them call that copy rather than compiling the
// container's stored form and cereal's polymorphic base-class caster again
// (under the sanitizers those were most of each stored class's compile job).
// Included by archive.hpp.

#include <cstdint>
#include <string>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"

namespace qv7 {

// Incomplete types are enough for the reader and the writer, since the declarations below only
// name them as template arguments and take them by reference.
class stored_form_reader;
class stored_form_writer;
// Forward declarations suffice for the element classes because the containers hold them through
// ref, a shared pointer, which may point to an incomplete type. A container holding one of them by
// value would need the full definition here.
class ACTIVATION_1_EVENT;
class ACTIVATION_2_CONDITION_EVENT_STRUCT;
class ACTIVATION_2_EVENT;
class ACTIVATION_3_EVENT;
class ANNEXATION_EVENT;
class COMBAT_TARGET_STRUCT;
class CONVOY_EVENT;
class COUNTRY;
class DATA_MAP_ENTRY;
class DIPLOMACY;
class DIPLOMACY_EVENT;
class FLAGS_DATA_STRUCT;
class FREE_UNIT_EVENT;
class GAME_OBJECT;
// Listed below without ref: SORTED_TWO_WAY_LIST adds it itself, its base being
// LINKED_LIST<ref<HQ_STRUCT>>.
class HQ_STRUCT;
class MAP_POSITION;
class MODIFIERS_DATA_STRUCT;
class NAVAL_LOOP;
class NAVAL_LOOP_EVENT;
class NAVAL_LOOP_STRUCT;
class ORIENTATION_DATA_STRUCT;
class PARTISAN_EVENT;
class PLAN_EVENT;
class POPUP_EVENT;
class PRODUCTION_STRUCT;
class PURCHASE_EVENT;
class REPLAY_STRUCT;
class RESEARCH;
class RESEARCH_EVENT;
class RESOURCE;
class RESOURCE_EVENT;
class STATUS_DATA_STRUCT;
class SUPPLY_EVENT;
class SURRENDER_EVENT;
class TACTICAL_CONDITION_EVENT_STRUCT;
class TERRAIN;
class TERRAIN_STRUCT;
class TERRITORY_EVENT;
class TILE;
class UNIT;
class UNIT_BUILD_STRUCT;
class UNIT_EVENT;
class VARIABLE_CONDITION_EVENT_STRUCT;
class VICTORY_EVENT;
class WAR_ENTRY_EVENT;
class WEATHER;

// X(type) for every stored container type; a type registered in the store
// belongs here too.
#define QV7_STORED_CONTAINERS(X) \
  X(ARRAY<float>) \
  X(ARRAY<ref<ARRAY<std::int32_t>>>) \
  X(ARRAY<ref<COMBAT_TARGET_STRUCT>>) \
  X(ARRAY<ref<COUNTRY>>) \
  X(ARRAY<ref<SORTED_TWO_WAY_LIST<std::string>>>) \
  X(ARRAY<std::int32_t>) \
  X(ARRAY<std::string>) \
  X(GAME_LIST<ref<ACTIVATION_1_EVENT>>) \
  X(GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>) \
  X(GAME_LIST<ref<ACTIVATION_2_EVENT>>) \
  X(GAME_LIST<ref<ACTIVATION_3_EVENT>>) \
  X(GAME_LIST<ref<ANNEXATION_EVENT>>) \
  X(GAME_LIST<ref<ANY>>) \
  X(GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>) \
  X(GAME_LIST<ref<ARRAY<std::int32_t>>>) \
  X(GAME_LIST<ref<CONVOY_EVENT>>) \
  X(GAME_LIST<ref<DATA_MAP_ENTRY>>) \
  X(GAME_LIST<ref<DIPLOMACY_EVENT>>) \
  X(GAME_LIST<ref<FREE_UNIT_EVENT>>) \
  X(GAME_LIST<ref<GAME_OBJECT>>) \
  X(GAME_LIST<ref<MAP_POSITION>>) \
  X(GAME_LIST<ref<NAVAL_LOOP>>) \
  X(GAME_LIST<ref<NAVAL_LOOP_EVENT>>) \
  X(GAME_LIST<ref<NAVAL_LOOP_STRUCT>>) \
  X(GAME_LIST<ref<PARTISAN_EVENT>>) \
  X(GAME_LIST<ref<PLAN_EVENT>>) \
  X(GAME_LIST<ref<POPUP_EVENT>>) \
  X(GAME_LIST<ref<PRODUCTION_STRUCT>>) \
  X(GAME_LIST<ref<PURCHASE_EVENT>>) \
  X(GAME_LIST<ref<REPLAY_STRUCT>>) \
  X(GAME_LIST<ref<RESEARCH_EVENT>>) \
  X(GAME_LIST<ref<RESOURCE_EVENT>>) \
  X(GAME_LIST<ref<SUPPLY_EVENT>>) \
  X(GAME_LIST<ref<SURRENDER_EVENT>>) \
  X(GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>) \
  X(GAME_LIST<ref<TERRAIN_STRUCT>>) \
  X(GAME_LIST<ref<TERRITORY_EVENT>>) \
  X(GAME_LIST<ref<UNIT>>) \
  X(GAME_LIST<ref<UNIT_BUILD_STRUCT>>) \
  X(GAME_LIST<ref<UNIT_EVENT>>) \
  X(GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>) \
  X(GAME_LIST<ref<VICTORY_EVENT>>) \
  X(GAME_LIST<ref<WAR_ENTRY_EVENT>>) \
  X(GAME_LIST<ref<WEATHER>>) \
  X(GAME_LIST<std::int32_t>) \
  X(GAME_LIST<std::string>) \
  X(LINKED_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>) \
  X(LINKED_LIST<ref<ARRAY<std::int32_t>>>) \
  X(LINKED_LIST<ref<DATA_MAP_ENTRY>>) \
  X(LINKED_LIST<ref<DIPLOMACY>>) \
  X(LINKED_LIST<ref<FLAGS_DATA_STRUCT>>) \
  X(LINKED_LIST<ref<LINKED_LIST<ref<MAP_POSITION>>>>) \
  X(LINKED_LIST<ref<LINKED_LIST<ref<PRODUCTION_STRUCT>>>>) \
  X(LINKED_LIST<ref<MAP_POSITION>>) \
  X(LINKED_LIST<ref<MODIFIERS_DATA_STRUCT>>) \
  X(LINKED_LIST<ref<ORIENTATION_DATA_STRUCT>>) \
  X(LINKED_LIST<ref<PRODUCTION_STRUCT>>) \
  X(LINKED_LIST<ref<RESEARCH>>) \
  X(LINKED_LIST<ref<STATUS_DATA_STRUCT>>) \
  X(LINKED_LIST<ref<UNIT>>) \
  X(LINKED_LIST<ref<UNIT_BUILD_STRUCT>>) \
  X(LINKED_LIST<std::int32_t>) \
  X(LINKED_LIST<std::string>) \
  X(MAP<float>) \
  X(MAP<ref<ANY>>) \
  X(MAP<ref<GAME_LIST<ref<MAP_POSITION>>>>) \
  X(MAP<ref<GAME_OBJECT>>) \
  X(MAP<ref<PLAN_EVENT>>) \
  X(MAP<ref<RESOURCE>>) \
  X(MAP<ref<TERRAIN>>) \
  X(MAP<ref<TILE>>) \
  X(MAP<ref<UNIT>>) \
  X(MAP<std::int32_t>) \
  X(SORTED_TWO_WAY_LIST<HQ_STRUCT>) \
  X(SORTED_TWO_WAY_LIST<std::string>)

// For MAP<float> this gives extern template void
// MAP<float>::serialize<stored_form_writer>(stored_form_writer&, std::uint32_t); and the same for
// the reader. Each such declaration needs a matching definition in one source, or the link fails;
// in that source the definition must come after this header.
#define QV7_EXTERN_CONTAINER_FORM(T)                                                                         \
  extern template void T::serialize<stored_form_writer>(stored_form_writer&, std::uint32_t);              \
  extern template void T::serialize<stored_form_reader>(stored_form_reader&, std::uint32_t);
// Expanded inside qv7 because the entries are unqualified, and without a semicolon because each
// expansion ends in its own. X takes one argument, so an entry with a comma between its template
// arguments would be split in two. The list macro stays defined afterwards, so that another macro
// can be applied to the same types.
QV7_STORED_CONTAINERS(QV7_EXTERN_CONTAINER_FORM)
#undef QV7_EXTERN_CONTAINER_FORM

}  // namespace qv7
