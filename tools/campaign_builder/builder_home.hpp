#pragma once
// The editor's working folder while the builder saves a campaign through it:
// a scratch folder beside the program folder whose entries link to the
// program folder's, except the editor's settings file, which is a private
// copy without the protected campaign names. The editor reads the program's
// files and writes its campaigns through the link to "Campaigns", while
// whatever it writes of its own (settings, error log) stays in the scratch
// folder, which goes with the object.

#include <filesystem>

namespace qv7::campaign_build {

class BuilderHome {
 public:
  // A fresh home for the builds of the one source folder (two campaigns may
  // be built at once); the program folder's campaigns folder is made first.
  BuilderHome(const std::filesystem::path& program_folder, const std::filesystem::path& source_folder);
  ~BuilderHome();
  BuilderHome(const BuilderHome&) = delete;
  BuilderHome& operator=(const BuilderHome&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace qv7::campaign_build
