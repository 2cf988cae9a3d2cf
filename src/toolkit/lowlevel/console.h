// Running output at the cursor, which wraps at the right edge and scrolls at the bottom.
#pragma once

#include <string_view>

#include "platform/display.h"
#include "toolkit/text/lines.h"

namespace vardune {

// Blanks the text screen in light grey on black and puts the cursor top left.
void ClearScreen();

void SetConsoleColor(Attribute color);
void ConsoleWrite(std::string_view text);
void ConsoleLine(std::string_view text = "");
void ConsoleWrite(std::string_view text, Attribute color);
void ConsoleLine(std::string_view text, Attribute color);
void ConsoleLines(const Lines& lines, Attribute color);

}  // namespace vardune
