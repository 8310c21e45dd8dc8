/*
 * Routes a dialog's raw input to overridable handlers and gives those handlers access to the
 * edited data. Button ids and Escape meet in on_menu_command, which picks OK, Cancel or the
 * child's notification; scroll clicks go to a handler of their own, which can call step. Campaign,
 * texts and message boxes are reached through editor_window, so they fail for a dialog with no
 * editor window up its parent chain.
 */
#include "editor/dialogs/base/data_dialog.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

COMPOSITE_EDITOR_WINDOW& DATA_DIALOG::editor_window() const {
  if (auto* window = dynamic_cast<COMPOSITE_EDITOR_WINDOW*>(dialog_parent())) return *window;
  // A sub-dialog asks its opener, so the search climbs through nested data dialogs until a window
  // is found or the chain breaks.
  if (auto* opener = dynamic_cast<DATA_DIALOG*>(dialog_parent())) return opener->editor_window();
  throw FAILURE("Void target");
}

MAIN_WINDOW& DATA_DIALOG::main_window() const {
  auto* window = dynamic_cast<MAIN_WINDOW*>(&editor_window());
  if (!window) throw FAILURE("Void target");
  return *window;
}

CAMPAIGN& DATA_DIALOG::edited_campaign() const {
  const auto& game = editor_window().game();
  // A window without a game and a game without a campaign both end in the failure, so callers
  // never have to test the result.
  if (!game || !game->campaign()) throw FAILURE("Void target");
  return *game->campaign();
}

std::string DATA_DIALOG::text(const std::string& key) const { return editor_window().localized_text(key); }

void DATA_DIALOG::center_on_screen() {
  const plat::Point size = pixel_size();
  move(plat::get_system_metrics(plat::SM_CXSCREEN) / 2 - size.x / 2,
       plat::get_system_metrics(plat::SM_CYSCREEN) / 2 - size.y / 2, size.x, size.y, true);
}

void DATA_DIALOG::fail(const std::string& feature) const { editor_window().rescue(name() + ": " + feature); }

void DATA_DIALOG::warn(const std::string& key) {
  editor_window().message_box().show(text("#WARNING=") + ":  " + text(key) + "\t", text("#EDITOR_TITLE="),
                                     plat::MB_OK | plat::MB_ICONWARNING, this);
}

bool DATA_DIALOG::ask(const std::string& key) {
  return editor_window().message_box().show(text("#WARNING=") + ":  " + text(key) + "\t", text("#EDITOR_TITLE="),
                                            plat::MB_YESNO | plat::MB_ICONWARNING, this) == plat::IDYES;
}

void DATA_DIALOG::on_menu_command(int id) {
  if (id == 1) {
    on_ok();
  } else if (id == 2) {
    on_cancel();
  } else {
    for (plat::Window* child : children()) {
      if (child->control_id() == id) {
        notify(*child, 0);
        return;
      }
    }
  }
}

bool DATA_DIALOG::handle_dialog_key(int virtual_key) {
  // Escape is Cancel: the dialog's own handler decides whether it ends.
  if (virtual_key == plat::VK_ESCAPE && is_running()) {
    on_menu_command(2);
    return true;
  }
  return EDITOR_DIALOG::handle_dialog_key(virtual_key);
}

void DATA_DIALOG::on_vertical_scroll(plat::Window& bar, int code) {
  if (auto* scroll_bar = dynamic_cast<plat::ScrollBar*>(&bar)) {
    // The bar is not stepped here; an override calls step when the click should move it.
    on_vertical_scroll_control(code, scroll_bar->position(), *scroll_bar);
  }
}

void DATA_DIALOG::on_vertical_scroll_control(int, std::int32_t, plat::ScrollBar&) {}

std::int32_t DATA_DIALOG::step(plat::ScrollBar& bar, int code) {
  // The last page - 1 values are out of reach: max 100 with page 10 gives 91, while page 0 or 1
  // gives 100.
  const std::int32_t top = bar.max() - std::max(bar.page() - 1, 0);
  // The inner max keeps the upper bound from falling below min, which std::clamp requires.
  if (code == 0) bar.set_position(std::clamp(bar.position() + 1, bar.min(), std::max(bar.min(), top)));
  if (code == 1) bar.set_position(std::clamp(bar.position() - 1, bar.min(), std::max(bar.min(), top)));
  return bar.position();
}

void DATA_DIALOG::set_mark(plat::StaticText& label, bool differs) {
  const std::string& shown = label.text();
  const bool marked = !shown.empty() && shown.back() == '*';
  // shown refers to the label's own text, so it must not be read after set_text; differs lets only
  // one of the two branches run.
  if (!differs && marked) label.set_text(shown.substr(0, shown.size() - 1));
  if (differs && !marked) label.set_text(shown + "*");
}

std::optional<std::int32_t> DATA_DIALOG::integer_of(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digits = at;
  std::int64_t value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at++] - '0');
    // Testing after each digit keeps the 64-bit value far from overflow, however long the text is.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  if (at == digits) return std::nullopt;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at != text.size()) return std::nullopt;
  // The magnitude is at most 2147483647 here, so the negated value fits as well.
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace qv7::editor
