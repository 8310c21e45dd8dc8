#pragma once
// Names with the first position each was given, in one sorted block: the
// key look-ups of the text files, built at every read of a file, cost one
// allocation instead of one per name.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv7 {

class FIRST_POSITION_TABLE {
 public:
  // The viewed text must outlive the table and stay unchanged.
  void add(std::string_view name, std::size_t position);
  // Called after the last add, before the first find: of names added more
  // than once, the smallest position stays.
  void seal();

  // The name's position, or std::string::npos.
  std::size_t find(std::string_view name) const;
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t count) { entries_.reserve(count); }

 private:
  std::vector<std::pair<std::string_view, std::size_t>> entries_;
  // Entries after the last sealing: a text repeating one name cannot make
  // the table hold more than twice its different names.
  std::size_t sealed_count_ = 0;
};

}  // namespace qv7
