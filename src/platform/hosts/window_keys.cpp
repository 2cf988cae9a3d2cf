/*
 * Turns key presses, and the text SDL sends after them, into key codes. The last press is kept
 * because a text event carries no modifiers of its own. Commands and combinations with Ctrl or
 * left Alt are answered at the press, and their text is dropped, while plain characters wait for
 * the text.
 */
#include "platform/hosts/window_keys.h"

#include <string>

#include "platform/code_page.h"
#include "platform/hosts/key_names.h"

namespace vardune {
namespace {

struct CommandKey {
  KeyCode Code;
  SDL_Keycode Main;
  SDL_Keycode OnKeypad = SDLK_UNKNOWN;  // While Num Lock is off.
};

constexpr CommandKey kCommandKeys[] = {
    {key::kEnter, SDLK_RETURN},
    {key::kEnter, SDLK_KP_ENTER},
    {key::kEsc, SDLK_ESCAPE},
    {key::kTab, SDLK_TAB},
    {key::kBackspace, SDLK_BACKSPACE},
    {key::kUp, SDLK_UP, SDLK_KP_8},
    {key::kDown, SDLK_DOWN, SDLK_KP_2},
    {key::kLeft, SDLK_LEFT, SDLK_KP_4},
    {key::kRight, SDLK_RIGHT, SDLK_KP_6},
    {key::kHome, SDLK_HOME, SDLK_KP_7},
    {key::kEnd, SDLK_END, SDLK_KP_1},
    {key::kPgUp, SDLK_PAGEUP, SDLK_KP_9},
    {key::kPgDn, SDLK_PAGEDOWN, SDLK_KP_3},
    {key::kIns, SDLK_INSERT, SDLK_KP_0},
    {key::kDel, SDLK_DELETE, SDLK_KP_PERIOD},
};

// The right Alt key is left out: on many layouts it types characters.
constexpr int kCommandModifiers = KMOD_CTRL | KMOD_LALT;

KeyCode PlainCode(const SDL_Keysym& pressed) {
  // An unknown key would otherwise equal the empty OnKeypad of the first row and come out as
  // Enter.
  if (pressed.sym == SDLK_UNKNOWN) return key::kNone;
  if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F12) return key::F(pressed.sym - SDLK_F1 + 1);
  // With Num Lock on or Shift held, keypad 8 is left to the text event instead of becoming Up.
  const bool keypad_moves = !(pressed.mod & (KMOD_NUM | KMOD_SHIFT));
  for (const CommandKey& command : kCommandKeys) {
    if (pressed.sym == command.Main || (keypad_moves && pressed.sym == command.OnKeypad)) {
      return command.Code;
    }
  }
  const bool is_character = pressed.sym >= ' ' && pressed.sym <= '~';
  return is_character && pressed.mod & kCommandModifiers ? pressed.sym : key::kNone;
}

Modifiers Held(const SDL_Keysym& pressed) {
  return {(pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & KMOD_CTRL) != 0,
          (pressed.mod & KMOD_ALT) != 0};
}

}  // namespace

std::vector<KeyCode> WindowKeys::Translate(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) {
    pressed_ = event.key.keysym;
    return {ModifiedKey(PlainCode(pressed_), Held(pressed_))};
  }
  std::vector<KeyCode> codes;
  if (event.type != SDL_TEXTINPUT || pressed_.mod & kCommandModifiers) return codes;
  for (const char character : FromUtf8(event.text.text).value_or("")) {
    const KeyCode code = CharacterKey(character);
    // Right Alt counts as Alt only where it left the character unchanged: if it makes the Q key
    // type @, the @ comes without Alt.
    const bool alt = pressed_.mod & KMOD_RALT && key::Upper(code) == key::Upper(pressed_.sym);
    codes.push_back(ModifiedKey(code, {.Alt = alt}));
  }
  return codes;
}

}  // namespace vardune
