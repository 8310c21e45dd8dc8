#pragma once
// The general object store: an object and everything it reaches, written to
// bytes and read back with its sharing kept. A damaged, foreign or hostile
// input reads as Void, never as a crash.

#include <string>

#include "common/core/any.hpp"

namespace qv7 {

// The stored form: header (magic "QV7S", format number) and the archive.
std::string store_bytes(const ref<ANY>& root);
// Void when the bytes are not a stored object of this format.
ref<ANY> retrieve_bytes(const std::string& bytes);

}  // namespace qv7
