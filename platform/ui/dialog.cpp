#include "platform/ui/dialog.hpp"

#include <stdexcept>

#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

Rect DialogTemplate::pixel_rect() const {
  return Rect::xywh(x * 6 / 4, y * 13 / 8, width_units * 6 / 4, height_units * 13 / 8);
}

DialogTemplate DialogTemplate::game_dialog() { return DialogTemplate{0, 0, 122, 72, WS_POPUP}; }

DialogTemplate DialogTemplate::setup_dialog() { return DialogTemplate{0, 0, 192, 197, WS_POPUP}; }

DialogTemplate DialogTemplate::by_id(int template_id) {
  if (template_id == 104) return game_dialog();
  if (template_id == 103) return setup_dialog();
  throw std::invalid_argument("Unknown dialog template " + std::to_string(template_id));
}

void Dialog::make(Window* parent, int template_id) { make(parent, DialogTemplate::by_id(template_id)); }

void Dialog::make(Window* parent, const DialogTemplate& dialog_template) {
  parent_window_ = parent;
  template_ = dialog_template;
}

std::int32_t Dialog::run_modal() {
  Desktop* desktop = parent_window_ && parent_window_->exists() ? parent_window_->desktop() : Desktop::current();
  if (!desktop) throw std::logic_error("No desktop for a dialog");
  if (running_) throw std::logic_error("Dialog already running");
  Window* owner = parent_window_ ? parent_window_->top_level() : nullptr;
  Rect r = template_.pixel_rect();
  if (owner) {
    Point origin = parent_window_->client_to_screen({0, 0});
    r = r.offset(origin.x, origin.y);
  }
  bool owner_was_enabled = owner && owner->is_enabled();
  if (owner) owner->enable(false);
  struct Finish {
    Dialog* d;
    Desktop* desktop;
    Window* owner;
    bool enable_owner;
    ~Finish() {
      // The owner gets the input back before the dialog goes, so that it
      // becomes the active window and takes the focus.
      if (enable_owner && owner->exists()) owner->enable(true);
      d->running_ = false;
      desktop->box_ends(*d);
      d->destroy();
    }
  } finish{this, desktop, owner, owner_was_enabled};
  // Presses made for a pop-up that has just gone by itself reach no window
  // (they are held back): the dialog starts only once they are let go, so
  // that none it could be seen to take is lost. Its disabled owner takes
  // no click meanwhile. Then it is guarded against those aimed at the
  // pop-up that come as it shows.
  desktop->wait_out_held_presses();
  desktop->box_begins(*this);
  running_ = true;
  ended_ = false;
  result_id_ = 0;
  create(*desktop, nullptr, owner, r, template_.style & ~WS_VISIBLE);
  setup_dialog();
  if (!ended_ && exists()) {
    show(true);
    Window* f = desktop->focus();
    bool focus_inside = false;
    for (Window* w = f; w; w = w->parent()) focus_inside |= (w == this);
    if (!focus_inside) set_focus();
    desktop->run_until([this] { return ended_ || !exists(); });
  }
  if (!ended_) result_id_ = -1;  // destroyed from outside (program closing)
  return result_id_;
}

void Dialog::end_dialog(std::int32_t result) {
  result_id_ = result;
  ended_ = true;
}

bool Dialog::handle_dialog_key(int vk) {
  if (!running_) return false;
  if (vk == VK_RETURN) {
    on_menu_command(IDOK_COMMAND);
    return true;
  }
  if (vk == VK_ESCAPE) {
    on_menu_command(IDCANCEL_COMMAND);
    if (running_) end_dialog(IDCANCEL_COMMAND);
    return true;
  }
  return false;
}

}  // namespace plat
