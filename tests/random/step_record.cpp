/*
 * Supplies the lines of a run from a random generator or from a recorded file, so that the caller
 * can run the same code in both modes. opening(), step() and inner_step() pass the line they
 * return through take(), which counts it and writes it when a file is open. In replay they share
 * the cursor next_: step() stops in front of an opening line without consuming it, and the next
 * opening() takes it.
 */
#include "tests/random/step_record.hpp"

namespace qv7::test {

STEP_RECORD::STEP_RECORD(std::uint32_t seed, const std::string& path) : replaying_(false), random_(seed) {
  if (!path.empty()) out_.open(path, std::ios::trunc);
}

// out_ stays closed here, so take() counts the steps but writes nothing.
STEP_RECORD::STEP_RECORD(std::vector<std::string> lines) : replaying_(true), lines_(std::move(lines)) {}

std::uint32_t STEP_RECORD::draw(std::uint32_t n) {
  // The raw generator, not a distribution: the same seed draws the same
  // steps with every standard library.
  return n == 0 ? 0 : static_cast<std::uint32_t>(random_() % n);
}

std::optional<std::string> STEP_RECORD::opening(const std::string& word, bool spent,
                                                 const std::function<std::string()>& draw) {
  std::optional<std::string> line;
  if (replaying_) {
    while (next_ < lines_.size() && lines_[next_].rfind(word, 0) != 0) ++next_;
    if (next_ < lines_.size()) line = lines_[next_++];
  } else if (!spent) {
    // The parameter hides the member draw(n) in this function.
    line = draw();
  }
  if (line) take(*line);
  return line;
}

std::optional<std::string> STEP_RECORD::step(const std::string& word, bool spent,
                                              const std::function<std::string()>& draw) {
  std::optional<std::string> line;
  if (replaying_) {
    if (next_ < lines_.size() && lines_[next_].rfind(word, 0) != 0) line = lines_[next_++];
  } else if (!spent) {
    line = draw();
  }
  if (line) take(*line);
  return line;
}

// In replay a line with another word stays in place for the next call, so a box without a recorded
// answer consumes nothing.
std::optional<std::string> STEP_RECORD::inner_step(const std::string& word,
                                                    const std::function<std::string()>& draw) {
  std::optional<std::string> line;
  if (!replaying_) line = draw();
  else if (next_ < lines_.size() && lines_[next_].rfind(word, 0) == 0) line = lines_[next_++];
  if (line) take(*line);
  return line;
}

void STEP_RECORD::take(const std::string& line) {
  ++steps_;
  last_ = line;
  if (out_.is_open()) out_ << line << '\n' << std::flush;
}

std::vector<std::string> STEP_RECORD::read_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines and comments ("# ...") say what a step file shows.
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::string STEP_RECORD::position(std::int32_t x, std::int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// words() undoes this for names without an underscore: "a_b c" comes back as "a b c".
std::string STEP_RECORD::one_word(std::string name) {
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

std::string STEP_RECORD::words(std::string word) {
  for (char& c : word)
    if (c == '_') c = ' ';
  return word;
}

}  // namespace qv7::test
