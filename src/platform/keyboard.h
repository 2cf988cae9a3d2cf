// The keyboard. Waiting blocks in the host and shows the display first.
#pragma once

#include <optional>

#include "platform/keys.h"

namespace vardune {

KeyCode WaitForKey();

// A key that is already waiting. Costs next to nothing, so a long run may ask at every step.
std::optional<KeyCode> PollKey();

// For loops that watch something else as well (the mouse, the printer): waits for a key, for any
// change of the mouse, or for `ticks` clock ticks. It counts as a wait for a script.
std::optional<KeyCode> WaitForInput(int ticks);

// Drops keys typed while the program was busy for longer than a clock tick; fast typing and pasted
// keys stay.
void FlushKeyboard();

struct LockKeys {
  bool Insert = false;
  bool Caps = false;
  bool Num = false;
  bool Scroll = false;
};

// The lock states are the suite's own and carry over from program to program. Ins toggles Insert.
LockKeys GetLockKeys();
void SetLockKeys(LockKeys locks);

}  // namespace vardune
