#include "platform/hosts/host.h"

#include "platform/hosts/carry_over.h"
#include "platform/hosts/script_host.h"

namespace vardune {
namespace {

constexpr char kLocksVariable[] = "VARDUNE_CARRIED_LOCKS";

std::unique_ptr<Host>& PresentHost() {
  static std::unique_ptr<Host> host;
  return host;
}

std::unique_ptr<Host> OpenHost() { return OpenScriptHost(); }

LockKeys CarriedLockKeys() {
  const std::vector<int> locks = TakeCarriedOver(kLocksVariable);
  if (locks.size() != 4) return {};
  return {locks[0] != 0, locks[1] != 0, locks[2] != 0, locks[3] != 0};
}

}  // namespace

Host& TheHost() {
  if (!PresentHost()) PresentHost() = OpenHost();
  return *PresentHost();
}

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
