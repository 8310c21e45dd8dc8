#pragma once
// Ports for test programs that listen on this machine, shared by every test
// program that runs at the same time.

#include <cstdint>

namespace qv7::test {

// A port nobody listens on and no other test program has taken, held for
// this process until it ends; 0 when none is free.
std::uint16_t claimed_free_port();

}  // namespace qv7::test
