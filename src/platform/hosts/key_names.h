// The codes of key combinations, and their names.
#pragma once

#include <string_view>

#include "platform/keys.h"

namespace vardune {

struct Modifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// The code of the key `plain` with modifiers held; Alt outranks Ctrl, which outranks Shift.
// kNone for a combination that has no code.
KeyCode ModifiedKey(KeyCode plain, Modifiers held);

constexpr KeyCode CharacterKey(char character) { return static_cast<unsigned char>(character); }

// The key of a name such as "y", "PgUp", "F10" or "Ctrl-Enter" (UTF-8); kNone for no such key.
KeyCode KeyNamed(std::string_view name);

}  // namespace vardune
