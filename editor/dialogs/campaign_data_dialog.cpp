/*
 * Builds the advanced dialog on the first call and returns that same one afterwards; if there is
 * none, it throws rather than dereference a null pointer.
 */
#include "editor/dialogs/campaign_data_dialog.hpp"

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"

namespace qv7::editor {

EDITOR_DIALOG& CAMPAIGN_DATA_DIALOG::advanced_dialog() {
  static ONCE<std::shared_ptr<EDITOR_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<EDITOR_DIALOG>();
    made->make_dialog(this, 134, "Advanced", 250, 180, "advanced_dialog");
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  return *dialog;
}

}  // namespace qv7::editor
