#pragma once
// The program's entry in the notification area. This system has none: the
// entry is shown as the window's icon, and a change of icon while the
// program is in the background asks for the user's attention (the window
// flashes in the task bar). The host presents it.

#include <cstdint>
#include <functional>

namespace plat {

class TrayIcon {
 public:
  // Shows the entry with an icon (a resource number of the program).
  void add(std::int32_t icon_id);
  // Replaces the icon shown; nothing when the entry is not shown.
  void modify(std::int32_t icon_id);
  void remove();
  bool is_shown() const { return shown_; }
  std::int32_t icon() const { return icon_; }

 private:
  bool shown_ = false;
  std::int32_t icon_ = 0;
};

// The host's presentation: called with the icon and whether the entry is
// shown, on every change.
using TrayPresenter = std::function<void(std::int32_t icon_id, bool shown)>;
TrayPresenter set_tray_presenter(TrayPresenter presenter);

}  // namespace plat
