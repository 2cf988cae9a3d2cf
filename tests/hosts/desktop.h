// What xdotool cannot do to a window.
#pragma once

#include <string>

namespace vardune {

// As a window manager does when the close button is clicked.
void AskWindowToClose(const std::string& desktop, unsigned long window);

// The colour of one pixel as "#RRGGBB".
std::string WindowPixel(const std::string& desktop, unsigned long window, int x, int y);

}  // namespace vardune
