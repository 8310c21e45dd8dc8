// Resizing and shifting of the map layers, the campaign's script checks and
// its map data text; built with the campaign folders.

#include "common/core/failure.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

// Throws before it touches a layer, so the map keeps its size.
void MAIN_WINDOW::resize_maps(std::int32_t, std::int32_t) { throw FAILURE("not built: resize_maps"); }

// The twelve shifts share one signature, so a single macro writes them all. #feature turns the
// name into text: a call of x_shift_map_data fails with "not built: x_shift_map_data".
#define QV7_NOT_BUILT_SHIFT(feature) \
  void MAIN_WINDOW::feature(std::int32_t, std::int32_t, std::int32_t) { throw FAILURE("not built: " #feature); }
QV7_NOT_BUILT_SHIFT(x_shift_map_data)
QV7_NOT_BUILT_SHIFT(x_shift_capitals_list)
QV7_NOT_BUILT_SHIFT(x_shift_industrial_centers_list)
QV7_NOT_BUILT_SHIFT(x_shift_initial_units_list)
QV7_NOT_BUILT_SHIFT(x_shift_ai_script_data)
QV7_NOT_BUILT_SHIFT(x_shift_event_script_data)
QV7_NOT_BUILT_SHIFT(y_shift_map_data)
QV7_NOT_BUILT_SHIFT(y_shift_capitals_list)
QV7_NOT_BUILT_SHIFT(y_shift_industrial_centers_list)
QV7_NOT_BUILT_SHIFT(y_shift_initial_units_list)
QV7_NOT_BUILT_SHIFT(y_shift_ai_script_data)
QV7_NOT_BUILT_SHIFT(y_shift_event_script_data)
#undef QV7_NOT_BUILT_SHIFT

bool MAIN_WINDOW::ai_script_integrity_verified() { throw FAILURE("not built: ai_script_integrity_verified"); }
// Throws instead of returning, so no caller can mistake the absent check for a script that passed
// or failed.
bool MAIN_WINDOW::event_script_integrity_verified() { throw FAILURE("not built: event_script_integrity_verified"); }
void MAIN_WINDOW::export_map_data() { throw FAILURE("not built: export_map_data"); }

}  // namespace qv7::editor
