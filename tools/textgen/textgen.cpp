// textgen: writes the localization text, the settings files and the script
// templates into the program folder, after checking them against the key
// lists of both programs. Usage: textgen <data folder> <program folder>.
// Any problem stops the build with a message naming the file and the fault.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/validate/support_check.hpp"

namespace fs = std::filesystem;
using namespace qv7::tools;

namespace {

int failures = 0;

void report(const std::string& file, const Problems& problems) {
  for (const auto& p : problems) std::fprintf(stderr, "textgen: %s: %s\n", file.c_str(), p.c_str());
  failures += static_cast<int>(problems.size());
}

void write_file(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) report(file.string(), {"cannot be written"});
}

// Union of both key lists, each key once, in the order of first appearance.
std::vector<std::string> all_keys(const fs::path& lists) {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  for (const char* name : {"game_keys.txt", "editor_keys.txt"})
    for (const auto& key : read_list(lists / name))
      if (seen.insert(key).second) keys.push_back(key);
  return keys;
}

// The source holds "#KEY=text" entries, blank lines and "//" remarks. The
// written file keeps the entries only, in key-list order, so no remark can
// quote a key ahead of its own line.
void write_localization(const fs::path& data, const fs::path& out) {
  const fs::path source = data / "text" / "localization.txt";
  const auto keys = all_keys(data / "lists");
  std::vector<std::string> entries;
  for (const auto& line : split_lines(read_text(source))) {
    const std::string t = trimmed(line);
    if (t.empty() || t.rfind("//", 0) == 0) continue;
    entries.push_back(t);
  }
  std::string text;
  std::set<std::string> used;
  for (const auto& key : keys)
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].rfind(key, 0) == 0 && used.insert(entries[i]).second) {
        text += entries[i] + "\n";
        break;
      }
  Problems problems;
  for (const auto& e : entries)
    if (!used.count(e)) problems.push_back("entry of no listed key: " + e);
  const std::string source_text = [&] {
    std::string s;
    for (const auto& e : entries) s += e + "\n";
    return s;
  }();
  for (auto& p : check_localization(source_text, keys)) problems.push_back(p);
  report(source.string(), problems);
  write_file(out / "localization.txt", text);
}

void write_settings(const fs::path& data, const fs::path& out, const std::string& name, const std::string& keys,
                    const fs::path& target) {
  const fs::path source = data / "settings" / name;
  const std::string text = read_text(source);
  report(source.string(), check_settings(text, read_list(data / "lists" / keys)));
  write_file(out / target, text);
}

void write_templates(const fs::path& data, const fs::path& out, const std::string& folder) {
  const fs::path dir = data / "templates" / folder;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string text = read_text(entry.path());
    report(entry.path().string(), check_template(text));
    write_file(out / "Templates" / folder / entry.path().filename(), text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: textgen <data folder> <program folder>\n");
    return 2;
  }
  const fs::path data = argv[1];
  const fs::path out = argv[2];
  try {
    write_localization(data, out);
    write_settings(data, out, "qv7.ini", "game_settings_keys.txt", "qv7.ini");
    write_settings(data, out, "editor.ini", "editor_settings_keys.txt", "editor.ini");
    write_settings(data, out, "campaign.ini", "campaign_settings_keys.txt", fs::path("Templates") / "campaign.ini");
    write_templates(data, out, "Events");
    write_templates(data, out, "AI");
    // The editor's F1 page, named by "#EDITOR_HELP_FILE=" in editor.ini.
    write_file(out / "QV7 Editor Help.html", read_text(data / "help" / "editor_help.html"));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "textgen: %s\n", e.what());
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
