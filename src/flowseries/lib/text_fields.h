// Lines of the text tables that other people's programs write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardune::flowseries {

// Trimmed, without control characters and without runs of blanks. A tab counts as a blank.
std::string CleanTextLine(std::string_view line);

// The pieces between the blanks of the cleaned line.
std::vector<std::string> WordsOf(std::string_view line);

}  // namespace vardune::flowseries
