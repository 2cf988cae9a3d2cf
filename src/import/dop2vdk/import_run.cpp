/*
 * Appends the chosen files to the study one at a time, each as a new cross-section. For every file
 * ImportFile reads, decodes and checks before Append saves anything, and its result tells
 * ImportAdcpFiles whether to go on. Sections already appended stay when a later file ends the run.
 * The closing work on the study is done once, after the loop, and only if the number of sections
 * has changed.
 */
#include "import/dop2vdk/import_run.h"

#include <utility>

#include "import/lib/adcp_section.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::import {
namespace {

using fielddata::FieldData;

// Runs for refused files too, so the notes and the points that were decoded stand on the screen
// before the reason. Three ensembles give the numbers 1, 2 and 3.
void WriteAccount(const Transect& transect) {
  for (const std::string& note : transect.Notes) ConsoleLine(note);
  ConsoleWrite("Point:");
  for (int number = 1; number <= Count(transect.Ensembles); ++number) {
    ConsoleWrite(SpacedNumber(number));
  }
  ConsoleLine();
}

// Why nothing of the file was read, after the line that names it.
std::string RefusalText(const Transect& transect) {
  const std::string line = "   Line" + NumberText(transect.FaultyLine);
  switch (transect.End) {
    case TransectEnd::kNotText:
      return "   Not a Doppler ASCII file.";
    case TransectEnd::kDamaged:
      return transect.FaultyLine == 1 ? "   The file ends inside its header."
                                      : "   The file ends inside the ensemble that begins on line" +
                                            NumberText(transect.FaultyLine) + ".";
    case TransectEnd::kNoEnsembles:
      return "   The file holds no ensemble: it ends after its header.";
    case TransectEnd::kNumberTooLarge:
      return line + " holds a number beyond 3.4E+38.";
    default:
      break;
  }
  if (transect.BehindTheEnsembles) {
    return "   The ensembles end on line" + NumberText(transect.FaultyLine - 1) + "." + kLineBreak +
           line + " begins something else: a second crossing, or lines added to the file.";
  }
  switch (transect.Fault) {
    case LineFault::kNotANumber:
      return line + " holds a word that is no number (a decimal comma, a tab?).";
    case LineFault::kTooFewNumbers:
      return line + " holds fewer numbers than a Doppler ASCII file has there.";
    case LineFault::kNoBinCount:
      return line + " does not begin with the number of bins.";
    default:
      return line + " lacks the unit words behind the number of bins.";
  }
}

// Tells whether the import goes on: only when the user says so, and only with a file to go on with.
bool AskToGoOn(FieldData& app, const std::string& text, bool more_follow) {
  // After the last file there is nothing to ask, so the notice only waits for a key and the import
  // ends.
  if (!more_follow) {
    ShowNotice(app.Ui, {text + " Hit key...", 7, 68, Tone{100, 2}});
    return false;
  }
  return AskNotice(app.Ui, {text + kLineBreak + "   Go on with the next file, <Y>es or <N>o?", 7,
                            68, Tone{100, 2}}) == Answer::kYes;
}

std::string OtherUnitsText(const Study& study, const Transect& transect, const std::string& path) {
  return "   " + path + " is in " + TrimText(UnitsName(transect.UnitsFlag)) +
         " units, but your data file is in " + TrimText(UnitsName(study.Header.UnitsFlag)) +
         " units." + kLineBreak + "   The file was not imported.";
}

bool Append(FieldData& app, const Transect& transect, const std::string& name) {
  const fielddata::SectionCopy section = SectionOfTransect(transect, name);
  // The study takes on the units of the transect before the section is saved, and the old ones are
  // kept in case the save fails. The caller must have checked UnitsFit first, as nothing here
  // compares the units.
  const Units old_units = std::exchange(app.Data.Study.Header.UnitsFlag, transect.UnitsFlag);
  const ScreenKeeper progress_line(FullRows(kScreenRows, kScreenRows));
  // The new section goes behind the last one: with 4 in the study it becomes number 5.
  if (SaveSection(app, app.Data.Study.CrossSectionCount() + 1, section.Record, section.Raw)) {
    return true;
  }
  app.Data.Study.Header.UnitsFlag = old_units;
  return false;
}

// A file is judged whole before anything of it is appended. Tells whether the import goes on.
bool ImportFile(FieldData& app, const std::string& path, const std::string& name,
                bool more_follow) {
  ConsoleLine("----------");
  ConsoleLine("Processing " + path);
  const std::string read_error = "File Error reading " + path + kLineBreak;
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return AskToGoOn(app, read_error + "   The file could not be read.", more_follow);
  const Transect transect = DecodeAdcpFile(*bytes);
  WriteAccount(transect);

  if (!transect.IsRead()) {
    return AskToGoOn(
        app,
        read_error + RefusalText(transect) + kLineBreak + "   Nothing of this file was imported.",
        more_follow);
  }
  // Only a transect that was read gets this far, and its units are judged while the study is still
  // unchanged.
  if (!UnitsFit(app.Data.Study, transect)) {
    return AskToGoOn(app, OtherUnitsText(app.Data.Study, transect, path), more_follow);
  }
  // A failed save ends the import without a question, even if more files follow.
  if (!Append(app, transect, name)) return false;
  // Asked after Append, because the points up to the limit are imported all the same. The question
  // is only whether to go on with the next file.
  if (transect.End == TransectEnd::kPointLimit) {
    const std::string left_behind = "   Of its" + NumberText(transect.EnsembleCount) +
                                    " ensembles, those after the" + NumberText(kMaxPoints) +
                                    "th were not read.";
    return AskToGoOn(app,
                     std::string("   Reached maximum number of allowable points in "
                                 "cross-section (100).") +
                         kLineBreak + "   Must stop reading file." + kLineBreak + left_behind,
                     more_follow);
  }
  return true;
}

}  // namespace

void ImportAdcpFiles(FieldData& app, const std::string& directory, const Lines& names) {
  ClearScreen();
  const int sections_before = app.Data.Study.CrossSectionCount();
  for (int index = 0; index < Count(names); ++index) {
    const std::string& name = names[index];
    // Of three names, the one at index 2 is told that no more follow. Leaving the loop early does
    // not skip the closing work below.
    if (!ImportFile(app, directory + name, name, index + 1 < Count(names))) break;
  }
  // An import that appended nothing leaves the study's settings alone too.
  if (app.Data.Study.CrossSectionCount() == sections_before) return;
  // The closing changes are made in a copy and handed over for saving together; the sections
  // themselves were saved one by one in Append.
  Study finished = app.Data.Study;
  FinishAdcpImport(finished);
  SaveEditedStudy(app.Ui, app.Data, finished);
}

}  // namespace vardune::import
