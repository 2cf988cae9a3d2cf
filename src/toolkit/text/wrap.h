// Word wrap for the boxes of the text screen and of the graphs.
#pragma once

#include <string_view>

#include "toolkit/text/lines.h"

namespace vardune {

// Lines of at most `width` characters, cut at blanks and at every kLineBreak; the character at a
// cut is dropped. A blank just past a full line and a break behind it are one cut. A word longer
// than a line runs on into the next.
Lines WrapText(std::string_view text, int width, int max_lines);

}  // namespace vardune
