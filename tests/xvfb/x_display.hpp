#pragma once
// What the on-screen tests do on an X display from outside: start a program
// (in a folder, on a display), run a command such as xdotool to its end, and
// take the whole screen through xwd. An empty display is the test's own
// ($DISPLAY).

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"

namespace xtest {

// The started program's process id, -1 when it could not start.
pid_t spawn(const std::vector<std::string>& argv, const std::string& folder = "", const std::string& display = "");
// The command's exit code, -1 when it did not end normally.
int run(const std::vector<std::string>& argv, const std::string& display = "");
// The screen as a bitmap (xwd's picture, written to the scratch file), Void
// when xwd failed.
std::shared_ptr<plat::Bitmap> screen_shot(const std::string& scratch, const std::string& display = "");

// A new scratch folder under $TMPDIR (else /tmp), its name begun with the
// stem; empty when it cannot be made.
std::string scratch_folder(const std::string& stem);
// The environment of the programs a test starts: no sound device, and no
// leak report at their end (the X libraries keep allocations until the
// process ends; the programs' own leaks are checked by the headless
// scenarios).
void set_program_environment();

}  // namespace xtest
