// Registrations of the records and country lists of the editor's exported
// data files. Registrations are slow to compile, so they are spread over
// several files that build in parallel; the store forces each of them into
// every program.

#include "common/model/advanced_data_struct.hpp"
#include "common/model/campaign_data_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/orientation_data_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/serial/archive.hpp"

// The records built for an export.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::FLAGS_DATA_STRUCT, "FLAGS_DATA_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::STATUS_DATA_STRUCT, "STATUS_DATA_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ORIENTATION_DATA_STRUCT, "ORIENTATION_DATA_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::MODIFIERS_DATA_STRUCT, "MODIFIERS_DATA_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::CAMPAIGN_DATA_STRUCT, "CAMPAIGN_DATA_STRUCT")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::ADVANCED_DATA_STRUCT, "ADVANCED_DATA_STRUCT")

// The country lists: element k for the country with id k.
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::FLAGS_DATA_STRUCT>>, "LINKED_LIST[FLAGS_DATA_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::STATUS_DATA_STRUCT>>, "LINKED_LIST[STATUS_DATA_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::ORIENTATION_DATA_STRUCT>>,
                               "LINKED_LIST[ORIENTATION_DATA_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::MODIFIERS_DATA_STRUCT>>,
                               "LINKED_LIST[MODIFIERS_DATA_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::LINKED_LIST<qv7::ref<qv7::MAP_POSITION>>>>,
                               "LINKED_LIST[LINKED_LIST[MAP_POSITION]]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::UNIT_BUILD_STRUCT>>, "LINKED_LIST[UNIT_BUILD_STRUCT]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::ARRAY<std::int32_t>>>, "LINKED_LIST[ARRAY[INTEGER]]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::ARRAY<qv7::ref<qv7::COMBAT_TARGET_STRUCT>>>>,
                               "LINKED_LIST[ARRAY[COMBAT_TARGET_STRUCT]]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::RESEARCH>>, "LINKED_LIST[RESEARCH]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::DIPLOMACY>>, "LINKED_LIST[DIPLOMACY]")
CEREAL_REGISTER_TYPE_WITH_NAME(qv7::LINKED_LIST<qv7::ref<qv7::LINKED_LIST<qv7::ref<qv7::PRODUCTION_STRUCT>>>>,
                               "LINKED_LIST[LINKED_LIST[PRODUCTION_STRUCT]]")

CEREAL_REGISTER_DYNAMIC_INIT(qv7_data_file_types)
