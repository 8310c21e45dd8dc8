#include "common/store/object_store.hpp"

#include <sstream>

#include "common/store/archive.hpp"

CEREAL_FORCE_DYNAMIC_INIT(qv7_stored_types)
CEREAL_FORCE_DYNAMIC_INIT(qv7_campaign_types)
CEREAL_FORCE_DYNAMIC_INIT(qv7_saved_game_types)

namespace qv7 {

namespace {
constexpr char magic[4] = {'Q', 'V', '7', 'S'};
constexpr std::uint32_t format_number = 1;

// Bytes of the input being retrieved; no stored count may exceed it.
thread_local std::uint64_t input_budget = 0;
}  // namespace

void check_stored_count(std::uint64_t count) {
  if (count > input_budget) throw FAILURE("Stored count larger than the file");
}

std::string store_bytes(const ref<ANY>& root) {
  std::ostringstream out(std::ios::binary);
  out.write(magic, sizeof magic);
  {
    cereal::PortableBinaryOutputArchive archive(out);
    archive(format_number, root);
  }
  return std::move(out).str();
}

ref<ANY> retrieve_bytes(const std::string& bytes) {
  if (bytes.size() < sizeof magic || bytes.compare(0, sizeof magic, magic, sizeof magic) != 0) return nullptr;
  try {
    std::istringstream in(bytes.substr(sizeof magic), std::ios::binary);
    input_budget = bytes.size();
    cereal::PortableBinaryInputArchive archive(in);
    std::uint32_t number = 0;
    archive(number);
    if (number != format_number) return nullptr;
    ref<ANY> root;
    archive(root);
    return root;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace qv7
