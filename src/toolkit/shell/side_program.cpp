/*
 * Takes over a study from another program, works on it and starts that program again.
 * RunSideProgram makes these steps the `run` of RunProgram, so going on after a run-time error
 * loads the hand-off file and the data file anew. What cannot be loaded leads to QuitToDos, except
 * a missing data file that the program can do without.
 */
#include "toolkit/shell/side_program.h"

#include "toolkit/text/paths.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/data_path.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

[[noreturn]] void FailToLoad(const Ui& ui, const SideProgram& program) {
  constexpr int kFirstStatusRow = 23;
  if (program.LoadError.Row == kFirstStatusRow) {
    ShowDataFileError(ui, program.LoadError.Text);
  } else {
    ShowNotice(ui, program.LoadError);
  }
  QuitToDos(ui, program);
}

}  // namespace

Notice TryAgainNotice(std::string_view parent_name) {
  return {" DATA FILE ERROR! Please try again from " + std::string(parent_name) + " ", 9, 48,
          Tone{100, 2}};
}

void QuitToDos(const Ui& ui, const SideProgram& program) {
  QuitToDos(ui, program.BannerIndent, program.Texts.Handoffs);
}

void RequireHandoff(const Ui& ui, const SideProgram& program, std::string_view handoff_file) {
  if (FileExists(handoff_file)) return;
  ShowNotice(ui, {program.NoHandoff, 9, 46, Tone{100, 2}});
  QuitToDos(ui, program);
}

SuiteHandoff LoadHandedOverStudy(Ui& ui, CommonDataSet& data, const SideProgram& program) {
  RequireHandoff(ui, program, kSuiteHandoff);
  const Result<SuiteHandoff> handoff = LoadSuiteHandoff();
  if (!handoff) FailToLoad(ui, program);
  if (!FileExists(handoff->DataFileName)) {
    ShowCannotFind(ui, program.CannotFind, handoff->DataFileName);
    if (!program.GoesOnWithoutDataFile) QuitToDos(ui, program);
    // After an error `data` may still hold the study of the round before, so it is emptied.
    data = {};
    const std::string directory = DirectoryOf(handoff->DataFileName);
    if (!directory.empty()) AdoptDataPath(ui, directory);
    return *handoff;
  }
  if (!LoadDataFile(ui, data, handoff->DataFileName)) FailToLoad(ui, program);
  return *handoff;
}

void ReturnToParent(const Ui& ui, const SideProgram& program) {
  const std::string& parent = program.Parent;
  if (FindProgram(ui, parent, NotFoundNotice(parent, program.ParentMissingAdvice))) {
    // Does not return: a failed start throws, and RunProgram's trap shows it.
    StartProgram(ui, parent, StandByText(parent));
  }
}

void RunSideProgram(Ui& ui, CommonDataSet& data, const SideProgram& program,
                    const std::function<void(const SuiteHandoff&)>& work) {
  const auto run = [&] {
    const SuiteHandoff handoff = LoadHandedOverStudy(ui, data, program);
    ResetTextScreen(ui);
    work(handoff);
    ResetTextScreen(ui);
    // Coming back from here means that the parent is missing; `run` then returns, and RunProgram
    // ends the program.
    ReturnToParent(ui, program);
  };
  RunProgram(
      ui, program.Texts, [](const SuiteConfig&) {}, run);
}

}  // namespace vardune
