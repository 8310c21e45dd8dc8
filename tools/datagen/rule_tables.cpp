/*
 * Reads the markdown tables of the rules document into maps from column name to cell text and
 * hands out checked numbers. The constructor only splits text; row counts are checked in table and
 * numbers in number, so a bad cell is reported when something asks for it.
 */
#include "tools/datagen/rule_tables.hpp"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace qv7::datagen {

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Starts after the leading bar and cuts at each following one: "| a | 12 |" gives "a" and "12".
// Text after the last bar is dropped, so a row needs its closing bar.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 1;
  while (start < line.size()) {
    const auto bar = line.find('|', start);
    if (bar == std::string::npos) break;
    out.push_back(trim(line.substr(start, bar - start)));
    start = bar + 1;
  }
  return out;
}

}  // namespace

std::int32_t Table::number(std::size_t row, const std::string& column) const {
  const auto where = title + ", row " + std::to_string(row + 1) + ", column " + column;
  if (row >= rows.size()) throw std::runtime_error("no " + where);
  const auto cell = rows[row].find(column);
  if (cell == rows[row].end()) throw std::runtime_error("no " + where);
  std::int32_t value = 0;
  const auto& text = cell->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole cell must be used up, so "12a", "1.5" and an empty cell are refused, as is a value
  // too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::runtime_error("not a whole number: " + where + ": " + text);
  return value;
}

RuleTables::RuleTables(const std::filesystem::path& document) {
  std::ifstream in(document);
  if (!in) throw std::runtime_error("cannot read " + document.string());
  std::string line, heading;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      heading = trim(line.substr(3));
      header.clear();
      continue;
    }
    // Any line outside a table ends it, even a blank one. The next bar line under the same heading
    // is then taken as a header again, while its rows still join the same table.
    if (line.rfind("|", 0) != 0 || heading.empty()) {
      header.clear();
      continue;
    }
    auto row = cells(line);
    if (header.empty()) {
      header = row;
      tables_[heading].title = heading;
      continue;
    }
    // Skips the dashed line under the header; it is recognised by its first cell alone.
    if (!row.empty() && row[0].rfind("---", 0) == 0) continue;
    if (row.size() != header.size())
      throw std::runtime_error("table " + heading + " has a row of " + std::to_string(row.size()) + " cells");
    std::map<std::string, std::string> entry;
    for (std::size_t i = 0; i < header.size(); ++i) entry[header[i]] = row[i];
    tables_[heading].rows.push_back(std::move(entry));
  }
}

const Table& RuleTables::table(const std::string& heading, std::size_t rows) const {
  const auto found = tables_.find(heading);
  if (found == tables_.end()) throw std::runtime_error("rules document has no table " + heading);
  // Callers loop to fixed counts, so a wrong size is stopped here before values land under the
  // wrong id.
  if (found->second.rows.size() != rows)
    throw std::runtime_error("table " + heading + " has " + std::to_string(found->second.rows.size()) + " rows, not " +
                             std::to_string(rows));
  return found->second;
}

}  // namespace qv7::datagen
