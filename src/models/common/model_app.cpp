/*
 * Supplies the steps that the model programs share around a run: the texts of the link to MORLEX,
 * the completion of a loaded study, and the messages for a failed fit or a cancelled run.
 */
#include "models/common/model_app.h"

#include <utility>

#include "hydraulics/lib/wsl_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::models {

SideProgram ModelProgram(Program owner, std::string no_handoff, std::string behind_missing_file) {
  return {.Texts = {.Owner = owner},
          .Parent = "MORLEX.EXE",
          .NoHandoff = std::move(no_handoff),
          .CannotFind = {.Behind = std::move(behind_missing_file)},
          .LoadError = TryAgainNotice("MORLEX")};
}

void LoadLevels(ModelApp& app, const SideProgram& program) {
  for (CrossSectionRecord& section : app.Data.Study.Sections) FillMissingExtremes(section);
  const hydraulics::WslReading reading = hydraulics::ReadWslFile(app.Data);
  // QuitToDos ends the program, so the code below can count on a reading that did not fail.
  if (reading.Result == hydraulics::WslFileResult::kReadError) {
    ShowNotice(app.Ui, program.LoadError);
    QuitToDos(app.Ui, program);
  }
  const std::string unused = hydraulics::UnusedWslFileText(app.Data, reading);
  if (!unused.empty()) {
    ClearStatusLines(app.Ui);  // the loading's lines, which the next screen would cover
    ShowNotice(app.Ui, {unused, 8, 60, Tone{200, 2}});
  }
  // The table replaces the old levels whole, even after a notice about the file.
  app.Levels = reading.Table;
}

bool GoOnAfterFitFailure(const Ui& ui, int section_number, const std::string& reason) {
  // An answer other than yes counts as no.
  return AskNotice(ui, {"Regression Error at XS #" + NumberText(section_number) + ". " + reason +
                            kLineBreak + "   Continue, <Y> or <N>?",
                        16, 60}) == Answer::kYes;
}

void ShowRunCancelled() {
  ConsoleLine();
  ConsoleLine("CANCELLED. Hit a key...");
  ReadKeyCode();
}

}  // namespace vardune::models
