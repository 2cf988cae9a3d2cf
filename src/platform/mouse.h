// The mouse. Positions are pixels of the picture (640 x 200 on the text screen).
#pragma once

namespace vardune {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

struct MouseState {
  int X = 0;
  int Y = 0;
  int Buttons = 0;

  bool operator==(const MouseState&) const = default;
};

// The part of the picture, in pixels, for which the pointer stands at one place: a pixel in a
// window, and in a terminal a cell, with the pointer at its centre. A pick is only as fine as that.
struct MouseCell {
  double Width = 1;
  double Height = 1;
};

// Hides the pointer and tells whether there is a mouse. A window leaves the desktop's pointer in
// sight all the time, and a terminal cannot move it.
bool MouseReset();
void MouseShow();
void MouseHide();
void MouseMoveTo(int x, int y);

// The state as of the last WaitForInput, which returns for every press and release in turn.
// All 0 without a mouse.
MouseState MouseStatus();

MouseCell MouseResolution();

}  // namespace vardune
