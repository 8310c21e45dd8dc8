/*
 * Keeps one burst per distinct text, with its start time and line count. A count comes out when
 * the same text arrives after the burst's end or when ended is called, so a text that falls silent
 * needs that call.
 */
#include "common/data/line_bursts.hpp"

namespace qv7 {

std::string LINE_BURSTS::summary(const std::string& text, std::size_t more) {
  return text + " (and " + std::to_string(more) + " more like it)";
}

std::vector<std::string> LINE_BURSTS::lines_for(const std::string& text, clock::time_point now) {
  std::vector<std::string> lines;
  auto found = bursts_.find(text);
  if (found != bursts_.end() && now - found->second.begun >= burst_length) {
    // Seven lines in a burst give five written and a count of 2; five or fewer give no summary.
    if (found->second.lines > lines_written) lines.push_back(summary(text, found->second.lines - lines_written));
    bursts_.erase(found);
    found = bursts_.end();
  }
  if (found == bursts_.end()) found = bursts_.emplace(text, BURST{now, 0}).first;
  if (++found->second.lines <= lines_written) lines.push_back(text);
  return lines;
}

std::vector<std::string> LINE_BURSTS::ended(clock::time_point now, bool at_end) {
  std::vector<std::string> lines;
  for (auto it = bursts_.begin(); it != bursts_.end();) {
    if (!at_end && now - it->second.begun < burst_length) {
      ++it;
      continue;
    }
    if (it->second.lines > lines_written) lines.push_back(summary(it->first, it->second.lines - lines_written));
    // Erasing gives the next valid iterator, which keeps the loop going.
    it = bursts_.erase(it);
  }
  return lines;
}

}  // namespace qv7
