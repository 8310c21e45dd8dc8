#pragma once
// One run of a script check over a snapshot. The passes run in the order the
// caller calls them; each pass walks all blocks in order before the next
// begins, and the first failure ends the whole check: its message is kept
// and every later pass answers False without looking.
//
// Messages: structure faults are the file's name, two line breaks and the
// place; block faults are the label ("Convoy Event("), the block number,
// ")", a tab, two line breaks and the body. Every message ends with a tab.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/fwd.hpp"
#include "common/scripts/script_block.hpp"

namespace qv7 {

class GAME;
class SCRIPT_CONTEXT;
class SCRIPT_TEXT;

class SCRIPT_CHECK {
 public:
  // A failure body, or nothing when the value passes.
  using FAULT = std::optional<std::string>;
  // A failure body under a label of its own, for the few messages of a
  // script that name another label than the script's (empty: the script's).
  struct LABELLED_BODY {
    std::string label;
    std::string body;
  };
  using LABELLED_FAULT = std::optional<LABELLED_BODY>;

  SCRIPT_CHECK(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text, std::string label, std::string progress_key);

  // Braces: a "{" inside an open block, a "}" outside one, a block left open
  // at the end of the file. Finds the blocks for the later passes.
  bool structure();
  // Every key in every block.
  bool presence(const std::vector<std::string>& keys);
  // The first value of each key is a whole number.
  bool integers(const std::vector<std::string>& keys);
  // The first value of the key is a date "yyyy/mm/dd"; else "Invalid #KEY=
  // value;  expected ...", with the blank after the key unless told not to.
  bool date(const std::string& key, bool blank_after_key = true);
  // Every line of every block that holds the key: its trimmed value.
  bool each_line(const std::string& key, const std::function<FAULT(const std::string& value)>& test);
  // Every line of the key holds a position "x,y" (or nothing, when empty
  // values pass); else position_fault's body.
  bool position_lines(const std::string& key, bool empty_passes = false);
  // Every block in turn.
  bool each_block(const std::function<FAULT(const SCRIPT_BLOCK& block)>& test);
  bool each_block_labelled(const std::function<LABELLED_FAULT(const SCRIPT_BLOCK& block)>& test);

  // "Invalid #KEY= value;  expected format #KEY= x,y" unless the value is a
  // position "x,y" (or empty, when empty values pass).
  static FAULT position_fault(const std::string& key, const std::string& value, bool empty_passes);

  bool failed() const { return failed_; }
  const std::string& message() const { return message_; }
  CAMPAIGN& campaign() const;
  GAME& game() const;

 private:
  void show_progress(std::int32_t number) const;
  bool fail_file(const std::string& place);
  bool fail_block(const SCRIPT_BLOCK& block, const std::string& label, const std::string& body);

  SCRIPT_CONTEXT& context_;
  const SCRIPT_TEXT& text_;
  std::string label_;
  std::string progress_key_;
  std::vector<SCRIPT_BLOCK> blocks_;
  bool failed_ = false;
  std::string message_;
};

}  // namespace qv7
