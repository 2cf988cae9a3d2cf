// Key codes: the character's code for a key that has one, else minus its scan code.
#pragma once

#include <string_view>

namespace vardune {

using KeyCode = int;

namespace key {

constexpr KeyCode kNone = 0;
constexpr KeyCode kBackspace = 8;
constexpr KeyCode kTab = 9;
constexpr KeyCode kCtrlEnter = 10;
constexpr KeyCode kEnter = 13;
constexpr KeyCode kEsc = 27;
constexpr KeyCode kSpace = 32;
constexpr KeyCode kShiftTab = -15;
constexpr KeyCode kHome = -71;
constexpr KeyCode kUp = -72;
constexpr KeyCode kPgUp = -73;
constexpr KeyCode kLeft = -75;
constexpr KeyCode kRight = -77;
constexpr KeyCode kEnd = -79;
constexpr KeyCode kDown = -80;
constexpr KeyCode kPgDn = -81;
constexpr KeyCode kIns = -82;
constexpr KeyCode kDel = -83;
constexpr KeyCode kCtrlLeft = -115;
constexpr KeyCode kCtrlRight = -116;
constexpr KeyCode kCtrlEnd = -117;
constexpr KeyCode kCtrlPgDn = -118;
constexpr KeyCode kCtrlHome = -119;
constexpr KeyCode kCtrlPgUp = -132;
constexpr KeyCode kCtrlUp = -141;
constexpr KeyCode kCtrlDown = -145;
constexpr KeyCode kCtrlIns = -146;
constexpr KeyCode kCtrlDel = -147;

// F(1) to F(12).
constexpr KeyCode F(int number) { return number <= 10 ? -58 - number : -122 - number; }
constexpr KeyCode kF1 = F(1);
constexpr KeyCode kF2 = F(2);
constexpr KeyCode kF10 = F(10);

// Ctrl with an upper-case letter.
constexpr KeyCode Ctrl(char letter) { return letter - 'A' + 1; }

// Alt with an upper-case letter, a digit, - or =. Scan codes run along the keyboard's rows.
constexpr KeyCode Alt(char character) {
  struct Row {
    std::string_view Characters;
    int FirstScanCode;
  };
  constexpr Row kRows[] = {
      {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890-=", 120}};
  for (const Row& row : kRows) {
    const auto place = row.Characters.find(character);
    if (place != std::string_view::npos) return -(row.FirstScanCode + static_cast<int>(place));
  }
  return kNone;
}

// a..z as A..Z; every other key unchanged.
constexpr KeyCode Upper(KeyCode code) {
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

}  // namespace key
}  // namespace vardune
