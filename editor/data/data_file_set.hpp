#pragma once
// The twenty-six data files of an export: their names, their check boxes
// in the import and export dialogs, the object each one holds, and the
// checks that a file from another author passes before any of it reaches
// the open campaign.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/core/any.hpp"

namespace qv7 {
class CAMPAIGN;
}

namespace qv7::editor {

// One file with its check box (attribute import_export_data_check<box>).
struct DATA_FILE {
  const char* name;
  int box;
  int control_id;
  const char* text_key;
  const char* template_text;
  // Place of the box in dialog units; every box is 8 high.
  std::int32_t x, y, width;
};

class DATA_FILE_SET {
 public:
  static constexpr int file_count = 26;
  // The six map layers lead the set; their boxes are 1 to 6.
  static constexpr int map_file_count = 6;
  // The files in export order: the six maps, the country lists from
  // "flags.dat" to "production.dat", then the campaign's own data.
  static const std::array<DATA_FILE, file_count>& files();
  // The position in files() of box n (1 to 26).
  static int index_of_box(int box);

  // What the file at index holds for the campaign: the campaign's own map
  // or table, a new list of 45 elements (element k for the country with id
  // k) or a new record. Nothing of the campaign refers to the new objects.
  static ref<ANY> root_of(const CAMPAIGN& campaign, int index);

  // The file's object when it can be read, is of the file's type and is
  // sound for the campaign (see fault_of); Void otherwise, with the reason
  // in fault. The map size is not compared here.
  static ref<ANY> read(const std::string& path, int index, const CAMPAIGN& campaign, std::string* fault = nullptr);
  // Why an object of the file's type cannot go into the campaign: missing
  // items, items of another class, ids out of range, arrays and tables of
  // other lengths than the model's, lists without 45 elements, missing
  // dates, an economy outside its dialog's ranges. Void when it is sound.
  static std::optional<std::string> fault_of(const ref<ANY>& object, int index, const CAMPAIGN& campaign);
  // The first value of a sound object outside the range that the editor's
  // dialogs give it and the game's check of a campaign holds, with the
  // field named ("the soft attack of target 1 in the combat table of
  // country 5 is 11, 0 to 10 expected"); Void when every value is in range.
  static std::optional<std::string> value_fault_of(const ref<ANY>& object, int index, const CAMPAIGN& campaign);
  // Width and height of a map file's object; Void for the other files.
  static std::optional<std::pair<std::int32_t, std::int32_t>> map_size(const ref<ANY>& object);
};

}  // namespace qv7::editor
