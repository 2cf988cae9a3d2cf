// Running a built program under a script. The test's folder says
// `add_dependencies(<test> programs)`.
//
//   ScratchDrive drive;
//   const ProgramRun run = RunProgram(drive, "tanbrik", R"(
//       key Alt-F L
//       expect Free memory
//       screen list.txt)");
//   ASSERT_TRUE(run.IsWaiting());
//   EXPECT_THAT(run.Screens.at("list.txt"), HasSubstr("RIVER"));
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "support/child_process.h"
#include "support/scratch_drive.h"

namespace vardune {

struct ProgramRun {
  int ExitStatus = 0;
  std::string Errors;  // The standard error stream.

  // UTF-8. The screen at which the script stopped, or the text left by a program that ended.
  std::string LastScreen;

  // What each `screen` line wrote, by file name. These files are taken off the drive.
  std::map<std::string, std::string> Screens;

  // The program ended by itself, or it waits after the whole script. A failure shows the screen.
  testing::AssertionResult HasEnded() const;
  testing::AssertionResult IsWaiting() const;
};

// `program` is a name in the build's bin folder, or an absolute path.
ProgramRun RunProgram(const ScratchDrive& drive, const std::string& program,
                      std::string_view script, Environment variables = {});

// Row 1..25 of such a screen.
std::string RowOf(const std::string& screen, int row);

}  // namespace vardune
