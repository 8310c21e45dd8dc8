#include "common/store/object_store.hpp"

#include <cstring>

#include "common/serial/archive.hpp"
#include "common/serial/stored_read_checks.hpp"
#include "common/store/stored_checks.hpp"

CEREAL_FORCE_DYNAMIC_INIT(qv7_stored_types)
CEREAL_FORCE_DYNAMIC_INIT(qv7_campaign_types)
CEREAL_FORCE_DYNAMIC_INIT(qv7_saved_game_types)
CEREAL_FORCE_DYNAMIC_INIT(qv7_data_file_types)

namespace qv7 {

namespace {
constexpr char magic[4] = {'Q', 'V', '7', 'S'};
// Raise it with every change of a stored class's attributes: files of the
// old layout then read as Void instead of as garbage.
constexpr std::uint32_t format_number = 2;

// The graph of root, written after the magic at the end of bytes.
void write_stored_form(std::string& bytes, const ref<ANY>& root) {
  bytes.append(magic, sizeof magic);
  stored_form_writer writer(bytes);
  writer(format_number, root);
}

// The root read back from bytes written by write_stored_form; throws on
// anything wrong, including bytes left over.
ref<ANY> read_stored_form(std::string_view bytes) {
  if (bytes.size() < sizeof magic || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
    throw FAILURE("Not a stored object");
  stored_form_reader reader(bytes.substr(sizeof magic));
  stored_read_scope scope(reader);
  std::uint32_t number = 0;
  reader(number);
  if (number != format_number) throw FAILURE("Stored object of another format");
  ref<ANY> root;
  reader(root);
  if (reader.left() != 0) throw FAILURE("Bytes after the stored object");
  return root;
}

thread_local std::string twin_buffer;
thread_local std::string equal_buffer;
thread_local std::string other_equal_buffer;
}  // namespace


std::string store_bytes(const ref<ANY>& root) {
  std::string bytes;
  write_stored_form(bytes, root);
  return bytes;
}

ref<ANY> retrieve_bytes(std::string_view bytes) {
  try {
    ref<ANY> root = read_stored_form(bytes);
    if (root && !passes_stored_checks(*root)) return nullptr;
    return root;
  } catch (...) {
    return nullptr;
  }
}

ref<ANY> deep_twin(const ref<ANY>& root) {
  if (!root) return nullptr;
  std::string& bytes = twin_buffer;
  bytes.clear();
  write_stored_form(bytes, root);
  return read_stored_form(bytes);
}

bool deep_equal(const ref<ANY>& a, const ref<ANY>& b) {
  if (!a || !b) return a == b;
  if (a == b) return true;
  if (typeid(*a) != typeid(*b)) return false;
  equal_buffer.clear();
  write_stored_form(equal_buffer, a);
  other_equal_buffer.clear();
  write_stored_form(other_equal_buffer, b);
  return equal_buffer == other_equal_buffer;
}

}  // namespace qv7
