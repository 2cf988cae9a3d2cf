/*
 * Ends the program or puts another in its place, and reports the free memory. Both ways out tell
 * the host first, then let go of it with SetHost(nullptr) before the process exits or is replaced.
 */
#include "platform/process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/disk/host_paths.h"
#include "platform/hosts/host.h"
#include "platform/rendering.h"

namespace vardune {
namespace {

// The screen goes away with the host, so its last text moves to the standard output.
void PrintLastScreen() {
  std::string text;
  for (const std::string& row : TextRows(TheDisplay())) {
    // In a blank row nothing is found, and npos + 1 wraps to 0, which leaves an empty line.
    text += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
  }
  text.erase(text.find_last_not_of('\n') + 1);
  text.erase(0, text.find_first_not_of('\n'));
  if (!text.empty()) std::puts(text.c_str());
}

}  // namespace

ErrorCode ReplaceProcess(std::string_view executable) {
  TheHost().BeforeHandOver(executable);
  // Looked up while the host is still set, so a missing program returns to a caller that has its
  // screen.
  const std::optional<std::filesystem::path> file = FileBesideProgram(executable);
  if (!file) return ErrorCode::kFileNotFound;
  CarryLockKeysOver();
  SetHost(nullptr);
  // Returns only on failure, and by then the host is gone.
  execl(file->c_str(), file->c_str(), nullptr);
  return ErrorCode::kAccessDenied;
}

void EndProgram() {
  TheHost().BeforeEnd();
  SetHost(nullptr);
  PrintLastScreen();
  std::exit(EXIT_SUCCESS);
}

std::int64_t FreeMemory() {
  constexpr std::int64_t kPlenty = 512 << 20;
  return std::min(std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE), kPlenty);
}

}  // namespace vardune
