#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.

#include <string>

namespace qv7::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Host path, without a trailing "/".
  const std::string& host() const { return host_; }
  // The same folder in the program's form, with a trailing "\".
  std::string program() const;
  // Fills the folder with a program folder: the picture and sound folders'
  // files are linked, not copied (hundreds of megabytes a test), the rest
  // is copied. write replaces a link, so a test never changes the original.
  void fill_with_program_folder(const std::string& program_folder) const;
  // Writes a file below the folder (relative host path; parents created).
  void write(const std::string& relative, const std::string& content) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;

 private:
  std::string host_;
};

}  // namespace qv7::test
