/*
 * Picks a host from the environment when one is first needed and keeps it until SetHost replaces
 * it. An explicit VARDUNE_DISPLAY decides alone; otherwise a script comes first, then a desktop,
 * then the terminal. The lock keys live apart from the host: they are taken from their carried
 * variable when the devices are first asked for, and written back for the next program.
 */
#include "platform/hosts/host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/hosts/carry_over.h"
#include "platform/hosts/script_host.h"
#include "platform/hosts/terminal_host.h"
#include "platform/hosts/terminal_modes.h"
#include "platform/hosts/window_host.h"

namespace vardune {
namespace {

constexpr char kLocksVariable[] = "VARDUNE_CARRIED_LOCKS";

std::unique_ptr<Host>& PresentHost() {
  static std::unique_ptr<Host> host;
  return host;
}

std::string_view Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? "" : value;
}

std::unique_ptr<Host> OrExit(std::unique_ptr<Host> host, const char* problem) {
  if (host) return host;
  std::fprintf(stderr, "VARDUNE cannot start: %s.\n", problem);
  std::exit(EXIT_FAILURE);
}

std::unique_ptr<Host> OpenChosenHost() {
  const std::string_view wanted = Setting("VARDUNE_DISPLAY");
  if (wanted == "script") return OpenScriptHost();
  if (wanted == "window") return OrExit(OpenWindowHost(), "no window can be opened");
  if (wanted == "terminal") return OrExit(OpenTerminalHost(), "there is no terminal");
  if (!wanted.empty()) return OrExit(nullptr, "VARDUNE_DISPLAY must be window, terminal or script");
  if (!Setting("VARDUNE_SCRIPT").empty()) return OpenScriptHost();
  if (!Setting("DISPLAY").empty() || !Setting("WAYLAND_DISPLAY").empty()) {
    // The desktop is only inferred here, so a window that fails to open leaves the terminal its
    // turn, whereas an explicit "window" would exit.
    if (std::unique_ptr<Host> window = OpenWindowHost()) return window;
  }
  return OrExit(OpenTerminalHost(), "there is neither a desktop nor a terminal");
}

// A terminal host takes over the terminal that the previous program left raw for it; any other
// gives it back to the user.
std::unique_ptr<Host> OpenHost() {
  std::unique_ptr<Host> host = OpenChosenHost();
  ReleaseHeldTerminal();
  return host;
}

LockKeys CarriedLockKeys() {
  const std::vector<int> locks = TakeCarriedOver(kLocksVariable);
  // Any other count, such as none when nothing was carried, leaves the default lock keys. The
  // order of the four must match CarryLockKeysOver.
  if (locks.size() != 4) return {};
  return {locks[0] != 0, locks[1] != 0, locks[2] != 0, locks[3] != 0};
}

}  // namespace

Host& TheHost() {
  if (!PresentHost()) PresentHost() = OpenHost();
  return *PresentHost();
}

// The assignment destroys the old host after storing the new one, so a successor already exists
// when the old destructor runs.
void SetHost(std::unique_ptr<Host> host) { PresentHost() = std::move(host); }

Devices& TheDevices() {
  static Devices devices{.Locks = CarriedLockKeys()};
  return devices;
}

void CarryLockKeysOver() {
  const LockKeys locks = TheDevices().Locks;
  CarryOver(kLocksVariable, {locks.Insert, locks.Caps, locks.Num, locks.Scroll});
}

}  // namespace vardune
