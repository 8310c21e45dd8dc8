/*
 * Turns a bare picture name into a loaded bitmap: the window's path list gives the entry, which is
 * put behind the program folder and read. The two public functions differ only in the list they
 * ask.
 */
#include "game/dialogs/base/dialog_pictures.hpp"

#include "common/core/failure.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"

namespace qv7::game {

namespace {

// Folder and entry are joined without adding a separator, so one of them has to bring it. The
// first failure gives the name asked for, the second the listed entry, which tells a missing
// listing from an unreadable file. A picture that is returned is never null.
std::shared_ptr<plat::Bitmap> load_listed_picture(const std::string& execution_path,
                                                  const std::optional<std::string>& entry, const std::string& name) {
  if (!entry) throw FAILURE("Could not find " + name);
  std::shared_ptr<plat::Bitmap> picture = plat::Bitmap::load_bmp(plat::host_path(execution_path + *entry));
  if (!picture) throw FAILURE("Could not load " + *entry);
  return picture;
}

}  // namespace

std::shared_ptr<plat::Bitmap> load_dialog_picture(const std::string& execution_path,
                                                  const GAME_INITIALIZATION_WINDOW& window, const std::string& name) {
  return load_listed_picture(execution_path, window.interface_file_path(name), name);
}

std::shared_ptr<plat::Bitmap> load_map_picture(const std::string& execution_path,
                                               const GAME_INITIALIZATION_WINDOW& window, const std::string& name) {
  return load_listed_picture(execution_path, window.bitmap_file_path(name), name);
}

}  // namespace qv7::game
