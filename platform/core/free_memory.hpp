#pragma once
// Hands the heap's free pages back to the system, so that memory released
// in bulk (a game's campaign and pictures) leaves the process's resident
// size too, where the C library offers it.

namespace plat {

void return_free_memory();

}  // namespace plat
