// An open host file that is closed when its scope ends.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace vardune {

class Descriptor {
 public:
  // False when the file could not be opened; errno then says why.
  Descriptor(const std::filesystem::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  static constexpr mode_t kNewFileMode = 0666;
  int number_;
};

}  // namespace vardune
