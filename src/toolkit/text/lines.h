// Text files as lists of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune {

using Lines = std::vector<std::string>;

inline void AppendLines(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Lines end in CR LF or LF; an end-of-file mark (1Ah) behind the last one is dropped.
Lines SplitLines(std::string_view bytes);

// Every line ends in CR LF, and the NULs of never-filled text fields become blanks.
std::string JoinLines(const Lines& lines);

Result<Lines> ReadLines(std::string_view path);
Status SaveLines(std::string_view path, const Lines& lines);

// The items of a line, separated by commas and trimmed. An item in double quotes may hold commas
// and comes without its quotes.
std::vector<std::string> SplitItems(std::string_view line);
std::string Quoted(std::string_view text);

}  // namespace vardune
