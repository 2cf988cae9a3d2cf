// The seam between the platform's devices and whatever shows the display and supplies the keys.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/speaker.h"

namespace vardune {

using Duration = std::chrono::milliseconds;
constexpr Duration kClockTick{55};

// A key, or the mouse after a change, or neither when a wait has timed out.
struct Input {
  KeyCode Key = key::kNone;
  std::optional<MouseState> Mouse;
};

// Its destructor gives the screen and the keyboard back.
class Host {
 public:
  virtual ~Host() = default;

  // Shows the display and blocks; for ever when there is no limit.
  virtual Input Wait(std::optional<Duration> limit) = 0;
  virtual std::optional<KeyCode> Poll() = 0;
  virtual void Flush() {}

  // Shows the display and takes the tone's time. Frequency 0 is a silent pause.
  virtual void Play(Tone tone) = 0;

  virtual void ShowPointer(bool /*shown*/) {}
  virtual void MovePointer(int /*x*/, int /*y*/) {}
  virtual MouseCell PointerCell() const { return {}; }  // MouseResolution

  // The last call before `executable` takes this program's place.
  virtual void BeforeHandOver(std::string_view executable) = 0;
  // The last call before the program ends by itself.
  virtual void BeforeEnd() {}
};

// Opens the host that the environment asks for when it is first needed.
Host& TheHost();

// Closes the present host. With no successor, the next TheHost() opens one again.
void SetHost(std::unique_ptr<Host> host);

// The state of the devices, whichever host feeds them.
struct Devices {
  MouseState Mouse;
  LockKeys Locks;
};

Devices& TheDevices();

// Leaves the lock keys for the next program.
void CarryLockKeysOver();

}  // namespace vardune
