#pragma once
// A new dialog object made with its parent window: the body of every cached
// dialog's once-function.

#include <memory>

#include "common/core/any.hpp"

namespace plat {
class Window;
}

namespace qv7::game {

template <class DIALOG>
ref<DIALOG> made_dialog(plat::Window* parent) {
  auto dialog = std::make_shared<DIALOG>();
  dialog->make(parent);
  return dialog;
}

}  // namespace qv7::game
