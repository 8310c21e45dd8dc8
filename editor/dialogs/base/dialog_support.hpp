#pragma once
// Small rules shared by the data dialogs: the integer a text holds, the
// country lists' row-to-id rule, the custom-value mark of a label and the
// editor's default tables by country.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plat {
class EditBox;
class ScrollBar;
class WrappedLabel;
}

namespace qv7 {
class COMBAT_TARGET_STRUCT;
class UNIT_BUILD_STRUCT;
template <class T>
class ARRAY;
}  // namespace qv7

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;
class MAIN_WINDOW;

// Optional blanks, an optional sign, digits, optional blanks; nothing for
// any other text or a number beyond the integer range.
std::optional<std::int32_t> integer_text(const std::string& text);

// Whether a typed number lies above max: digits (blanks and a "+" aside),
// a number beyond the integer range included. More digits typed never bring
// it back, so a field can show the stored value at once.
bool above_maximum(const std::string& text, std::int32_t max);

// A field whose typed number lies above max, and so is not stored, shows
// the stored value again, the caret at its end; a number below the range
// stays, since more digits may make it fit. True when it did.
bool show_stored_above_range(plat::EditBox& edit, std::int32_t max, std::int32_t stored);
// The same for a field whose bar holds the stored value.
bool show_stored_above_range(plat::EditBox& edit, const plat::ScrollBar& bar);
// True while show_stored_above_range sets a field's text: the field's own
// notification then stores nothing (the value is stored already).
bool showing_stored_value();

// Row r of a country list: ids 1 to 6, then 8 to 45 (no row: -1 gives 1).
inline std::int32_t country_of_row(std::int32_t row) { return row + 1 <= 6 && row + 1 >= 1 ? row + 1 : row + 2; }
inline std::int32_t row_of_country(std::int32_t id) { return id <= 6 ? id - 1 : id - 2; }

// Appends "*" when the value differs from its default, removes it when
// they are equal; at most one mark.
void set_custom_mark(plat::WrappedLabel& label, bool differs);

// The default build table and combat table of a country, as read from the
// "Inf" files at start-up.
const UNIT_BUILD_STRUCT& default_unit_build(const COMPOSITE_EDITOR_WINDOW& window, std::int32_t country_id);
std::shared_ptr<ARRAY<std::shared_ptr<COMBAT_TARGET_STRUCT>>> default_combat_targets(
    const COMPOSITE_EDITOR_WINDOW& window, std::int32_t country_id);

// The editor's main window behind the editor window.
MAIN_WINDOW& main_window_of(COMPOSITE_EDITOR_WINDOW& window);

}  // namespace qv7::editor
