// Resizing and shifting of the map layers; built with the campaign folders.

#include "common/core/failure.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

void MAIN_WINDOW::resize_maps(std::int32_t, std::int32_t) { throw FAILURE("not built: resize_maps"); }

}  // namespace qv7::editor
