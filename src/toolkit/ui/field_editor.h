// The one-line editor behind every worksheet cell and prompt.
#pragma once

#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/keys.h"

namespace vardune {

struct Field {
  int Row = 1;
  int Column = 1;
  std::string Picture;                // A numeric mask, or a TextPicture; its length is the width.
  Attribute FinalColor = kLightGray;  // The foreground in which the field is left.
  bool LeaveOnHomeEnd = false;        // Home, End and Ctrl-Del end editing.
  bool UpperCase = false;
};

template <typename T>
struct FieldResult {
  T Value{};
  KeyCode Key = key::kNone;  // The key that ended editing.
  bool Changed = false;      // When false, Value is exactly what was passed in.
};

// A changed text comes back without blanks at either end.
FieldResult<std::string> EditField(const Field& field, std::string_view text);

// A number that the user only passed through comes back unrounded.
FieldResult<float> EditField(const Field& field, float value);

// One character: 'Y', 'N', or a blank while there is no answer.
FieldResult<char> EditYesNoField(int row, int column, char value, Attribute editing_color,
                                 Attribute final_color);

}  // namespace vardune
