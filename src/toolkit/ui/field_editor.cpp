/*
 * Edits a text, a number or a yes/no answer in place on the screen. For texts and numbers the
 * state is kept in a Line: EditUntilExitKey draws it, waits for a key and passes the key to
 * HandleKey until that returns false. The EditField overloads then decide from the Line and the
 * exit key whether anything changed. A number that cannot be accepted sends the user back into the
 * same Line, with the typed text intact. EditYesNoField has its own small loop and uses no Line.
 */
#include "toolkit/ui/field_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"

namespace vardune {
namespace {

constexpr Attribute kEditingColor = 112;
constexpr Tone kRefusal{100, 2};
constexpr KeyCode kLastTextCharacter = 128;

// A field while it is being edited.
struct Line {
  const Field& Place;
  bool Numeric;
  std::string Entry;  // The text with which editing began, and to which Esc goes back.
  std::string Text = Entry;
  // Never beyond the end of Text. Type relies on this, because substr throws for a start past the
  // end.
  int Position = 0;
  // Fields of one or two characters begin in overwrite mode, whatever the keyboard's Insert state.
  bool Inserting = Width() > 2 && GetLockKeys().Insert;
  bool Edited = false;
  bool FirstKey = true;

  int Width() const { return Count(Place.Picture); }
  // One behind the text, but never outside the field: in a width of 5, a text of 3 characters
  // gives 3 and a text of 5 gives 4.
  int EndPosition() const { return std::max(0, std::min(Count(Text), Width() - 1)); }
};

bool EndsAnyField(KeyCode code) {
  return code < 0 || code == key::kEnter || code == key::kTab || code == key::kCtrlEnter ||
         code == key::kEsc;
}

void ShowMode(const Line& line, std::string_view mode) {
  if (line.Width() > 1) FastPrint(mode, kScreenRows, 78, kKeepColor);
}

void ShowText(const Line& line, std::string_view text, Attribute color) {
  FastPrint(FitText(text, line.Width()), line.Place.Row, line.Place.Column, color);
}

KeyCode ShowAndWait(const Line& line) {
  ShowMode(line, line.Inserting ? "INS" : "OVR");
  ShowText(line, line.Text, kEditingColor);
  MoveCursor(line.Place.Row, line.Place.Column + line.Position);
  ShowCursor(line.Inserting ? CursorShape::kBlock : CursorShape::kUnderline);
  const KeyCode code = WaitForKey();
  HideCursor();
  return code;
}

void ShowFinal(const Line& line, std::string_view text) {
  ShowText(line, text, line.Place.FinalColor);
  ShowMode(line, "   ");
}

void Complain(std::string_view text) {
  SpeakerTone(kRefusal);
  MessageBox(text, 8, Count(text));
}

bool Accepts(const Line& line, KeyCode code) {
  if (line.Numeric)
    return code == '-' || code == '.' || code == ',' || (code >= '0' && code <= '9');
  return code >= key::kSpace && code <= kLastTextCharacter;
}

void Type(Line& line, KeyCode code, bool first_key) {
  if (!Accepts(line, code)) {
    // A refused key does not count as the first one, so the next digit still replaces the old
    // number.
    line.FirstKey = first_key;
    return SpeakerTone(kRefusal);
  }
  // In insert mode the first character typed replaces the whole number. Position is still 0 here,
  // as no key has moved it.
  if (line.Numeric && line.Inserting && first_key) line.Text.clear();
  if (line.Inserting && Count(line.Text) >= line.Width()) {
    return Complain("Field is full. Hit <INS> to toggle to overwrite mode.");
  }
  const char character = static_cast<char>(line.Place.UpperCase ? key::Upper(code) : code);
  std::string behind = line.Text.substr(line.Position);
  if (!line.Inserting) {
    behind.erase(0, 1);
  } else if (line.Numeric) {
    // Drops the blanks between the new character and the digits behind it: where there is room,
    // typing 5 at the start of " 12" gives "512".
    behind = TrimLeft(behind);
  }
  line.Text = line.Text.substr(0, line.Position) + character + behind;
  line.Position = std::min(line.Position + 1, line.Width() - 1);
  line.Edited = true;
}

void Erase(Line& line, int position, std::size_t count) {
  if (position < 0 || position >= Count(line.Text)) return SpeakerTone(kRefusal);
  line.Text.erase(position, count);
  line.Position = position;
  line.Edited = true;
}

void ToggleInsert(Line& line) {
  if (line.Width() == 1) return;
  line.Inserting = !line.Inserting;
  LockKeys locks = GetLockKeys();
  // Written back to the keyboard, from which the next Line takes its starting mode.
  locks.Insert = line.Inserting;
  SetLockKeys(locks);
}

// A field left blank is 0; anything else must be a number as a whole.
std::optional<double> TypedValue(std::string_view text) {
  if (TrimText(text).empty()) return 0;
  return ParseTypedNumber(text);
}

// Takes back what was typed; false when there is nothing to take back.
bool Restore(Line& line) {
  // Numbers are compared by value, so a change from 2.5 to 2.50 is nothing to take back, and Esc
  // then leaves the field at once.
  const bool differs = line.Numeric ? LeadingNumber(line.Text) != LeadingNumber(line.Entry)
                                    : line.Text != line.Entry;
  line.Text = line.Entry;
  line.Position = line.Numeric ? 0 : line.EndPosition();
  line.Edited = false;
  line.FirstKey = true;
  return differs;
}

// False for a key that ends editing.
bool HandleKey(Line& line, KeyCode code) {
  // Cleared for every key; Ins and a refused character put it back.
  const bool first_key = std::exchange(line.FirstKey, false);
  const bool home_or_end = code == key::kHome || code == key::kEnd || code == key::kCtrlDel;
  if (home_or_end && line.Place.LeaveOnHomeEnd) return false;
  switch (code) {
    case key::kEsc:
      return Restore(line);
    case key::kLeft:
      if (line.Position == 0) return false;
      --line.Position;
      return true;
    case key::kRight:
      // Behind the text, Right stays put; it leaves the field only from a character in the last
      // cell.
      if (line.Position >= Count(line.Text)) return true;
      if (line.Position == line.Width() - 1) return false;
      ++line.Position;
      return true;
    case key::kHome:
      line.Position = 0;
      return true;
    case key::kEnd:
      line.Position = line.EndPosition();
      return true;
    case key::kBackspace:
      Erase(line, line.Position - 1, 1);
      return true;
    case key::kDel:
      Erase(line, line.Position, 1);
      return true;
    case key::kCtrlDel:
      Erase(line, line.Position, std::string::npos);
      return true;
    case key::kIns:
      ToggleInsert(line);
      line.FirstKey = first_key;
      return true;
  }
  if (EndsAnyField(code)) return false;
  Type(line, code, first_key);
  return true;
}

KeyCode EditUntilExitKey(Line& line) {
  while (true) {
    const KeyCode code = ShowAndWait(line);
    if (!HandleKey(line, code)) return code;
  }
}

}  // namespace

FieldResult<std::string> EditField(const Field& field, std::string_view text) {
  const std::string given = TrimRight(text);
  Line line{field, false, field.UpperCase ? UpperCase(given) : given};
  const KeyCode code = EditUntilExitKey(line);
  const std::string edited = TrimText(line.Text);
  // The comparison is with the text before upper-casing, so "ab" passed through an UpperCase field
  // comes back as "AB" and changed. Leading blanks in a text that was not touched are no change,
  // and neither are blanks typed at its end.
  const bool changed = code != key::kEsc && line.Text != given && edited != given;
  ShowFinal(line, changed ? edited : given);
  return {changed ? edited : std::string(text), code, changed};
}

FieldResult<float> EditField(const Field& field, float value) {
  Line line{field, true, FormatField(value, field.Picture)};
  while (true) {
    const KeyCode code = EditUntilExitKey(line);
    // Esc always arrives here, because Restore clears Edited.
    if (!line.Edited) {
      ShowFinal(line, FormatField(value, field.Picture));
      return {value, code, false};
    }
    // A '%' in the text brings the message about the field's format instead of the one about
    // numbers.
    const bool overflow_mark = line.Text.find('%') != std::string::npos;
    const std::optional<double> typed = overflow_mark ? std::nullopt : TypedValue(line.Text);
    if (!overflow_mark && !typed) {
      Complain(" " + TrimText(line.Text) + " is not a number. Hit a key...");
      continue;
    }
    const float result = typed ? static_cast<float>(*typed) : 0;
    if (typed && FitsField(result, field.Picture)) {
      ShowFinal(line, FormatField(result, field.Picture));
      return {result == value ? value : result, code, result != value};
    }
    Complain(" That number will not fit the format for the field. Hit a key...");
  }
}

FieldResult<char> EditYesNoField(int row, int column, char value, Attribute editing_color,
                                 Attribute final_color) {
  char answer = value;
  MoveCursor(row, column);
  ShowCursor();
  while (true) {
    PrintAtCursor({&answer, 1}, editing_color);
    // Y and N only set the answer; it takes one of the keys of EndsAnyField to leave.
    const KeyCode code = key::Upper(WaitForKey());
    if (code == 'Y' || code == 'N') {
      answer = static_cast<char>(code);
    } else if (EndsAnyField(code)) {
      PrintAtCursor({&answer, 1}, final_color);
      HideCursor();
      return {answer, code, answer != value};
    } else {
      SpeakerTone(100, 1);
    }
  }
}

}  // namespace vardune
