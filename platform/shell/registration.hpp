#pragma once
// The graphics library registration checks that the program makes at
// start-up. This system has no such registration: the library is always
// present and registered, and registering it is never needed.

namespace plat {

// The library file is found (in the system or the program's folder).
inline bool graphics_library_present() { return true; }
// Its class is registered.
inline bool graphics_library_registered() { return true; }
// Registering succeeds without running anything; answers the exit code 0.
inline int register_graphics_library() { return 0; }

}  // namespace plat
