#pragma once
// The IPv4 addresses of this machine's network interfaces that another
// machine could reach, in dotted form and interface order. The host name is
// not resolved: on many systems it names 127.0.1.1, which no peer can use.

#include <string>
#include <vector>

namespace plat {

// Up, non-loopback interfaces; empty when there is none.
std::vector<std::string> local_addresses();

}  // namespace plat
