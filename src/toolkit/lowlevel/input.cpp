/*
 * Reads keys after dropping those typed earlier, or checks the waiting ones for Esc without
 * blocking.
 */
#include "toolkit/lowlevel/input.h"

#include <algorithm>

namespace vardune {

KeyCode ReadKeyCode() {
  FlushKeyboard();
  return WaitForKey();
}

KeyCode ReadKeyFromSet(std::string_view set) {
  FlushKeyboard();
  while (true) {
    const KeyCode code = key::Upper(WaitForKey());
    // Taken as unsigned char so that characters above 127 do not become negative codes.
    const auto matches = [code](unsigned char member) { return key::Upper(member) == code; };
    if (code == key::kEsc || std::ranges::any_of(set, matches)) return code;
  }
}

bool EscapePressed() {
  // Stops at the first Esc; keys typed after it stay waiting.
  while (const std::optional<KeyCode> code = PollKey()) {
    if (*code == key::kEsc) return true;
  }
  return false;
}

}  // namespace vardune
