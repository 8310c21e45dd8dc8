#pragma once
// The rule tables of data/rules.md: markdown tables under "## " headings,
// read by column name so the document stays the one source of the numbers.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv7::datagen {

// One table: its rows, each a map from column name to cell text.
struct Table {
  std::vector<std::map<std::string, std::string>> rows;
  // The cell as a whole number; throws naming the table, row and column when
  // it is missing or not a number.
  std::int32_t number(std::size_t row, const std::string& column) const;
  std::string title;
};

class RuleTables {
 public:
  explicit RuleTables(const std::filesystem::path& document);
  // The table under the heading; throws when there is none or it has not the
  // expected number of rows.
  const Table& table(const std::string& heading, std::size_t rows) const;

 private:
  std::map<std::string, Table> tables_;
};

}  // namespace qv7::datagen
