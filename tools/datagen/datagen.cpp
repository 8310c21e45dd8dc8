// datagen: writes the prototype lists ("Snf") and the default rule tables
// ("Inf") of the program folder with the object store, from the picture
// catalogues shared with the art generator and the tables of data/rules.md.
// Usage: datagen <data folder> <program folder>.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/datagen/prototype_lists.hpp"
#include "tools/datagen/rule_tables.hpp"
#include "common/store/object_store.hpp"

namespace fs = std::filesystem;

namespace {

void write_stored(const fs::path& file, const qv7::ref<qv7::ANY>& root) {
  fs::create_directories(file.parent_path());
  const std::string bytes = qv7::store_bytes(root);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: datagen <data folder> <program folder>\n");
    return 2;
  }
  const fs::path data = argv[1];
  const fs::path out = argv[2];
  try {
    const qv7::datagen::RuleTables rules(data / "rules.md");
    for (const auto& [name, root] : qv7::datagen::stored_files(rules)) write_stored(out / name, root);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
