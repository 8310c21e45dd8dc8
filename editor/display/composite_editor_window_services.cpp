// The editor window's services: the bitmap path list, the two boxes beside
// the map, the name tables and the window title.

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/scroll_bar.hpp"

namespace qv7::editor {

// Collects the bitmap paths from the support files, finds them by file name, and supplies the
// window's side boxes, name tables and title. set_support_file_paths has to run before
// bitmap_file_path, which searches the list filled here and throws when a name is not in it. The
// name tables and the title take their words from localized_text, so the text list has to be set
// before they are asked for.
void COMPOSITE_EDITOR_WINDOW::set_support_file_paths() {
  try {
    // Emptied first, so that a second call does not list the bitmaps twice.
    bitmap_path_list_.clear();
    const auto& files = support_files();
    for (std::int32_t i = files->lower(); i <= files->upper(); ++i) {
      const std::string& entry = files->item(i);
      // The comparison is case-sensitive, so an entry ending in ".BMP" is left out. The size test
      // comes before the subtraction, which would wrap round for an entry shorter than four
      // characters.
      if (entry.find("Bitmaps\\") != std::string::npos && entry.size() >= 4 &&
          entry.compare(entry.size() - 4, 4, ".bmp") == 0) {
        bitmap_path_list_.push_back(entry);
      }
    }
    set_localized_text_list(execution_path() + "localization.txt");
  } catch (...) {
    rescue("set_support_file_paths");
  }
}

// The result is the entry as listed; the sheet loaders put execution_path() in front of it.
std::string COMPOSITE_EDITOR_WINDOW::bitmap_file_path(const std::string& name) const {
  for (const std::string& entry : bitmap_path_list_) {
    const std::size_t slash = entry.rfind('\\');
    // Compares the whole last part of the path, so "flag_sprites.bmp" does not match
    // "military_flag_sprites.bmp". The first match wins.
    if (entry.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0) return entry;
  }
  throw FAILURE("No bitmap " + name);
}

// 130 pixels wide and 92 high, set against the left side of the scroll bar.
plat::Rect COMPOSITE_EDITOR_WINDOW::current_sprite_rect() const {
  const std::int32_t right = client_rect().right - scroll_bar_->rect().width();
  return plat::Rect{right - 130, game_rect_.top - 1, right, game_rect_.top - 1 + 92};
}

// Begins 37 pixels below the bottom of the current sprite box. The row of a click is counted from
// this top, so moving it moves the rows too.
plat::Rect COMPOSITE_EDITOR_WINDOW::sprite_array_rect() const {
  const std::int32_t right = client_rect().right - scroll_bar_->rect().width();
  return plat::Rect{right - 130, game_rect_.top + 128, right, game_rect_.bottom + 2};
}

namespace {

ref<ARRAY<std::string>> names(std::int32_t lower, const std::vector<std::string>& texts) {
  // The bounds are inclusive: three texts from lower 1 give 1 to 3, and no texts give an upper
  // bound one below the lower.
  auto array = std::make_shared<ARRAY<std::string>>(lower, lower + static_cast<std::int32_t>(texts.size()) - 1);
  for (std::size_t i = 0; i < texts.size(); ++i) array->put(texts[i], lower + static_cast<std::int32_t>(i));
  return array;
}

}  // namespace

// The place in the list is the country id that the status texts look up, from 0 for the sea to 45,
// so a key must keep its place.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::country_names() {
  static const char* const keys[] = {
      "#SEA=",        "#UK=",          "#FRANCE=",       "#USA=",          "#USSR=",        "#GERMANY=",
      "#ITALY=",      "#NEUTRAL=",     "#ALBANIA=",      "#ALGERIA=",      "#AUSTRIA=",     "#BALTIC_STATES=",
      "#BENELUX=",    "#BULGARIA=",    "#CANADA=",       "#CZECHOSLOVAKIA=", "#DENMARK=",   "#EGYPT=",
      "#ESTONIA=",    "#FINLAND=",     "#GREECE=",       "#HUNGARY=",      "#ICELAND=",     "#IRAN=",
      "#IRAQ=",       "#IRELAND=",     "#JORDAN=",       "#LIBYA=",        "#LITHUANIA=",   "#LUXEMBOURG=",
      "#MOROCCO=",    "#NETHERLANDS=", "#NORWAY=",       "#POLAND=",       "#PORTUGAL=",    "#REPUBLICAN_SPAIN=",
      "#ROMANIA=",    "#SAUDI_ARABIA=", "#SPAIN=",       "#SWEDEN=",       "#SWITZERLAND=", "#SYRIA=",
      "#TUNISIA=",    "#TURKEY=",      "#VICHY_FRANCE=", "#YUGOSLAVIA="};
  std::vector<std::string> texts;
  for (const char* key : keys) texts.push_back(localized_text(key));
  return names(0, texts);
}

// Starts at 1 because a tile's type id is the index.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::movement_type_names() {
  return names(1, {localized_text("#LAND="), localized_text("#WATER="), localized_text("#LAND_+_WATER=")});
}

// Clockwise from north in eighths of a turn: 0 is north, 3 south east, 7 north west.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::direction_names() {
  const std::string n = localized_text("#NORTH="), e = localized_text("#EAST=");
  const std::string s = localized_text("#SOUTH="), w = localized_text("#WEST=");
  return names(0, {n, n + " " + e, e, s + " " + e, s, s + " " + w, w, n + " " + w});
}

std::string COMPOSITE_EDITOR_WINDOW::editor_title() {
  // A static, so all editor windows share the one title text.
  static ONCE<std::string> once;
  return once.get([this] { return localized_text("#EDITOR_TITLE=") + " " + version(); });
}

void COMPOSITE_EDITOR_WINDOW::set_window_title() {
  set_title(editor_title() + " - " + (file_name_.empty() ? localized_text("#UNTITLED=") : file_name_));
}

}  // namespace qv7::editor
