// Lines of the text tables that other people's programs write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardune::flowseries {

// Trimmed, without control characters and without runs of blanks. A tab counts as a blank.
std::string CleanTextLine(std::string_view line);

// The pieces between the blanks, tabs and carriage returns of the line. Any other control
// character stays in its piece: it joins nothing and separates nothing.
std::vector<std::string> WordsOf(std::string_view line);

// Below the blank, but for the tab, and DEL.
bool IsControlCharacter(char character);
bool HoldsControlCharacter(std::string_view text);

// A text saved as UTF-8 may begin with a byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// The flow that the number at the head of a text is, when a float can hold it: not beyond its
// largest value, and not so small that it would become 0.
std::optional<float> LeadingFlow(std::string_view text);

}  // namespace vardune::flowseries
