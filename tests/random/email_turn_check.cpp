/*
 * Keeps a hash of each turn file's bytes by name, and a queue of the names whose hash has changed.
 * look() fills the queue and next() reads its front; loading() takes the name out, and loaded()
 * hashes the file afresh afterwards, so what the load itself wrote does not queue the file again.
 */
#include "tests/random/email_turn_check.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/fs/fs.hpp"

namespace qv7::test {

void EMAIL_TURN_CHECK::reset() {
  seen_.clear();
  waiting_.clear();
}

std::size_t EMAIL_TURN_CHECK::digest(const std::string& folder, const std::string& name) const {
  try {
    return std::hash<std::string>{}(plat::read_file(folder + "\\" + name + ".sav"));
  } catch (const plat::FileError&) {
    // A file that cannot be read counts as hash 0 and does not end the run.
    return 0;
  }
}

void EMAIL_TURN_CHECK::look(const std::string& folder) {
  if (!plat::is_folder(folder)) return;
  // The files saved since, by their time of change (then their names).
  std::vector<std::pair<std::int64_t, std::string>> saved;
  for (const std::string& entry : plat::list_folder(folder)) {
    // The size test leaves out a bare ".sav", whose name would be empty.
    if (entry.size() <= 4 || !entry.ends_with(".sav") || !plat::is_file(folder + "\\" + entry)) continue;
    const std::string name = entry.substr(0, entry.size() - 4);
    const std::size_t bytes = digest(folder, name);
    if (const auto known = seen_.find(name); known != seen_.end() && known->second == bytes) continue;
    seen_[name] = bytes;
    saved.push_back({plat::modification_time(folder + "\\" + entry).value_or(0), name});
  }
  std::sort(saved.begin(), saved.end());
  for (const auto& [time, name] : saved) {
    // A name saved again moves to the back and waits once.
    std::erase(waiting_, name);
    waiting_.push_back(name);
  }
}

std::optional<std::string> EMAIL_TURN_CHECK::next() const {
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front();
}

void EMAIL_TURN_CHECK::loading(const std::string& name) { std::erase(waiting_, name); }

void EMAIL_TURN_CHECK::loaded(const std::string& folder, const std::string& name) {
  ++loads_;
  seen_[name] = digest(folder, name);
}

}  // namespace qv7::test
