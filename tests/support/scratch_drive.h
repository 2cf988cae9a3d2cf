// An empty drive C: for one test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vardune {

// Makes a temporary directory the working directory, and so C:\, until its scope ends. It also
// mends a disk that the test broke.
class ScratchDrive {
 public:
  ScratchDrive();
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;
  ~ScratchDrive();

  const std::filesystem::path& Root() const { return root_; }

  // By host name, past the code under test. Reading a missing file gives "".
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;

  // The names in the root, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace vardune
