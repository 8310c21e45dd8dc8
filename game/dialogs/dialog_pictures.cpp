/*
 * Finds a picture's path by name through the window and loads it from under the execution path. A
 * failed lookup and a failed load throw different messages, so callers get a picture and never
 * null.
 */
#include "game/dialogs/dialog_pictures.hpp"

#include "common/core/failure.hpp"
#include "game/game_initialization_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/bitmap.hpp"

namespace qv7::game {

std::shared_ptr<plat::Bitmap> load_dialog_picture(const std::string& execution_path,
                                                  const GAME_INITIALIZATION_WINDOW& window, const std::string& name) {
  const std::optional<std::string> entry = window.interface_file_path(name);
  if (!entry) throw FAILURE("Could not find " + name);
  // The two parts are joined without a separator, so one of them has to bring it.
  std::shared_ptr<plat::Bitmap> picture = plat::Bitmap::load_bmp(plat::host_path(execution_path + *entry));
  if (!picture) throw FAILURE("Could not load " + *entry);
  return picture;
}

}  // namespace qv7::game
