// The one instantiation of every stored container type's serialize (see
// common/serial/stored_containers.hpp).

#include "common/serial/stored_containers.hpp"

#include "common/serial/archive.hpp"

#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/game_object.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/orientation_data_struct.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/research_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/model/weather.hpp"

namespace qv7 {

// The list macro takes another macro as its argument and applies it to the container types, so the
// list itself stays in one header and this line decides what is done with it. Compiling a
// container's serialize also compiles the reading and writing of what it holds, which needs
// complete classes, hence the long row of model headers above. A container listed with a new
// element type needs that type's header here too. Expand the list with this macro in no other
// source file, since a program may hold only one explicit instantiation definition of a given
// template specialization.
QV7_STORED_CONTAINERS(QV7_STORABLE)

}  // namespace qv7
