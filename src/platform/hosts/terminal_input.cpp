/*
 * Turns the bytes of a terminal into key codes and mouse states. TakeTerminalInput asks ReadPiece
 * for one piece at a time from the front; an escape goes on to ReadEscape and ReadSequence, and
 * other bytes are read as UTF-8. Each reader returns how many bytes its piece takes, and a length
 * of 0 stops the loop, so that an unfinished sequence stays in the caller's buffer until more
 * bytes or a pause come.
 */
#include "platform/hosts/terminal_input.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <map>

#include "platform/code_page.h"
#include "platform/hosts/key_names.h"

namespace vardune {
namespace {

constexpr char kEscape = '\x1B';

// What the front of the bytes means and how long it is; length 0 while it is incomplete.
struct Piece {
  Input Meaning;
  std::size_t Length = 0;
};

using Parameters = std::array<int, 3>;

Parameters ParseParameters(std::string_view text) {
  Parameters parameters{};
  for (int& parameter : parameters) {
    // A parameter that is empty or left out stays 0: "1;5" gives 1, 5, 0. The number also ends at
    // a colon, and the rest up to the next semicolon is skipped.
    std::from_chars(text.data(), text.data() + text.size(), parameter);
    const std::size_t separator = text.find(';');
    if (separator == std::string_view::npos) break;
    text.remove_prefix(separator + 1);
  }
  return parameters;
}

Modifiers ModifiersOf(int parameter) {
  // The terminal sends the modifier bits plus one: 6 gives 5, Shift and Ctrl. A parameter left out
  // is 0 and counts as 1, no modifiers.
  const int bits = std::max(parameter, 1) - 1;
  return {.Shift = (bits & 1) != 0, .Ctrl = (bits & 4) != 0, .Alt = (bits & 2) != 0};
}

KeyCode CodePointKey(int point) {
  constexpr int kRubOut = 127;
  if (point == kRubOut) return key::kBackspace;
  return point < kRubOut ? point : CharacterKey(FromCodePoint(point).value_or('\0'));
}

KeyCode Find(const std::map<int, KeyCode>& keys, int name) {
  return keys.contains(name) ? keys.at(name) : key::kNone;
}

KeyCode SequenceKey(char final, const Parameters& parameters) {
  static const std::map<int, KeyCode> kByLetter = {
      {'A', key::kUp},   {'B', key::kDown}, {'C', key::kRight}, {'D', key::kLeft},
      {'H', key::kHome}, {'F', key::kEnd},  {'P', key::F(1)},   {'Q', key::F(2)},
      {'R', key::F(3)},  {'S', key::F(4)},  {'M', key::kEnter}, {'Z', key::kShiftTab}};
  static const std::map<int, KeyCode> kByNumber = {
      {1, key::kHome}, {2, key::kIns},  {3, key::kDel},   {4, key::kEnd},   {5, key::kPgUp},
      {6, key::kPgDn}, {7, key::kHome}, {8, key::kEnd},   {11, key::F(1)},  {12, key::F(2)},
      {13, key::F(3)}, {14, key::F(4)}, {15, key::F(5)},  {17, key::F(6)},  {18, key::F(7)},
      {19, key::F(8)}, {20, key::F(9)}, {21, key::F(10)}, {23, key::F(11)}, {24, key::F(12)}};
  constexpr int kOtherKey = 27;  // ESC [ 27 ; modifiers ; character ~
  const auto [number, modifiers, character] = parameters;
  // In ESC [ 3 ; 5 ~ the number 3 names Del and the 5 adds Ctrl. In ESC [ 1 ; 5 A the letter names
  // the key and the 1 is not used.
  KeyCode plain = Find(kByLetter, final);
  if (final == 'u') plain = CodePointKey(number);
  if (final == '~') plain = number == kOtherKey ? CodePointKey(character) : Find(kByNumber, number);
  return ModifiedKey(plain, ModifiersOf(modifiers));
}

// ESC [ < button ; column ; row, then M for a press or a move and m for a release.
Input MouseReport(char final, const Parameters& parameters) {
  constexpr int kWheel = 64;
  constexpr int kButtons[] = {kLeftButton, kMiddleButton, kRightButton, 0};
  const auto [button, column, row] = parameters;
  // Turns of the wheel yield no mouse state, though ReadSequence still counts their bytes as
  // taken.
  if (button >= kWheel || column < 1 || row < 1) return {};
  // The low two bits pick the button: 34, a drag with the right one, gives index 2, and 35, a move
  // with none held, gives 0.
  return {.Mouse = MouseState{column - 1, row - 1, final == 'M' ? kButtons[button & 3] : 0}};
}

// ESC [ or ESC O, parameters, and a final letter.
Piece ReadSequence(std::string_view bytes) {
  if (bytes.starts_with("\x1B[[")) {  // F1 to F5 of the Linux console end in A to E.
    if (bytes.size() < 4) return {};
    return {{bytes[3] >= 'A' && bytes[3] <= 'E' ? key::F(bytes[3] - 'A' + 1) : key::kNone}, 4};
  }
  const std::size_t end = bytes.find_first_not_of("0123456789;:<?", 2);
  if (end == std::string_view::npos) return {};
  const std::string_view text = bytes.substr(2, end - 2);
  if (text.starts_with('<'))
    return {MouseReport(bytes[end], ParseParameters(text.substr(1))), end + 1};
  return {{SequenceKey(bytes[end], ParseParameters(text))}, end + 1};
}

Piece ReadEscape(std::string_view bytes, bool paused) {
  if (bytes.size() == 1) return paused ? Piece{{key::kEsc}, 1} : Piece{};
  if (bytes[1] == '[' || bytes[1] == 'O') {
    const Piece sequence = ReadSequence(bytes);
    // At a pause a sequence cut short is dropped whole, but a bare ESC [ or ESC O is read below as
    // Alt with that character.
    if (sequence.Length > 0 || !paused) return sequence;
    if (bytes.size() > 2) return {{}, bytes.size()};
  }
  const KeyCode with_alt = key::Alt(static_cast<char>(key::Upper(bytes[1])));
  // Where no Alt key matches, just the escape is taken, as Esc, and the next byte is read afresh.
  return with_alt == key::kNone ? Piece{{key::kEsc}, 1} : Piece{{with_alt}, 2};
}

Piece ReadPiece(std::string_view bytes, bool paused) {
  if (bytes.front() == kEscape) return ReadEscape(bytes, paused);
  const auto lead = static_cast<unsigned char>(bytes.front());
  // The leading one bits of a UTF-8 lead byte give the length: 0xC3 has two, ASCII none.
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {{CodePointKey(lead)}, 1};
  if (length > bytes.size()) return {{}, paused ? bytes.size() : 0};
  const std::optional<std::string> character = FromUtf8(bytes.substr(0, length));
  return {{character ? CharacterKey(character->front()) : key::kNone}, length};
}

}  // namespace

std::vector<Input> TakeTerminalInput(std::string& bytes, bool paused) {
  std::vector<Input> inputs;
  std::size_t taken = 0;
  while (taken < bytes.size()) {
    const Piece piece = ReadPiece(std::string_view(bytes).substr(taken), paused);
    if (piece.Length == 0) break;
    if (piece.Meaning.Key != key::kNone || piece.Meaning.Mouse) inputs.push_back(piece.Meaning);
    taken += piece.Length;
  }
  bytes.erase(0, taken);
  return inputs;
}

}  // namespace vardune
