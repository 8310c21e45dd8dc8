#pragma once
// Starting external programs without waiting for them: the help viewer, the
// text editor for script files, or a program named by the settings. The
// child runs detached (its own session, never a zombie of ours); a failure
// to start it is reported by the result only, which a program that ends
// with a failure within a second of its start gives later (see
// ProgramStart). No call waits for the program.

#include <functional>
#include <string>
#include <vector>

#include "platform/shell/program_start.hpp"

namespace plat {

// Runs argv[0] (looked up in PATH) with the arguments.
ProgramStart spawn_detached(const std::vector<std::string>& argv);

// Opens the file (a host path) with the program: its words, then the file as
// one last argument, with no shell between; an empty program means the
// desktop's default opener.
ProgramStart open_with(const std::vector<std::string>& program, const std::string& file);

// Splits a command line the way the program's settings write it: blanks
// separate words, double quotes group them ("C:\x y\ed.exe" "file").
std::vector<std::string> split_command_line(const std::string& line);

// Runs a command line of the program's own form. The program names it knows
// map to this system: "hh.exe" (the help viewer) to xdg-open, "notepad.exe"
// to $VISUAL, else $EDITOR, else xdg-open. Arguments holding '\' are paths
// and get '/' instead.
ProgramStart run_command_line(const std::string& line);

// Replaces the starting of programs (tests, the headless host): the hook gets
// the final argv and answers whether it "started".
using SpawnHook = std::function<bool(const std::vector<std::string>&)>;
SpawnHook set_spawn_hook(SpawnHook hook);

}  // namespace plat
