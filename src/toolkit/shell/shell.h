// The frame of every program: start-up and the two error traps.
//
//   int main() {
//     FieldData app;
//     RunProgram(app.Ui, TanbrikTexts(), [&](const SuiteConfig& config) { StartUp(app, config); },
//                [&] { MenuLoop(app.Ui, TanbrikMenuBar(app), resume); });
//   }
//
// A program with a menu bar goes on in menu_bar.h; one that works for a parent in side_program.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/config_file.h"
#include "toolkit/data/handoff_file.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// How a program words its error screen. The defaults are what most programs say.
struct ErrorTexts {
  std::string Heading = " There has been a FATAL ERROR --> CODE # ";
  std::string Arithmetic = "OVERFLOW, DIVISION BY ZERO or ILLEGAL FUNCTION. Check your data. ";
  std::string StringSpace = "OUT OF STRING SPACE ";
  std::string TrapFailure = "ERROR-CATCHING ERROR (ouch!) ";  // Empty: as Unknown.
  std::string BadRecord = "BAD RECORD number. You could have a corrupt data file! ";  // Likewise.
  std::string Unknown = "UNKNOWN ERROR (say what?) ";                                 // Or no line.
  bool TellProgrammer = true;
  std::string Prompt = "Hit any key to return to VARDUNE, or <ESC> to exit to DOS. ";
};

struct ProgramTexts {
  Program Owner = Program::kTanbrik;
  std::string Name = "VARDUNE";  // In "... is unable to load."
  std::string Needs = "You must have at least 512kb RAM memory and a 286 or better CPU.";
  ErrorTexts Errors;
  std::vector<std::string_view> Handoffs = {kSuiteHandoff};  // Removed on leaving after an error.
};

// Detects the display, reads the configuration into `ui` and calls `start_up`; a failure there ends
// the program. Then it calls `run`, and calls it again after each run-time error that the user does
// not answer with Esc. The program ends when `run` returns.
[[noreturn]] void RunProgram(Ui& ui, const ProgramTexts& texts,
                             const std::function<void(const SuiteConfig&)>& start_up,
                             const std::function<void()>& run);

// The line that names the class of an error.
std::string ErrorClassLine(const ErrorTexts& texts, ErrorCode error);

}  // namespace vardune
