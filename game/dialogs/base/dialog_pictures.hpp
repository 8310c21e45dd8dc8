#pragma once
// The pictures of the game's dialogs: interface bitmaps found by bare name
// through the game window's interface path list, under the program folder.

#include <memory>
#include <string>

namespace plat {
class Bitmap;
}

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW;

// The picture, or a failure naming the file when it is not listed or
// cannot be read.
std::shared_ptr<plat::Bitmap> load_dialog_picture(const std::string& execution_path,
                                                  const GAME_INITIALIZATION_WINDOW& window, const std::string& name);
// The same for a map bitmap, through the bitmap path list.
std::shared_ptr<plat::Bitmap> load_map_picture(const std::string& execution_path,
                                               const GAME_INITIALIZATION_WINDOW& window, const std::string& name);

}  // namespace qv7::game
