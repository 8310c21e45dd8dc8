#pragma once
// One block of a script snapshot: block number n spans from the n-th "{"
// line to the n-th "}" line, both included. A key is found in a line that
// holds it anywhere (case-sensitive); its value is the line less as many
// leading characters as the key has, as if the key began the line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/fwd.hpp"

namespace qv7 {

class SCRIPT_TEXT;

class SCRIPT_BLOCK {
 public:
  SCRIPT_BLOCK(const SCRIPT_TEXT& text, std::int32_t number, std::int32_t first, std::int32_t last)
      : text_(&text), number_(number), first_(first), last_(last) {}

  std::int32_t number() const { return number_; }
  std::int32_t first() const { return first_; }
  std::int32_t last() const { return last_; }
  // Line n of the file, for n in first..last.
  const std::string& line(std::int32_t n) const;

  bool has(const std::string& key) const;
  // The value of the first line holding the key, not trimmed; Void if none.
  std::optional<std::string> value(const std::string& key) const;
  // The value of the first line holding the key, trimmed; empty if none.
  std::string trimmed(const std::string& key) const;
  // The value of the first line holding the key, converted as an integer.
  std::int32_t integer(const std::string& key) const;
  // True when the key's value converts to 1.
  bool flag(const std::string& key) const;
  // The date of the key's trimmed value; Void when it is not a valid date.
  ref<DATE> date(const std::string& key) const;
  // The trimmed values of every line holding the key, in line order.
  std::vector<std::string> values(const std::string& key) const;
  // A new list of the positions of every line holding the key; with
  // skip_empty, a line whose value is empty names no position and adds none.
  ref<GAME_LIST<ref<MAP_POSITION>>> positions(const std::string& key, bool skip_empty = false) const;
  // The same, as the list of common event values.
  ref<GAME_LIST<ref<ANY>>> position_values(const std::string& key) const;

 private:
  const SCRIPT_TEXT* text_;
  std::int32_t number_;
  std::int32_t first_;
  std::int32_t last_;
};

}  // namespace qv7
