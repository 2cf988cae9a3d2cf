/*
 * Passes pointer requests on to the host and answers status from the shared device state, which a
 * move updates too, so MouseStatus agrees before any input arrives.
 */
#include "platform/mouse.h"

#include "platform/hosts/host.h"

namespace vardune {

bool MouseReset() {
  MouseHide();
  return true;  // Every host has one.
}

void MouseShow() { TheHost().ShowPointer(true); }
void MouseHide() { TheHost().ShowPointer(false); }

void MouseMoveTo(int x, int y) {
  MouseState& mouse = TheDevices().Mouse;
  mouse.X = x;
  mouse.Y = y;
  TheHost().MovePointer(x, y);
}

MouseState MouseStatus() { return TheDevices().Mouse; }

MouseCell MouseResolution() { return TheHost().PointerCell(); }

}  // namespace vardune
