/*
 * Runs the check, the compilation and the position shift of a script file on snapshots of its
 * text. A check hands a SCRIPT_CHECK to the subclass's verify and keeps the message of a failure.
 * A compilation goes through the subclass's extract, whose fill uses for_each_readable_block to
 * cut the text into brace blocks and build an event from each. The shifts work on lines instead of
 * blocks and write the new position lines back to the file. The small value tests answer a fault,
 * or Void when the value passes.
 */
#include "common/scripts/script_file.hpp"

#include <exception>
#include <limits>

#include "common/scripts/script_values.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

bool SCRIPT_FILE::script_verified(SCRIPT_CONTEXT& context, const std::string& file_name) {
  return script_verified(context, SCRIPT_TEXT::read(file_name));
}

bool SCRIPT_FILE::script_verified(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  SCRIPT_CHECK check(context, text, event_label(), progress_key());
  // Both answers are needed: a pass requires verify to return true and the check to hold no
  // recorded failure. The message is stored only on failure, so a later pass leaves an older
  // message in place.
  const bool passed = verify(check) && !check.failed();
  if (!passed) last_error_string_ = check.message();
  return passed;
}

void SCRIPT_FILE::extract_events(SCRIPT_CONTEXT& context, const std::string& file_name) {
  extract_events(context, SCRIPT_TEXT::read(file_name));
}

void SCRIPT_FILE::extract_events(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) { extract(context, text); }

std::optional<std::int32_t> SCRIPT_FILE::compile_if_changed(SCRIPT_CONTEXT& context, const std::string& file_name,
                                                            std::int32_t stored_stamp) {
  const SCRIPT_TEXT text = SCRIPT_TEXT::read(file_name);
  // An equal stamp short-circuits the check but not the compilation below.
  if (text.stamp() != stored_stamp && !script_verified(context, text)) return std::nullopt;
  extract_events(context, text);
  return text.stamp();
}

void SCRIPT_FILE::for_each_readable_block(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text,
                                          const std::function<bool(const SCRIPT_BLOCK&)>& build) {
  const std::string progress = context.script_localized_text(progress_key()) + "  (EXTRACT):  ";
  auto note = [&](std::int32_t number, const std::string& reason) {
    context.note_script_problem(text.bare_name() + ": " + event_label() + std::to_string(number) +
                                ") left out: " + reason);
  };
  // Blocks as a checked file has them; in an unchecked file a "{" inside an
  // open block drops the open one, and a "}" outside any block is passed by.
  std::vector<SCRIPT_BLOCK> blocks;
  std::int32_t opened = 0;
  std::int32_t open_line = 0;
  for (std::int32_t n = 1; n <= text.line_count(); ++n) {
    context.show_script_progress(progress + std::to_string(n));
    const std::string line = SCRIPT_VALUES::trimmed(text.line(n));
    // A brace counts only when it stands alone on its trimmed line.
    if (line == "{") {
      if (open_line != 0) note(opened, "no } before the next {");
      ++opened;
      open_line = n;
    } else if (line == "}") {
      if (open_line == 0) {
        context.note_script_problem(text.bare_name() + ": line " + std::to_string(n) + " closes no block");
        continue;
      }
      blocks.emplace_back(text, opened, open_line, n);
      open_line = 0;
    }
  }
  if (open_line != 0) note(opened, "no } before the end of the file");

  for (const SCRIPT_BLOCK& block : blocks) {
    context.show_script_progress(progress + std::to_string(block.number()));
    std::optional<std::string> missing;
    // Only the first missing key, in keyword_list order, is named in the note.
    for (const std::string& key : keyword_list())
      if (!missing && !block.has(key)) missing = key;
    if (missing) {
      note(block.number(), "Could not find " + *missing);
      continue;
    }
    // A standard exception from build costs just its own block: it is noted and the loop goes on,
    // so fill still reaches the step that replaces the list.
    try {
      if (!build(block)) note(block.number(), "#DATE= is not a valid date");
    } catch (const std::exception& e) {
      note(block.number(), e.what());
    }
  }
}

SCRIPT_CHECK::FAULT SCRIPT_FILE::range(const SCRIPT_BLOCK& block, const std::string& key, std::int32_t low,
                                       std::int32_t high) {
  const std::int32_t value = block.integer(key);
  if (value < low || value > high) return SCRIPT_VALUES::out_of_range(key);
  return std::nullopt;
}

SCRIPT_CHECK::FAULT SCRIPT_FILE::event_switches(const SCRIPT_BLOCK& block) {
  if (auto fault = range(block, "#FLAG=", 0, 1)) return fault;
  if (auto fault = range(block, "#TYPE=", 0, 2)) return fault;
  return range(block, "#AI=", 0, 2);
}

SCRIPT_CHECK::FAULT SCRIPT_FILE::country(const SCRIPT_BLOCK& block, const std::string& key) {
  if (!SCRIPT_VALUES::is_country(block.integer(key))) return SCRIPT_VALUES::out_of_range(key);
  return std::nullopt;
}

SCRIPT_CHECK::FAULT SCRIPT_FILE::standard_value(const SCRIPT_BLOCK& block, const std::string& key) {
  struct LIMIT {
    const char* key;
    std::int32_t low;
    std::int32_t high;
  };
  // The top of the 32-bit range, so for #SIZE= and the two length keys only the lower limit can
  // fail.
  static constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  static constexpr LIMIT limits[] = {{"#FLAG=", 0, 1},       {"#TYPE=", 0, 2},         {"#AI=", 0, 2},
                                     {"#TRIGGER=", 0, 100},   {"#LEVEL=", 0, 4},        {"#SIZE=", 0, most},
                                     {"#BUILD_LENGTH=", 0, most}, {"#LENGTH=", 0, most}, {"#STEAL=", 0, 3}};
  // Country numbers have a hole at 7, which one low and high pair in the table cannot express.
  if (key == "#COUNTRY_ID=") return country(block, key);
  for (const LIMIT& limit : limits)
    if (key == limit.key) return range(block, key, limit.low, limit.high);
  return std::nullopt;
}

std::optional<std::string> SCRIPT_FILE::block_key_value(const std::string& key, const std::string& file_name,
                                                        std::int32_t first, std::int32_t last) const {
  const SCRIPT_TEXT text = SCRIPT_TEXT::read(file_name);
  // The range is clamped to the lines the snapshot has: 0 to 500 in a file of 20 lines becomes 1
  // to 20. The 0 given to SCRIPT_BLOCK below is a block number, as these lines need not be a
  // counted block.
  if (first < 1) first = 1;
  if (last > text.line_count()) last = text.line_count();
  return SCRIPT_BLOCK(text, 0, first, last).value(key);
}

bool SCRIPT_FILE::block_has_key(const std::string& key, const std::string& file_name, std::int32_t first,
                                std::int32_t last) const {
  return block_key_value(key, file_name, first, last).has_value();
}

void SCRIPT_FILE::x_shift_positions(const std::string& file_name, std::int32_t shift, std::int32_t first,
                                    std::int32_t last) {
  shift_positions(file_name, true, shift, first, last);
}

void SCRIPT_FILE::y_shift_positions(const std::string& file_name, std::int32_t shift, std::int32_t first,
                                    std::int32_t last) {
  shift_positions(file_name, false, shift, first, last);
}

void SCRIPT_FILE::shift_positions(const std::string& file_name, bool x_axis, std::int32_t shift, std::int32_t first,
                                  std::int32_t last) {
  const std::vector<POSITION_KEY> keys = position_keys();
  if (keys.empty()) return;
  const SCRIPT_TEXT text = SCRIPT_TEXT::read(file_name);
  std::vector<LINE_REPLACEMENT> replacements;
  for (std::int32_t n = 1; n <= text.line_count(); ++n) {
    const std::string& line = text.line(n);
    const POSITION_KEY* found = nullptr;
    for (const POSITION_KEY& key : keys)
      if (line.find(key.key) != std::string::npos) {
        // The first key that matches wins, so the order of position_keys decides for a line that
        // contains several.
        found = &key;
        break;
      }
    if (!found) continue;
    // The line contains the key and so is at least as long, which keeps substr in range.
    const std::string value = SCRIPT_VALUES::trimmed(line.substr(found->key.size()));
    const std::size_t comma = value.find(',');
    if (comma == std::string::npos) continue;
    // With a tail the row ends at the next "[", without one at the end of the value. A line that
    // should have a tail but lacks the bracket is skipped and stays as written.
    const std::size_t y_end = found->tail ? value.find('[', comma + 1) : value.size();
    if (y_end == std::string::npos) continue;
    const std::string x_text = value.substr(0, comma);
    const std::string y_text = value.substr(comma + 1, y_end - comma - 1);
    if (!SCRIPT_VALUES::is_integer(x_text) || !SCRIPT_VALUES::is_integer(y_text)) continue;
    // Held in 64 bits so that adding a 32-bit shift cannot overflow.
    std::int64_t x = SCRIPT_VALUES::integer(x_text);
    std::int64_t y = SCRIPT_VALUES::integer(y_text);
    if (x_axis) {
      if (first <= x && x <= last) {
        // Only a positive odd column is odd here: 0 and negative columns
        // move up with the even ones.
        const bool odd_column = x > 0 && x % 2 == 1;
        // Has to run before x moves, as it depends on the old column. A shift of 1 turns 10,5 into
        // 11,4 and 10,0 into 11,0, while 11,5 becomes 12,5. Testing for != 0 also catches negative
        // odd shifts, whose remainder in C++ is -1.
        if (shift % 2 != 0 && !odd_column && y >= 1) --y;
        x += shift;
      }
    } else if (first <= y && y <= last) {
      y += shift;
    }
    // Positions outside first..last get here too: their numbers stay, but the line is rewritten
    // with one space after the key.
    std::string new_line = found->key + " " + std::to_string(x) + "," + std::to_string(y);
    if (found->tail) new_line += " " + line.substr(line.find('['));
    replacements.push_back(LINE_REPLACEMENT{n, line, new_line});
  }
  // Called once after the scan, so the line numbers in the replacements all refer to the snapshot
  // that was read.
  replace_lines_in_file(replacements, file_name);
}

}  // namespace qv7
