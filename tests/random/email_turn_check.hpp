#pragma once
// The e-mail turn files a random player saves, each to be loaded back by
// the game's Load Multiplayer Game (the receiver's checks of the file, of
// its list and the rehearsal of its records): the files of the e-mail
// folder whose bytes changed since they were last looked at or loaded wait,
// the earliest saved first.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv7::test {

class EMAIL_TURN_CHECK {
 public:
  // A new game: the folder holds no file of it yet.
  void reset();
  // Looks at the files of the folder (its path in the program's form): the
  // ones saved since join the files that wait.
  void look(const std::string& folder);
  // The file (its name without ".sav") to load next, Void when none waits.
  std::optional<std::string> next() const;
  // The file's load begins: it waits no more; its bytes are noted again
  // when the load is over (the load counts itself in the file).
  void loading(const std::string& name);
  void loaded(const std::string& folder, const std::string& name);
  // The turn files loaded back.
  std::uint64_t loads() const { return loads_; }

 private:
  std::size_t digest(const std::string& folder, const std::string& name) const;

  std::map<std::string, std::size_t> seen_;
  std::vector<std::string> waiting_;
  std::uint64_t loads_ = 0;
};

}  // namespace qv7::test
