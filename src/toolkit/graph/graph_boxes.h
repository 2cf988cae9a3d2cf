// Messages, help and questions over a graph. They stay until the graph is drawn again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/speaker.h"
#include "toolkit/graph/palette.h"
#include "toolkit/ui/boxes.h"

namespace vardune {

struct GraphBox {
  int Width = 0;  // Characters. 0: as the text, at most 76, and centred when X is 0 too.
  int X = 0;
  int Y = 100;
  int Fill = ink::kGray;
  int TextColor = ink::kBlack;
};

// Word-wrapped; kLineBreak starts a new line. A box that would run off the foot of the screen is
// moved up, and set in the small font if it must be.
void GraphicsTextBox(std::string_view text, GraphBox box);

// Sounds, shows the box and waits for a key.
KeyCode GraphMessage(std::string_view text, GraphBox box, Tone tone = {});

// For Ui::ShowGraphHelp: the text in a centred box; waits for a key.
KeyCode GraphHelpBox(std::string_view text, int width = 74, int y = 20);

// AskSaveChanges on the graphics screen.
Answer AskSaveChangesOnGraph(const Ui& ui);

struct NumberEntry {
  std::string_view Prompt;
  Pixel At;  // The 14 pixel rows from here are cleared across the screen.
  int Background = ink::kBlack;
  bool WholeNumber = false;  // Digits only.
  int Length = 12;           // The text is accepted when it grows to this.
};

// Lets the user go on typing `text` behind the prompt; Backspace and Left erase. Nothing on Esc.
std::optional<std::string> EditGraphNumber(const NumberEntry& entry, std::string text);

}  // namespace vardune
