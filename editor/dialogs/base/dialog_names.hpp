#pragma once
// Name tables that the main window does not keep itself, built afresh from
// the localization at every call: months (1 to 12) and research areas
// (0 to 16).

#include <string>

#include "common/core/any.hpp"
#include "common/core/array.hpp"

namespace qv7 {
class LOCALIZATION_TEXT;
}

namespace qv7::editor {

ref<ARRAY<std::string>> month_names(const LOCALIZATION_TEXT& text);
ref<ARRAY<std::string>> research_names(const LOCALIZATION_TEXT& text);

}  // namespace qv7::editor
