/*
 * Turns key names and held modifiers into key codes. KeyNamed cuts the modifier prefixes off a
 * name, looks up the plain key that is left and passes both to ModifiedKey. That takes the code
 * from the table for a named key and computes it for a character.
 */
#include "platform/hosts/key_names.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"

namespace vardune {
namespace {

// A column that repeats the plain code means that the modifier makes no difference, as with
// Shift-Enter.
struct NamedKey {
  std::string_view Name;
  KeyCode Plain;
  KeyCode WithShift;
  KeyCode WithCtrl;
  KeyCode WithAlt;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", key::kEnter, key::kEnter, key::kCtrlEnter, -28},
    {"Esc", key::kEsc, key::kEsc, key::kEsc, -1},
    {"Tab", key::kTab, key::kShiftTab, -148, -165},
    {"Backspace", key::kBackspace, key::kBackspace, 127, -14},
    {"Space", key::kSpace, key::kSpace, key::kSpace, key::kSpace},
    {"Up", key::kUp, key::kUp, key::kCtrlUp, -152},
    {"Down", key::kDown, key::kDown, key::kCtrlDown, -160},
    {"Left", key::kLeft, key::kLeft, key::kCtrlLeft, -155},
    {"Right", key::kRight, key::kRight, key::kCtrlRight, -157},
    {"Home", key::kHome, key::kHome, key::kCtrlHome, -151},
    {"End", key::kEnd, key::kEnd, key::kCtrlEnd, -159},
    {"PgUp", key::kPgUp, key::kPgUp, key::kCtrlPgUp, -153},
    {"PgDn", key::kPgDn, key::kPgDn, key::kCtrlPgDn, -161},
    {"Ins", key::kIns, key::kIns, key::kCtrlIns, -162},
    {"Del", key::kDel, key::kDel, key::kCtrlDel, -163},
    {"F1", key::F(1), -84, -94, -104},
    {"F2", key::F(2), -85, -95, -105},
    {"F3", key::F(3), -86, -96, -106},
    {"F4", key::F(4), -87, -97, -107},
    {"F5", key::F(5), -88, -98, -108},
    {"F6", key::F(6), -89, -99, -109},
    {"F7", key::F(7), -90, -100, -110},
    {"F8", key::F(8), -91, -101, -111},
    {"F9", key::F(9), -92, -102, -112},
    {"F10", key::F(10), -93, -103, -113},
    {"F11", key::F(11), -135, -137, -139},
    {"F12", key::F(12), -136, -138, -140},
};

bool TakePrefix(std::string_view& name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  return true;
}

KeyCode PlainKeyNamed(std::string_view name) {
  const NamedKey* named = std::ranges::find(kNamedKeys, name, &NamedKey::Name);
  if (named != std::end(kNamedKeys)) return named->Plain;
  // The length is judged after the conversion, since one character may take several bytes in
  // UTF-8. Names match the table exactly, so "enter" gets this far, counts as five characters and
  // gives kNone.
  const std::string characters = FromUtf8(name).value_or("");
  return characters.size() == 1 ? CharacterKey(characters[0]) : key::kNone;
}

}  // namespace

KeyCode ModifiedKey(KeyCode plain, Modifiers held) {
  const NamedKey* named = std::ranges::find(kNamedKeys, plain, &NamedKey::Plain);
  if (named != std::end(kNamedKeys)) {
    if (held.Alt) return named->WithAlt;
    if (held.Ctrl) return named->WithCtrl;
    return held.Shift ? named->WithShift : plain;
  }
  const KeyCode upper = key::Upper(plain);
  // Only a positive code can stand for a character here, so the cast is never made for any other.
  if (held.Alt) return upper > 0 ? key::Alt(static_cast<char>(upper)) : key::kNone;
  // Ctrl has a code only from 'A' (65) to '_' (95). A digit such as '1' (49) lies below that and
  // gives kNone.
  if (held.Ctrl) return upper >= 'A' && upper <= '_' ? key::Ctrl(upper) : key::kNone;
  return held.Shift ? upper : plain;
}

KeyCode KeyNamed(std::string_view name) {
  Modifiers held;
  // Prefixes may come in any order, and each pass shortens the name or returns. "Ctrl-Alt-F1" sets
  // both flags and leaves "F1"; Alt is tested first, so the result is -104. "Alt--" leaves the
  // character '-'.
  while (true) {
    if (TakePrefix(name, "Ctrl-")) {
      held.Ctrl = true;
    } else if (TakePrefix(name, "Alt-")) {
      held.Alt = true;
    } else if (TakePrefix(name, "Shift-")) {
      held.Shift = true;
    } else {
      return ModifiedKey(PlainKeyNamed(name), held);
    }
  }
}

}  // namespace vardune
