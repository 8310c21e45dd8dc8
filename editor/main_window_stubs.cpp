// Features of the main window that the dialogs call and that come with the
// main window's own commands.

#include "common/core/failure.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

void MAIN_WINDOW::set_owner_controller(std::int32_t, std::int32_t) {
  throw FAILURE("not built: set_owner_controller");
}

}  // namespace qv7::editor
