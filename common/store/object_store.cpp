#include "common/store/object_store.hpp"

#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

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

// Reads straight from the caller's bytes, and tells how many are left.
class memory_input : public std::streambuf, public stored_input_bytes {
 public:
  explicit memory_input(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
  std::uint64_t left() const override { return static_cast<std::uint64_t>(egptr() - gptr()); }
};

// Appends to a string kept between calls, so its capacity is reused.
class memory_output : public std::streambuf {
 public:
  explicit memory_output(std::string& target) : target_(target) { target_.clear(); }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    target_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) target_.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  std::string& target_;
};

// Compares what is written with an earlier stored form and stops the
// writer at the first difference.
struct stored_forms_differ {};
class comparing_output : public std::streambuf {
 public:
  explicit comparing_output(const std::string& expected) : expected_(expected) {}
  bool at_end() const { return position_ == expected_.size(); }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto size = static_cast<std::size_t>(n);
    if (size > expected_.size() - position_ || std::memcmp(expected_.data() + position_, s, size) != 0)
      throw stored_forms_differ{};
    position_ += size;
    return n;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
  }

 private:
  const std::string& expected_;
  std::size_t position_ = 0;
};

// The graph of root, written after the magic into out.
void write_stored_form(std::streambuf& buffer, const ref<ANY>& root) {
  buffer.sputn(magic, sizeof magic);
  std::ostream out(&buffer);
  cereal::PortableBinaryOutputArchive archive(out);
  archive(format_number, root);
}

// The root read back from bytes written by write_stored_form; throws on
// anything wrong, including bytes left over.
ref<ANY> read_stored_form(std::string_view bytes) {
  if (bytes.size() < sizeof magic || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
    throw FAILURE("Not a stored object");
  memory_input buffer(bytes.substr(sizeof magic));
  stored_read_scope scope(buffer);
  std::istream in(&buffer);
  ref<ANY> root;
  {
    cereal::PortableBinaryInputArchive archive(in);
    std::uint32_t number = 0;
    archive(number);
    if (number != format_number) throw FAILURE("Stored object of another format");
    archive(root);
  }
  if (buffer.left() != 0) throw FAILURE("Bytes after the stored object");
  return root;
}

thread_local std::string twin_buffer;
thread_local std::string equal_buffer;
}  // namespace


std::string store_bytes(const ref<ANY>& root) {
  std::string bytes;
  memory_output buffer(bytes);
  try {
    write_stored_form(buffer, root);
  } catch (const FAILURE&) {
    throw;
  } catch (const std::exception& e) {
    // cereal's own faults: a class that is not registered, ...
    throw FAILURE(std::string("Cannot store the object: ") + e.what());
  }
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
  {
    memory_output buffer(bytes);
    write_stored_form(buffer, root);
  }
  return read_stored_form(bytes);
}

bool deep_equal(const ref<ANY>& a, const ref<ANY>& b) {
  if (!a || !b) return a == b;
  if (a == b) return true;
  if (typeid(*a) != typeid(*b)) return false;
  {
    memory_output buffer(equal_buffer);
    write_stored_form(buffer, a);
  }
  comparing_output compare(equal_buffer);
  try {
    write_stored_form(compare, b);
  } catch (const stored_forms_differ&) {
    return false;
  }
  return compare.at_end();
}

}  // namespace qv7
