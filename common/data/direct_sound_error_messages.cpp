/*
 * Builds, on first use, one constant map from signed 32-bit result codes to their DirectSound
 * names, and hands out a reference to it.
 */
#include "common/data/direct_sound_error_messages.hpp"

#include <utility>

namespace qv7 {

const std::unordered_map<std::int32_t, std::string>& DIRECT_SOUND_ERROR_MESSAGES::error_name_table() {
  static const std::unordered_map<std::int32_t, std::string> table = [] {
    // In insertion order; a code given twice keeps its first name.
    const std::pair<std::uint32_t, const char*> entries[] = {
      {0x00000000, "ds_ok"},
      {0x8878000A, "dserr_allocated"},
      {0x8878001E, "dserr_controlunavail"},
      {0x80070057, "dserr_invalidparam"},
      {0x88780032, "dserr_invalidcall"},
      {0x80004005, "dserr_generic"},
      {0x88780046, "dserr_priolevelneeded"},
      {0x00000007, "dserr_outofmemory"},
      {0x88780064, "dserr_badformat"},
      {0x80004001, "dserr_unsupported"},
      {0x88780078, "dserr_nodriver"},
      {0x88780082, "dserr_alreadyinitialized"},
      {0x88780096, "dserr_bufferlost"},
      {0x887800A0, "dserr_otherapphasprio"},
      {0x887800AA, "dserr_uninitialized"},
      {0x000001AE, "dserr_nointerface"},
    };
    std::unordered_map<std::int32_t, std::string> made;
    made.reserve(std::size(entries));
    // The codes are written unsigned because most exceed the signed range; the cast gives the key
    // form that look-ups use. For example, 0x8878000A becomes -2005401590, so a search must pass
    // the signed value too.
    for (const auto& [code, name] : entries) made.emplace(static_cast<std::int32_t>(code), name);
    return made;
  }();
  return table;
}

}  // namespace qv7
