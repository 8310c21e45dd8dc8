/*
 * Checks typed numbers, restores fields that hold too large a number, and fetches a country's
 * default tables. An edit handler can parse its text with integer_text and hand the field to
 * show_stored_above_range, which may rewrite it. Rewriting can notify the handler again, so a
 * file-wide flag marks that time and showing_stored_value lets the handler ask for it. The table
 * lookups throw when they find nothing.
 */
#include "editor/dialogs/base/dialog_support.hpp"

#include <cctype>
#include <limits>
#include <memory>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/scroll_bar.hpp"

namespace qv7::editor {

std::optional<std::int32_t> integer_text(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first_digit = i;
  std::int64_t value = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    // Leaving at the first digit that passes the limit keeps the 64-bit sum from overflowing on
    // long input.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  if (i == first_digit) return std::nullopt;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -value : value);
}

bool above_maximum(const std::string& text, std::int32_t max) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  // A minus is not skipped, so "-5" has no digit at this point and gives false.
  if (i < n && text[i] == '+') ++i;
  const std::size_t first_digit = i;
  std::int64_t value = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // Once above max it stays above: no need to read on.
    if (value <= max) value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (i == first_digit) return false;
  while (i < n && text[i] == ' ') ++i;
  // With max 250, "2567" stops adding up at 256 and counts as above; "256x" is not a number and
  // gives false.
  return i == n && value > max;
}

namespace {
// One flag serves all fields, so while one is being rewritten a nested call for another also
// returns false.
bool showing_stored = false;
}  // namespace

bool show_stored_above_range(plat::EditBox& edit, std::int32_t max, std::int32_t stored) {
  if (showing_stored || !above_maximum(edit.text(), max)) return false;
  showing_stored = true;
  // The destructor clears the flag on every way out, also when setting the text throws; a flag
  // left set would block all later restores.
  struct Done {
    ~Done() { showing_stored = false; }
  } done;
  edit.set_box_text(std::to_string(stored));
  edit.set_sel(-1, -1);
  return true;
}

bool show_stored_above_range(plat::EditBox& edit, const plat::ScrollBar& bar) {
  return show_stored_above_range(edit, bar.max(), bar.position());
}

bool showing_stored_value() { return showing_stored; }

void set_custom_mark(plat::WrappedLabel& label, bool differs) {
  const std::string& text = label.text();
  const bool marked = !text.empty() && text.back() == '*';
  if (differs && !marked) label.set_text(text + "*");
  if (!differs && marked) label.set_text(text.substr(0, text.size() - 1));
}

const UNIT_BUILD_STRUCT& default_unit_build(const COMPOSITE_EDITOR_WINDOW& window, std::int32_t country_id) {
  // A list of another type casts to null and is treated like a missing one.
  auto list = std::dynamic_pointer_cast<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(window.unit_build_list());
  if (!list || country_id < 1 || country_id > list->count() || !list->i_th(country_id)) {
    throw FAILURE("No default build table of country " + std::to_string(country_id));
  }
  // The reference points to the list's own table and does not keep it alive.
  return *list->i_th(country_id);
}

ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>> default_combat_targets(const COMPOSITE_EDITOR_WINDOW& window,
                                                             std::int32_t country_id) {
  auto list = std::dynamic_pointer_cast<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>(window.combat_target_list());
  if (!list || country_id < 1 || country_id > list->count() || !list->i_th(country_id)) {
    throw FAILURE("No default combat table of country " + std::to_string(country_id));
  }
  // This is the list's own array, shared and not copied, so changing it would change the defaults.
  return list->i_th(country_id);
}

MAIN_WINDOW& main_window_of(COMPOSITE_EDITOR_WINDOW& window) {
  auto* main = dynamic_cast<MAIN_WINDOW*>(&window);
  if (!main) throw FAILURE("Void target");
  return *main;
}

}  // namespace qv7::editor
