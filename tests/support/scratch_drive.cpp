/*
 * Gives a test a temporary directory of its own as the working directory, and takes it away again.
 * The constructor notes where the process was, and the destructor goes back there before it
 * removes the tree. In between, the helpers reach files under the root directly through the host's
 * file system.
 */
#include "support/scratch_drive.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/disk/files.h"

namespace vardune {

namespace fs = std::filesystem;

ScratchDrive::ScratchDrive() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "vardune-XXXXXX";
  // mkdtemp replaces the six X in the buffer itself, so name holds the real path afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary directory");
  root_ = name;
  fs::current_path(root_);
}

ScratchDrive::~ScratchDrive() {
  SetDiskFaultHook({});
  SetDiskNoticeHandler({});
  // The error code overloads keep a failed clean-up from throwing out of the destructor.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(root_, ignored);
}

void ScratchDrive::Write(const std::string& name, const std::string& bytes) const {
  fs::create_directories((root_ / name).parent_path());
  std::ofstream(root_ / name, std::ios::binary) << bytes;
}

std::string ScratchDrive::Read(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(root_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

bool ScratchDrive::Has(const std::string& name) const { return fs::exists(root_ / name); }

std::vector<std::string> ScratchDrive::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

}  // namespace vardune
