#pragma once
// The general object store: an object and everything it reaches, written to
// bytes or a file and read back with its sharing kept. Retrieval takes
// outside input (campaigns and saved games from other players, network
// messages): a missing, damaged, foreign, version-mismatched or hostile
// input reads as Void, never as a crash or a huge allocation.

#include <string>
#include <string_view>

#include "common/core/any.hpp"

namespace qv7 {

// The stored form: the magic "QV7S", then the archive with the format
// number and the root. Throws FAILURE when the graph cannot be written.
std::string store_bytes(const ref<ANY>& root);
// The root of stored bytes, or Void when they are not a sound stored object
// of this format (see passes_stored_checks for what sound means).
ref<ANY> retrieve_bytes(std::string_view bytes);

// A copy of the whole graph that shares nothing with the original but
// keeps the sharing inside it. Void gives Void.
ref<ANY> deep_twin(const ref<ANY>& root);
template <class T>
ref<T> deep_twin(const ref<T>& root) {
  return std::static_pointer_cast<T>(deep_twin(std::static_pointer_cast<ANY>(root)));
}

// Same dynamic type and equal stored forms (Void equals only Void). Cheap
// enough to run many times a second on a whole campaign: nothing is
// allocated once the buffers have grown to the graph's size.
bool deep_equal(const ref<ANY>& a, const ref<ANY>& b);

// Files. Paths are the program's form, with "\" between folders.
enum class store_outcome {
  stored,
  // The file exists and is not writable; nothing was written. The caller
  // reports it ("File was not writable") and goes on.
  not_writable,
};
// Writes the graph to a temporary file beside path and renames it over
// path, so a failure midway leaves the previous file as it was. Any other
// failure throws FAILURE.
store_outcome store(const ref<ANY>& root, const std::string& path);
// The root stored in the file, or Void when the file is missing, unreadable
// or not a sound stored object. The file is closed on return.
ref<ANY> retrieve(const std::string& path);

}  // namespace qv7
