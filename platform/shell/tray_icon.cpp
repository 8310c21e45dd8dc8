/*
 * Keeps whether the entry is shown and with which icon, and passes changes to the one presenter
 * that all TrayIcon objects share. Without a presenter only the state changes.
 */
#include "platform/shell/tray_icon.hpp"

#include <utility>

namespace plat {

namespace {
TrayPresenter& tray_presenter() {
  static TrayPresenter p;
  return p;
}
void tell(std::int32_t icon, bool shown) {
  if (tray_presenter()) tray_presenter()(icon, shown);
}
}  // namespace

TrayPresenter set_tray_presenter(TrayPresenter p) { return std::exchange(tray_presenter(), std::move(p)); }

void TrayIcon::add(std::int32_t icon_id) {
  shown_ = true;
  icon_ = icon_id;
  tell(icon_, true);
}

void TrayIcon::modify(std::int32_t icon_id) {
  if (!shown_) return;
  icon_ = icon_id;
  tell(icon_, true);
}

void TrayIcon::remove() {
  if (!shown_) return;
  // icon_ stays, so the presenter still learns which icon went away.
  shown_ = false;
  tell(icon_, false);
}

}  // namespace plat
