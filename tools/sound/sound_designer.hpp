#pragma once
// Designs every sound of the program folder's "Sound" sub-folder.
#include <string>
#include <vector>

#include "tools/sound/synth.hpp"

namespace qv7::sound {

struct SoundFile {
  std::string name;  // file name, as in the support-file list
  Buffer samples;
  int channels = 1;
};

class SoundDesigner {
 public:
  std::vector<SoundFile> design_all();
};

}  // namespace qv7::sound
