/*
 * Turns the host's input into key codes: waiting and polling both go through Take, which stores
 * mouse changes and toggles Insert in the shared device state before the caller sees the key.
 */
#include "platform/keyboard.h"

#include <algorithm>

#include "platform/hosts/host.h"

namespace vardune {
namespace {

std::optional<KeyCode> Take(const Input& input) {
  Devices& devices = TheDevices();
  if (input.Mouse) devices.Mouse = *input.Mouse;
  if (input.Key == key::kIns) devices.Locks.Insert = !devices.Locks.Insert;
  if (input.Key == key::kNone) return std::nullopt;
  return input.Key;
}

}  // namespace

KeyCode WaitForKey() {
  while (true) {
    // A mouse change alone gives no key, so the wait starts again.
    if (const std::optional<KeyCode> code = Take(TheHost().Wait(std::nullopt))) return *code;
  }
}

std::optional<KeyCode> PollKey() { return Take({TheHost().Poll().value_or(key::kNone)}); }

// A negative count waits as long as 0 does.
std::optional<KeyCode> WaitForInput(int ticks) {
  return Take(TheHost().Wait(std::max(ticks, 0) * kClockTick));
}

void FlushKeyboard() { TheHost().Flush(); }

LockKeys GetLockKeys() { return TheDevices().Locks; }
void SetLockKeys(LockKeys locks) { TheDevices().Locks = locks; }

}  // namespace vardune
