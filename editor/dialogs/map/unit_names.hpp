#pragma once
// The rules of a unit's new name, shared by the rename and properties
// dialogs: which names are free, and how the owner's build list follows a
// rename.

#include <string>

namespace qv7 {
class CAMPAIGN;
class GAME;
class UNIT;
}  // namespace qv7

namespace qv7::editor {

class UNIT_NAMES {
 public:
  // The empty text, the unit's own name, or a name neither in the owner's
  // build list for the type nor carried by another unit of that owner and
  // type.
  static bool free(GAME& game, const UNIT& unit, const std::string& name);
  // Brings the owner's build list in step before the unit takes the name:
  // a headquarters' entries of its old name and rating are renamed and a
  // new name joins the list with its rating; any other type's first entry
  // of the old name is replaced in place, or the new name joins the list.
  static void rename_in_build_list(const CAMPAIGN& campaign, GAME& game, const UNIT& unit, const std::string& name);
  // The text without any "*" and without blanks at either end.
  static std::string cleaned(std::string text);
};

}  // namespace qv7::editor
