#include "common/serial/stored_form_reader.hpp"

#include "common/core/failure.hpp"

namespace qv7 {

namespace detail {

namespace {

struct READABLE_TYPES {
  std::unordered_map<std::string, readable_type_entry> by_name;
};
READABLE_TYPES& readable_types() {
  static READABLE_TYPES types;
  return types;
}

}  // namespace

void enter_readable_type(const char* name, const readable_type_entry& entry) {
  // The first class entered under a name keeps it, as in cereal's bindings.
  readable_types().by_name.emplace(name, entry);
}

const readable_type_entry* find_readable_type(std::string_view name) {
  const auto& by_name = readable_types().by_name;
  const auto found = by_name.find(std::string(name));
  return found == by_name.end() ? nullptr : &found->second;
}

}  // namespace detail

stored_form_reader::stored_form_reader(std::string_view bytes)
    : cursor_(bytes.data()), end_(bytes.data() + bytes.size()) {
  // The writer marks its data little-endian, as this host is; cereal's
  // archive would have turned the bytes of every number of other data.
  std::uint8_t little_endian = 0;
  read(little_endian);
  if (little_endian != 1) throw_fault("Stored data not little-endian");
}

void stored_form_reader::throw_fault(const char* what) { throw FAILURE(what); }

const detail::readable_type_entry& stored_form_reader::stored_type(std::uint32_t number) {
  if (number & new_mark) {
    std::string name;
    read(name);
    const detail::readable_type_entry* entry = detail::find_readable_type(name);
    if (!entry) throw_fault("Stored object of an unknown class");
    // A number named again keeps, for later references, the class it first
    // named, as cereal's archive did.
    types_.emplace(number & ~new_mark, entry);
    return *entry;
  }
  const auto found = types_.find(number);
  if (found == types_.end()) throw_fault("Stored type number not named before");
  return *found->second;
}

}  // namespace qv7
