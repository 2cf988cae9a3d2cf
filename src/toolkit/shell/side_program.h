// A program that works for another one: it takes its study from the hand-off file, leaves that file
// in place, and starts its parent again when it is done.
#pragma once

#include <functional>
#include <string>

#include "toolkit/data/data_set.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/shell/shell.h"

namespace vardune {

struct SideProgram {
  ProgramTexts Texts;
  std::string Parent;     // "MORLEX.EXE"
  std::string NoHandoff;  // Tells the user where to start the program from.
  CannotFindTexts CannotFind;
  Notice LoadError;  // Row 23: not a box but the line of ShowDataFileError.
  std::string ParentMissingAdvice = std::string(kAllFilesPresentHitKey);
  int BannerIndent = 17;
  // Without its data file it goes on with an empty study, from which the user can only go back.
  bool GoesOnWithoutDataFile = false;
};

// " DATA FILE ERROR! Please try again from MORLEX "
Notice TryAgainNotice(std::string_view parent_name);

// Removes the program's hand-off files, shows its banner and ends.
[[noreturn]] void QuitToDos(const Ui& ui, const SideProgram& program);

// Says so and quits when the file is not there.
void RequireHandoff(const Ui& ui, const SideProgram& program, std::string_view handoff_file);

// Loads the study that the hand-off file names, or tells why not and quits; a missing data file
// leaves the study empty when the program goes on without one.
SuiteHandoff LoadHandedOverStudy(Ui& ui, CommonDataSet& data, const SideProgram& program);

// Returns only when the parent is missing and the user has been told.
void ReturnToParent(const Ui& ui, const SideProgram& program);

// The whole life of a side program without a menu bar: load, `work`, back to the parent. After a
// run-time error it starts again from the files.
[[noreturn]] void RunSideProgram(Ui& ui, CommonDataSet& data, const SideProgram& program,
                                 const std::function<void(const SuiteHandoff&)>& work);

}  // namespace vardune
