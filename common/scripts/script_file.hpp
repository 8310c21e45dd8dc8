#pragma once
// The common ground of the script classes: one object serves one task (a
// check, a compilation or a shift) on one script file.
//
// script_verified checks the whole file and reports the first problem in
// last_error_string. extract_events rebuilds the campaign's event list of
// the file's kind, one event per block in block order; it never raises on
// the file's content: a block it cannot read (a key missing, braces
// unpaired, a bad date) is left out and noted through the context, and the
// new events replace the old ones only when all blocks are read. The shifts
// move the file's map positions after the map's contents moved.
//
// Each operation takes either a file name (read once) or a snapshot, so a
// caller can check and compile the very text whose stamp it stores.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/data/text_directory_file_support.hpp"
#include "common/fwd.hpp"
#include "common/scripts/script_block.hpp"
#include "common/scripts/script_check.hpp"
#include "common/scripts/script_context.hpp"
#include "common/scripts/script_text.hpp"

namespace qv7 {

class SCRIPT_FILE : public virtual TEXT_DIRECTORY_FILE_SUPPORT {
 public:
  void make() {}

  bool script_verified(SCRIPT_CONTEXT& context, const std::string& file_name);
  bool script_verified(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text);
  void extract_events(SCRIPT_CONTEXT& context, const std::string& file_name);
  void extract_events(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text);
  // Add shift to the column (row) of every position of the file whose column
  // (row) lies in first..last. An odd x shift moves a position of an even
  // column up one row first (unless it is in row 0), as the map's even and
  // odd columns are offset by half a tile.
  void x_shift_positions(const std::string& file_name, std::int32_t shift, std::int32_t first, std::int32_t last);
  void y_shift_positions(const std::string& file_name, std::int32_t shift, std::int32_t first, std::int32_t last);

  // The callers' rule in one step, on one snapshot of the file: a file whose
  // stamp differs from stored_stamp is checked first; a file that passes, or
  // that has not changed, is compiled. Answers the snapshot's stamp to store,
  // or Void when the check failed (last_error_string says why, and the
  // campaign's list is left as it was).
  std::optional<std::int32_t> compile_if_changed(SCRIPT_CONTEXT& context, const std::string& file_name,
                                                 std::int32_t stored_stamp);

  // The message of the last failed check.
  const std::string& last_error_string() const { return last_error_string_; }

  // The file's keys in their fixed order.
  virtual const std::vector<std::string>& keyword_list() const = 0;

  // The value of the first line of first..last that holds the key, as if
  // the key began the line; Void when none holds it.
  std::optional<std::string> block_key_value(const std::string& key, const std::string& file_name, std::int32_t first,
                                             std::int32_t last) const;
  bool block_has_key(const std::string& key, const std::string& file_name, std::int32_t first, std::int32_t last) const;

 protected:
  // A key that holds a position; with a tail, its value goes on with
  // bracket groups after "x,y", which a shift keeps as written.
  struct POSITION_KEY {
    std::string key;
    bool tail = false;
  };

  // Block messages begin with the label, as "Convoy Event(".
  virtual std::string event_label() const = 0;
  // The localization key of the progress text, as "#SCRIPT_CONVOY=".
  virtual std::string progress_key() const = 0;
  // The passes of the check, in order.
  virtual bool verify(SCRIPT_CHECK& check) = 0;
  // Compiles the blocks into the campaign's list (through fill).
  virtual void extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) = 0;
  // The keys a shift moves, in the order a line is tried with them.
  virtual std::vector<POSITION_KEY> position_keys() const { return {}; }

  // The four position and condition keys of the computer opponent's
  // scripts that hold positions, in the order a shift tries them.
  static std::vector<POSITION_KEY> condition_position_keys() {
    return {{"#FRIENDLY_POSITION=", false},
            {"#TACTICAL_CONDITION=", true},
            {"#ACTIVATE_POSITION=", true},
            {"#CANCEL_POSITION=", true}};
  }

  // The first value of the key lies in low..high, else "Invalid #KEY value".
  static SCRIPT_CHECK::FAULT range(const SCRIPT_BLOCK& block, const std::string& key, std::int32_t low,
                                   std::int32_t high);
  // The switches every event block starts with: #FLAG= 0..1, #TYPE= 0..2
  // and #AI= 0..2, tested in that order.
  static SCRIPT_CHECK::FAULT event_switches(const SCRIPT_BLOCK& block);
  // The first value of the key is a major power (1 to 6) or a minor country
  // (8 to 45).
  static SCRIPT_CHECK::FAULT country(const SCRIPT_BLOCK& block, const std::string& key);
  // The limits that every script gives the keys it shares: "#FLAG=" 0..1,
  // "#TYPE=" and "#AI=" 0..2, "#COUNTRY_ID=" a major or minor country,
  // "#TRIGGER=" 0..100, "#LEVEL=" 0..4, "#SIZE=", "#BUILD_LENGTH=" and
  // "#LENGTH=" 0 or more, "#STEAL=" 0..3. Nothing for any other key.
  static SCRIPT_CHECK::FAULT standard_value(const SCRIPT_BLOCK& block, const std::string& key);

  // One event per readable block, in block order, then the list's content
  // replaced by them. build returns Void for a block whose date is invalid.
  template <class EVENT>
  void fill(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text, GAME_LIST<ref<EVENT>>& list,
            const std::function<ref<EVENT>(const SCRIPT_BLOCK&)>& build) {
    std::vector<ref<EVENT>> events;
    for_each_readable_block(context, text, [&](const SCRIPT_BLOCK& block) {
      ref<EVENT> event = build(block);
      if (event) events.push_back(event);
      return event != nullptr;
    });
    list.wipe_out();
    for (const ref<EVENT>& event : events) list.extend(event);
  }

 private:
  void for_each_readable_block(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text,
                               const std::function<bool(const SCRIPT_BLOCK&)>& build);
  void shift_positions(const std::string& file_name, bool x_axis, std::int32_t shift, std::int32_t first,
                       std::int32_t last);

  std::string last_error_string_;
};

}  // namespace qv7
