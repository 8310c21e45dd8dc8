// Default tables put back into the campaign and the weather layer's zone
// data; built with the editing state.

#include "common/core/failure.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

void MAIN_WINDOW::set_default_terrain_defence_info() { throw FAILURE("not built: set_default_terrain_defence_info"); }
void MAIN_WINDOW::set_default_resource_mpp_info() { throw FAILURE("not built: set_default_resource_mpp_info"); }
void MAIN_WINDOW::set_default_movement_cost_info() { throw FAILURE("not built: set_default_movement_cost_info"); }
void MAIN_WINDOW::set_weather_map_data(std::int32_t) { throw FAILURE("not built: set_weather_map_data"); }

}  // namespace qv7::editor
