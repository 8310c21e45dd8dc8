#pragma once
// The base of the game's dialogs: a modal dialog on a dialog template with a
// parent window. Making one opens no window; the window exists only while
// the dialog is shown, so one object can be shown any number of times.

#include <cstdint>

#include "platform/ui/dialog.hpp"

namespace qv7::game {

class MODAL_DIALOG : public plat::Dialog {
 public:
  void make(plat::Window* parent, std::int32_t resource_id);
  std::int32_t resource_id() const { return resource_id_; }

 private:
  std::int32_t resource_id_ = 0;
};

}  // namespace qv7::game
