// Preloaded into a program (LD_PRELOAD), this ends it with SIGKILL at one step of its saves, as a
// kill from outside or a power cut would, while the program itself stays as it was built.
//
// VARDUNE_KILL_AT_STEP=N counts from 0 each call that touches a scratch file of the disk layer: a
// write into one (the kill comes after half of its bytes), the sync of one, a link or rename from
// or to one, and the removal of one that is there. The setting is dropped at the start, so that a
// program handed over to is not killed in its turn.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

long steps_left = -1;  // No kill.

[[gnu::constructor]] void ReadSetting() {
  if (const char* setting = std::getenv("VARDUNE_KILL_AT_STEP")) {
    steps_left = std::strtol(setting, nullptr, 10);
    unsetenv("VARDUNE_KILL_AT_STEP");
  }
}

bool IsScratch(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return path.substr(slash == std::string_view::npos ? 0 : slash + 1).starts_with(".vardune-");
}

bool IsScratch(int descriptor) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size());
  return length > 0 && IsScratch(std::string_view(path.data(), static_cast<std::size_t>(length)));
}

// Counts a step, and says whether this is the one to die at.
bool IsLastStep() {
  if (steps_left < 0) return false;
  --steps_left;
  return steps_left < 0;
}

void Die() { raise(SIGKILL); }

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library's headers name the parameters in its own reserved style.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
  if (steps_left >= 0 && IsScratch(descriptor) && IsLastStep()) {
    (void)next(descriptor, bytes, count / 2);
    Die();
  }
  return next(descriptor, bytes, count);
}

int fsync(int descriptor) {
  static auto* const next = Next<int(int)>("fsync");
  if (steps_left >= 0 && IsScratch(descriptor) && IsLastStep()) Die();
  return next(descriptor);
}

int link(const char* from, const char* to) {
  static auto* const next = Next<int(const char*, const char*)>("link");
  if ((IsScratch(from) || IsScratch(to)) && IsLastStep()) Die();
  return next(from, to);
}

int rename(const char* from, const char* to) {
  static auto* const next = Next<int(const char*, const char*)>("rename");
  if ((IsScratch(from) || IsScratch(to)) && IsLastStep()) Die();
  return next(from, to);
}

int unlink(const char* path) {
  static auto* const next = Next<int(const char*)>("unlink");
  if (IsScratch(path) && access(path, F_OK) == 0 && IsLastStep()) Die();
  return next(path);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
