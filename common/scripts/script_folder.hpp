#pragma once
// A campaign's script files as a whole: the two folders beside the campaign
// file ("_<name>\Scripts\AI\" and "_<name>\Scripts\Events\"), a new script
// object for each file of them by its index in the campaign's stamp arrays,
// the check and compile of every changed file with its stamp kept, and the
// position shifts of every file after a map shift.
//
//   SCRIPT_CAMPAIGN_CONTEXT context(campaign, program_folder);
//   const std::string ai = SCRIPT_FOLDER::script_path(program_folder, "Campaigns", file, SCRIPT_KIND::ai);
//   if (auto failure = SCRIPT_FOLDER::compile_changed_scripts(context, ai, SCRIPT_KIND::ai))
//     report(failure->message);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qv7 {

class SCRIPT_CONTEXT;
class SCRIPT_FILE;

enum class SCRIPT_KIND {
  ai,     // the eleven computer opponent scripts, ai_script_stamp_array
  event,  // the sixteen event scripts, event_script_stamp_array
};

class SCRIPT_FOLDER {
 public:
  // The file that failed its check and the check's message.
  struct FAILURE_REPORT {
    std::string file_name;
    std::string message;
  };

  // The number of script files of the kind (11 or 16) and the file name of
  // an index.
  static std::int32_t script_count(SCRIPT_KIND kind);
  static std::string file_name(SCRIPT_KIND kind, std::int32_t index);
  // A new script object of the file of the index.
  static std::unique_ptr<SCRIPT_FILE> script(SCRIPT_KIND kind, std::int32_t index);

  // The folder of the kind for the campaign file: the program folder (ending
  // in "\"), the campaigns folder's name, "\_", the campaign file's name
  // without its folder and its four-character extension, "\Scripts\AI\" (or
  // "\Scripts\Events\"). Empty when the name is too short to hold a name
  // before its extension: no script file is then present.
  static std::string script_path(const std::string& program_folder, const std::string& campaigns_name,
                                 const std::string& campaign_file_name, SCRIPT_KIND kind);
  // The folder is not empty and holds an entry of exactly the file's name.
  static bool script_present(const std::string& folder, SCRIPT_KIND kind, std::int32_t index);

  // Walks the present files of the folder in index order. A file whose stamp
  // differs from the campaign's entry for it is checked: when it passes it is
  // compiled and its stamp stored; when it fails the entry becomes 0 and the
  // walk stops with the failure. Files with an unchanged stamp are left as
  // they are. Nothing when every file passed.
  static std::optional<FAILURE_REPORT> compile_changed_scripts(SCRIPT_CONTEXT& context, const std::string& folder,
                                                               SCRIPT_KIND kind);

  // Moves the map positions of every present file of the folder after the
  // map's columns (x_axis) or rows first..last moved by shift.
  static void shift_scripts(const std::string& folder, SCRIPT_KIND kind, bool x_axis, std::int32_t shift,
                            std::int32_t first, std::int32_t last);
};

}  // namespace qv7
