/*
 * Asks how velocities are to be written, then for two file names, and saves the study's hydraulics
 * as a Tape3 and a Tape4 file. Flows are required before the first question, and levels of all
 * sections only once both names are chosen. Both texts are complete in memory before the one
 * SaveFiles call, so cancelling at a question ends the export before anything is encoded or saved.
 */
#include "hydraulics/tape_export.h"

#include "hydraulics/lib/tape_files.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::hydraulics {
namespace {

constexpr char kAveragingQuestion[] =
    "   VARDUNE uses calculated velocities for each wet cell. PHABSIM Tape4 files may be either "
    "this method or may also AVERAGE the velocity at a cell with that to the right.\xFE"
    "   Would you like to use the Averaging Method in your Tape4 file; <Y>es, <N>o or <ESC> to "
    "cancel?";

struct TapePaths {
  std::string Tape3;
  std::string Tape4;
};

// `digit` goes into the file extension and both labels, so "3" with a BaseName of RIVER offers
// RIVER.TP3.
std::optional<ReportFile> ChooseTapeFile(const Morlex& app, const std::string& digit, int row) {
  return ChooseReportFile(app.Ui, {.DefaultName = app.Data.BaseName + ".TP" + digit,
                                   .Label = " Tape" + digit + " file: ",
                                   .PathTitle = " SAVE Tape" + digit + " file: ",
                                   .Choices = {"   <O>verwrite it, <N>ew filename, <ESC> abort   ",
                                               row, 0, Tone{100, 1}}});
}

std::optional<TapePaths> ChooseTapeFiles(const Morlex& app) {
  while (true) {
    const std::optional<ReportFile> tape3 = ChooseTapeFile(app, "3", 7);
    if (!tape3) return std::nullopt;
    const std::optional<ReportFile> tape4 = ChooseTapeFile(app, "4", 9);
    if (!tape4) return std::nullopt;
    // Two tapes in one file would overwrite each other, so a clash asks for both names again; Esc
    // at either name cancels the whole export.
    if (!IsSameFile(tape3->Path, tape4->Path)) return TapePaths{tape3->Path, tape4->Path};
    ShowNotice(app.Ui,
               {"   You cannot give your Tape3 and Tape4 file the same filename! Please try "
                "again. Hit key... ",
                10, 60});
  }
}

}  // namespace

void ExportTape3Tape4(Morlex& app) {
  ShowReportTitle(app.Ui, "Export PHABSIM Tape3 and Tape4 files");
  if (!RequireFlows(app)) return;
  const Answer averaging = AskNotice(app.Ui, {kAveragingQuestion, 6, 68, {}, NoticeStyle::kInfo});
  if (averaging == Answer::kCancel) return;
  const Study& study = app.Data.Study;
  const std::optional<TapePaths> paths = ChooseTapeFiles(app);
  if (!paths || !RequireLevels(app, AllSectionNumbers(study))) return;

  MoveCursor(3, 1);
  ConsoleLine("Please wait, saving Tape3/Tape4 files: ");
  ConsoleLine(paths->Tape3);
  ConsoleLine(paths->Tape4);
  ConsoleWrite("Processing XS");
  std::string tape4;
  for (const int number : AllSectionNumbers(study)) {
    ConsoleWrite(SpacedNumber(number));
    // Cancel has already returned above, so an answer other than Yes means No here, and the choice
    // holds for all sections alike.
    tape4 += EncodeTape4Section(study, number, averaging == Answer::kYes);
  }
  if (!SaveFiles({{paths->Tape3, EncodeTape3(study)}, {paths->Tape4, tape4}})) {
    ShowNotice(app.Ui, {" Tape3/Tape4 file error! ", 12, 0, Tone{200, 2}});
  }
}

}  // namespace vardune::hydraulics
