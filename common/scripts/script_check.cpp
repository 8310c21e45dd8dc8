/*
 * Runs the passes of a script check and keeps the first failure. structure must come first and run
 * once, since it adds the blocks that the later passes walk; before it they would find no blocks
 * and pass. The other passes are built on each_block, which leads to each_block_labelled, where
 * the failed_ test, the progress display and the message are handled. Blocks point into the text,
 * so the text and the context must outlive the check.
 */
#include "common/scripts/script_check.hpp"

#include "common/scripts/script_context.hpp"
#include "common/scripts/script_text.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

SCRIPT_CHECK::SCRIPT_CHECK(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text, std::string label,
                           std::string progress_key)
    : context_(context), text_(text), label_(std::move(label)), progress_key_(std::move(progress_key)) {}

CAMPAIGN& SCRIPT_CHECK::campaign() const { return context_.script_campaign(); }

GAME& SCRIPT_CHECK::game() const { return context_.script_game(); }

// The number is a line number during structure and a block number in the later passes.
void SCRIPT_CHECK::show_progress(std::int32_t number) const {
  context_.show_script_progress(context_.script_localized_text(progress_key_) +
                                "  (VERIFY):  " + std::to_string(number));
}

bool SCRIPT_CHECK::fail_file(const std::string& place) {
  failed_ = true;
  message_ = text_.bare_name() + "\n\n" + place + "\t";
  return false;
}

// Returns false so that a pass can fail and leave in one statement. An empty label falls back to
// the script's own: "Popup Event(" and block 2 begin the message with "Popup Event(2)".
bool SCRIPT_CHECK::fail_block(const SCRIPT_BLOCK& block, const std::string& label, const std::string& body) {
  failed_ = true;
  message_ = (label.empty() ? label_ : label) + std::to_string(block.number()) + ")\t\n\n" + body + "\t";
  return false;
}

bool SCRIPT_CHECK::structure() {
  if (failed_) return false;
  std::vector<std::int32_t> opening;
  std::vector<std::int32_t> closing;
  for (std::int32_t n = 1; n <= text_.line_count(); ++n) {
    show_progress(n);
    const std::string line = SCRIPT_VALUES::trimmed(text_.line(n));
    // A brace counts just when it stands alone on its line, blanks aside.
    if (line == "{")
      opening.push_back(n);
    else if (line == "}")
      closing.push_back(n);
    if (opening.size() >= closing.size() + 2)
      return fail_file("Line(" + std::to_string(n) + "):  found {;  expected }");
    if (closing.size() > opening.size()) return fail_file("Line(" + std::to_string(n) + "):  found };  expected {");
  }
  // The loop leaves at most one block open, so unequal counts here mean a missing "}".
  if (opening.size() != closing.size()) return fail_file("(End of File):  expected }");
  for (std::size_t i = 0; i < opening.size(); ++i)
    blocks_.emplace_back(text_, static_cast<std::int32_t>(i + 1), opening[i], closing[i]);
  return true;
}

bool SCRIPT_CHECK::each_block(const std::function<FAULT(const SCRIPT_BLOCK& block)>& test) {
  return each_block_labelled([&](const SCRIPT_BLOCK& block) -> LABELLED_FAULT {
    // The empty label asks fail_block for the script's own.
    if (FAULT fault = test(block)) return LABELLED_BODY{std::string(), *fault};
    return std::nullopt;
  });
}

bool SCRIPT_CHECK::each_block_labelled(const std::function<LABELLED_FAULT(const SCRIPT_BLOCK& block)>& test) {
  if (failed_) return false;
  for (const SCRIPT_BLOCK& block : blocks_) {
    show_progress(block.number());
    if (LABELLED_FAULT fault = test(block)) return fail_block(block, fault->label, fault->body);
  }
  return true;
}

bool SCRIPT_CHECK::presence(const std::vector<std::string>& keys) {
  return each_block([&](const SCRIPT_BLOCK& block) -> FAULT {
    for (const std::string& key : keys)
      if (!block.has(key)) return "Could not find " + key;
    return std::nullopt;
  });
}

bool SCRIPT_CHECK::integers(const std::vector<std::string>& keys) {
  return each_block([&](const SCRIPT_BLOCK& block) -> FAULT {
    for (const std::string& key : keys)
      if (!SCRIPT_VALUES::is_integer(block.value(key).value_or(std::string())))
        return SCRIPT_VALUES::key_name(key) + " is not a valid number";
    return std::nullopt;
  });
}

bool SCRIPT_CHECK::date(const std::string& key, bool blank_after_key) {
  return each_block([&](const SCRIPT_BLOCK& block) -> FAULT {
    const std::string value = block.trimmed(key);
    if (SCRIPT_VALUES::is_date(value)) return std::nullopt;
    return "Invalid " + key + (blank_after_key ? " " : "") + value + ";  expected format " + key + "yyyy/mm/dd";
  });
}

bool SCRIPT_CHECK::each_line(const std::string& key, const std::function<FAULT(const std::string& value)>& test) {
  return each_block([&](const SCRIPT_BLOCK& block) -> FAULT {
    // A block with no line of the key passes; presence is what demands one.
    for (const std::string& value : block.values(key))
      if (FAULT fault = test(value)) return fault;
    return std::nullopt;
  });
}

bool SCRIPT_CHECK::position_lines(const std::string& key, bool empty_passes) {
  return each_line(key, [&](const std::string& value) { return position_fault(key, value, empty_passes); });
}

SCRIPT_CHECK::FAULT SCRIPT_CHECK::position_fault(const std::string& key, const std::string& value,
                                                 bool empty_passes) {
  // Being static, this test also serves callers that have no check at hand, such as
  // POSITION_CONDITION_CHECKS.
  if (SCRIPT_VALUES::is_position(value) || (empty_passes && value.empty())) return std::nullopt;
  return "Invalid " + key + " " + value + ";  expected format " + key + " x,y";
}

}  // namespace qv7
