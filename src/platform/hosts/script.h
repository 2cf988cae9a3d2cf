// The script language, read into single steps.
//
//   # a comment
//   key Alt-F L Enter     keys, one for each wait
//   type 102.5            each character as a key
//   ahead Esc             a key for the next poll that does not wait
//   mouse 320 200 1       x, y, buttons
//   pointer 8 20          from here on the pointer stands for 8 x 20 pixels, as in a terminal
//   expect Free memory    fail unless the text screen holds this text
//   screen panel.txt      write the text screen
//   picture plot.png      write what is shown
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"

namespace vardune {

enum class StepKind { kInput, kAhead, kPointer, kExpect, kScreen, kPicture, kBadLine };

struct ScriptStep {
  StepKind Kind = StepKind::kBadLine;
  Input Given;       // Of kInput and kAhead.
  std::string Text;  // What to expect, the file to write, or the bad line.
  int Line = 0;
  MouseCell Cell;  // Of kPointer.
};

// A bad line becomes a step too, so that it fails only when the program gets that far.
std::vector<ScriptStep> ParseScript(std::string_view script);

}  // namespace vardune
